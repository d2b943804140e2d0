/*
 * Holds the parts of the partner dialogs that are built around tree pickers and lookup combos.
 * setTreeBoxes stores four line edits, and each SpeedButton slot later passes one of them, with
 * its picker and its chosen-code field, to PickTreeNodeInto. This means setTreeBoxes must run
 * before any of those buttons is clicked. Other helpers create the leading edits and the watched
 * date edits, and fill the settlement and source combos from their lookup tables. done frees every
 * picker before the dialog closes.
 */
#include "partners_goods/PartnerTreeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "partners_goods/TickDateEdit.h"
#include "platform/db/Database.h"
#include "reference/DialogParts.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ryselect.h"
#include "reference/sp_treeselect.h"

void PartnerTreeDialog::setTreeBoxes(QLineEdit *category, QLineEdit *region, QLineEdit *industry,
                                     QLineEdit *department)
{
    // Only the pointers are stored; the edits stay children of the dialog.
    m_categoryBox = category;
    m_regionBox = region;
    m_industryBox = industry;
    m_departmentBox = department;
}

void PartnerTreeDialog::clearChosenCodes()
{
    ChosenCategoryCode.clear();
    ChosenRegionCode.clear();
    ChosenIndustryCode.clear();
    ChosenDepartmentCode.clear();
}

void PartnerTreeDialog::newLeadingBoxes()
{
    Edit50 = NewFilteredEdit(this, "Edit50");
    Edit51 = NewFilteredEdit(this, "Edit51");
    Edit3 = NewFilteredEdit(this, "Edit3", true);
    SpeedButton15 = NewChooserButton(this, "SpeedButton15", 24);
    Edit52 = NewFilteredEdit(this, "Edit52");
    Edit53 = NewFilteredEdit(this, "Edit53");
    Edit54 = NewFilteredEdit(this, "Edit54");
    Edit55 = NewFilteredEdit(this, "Edit55");
}

TickDateEdit *PartnerTreeDialog::newWatchedDate(const char *name)
{
    auto *d = new TickDateEdit(QString::fromLatin1(name), this);
    // The filter goes on both the inner date edit and its tick box, so the dialog's eventFilter
    // sees the events of each.
    d->dateEdit()->installEventFilter(this);
    d->tick()->installEventFilter(this);
    return d;
}

void PartnerTreeDialog::FillLookupCombos(QComboBox *settlement, QComboBox *source)
{
    // The loop is table-driven: each combo is cleared, then filled in alphabetical order from its
    // lookup table, then passed to ClearCombo.
    const struct {
        QComboBox *combo;
        const char *sql;
    } lists[] = {{settlement, "select jzfs from sp_jzfsb order by jzfs"},
                 {source, "select wldwly from sp_wldwlyb order by wldwly"}};
    for (const auto &l : lists) {
        l.combo->clear();
        QSqlQuery q = Db::Exec(QString::fromLatin1(l.sql));
        while (q.next())
            l.combo->addItem(q.value(0).toString());
        ClearCombo(l.combo);
    }
}

void PartnerTreeDialog::SpeedButton15Click()
{
    // The four picker slots differ only in the picker, the chosen-code field and the edit they
    // pass.
    PickTreeNodeInto(CategoryPicker, &ChosenCategoryCode, m_categoryBox);
}

void PartnerTreeDialog::SpeedButton4Click()
{
    PickTreeNodeInto(RegionPicker, &ChosenRegionCode, m_regionBox);
}

void PartnerTreeDialog::SpeedButton3Click()
{
    PickTreeNodeInto(IndustryPicker, &ChosenIndustryCode, m_industryBox);
}

void PartnerTreeDialog::SpeedButton17Click()
{
    PickTreeNodeInto(DepartmentPicker, &ChosenDepartmentCode, m_departmentBox);
}

void PartnerTreeDialog::done(int result)
{
    // All five pickers are freed, PersonPicker included, before QDialog::done ends the dialog.
    CategoryPicker.free();
    RegionPicker.free();
    IndustryPicker.free();
    PersonPicker.free();
    DepartmentPicker.free();
    QDialog::done(result);
}
