#pragma once
// The personnel picker "人员信息": the personnel browser as a modal picker
// that hands the chosen person back in PersonPick (code, name, department,
// position) by the reference picker protocol (ReferencePicker.h). A
// deactivated person is handed back like any other; callers that must not
// accept one check ryty themselves.
#include "reference/MasterBrowser.h"

class Tsp_ryselect_frm : public MasterBrowser {
    Q_OBJECT
public:
    explicit Tsp_ryselect_frm(QWidget *parent = nullptr);

protected:
    void AddCommand() override;
    void EditCommand() override;
    void FindCommand() override;
    void FillPick() override;
    int *pickState() override;
};

// The one picker variable every caller shares.
extern Tsp_ryselect_frm *sp_ryselect_frm;

// Creates the picker when needed, shows it modally; true when a person was
// chosen (PersonPick holds it).
bool OpenPersonPicker();
// Frees the picker and clears its variable (a caller's closing).
void FreePersonPicker();
