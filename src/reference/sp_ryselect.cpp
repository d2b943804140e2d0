#include "reference/sp_ryselect.h"

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ry.h"
#include "reference/sp_ryadd.h"
#include "reference/sp_ryfind.h"
#include "reference/sp_ryupdate.h"

Tsp_ryselect_frm *sp_ryselect_frm = nullptr;

namespace {
MasterBrowser::Spec PickerSpec()
{
    MasterBrowser::Spec s;
    s.mode = MasterBrowser::Mode::Picker;
    s.formName = QStringLiteral("sp_ryselect_frm");
    s.caption = QStringLiteral("人员信息");
    s.table = QStringLiteral("sp_ryb");
    s.keyField = QStringLiteral("rybh");
    s.inactiveField = QStringLiteral("ryty");
    s.treeField = QStringLiteral("bmbh");
    s.tree = TreeListKind::Departments;
    s.columns = PersonnelColumns();
    s.frozenCols = 2;
    s.commands = {MasterBrowser::CmdAll,    MasterBrowser::CmdAdd,  MasterBrowser::CmdEdit,
                  MasterBrowser::CmdDelete, MasterBrowser::CmdSelect, MasterBrowser::CmdFind,
                  MasterBrowser::CmdExit};
    s.rights = {{MasterBrowser::CmdAdd, QStringLiteral("03a2f1z")},
                {MasterBrowser::CmdEdit, QStringLiteral("03a2f2z")},
                {MasterBrowser::CmdDelete, QStringLiteral("03a2f3z")}};
    return s;
}
} // namespace

Tsp_ryselect_frm::Tsp_ryselect_frm(QWidget *parent) : MasterBrowser(PickerSpec(), parent)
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
