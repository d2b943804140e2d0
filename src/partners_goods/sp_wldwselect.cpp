/*
 * Partner picker built on ChoosingBrowser from the partner browser definition, with select, find
 * and rights added for add, edit and delete. The add, find and edit commands each open a modal
 * "select" twin of their dialog on the picker's own ADOQuery1; edit also passes ADOQuery3.
 * FillPick copies the current ADOQuery1 row into m_choice when a choice is made.
 */
#include "partners_goods/sp_wldwselect.h"

#include "partners_goods/sp_wldwadd.h"
#include "partners_goods/sp_wldwfind.h"
#include "partners_goods/sp_wldwupdate.h"
#include "platform/db/DataSet.h"

namespace {
MasterBrowser::Definition PickerDefinition()
{
    MasterBrowser::Definition s = PartnerBrowserDefinition(MasterBrowser::Mode::Picker);
    s.formName = QStringLiteral("sp_wldwselect_frm");
    // CmdSelect is what makes this a picker; CmdAll and CmdFind give the full list and the search
    // dialog.
    s.commands = {MasterBrowser::CmdAll,    MasterBrowser::CmdAdd,    MasterBrowser::CmdEdit,
                  MasterBrowser::CmdDelete, MasterBrowser::CmdSelect, MasterBrowser::CmdFind,
                  MasterBrowser::CmdExit};
    // Only add, edit and delete are tied to rights; the other commands are not listed.
    s.rights = {{MasterBrowser::CmdAdd, QStringLiteral("03b3f1z")},
                {MasterBrowser::CmdEdit, QStringLiteral("03b3f2z")},
                {MasterBrowser::CmdDelete, QStringLiteral("03b3f3z")}};
    return s;
}
} // namespace

Tsp_wldwselect_frm::Tsp_wldwselect_frm(QWidget *parent) : ChoosingBrowser(PickerDefinition(), parent)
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

// Reads the current row of ADOQuery1 field by field, then assigns the whole Twldw to m_choice at
// once.
void Tsp_wldwselect_frm::FillPick()
{
    auto text = [this](const char *field) { return ADOQuery1->text(QString::fromLatin1(field)); };
    Twldw pick;
    pick.PartnerCode = text("wldwbh");
    pick.PartnerName = text("wldwmc");
    pick.PartnerAddress = text("dz");
    pick.PartnerPhone = text("dh");
    pick.PartnerFax = text("cz");
    pick.TaxRate = text("hsl");
    pick.SettlementMethod = text("jzfs");
    pick.ManagerCode = text("zrbh");
    pick.ManagerName = text("zrxm");
    pick.DeveloperCode = text("kfybh");
    pick.DeveloperName = text("kfyxm");
    pick.FollowUpCode = text("gdybh");
    pick.FollowUpName = text("gdyxm");
    pick.SalesmanCode = text("ywybh");
    pick.SalesmanName = text("ywyxm");
    pick.DepartmentCode = text("bmbh");
    pick.DepartmentName = text("bmmc");
    m_choice = pick;
}
