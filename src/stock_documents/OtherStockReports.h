#pragma once
// The detail and summary reports of other receipts (sp_qtrkb) and other
// issues (sp_qtckb): the document report shape (reports/DocumentReports.h)
// with the partner called 往来单位, the warehouse (入库仓库 / 出库仓库, a
// warehouse filter text) and the partner's own number (往来单位单号); no due
// date and no source documents.
#include "reports/CriteriaDialog.h"
#include "reports/ReportPair.h"

ReportSpec QtrkmxReport(); // 其它入库明细表
ReportSpec QtrkhzReport(); // 其它入库汇总表
ReportSpec QtckmxReport(); // 其它出库明细表
ReportSpec QtckhzReport(); // 其它出库汇总表

// The criteria dialog "查询" of one of the four windows: <unit>find_frm
// (sp_qtrkmxfind_frm …).
class OtherStockCriteriaDialog : public CriteriaDialog {
public:
    explicit OtherStockCriteriaDialog(ReportWindow *window);
};

// One of the four windows.
class OtherStockReportWindow : public ReportWindow {
public:
    OtherStockReportWindow(const ReportSpec &spec, QWidget *parent) : ReportWindow(spec, parent) {}

protected:
    CriteriaDialog *CreateCriteriaDialog() override { return new OtherStockCriteriaDialog(this); }
};

class Tsp_qtrkmx_frm : public OtherStockReportWindow {
public:
    explicit Tsp_qtrkmx_frm(QWidget *parent = nullptr) : OtherStockReportWindow(QtrkmxReport(), parent) {}
};

class Tsp_qtrkhz_frm : public OtherStockReportWindow {
public:
    explicit Tsp_qtrkhz_frm(QWidget *parent = nullptr) : OtherStockReportWindow(QtrkhzReport(), parent) {}
};

class Tsp_qtckmx_frm : public OtherStockReportWindow {
public:
    explicit Tsp_qtckmx_frm(QWidget *parent = nullptr) : OtherStockReportWindow(QtckmxReport(), parent) {}
};

class Tsp_qtckhz_frm : public OtherStockReportWindow {
public:
    explicit Tsp_qtckhz_frm(QWidget *parent = nullptr) : OtherStockReportWindow(QtckhzReport(), parent) {}
};
