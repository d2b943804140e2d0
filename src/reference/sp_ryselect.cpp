#include "reference/sp_ryselect.h"

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ry.h"
#include "reference/sp_ryadd.h"
#include "reference/sp_ryfind.h"
#include "reference/sp_ryupdate.h"

Tsp_ryselect_frm *sp_ryselect_frm = nullptr;

Tsp_ryselect_frm::Tsp_ryselect_frm(QWidget *parent)
    : MasterBrowser(PersonnelPickerDefinition(QStringLiteral("sp_ryselect_frm")), parent)
{
}

void Tsp_ryselect_frm::AddCommand()
{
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
    PersonPick.PersonCode = ADOQuery1->text(QStringLiteral("rybh"));
    PersonPick.PersonName = ADOQuery1->text(QStringLiteral("ryxm"));
    PersonPick.PersonDepartment = ADOQuery1->text(QStringLiteral("rybm"));
    PersonPick.PersonPosition = ADOQuery1->text(QStringLiteral("ryzw"));
}

int *Tsp_ryselect_frm::pickState()
{
    return &PersonPick.PickState;
}

bool OpenPersonPicker()
{
    return OpenReferencePicker(sp_ryselect_frm, PersonPick.PickState);
}

void FreePersonPicker()
{
    FreeReferencePicker(sp_ryselect_frm);
}
