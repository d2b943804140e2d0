#include "partners_goods/sp_wldwselect.h"

#include "common/sp_public_unit.h"
#include "partners_goods/sp_wldwadd.h"
#include "partners_goods/sp_wldwfind.h"
#include "partners_goods/sp_wldwupdate.h"
#include "platform/db/DataSet.h"
#include "reference/ReferencePicker.h"

Tsp_wldwselect_frm *sp_wldwselect_frm = nullptr;

namespace {
MasterBrowser::Definition PickerDefinition()
{
    MasterBrowser::Definition s = PartnerBrowserDefinition(MasterBrowser::Mode::Picker);
    s.formName = QStringLiteral("sp_wldwselect_frm");
    s.commands = {MasterBrowser::CmdAll,    MasterBrowser::CmdAdd,    MasterBrowser::CmdEdit,
                  MasterBrowser::CmdDelete, MasterBrowser::CmdSelect, MasterBrowser::CmdFind,
                  MasterBrowser::CmdExit};
    s.rights = {{MasterBrowser::CmdAdd, QStringLiteral("03b3f1z")},
                {MasterBrowser::CmdEdit, QStringLiteral("03b3f2z")},
                {MasterBrowser::CmdDelete, QStringLiteral("03b3f3z")}};
    return s;
}
} // namespace

Tsp_wldwselect_frm::Tsp_wldwselect_frm(QWidget *parent) : PartnerBrowser(PickerDefinition(), parent)
{
}

void Tsp_wldwselect_frm::AddCommand()
{
    Tsp_wldwselectadd_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_wldwselect_frm::EditCommand()
{
    Tsp_wldwselectupdate_frm dialog(ADOQuery1, ADOQuery3, this);
    dialog.exec();
}

void Tsp_wldwselect_frm::FindCommand()
{
    Tsp_wldwselectfind_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_wldwselect_frm::FillPick()
{
    auto text = [this](const char *field) { return ADOQuery1->text(QString::fromLatin1(field)); };
    PartnerPick.PartnerCode = text("wldwbh");
    PartnerPick.PartnerName = text("wldwmc");
    PartnerPick.PartnerAddress = text("dz");
    PartnerPick.PartnerPhone = text("dh");
    PartnerPick.PartnerFax = text("cz");
    PartnerPick.TaxRate = text("hsl");
    PartnerPick.SettlementMethod = text("jzfs");
    PartnerPick.ManagerCode = text("zrbh");
    PartnerPick.ManagerName = text("zrxm");
    PartnerPick.DeveloperCode = text("kfybh");
    PartnerPick.DeveloperName = text("kfyxm");
    PartnerPick.FollowUpCode = text("gdybh");
    PartnerPick.FollowUpName = text("gdyxm");
    PartnerPick.SalesmanCode = text("ywybh");
    PartnerPick.SalesmanName = text("ywyxm");
    PartnerPick.DepartmentCode = text("bmbh");
    PartnerPick.DepartmentName = text("bmmc");
}

int *Tsp_wldwselect_frm::pickState()
{
    return &PartnerPick.PickState;
}

bool OpenPartnerPicker()
{
    return OpenReferencePicker(sp_wldwselect_frm, PartnerPick.PickState);
}

void FreePartnerPicker()
{
    FreeReferencePicker(sp_wldwselect_frm);
}
