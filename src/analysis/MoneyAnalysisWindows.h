/*
 * Declares the money-analysis windows and their criteria dialogs. Each window class takes its
 * definition from MoneyAnalyses.h in its constructor and overrides CreateCriteriaDialog to return
 * a new dialog bound to itself; each dialog passes the window's unit with "find_frm" appended as
 * its form name, e.g. sp_ysklb and sp_ysklbfind_frm. The four open-amount windows share
 * OpenAmountWindow, the rest derive from YearlyChartWindow or YearlyTableWindow.
 */
#pragma once
// The windows of the money analyses and their criteria dialogs "查询"
// (MoneyAnalyses.h): each window hands its definition to the report pair, the
// open-amount list or the yearly windows and opens its own dialog.
#include "analysis/MoneyAnalyses.h"
#include "reports/CriteriaDialog.h"
#include "reports/YearlyWindows.h"

// A list of shipments or purchase receipts with their open amounts. When its
// definition requires a due date and neither due date is ticked, only documents
// with a due date are listed (of any due date).
class OpenAmountWindow : public ReportWindow {
    Q_OBJECT
public:
    // Copied from the definition at construction and not changed afterwards.
    bool dueDateRequired() const { return m_dueDateRequired; }
    // Expects inputs in the same order as definition().criteria, since it pairs the two by index.
    bool RunCriteria(const ReportWhere &where, const QVector<CriterionInput> &inputs, QString *error) override;

protected:
    // Protected, so it is built through a subclass such as Tsp_ysklb_frm.
    OpenAmountWindow(const OpenAmountDefinition &definition, QWidget *parent);

private:
    // true for 应收款列表 and 应付款列表, false for the two analyses.
    bool m_dueDateRequired;
};

// 应收款列表
class Tsp_ysklbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    // The form name is the unit sp_ysklb with find_frm appended; every dialog below follows the
    // same pattern.
    explicit Tsp_ysklbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_ysklbfind_frm"), window) {}
};
class Tsp_ysklb_frm : public OpenAmountWindow {
    Q_OBJECT
public:
    explicit Tsp_ysklb_frm(QWidget *parent = nullptr);

protected:
    // Returns a fresh dialog on each call, with this window as its window.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_ysklbfind_frm(this); }
};

// 应付款列表
class Tsp_yfklbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_yfklbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_yfklbfind_frm"), window) {}
};
class Tsp_yfklb_frm : public OpenAmountWindow {
    Q_OBJECT
public:
    explicit Tsp_yfklb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_yfklbfind_frm(this); }
};

// 出货收款分析表
class Tsp_chskfxbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_chskfxbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_chskfxbfind_frm"), window) {}
};
class Tsp_chskfxb_frm : public OpenAmountWindow {
    Q_OBJECT
public:
    explicit Tsp_chskfxb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_chskfxbfind_frm(this); }
};

// 进货付款分析表
class Tsp_jhfkfxbfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_jhfkfxbfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_jhfkfxbfind_frm"), window) {}
};
class Tsp_jhfkfxb_frm : public OpenAmountWindow {
    Q_OBJECT
public:
    explicit Tsp_jhfkfxb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_jhfkfxbfind_frm(this); }
};

// 年份收款额表
class Tsp_nfskebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_nfskebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_nfskebfind_frm"), window) {}
};
class Tsp_nfskeb_frm : public YearlyChartWindow {
    Q_OBJECT
public:
    explicit Tsp_nfskeb_frm(QWidget *parent = nullptr);

protected:
    // The yearly chart windows take a CriteriaDialog too, so the same override applies to them.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_nfskebfind_frm(this); }
};

// 年份付款额表
class Tsp_nffkebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_nffkebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_nffkebfind_frm"), window) {}
};
class Tsp_nffkeb_frm : public YearlyChartWindow {
    Q_OBJECT
public:
    explicit Tsp_nffkeb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_nffkebfind_frm(this); }
};

// 往来单位年份收款额表
class Tsp_wldwnfskebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwnfskebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_wldwnfskebfind_frm"), window) {}
};
class Tsp_wldwnfskeb_frm : public YearlyTableWindow {
    Q_OBJECT
public:
    explicit Tsp_wldwnfskeb_frm(QWidget *parent = nullptr);

protected:
    // This dialog's region, industry and year boxes come from the criteria PartnerTable sets.
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_wldwnfskebfind_frm(this); }
};

// 往来单位年份付款额表
class Tsp_wldwnffkebfind_frm : public CriteriaDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwnffkebfind_frm(ReportWindow *window) : CriteriaDialog(QStringLiteral("sp_wldwnffkebfind_frm"), window) {}
};
class Tsp_wldwnffkeb_frm : public YearlyTableWindow {
    Q_OBJECT
public:
    explicit Tsp_wldwnffkeb_frm(QWidget *parent = nullptr);

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new Tsp_wldwnffkebfind_frm(this); }
};
