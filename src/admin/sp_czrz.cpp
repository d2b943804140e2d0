/*
 * Builds the operation log window. ADOQuery1 feeds DBGridEh1, and the toolbar buttons requery,
 * search, export or adjust the columns. The grid layout is loaded at construction and saved on
 * close under LayoutName. Each first show as the active child runs FormShow, which sets the
 * buttons from the rights and loads the newest 100 entries. The search dialog then fills the same
 * grid through OpenList.
 */
#include "admin/sp_czrz.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "pickers_stock/StockPagesWindow.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/export/ExportGrid.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/sp_xslsz.h"
#include "admin/sp_czrzfind.h"

namespace {
// One right covers both listing buttons; each code is checked through RightsAllow.
const QString ListRight = QStringLiteral("09a8f1z");   // 全部&A, 查询&F
const QString ExportRight = QStringLiteral("09a8f2z"); // 导出&C
} // namespace

Tsp_czrz_frm::Tsp_czrz_frm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sp_czrz_frm"));
    setWindowTitle(QStringLiteral("操作日志"));

    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(ADOQuery1);
    DBGridColumn id{QStringLiteral("id"), QStringLiteral("自动编号"), 70};
    // The id column's footer shows a caption and the number of rows in the list.
    id.footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    DBGridEh1->setColumns({
        id,
        {QStringLiteral("czrq"), QStringLiteral("操作日期"), 120},
        {QStringLiteral("czybh"), QStringLiteral("操作员编号"), 80},
        {QStringLiteral("czyxm"), QStringLiteral("操作员姓名"), 80},
        {QStringLiteral("nrms"), QStringLiteral("内容描述"), 180},
        {QStringLiteral("jsjmc"), QStringLiteral("计算机名称"), 80},
        {QStringLiteral("ipdz"), QStringLiteral("IP地址"), 110},
    });
    DBGridEh1->setFrozenCols(2);

    SpeedButton3 = StockUi::ToolButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("全部&A"));
    SpeedButton5 = StockUi::ToolButton(this, QStringLiteral("SpeedButton5"), QStringLiteral("查询&F"));
    SpeedButton2 = StockUi::ToolButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("导出&C"));
    SpeedButton1 = StockUi::ToolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("网格列&T"));
    SpeedButton7 = StockUi::ToolButton(this, QStringLiteral("SpeedButton7"), QStringLiteral("退出&Q"));
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_czrz_frm::SpeedButton3Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tsp_czrz_frm::SpeedButton5Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_czrz_frm::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_czrz_frm::SpeedButton1Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &Tsp_czrz_frm::SpeedButton7Click);

    auto *toolbar = new QHBoxLayout;
    toolbar->setSpacing(2);
    for (QPushButton *b : {SpeedButton3, SpeedButton5, SpeedButton2, SpeedButton1, SpeedButton7})
        toolbar->addWidget(b);
    toolbar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(toolbar);
    layout->addWidget(DBGridEh1, 1);

    // The saved layout, when there is one; a broken file is ignored.
    if (QFile::exists(DBGridEh::LayoutPath(LayoutName))) {
        // Frozen columns drop to 0 while the saved layout loads and are set back to 2 afterwards,
        // so the window ends with 2 whatever the file holds.
        DBGridEh1->setFrozenCols(0);
        DBGridEh1->LoadLayout(LayoutName);
        DBGridEh1->setFrozenCols(2);
    }
}

Tsp_czrz_frm::~Tsp_czrz_frm() = default;

void Tsp_czrz_frm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Whenever it becomes the active child window, it fills the area.
    if (FirstChildShow(this, event, &m_shown))
        FormShow();
}

void Tsp_czrz_frm::FormShow()
{
    // Operator "00000" keeps every button enabled; any other operator gets each one only with its
    // matching right.
    if (CurrentOperator.OperatorCode != QLatin1String("00000")) {
        SpeedButton3->setEnabled(RightsAllow(ListRight));
        SpeedButton5->setEnabled(RightsAllow(ListRight));
        SpeedButton2->setEnabled(RightsAllow(ExportRight));
    }
    // Opens with only the 100 newest entries; 全部&A lists them all.
    OpenList(QStringLiteral("select * from sp_czrzb order by id desc limit 100"), {});
}

bool Tsp_czrz_frm::OpenList(const QString &sql, const QVariantList &params, QString *error)
{
    // Each call replaces the previous query and its parameters entirely.
    ADOQuery1->close();
    ADOQuery1->setSql(sql);
    ADOQuery1->setParams(params);
    return ADOQuery1->open(error);
}

void Tsp_czrz_frm::SpeedButton3Click()
{
    // The right is checked again on each click, not only through the enabled state set in
    // FormShow.
    if (!RightsAllow(ListRight))
        return;
    OpenList(QStringLiteral("select * from sp_czrzb order by id desc"), {});
}

void Tsp_czrz_frm::SpeedButton5Click()
{
    if (!RightsAllow(ListRight))
        return;
    // Looks only at direct children, where the search dialog below is parented, so a second search
    // dialog is never created.
    if (findChild<Tsp_czrzfind_frm *>(QString(), Qt::FindDirectChildrenOnly))
        return; // the search is already open
    // Modal; the search runs its queries through OpenList of this window, its parent.
    Tsp_czrzfind_frm dialog(this);
    dialog.exec();
}

void Tsp_czrz_frm::SpeedButton2Click()
{
    if (!RightsAllow(ExportRight))
        return;
    ExportGrid(QStringLiteral("操作日志"), DBGridEh1);
}

void Tsp_czrz_frm::SpeedButton1Click()
{
    // The column dialog works on DBGridEh1 directly; the window saves the resulting layout in
    // closeEvent.
    Tsp_xslsz_frm dialog(DBGridEh1, this);
    dialog.exec();
}

void Tsp_czrz_frm::SpeedButton7Click()
{
    close();
}

void Tsp_czrz_frm::closeEvent(QCloseEvent *event)
{
    // Runs on every close, including 退出&Q, which goes through close().
    DBGridEh1->SaveLayout(LayoutName); // creates table/ when missing; failures ignored
    event->accept();
}
