#pragma once
// "库存报警信息": goods whose stock, summed over every warehouse, has left the
// limits set on the goods. Page 1 lists goods below the lower limit spkcxx,
// including goods with spkcxx > 0 that have no stock row at all (shown with
// 0); page 2 goods above a set upper limit spkcsx (0 means none). Disabled
// goods are listed and drawn red; stock rows of deleted goods never raise an
// alarm. The first view of each page is limited to 100 lines, counted after
// the alarm test.
#include <QVector>

#include "pickers_stock/StockCriteria.h"
#include "pickers_stock/StockPagesWindow.h"

class Tsp_kcbj_frm : public StockPagesWindow {
    Q_OBJECT
public:
    explicit Tsp_kcbj_frm(QWidget *parent = nullptr);

    // The criteria dialogs' search on a page. False when the query fails.
    bool Search(int page, const QVector<GoodsCriterion> &criteria, QString *error = nullptr);

protected:
    QString PageSql(int page, View view, const QString &category, QVariantList *params) const override;
    void ShowFindDialog(int page) override;

private:
    QString selectText(int page, const QVector<GoodsCriterion> &criteria, bool first100, QVariantList *params) const;
};
