/*
 * Lists one partner's settled documents that can still be drawn against and copies the chosen rows
 * into the settlement lines of the money dialog that opened the picker. Prepare stores the partner
 * and the target DataSet, then opens ADOQuery1. The list buttons and the search dialog re-query
 * through the same select, each kept to m_partner by wldwbh=?. Picking goes through rowRefusal,
 * HasLineFor and appendRow, which builds a SettledDocument per row and hands it to
 * SettlementLines::AppendLine. The bulk pick records the target's line count first, so a refusal
 * can cut the target back to it.
 */
#include "money/OpenAmountPicker.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>

#include "common/sp_public_unit.h"
#include "documents/DocumentCommands.h"
#include "documents/KindDefinition.h"
#include "engine/DocumentNotices.h"
#include "engine/SettlementLines.h"
#include "pickers_stock/PickedGoods.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"

namespace {

// Flag values as stored in sfsh and sfzf; rowRefusal compares the row's texts against them.
const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

// Every list in this file starts from this select, which adds wje as ze minus yje; e.g. ze 500 and
// yje 200 give wje 300. Callers append their own where and order text.
QString Select(const DocumentKind &settled)
{
    return QStringLiteral("select *, (ze-yje) as wje from ") + settled.headerTable();
}

// The list's columns; the sales staff only where the settled documents have them.
QVector<DBGridColumn> PickerColumns(const DocumentKind &money, const DocumentKind &settled)
{
    const bool customer = settled.partnerRole == PartnerRole::Customer;
    const QString done = money.settlingWord;
    const QString amount = DisplaySettings.AmountFormat;
    struct Def {
        QString field, title;
        int width;
        bool amount;
    };
    QVector<Def> defs = {
        {QStringLiteral("djbh"), QStringLiteral("单据编号"), 88, false},
        {QStringLiteral("kdrq"), settled.dateCaption, 70, false},
        {QStringLiteral("ckmc"), settled.warehouseCaption, 70, false},
        {QStringLiteral("wldwbh"), settled.partnerCodeTitle(), 85, false},
        {QStringLiteral("wldwmc"), settled.partnerNameTitle(), 120, false},
        {QStringLiteral("ze"), QStringLiteral("总额"), 70, true},
        {QStringLiteral("yje"), QStringLiteral("已") + done + QStringLiteral("金额"), 70, true},
        {QStringLiteral("wje"), QStringLiteral("未") + done + QStringLiteral("金额"), 70, true},
        {QStringLiteral("hsl"), QStringLiteral("税率(%)"), 50, false},
        {QStringLiteral("jzfs"), QStringLiteral("结帐方式"), 60, false},
        {QStringLiteral("fkqx"), customer ? QStringLiteral("收款期限") : QStringLiteral("付款期限"), 70, false},
        {QStringLiteral("wldwdh"), settled.partnerWord() + QStringLiteral("单号"), 80, false},
        {QStringLiteral("dz"), QStringLiteral("地址"), 120, false},
        {QStringLiteral("dh"), QStringLiteral("电话"), 100, false},
        {QStringLiteral("cz"), QStringLiteral("传真"), 100, false},
    };
    // Only a customer-side settled kind gets the five staff columns, placed before the contact and
    // audit columns, so column positions differ between the two settled kinds.
    if (customer)
        defs += {{QStringLiteral("zrxm"), QStringLiteral("主任"), 50, false},
                 {QStringLiteral("kfyxm"), QStringLiteral("开发员"), 50, false},
                 {QStringLiteral("gdyxm"), QStringLiteral("跟单员"), 50, false},
                 {QStringLiteral("ywyxm"), QStringLiteral("业务员"), 50, false},
                 {QStringLiteral("bmmc"), QStringLiteral("所属部门"), 60, false}};
    defs += {{QStringLiteral("lxr_xm"), QStringLiteral("联系人"), 60, false},
             {QStringLiteral("lxr_bm"), QStringLiteral("部门"), 60, false},
             {QStringLiteral("lxr_lxdh"), QStringLiteral("联系电话"), 100, false},
             {QStringLiteral("sfsh"), QStringLiteral("审核"), 40, false},
             {QStringLiteral("shrxm"), QStringLiteral("审核人"), 50, false},
             {QStringLiteral("sfzf"), QStringLiteral("作废"), 40, false},
             {QStringLiteral("zfrxm"), QStringLiteral("作废人"), 50, false},
             {QStringLiteral("jbrxm"), QStringLiteral("经办人"), 50, false},
             {QStringLiteral("czyxm"), QStringLiteral("操作员"), 50, false},
             {QStringLiteral("shrq"), QStringLiteral("审核日期"), 110, false},
             {QStringLiteral("zfrq"), QStringLiteral("作废日期"), 110, false},
             {QStringLiteral("czrq"), QStringLiteral("操作日期"), 110, false},
             {QStringLiteral("bz"), QStringLiteral("备注"), 150, false}};
    QVector<DBGridColumn> columns;
    for (const Def &d : defs) {
        DBGridColumn c;
        c.fieldName = d.field;
        c.title = d.title;
        c.width = d.width;
        // Only ze, yje and wje carry the amount flag, so only they get the amount format and a
        // label-plus-sum footer.
        if (d.amount) {
            c.displayFormat = amount;
            c.footers = {DBGridFooter::label(QStringLiteral("总额")), DBGridFooter::sum()};
        }
        columns << c;
    }
    // Replaces the first column's footers with a record count; that column is djbh, which has no
    // amount flag, so no sum footer is lost.
    columns[0].footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    return columns;
}

} // namespace

// The result also keys the dialog's picker slot in SettlementForm; e.g. settled kind xsch gives
// sp_xschglselect02_frm.
QString OpenAmountPicker::FormNameFor(const DocumentKind &moneyKind)
{
    return QStringLiteral("sp_") + moneyKind.settledKind + QStringLiteral("glselect02_frm");
}

// m_settled is bound to the base's listedKind(), which already exists here because the base is
// constructed before any member.
OpenAmountPicker::OpenAmountPicker(const DocumentKind &moneyKind, const QString &caption,
                                   const QString &approveCaption, QWidget *parent)
    : DocumentListPicker(*FindKindDefinition(moneyKind.settledKind), FormNameFor(moneyKind), caption, approveCaption,
                         parent),
      m_money(moneyKind), m_settled(listedKind())
{
    setListColumns(PickerColumns(moneyKind, m_settled));
    // A double click on a data row picks it exactly as SpeedButton55 does; negative row numbers
    // are ignored.
    connect(DBGridEh1, &DBGridEh::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0)
            SpeedButton55Click();
    });
}

OpenAmountPicker::~OpenAmountPicker() = default;

bool OpenAmountPicker::concerns(const DocumentNotice &notice) const
{
    // The money kind's approval, unapproval and void move the settled amounts.
    return notice.kindCode == m_money.code || DocumentListPicker::concerns(notice);
}

// The settings section is the settled kind's code upper-cased plus GL; e.g. xsch gives XSCHGL.
QString OpenAmountPicker::iniSection() const
{
    return m_settled.code.toUpper() + QStringLiteral("GL");
}

// Overwrites whatever the previous opening handed over. The first list is narrower than the button
// lists: only rows with ze greater than yje and sfzf N, highest djbh first, at most 100. E.g. ze
// 500 with yje 500 is left out, ze 500 with yje 200 is listed. Returns ADOQuery1's open result.
bool OpenAmountPicker::Prepare(const QString &partner, bool editMode, DataSet *target)
{
    m_partner = partner;
    m_target = target;
    // Caller code 2 when opened from an edit dialog, 1 from an entry dialog.
    m_callerCode = editMode ? 2 : 1;
    // The query is closed before its text and parameters change, so the open below runs the new
    // select.
    ADOQuery1->close();
    ADOQuery1->setSql(Select(m_settled)
                      + QStringLiteral(" where wldwbh=? and (ze>yje) and sfzf='N' order by djbh desc limit 100"));
    ADOQuery1->setParams({partner});
    return ADOQuery1->open();
}

// The modal picker is shown only when the first list opened; on failure nothing is shown.
void OpenAmountPicker::Open(const QString &partner, bool editMode, DataSet *target)
{
    if (Prepare(partner, editMode, target))
        exec();
}

// ------------------------------------------------------------------ lists

bool OpenAmountPicker::setPartnerList(const QString &where, const QString &order, int limit)
{
    // where is appended straight after wldwbh=?, so it must be empty or begin with " and"; a limit
    // of zero or less adds no limit clause. The partner is the only parameter.
    return setList(Select(m_settled) + QStringLiteral(" where wldwbh=?") + where + order
                       + (limit > 0 ? QStringLiteral(" limit %1").arg(limit) : QString()),
                   {m_partner});
}

void OpenAmountPicker::SpeedButton3Click()
{
    // Newest 100 by date, without Prepare's open-amount and void filters.
    setPartnerList(QString(), QStringLiteral(" order by kdrq desc, djbh desc"), 100);
}

void OpenAmountPicker::SpeedButton1Click()
{
    // Same order as SpeedButton3Click but with no limit.
    setPartnerList(QString(), QStringLiteral(" order by kdrq desc, djbh desc"), 0);
}

void OpenAmountPicker::SpeedButton5Click()
{
    // The search dialog re-queries this picker through showFound while it is open and lives only
    // for this modal run.
    OpenAmountSearchDialog dialog(this);
    dialog.exec();
}

// ------------------------------------------------------------------ picking

QString OpenAmountPicker::duplicateMessage(const QString &djbh) const
{
    // Shared by the single and the bulk pick, so both show the same refusal for a document already
    // among the lines.
    return m_money.name + QStringLiteral("中已经添加了这个") + SettlementLines::NumberWord(m_money) + QStringLiteral(":")
           + djbh + QStringLiteral(",不能重复添加!");
}

// Checks in a fixed order: unapproved first, then void, then already among the target's lines; an
// empty result means the row may be appended. Needs m_target to be set.
QString OpenAmountPicker::rowRefusal(int row) const
{
    const QString djbh = ADOQuery1->valueAt(row, QStringLiteral("djbh")).toString();
    if (ADOQuery1->valueAt(row, QStringLiteral("sfsh")).toString() == No)
        return QStringLiteral("单据编号:") + djbh + QStringLiteral("还没有审核!");
    if (ADOQuery1->valueAt(row, QStringLiteral("sfzf")).toString() == Yes)
        return QStringLiteral("单据编号:") + djbh + QStringLiteral("已经作废!");
    if (SettlementLines::HasLineFor(*m_target, djbh))
        return duplicateMessage(djbh);
    return QString();
}

// Copies only djbh, kdrq, ze and yje of the row into the settled document; AppendLine builds the
// line from them.
bool OpenAmountPicker::appendRow(int row) const
{
    SettledDocument doc;
    doc.djbh = ADOQuery1->valueAt(row, QStringLiteral("djbh")).toString();
    doc.kdrq = ADOQuery1->valueAt(row, QStringLiteral("kdrq")).toString();
    doc.ze = ADOQuery1->valueAt(row, QStringLiteral("ze")).toDouble();
    doc.yje = ADOQuery1->valueAt(row, QStringLiteral("yje")).toDouble();
    QString error;
    if (SettlementLines::AppendLine(m_target, doc, &error))
        return true;
    // A failed append with an empty error text means the refusal was already shown, as the money
    // dialog's before-post rule does, so nothing more is shown here.
    if (!error.isEmpty())
        Msg::Failure(error, Msg::SaveFailed);
    return false;
}

void OpenAmountPicker::SpeedButton55Click()
{
    // The base decides first whether the current row may be picked at all; its refusals come
    // before the checks below.
    if (!currentHeaderPickable())
        return;
    // Without a target, or when the target's pending line cannot be posted, nothing is appended;
    // posting first keeps a line still being edited in view of the duplicate check.
    if (!m_target || !PostPendingLine(*m_target))
        return;
    const int row = ADOQuery1->recNo();
    const QString djbh = ADOQuery1->text(QStringLiteral("djbh"));
    // The duplicate check runs before any append, so picking the same document twice shows a
    // message and changes nothing.
    if (SettlementLines::HasLineFor(*m_target, djbh)) {
        Msg::Info(duplicateMessage(djbh));
        return;
    }
    if (!appendRow(row))
        return;
    // With continuous selection on, the picker stays open for further picks.
    closeUnlessContinuous();
}

// Appends every listed row from the first, as one all-or-nothing run.
void OpenAmountPicker::SpeedButton2Click()
{
    if (!ADOQuery1->isOpen() || ADOQuery1->isEmpty()) {
        Msg::Info(PickerMsg::NothingChosen);
        return;
    }
    if (!m_target || !PostPendingLine(*m_target))
        return;
    // Line count before the run; e.g. 3 existing lines, two rows appended, the third row refused:
    // the target is cut back to 3, keeping only the lines that were there before.
    const int keep = m_target->recordCount();
    for (int row = 0; row < ADOQuery1->recordCount(); ++row) {
        const QString refusal = rowRefusal(row);
        if (!refusal.isEmpty()) {
            // Moves the cursor to the refused row so the list shows which row the message names.
            ADOQuery1->moveTo(row);
            Msg::Info(refusal);
            TruncateDataSet(keep, m_target); // only the lines this run added
            return;
        }
        // A failed append also undoes the rows appended earlier in this run.
        if (!appendRow(row)) {
            TruncateDataSet(keep, m_target);
            return;
        }
    }
    closeUnlessContinuous();
}

// ------------------------------------------------------------------ search

OpenAmountSearchDialog::OpenAmountSearchDialog(OpenAmountPicker *picker)
    : DocumentSearchDialog(picker->settledKind().formName(QStringLiteral("glselect02find")),
                           [picker] {
                               // The settled kind's search without its partner: the list keeps to it.
                               QVector<ReportCriterion> criteria;
                               // Drops the partner criteria from the settled kind's search because
                               // the fixed condition already pins the partner.
                               for (const ReportCriterion &c : DocumentSearchCriteria(picker->settledKind()))
                                   if (c.column != QLatin1String("wldwbh") && c.column != QLatin1String("wldwmc"))
                                       criteria << c;
                               return criteria;
                           }(),
                           [picker = QPointer<OpenAmountPicker>(picker), select = Select(picker->settledKind())](
                               const QString &where, const QVariantList &params, const QString &order) {
                               return picker && picker->showFound(select + where + order, params);
                           },
                           picker)
{
    const QString done = picker->moneyKind().settlingWord;
    auto *group = new QGroupBox(done + QStringLiteral("款状态"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    RadioButton1 = new QRadioButton(QStringLiteral("所有"), group);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("已") + done + QStringLiteral("款"), group);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(QStringLiteral("未") + done + QStringLiteral("款"), group);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    auto *row = new QHBoxLayout(group);
    row->addWidget(RadioButton1);
    row->addWidget(RadioButton2);
    row->addWidget(RadioButton3);
    row->addStretch();
    // The status group goes before the last item of a box layout, or at index 0 when that layout
    // is empty; any other layout gets it appended, and a dialog without a layout leaves it
    // unplaced.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertWidget(qMax(0, box->count() - 1), group);
    else if (layout())
        layout()->addWidget(group);

    QPointer<OpenAmountPicker> owner(picker);
    // Rebuilt at each search, so the radio state at search time counts. RadioButton1 adds nothing,
    // RadioButton2 keeps ze<=yje, RadioButton3 keeps ze>yje; e.g. ze 500 with yje 500 matches
    // RadioButton1 and RadioButton2 only.
    setFixedCondition([this, owner] {
        SqlCondition c;
        c.clause = QStringLiteral("wldwbh=?");
        // If the picker has been destroyed, the partner parameter becomes an empty string.
        c.params = {owner ? owner->partner() : QString()};
        if (RadioButton2->isChecked())
            c.clause += QStringLiteral(" and (ze<=yje)");
        else if (RadioButton3->isChecked())
            c.clause += QStringLiteral(" and (ze>yje)");
        return c;
    });
    // Only non-customer settled kinds get this order; a customer kind keeps the base dialog's
    // order.
    if (picker->settledKind().partnerRole != PartnerRole::Customer)
        setOrder(QStringLiteral(" order by kdrq desc, djbh desc"));
}

// ------------------------------------------------------------------ the two pickers

Tsp_xschglselect02_frm::Tsp_xschglselect02_frm(QWidget *parent)
    : OpenAmountPicker(*FindKindDefinition(QStringLiteral("skd")), QStringLiteral("销售出货列表"),
                       QStringLiteral("审核&D"), parent)
{
}

Tsp_cgzhglselect02_frm::Tsp_cgzhglselect02_frm(QWidget *parent)
    : OpenAmountPicker(*FindKindDefinition(QStringLiteral("fkd")), QStringLiteral("采购进货列表"),
                       QStringLiteral("审核&W"), parent)
{
}

// Returns null for any money kind other than skd and fkd, so callers must test the result.
OpenAmountPicker *NewOpenAmountPicker(const DocumentKind &moneyKind, QWidget *parent)
{
    if (moneyKind.code == QLatin1String("skd"))
        return new Tsp_xschglselect02_frm(parent);
    if (moneyKind.code == QLatin1String("fkd"))
        return new Tsp_cgzhglselect02_frm(parent);
    return nullptr;
}
