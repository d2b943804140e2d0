/*
 * Builds the search criteria of a document kind and runs the search dialog that turns them into a
 * where clause for a target. DocumentSearchCriteria uses a kind's own criteria function, else the
 * standard ones of its shape, which StandardSearchCriteria assembles from the SearchBoxes groups
 * after working out every tab place. The dialog hands the criteria to CriteriaBoxes, which builds
 * the boxes, resets them on each show and produces the clause. SpeedButton1Click puts any fixed
 * condition in front and passes clause, bound values and order to the target. It shows the failure
 * message when the target answers false, and done() frees the pickers.
 */
#include "documents/DocumentSearchDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "partners_goods/TickDateEdit.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/DialogKeys.h"
#include "platform/dialogs/Messages.h"
#include "documents/DocumentListWindow.h"
#include "documents/KindDefinition.h"

// ------------------------------------------------------------------ criteria per kind

namespace {

const QString QueryFailed = QStringLiteral("查询过程中出现错误!");

} // namespace

QVector<ReportCriterion> DocumentSearchCriteria(const DocumentKind &kind)
{
    // A kind code without a definition has no search; a kind's own searchCriteria function is used
    // even when search.offered is false, because it is checked first.
    const KindDefinition *definition = FindKindDefinition(kind.code);
    if (!definition)
        return {};
    if (definition->searchCriteria)
        return definition->searchCriteria(*definition);
    if (!definition->search.offered)
        return {};
    return StandardSearchCriteria(*definition, definition->search);
}

namespace SearchBoxes {

using namespace Criteria;

// Each group takes consecutive tab places from `tab`, one per box, so a pair uses tab and tab + 1.
QVector<ReportCriterion> NumberAndRemark(int tab)
{
    return {Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("djbh"), tab),
            Text(QStringLiteral("备注%"), QStringLiteral("Edit2"), QStringLiteral("bz"), tab + 1)};
}

QVector<ReportCriterion> Partner(const QString &partner, int tab)
{
    return {Code(partner + QStringLiteral("编号"), QStringLiteral("Edit3"), QStringLiteral("wldwbh"), Picker::Partner,
                 QStringLiteral("SpeedButton3"), tab),
            Text(partner + QStringLiteral("名称%"), QStringLiteral("Edit4"), QStringLiteral("wldwmc"), tab + 1)};
}

QVector<ReportCriterion> Staff(int tab)
{
    return {Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("jbrbh"), Picker::Person,
                 QStringLiteral("SpeedButton4"), tab),
            Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("jbrxm"), tab + 1)};
}

QVector<ReportCriterion> States(int tab)
{
    return {YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("sfsh"), QString(), tab),
            YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("sfzf"), QString(), tab + 1)};
}

ReportCriterion DocumentDates(const QString &label, int tab)
{
    return Dates(label, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"), QStringLiteral("kdrq"),
                 false, tab);
}

} // namespace SearchBoxes

QVector<ReportCriterion> StandardSearchCriteria(const DocumentKind &kind, const SearchShape &search)
{
    using namespace Criteria;
    const SearchShape *shape = &search;
    const bool customer = kind.partnerRole == PartnerRole::Customer;
    const QString partner = kind.partnerWord();

    // Tab order: document, partner, staff, warehouse, settlement, partner's
    // number, department, states, dates.
    int tab = 0;
    // Pairs of boxes take two places each.
    const int tDjbh = tab, tPartner = tab + 2, tPerson = tab + 4;
    tab += 6;
    // -1 marks a box the shape does not offer; that criterion is then never appended, so the -1 is
    // never used as a tab place.
    const int tWarehouse = shape->warehouse ? tab++ : -1;
    const int tJzfs = tab++;
    const int tDocNo = shape->partnerDocNo ? tab++ : -1;
    const int tDepartment = shape->department ? tab++ : -1;
    const int tSfsh = tab, tDates = tab + 2;
    // Three places: the two state lists (tSfsh, tSfsh + 1) and the date range at tSfsh + 2.
    tab += 3;
    const int tDue = shape->dueDate ? tab++ : -1;

    // The order of the conditions.
    QVector<ReportCriterion> c;
    // Appending order is the order of the conditions and differs from the tab order: the warehouse
    // comes after the department and partner number here although its tab place is before them.
    c << SearchBoxes::NumberAndRemark(tDjbh) << SearchBoxes::Partner(partner, tPartner)
      << SearchBoxes::Staff(tPerson)
      << List(QStringLiteral("结帐方式"), QStringLiteral("ComboBox92"), QStringLiteral("jzfs"),
              QStringLiteral("select jzfs from sp_jzfsb order by jzfs"), tJzfs)
      << SearchBoxes::States(tSfsh);
    if (shape->department)
        c << Tree(kind.departmentCaption, QStringLiteral("Edit25"), QStringLiteral("bmbh"), Picker::Department,
                  QStringLiteral("SpeedButton7"), tDepartment);
    if (shape->partnerDocNo)
        c << Text(partner + QStringLiteral("单号%"), QStringLiteral("Edit77"), QStringLiteral("wldwdh"), tDocNo);
    if (shape->warehouse)
        c << Warehouse(kind.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("ckmc"), tWarehouse);
    // A non-empty label of the shape overrides the kind's date caption.
    const QString dateLabel = shape->dateLabel.isEmpty() ? kind.dateCaption : shape->dateLabel;
    c << SearchBoxes::DocumentDates(dateLabel, tDates);
    if (shape->dueDate)
        c << Dates(customer ? QStringLiteral("收款期限") : QStringLiteral("付款期限"), QStringLiteral("DateTimePicker5"),
                   QStringLiteral("DateTimePicker6"), QStringLiteral("fkqx"), false, tDue);
    return c;
}

// ------------------------------------------------------------------ the dialog

namespace {

// Date ranges take a whole row, lists drop 20 rows, every focusable part of a
// box is a tab stop; goods and categories are not criteria of document
// searches; 确定&Y and 退出&Q have blue captions.
CriteriaBoxes::Style SearchStyle()
{
    CriteriaBoxes::Style style;
    style.wideDates = true;
    style.longLists = true;
    style.tabThroughChildren = true;
    style.goodsPickers = false;
    style.blueButtons = true;
    return style;
}

} // namespace

// build creates the boxes and assigns the two buttons, so the connects must follow it; before
// build both buttons are still null.
DocumentSearchDialog::DocumentSearchDialog(const QString &formName, const QVector<ReportCriterion> &criteria,
                                           DocumentSearchTarget target, QWidget *parent)
    : QDialog(parent), m_boxes(this, criteria, SearchStyle()), m_target(std::move(target))
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("查询"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    m_boxes.build(SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &DocumentSearchDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DocumentSearchDialog::SpeedButton2Click);
}

// The target holds the list through a QPointer, so a search made after the list is deleted answers
// false and shows the failure message instead of touching a deleted window.
DocumentSearchDialog::DocumentSearchDialog(DocumentListWindow *list)
    : DocumentSearchDialog(list->kind().formName(QStringLiteral("glfind")), DocumentSearchCriteria(list->kind()),
                           [list = QPointer<DocumentListWindow>(list)](const QString &where,
                                                                      const QVariantList &params,
                                                                      const QString &order) {
                               return list && list->showFound(where, params, order);
                           },
                           list)
{
}

TickDateEdit *DocumentSearchDialog::date(const QString &objectName) const
{
    // A date range is one criterion with two boxes: objectName2 names the "to" box, so
    // "DateTimePicker2" gives the to-date of the kdrq criterion and "DateTimePicker1" its
    // from-date.
    const int i = indexOf(objectName);
    if (i < 0)
        return nullptr;
    return criteria().at(i).objectName2 == objectName ? m_boxes.toDate(i) : m_boxes.fromDate(i);
}

QPushButton *DocumentSearchDialog::pickerButton(const QString &objectName) const
{
    // A linear scan over the criteria; criteria without a picker have no button and are skipped.
    for (int i = 0; i < criteria().size(); ++i)
        if (m_boxes.button(i) && m_boxes.button(i)->objectName() == objectName)
            return m_boxes.button(i);
    return nullptr;
}

void DocumentSearchDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows requested by the program reset the boxes; a spontaneous show from the window
    // system keeps what the operator typed.
    if (!event->spontaneous())
        FormShow();
}

void DocumentSearchDialog::FormShow()
{
    // The whole year, unticked.
    const int year = QDate::currentDate().year();
    m_boxes.reset(QDate(year, 1, 1), QDate(year, 12, 31), false);
}

void DocumentSearchDialog::SpeedButton1Click()
{
    ReportWhere where;
    if (!m_boxes.where(&where))
        return; // the target stays as it was
    // Without a target ok stays false, so 确定&Y only shows the failure message.
    bool ok = false;
    if (m_target) {
        QString clause = where.clause;
        QVariantList params = where.params;
        if (m_fixed) {
            const SqlCondition fixed = m_fixed();
            if (!fixed.isEmpty()) {
                // " where <fixed>", then the criteria's conditions after an "and".
                const QString criteria = clause.trimmed().mid(QStringLiteral("where").size());
                clause = QStringLiteral(" where ") + fixed.clause
                         + (criteria.trimmed().isEmpty() ? QString() : QStringLiteral(" and") + criteria);
                // The fixed values go first because their placeholders come first in the clause.
                params = fixed.params + params;
            }
        }
        ok = m_target(clause, params, m_order);
    }
    if (!ok)
        Msg::Info(QueryFailed);
}

void DocumentSearchDialog::SpeedButton2Click()
{
    reject();
}

void DocumentSearchDialog::PickerClick(int i)
{
    m_boxes.pick(i);
}

void DocumentSearchDialog::done(int result)
{
    m_boxes.freePickers();
    QDialog::done(result);
}

bool DocumentSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // One entry per criterion so ListOf can tell whether the watched object belongs to a list
        // box; Enter in the dialog runs the same search as 确定&Y.
        QVector<QComboBox *> lists;
        for (int i = 0; i < criteria().size(); ++i)
            lists << m_boxes.combo(i);
        // An engaged result means ListDialogKeyPress handled the key and its value is returned;
        // otherwise the event passes on to QDialog.
        if (const std::optional<bool> taken = ListDialogKeyPress(this, watched, static_cast<QKeyEvent *>(event),
                                                                 ListOf(watched, lists), [this] { SpeedButton1Click(); }))
            return *taken;
    }
    return QDialog::eventFilter(watched, event);
}
