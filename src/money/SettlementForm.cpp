/*
 * Specialises the generic entry and edit dialogs for money documents whose lines are settlement
 * lines. The constructor swaps in the settlement fields, grid columns and line bar, installs
 * SettlementLines::PostRule as the before-post check and adds SpeedButton89, which opens the
 * open-amount picker over ClientDataSet1. updateSettlementButtons ties the save and delete
 * buttons, the picker button and the typed total block to the line count and m_saved; it runs
 * again on line changes, after Start and after Save. SpeedButton7Click adds one line by typed
 * number, and printing and closing get variants for a document without lines.
 */
#include "money/SettlementForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dialogs/BarButton.h"
#include "common/sp_public_unit.h"
#include "documents/DocumentHeaderBlocks.h"
#include "money/MoneyHeaderBlocks.h"
#include "money/OpenAmountPicker.h"
#include "engine/SettlementLines.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrReport.h"

namespace {

// True while a line is being inserted or edited; updateSettlementButtons leaves the buttons alone
// then.
bool Editing(const DataSet *lines)
{
    return lines->state() == DataSet::State::Insert || lines->state() == DataSet::State::Edit;
}

// The dialog's grid: the settled amount and the remark can be typed in, on
// pale yellow.
QVector<DBGridColumn> SettlementEntryColumns(const DocumentKind &kind)
{
    const QString doc = kind.settledWord;
    const QString done = kind.settlingWord;
    const QString amount = DisplaySettings.AmountFormat;
    const auto column = [](const QString &field, const QString &title, int width, const QString &mask = QString()) {
        DBGridColumn c;
        c.fieldName = field;
        c.title = title;
        c.width = width;
        c.displayFormat = mask;
        // Every column starts read-only; the loop below reopens only bckje and bz.
        c.readOnly = true;
        return c;
    };
    QVector<DBGridColumn> c;
    c << column(QStringLiteral("dh"), doc + QStringLiteral("单号"), 100)
      << column(QStringLiteral("rq"), doc + QStringLiteral("日期"), 80)
      << column(QStringLiteral("ze"), doc + QStringLiteral("总额"), 80, amount)
      << column(QStringLiteral("yje"), QStringLiteral("已") + done + QStringLiteral("金额"), 80, amount)
      << column(QStringLiteral("wje"), QStringLiteral("未") + done + QStringLiteral("金额"), 80, amount)
      << column(QStringLiteral("bckje"), QStringLiteral("本次") + done + QStringLiteral("款金额"), 90, amount)
      << column(QStringLiteral("bz"), QStringLiteral("备注"), 150)
      << column(QStringLiteral("hsje"), QStringLiteral("还剩金额"), 80, amount);
    c[0].footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    for (DBGridColumn &col : c) {
        const QString &f = col.fieldName;
        // All five amount columns get a label-plus-sum footer, making two footer rows beside the
        // first column's count.
        if (f == QLatin1String("ze") || f == QLatin1String("yje") || f == QLatin1String("wje")
            || f == QLatin1String("bckje") || f == QLatin1String("hsje"))
            col.footers = {DBGridFooter::label(QStringLiteral("总额")), DBGridFooter::sum()};
        if (f == QLatin1String("bckje") || f == QLatin1String("bz")) {
            col.readOnly = false;
            col.color = QColor(250, 252, 203);
        }
    }
    return c;
}

QLabel *LabelWithText(QWidget *parent, const QString &text)
{
    // Searches direct children only and needs the whole text to match; returns null when no label
    // has it, so callers test the result.
    for (QLabel *label : parent->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (label->text() == text)
            return label;
    return nullptr;
}

} // namespace

void HideSettlementLinesInPrint(TfrReport *report)
{
    if (!report)
        return;
    // The page header shrinks by 20 but never below 0; e.g. a height of 15 becomes 0.
    if (TfrBand *band = report->reportTemplate().band(TfrBandType::PageHeader))
        band->height = qMax(0.0, band->height - 20);
    // Covers Memo500 to Memo508 inclusive; any of them absent from the report is skipped.
    for (int i = 500; i <= 508; ++i) {
        if (TfrObject *o = report->FindObject(QStringLiteral("Memo%1").arg(i))) {
            o->SetText(QString());
            o->frame = false;
            o->height = 0;
        }
    }
}

template <class Base>
SettlementForm<Base>::SettlementForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent)
    : Base(kind, list, parent)
{
    DataSet *lines = this->ClientDataSet1;
    // The line fields differ between the edit and the entry form, and the dataset is created only
    // after they are set.
    lines->setFields(SettlementLines::Fields(this->isEditForm()));
    lines->createDataSet();
    // Each post of a line runs the line rule with the kind and the header's Edit6 text; a
    // non-empty refusal aborts the post.
    lines->setBeforePost([this](DataSet &line, QString *) {
        const QString refusal = SettlementLines::PostRule(line, this->kind(), this->Header->Edit6->text());
        if (refusal.isEmpty())
            return true;
        Msg::Error(refusal); // shown here: the post's own error text stays empty
        return false;
    });
    this->DBGridEh1->setColumns(SettlementEntryColumns(kind));
    // Keeps the number column in view while the grid scrolls sideways.
    this->DBGridEh1->setFrozenCols(1);

    // The line bar: the settled document's number, no goods or their pickers.
    QWidget *bar = this->Edit5->parentWidget();
    const QString numberWord = SettlementLines::NumberWord(kind);
    Label5 = LabelWithText(bar, QStringLiteral("商品编号"));
    if (Label5) {
        Label5->setText(numberWord);
        Label5->setObjectName(QStringLiteral("Label5"));
    }
    if (QLabel *barcode = LabelWithText(bar, QStringLiteral("条形码%")))
        barcode->hide();
    // Hides Edit7, SpeedButton8 and SpeedButton111 of the generic line bar.
    for (QWidget *w : std::initializer_list<QWidget *>{this->Edit7, this->SpeedButton8, this->SpeedButton111})
        w->hide();
    SpeedButton89 = NewBarButton(bar, QStringLiteral("SpeedButton89"),
                                 kind.settledKind == QLatin1String("xsch") ? QStringLiteral("销售出货&E")
                                                                           : QStringLiteral("采购进货&E"));
    // Placed right after SpeedButton10; if SpeedButton10 is not in the layout, indexOf gives -1
    // and the button goes first. A bar without a QHBoxLayout leaves the button unplaced.
    if (auto *layout = qobject_cast<QHBoxLayout *>(bar->layout()))
        layout->insertWidget(layout->indexOf(this->SpeedButton10) + 1, SpeedButton89);
    QObject::connect(SpeedButton89, &QPushButton::clicked, this, [this] { SpeedButton89Click(); });

    // After the generic line buttons: a document may be saved without lines.
    QObject::connect(lines, &DataSet::stateChanged, this, [this] { updateSettlementButtons(); });
    // Removing rows and resetting the dataset change the line count, so they refresh the buttons
    // as well as state changes do.
    QObject::connect(lines, &DataSet::rowRemoved, this, [this] { updateSettlementButtons(); });
    QObject::connect(lines, &DataSet::reset, this, [this] { updateSettlementButtons(); });
}

template <class Base>
TypedTotalBlock *SettlementForm<Base>::totalBlock() const
{
    // Returns the first TypedTotalBlock among the header blocks, or null.
    for (HeaderBlock *block : this->Header->blocks())
        if (auto *total = qobject_cast<TypedTotalBlock *>(block))
            return total;
    return nullptr;
}

template <class Base>
OpenAmountPicker *SettlementForm<Base>::picker() const
{
    // pickerSlot is non-const, hence the cast; the result is null until SpeedButton89Click has
    // created a picker, and again once that picker is destroyed.
    return qobject_cast<OpenAmountPicker *>(
        const_cast<SettlementForm *>(this)->pickerSlot(OpenAmountPicker::FormNameFor(this->kind())).data());
}

template <class Base>
void SettlementForm<Base>::updateSettlementButtons()
{
    if (Editing(this->ClientDataSet1))
        return;
    const bool lines = this->ClientDataSet1->recordCount() > 0;
    // While unsaved, saving is offered with or without lines and deleting only with lines; once
    // saved, both are left to the base. E.g. zero lines: save on, delete off, total block shown.
    if (!this->m_saved) {
        this->SpeedButton2->setEnabled(true);
        this->SpeedButton10->setEnabled(lines);
    }
    // The picker button turns off once the document has been saved.
    SpeedButton89->setEnabled(!this->m_saved);
    if (TypedTotalBlock *total = totalBlock())
        total->setShown(!lines);
}

template <class Base>
void SettlementForm<Base>::Start()
{
    // The line count and m_saved are read only after Base::Start has run.
    Base::Start();
    // A stored document with lines shows no typed total.
    if (this->isEditForm() && this->ClientDataSet1->recordCount() > 0)
        if (TypedTotalBlock *total = totalBlock())
            total->Edit70->clear();
    updateSettlementButtons();
}

template <class Base>
bool SettlementForm<Base>::Save()
{
    // Buttons are refreshed after the base save whatever its result, so a successful save turns
    // the picker button off.
    const bool saved = Base::Save();
    updateSettlementButtons();
    return saved;
}

template <class Base>
void SettlementForm<Base>::AdjustPrint(TfrReport *report)
{
    // Only a document with no lines loses the line table in its print.
    if (this->ClientDataSet1->recordCount() == 0)
        HideSettlementLinesInPrint(report);
}

template <class Base>
void SettlementForm<Base>::reject()
{
    // Unsaved is unsaved, with or without lines (the generic question counts
    // lines only).
    if (!this->m_saved && this->SpeedButton2->isEnabled() && this->ClientDataSet1->recordCount() == 0
        && !Msg::Ask(QStringLiteral("数据没有保存,真的要退出吗?")))
        return;
    Base::reject();
}

template <class Base>
void SettlementForm<Base>::SpeedButton7Click()
{
    // Nothing is added to a saved document.
    if (this->m_saved)
        return;
    QLineEdit *box = this->Edit5;
    // select is true after refusals about the typed number, so the user can type over it.
    const auto refocus = [box](bool select) {
        box->setFocus();
        if (select)
            box->selectAll();
    };
    const QString number = box->text();
    const DocumentKind &k = this->kind();
    const QString word = SettlementLines::NumberWord(k);
    if (number.isEmpty()) {
        Msg::Info(word + QStringLiteral("不能为空!"));
        refocus(false);
        return;
    }
    // A line still being edited is posted first; if that post is refused, nothing is added.
    if (!this->PostPendingLine())
        return;
    // The duplicate check is local and runs before the database lookup.
    if (SettlementLines::HasLineFor(*this->ClientDataSet1, number)) {
        Msg::Info(SettlementLines::DuplicateMessage(k));
        refocus(true);
        return;
    }
    SettledDocument doc;
    bool found = false;
    QString error;
    // A failed lookup shows its error and leaves the box as typed; a lookup that succeeds without
    // a match clears the box silently.
    if (!SettlementLines::Find(k, number, &doc, &found, &error)) {
        Msg::Failure(error, Msg::SearchFailed);
        return;
    }
    if (!found) {
        box->clear();
        refocus(false);
        return;
    }
    // Approval is checked before void; both refusals leave the number selected for retyping.
    if (doc.sfsh == QLatin1String("N")) {
        Msg::Info(QStringLiteral("此") + word + QStringLiteral("没有审核,不能使用!"));
        refocus(true);
        return;
    }
    if (doc.sfzf == QLatin1String("Y")) {
        Msg::Info(QStringLiteral("此") + word + QStringLiteral("已经作废,不能使用!"));
        refocus(true);
        return;
    }
    // As in the picker, an empty error after a failed append means the post rule already showed
    // its message.
    if (!SettlementLines::AppendLine(this->ClientDataSet1, doc, &error)) {
        if (!error.isEmpty())
            Msg::Failure(error, Msg::SaveFailed);
        return;
    }
    box->clear();
    refocus(false);
}

template <class Base>
void SettlementForm<Base>::SpeedButton89Click()
{
    if (this->m_saved)
        return;
    // The partner comes from the header's Edit3; a missing or empty box stops here with the kind's
    // message.
    const QString partner = this->Header->Edit3 ? this->Header->Edit3->text() : QString();
    if (partner.isEmpty()) {
        Msg::Info(this->kind().partnerEmptyMessage());
        return;
    }
    if (!this->PostPendingLine())
        return;
    // The picker is created once per dialog and kept in the slot keyed by its form name, so later
    // clicks reopen it with the current partner and lines; a kind without a picker leaves p null
    // and nothing opens.
    QPointer<QWidget> &slot = this->pickerSlot(OpenAmountPicker::FormNameFor(this->kind()));
    auto *p = qobject_cast<OpenAmountPicker *>(slot.data());
    if (!p) {
        p = NewOpenAmountPicker(this->kind(), this);
        slot = p;
    }
    if (p)
        p->Open(partner, this->isEditForm(), this->ClientDataSet1);
}

// The two explicit instantiations that match the extern declarations in the header.
template class SettlementForm<DocumentEntryForm>;
template class SettlementForm<DocumentEditForm>;
