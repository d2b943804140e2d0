/*
 * A stock balance window. Its one grid shows per-goods sums, over the stock rows, of opening,
 * received, issued and closing quantities and their cost amounts, filled by Search from the
 * criteria dialog. The first show sets the rights for find, print, design and export and opens the
 * grid empty. The buttons open the criteria dialog, the print/design menu, the export and the
 * column dialog. The grid layout named "kcjcd" is loaded at construction and saved on close.
 */
#include "pickers_stock/sp_kcjcd.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "pickers_stock/StockCriteria.h"
#include "pickers_stock/StockPagesWindow.h"
#include "pickers_stock/sp_kcjcdfind.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/BarButton.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/export/ExportGrid.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrReport.h"
#include "reference/WarehouseFilter.h"

using namespace StockUi;

namespace {

// Each right is checked twice: at first show, to enable its control, and again inside its handler.
const QString FindRight = QStringLiteral("06b8f1z");
const QString PrintRight = QStringLiteral("06b8f2z");
const QString DesignRight = QStringLiteral("06b8f3z");
const QString ExportRight = QStringLiteral("06b8f4z");
const QString Layout = QStringLiteral("kcjcd");
const QString Template = QStringLiteral("report/sp_kcjcd.frf");

// Amounts multiply each stock row's quantity by the goods' current cost price spcbj. Stock rows of
// goods that are gone survive the left join with null goods columns and null amounts. The
// warehouse table adds no columns; it is joined only so that warehouse conditions can refer to it.
// The where clause comes before group by, so conditions filter stock rows before they are summed;
// for example, a warehouse condition sums that warehouse's rows only.
QString SelectText(const QString &where)
{
    return QStringLiteral(
               "select a.spbh, sum(a.qcsl) as sumqcsl, sum(a.qcsl*e.spcbj) as sumqcje, sum(a.kcsl) as sumkcsl, "
               "sum(a.kcsl*e.spcbj) as sumkcje, sum(a.rksl) as sumrksl, sum(a.rksl*e.spcbj) as sumrkje, "
               "sum(a.cksl) as sumcksl, sum(a.cksl*e.spcbj) as sumckje, e.spmc, e.sptxm, e.spgg, e.spdwmc, e.spflmc, "
               "e.spbz from sp_spkcb as a left join sp_spb as e on e.spbh=a.spbh "
               "left join sp_ckb as c on a.ckbh=c.ckbh")
           + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where)
           + QStringLiteral(" group by a.spbh, e.spmc, e.sptxm, e.spgg, e.spdwmc, e.spflmc, e.spbz order by a.spbh");
}

} // namespace

// The window owns its report object through frReport1 for print and design.
Tsp_kcjcd_frm::Tsp_kcjcd_frm(QWidget *parent) : QWidget(parent), frReport1(std::make_unique<TfrReport>())
{
    setObjectName(QStringLiteral("sp_kcjcd_frm"));
    setWindowTitle(QStringLiteral("库存结存单"));
    OmitWindowButtons(this);

    SpeedButton1 = ToolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("查询&F"));
    SpeedButton2 = ToolButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("打印&P"));
    SpeedButton3 = ToolButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("导出&C"));
    SpeedButton4 = ToolButton(this, QStringLiteral("SpeedButton4"), QStringLiteral("网格列&T"));
    SpeedButton5 = ToolButton(this, QStringLiteral("SpeedButton5"), QStringLiteral("退出&Q"));
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_kcjcd_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_kcjcd_frm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_kcjcd_frm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tsp_kcjcd_frm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tsp_kcjcd_frm::SpeedButton5Click);
    QHBoxLayout *toolbar = NewDrawnBar();
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        toolbar->addWidget(b);
    toolbar->addStretch();

    // Holds the print and design entries shown by the print button.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("库存结存单打印"));
    N1->setObjectName(QStringLiteral("N1"));
    N3 = PopupMenu1->addAction(QStringLiteral("库存结存单设计"));
    N3->setObjectName(QStringLiteral("N3"));
    connect(N1, &QAction::triggered, this, &Tsp_kcjcd_frm::N1Click);
    connect(N3, &QAction::triggered, this, &Tsp_kcjcd_frm::N3Click);

    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(ADOQuery1);
    const QString q = DisplaySettings.QuantityFormat;
    const QString a = DisplaySettings.AmountFormat;
    // The count footer on the code column counts the listed goods.
    DBGridColumn spbh = Column(QStringLiteral("spbh"), QStringLiteral("商品编号"), 100);
    CountFooter(spbh);
    QVector<DBGridColumn> columns = {spbh,
                                     Column(QStringLiteral("spmc"), QStringLiteral("商品名称"), 150),
                                     Column(QStringLiteral("spgg"), QStringLiteral("商品规格"), 90),
                                     Column(QStringLiteral("spflmc"), QStringLiteral("分类名称"), 90),
                                     Column(QStringLiteral("spdwmc"), QStringLiteral("单位"), 50)};
    // The three lists are read together by index: i=1 gives the column sumrksl captioned "入库数量"
    // and the column sumrkje captioned "入库金额".
    const QStringList quantities = {QStringLiteral("sumqcsl"), QStringLiteral("sumrksl"), QStringLiteral("sumcksl"),
                                    QStringLiteral("sumkcsl")};
    const QStringList amounts = {QStringLiteral("sumqcje"), QStringLiteral("sumrkje"), QStringLiteral("sumckje"),
                                 QStringLiteral("sumkcje")};
    const QStringList kinds = {QStringLiteral("期初"), QStringLiteral("入库"), QStringLiteral("出库"),
                               QStringLiteral("期末")};
    // The four quantity columns come first, with the quantity format and a "总计" footer; then the
    // four amount columns, with the amount format and a "总额" footer.
    for (int i = 0; i < 4; ++i) {
        DBGridColumn c = Column(quantities.at(i), kinds.at(i) + QStringLiteral("数量"), 80, q);
        SumFooter(c, QStringLiteral("总计"));
        columns << c;
    }
    for (int i = 0; i < 4; ++i) {
        DBGridColumn c = Column(amounts.at(i), kinds.at(i) + QStringLiteral("金额"), 90, a);
        SumFooter(c, QStringLiteral("总额"));
        columns << c;
    }
    columns << Column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 100)
            << Column(QStringLiteral("spbz"), QStringLiteral("备注"), 150);
    DBGridEh1->setColumns(columns);
    DBGridEh1->setFrozenCols(2);
    // Reads the layout that closeEvent saves under the same name, after the columns have been set.
    LoadGridLayout(DBGridEh1, Layout, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(toolbar);
    layout->addWidget(DBGridEh1, 1);
    resize(900, 600);
}

Tsp_kcjcd_frm::~Tsp_kcjcd_frm() = default;

bool Tsp_kcjcd_frm::Search(const QVector<GoodsCriterion> &criteria, const SqlCondition &warehouse, QString *error)
{
    QVariantList params;
    QStringList parts;
    const QString goods = RenderCriteria(
        criteria,
        [](const QString &column) {
            // spbh is taken from the stock table because e.spbh is null for goods that are gone
            // and the grouping is on a.spbh; every other goods column comes from e.
            return column == QLatin1String("spbh") ? QStringLiteral("a.spbh") : QStringLiteral("e.") + column;
        },
        &params);
    if (!goods.isEmpty())
        parts << goods;
    // Goods conditions come first and the warehouse condition second, and params are appended in
    // that same order so they match the placeholders. With neither condition the where clause is
    // empty and every stock row is summed.
    if (!warehouse.isEmpty()) {
        parts << warehouse.clause;
        params << warehouse.params;
    }
    // The data set is closed, given its new text and parameters, then reopened; open reports a
    // failure through error.
    ADOQuery1->close();
    ADOQuery1->setSql(SelectText(parts.join(QStringLiteral(" and "))));
    ADOQuery1->setParams(params);
    return ADOQuery1->open(error);
}

void Tsp_kcjcd_frm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // FormShow runs only when FirstChildShow reports the first show, tracked in m_shown.
    if (FirstChildShow(this, event, &m_shown))
        FormShow();
}

void Tsp_kcjcd_frm::FormShow()
{
    // The print button itself stays enabled; its menu entries carry the print and design rights.
    SpeedButton1->setEnabled(RightsAllow(FindRight));
    N1->setEnabled(RightsAllow(PrintRight));
    N3->setEnabled(RightsAllow(DesignRight));
    SpeedButton3->setEnabled(RightsAllow(ExportRight));
    // The empty grid until the criteria dialog is used.
    ADOQuery1->close();
    // "1=2" yields the full column set with no rows, so the grid shows its columns and empty
    // footers until a search. The result of this open is not checked.
    ADOQuery1->setSql(SelectText(QStringLiteral("1=2")));
    ADOQuery1->setParams({});
    ADOQuery1->open();
}

void Tsp_kcjcd_frm::SpeedButton1Click()
{
    // Rechecked even though the button is disabled without the right.
    if (!RightsAllow(FindRight))
        return;
    // A modal local dialog; it calls Search while open and is destroyed when exec returns.
    Tsp_kcjcdfind_frm dialog(this);
    dialog.exec();
}

void Tsp_kcjcd_frm::SpeedButton2Click()
{
    // Pops the menu at the button's lower-left corner, mapped to screen coordinates.
    PopupMenu1->popup(SpeedButton2->mapToGlobal(SpeedButton2->rect().bottomLeft()));
}

void Tsp_kcjcd_frm::N1Click()
{
    // Prints whatever the data set holds at that moment, including the empty initial result.
    if (RightsAllow(PrintRight))
        PrintReport(frReport1.get(), Template, QStringLiteral("frDBDataSet1"), ADOQuery1, this);
}

void Tsp_kcjcd_frm::N3Click()
{
    if (RightsAllow(DesignRight))
        DesignReport(frReport1.get(), Template, this);
}

void Tsp_kcjcd_frm::SpeedButton3Click()
{
    // Exports the grid as shown, under the window's caption.
    if (RightsAllow(ExportRight))
        ExportGrid(QStringLiteral("库存结存单"), DBGridEh1);
}

void Tsp_kcjcd_frm::SpeedButton4Click()
{
    ShowColumnDialog(DBGridEh1, this, 180);
}

void Tsp_kcjcd_frm::SpeedButton5Click()
{
    // close() goes through closeEvent, so quitting by this button also saves the layout.
    close();
}

void Tsp_kcjcd_frm::closeEvent(QCloseEvent *event)
{
    DBGridEh1->SaveLayout(Layout); // creates table/ when missing; failures are passed over
    // The close is always accepted; saving the layout never blocks it.
    event->accept();
}
