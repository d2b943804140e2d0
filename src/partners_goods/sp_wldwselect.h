#pragma once
// The partner picker "往来单位信息" (Tsp_wldwselect_frm): the partner browser
// as a modal picker. "选中&S" or a double click on a row copies seventeen
// columns of the current partner into PartnerPick (code, name, address,
// phone, fax, tax rate, settlement method, the four staff roles with their
// names, department code and name; a null column gives empty text, the tax
// rate its shortest decimal text) and closes with PickState 2; any other
// close leaves PickState 1 and PartnerPick as the previous choice left it.
// A deactivated partner is handed back like any other.
//
// Caller side (document entry forms, goods dialogs, criteria dialogs):
//   if (OpenPartnerPicker()) {            // creates the shared picker when needed
//       code->setText(PartnerPick.PartnerCode); ...
//   }
//   ... and when the calling window closes: FreePartnerPicker();
// The picker keeps its list, filter and current row between showings; its
// add and edit dialogs write through its own queries, so a partner added
// while picking is the picker's current row, ready to be chosen.
#include "partners_goods/PartnerBrowser.h"

class Tsp_wldwselect_frm : public PartnerBrowser {
    Q_OBJECT
public:
    explicit Tsp_wldwselect_frm(QWidget *parent = nullptr);

protected:
    void AddCommand() override;
    void EditCommand() override;
    void FindCommand() override;
    void FillPick() override;
    int *pickState() override;
};

// The one picker variable every caller shares.
extern Tsp_wldwselect_frm *sp_wldwselect_frm;

// Creates the picker when needed and shows it modally; true when a partner
// was chosen (PartnerPick holds it).
bool OpenPartnerPicker();
// Frees the picker and clears its variable (a caller's closing).
void FreePartnerPicker();
