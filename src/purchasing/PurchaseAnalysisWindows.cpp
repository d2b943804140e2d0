// The purchase analyses as menu entries: the shell puts them on the main
// menu (shell/RegisterPurchaseReports.cpp), each opening as the one instance
// of its child window.
#include "purchasing/PurchaseAnalyses.h"
#include "purchasing/sp_cgjgfxb.h"
#include "purchasing/sp_gysnfcgeb.h"
#include "purchasing/sp_nfcgeb.h"
#include "purchasing/sp_splsjgb.h"
#include "purchasing/sp_spnfcgeb.h"

QVector<QPair<QString, std::function<QWidget *()>>> PurchaseAnalysisWindows()
{
    return {
        {QStringLiteral("N415"), [] { return static_cast<QWidget *>(new Tsp_cgjgfxb_frm); }},   // 采购价格分析表
        {QStringLiteral("N416"), [] { return static_cast<QWidget *>(new Tsp_splsjgb_frm); }},   // 商品历史价格表
        {QStringLiteral("N417"), [] { return static_cast<QWidget *>(new Tsp_nfcgeb_frm); }},    // 年份采购额表
        {QStringLiteral("N418"), [] { return static_cast<QWidget *>(new Tsp_spnfcgeb_frm); }},  // 商品年份采购额表
        {QStringLiteral("N419"), [] { return static_cast<QWidget *>(new Tsp_gysnfcgeb_frm); }}, // 供应商年份采购额表
    };
}
