#pragma once
// "查询": the search of purchase receipts over the list's headers (sp_cgzhb):
// 单据编号, 备注%, 供应商编号, 供应商名称%, 经办人编号, 经办人姓名, 结帐方式, 审核,
// 作废, 供应商单号%, 入库仓库 (with 多仓库), 进货日期 and 付款期限.
#include "documents/DocumentSearchDialog.h"

class Tsp_cgzhglfind_frm : public DocumentSearchDialog {
    Q_OBJECT
public:
    explicit Tsp_cgzhglfind_frm(DocumentListWindow *list);
};
