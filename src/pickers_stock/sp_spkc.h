#pragma once
// "商品库存信息": stock on hand, read-only. Page 总仓库 shows one line per
// goods with kcsl summed over every warehouse, page 子仓库 one line per stock
// row (goods and warehouse). Each page: category tree, criteria dialog, the
// quantity filter "库存数量" over the rows already loaded, print and design,
// export, grid columns. Goods come from sp_spb by left join, so stock rows of
// deleted goods show with empty goods columns.
#include <QVector>

#include "pickers_stock/StockCriteria.h"
#include "pickers_stock/StockPagesWindow.h"
#include "reference/WarehouseFilter.h"

class QComboBox;

class Tsp_spkc_frm : public StockPagesWindow {
    Q_OBJECT
public:
    explicit Tsp_spkc_frm(QWidget *parent = nullptr);

    // The quantity filters: "  " (off), ">0", ">=0", "=0", "<=0", "<0".
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;

    // The criteria dialogs' search on a page: goods conditions and, on page
    // 子仓库, a warehouse condition on c.ckmc. False when the query fails.
    bool Search(int page, const QVector<GoodsCriterion> &criteria, const SqlCondition &warehouse,
                QString *error = nullptr);
    // Whether a page's quantity filter is in force.
    bool quantityFilterOn(int page) const { return m_filtered[page]; }

public Q_SLOTS:
    void ComboBox1Change();
    void ComboBox2Change();

protected:
    QString PageSql(int page, View view, const QString &category, QVariantList *params) const override;
    void ShowFindDialog(int page) override;
    void BeforeReload(int page) override;
    void AfterOpen(int page) override;

private:
    QString selectText(int page, const QString &where, bool first100) const;
    void applyQuantityFilter(int page, const QString &item);

    // The rows as loaded, in query order: the filter works on these.
    QVector<QVector<QVariant>> m_loaded[2];
    bool m_filtered[2] = {false, false};
};
