#pragma once
// A report pair under its own class names, for reports that are a ReportDefinition
// alone: the window and its criteria dialog "查询" made from the function
// that gives its ReportDefinition.
//
//   using Tsp_xsthmx_frm = ReportWindowOf<XsthmxReport>;        // the window
//   using Tsp_xsthmxfind_frm = CriteriaDialogOf<XsthmxReport>;  // its dialog
//
// The dialog's form name is the report's unit + "find_frm"
// ("sp_xsthmxfind_frm"). A report with behaviour of its own (a query or
// print texts of its own) writes its classes instead.
#include "reports/CriteriaDialog.h"
#include "reports/ReportPair.h"

using ReportDefinitionFunction = ReportDefinition (*)();

template <ReportDefinitionFunction Definition>
class CriteriaDialogOf : public CriteriaDialog {
public:
    explicit CriteriaDialogOf(ReportWindow *window)
        : CriteriaDialog(window->definition().unit + QStringLiteral("find_frm"), window)
    {
    }
};

template <ReportDefinitionFunction Definition>
class ReportWindowOf : public ReportWindow {
public:
    explicit ReportWindowOf(QWidget *parent = nullptr) : ReportWindow(Definition(), parent) {}

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new CriteriaDialogOf<Definition>(this); }
};
