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

class Tsp_ryselect_frm : public MasterBrowser {
    Q_OBJECT
public:
    using Choice = Tsp_ry;
    explicit Tsp_ryselect_frm(QWidget *parent = nullptr);

    // The person chosen in the latest showing; nothing while shown and after
    // a close without a choice.
    const std::optional<Tsp_ry> &choice() const { return m_choice; }

protected:
    void AddCommand() override;
    void EditCommand() override;
    void FindCommand() override;
    void FillPick() override;
    void ClearPick() override;

private:
    std::optional<Tsp_ry> m_choice;
};
