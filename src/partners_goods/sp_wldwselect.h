#pragma once
// The partner picker "往来单位信息" (Tsp_wldwselect_frm): the partner browser
// as a modal picker. "选中&S" or a double click on a row copies seventeen
// columns of the current partner into its choice (code, name, address,
// phone, fax, tax rate, settlement method, the four staff roles with their
// names, department code and name; a null column gives empty text, the tax
// rate its shortest decimal text) and closes; any other close leaves no
// choice. A deactivated partner is handed back like any other.
//
// Caller side (document entry forms, goods dialogs, criteria dialogs), with a
// KeptPicker<Tsp_wldwselect_frm> m_partnerPicker (ReferencePicker.h):
//   if (const auto partner = m_partnerPicker.pick()) {
//       code->setText(partner->PartnerCode); ...
//   }
//   ... and when the calling window closes: m_partnerPicker.free();
// The picker keeps its list, filter and current row between showings, and
// another caller's picker starts from them (ReferencePicker.h); its
// add and edit dialogs write through its own queries, so a partner added
// while picking is the picker's current row, ready to be chosen.
#include <optional>

#include "partners_goods/PartnerBrowser.h"

// The partner chosen in the partner picker, copied from its sp_wldwb row.
struct Twldw {
    QString PartnerCode;      // wldwbh
    QString PartnerName;      // wldwmc
    QString PartnerAddress;   // dz
    QString PartnerPhone;     // dh
    QString PartnerFax;       // cz
    QString TaxRate;          // hsl, as text
    QString SettlementMethod; // jzfs
    QString ManagerCode;      // zrbh
    QString ManagerName;      // zrxm
    QString DeveloperCode;    // kfybh
    QString DeveloperName;    // kfyxm
    QString FollowUpCode;     // gdybh
    QString FollowUpName;     // gdyxm
    QString SalesmanCode;     // ywybh
    QString SalesmanName;     // ywyxm
    QString DepartmentCode;   // bmbh
    QString DepartmentName;   // bmmc
};

class Tsp_wldwselect_frm : public ChoosingBrowser<PartnerBrowser, Twldw> {
    Q_OBJECT
public:
    explicit Tsp_wldwselect_frm(QWidget *parent = nullptr);

protected:
    void AddCommand() override;
    void EditCommand() override;
    void FindCommand() override;
    void FillPick() override;
};
