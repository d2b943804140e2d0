/*
 * Builds the stocktaking list from the sppd kind. It then moves the warehouse column to second
 * place with a row-count footer and clears the footers of every later column except ze.
 */
#include "stock_documents/sp_sppdgl.h"

#include "documents/KindDefinition.h"
#include "platform/grid/DBGridEh.h"

Tsp_sppdgl_frm::Tsp_sppdgl_frm(QWidget *parent) : DocumentListWindow(*FindKindDefinition(QStringLiteral("sppd")), parent)
{
    // 单据编号, 盘点仓库, 盘点日期, 盘点总额, …: the warehouse comes second and
    // carries the row count.
    const int warehouse = DBGridEh1->columnIndex(QStringLiteral("ckmc"));
    // An index of 0, 1 or -1 (absent) leaves the definition's columns unchanged.
    if (warehouse > 1) {
        QVector<DBGridColumn> columns;
        for (int i = 0; i < DBGridEh1->columnCount(); ++i)
            columns << DBGridEh1->column(i);
        columns.move(warehouse, 1);
        columns[1].footers = {DBGridFooter::count()};
        for (int i = 2; i < columns.size(); ++i)
            if (columns[i].fieldName != QLatin1String("ze"))
                columns[i].footers.clear();
        DBGridEh1->setColumns(columns);
    }
}
