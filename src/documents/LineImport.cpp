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

LineImportOutcome ImportDocumentLines(const DocumentKind &kind, const QString &path, const LineImportOptions &options,
                                      DataSet *target, QWidget *progressParent)
{
    LineImportOutcome outcome;
    SheetData sheet;
    int keep = 0;
    if (!StartLineImport(path, target, &sheet, &keep, &outcome, progressParent))
        return outcome;
    const int rows = sheet.rowCount();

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

    auto progress = std::make_unique<Tsp_jd_frm>(progressParent);
    progress->ProgressBar1->setRange(0, rows - 1);
    progress->ProgressBar1->setValue(0);
    progress->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QString failure;
    int appended = 0;
    for (int r = 2; r <= rows; ++r) {
        const QString code = sheet.cell(r, 1);
        if (code == ImportMsg::StopRow)
            break;
        const QString name = sheet.cell(r, 2);
        if (code.isEmpty() && name.isEmpty())
            continue;

        const auto refuse = [&](const QString &reason) {
            failure = LineImportMsg::RowMessage(r, reason);
            outcome.status = LineImportOutcome::Refused;
            outcome.failedRow = r;
        };
        const auto error = [&] {
            failure = ImportMsg::Failed;
            outcome.status = LineImportOutcome::Failed;
            outcome.failedRow = r;
        };

        goods.close();
        goods.setParams({options.byCode ? code : name});
        if (!goods.open()) {
            error();
            break;
        }
        if (goods.isEmpty()) {
            refuse(options.byCode ? LineImportMsg::NoGoodsWithCode(code) : LineImportMsg::NoGoodsWithName(name));
            break;
        }
        // A count sheet holds one line per goods: goods already on it (also
        // from an earlier row of this sheet) are passed over.
        if (count && HasGoodsLine(*target, goods.text(QStringLiteral("spbh"))))
            continue;

        double quantity = 0;
        if (!CellNumber(sheet.cell(r, 4), &quantity)) {
            refuse(LineImportMsg::QuantityNotNumber);
            break;
        }
        if (quantity < 0) {
            refuse(LineImportMsg::QuantityNegative);
            break;
        }
        double price = 0;
        if (sheetPrice) {
            if (!CellNumber(sheet.cell(r, 5), &price)) {
                refuse(LineImportMsg::PriceNotNumber);
                break;
            }
            if (price < 0) {
                refuse(LineImportMsg::PriceNegative);
                break;
            }
        } else if (priced) {
            // The goods price of the dialog's price source; a goods record
            // without that price cannot make a line.
            const QVariant goodsPrice = GoodsLinePrice(goods, options.priceSourceCode, priceKind);
            bool ok = false;
            price = goodsPrice.toDouble(&ok);
            if (goodsPrice.isNull() || !ok) {
                error();
                break;
            }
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
        if (!target->post()) {
            error();
            break;
        }
        ++appended;
        progress->ProgressBar1->StepIt();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    progress.reset();
    if (!failure.isEmpty()) {
        Msg::Failure(failure, ImportMsg::Failed);
        TruncateDataSet(keep, target);
        return outcome;
    }
    outcome.status = LineImportOutcome::Imported;
    outcome.appended = appended;
    Msg::Info(ImportMsg::Succeeded);
    return outcome;
}
