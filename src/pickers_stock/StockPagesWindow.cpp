/*
 * Provides the two-page stock window that concrete stock windows derive from, plus StockUi helpers
 * for toolbar buttons, grid columns and footers, grid layout files and report templates. The
 * constructor calls buildPage twice, which creates each page's toolbar, category tree, query, grid
 * and print popup and connects them to per-page slots. These slots pass a page index, 0 or 1, to
 * private methods such as showAll, showCategory, tabShow, print and design. Subclasses supply each
 * view's SQL through PageSql, the search dialog through ShowFindDialog, and optional hooks around
 * every opening of a page's query. m_shown keeps tab changes from opening queries before the
 * window's first showing, and the rights prefix joined with f1z–f4z gates each command.
 */
#include "pickers_stock/StockPagesWindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/BarButton.h"
#include "platform/dialogs/FlatTabs.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/export/ExportGrid.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/sp_xslsz.h"
#include "platform/report/TfrReport.h"
#include "reference/TreeCode.h"

// ------------------------------------------------------------------ helpers

namespace StockUi {

QPushButton *ToolButton(QWidget *parent, const QString &name, const QString &text)
{
    QPushButton *b = NewBarButton(parent, name, text);
    // NoFocus keeps a click on the toolbar from taking the keyboard focus away from the grid or
    // tree.
    b->setFocusPolicy(Qt::NoFocus);
    GiveDrawnBarSize(b);
    return b;
}

// The count footer sits on the code column, so the row count appears under the first column.
QVector<DBGridColumn> GoodsHeadColumns(int codeWidth, int nameWidth, int specWidth)
{
    DBGridColumn spbh = Column(QStringLiteral("spbh"), QStringLiteral("商品编号"), codeWidth);
    CountFooter(spbh);
    return {spbh,
            Column(QStringLiteral("spmc"), QStringLiteral("商品名称"), nameWidth),
            Column(QStringLiteral("spgg"), QStringLiteral("商品规格"), specWidth),
            Column(QStringLiteral("spflmc"), QStringLiteral("分类名称"), 90),
            Column(QStringLiteral("spdwmc"), QStringLiteral("单位"), 50)};
}

QVector<DBGridColumn> LimitColumns(const QString &quantityMask)
{
    return {Column(QStringLiteral("spkcxx"), QStringLiteral("库存下限"), 70, quantityMask),
            Column(QStringLiteral("spkcsx"), QStringLiteral("库存上限"), 70, quantityMask),
            Column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 100),
            Column(QStringLiteral("spbz"), QStringLiteral("备注"), 150),
            Column(QStringLiteral("spty"), QStringLiteral("停用"), 40)};
}

// An empty mask leaves the column's value formatting unset, and bold defaults to off.
DBGridColumn Column(const QString &field, const QString &title, int width, const QString &mask, bool bold)
{
    DBGridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.displayFormat = mask;
    c.bold = bold;
    return c;
}

void CountFooter(DBGridColumn &column)
{
    // Assigning replaces any footers the column already had rather than adding to them.
    column.footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
}

void SumFooter(DBGridColumn &column, const QString &label)
{
    column.footers = {DBGridFooter::label(label), DBGridFooter::sum()};
}

// Nothing happens when the file at DBGridEh::LayoutPath(name) is absent, so the grid keeps its
// built-in columns. Frozen columns are cleared while loading, and afterwards `frozen` is set again
// whether or not the load succeeded.
void LoadGridLayout(DBGridEh *grid, const QString &name, int frozen)
{
    if (!QFile::exists(DBGridEh::LayoutPath(name)))
        return;
    grid->setFrozenCols(0);
    grid->LoadLayout(name); // a layout that cannot be read is passed over
    grid->setFrozenCols(frozen);
}

void PrintReport(TfrReport *report, const QString &templateFile, const QString &dataSetName, DataSet *data,
                 QWidget *parent, const QHash<QString, QString> &texts)
{
    // When the template fails to load, nothing is bound, filled or shown.
    if (!report->LoadFromFile(AppPath(templateFile)))
        return;
    report->setDataSet(dataSetName, data);
    SetReportCompanyName(report, CurrentCompany.CompanyName);
    // Entries in `texts` are applied after the operator name, so a "Memo18" key in `texts`
    // overrides it. Names with no matching object in the template are skipped.
    if (TfrObject *memo = report->FindObject(QStringLiteral("Memo18")))
        memo->SetText(CurrentOperator.OperatorName);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (TfrObject *memo = report->FindObject(it.key()))
            memo->SetText(it.value());
    report->ShowReport(parent);
}

void DesignReport(TfrReport *report, const QString &templateFile, QWidget *parent)
{
    if (!report->LoadFromFile(AppPath(templateFile)))
        return;
    report->DesignReport(parent);
}

void ShowColumnDialog(DBGridEh *grid, QWidget *parent, int columnWidth)
{
    Tsp_xslsz_frm dialog(grid, parent);
    // Zero or a negative width leaves the column dialog's own default width.
    if (columnWidth > 0)
        dialog.ColumnWidth = columnWidth;
    dialog.exec();
}

} // namespace StockUi

// ------------------------------------------------------------------ window

using namespace StockUi;

StockPagesWindow::StockPagesWindow(const Texts &texts, QWidget *parent)
    : QWidget(parent), frReport1(std::make_unique<TfrReport>()), frReport2(std::make_unique<TfrReport>()),
      m_texts(texts)
{
    setObjectName(texts.formName);
    setWindowTitle(texts.caption);
    OmitWindowButtons(this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    SetFlatButtonTabs(PageControl1);
    TabSheet1 = buildPage(0);
    TabSheet2 = buildPage(1);
    PageControl1->addTab(TabSheet1, texts.pages[0].tab);
    PageControl1->addTab(TabSheet2, texts.pages[1].tab);
    PageControl1->setCurrentIndex(0);
    // The guard keeps a tab switch made before the first showing from opening that page's query.
    // After the first showing, switching to a page runs its first view once.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_shown)
            tabShow(index);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PageControl1);

    // Both trees from the goods categories; a failure leaves what was built.
    const TreeList &categories = TreeListOf(TreeListKind::GoodsCategories);
    // The loop stops at the first failure, so if TreeView1 cannot be built TreeView2 is not tried.
    // Both trees still get their root selected and are expanded below.
    for (QTreeWidget *tree : {TreeView1, TreeView2}) {
        if (!BuildCodeTree(tree, categories))
            break;
    }
    for (QTreeWidget *tree : {TreeView1, TreeView2}) {
        SelectTreeRoot(tree);
        tree->expandAll();
    }
    resize(900, 600);
}

StockPagesWindow::~StockPagesWindow() = default;

QWidget *StockPagesWindow::buildPage(int page)
{
    const bool first = page == 0;
    auto *sheet = new QWidget(PageControl1);
    sheet->setObjectName(first ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet2"));
    // Page 0 buttons are named SpeedButton1 to SpeedButton6 and page 1 buttons SpeedButton11 to
    // SpeedButton16, matching the public members assigned below.
    const int base = first ? 1 : 11;
    auto name = [base](int i) { return QStringLiteral("SpeedButton%1").arg(base + i); };
    QPushButton *all = ToolButton(sheet, name(0), QStringLiteral("全部&A"));
    QPushButton *find = ToolButton(sheet, name(1), QStringLiteral("查询&F"));
    QPushButton *print = ToolButton(sheet, name(2), QStringLiteral("打印&P"));
    QPushButton *exportButton = ToolButton(sheet, name(3), QStringLiteral("导出&C"));
    QPushButton *columns = ToolButton(sheet, name(4), QStringLiteral("网格列&T"));
    QPushButton *quit = ToolButton(sheet, name(5), QStringLiteral("退出&Q"));
    QHBoxLayout *toolbar = NewDrawnBar();
    for (QPushButton *b : {all, find, print, exportButton, columns, quit})
        toolbar->addWidget(b);
    toolbar->addStretch();
    // Kept so that subclasses can add their own widgets to a page's bar through pageToolbar.
    m_toolbars[page] = toolbar;

    auto *tree = new QTreeWidget(sheet);
    tree->setObjectName(first ? QStringLiteral("TreeView1") : QStringLiteral("TreeView2"));
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The query is owned by the window, not the sheet, and the grid reads its rows through
    // setDataSource.
    auto *query = new DataSet(this);
    query->setObjectName(first ? QStringLiteral("ADOQuery1") : QStringLiteral("ADOQuery2"));
    auto *grid = new DBGridEh(sheet);
    grid->setObjectName(first ? QStringLiteral("DBGridEh1") : QStringLiteral("DBGridEh2"));
    grid->setDataSource(query);

    auto *menu = new QMenu(this);
    menu->setObjectName(first ? QStringLiteral("PopupMenu1") : QStringLiteral("PopupMenu2"));
    QAction *printItem = menu->addAction(m_texts.pages[page].print);
    QAction *designItem = menu->addAction(m_texts.pages[page].design);
    printItem->setObjectName(first ? QStringLiteral("N1") : QStringLiteral("MenuItem1"));
    designItem->setObjectName(first ? QStringLiteral("N3") : QStringLiteral("MenuItem3"));

    auto *split = new QSplitter(sheet);
    split->addWidget(tree);
    split->addWidget(grid);
    split->setStretchFactor(1, 1);
    // Starting sizes in pixels; the stretch factor gives any extra width to the grid, not the
    // tree.
    split->setSizes({180, 700});
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(toolbar);
    layout->addWidget(split, 1);

    if (first) {
        SpeedButton1 = all, SpeedButton2 = find, SpeedButton3 = print, SpeedButton4 = exportButton;
        SpeedButton5 = columns, SpeedButton6 = quit;
        TreeView1 = tree, ADOQuery1 = query, DBGridEh1 = grid, PopupMenu1 = menu, N1 = printItem, N3 = designItem;
        connect(all, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton1Click);
        connect(find, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton2Click);
        connect(print, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton3Click);
        connect(exportButton, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton4Click);
        connect(columns, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton5Click);
        connect(printItem, &QAction::triggered, this, &StockPagesWindow::N1Click);
        connect(designItem, &QAction::triggered, this, &StockPagesWindow::N3Click);
        connect(tree, &QTreeWidget::itemDoubleClicked, this, &StockPagesWindow::TreeView1DblClick);
    } else {
        SpeedButton11 = all, SpeedButton12 = find, SpeedButton13 = print, SpeedButton14 = exportButton;
        SpeedButton15 = columns, SpeedButton16 = quit;
        TreeView2 = tree, ADOQuery2 = query, DBGridEh2 = grid, PopupMenu2 = menu, MenuItem1 = printItem;
        MenuItem3 = designItem;
        connect(all, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton11Click);
        connect(find, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton12Click);
        connect(print, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton13Click);
        connect(exportButton, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton14Click);
        connect(columns, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton15Click);
        connect(printItem, &QAction::triggered, this, &StockPagesWindow::MenuItem1Click);
        connect(designItem, &QAction::triggered, this, &StockPagesWindow::MenuItem3Click);
        connect(tree, &QTreeWidget::itemDoubleClicked, this, &StockPagesWindow::TreeView2DblClick);
    }
    // Both pages' 退出&Q buttons share one slot that closes the window.
    connect(quit, &QPushButton::clicked, this, &StockPagesWindow::SpeedButton7Click);
    return sheet;
}

bool StockPagesWindow::allowed(const char *suffix) const
{
    // With rightsPrefix "06b6" and suffix "f1z", the right checked is "06b6f1z".
    return RightsAllow(m_texts.rightsPrefix + QLatin1String(suffix));
}

bool StockPagesWindow::ReloadPage(int page, const QString &sql, const QVariantList &params, QString *error)
{
    DataSet *query = pageQuery(page);
    // BeforeReload runs while the old rows are still open. AfterOpen runs only when the open
    // succeeds; on failure the query is left closed, still holding the new text and values.
    BeforeReload(page);
    query->close();
    query->setSql(sql);
    query->setParams(params);
    if (!query->open(error))
        return false;
    AfterOpen(page);
    return true;
}

void StockPagesWindow::showAll(int page)
{
    if (!allowed("f1z"))
        return;
    QVariantList params;
    const QString sql = PageSql(page, View::All, QString(), &params);
    // The reload result is not checked, so the tree root is selected whether or not the rows were
    // replaced.
    ReloadPage(page, sql, params);
    SelectTreeRoot(pageTree(page));
}

void StockPagesWindow::showCategory(int page)
{
    QTreeWidgetItem *node = pageTree(page)->currentItem();
    if (!node)
        return;
    QVariantList params;
    // The category view is refreshed only on a double click with a current node. The node's code
    // goes to the subclass, which may turn it into conditions, for example through
    // CategoryCriteria.
    const QString sql = PageSql(page, View::Category, TreeNodeCode(node), &params);
    ReloadPage(page, sql, params);
}

void StockPagesWindow::tabShow(int page)
{
    // The first showing runs the page's first view; later showings keep the
    // rows the page holds.
    DataSet *query = pageQuery(page);
    if (query->isOpen())
        return;
    // An empty SQL text means the page has never been loaded, so its first view is set. A page
    // whose earlier reload failed keeps that text and is opened with it again.
    if (query->sql().isEmpty()) {
        QVariantList params;
        query->setSql(PageSql(page, View::First, QString(), &params));
        query->setParams(params);
    }
    BeforeReload(page);
    // A failed open here is not reported; the page simply stays empty until another command
    // reloads it.
    if (query->open())
        AfterOpen(page);
}

void StockPagesWindow::print(int page)
{
    if (!allowed("f2z"))
        return;
    // Page 0 uses frReport1 with dataset name "frDBDataSet1", and page 1 uses frReport2 with
    // "frDBDataSet2". Both read the page's own query.
    PrintReport(page == 0 ? frReport1.get() : frReport2.get(), m_texts.pages[page].report,
                page == 0 ? QStringLiteral("frDBDataSet1") : QStringLiteral("frDBDataSet2"), pageQuery(page), this);
}

void StockPagesWindow::design(int page)
{
    if (!allowed("f3z"))
        return;
    DesignReport(page == 0 ? frReport1.get() : frReport2.get(), m_texts.pages[page].report, this);
}

void StockPagesWindow::SpeedButton1Click() { showAll(0); }
void StockPagesWindow::SpeedButton11Click() { showAll(1); }

void StockPagesWindow::SpeedButton2Click()
{
    if (allowed("f1z"))
        ShowFindDialog(0);
}

void StockPagesWindow::SpeedButton12Click()
{
    if (allowed("f1z"))
        ShowFindDialog(1);
}

void StockPagesWindow::SpeedButton3Click()
{
    // The popup opens at the button's bottom-left corner mapped to screen coordinates, so the menu
    // appears just below the button.
    PopupMenu1->popup(SpeedButton3->mapToGlobal(SpeedButton3->rect().bottomLeft()));
}

void StockPagesWindow::SpeedButton13Click()
{
    PopupMenu2->popup(SpeedButton13->mapToGlobal(SpeedButton13->rect().bottomLeft()));
}

void StockPagesWindow::N1Click() { print(0); }
void StockPagesWindow::MenuItem1Click() { print(1); }
void StockPagesWindow::N3Click() { design(0); }
void StockPagesWindow::MenuItem3Click() { design(1); }

void StockPagesWindow::SpeedButton4Click()
{
    if (allowed("f4z"))
        ExportGrid(m_texts.pages[0].exportTitle, DBGridEh1);
}

void StockPagesWindow::SpeedButton14Click()
{
    if (allowed("f4z"))
        ExportGrid(m_texts.pages[1].exportTitle, DBGridEh2);
}

void StockPagesWindow::SpeedButton5Click() { ShowColumnDialog(DBGridEh1, this); }
void StockPagesWindow::SpeedButton15Click() { ShowColumnDialog(DBGridEh2, this); }

void StockPagesWindow::SpeedButton7Click()
{
    close();
}

void StockPagesWindow::TreeView1DblClick() { showCategory(0); }
void StockPagesWindow::TreeView2DblClick() { showCategory(1); }
void StockPagesWindow::TabSheet1Show() { tabShow(0); }
void StockPagesWindow::TabSheet2Show() { tabShow(1); }

void StockPagesWindow::FormShow()
{
    // Only the commands are enabled or disabled here. The 打印&P buttons stay enabled, while the
    // print and design items inside their popups follow f2z and f3z.
    const bool list = allowed("f1z");
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton11, SpeedButton12})
        b->setEnabled(list);
    N1->setEnabled(allowed("f2z"));
    MenuItem1->setEnabled(allowed("f2z"));
    N3->setEnabled(allowed("f3z"));
    MenuItem3->setEnabled(allowed("f3z"));
    SpeedButton4->setEnabled(allowed("f4z"));
    SpeedButton14->setEnabled(allowed("f4z"));
    // Two columns stay frozen after loading, matching the two goods columns on the left.
    LoadGridLayout(DBGridEh1, m_texts.pages[0].layout, 2);
    LoadGridLayout(DBGridEh2, m_texts.pages[1].layout, 2);
}

void StockPagesWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Nothing below runs unless FirstChildShow returns true; it is also given m_shown, which
    // unblocks tab-change loading.
    if (!FirstChildShow(this, event, &m_shown))
        return;
    FormShow();
    // Needed because currentChanged does not fire for the tab made current in the constructor, so
    // the first page would otherwise never load.
    tabShow(PageControl1->currentIndex());
}

void StockPagesWindow::closeEvent(QCloseEvent *event)
{
    // Each layout on its own; a failure is passed over.
    DBGridEh1->SaveLayout(m_texts.pages[0].layout);
    DBGridEh2->SaveLayout(m_texts.pages[1].layout);
    event->accept();
}
