/*
 * Builds the shared modal frame for document pickers: a tool bar of seven buttons and the "连续选择"
 * tick above a grid of one kind's headers read through ADOQuery1. The constructor wires each
 * button to a slot, and subclasses supply four of those slots. FormShow runs on each
 * non-spontaneous show to enable approval, restore the tick and fit the window; done writes the
 * tick back. Lists reach the grid through setList or showFound. Engine notices reach noticed,
 * which rereads the list unless the picker's own approval has set m_ownCommand; the remaining
 * helpers serve a subclass's pick handlers.
 */
#include "documents/DocumentListPicker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentListParts.h"
#include "engine/DocumentNotices.h"
#include "pickers_stock/PickedGoods.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/grid/DBGridEh.h"
#include "reference/DialogParts.h"

// m_listed stores a reference, so the DocumentKind passed in must outlive the picker.
DocumentListPicker::DocumentListPicker(const DocumentKind &listed, const QString &formName, const QString &caption,
                                       const QString &approveCaption, QWidget *parent)
    : QDialog(parent), m_listed(listed)
{
    setObjectName(formName);
    setWindowTitle(caption);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    SpeedButton3 = NewListButton(panel, 3, QStringLiteral("最近&U"));
    SpeedButton1 = NewListButton(panel, 1, QStringLiteral("全部&A"));
    SpeedButton55 = NewListButton(panel, 55, QStringLiteral("选中&S"));
    SpeedButton2 = NewListButton(panel, 2, QStringLiteral("选中全部&C"));
    SpeedButton6 = NewListButton(panel, 6, approveCaption);
    SpeedButton5 = NewListButton(panel, 5, QStringLiteral("查询&F"));
    SpeedButton13 = NewListButton(panel, 13, QStringLiteral("退出&Q"));
    CheckBox1 = new QCheckBox(QStringLiteral("连续选择"), panel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Ticked by default; FormShow replaces this with the stored tick only when iniSection() is
    // non-empty.
    CheckBox1->setChecked(true);
    auto *bar = new QHBoxLayout(panel);
    bar->setContentsMargins(2, 2, 2, 2);
    // The bar shows the buttons in this order, left to right.
    for (QPushButton *b : {SpeedButton3, SpeedButton1, SpeedButton55, SpeedButton2, SpeedButton6, SpeedButton5,
                           SpeedButton13})
        bar->addWidget(b);
    // The stretch pushes the "连续选择" tick to the right end of the bar.
    bar->addStretch();
    bar->addWidget(CheckBox1);
    // The handlers of the picker that is made (virtual slots).
    connect(SpeedButton3, &QPushButton::clicked, this, &DocumentListPicker::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &DocumentListPicker::SpeedButton1Click);
    connect(SpeedButton55, &QPushButton::clicked, this, &DocumentListPicker::SpeedButton55Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DocumentListPicker::SpeedButton2Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &DocumentListPicker::SpeedButton6Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &DocumentListPicker::SpeedButton5Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &DocumentListPicker::SpeedButton13Click);

    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->setWindowed(true); // 全部&A over years of documents stays out of memory

    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    // The grid is wired to the dataset here, but it gets no columns until a subclass calls
    // setListColumns.
    SetupListGrid(DBGridEh1, ADOQuery1);
    ColourDocumentRows(DBGridEh1, ADOQuery1);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(panel);
    m_layout->addWidget(DBGridEh1, 1);

    // The connection lasts as long as the picker; noticed filters out notices that do not apply.
    connect(&DocumentNotices::instance(), &DocumentNotices::changed, this, &DocumentListPicker::noticed);
}

DocumentListPicker::~DocumentListPicker() = default;

void DocumentListPicker::setListColumns(const QVector<DBGridColumn> &columns)
{
    DBGridEh1->setColumns(columns);
    // Freezing is set after the columns, so it applies to the first two columns just given.
    DBGridEh1->setFrozenCols(2);
}

void DocumentListPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows that the window system starts, such as a restore, skip FormShow; each programmatic
    // open reruns it and rereads the right and the tick.
    if (!event->spontaneous())
        FormShow();
}

void DocumentListPicker::FormShow()
{
    // The right is read again at each show, so a change of rights between openings takes effect.
    SpeedButton6->setEnabled(RightsAllow(m_listed.listRight(QStringLiteral("k5"))));
    if (!iniSection().isEmpty())
        CheckBox1->setChecked(ReadContinuousSelection(iniSection()));
    FitPickerToScreen(this);
}

void DocumentListPicker::done(int result)
{
    // done is reached by accept, reject and close alike, so the tick is saved on every way out.
    if (!iniSection().isEmpty())
        WriteContinuousSelection(iniSection(), CheckBox1->isChecked()); // a failure does not keep it open
    QDialog::done(result);
}

bool DocumentListPicker::setList(const QString &sql, const QVariantList &params)
{
    QString error;
    // ReopenHost gives true on success; on failure it fills error, and that error is shown.
    if (ReopenHost(ADOQuery1, sql, params, &error))
        return true;
    Msg::Failure(error, Msg::ReadFailed);
    return false;
}

void DocumentListPicker::SpeedButton13Click()
{
    close();
}

void DocumentListPicker::SpeedButton6Click()
{
    // The right is checked again because the button's enabled state was set only when the picker
    // was shown.
    if (!RightsAllow(m_listed.listRight(QStringLiteral("k5"))))
        return;
    // The command shows the stored result in the current row itself.
    const QScopedValueRollback<bool> own(m_ownCommand, true);
    ApproveDocument(m_listed, ADOQuery1);
}

bool DocumentListPicker::showFound(const QString &sql, const QVariantList &params)
{
    // No message is shown here; on a refused statement the list stays closed and the caller gets
    // false.
    ADOQuery1->close();
    ADOQuery1->setSql(sql);
    ADOQuery1->setParams(params);
    return ADOQuery1->open();
}

bool DocumentListPicker::concerns(const DocumentNotice &notice) const
{
    // By default only the listed kind's code matches; a subclass overrides this to add the kinds
    // its rows depend on.
    return notice.kindCode == m_listed.code;
}

void DocumentListPicker::noticed(const DocumentNotice &notice)
{
    // A closed list is never reopened by a notice. Only an open list is reread, and only when the
    // notice concerns it.
    if (!m_ownCommand && ADOQuery1->isOpen() && concerns(notice))
        readListAgain();
}

void DocumentListPicker::readListAgain()
{
    // recNo() < 0 means there is no current row, so an empty number is passed and no row is
    // sought.
    const QString djbh = ADOQuery1->recNo() >= 0 ? ADOQuery1->text(QStringLiteral("djbh")) : QString();
    QString error;
    if (!ReadHeadersAgain(ADOQuery1, djbh, &error))
        Msg::Failure(error, Msg::ReadFailed);
}

bool DocumentListPicker::currentHeaderPickable() const
{
    // An unopened, empty or rowless list all give the same "nothing chosen" message.
    if (!ADOQuery1->isOpen() || ADOQuery1->isEmpty() || ADOQuery1->recNo() < 0) {
        Msg::Info(PickerMsg::NothingChosen);
        return false;
    }
    // Only the exact No flag refuses; any other stored value passes this check.
    if (ADOQuery1->text(QStringLiteral("sfsh")) == DocumentFlags::No) {
        Msg::Info(QStringLiteral("此单据还没有审核!"));
        return false;
    }
    if (ADOQuery1->text(QStringLiteral("sfzf")) == DocumentFlags::Yes) {
        Msg::Info(QStringLiteral("此单据已经被作废!"));
        return false;
    }
    return true;
}

void DocumentListPicker::closeUnlessContinuous()
{
    // With the tick set, the picker stays open for the next pick.
    if (!CheckBox1->isChecked())
        close();
}

bool DocumentListPicker::PostPendingLine(DataSet &lines)
{
    // In any state other than Insert or Edit nothing is pending, so the caller may go on.
    if (lines.state() != DataSet::State::Insert && lines.state() != DataSet::State::Edit)
        return true;
    QString error;
    if (lines.post(&error))
        return true;
    // A refusal with an empty error string gives false without a message.
    if (!error.isEmpty())
        Msg::Failure(error, Msg::SaveFailed);
    return false;
}
