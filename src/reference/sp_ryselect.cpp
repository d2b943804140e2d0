/*
 * Turns the personnel browser definition into a picker. The add, edit and find commands open the
 * picker variants of the personnel dialogs modally on ADOQuery1. FillPick copies the current row's
 * code, name, department name and position into m_choice.
 */
#include "reference/sp_ryselect.h"

#include "platform/db/DataSet.h"
#include "reference/sp_ry.h"
#include "reference/sp_ryadd.h"
#include "reference/sp_ryfind.h"
#include "reference/sp_ryupdate.h"

Tsp_ryselect_frm::Tsp_ryselect_frm(QWidget *parent)
    : ChoosingBrowser(PersonnelPickerDefinition(QStringLiteral("sp_ryselect_frm")), parent)
{
}

void Tsp_ryselect_frm::AddCommand()
{
    // A stack object, so the dialog is destroyed as soon as exec returns.
    Tsp_ryselectadd_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_ryselect_frm::EditCommand()
{
    Tsp_ryselectupdate_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_ryselect_frm::FindCommand()
{
    Tsp_ryselectfind_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_ryselect_frm::FillPick()
{
    m_choice = Tsp_ry{ADOQuery1->text(QStringLiteral("rybh")), ADOQuery1->text(QStringLiteral("ryxm")),
                      ADOQuery1->text(QStringLiteral("rybm")), ADOQuery1->text(QStringLiteral("ryzw"))};
}
