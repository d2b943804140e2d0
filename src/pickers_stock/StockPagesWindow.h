#pragma once
// The shape the stock-on-hand window and the stock-alarm window share: two
// pages, each with a toolbar (全部&A, 查询&F, 打印&P, 导出&C, 网格列&T, 退出&Q),
// a goods-category tree on the left and a read-only grid over the page's
// query; a print/design popup per page, column layouts kept in table/<name>.
//
// A page runs its first view the first time it is shown; 全部&A, a double
// click in the tree and the criteria dialog replace its rows. Rights are
// tested where each command runs, with the same codes that enable the
// buttons: <prefix>f1z 全部&A and 查询&F, f2z print, f3z design, f4z export.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <memory>

#include "platform/grid/DataSetModel.h"

class DataSet;
class DBGridEh;
class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TfrReport;

namespace StockUi {
// A toolbar button (BarButton) of the drawn size: takes no focus, never a
// default button.
QPushButton *ToolButton(QWidget *parent, const QString &name, const QString &text);
DBGridColumn Column(const QString &field, const QString &title, int width, const QString &mask = QString(),
                    bool bold = false);
// Footers: "记录数" over the row count, and a label over a column's sum.
void CountFooter(DBGridColumn &column);
void SumFooter(DBGridColumn &column, const QString &label);
// The goods columns the stock lists open with: 商品编号 (with the row count
// below it), 商品名称, 商品规格 at the given widths, 分类名称 (90), 单位 (50).
QVector<DBGridColumn> GoodsHeadColumns(int codeWidth, int nameWidth, int specWidth);
// The columns they end with: 库存下限 and 库存上限 (70, in `quantityMask`),
// 条形码 (100), 备注 (150), 停用 (40).
QVector<DBGridColumn> LimitColumns(const QString &quantityMask);
// Loads table/<name> when it exists, with no frozen columns while loading
// and `frozen` again after; failures are passed over.
void LoadGridLayout(DBGridEh *grid, const QString &name, int frozen);
// Prints a template beside the program over a dataset: the company name
// into "Memo100", the operator's name into "Memo18", the given texts into
// the objects they name (a template without one is still printed), then
// the preview. A missing or broken template ends silently.
void PrintReport(TfrReport *report, const QString &templateFile, const QString &dataSetName, DataSet *data,
                 QWidget *parent, const QHash<QString, QString> &texts = {});
// Loads the template and opens the designer; failures end silently.
void DesignReport(TfrReport *report, const QString &templateFile, QWidget *parent);
// The grid-column dialog on a grid.
void ShowColumnDialog(DBGridEh *grid, QWidget *parent, int columnWidth = 0);
} // namespace StockUi

class StockPagesWindow : public QWidget {
    Q_OBJECT
public:
    enum class View { First, All, Category };
    struct PageTexts {
        QString tab;      // "     总仓库     "
        QString print;    // popup item captions
        QString design;
        QString exportTitle;
        QString report;   // "report/sp_spkc1.frf"
        QString layout;   // "spkc1"
    };
    struct Texts {
        QString formName;
        QString caption;
        QString rightsPrefix; // "06b6"
        PageTexts pages[2];
    };
    ~StockPagesWindow() override;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    // page 1: 全部&A, 查询&F, 打印&P, 导出&C, 网格列&T, 退出&Q
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;
    // page 2: the same
    QPushButton *SpeedButton11 = nullptr, *SpeedButton12 = nullptr, *SpeedButton13 = nullptr,
                *SpeedButton14 = nullptr, *SpeedButton15 = nullptr, *SpeedButton16 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    QTreeWidget *TreeView2 = nullptr;
    DBGridEh *DBGridEh1 = nullptr;
    DBGridEh *DBGridEh2 = nullptr;
    DataSet *ADOQuery1 = nullptr;
    DataSet *ADOQuery2 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *N1 = nullptr;        // page 1 print
    QAction *N3 = nullptr;        // page 1 design
    QAction *MenuItem1 = nullptr; // page 2 print
    QAction *MenuItem3 = nullptr; // page 2 design
    std::unique_ptr<TfrReport> frReport1;
    std::unique_ptr<TfrReport> frReport2;

    DataSet *pageQuery(int page) const { return page == 0 ? ADOQuery1 : ADOQuery2; }
    DBGridEh *pageGrid(int page) const { return page == 0 ? DBGridEh1 : DBGridEh2; }
    QTreeWidget *pageTree(int page) const { return page == 0 ? TreeView1 : TreeView2; }

    // Replaces the page's rows: closes its query, gives it the text and the
    // bound values and opens it. False (query left closed) on failure.
    bool ReloadPage(int page, const QString &sql, const QVariantList &params, QString *error = nullptr);

public Q_SLOTS:
    void SpeedButton1Click();  // 全部&A
    void SpeedButton11Click();
    void SpeedButton2Click();  // 查询&F
    void SpeedButton12Click();
    void SpeedButton3Click();  // 打印&P: the popup
    void SpeedButton13Click();
    void N1Click();            // print
    void MenuItem1Click();
    void N3Click();            // design
    void MenuItem3Click();
    void SpeedButton4Click();  // 导出&C
    void SpeedButton14Click();
    void SpeedButton5Click();  // 网格列&T
    void SpeedButton15Click();
    void SpeedButton7Click();  // 退出&Q (both pages)
    void TreeView1DblClick();
    void TreeView2DblClick();
    void TabSheet1Show();
    void TabSheet2Show();
    void FormShow();

protected:
    StockPagesWindow(const Texts &texts, QWidget *parent);

    // The query of a view of the page; `category` is the tree node's code
    // for View::Category ("0000": every goods).
    virtual QString PageSql(int page, View view, const QString &category, QVariantList *params) const = 0;
    virtual void ShowFindDialog(int page) = 0;
    // Around every reload and first opening of a page's query.
    virtual void BeforeReload(int) {}
    virtual void AfterOpen(int) {}

    QHBoxLayout *pageToolbar(int page) const { return m_toolbars[page]; }
    bool allowed(const char *suffix) const;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildPage(int page);
    void showAll(int page);
    void showCategory(int page);
    void tabShow(int page);
    void print(int page);
    void design(int page);

    Texts m_texts;
    QHBoxLayout *m_toolbars[2] = {nullptr, nullptr};
    bool m_shown = false;
};
