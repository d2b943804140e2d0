#include "documents/LineImport.h"

#include <QCoreApplication>
#include <memory>

#include "common/sp_public_unit.h"
#include "partners_goods/PartnerRecords.h"
#include "pickers_stock/PickedGoods.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/sheet/SheetReader.h"
#include "reference/MasterImport.h"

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

void Put(DataSet &lines, const QString &field, const QVariant &value)
{
    if (lines.hasField(field))
        lines.setValue(field, value);
}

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

} // namespace

bool LineImportHasPrice(const DocumentKind &kind)
{
    return kind.lineShape == LineShape::Priced || kind.lineShape == LineShape::Count;
}

namespace {

// Steps 1 to 3: false when the run ends there, with `outcome` saying how;
// else `sheet` holds a sheet of more than its heading row and `keep` the
// lines the target had.
bool StartLineImport(const QString &path, DataSet *target, SheetData *sheet, int *keep, LineImportOutcome *outcome,
                     QWidget *progressParent)
{
    const QString refused = CheckImportPath(path);
    if (!refused.isEmpty()) {
        Msg::Info(refused);
        outcome->status = refused == ImportMsg::EmptyPath ? LineImportOutcome::EmptyPath
                                                           : LineImportOutcome::PathRefused;
        return false;
    }
    if (!target) {
        Msg::Info(ImportMsg::Failed);
        return false;
    }
    // A line the user is still editing is posted by its own rules before the
    // run counts the lines it must keep.
    if (target->state() == DataSet::State::Insert || target->state() == DataSet::State::Edit) {
        QString error;
        if (!target->post(&error)) {
            Msg::Failure(error, ImportMsg::Failed);
            outcome->status = LineImportOutcome::ReadFailed;
            return false;
        }
    }
    *keep = target->recordCount();

    QString readError;
    // Read under the progress window; the user may stop a long read.
    if (!SheetReader::ReadFirstSheetWithProgress(path, sheet, &readError, progressParent)) {
        if (readError.isEmpty()) {
            outcome->status = LineImportOutcome::Cancelled;
            return false;
        }
        Msg::Info(readError);
        outcome->status = LineImportOutcome::ReadFailed;
        return false;
    }
    if (sheet->rowCount() <= 1) {
        outcome->status = LineImportOutcome::NothingToRead;
        return false;
    }
    return true;
}

} // namespace

void LineImportRun::refuse(const QString &reason)
{
    failure = LineImportMsg::RowMessage(row, reason);
    outcome.status = LineImportOutcome::Refused;
    outcome.failedRow = row;
}

void LineImportRun::fail()
{
    failure = ImportMsg::Failed;
    outcome.status = LineImportOutcome::Failed;
    outcome.failedRow = row;
}

LineImportOutcome RunLineImport(const QString &path, DataSet *target, QWidget *progressParent,
                                const LineImportRowFunction &row)
{
    LineImportRun run;
    SheetData sheet;
    int keep = 0;
    if (!StartLineImport(path, target, &sheet, &keep, &run.outcome, progressParent))
        return run.outcome;
    const int rows = sheet.rowCount();

    auto progress = std::make_unique<Tsp_jd_frm>(progressParent);
    progress->ProgressBar1->setRange(0, rows - 1);
    progress->ProgressBar1->setValue(0);
    progress->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    int appended = 0;
    for (int r = 2; r <= rows; ++r) {
        if (sheet.cell(r, 1) == ImportMsg::StopRow)
            break;
        run.row = r;
        const LineImportRow done = row(run, sheet, r);
        if (done == LineImportRow::Stop)
            break;
        if (done == LineImportRow::Passed)
            continue;
        ++appended;
        progress->ProgressBar1->StepIt();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    progress.reset();
    if (!run.failure.isEmpty()) {
        Msg::Info(run.failure);
        TruncateDataSet(keep, target);
        return run.outcome;
    }
    run.outcome.status = LineImportOutcome::Imported;
    run.outcome.appended = appended;
    Msg::Info(ImportMsg::Succeeded);
    return run.outcome;
}

LineImportOutcome ImportDocumentLines(const DocumentKind &kind, const QString &path, const LineImportOptions &options,
                                      DataSet *target, QWidget *progressParent)
{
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
    const QString keyField = options.byCode ? QStringLiteral("spbh") : QStringLiteral("spmc");
    DataSet goods;
    goods.setSql(QStringLiteral("select * from sp_spb where %1 = ? limit 1").arg(keyField));

    return RunLineImport(path, target, progressParent, [&](LineImportRun &run, const SheetData &sheet, int r) {
        const QString code = sheet.cell(r, 1);
        const QString name = sheet.cell(r, 2);
        if (code.isEmpty() && name.isEmpty())
            return LineImportRow::Passed;
        const auto refuse = [&run](const QString &reason) {
            run.refuse(reason);
            return LineImportRow::Stop;
        };
        const auto error = [&run] {
            run.fail();
            return LineImportRow::Stop;
        };

        goods.close();
        goods.setParams({options.byCode ? code : name});
        if (!goods.open())
            return error();
        if (goods.isEmpty())
            return refuse(options.byCode ? LineImportMsg::NoGoodsWithCode(code) : LineImportMsg::NoGoodsWithName(name));
        // A count sheet holds one line per goods: goods already on it (also
        // from an earlier row of this sheet) are passed over.
        if (count && HasGoodsLine(*target, goods.text(QStringLiteral("spbh"))))
            return LineImportRow::Passed;

        double quantity = 0;
        if (!CellNumber(sheet.cell(r, 4), &quantity))
            return refuse(LineImportMsg::QuantityNotNumber);
        if (quantity < 0)
            return refuse(LineImportMsg::QuantityNegative);
        double price = 0;
        if (sheetPrice) {
            if (!CellNumber(sheet.cell(r, 5), &price))
                return refuse(LineImportMsg::PriceNotNumber);
            if (price < 0)
                return refuse(LineImportMsg::PriceNegative);
        } else if (priced) {
            // The goods price of the dialog's price source; a goods record
            // without that price cannot make a line.
            const QVariant goodsPrice = GoodsLinePrice(goods, options.priceSourceCode, priceKind);
            bool ok = false;
            price = goodsPrice.toDouble(&ok);
            if (goodsPrice.isNull() || !ok)
                return error();
        }

        target->append();
        for (const QString &field : GoodsTexts)
            Put(*target, field, goods.text(field));
        if (count) {
            // A counted quantity of goods found without a stock row: book and
            // opening quantity 0, so the difference is the count.
            const double counted = RoundQuantity(quantity);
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
        Put(*target, QStringLiteral("bz"), sheet.cell(r, remarkColumn));
        if (!target->post())
            return error();
        return LineImportRow::Appended;
    });
}
