#pragma once
// The windows of sales quotations (xsbj): the framework's windows under the
// kind's class names. What sets the kind apart is data of its definition
// (SalesKinds.cpp): approval changes only the state (no stock, no money, no
// other document), no warehouse, due date, customer document number or
// source, never a source itself, numbered from the series "XB", new lines
// priced by the quoted price (报价, PriceSourceCode "3"), and a print that
// also shows the company's phone and fax.
#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"
#include "documents/EntrySettingsDialog.h"
#include "documents/LineImportDialog.h"

// 销售报价管理
class Tsp_xsbjgl_frm : public DocumentListWindow {
public:
    explicit Tsp_xsbjgl_frm(QWidget *parent = nullptr) : DocumentListWindow(*FindKindDefinition("xsbj"), parent) {}
};

// 添加销售报价
class Tsp_xsbjgladd_frm : public DocumentEntryForm {
public:
    explicit Tsp_xsbjgladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEntryForm(*FindKindDefinition("xsbj"), list, parent)
    {
    }
};

// 修改销售报价
class Tsp_xsbjglupdate_frm : public DocumentEditForm {
public:
    explicit Tsp_xsbjglupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEditForm(*FindKindDefinition("xsbj"), list, parent)
    {
    }
};

// 设置: the entry settings xsbjgl_jbr, _wldw, _lxr, _hsl, _jzfs, _dj.
class Tsp_xsbjglsz_frm : public EntrySettingsDialog {
public:
    explicit Tsp_xsbjglsz_frm(QWidget *parent = nullptr) : EntrySettingsDialog(*FindKindDefinition("xsbj"), parent) {}
};

// 查询: 单据编号, 备注%, 客户编号, 客户名称%, 经办人编号, 经办人姓名, 结帐方式, 审核,
// 作废 and 报价日期.
class Tsp_xsbjglfind_frm : public DocumentSearchDialog {
public:
    explicit Tsp_xsbjglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

// 导入: template excel/销售报价单.xlsx.
class Tsp_djdr_xsbj_frm : public DocumentLineImportDialog {
public:
    explicit Tsp_djdr_xsbj_frm(QWidget *parent = nullptr)
        : DocumentLineImportDialog(*FindKindDefinition("xsbj"), parent)
    {
    }
};
