/*
 * Turns the generic document entry and edit forms into a stock-count sheet, as one template over
 * either base, instantiated for both at the end. The constructor gives the lines the count-sheet
 * fields and grid and routes every line post through BeforeCountPost. It also adds a delete-all
 * button; updateCountButtons keeps that button and the other line buttons in step with the lines.
 * Goods are added by the code or barcode lookup or through the picker. CheckBeforeSave runs the
 * save checks and ends with the rule that no other open count may hold the same warehouse.
 */
#include "stock_documents/CountSheetForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dialogs/BarButton.h"
#include "common/sp_public_unit.h"
#include "documents/DocumentHeaderBlocks.h"
#include "engine/StockService.h"
#include "pickers_stock/PickedGoods.h"
#include "pickers_stock/sp_spselect.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "stock_documents/StocktakingSheet.h"

namespace {

bool Editing(const DataSet *lines)
{
    return lines->state() == DataSet::State::Insert || lines->state() == DataSet::State::Edit;
}

// The count sheet's grid: the counted quantity, the price and the remark
// are typed in.
QVector<DBGridColumn> CountColumns()
{
    const DBGridFooter total = DBGridFooter::label(QStringLiteral("总计"));
    const DBGridFooter amount = DBGridFooter::label(QStringLiteral("总额"));
    const QString q = DisplaySettings.QuantityFormat;
    const QString a = DisplaySettings.AmountFormat;
    QVector<DBGridColumn> c = LineGoodsColumns();
    c << LineGridColumn("kcsl", "库存数量", 60, q) << LineGridColumn("pdsl", "盘点数量", 60, q)
      << LineGridColumn("dj", "单价", 60, DisplaySettings.PriceFormat) << LineGridColumn("bz", "备注", 150)
      << LineGridColumn("qcsl", "期初数量", 60, q) << LineGridColumn("sysl", "损溢数量", 60, q)
      << LineGridColumn("qcje", "期初金额", 70, a) << LineGridColumn("kcje", "库存金额", 70, a)
      << LineGridColumn("pdje", "盘点金额", 70, a) << LineGridColumn("syje", "损溢金额", 70, a)
      << LineGridColumn("sptxm", "条形码", 90);
    // The first column counts the records. Below, each quantity field of the sheet sums under "总计"
    // and each amount field under "总额".
    c[0].footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    for (DBGridColumn &col : c) {
        if (StocktakingSheet::QuantityFields().contains(col.fieldName))
            col.footers = {total, DBGridFooter::sum()};
        else if (StocktakingSheet::AmountFields().contains(col.fieldName))
            col.footers = {amount, DBGridFooter::sum()};
        // Only these three columns are made typed in; the others stay as LineGoodsColumns and
        // LineGridColumn made them.
        if (col.fieldName == QLatin1String("pdsl") || col.fieldName == QLatin1String("dj")
            || col.fieldName == QLatin1String("bz"))
            MakeTypedIn(col);
    }
    return c;
}

} // namespace

template <class Base>
CountSheetForm<Base>::CountSheetForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent)
    : Base(kind, list, parent)
{
    DataSet *lines = this->ClientDataSet1;
    QVector<DataSet::Field> fields = StocktakingSheet::CountSheetFields();
    // The edit form's lines also carry an integer id field, which the entry form's lines do not.
    if (this->isEditForm())
        fields.push_back({QStringLiteral("id"), DataSet::FieldKind::Integer, 0});
    lines->setFields(fields);
    lines->createDataSet();
    // Every post of a line goes through BeforeCountPost; returning false refuses the post.
    lines->setBeforePost([this](DataSet &line, QString *) { return BeforeCountPost(line); });
    this->DBGridEh1->setColumns(CountColumns());

    // No source documents or partner pickers: no "其它信息&B".
    this->SpeedButton111->hide();
    SpeedButton6 = NewBarButton(this->SpeedButton10->parentWidget(), QStringLiteral("SpeedButton6"),
                                QStringLiteral("删除全部&C"));
    // The new button goes right after SpeedButton10 only when the bar is a QHBoxLayout. Otherwise
    // it is created in the bar's widget but not added to its layout.
    if (auto *bar = qobject_cast<QHBoxLayout *>(this->SpeedButton10->parentWidget()->layout()))
        bar->insertWidget(bar->indexOf(this->SpeedButton10) + 1, SpeedButton6);
    QObject::connect(SpeedButton6, &QPushButton::clicked, this, [this] { SpeedButton6Click(); });

    // After the generic line buttons: a sheet may be saved without lines.
    QObject::connect(lines, &DataSet::stateChanged, this, [this] { updateCountButtons(); });
    QObject::connect(lines, &DataSet::rowRemoved, this, [this] { updateCountButtons(); });
    QObject::connect(lines, &DataSet::reset, this, [this] { updateCountButtons(); });
}

template <class Base>
QLineEdit *CountSheetForm<Base>::warehouseBox() const
{
    // Returns null when the header holds no Edit3; both callers check for that.
    return this->Header->template findChild<QLineEdit *>(QStringLiteral("Edit3"));
}

template <class Base>
double CountSheetForm<Base>::CountedTotal() const
{
    return StocktakingSheet::CountedTotal(*this->ClientDataSet1);
}

template <class Base>
void CountSheetForm<Base>::updateCountButtons()
{
    // While the form is saved or a line is unposted, the buttons are left as they are. Otherwise
    // SpeedButton2 needs only an open sheet, while SpeedButton10 and the delete-all button also
    // need at least one line.
    if (this->m_saved || Editing(this->ClientDataSet1))
        return;
    const bool lines = this->ClientDataSet1->recordCount() > 0;
    this->SpeedButton2->setEnabled(m_sheetOpen);
    this->SpeedButton10->setEnabled(m_sheetOpen && lines);
    SpeedButton6->setEnabled(m_sheetOpen && lines);
}

template <class Base>
bool CountSheetForm<Base>::BeforeCountPost(DataSet &line)
{
    // Only new lines take their book quantities from the stock row. A false result from
    // StockRowBook, or a missing warehouse box, leaves kcsl and qcsl as the line already had them.
    if (line.state() == DataSet::State::Insert) {
        // Goods whose loaded line was deleted: the book quantities stay those
        // of its stock row, so that approving the count does not lose them.
        double kcsl = 0, qcsl = 0;
        QLineEdit *warehouse = warehouseBox();
        if (warehouse
            && StocktakingSheet::StockRowBook(line.value(QStringLiteral("spbh")).toString(), warehouse->text(), &kcsl,
                                              &qcsl)) {
            line.setValue(QStringLiteral("kcsl"), kcsl);
            line.setValue(QStringLiteral("qcsl"), qcsl);
        }
    }
    // A remark (typed, or from an imported cell) keeps to the stored width.
    const int bz = line.fieldIndex(QStringLiteral("bz"));
    const QString remark = line.value(bz).toString();
    // Example: with a stored width of 100, a 120-character remark keeps its first 100 characters.
    if (remark.size() > line.field(bz).size)
        line.setValue(bz, remark.left(line.field(bz).size));
    // The recalculation uses the header's Edit6 text, the same number WarehouseFreeToCount treats
    // as the sheet's own. An empty result accepts the line.
    const QString refusal = StocktakingSheet::RecalculateCountLine(line, this->Header->Edit6->text());
    if (refusal.isEmpty())
        return true;
    Msg::Error(refusal); // shown here: the post's own error text stays empty
    return false;
}

template <class Base>
void CountSheetForm<Base>::AppendGoods(const DataSet &goods)
{
    AppendPickedGoods(goods, this->lineSink());
}

template <class Base>
void CountSheetForm<Base>::SpeedButton7Click()
{
    if (this->m_saved || !m_sheetOpen)
        return;
    QLineEdit *codeBox = this->Edit5;
    QLineEdit *barcodeBox = this->Edit7;
    const QString code = codeBox->text();
    const QString barcode = barcodeBox->text();
    // At least one box must be filled. When both are, the code is used and the barcode is ignored.
    if (code.isEmpty() && barcode.isEmpty()) {
        Msg::Info(QStringLiteral("请输入商品编号或条形码!"));
        codeBox->setFocus();
        return;
    }
    // Any unposted line is posted first, so the duplicate checks can see it; a refused post stops
    // the lookup.
    if (!this->PostPendingLine())
        return;
    const auto refocus = [](QLineEdit *box) {
        box->setFocus();
        box->selectAll();
    };
    const QString disabled = QStringLiteral("此商品信息已停用!");
    DataSet goods;
    if (!code.isEmpty()) {
        // By code, the duplicate check needs no query. By barcode, it waits until the matching
        // goods' number is known.
        if (StocktakingSheet::HasGoods(*this->ClientDataSet1, code)) {
            Msg::Info(StocktakingSheet::DuplicateGoods);
            refocus(codeBox);
            return;
        }
        goods.setSql(QStringLiteral("select * from sp_spb where spbh=? limit 1"));
        goods.setParams({code});
    } else {
        goods.setSql(QStringLiteral("select * from sp_spb where sptxm like ? order by spbh"));
        // The barcode may match anywhere in sptxm, so several goods can be found. A code is
        // matched exactly.
        goods.setParams({QStringLiteral("%") + barcode + QStringLiteral("%")});
    }
    QString error;
    if (!goods.open(&error)) {
        Msg::Failure(error, Msg::SearchFailed);
        return;
    }
    // After a successful query, focus returns to the box whose text was used, with that text
    // selected, whatever the outcome.
    QLineEdit *used = code.isEmpty() ? barcodeBox : codeBox;
    if (goods.isEmpty()) {
        Msg::Info(code.isEmpty() ? QStringLiteral("没有这个条形码的商品信息!") : QStringLiteral("没有这个商品编号!"));
    } else if (goods.recordCount() > 1) {
        // Several barcodes match: the goods picker of 商品信息&A offers them
        // and is freed after.
        OpenGoodsPickerForBarcode(this->goodsPicker(), this->lineSink(), barcode, this);
    } else if (StocktakingSheet::HasGoods(*this->ClientDataSet1, goods.text(QStringLiteral("spbh")))) {
        Msg::Info(StocktakingSheet::DuplicateGoods);
    } else if (goods.text(QStringLiteral("spty")) == QLatin1String("Y")) {
        Msg::Info(disabled);
    } else {
        AppendGoods(goods);
    }
    refocus(used);
}

template <class Base>
void CountSheetForm<Base>::SpeedButton6Click()
{
    if (this->m_saved || !m_sheetOpen)
        return;
    DataSet *lines = this->ClientDataSet1;
    if (lines->isEmpty()) {
        Msg::Info(QStringLiteral("没有要删除的数据!"));
        return;
    }
    if (!Msg::Ask(QStringLiteral("真的要删除全部数据吗?")))
        return;
    // An unposted line is cancelled first, so the loop removes only posted rows.
    if (Editing(lines))
        lines->cancel();
    // Removes the first row repeatedly until none is left. A failed remove ends the loop, which
    // would otherwise repeat forever on the same row.
    while (!lines->isEmpty()) {
        lines->first();
        if (!lines->remove())
            break;
    }
    updateCountButtons();
}

template <class Base>
bool CountSheetForm<Base>::CheckBeforeSave()
{
    DocumentHeaderBlocks *header = this->Header;
    DataSet *lines = this->ClientDataSet1;
    // The checks run in this order: required fields and the pending line, the question for an
    // empty sheet (with the warehouse name), the header entries, then the dates are committed
    // before the counts are checked.
    if (!header->CheckRequired() || !this->PostPendingLine())
        return false;
    QLineEdit *warehouse = warehouseBox();
    const QString warehouseName = warehouse ? warehouse->text() : QString();
    if (lines->isEmpty() && !Msg::Ask(StocktakingSheet::EmptySheetQuestion(warehouseName)))
        return false;
    if (!header->CheckEntries())
        return false;
    header->CommitDates();
    const int pdsl = lines->fieldIndex(QStringLiteral("pdsl"));
    // The first line with a negative counted quantity becomes current and stops the save, with its
    // goods number in the message.
    for (int row = 0; row < lines->recordCount(); ++row) {
        if (lines->valueAt(row, pdsl).toDouble() < 0) {
            lines->moveTo(row);
            Msg::Info(StocktakingSheet::NegativeCountAtSave(lines->valueAt(row, QStringLiteral("spbh")).toString()));
            return false;
        }
    }
    // Last comes the warehouse lock, checked with the header's ckbh and this sheet's own number,
    // so the sheet does not block itself.
    return WarehouseFreeToCount(header->Values().value(QStringLiteral("ckbh")).toString(), header->Edit6->text(),
                                Msg::SaveFailed);
}

template <class Base>
bool CountSheetForm<Base>::WarehouseFreeToCount(const QString &ckbh, const QString &ownNumber,
                                                const QString &failure)
{
    // One open count per warehouse: a second one would be approved from the
    // same stock and could not be taken back. (A null number would bind as
    // NULL and match no row.)
    bool ok = false;
    QString error;
    // An open count is one that is neither approved (sfsh) nor voided (sfzf); the sheet's own
    // number is left out of the search.
    const QVariant open = Db::Scalar(QStringLiteral("select 1 from sp_sppdb where ckbh=? and sfsh<>'Y' and sfzf<>'Y' "
                                                    "and djbh<>? limit 1"),
                                     {ckbh, ownNumber.isNull() ? QStringLiteral("") : ownNumber}, &ok, &error);
    // A failed query refuses the save with the caller's failure title; a found row refuses it with
    // the lock message.
    if (!ok) {
        Msg::Failure(error, failure);
        return false;
    }
    if (open.isValid()) {
        Msg::Info(StocktakingLockMessage);
        return false;
    }
    return true;
}

template <class Base>
bool CountSheetForm<Base>::Save()
{
    // After a successful save the delete-all button is disabled, and updateCountButtons does not
    // touch it again while m_saved is set.
    const bool saved = Base::Save();
    if (saved)
        SpeedButton6->setEnabled(false);
    return saved;
}

// Both bases are instantiated here, so the member definitions above can stay in this file.
template class CountSheetForm<DocumentEntryForm>;
template class CountSheetForm<DocumentEditForm>;
