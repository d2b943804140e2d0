/*
 * Holds the routine every goods-line picker appends with, the caller codes each picker class gives
 * a target, the loading of PriceSourceCode and the continuous-selection tick. AppendPickedGoods
 * posts a pending dialog line, checks for a duplicate goods code and works out the price. It then
 * appends, fills and posts one line. Put and HasLineFor let it work on any kind's line dataset,
 * whatever fields that dataset has. Every caller code is 0 when the sink has no kind.
 */
#include "pickers_stock/PickedGoods.h"

#include <QFileInfo>
#include <QSettings>

#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/SettingsFile.h"
#include "platform/dialogs/Messages.h"

namespace {

// The seven goods texts copied onto every new line, by the same field name on picked and lines.
const QString GoodsTexts[] = {
    QStringLiteral("spbh"),   QStringLiteral("spmc"),   QStringLiteral("sptxm"), QStringLiteral("spgg"),
    QStringLiteral("spdwmc"), QStringLiteral("spflbh"), QStringLiteral("spflmc"),
};

const QString BS = QStringLiteral("BS");

// Sets a field the target has; targets differ in their fields.
void Put(DataSet &lines, const QString &field, const QVariant &value)
{
    if (lines.hasField(field))
        lines.setValue(field, value);
}

// A linear scan of every line for the code, letter case ignored; a line dataset without spbh never
// reports a duplicate.
bool HasLineFor(const DataSet &lines, const QString &spbh)
{
    const int field = lines.fieldIndex(QStringLiteral("spbh"));
    if (field < 0)
        return false;
    for (int row = 0; row < lines.recordCount(); ++row)
        if (lines.valueAt(row, field).toString().compare(spbh, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- caller codes

int GoodsPickerCallerCode(const LineSink &sink, bool rowCommand)
{
    // Four codes per kind: add or edit dialog, and within each the row command or the goods-info
    // opening.
    if (!sink.kind)
        return 0;
    const DocumentKind &k = *sink.kind;
    if (sink.editMode)
        return rowCommand ? k.editRowPickerCode : k.editPickerCode;
    return rowCommand ? k.addRowPickerCode : k.addPickerCode;
}

int StockPickerCallerCode(const LineSink &sink) { return sink.kind ? sink.kind->stockPicker.of(sink.editMode) : 0; }
int StockAlarmPickerCallerCode(const LineSink &sink)
{
    return sink.kind ? sink.kind->stockAlarmPicker.of(sink.editMode) : 0;
}
int SupplierGoodsCallerCode(const LineSink &sink)
{
    return sink.kind ? sink.kind->supplierGoodsPicker.of(sink.editMode) : 0;
}
int CustomerGoodsCallerCode(const LineSink &sink)
{
    return sink.kind ? sink.kind->customerGoodsPicker.of(sink.editMode) : 0;
}
int LatestPurchaseCallerCode(const LineSink &sink)
{
    return sink.kind ? sink.kind->latestPurchasePicker.of(sink.editMode) : 0;
}
int LatestShipmentCallerCode(const LineSink &sink)
{
    return sink.kind ? sink.kind->latestShipmentPicker.of(sink.editMode) : 0;
}

// ---------------------------------------------------------------- prices

QString LoadPriceSourceCode(const DocumentKind &kind)
{
    // Kinds whose lines carry no price need no source code.
    if (kind.lineShape == LineShape::Unpriced || kind.lineShape == LineShape::Settlement)
        return QString();
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select sz from sp_kdszb where gjz=? limit 1"),
                           {kind.entrySettingKey(QStringLiteral("dj"))}, &ok);
    // The kind's default stands when the query failed or found no row; a found row's value wins
    // even when it is empty.
    QString code = kind.defaultPriceCode;
    if (ok && q.next())
        code = q.value(0).toString();
    return code;
}

// ---------------------------------------------------------------- the append

AppendResult AppendPickedGoods(const DataSet &picked, const LineSink &sink, const AppendRules &rules)
{
    if (!sink.valid())
        return AppendResult::Refused;
    const DocumentKind &kind = *sink.kind;
    DataSet &lines = *sink.lines;

    if (rules.refuseDisabled && picked.text(QStringLiteral("spty")) == QLatin1String("Y")) {
        Msg::Info(PickerMsg::GoodsDisabled);
        return AppendResult::Refused;
    }

    // A line being edited in the dialog is posted first, as a search of the
    // dataset would do.
    QString error;
    // Posting the pending line first means the duplicate scan below also sees the line the user
    // was typing; if that post fails nothing is appended, with a message only when the dataset
    // gave a reason.
    if (lines.state() == DataSet::State::Insert || lines.state() == DataSet::State::Edit) {
        if (!lines.post(&error)) {
            if (!error.isEmpty())
                Msg::Failure(error, Msg::SaveFailed);
            return AppendResult::Refused;
        }
    }

    const QString spbh = picked.text(QStringLiteral("spbh"));
    if (HasLineFor(lines, spbh)) {
        // A stocktaking may hold each goods once, so a duplicate there is refused without asking.
        if (kind.lineShape == LineShape::Count) {
            Msg::Info(kind.name + QStringLiteral("中已经添加了这个商品编号!"));
            return AppendResult::Refused;
        }
        if (!Msg::Ask(kind.duplicateGoodsQuestion()))
            return AppendResult::Refused;
    }

    // With no price column the price comes from GoodsLinePrice by the sink's PriceSourceCode and
    // the kind; otherwise it is read straight from the picked row, for example its spdj.
    const QVariant price = rules.priceColumn.isEmpty()
                               ? GoodsLinePrice(picked, sink.priceSourceCode, kind)
                               : picked.value(rules.priceColumn);

    lines.append();
    for (const QString &field : GoodsTexts)
        Put(lines, field, picked.text(field));
    switch (kind.lineShape) {
    case LineShape::Priced:
        Put(lines, QStringLiteral("sl"), 0.0);
        Put(lines, QStringLiteral("dj"), price);
        Put(lines, QStringLiteral("je"), 0.0);
        break;
    case LineShape::Unpriced:
        Put(lines, QStringLiteral("sl"), 0.0);
        break;
    case LineShape::Count:
        for (const char *f : {"qcsl", "kcsl", "pdsl", "sysl"})
            Put(lines, QString::fromLatin1(f), 0.0);
        Put(lines, QStringLiteral("dj"), price);
        for (const char *f : {"qcje", "kcje", "pdje", "syje"})
            Put(lines, QString::fromLatin1(f), 0.0);
        break;
    // Settlement lines get only the goods texts.
    case LineShape::Settlement:
        break;
    }
    if (!lines.post(&error)) {
        // cancel drops the appended row, so a refused post leaves no half-filled line in the
        // dialog.
        lines.cancel();
        if (!error.isEmpty())
            Msg::Failure(error, Msg::SaveFailed);
        return AppendResult::Refused;
    }
    return AppendResult::Appended;
}

// ---------------------------------------------------------------- continuous selection

bool ReadContinuousSelection(const QString &section)
{
    const QString path = AppPath(SettingsFile::FileName);
    if (!QFileInfo::exists(path))
        return true;
    const QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return true;
    // The key is section/BS, for example GYS_SPGL/BS for the supplier side; only the text "1"
    // counts as ticked.
    return ini.value(section + QLatin1Char('/') + BS, QStringLiteral("1")).toString() == QLatin1String("1");
}

bool WriteContinuousSelection(const QString &section, bool ticked)
{
    // The same section/BS key the read uses, so a tick written here is read back as written.
    return SettingsFile::Write(section + QLatin1Char('/') + BS, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}
