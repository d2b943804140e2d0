/*
 * Turns worksheet rows into goods or settlement lines appended to a dialog's line dataset. Each
 * run walks the rows from 2 and stops at a footer row. It skips blank rows and refuses a read
 * column holding a formula without its result. It looks each row up (goods by code or name,
 * settled documents by number) and checks the numbers, then appends and posts one line. RunEnd
 * records the first refusal or error in the outcome and *failure, and the loop stops there. A
 * failure still empty after the loop means Imported with the count.
 */
#include "engine/ImportedLines.h"

#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "engine/GoodsPrices.h"
#include "engine/SettlementLines.h"
#include "platform/db/DataSet.h"

namespace LineImportMsg {

QString NoGoodsWithCode(const QString &code)
{
    return QStringLiteral("商品信息中没有商品编号为:") + code + QStringLiteral("的信息,请先将它加入到商品信息界面中!");
}

QString NoGoodsWithName(const QString &name)
{
    return QStringLiteral("商品信息中没有商品名称为:") + name + QStringLiteral("的信息,请先将它加入到商品信息界面中!");
}

QString RowMessage(int row, const QString &reason)
{
    return RowPrefix + QString::number(row) + RowSuffix + reason;
}

} // namespace LineImportMsg

namespace {

const QString GoodsTexts[] = {
    QStringLiteral("spbh"),   QStringLiteral("spmc"),   QStringLiteral("sptxm"), QStringLiteral("spgg"),
    QStringLiteral("spdwmc"), QStringLiteral("spflbh"), QStringLiteral("spflmc"),
};

// Fields the target lacks are skipped, so one field list serves the priced, unpriced and count
// layouts.
void Put(DataSet &lines, const QString &field, const QVariant &value)
{
    if (lines.hasField(field))
        lines.setValue(field, value);
}

// Case-insensitive scan over every row of the target's spbh column. A target without spbh never
// has a goods line.
bool HasGoodsLine(const DataSet &lines, const QString &spbh)
{
    const int field = lines.fieldIndex(QStringLiteral("spbh"));
    for (int row = 0; field >= 0 && row < lines.recordCount(); ++row)
        if (lines.valueAt(row, field).toString().compare(spbh, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A number cell: empty gives 0; false when the text is no number.
bool CellNumber(const QString &text, double *value)
{
    if (text.isEmpty()) {
        *value = 0;
        return true;
    }
    return ParseDecimal(text, value);
}

// The end of a run at sheet row `row`: a refusal with its reason, or an error.
struct RunEnd {
    LineImportOutcome *outcome;
    QString *failure;
    void refuse(int row, const QString &reason) const
    {
        *failure = LineImportMsg::RowMessage(row, reason);
        outcome->status = LineImportOutcome::Refused;
        outcome->failedRow = row;
    }
    void error(int row) const
    {
        *failure = ImportMsg::Failed;
        outcome->status = LineImportOutcome::Failed;
        outcome->failedRow = row;
    }
};

} // namespace

// Count kinds read a price too, which moves their remark to column 6 as for priced kinds.
bool LineImportHasPrice(const DocumentKind &kind)
{
    return kind.lineShape == LineShape::Priced || kind.lineShape == LineShape::Count;
}

LineImportOutcome AppendSheetGoodsLines(const DocumentKind &kind, const SheetRows &rows,
                                        const LineImportOptions &options, DataSet *target, QString *failure,
                                        const std::function<void()> &lineDone)
{
    LineImportOutcome outcome;
    // Cleared first, because the final status is decided by whether failure is still empty after
    // the loop.
    failure->clear();
    const RunEnd end{&outcome, failure};
    const bool priced = LineImportHasPrice(kind);
    const bool count = kind.lineShape == LineShape::Count;
    // A price source the import does not know gives the purchase price for
    // every priced kind, whatever the kind's entry dialogs fall back to; a
    // count sheet keeps its own.
    DocumentKind priceKind = kind;
    if (!count)
        priceKind.fallbackPriceField = QStringLiteral("spjj");
    const bool sheetPrice = priced && options.priceFromSheet;
    const int remarkColumn = priced ? 6 : 5;
    // The columns a row reads: code, name, quantity, the sheet's price, and
    // the remark, which may be empty.
    QVector<ImportColumn> readColumns{{1}, {2}, {4}};
    // Column 3 is never read. The price column is checked for a missing result only when prices
    // come from the sheet.
    if (sheetPrice)
        readColumns.append(ImportColumn{5});
    readColumns.append(ImportColumn{remarkColumn, true});
    const QString keyField = options.byCode ? QStringLiteral("spbh") : QStringLiteral("spmc");
    DataSet goods;
    // One query serves every row. It is closed and reopened with that row's code or name, and
    // limit 1 takes the first match.
    goods.setSql(QStringLiteral("select * from sp_spb where %1 = ? limit 1").arg(keyField));

    int appended = 0;
    // Row 1 holds headings. With rowCount 1 the loop never runs, and the run ends Imported with 0
    // lines.
    for (int r = 2; r <= rows.rowCount; ++r) {
        const QString code = rows.cell(r, 1);
        // Checked before anything else, so a footer row ends the run even when data rows follow
        // it.
        if (code == ImportMsg::StopRow)
            break;
        const QString name = rows.cell(r, 2);
        const int withoutResult = FirstColumnWithoutResult([&](int column) { return rows.kind(r, column); },
                                                           readColumns);
        // A row without code and name is skipped unless column 1 or 2 is a formula without a
        // result. withoutResult 4 (a quantity formula) on such a row is still skipped, while
        // withoutResult 1 refuses the row.
        if (code.isEmpty() && name.isEmpty() && (withoutResult == 0 || withoutResult > 2))
            continue;
        if (withoutResult != 0) {
            end.refuse(r, ImportMsg::NoFormulaResult(withoutResult));
            break;
        }

        goods.close();
        goods.setParams({options.byCode ? code : name});
        if (!goods.open()) {
            end.error(r);
            break;
        }
        if (goods.isEmpty()) {
            end.refuse(r, options.byCode ? LineImportMsg::NoGoodsWithCode(code) : LineImportMsg::NoGoodsWithName(name));
            break;
        }
        // A count sheet holds one line per goods: goods already on it (also
        // from an earlier row of this sheet) are passed over.
        if (count && HasGoodsLine(*target, goods.text(QStringLiteral("spbh"))))
            continue;

        double quantity = 0;
        // A cell shown as a date or time is refused even though its stored value is a number.
        if (rows.kind(r, 4) == SheetCellKind::DateTime || !CellNumber(rows.value(r, 4), &quantity)) {
            end.refuse(r, LineImportMsg::QuantityNotNumber);
            break;
        }
        if (quantity < 0) {
            end.refuse(r, LineImportMsg::QuantityNegative);
            break;
        }
        double price = 0;
        if (sheetPrice) {
            if (rows.kind(r, 5) == SheetCellKind::DateTime || !CellNumber(rows.value(r, 5), &price)) {
                end.refuse(r, LineImportMsg::PriceNotNumber);
                break;
            }
            if (price < 0) {
                end.refuse(r, LineImportMsg::PriceNegative);
                break;
            }
        } else if (priced) {
            // The goods price of the dialog's price source; a goods record
            // without that price cannot make a line.
            const QVariant goodsPrice = GoodsLinePrice(goods, options.priceSourceCode, priceKind);
            // A null price, or one that does not convert to a number, ends the run as an error
            // with the generic message rather than a row reason.
            bool ok = false;
            price = goodsPrice.toDouble(&ok);
            if (goodsPrice.isNull() || !ok) {
                end.error(r);
                break;
            }
        }

        // From here the row has passed every check; only the post can still fail.
        target->append();
        for (const QString &field : GoodsTexts)
            Put(*target, field, goods.text(field));
        if (count) {
            // A counted quantity of goods found without a stock row: book and
            // opening quantity 0, so the difference is the count.
            const double counted = RoundQuantity(quantity);
            // pdje and syje share one amount: the book side is 0, so the difference amount equals
            // the counted amount.
            const double amount = LineAmount(quantity, price);
            for (const char *f : {"qcsl", "kcsl", "qcje", "kcje"})
                Put(*target, QString::fromLatin1(f), 0.0);
            Put(*target, QStringLiteral("pdsl"), counted);
            Put(*target, QStringLiteral("sysl"), counted);
            Put(*target, QStringLiteral("dj"), RoundPrice(price));
            Put(*target, QStringLiteral("pdje"), amount);
            Put(*target, QStringLiteral("syje"), amount);
        } else {
            Put(*target, QStringLiteral("sl"), RoundQuantity(quantity));
            if (priced) {
                Put(*target, QStringLiteral("dj"), RoundPrice(price));
                Put(*target, QStringLiteral("je"), LineAmount(quantity, price));
            }
        }
        // The remark is column 6 or 5 as displayed, and may be empty.
        Put(*target, QStringLiteral("bz"), rows.cell(r, remarkColumn));
        if (!target->post()) {
            end.error(r);
            break;
        }
        // Counts posted lines only; the count is reported only when the run ends without a
        // failure.
        ++appended;
        if (lineDone)
            lineDone();
    }
    if (failure->isEmpty()) {
        outcome.status = LineImportOutcome::Imported;
        outcome.appended = appended;
    }
    return outcome;
}

LineImportOutcome AppendSheetSettlementLines(const DocumentKind &kind, const SheetRows &rows, DataSet *target,
                                             QString *failure, const std::function<void()> &lineDone)
{
    LineImportOutcome outcome;
    failure->clear();
    const RunEnd end{&outcome, failure};
    // The number word and colon begin every row reason of this import; the amount word names the
    // column 2 refusals.
    const QString word = SettlementLines::NumberWord(kind) + QStringLiteral(":");
    const QString amountWord = QStringLiteral("本次") + kind.settlingWord + QStringLiteral("款金额");
    int appended = 0;
    for (int r = 2; r <= rows.rowCount; ++r) {
        const QString number = rows.cell(r, 1);
        if (number == ImportMsg::StopRow)
            break;
        // number, amount, and the remark, which may be empty
        const int withoutResult = FirstColumnWithoutResult([&](int column) { return rows.kind(r, column); },
                                                           {{1}, {2}, {3, true}});
        // An empty number skips the row unless column 1 itself is a formula without a result. A
        // missing result in column 2 or 3 of such a row is then ignored.
        if (number.isEmpty() && withoutResult != 1)
            continue;
        if (withoutResult != 0) {
            end.refuse(r, ImportMsg::NoFormulaResult(withoutResult));
            break;
        }
        const QString amount = rows.value(r, 2);
        const QString remark = rows.cell(r, 3);
        // Checked against the target, which already holds the lines appended by this run, so a
        // number repeated later in the sheet is refused on its second row.
        if (SettlementLines::HasLineFor(*target, number)) {
            end.refuse(r, word + number + QStringLiteral("已经在") + kind.name + QStringLiteral("中存在了!"));
            break;
        }
        SettledDocument doc;
        bool found = false;
        // Find returning false is a read error, while found false means the number is unknown and
        // refuses the row.
        if (!SettlementLines::Find(kind, number, &doc, &found)) {
            end.error(r);
            break;
        }
        if (!found) {
            end.refuse(r, word + number + QStringLiteral("不存在!"));
            break;
        }
        // Only approved documents that are not void are taken: sfsh "N" and sfzf "Y" each refuse
        // the row.
        if (doc.sfsh == QLatin1String("N")) {
            end.refuse(r, word + number + QStringLiteral("还没有审核!"));
            break;
        }
        if (doc.sfzf == QLatin1String("Y")) {
            end.refuse(r, word + number + QStringLiteral("已经被作废!"));
            break;
        }
        // An empty amount cell leaves bckje 0, so hsje equals the rounded open amount.
        double bckje = 0;
        if (!amount.isEmpty()) {
            if (rows.kind(r, 2) == SheetCellKind::DateTime || !ParseDecimal(amount, &bckje)) {
                end.refuse(r, amountWord + QStringLiteral("不是小数类型!"));
                break;
            }
            if (bckje < 0) {
                end.refuse(r, amountWord + QStringLiteral("不能小于零!"));
                break;
            }
        }
        // wje is the open amount computed from the total and the amount already settled. hsje is
        // what stays open after this line: wje 300 with bckje 120 gives hsje 180.
        const double wje = SettlementLines::OpenAmount(doc.ze, doc.yje);
        target->append();
        target->setValue(QStringLiteral("dh"), doc.djbh);
        target->setValue(QStringLiteral("rq"), doc.kdrq);
        target->setValue(QStringLiteral("ze"), RoundAmount(doc.ze));
        target->setValue(QStringLiteral("yje"), RoundAmount(doc.yje));
        target->setValue(QStringLiteral("wje"), wje);
        // bckje is stored as parsed, unlike the rounded ze, yje and hsje.
        target->setValue(QStringLiteral("bckje"), bckje);
        target->setValue(QStringLiteral("hsje"), RoundAmount(wje - bckje));
        target->setValue(QStringLiteral("bz"), remark);
        if (!target->post()) {
            // The pending line is cancelled before the error ends the run.
            target->cancel();
            end.error(r);
            break;
        }
        ++appended;
        if (lineDone)
            lineDone();
    }
    if (failure->isEmpty()) {
        outcome.status = LineImportOutcome::Imported;
        outcome.appended = appended;
    }
    return outcome;
}
