#pragma once
// The personnel picker "人员信息": the personnel browser as a modal picker
// that hands the chosen person back (code, name, department, position) to its
// caller, which keeps it as a KeptPicker (ReferencePicker.h). A deactivated
// person is handed back like any other; callers that must not accept one
// check ryty themselves.
#include <optional>

#include "reference/MasterBrowser.h"

// The person chosen in the personnel picker.
struct Tsp_ry {
    QString PersonCode;       // rybh
    QString PersonName;       // ryxm
    QString PersonDepartment; // rybm
    QString PersonPosition;   // ryzw
};

class Tsp_ryselect_frm : public ChoosingBrowser<MasterBrowser, Tsp_ry> {
    Q_OBJECT
public:
    explicit Tsp_ryselect_frm(QWidget *parent = nullptr);

protected:
    void AddCommand() override;
    void EditCommand() override;
    void FindCommand() override;
    void FillPick() override;
};
