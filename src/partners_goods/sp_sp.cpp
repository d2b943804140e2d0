/*
 * Runs the goods list window: a MasterBrowser built from ListDefinition over sp_spb with its
 * goods-category tree, plus a quick-search row, a stock-per-warehouse tab under the tree, and
 * customer and supplier price tabs under the grid. Each move or reload of the main dataset
 * ADOQuery1 runs DataSource1DataChange, which reloads the stock and the visible price tab for the
 * current goods code; switching tabs loads the other tab's list. The commands open the import,
 * add, edit and find dialogs on ADOQuery1. Editing first loads both price lists, which the edit
 * dialog copies, and reloads the tabs after the dialog closes.
 */
#include "partners_goods/sp_sp.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/dialogs/BarButton.h"
#include "common/sp_public_unit.h"
#include "partners_goods/GoodsRecords.h"
#include "partners_goods/sp_spadd.h"
#include "partners_goods/sp_spdr.h"
#include "partners_goods/sp_spfind.h"
#include "partners_goods/sp_spupdate.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/DialogKeys.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/WrappingToolbar.h"
#include "platform/grid/DBGridEh.h"
#include "reference/DialogParts.h"

namespace {
MasterBrowser::Definition ListDefinition()
{
    MasterBrowser::Definition s;
    // List mode over sp_spb with spbh as its key, spty as the inactive flag and spflbh linking
    // each row to the category tree.
    s.mode = MasterBrowser::Mode::List;
    s.formName = QStringLiteral("sp_sp_frm");
    s.caption = QStringLiteral("商品信息");
    s.table = QStringLiteral("sp_spb");
    s.keyField = QStringLiteral("spbh");
    s.inactiveField = QStringLiteral("spty");
    s.treeField = QStringLiteral("spflbh");
    s.tree = TreeListKind::GoodsCategories;
    s.columns = GoodsColumns();
    s.frozenCols = 2;
    s.layoutName = QStringLiteral("spxx");
    s.exportTitle = QStringLiteral("商品信息");
    // The commands in their toolbar order.
    s.commands = {MasterBrowser::CmdAll,    MasterBrowser::CmdImport, MasterBrowser::CmdAdd,
                  MasterBrowser::CmdEdit,   MasterBrowser::CmdDelete, MasterBrowser::CmdFind,
                  MasterBrowser::CmdPrint,  MasterBrowser::CmdExport, MasterBrowser::CmdColumns,
                  MasterBrowser::CmdExit};
    // CmdPrint, CmdColumns and CmdExit have no right code here; each print item carries its own.
    s.rights = {{MasterBrowser::CmdAll, QStringLiteral("03b6f4z")},
                {MasterBrowser::CmdImport, QStringLiteral("03b6f1z")},
                {MasterBrowser::CmdAdd, QStringLiteral("03b6f1z")},
                {MasterBrowser::CmdEdit, QStringLiteral("03b6f2z")},
                {MasterBrowser::CmdDelete, QStringLiteral("03b6f3z")},
                {MasterBrowser::CmdFind, QStringLiteral("03b6f4z")},
                {MasterBrowser::CmdExport, QStringLiteral("03b6f7z")}};
    // N1Click and N3Click take these items by position (0 and 2), so the order must stay as it is.
    s.printItems = {{QStringLiteral("N1"), QStringLiteral("商品打印"), QStringLiteral("sp_spxx.frf"),
                     QStringLiteral("03b6f5z"), false},
                    {QStringLiteral("N2"), QString(), QString(), QString(), false},
                    {QStringLiteral("N3"), QStringLiteral("商品设计"), QStringLiteral("sp_spxx.frf"),
                     QStringLiteral("03b6f6z"), true}};
    return s;
}

DBGridEh *LowerGrid(const char *name, DataSet *ds, const QVector<DBGridColumn> &columns, QWidget *parent)
{
    // Builds one of the lower read-only grids over its dataset.
    auto *grid = new DBGridEh(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setDataSource(ds);
    grid->setColumns(columns);
    return grid;
}
} // namespace

Tsp_sp_frm::Tsp_sp_frm(QWidget *parent) : MasterBrowser(ListDefinition(), parent)
{
    // Quick search right of the buttons, or under them in a window too narrow
    // for both (a 1024-pixel screen); each box keeps room for a whole goods
    // code with two wide characters to spare.
    auto quickEdit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        KeepRoomForText(e, QStringLiteral("SP100018WW"));
        e->installEventFilter(this);
        return e;
    };
    Edit1 = quickEdit("Edit1");
    Edit2 = quickEdit("Edit2");
    Edit3 = quickEdit("Edit3");
    SpeedButton20 = NewBarButton(this, QStringLiteral("SpeedButton20"), QStringLiteral("查询&Y"));
    SpeedButton20->setFocusPolicy(Qt::NoFocus);
    QHBoxLayout *search = searchLayout();
    // The labels marked with % belong to the two boxes that are searched with contains.
    for (QWidget *w : {static_cast<QWidget *>(new QLabel(QStringLiteral("商品编号"), this)),
                       static_cast<QWidget *>(Edit1),
                       static_cast<QWidget *>(new QLabel(QStringLiteral("商品名称%"), this)),
                       static_cast<QWidget *>(Edit2),
                       static_cast<QWidget *>(new QLabel(QStringLiteral("条形码%"), this)),
                       static_cast<QWidget *>(Edit3), static_cast<QWidget *>(SpeedButton20)})
        search->addWidget(w);
    search->addStretch(1);
    connect(SpeedButton20, &QPushButton::clicked, this, &Tsp_sp_frm::SpeedButton20Click);

    // Stock per warehouse under the tree.
    ADOQuery4 = new DataSet(this);
    ADOQuery4->setObjectName(QStringLiteral("ADOQuery4"));
    DBGridColumn warehouse;
    warehouse.fieldName = QStringLiteral("ckmc");
    warehouse.title = QStringLiteral("仓库名称");
    warehouse.width = 100;
    warehouse.footers = {DBGridFooter::label(QStringLiteral("总计"))};
    DBGridColumn quantity;
    quantity.fieldName = QStringLiteral("kcsl");
    quantity.title = QStringLiteral("库存数量");
    quantity.width = 70;
    quantity.displayFormat = DisplaySettings.QuantityFormat;
    quantity.footers = {DBGridFooter::sum()};
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    DBGridEh4 = LowerGrid("DBGridEh4", ADOQuery4, {warehouse, quantity}, PageControl1);
    PageControl1->addTab(DBGridEh4, QStringLiteral("库存信息"));
    // The stock tabs go under the tree in the tree's parent's vertical layout; if that layout is
    // not a QVBoxLayout, the tabs are placed in no layout.
    if (auto *left = qobject_cast<QVBoxLayout *>(TreeView1->parentWidget()->layout()))
        left->addWidget(PageControl1, 1);

    // Price lists under the goods grid.
    ADOQuery5 = new DataSet(this);
    ADOQuery5->setObjectName(QStringLiteral("ADOQuery5"));
    ADOQuery3 = new DataSet(this);
    ADOQuery3->setObjectName(QStringLiteral("ADOQuery3"));
    Ribsetpage = new QTabWidget(this);
    Ribsetpage->setObjectName(QStringLiteral("Ribsetpage"));
    DBGridEh5 = LowerGrid("DBGridEh5", ADOQuery5, PriceColumns(CustomerPrices()), Ribsetpage);
    DBGridEh5->setFrozenCols(2);
    DBGridEh2 = LowerGrid("DBGridEh2", ADOQuery3, PriceColumns(SupplierPrices()), Ribsetpage);
    DBGridEh2->setFrozenCols(2);
    // The tab pages are the grids themselves, so the tab checks compare against the grids.
    TabSheet2 = DBGridEh5;
    TabSheet4 = DBGridEh2;
    Ribsetpage->addTab(TabSheet2, CustomerPrices().caption);
    Ribsetpage->addTab(TabSheet4, SupplierPrices().caption);
    Ribsetpage->setCurrentWidget(TabSheet2);
    Ribsetpage->setMaximumHeight(200);
    gridAreaLayout()->addWidget(Ribsetpage);
    // Switching tabs loads that tab's price list for the current goods.
    connect(Ribsetpage, &QTabWidget::currentChanged, this, [this] {
        if (Ribsetpage->currentWidget() == TabSheet2)
            TabSheet2Show();
        else
            TabSheet4Show();
    });

    connect(ADOQuery1, &DataSet::currentChanged, this, &Tsp_sp_frm::DataSource1DataChange);
    connect(ADOQuery1, &DataSet::reset, this, &Tsp_sp_frm::DataSource1DataChange);
    // Does nothing until ADOQuery1 is open.
    DataSource1DataChange();
}

QString Tsp_sp_frm::currentCode() const
{
    // An empty list gives an empty code, so the lower lists are loaded for no goods.
    return ADOQuery1->isEmpty() ? QString() : ADOQuery1->text(QStringLiteral("spbh"));
}

void Tsp_sp_frm::FormShow()
{
    MasterBrowser::FormShow();
    // After the base show, focus goes to the goods name search box.
    Edit2->setFocus();
}

// ---------------------------------------------------------------- lower tabs

void Tsp_sp_frm::loadStock()
{
    // The dataset is closed before its statement and parameters are replaced, then opened again.
    ADOQuery4->close();
    ADOQuery4->setSql(GoodsStockSql());
    ADOQuery4->setParams({currentCode()});
    ADOQuery4->open(); // a failure leaves the tab empty
}

void Tsp_sp_frm::loadCustomerPrices()
{
    LoadPriceList(ADOQuery5, CustomerPrices(), currentCode());
}

void Tsp_sp_frm::loadSupplierPrices()
{
    LoadPriceList(ADOQuery3, SupplierPrices(), currentCode());
}

void Tsp_sp_frm::DataSource1DataChange()
{
    if (!ADOQuery1->isOpen())
        return;
    // The stock is always reloaded, but only the visible price tab is; the other tab loads when it
    // is shown.
    loadStock();
    if (Ribsetpage->currentWidget() == TabSheet2)
        loadCustomerPrices();
    else
        loadSupplierPrices();
}

void Tsp_sp_frm::TabSheet2Show()
{
    loadCustomerPrices();
}

void Tsp_sp_frm::TabSheet4Show()
{
    loadSupplierPrices();
}

// ---------------------------------------------------------------- commands

void Tsp_sp_frm::SpeedButton20Click()
{
    SearchConditions where;
    where.exact(QStringLiteral("spbh"), Edit1->text());
    where.contains(QStringLiteral("spmc"), Edit2->text());
    where.contains(QStringLiteral("sptxm"), Edit3->text());
    // Failing to reopen ADOQuery1 with the built statement and parameters only shows a message.
    if (!ReopenHost(ADOQuery1, where.statement(QStringLiteral("select * from sp_spb")), where.params()))
        Msg::Info(GoodsMsg::SearchFailed);
}

void Tsp_sp_frm::N1Click()
{
    // Item 0 is N1 (商品打印); N3Click uses item 2 (商品设计).
    printReport(definition().printItems.at(0));
}

void Tsp_sp_frm::N3Click()
{
    printReport(definition().printItems.at(2));
}

void Tsp_sp_frm::ImportCommand()
{
    // The import, add and find dialogs are modal and work directly on ADOQuery1.
    Tsp_spdr_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_sp_frm::AddCommand()
{
    Tsp_spadd_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_sp_frm::EditCommand()
{
    const QString code = currentCode();
    // Both price lists are loaded for the current goods before the dialog opens, because the
    // dialog copies them; if either load fails, its message is shown and no dialog opens.
    if (!LoadPriceList(ADOQuery5, CustomerPrices(), code)) {
        Msg::Info(CustomerPrices().msgLoadFailed);
        return;
    }
    if (!LoadPriceList(ADOQuery3, SupplierPrices(), code)) {
        Msg::Info(SupplierPrices().msgLoadFailed);
        return;
    }
    {
        // The braces end the dialog's life before the tabs are reloaded.
        Tsp_spupdate_frm dialog(ADOQuery1, ADOQuery5, ADOQuery3, this);
        dialog.exec();
    }
    DataSource1DataChange(); // the tabs show what the dialog saved
}

void Tsp_sp_frm::FindCommand()
{
    Tsp_spfind_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_sp_frm::DeleteCommand()
{
    if (!Msg::Ask(GoodsMsg::AskDelete))
        return;
    // If the deletion fails, only a message is shown.
    if (!DeleteCurrentGoods(ADOQuery1))
        Msg::Info(GoodsMsg::DeleteFailed);
    DataSource1DataChange(); // also when the list became empty
}

bool Tsp_sp_frm::eventFilter(QObject *watched, QEvent *event)
{
    // SearchBoxKeys is given the search and the close actions; when it reports the event handled,
    // the event goes no further.
    if ((watched == Edit1 || watched == Edit2 || watched == Edit3)
        && SearchBoxKeys(event, [this] { SpeedButton20Click(); }, [this] { close(); }))
        return true;
    return MasterBrowser::eventFilter(watched, event);
}
