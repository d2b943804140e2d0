/*
 * Clearing of program data. ClearingResets maps a catalogue caption to the extra statements it
 * needs, and RunDataClearing runs every checked item inside one transaction. Tsp_scjd_frm starts
 * that run when it is first shown and advances its bar once per item. Tsp_sjqk_frm lists the
 * catalogue sp_sjqkb as a tri-state tree and hands the checked nodes to the executor. The result
 * comes back only through the executor's Succeeded flag, and the executor cannot be closed by the
 * user; its timer accepts it once the bar is full.
 */
#include "admin/sp_sjqk.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/dialogs/BarButton.h"
#include "documents/KindDefinition.h"
#include "pickers_stock/StockPagesWindow.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/dialogs/WindowRegistry.h"
#include "admin/TriStateTree.h"

namespace {

// Compared in both ClearingResets and RunDataClearing; for this caption the resets run before its
// tables are emptied, for every other caption after.
const QString PermissionsCaption = QStringLiteral("权限设置");

QVector<ClearingStatement> SeriesReset(const QString &series)
{
    // Deletes the sp_lsh row keyed by the series code dh.
    return {{QStringLiteral("delete from sp_lsh where dh=?"), {series}}};
}

QPushButton *ToolButton(QWidget *parent, const char *name, const QString &caption)
{
    QPushButton *b = NewBarButton(parent, QString::fromLatin1(name), caption);
    // Without focus the buttons never take the keyboard from the memo or the tree, whose filtered
    // Esc closes the window.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Stops at the first statement for which Db::Change returns a negative count, leaving error as
// Db::Change set it; a statement that touches zero rows still counts as success.
bool RunAll(const QVector<ClearingStatement> &statements, QString *error)
{
    for (const ClearingStatement &s : statements)
        if (Db::Change(s.sql, s.params, error) < 0)
            return false;
    return true;
}

} // namespace

QVector<ClearingStatement> ClearingResets(const QString &caption)
{
    // The fixed captions are tested before the document kinds, so a document kind named like one
    // of them would never get its own resets.
    if (caption == PermissionsCaption)
        return {{QStringLiteral("delete from sp_czyb where czybh<>'00000'"), {}},
                {QStringLiteral("delete from sp_jsqxb where jsmc<>'管理员'"), {}}};
    if (caption == QStringLiteral("人员信息"))
        return SeriesReset(QStringLiteral("RYBH"));
    if (caption == QStringLiteral("往来单位信息"))
        return SeriesReset(QStringLiteral("WLDWBH"));
    if (caption == QStringLiteral("商品信息"))
        return SeriesReset(QStringLiteral("SPBH"));
    // A document kind: its number series and its entry settings.
    for (const DocumentKind &kind : AllDocumentKinds()) {
        if (kind.name == caption) {
            QVector<ClearingStatement> out = SeriesReset(kind.series);
            out.append({QStringLiteral("delete from sp_kdszb where gjz like ?"), {kind.entrySettingPattern()}});
            return out;
        }
    }
    // An unknown caption gets no resets; only its tables are emptied.
    return {};
}

bool RunDataClearing(const QVector<ClearingItem> &items, QString *error, const std::function<void()> &afterItem)
{
    // The table list is read once, before the transaction, and is used to check every name from
    // the catalogue.
    const QStringList known = Db::TableNames();
    // Each early return below leaves tx uncommitted, so a failure anywhere undoes the whole
    // clearing and not just the failing item.
    Db::TransactionGuard tx;
    if (!tx.started()) {
        if (error)
            *error = QStringLiteral("cannot begin a transaction");
        return false;
    }
    for (const ClearingItem &item : items) {
        const QVector<ClearingStatement> resets = ClearingResets(item.caption);
        // Permissions resets run even when the item names no tables.
        if (item.caption == PermissionsCaption && !RunAll(resets, error))
            return false;
        bool emptied = false;
        // Empty parts are skipped, so "t1//t2/" names two tables.
        for (const QString &name : item.tables.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            // Only a table of the program's own database is named in SQL,
            // and in the spelling the database gives it.
            QString table;
            // There is no break, so if several listed names differ only by case, the last match is
            // the one used.
            for (const QString &k : known)
                if (k.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                    table = k;
            if (table.isEmpty()) {
                if (error)
                    *error = QStringLiteral("no such table: %1").arg(name);
                return false;
            }
            // Only a name taken from the database's own list is placed in the statement, inside
            // double quotes.
            if (Db::Change(QStringLiteral("delete from \"%1\"").arg(table), {}, error) < 0)
                return false;
            emptied = true;
        }
        // Resets for other captions run only after at least one table was emptied, so an item
        // whose tables string is empty changes nothing.
        if (emptied && item.caption != PermissionsCaption && !RunAll(resets, error))
            return false;
        // Called once per item, including items that emptied nothing, so the progress count always
        // equals the item count on success.
        if (afterItem)
            afterItem();
    }
    // The commit can still fail, and its result becomes the result of the whole clearing.
    return tx.commit(error);
}

// ---------------------------------------------------------------- executor

Tsp_scjd_frm::Tsp_scjd_frm(const QVector<ClearingItem> &items, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_items(items)
{
    setObjectName(QStringLiteral("sp_scjd_frm"));
    setWindowTitle(QStringLiteral("进度"));
    setCursor(Qt::BusyCursor);
    Animate1 = new QProgressBar(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    // A range of 0 to 0 makes this bar an endless busy animation instead of a measured one.
    Animate1->setRange(0, 0);
    Animate1->setTextVisible(false);
    Animate1->setMaximumHeight(12);
    Label1 = new QLabel(QStringLiteral("正在清空数据"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new StepProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The range is at least 1, so even an empty item list gives a bar that can be full; with three
    // items the bar steps 0, 1, 2, 3.
    ProgressBar1->setRange(0, qMax(1, int(items.size())));
    ProgressBar1->setValue(0);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(70);
    connect(Timer1, &QTimer::timeout, this, &Tsp_scjd_frm::Timer1Timer);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Animate1);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    setMinimumWidth(360);
}

void Tsp_scjd_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs once, on the first non-spontaneous show; a spontaneous show, such as one from the
    // window system, does not start the clearing again.
    if (m_started || event->spontaneous())
        return;
    m_started = true;
    CenterOnMainWindow(this);
    // Deferred to the next pass of the event loop, so the clearing starts after showing has
    // finished and exec() is running.
    QTimer::singleShot(0, this, &Tsp_scjd_frm::FormActivate);
}

void Tsp_scjd_frm::FormActivate()
{
    // The clearing runs synchronously on this thread; each finished item adds one to the bar.
    Succeeded =
        RunDataClearing(m_items, &ErrorText, [this] { ProgressBar1->setValue(ProgressBar1->value() + 1); });
    // Done either way: the bar is full and the timer closes the dialog.
    ProgressBar1->setValue(ProgressBar1->maximum());
    Timer1->start();
}

void Tsp_scjd_frm::Timer1Timer()
{
    // FormActivate fills the bar before starting the timer, so the first tick accepts the dialog.
    if (ProgressBar1->value() >= ProgressBar1->maximum()) {
        Timer1->stop();
        accept();
    }
}

void Tsp_scjd_frm::closeEvent(QCloseEvent *event)
{
    // Together with the empty reject(), this keeps the title-bar close and Esc from ending the
    // dialog while clearing; only accept() in the timer ends it.
    event->ignore();
}

void Tsp_scjd_frm::reject()
{
}

// ---------------------------------------------------------------- window

Tsp_sjqk_frm::Tsp_sjqk_frm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sp_sjqk_frm"));
    setWindowTitle(QStringLiteral("数据清空设置"));

    SpeedButton7 = ToolButton(this, "SpeedButton7", QStringLiteral("全选&T"));
    SpeedButton8 = ToolButton(this, "SpeedButton8", QStringLiteral("全空&W"));
    SpeedButton9 = ToolButton(this, "SpeedButton9", QStringLiteral("展开&R"));
    SpeedButton10 = ToolButton(this, "SpeedButton10", QStringLiteral("收缩&M"));
    SpeedButton4 = ToolButton(this, "SpeedButton4", QStringLiteral("清空&A"));
    SpeedButton11 = ToolButton(this, "SpeedButton11", QStringLiteral("退出&Q"));
    auto *toolbar = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton4, SpeedButton11})
        toolbar->addWidget(b);
    toolbar->addStretch();
    connect(SpeedButton7, &QPushButton::clicked, this, &Tsp_sjqk_frm::SpeedButton7Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Tsp_sjqk_frm::SpeedButton8Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &Tsp_sjqk_frm::SpeedButton9Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &Tsp_sjqk_frm::SpeedButton10Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tsp_sjqk_frm::SpeedButton4Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &Tsp_sjqk_frm::SpeedButton11Click);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("注意:请在右边的清空列表中打勾选择对应要\n"
                                       "清空的项目,一旦执行清空操作后,系统将会\n"
                                       "删除带勾的对应项目,数据将不能恢复,请在\n"
                                       "清空前备份好数据库,以防不小心清掉有用的\n"
                                       "数据时可以恢复!"));
    // The memo and the tree share this window's filter, which turns Esc into close.
    Memo1->installEventFilter(this);
    auto *note = new QGroupBox(QStringLiteral("注意事项:"), this);
    note->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(note))->addWidget(Memo1);

    TreeView2 = new TriStateTree(this);
    TreeView2->setObjectName(QStringLiteral("TreeView2"));
    TreeView2->installEventFilter(this);
    // A click on a node's state picture toggles that node.
    connect(TreeView2, &TriStateTree::statePictureClicked, this, &Tsp_sjqk_frm::TreeView2MouseDown);
    auto *list = new QGroupBox(QStringLiteral("清空列表:"), this);
    list->setObjectName(QStringLiteral("GroupBox2"));
    (new QVBoxLayout(list))->addWidget(TreeView2);

    auto *boxes = new QHBoxLayout;
    boxes->addWidget(note, 1);
    boxes->addWidget(list, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(toolbar);
    layout->addLayout(boxes, 1);
    resize(800, 500);

    // The catalogue is loaded once, at construction.
    FormCreate();
}

void Tsp_sjqk_frm::FormCreate()
{
    bool ok = false;
    QString error;
    // The rows come in the order of px, and their three columns are handed to BuildLevelTree in
    // this order.
    QSqlQuery q = Db::Exec(QStringLiteral("select qkmc, bm, pxbh from sp_sjqkb order by px"), {}, &ok, &error);
    if (!ok) {
        Msg::Failure(error, Msg::ReadFailed);
        return;
    }
    QVector<TreeCatalogueRow> rows;
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    // Every node starts checked, so clearing right away would clear the whole catalogue.
    BuildLevelTree(TreeView2, rows, TriStateTree::Checked);
    TreeView2->collapseAll();
}

void Tsp_sjqk_frm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Maximized in its host only on the first non-spontaneous show, so a size the user sets later
    // is kept.
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    MaximizeInHost(this);
}

bool Tsp_sjqk_frm::eventFilter(QObject *watched, QEvent *event)
{
    // Esc is consumed here; every other event goes on to the base filter.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QVector<ClearingItem> Tsp_sjqk_frm::CheckedItems() const
{
    QVector<ClearingItem> items;
    // A node is taken only when its own state is Checked, so a parent in any other state is left
    // out while its checked children are still taken.
    for (QTreeWidgetItem *node : TreeView2->Nodes())
        if (TriStateTree::NodeState(node) == TriStateTree::Checked)
            items.append({node->text(0), TriStateTree::NodeData(node)});
    return items;
}

QTreeWidgetItem *Tsp_sjqk_frm::FindNode(const QString &caption) const
{
    for (QTreeWidgetItem *node : TreeView2->Nodes())
        if (node->text(0) == caption)
            return node;
    return nullptr;
}

void Tsp_sjqk_frm::TreeView2MouseDown(QTreeWidgetItem *node)
{
    // Null when the click did not land on a node.
    if (node)
        ToggleNode(node);
}

void Tsp_sjqk_frm::SpeedButton7Click()
{
    TreeView2->SetAllStates(TriStateTree::Checked);
}

void Tsp_sjqk_frm::SpeedButton8Click()
{
    TreeView2->SetAllStates(TriStateTree::Unchecked);
}

void Tsp_sjqk_frm::SpeedButton9Click()
{
    TreeView2->expandAll();
}

void Tsp_sjqk_frm::SpeedButton10Click()
{
    TreeView2->collapseAll();
}

void Tsp_sjqk_frm::SpeedButton4Click()
{
    const QVector<ClearingItem> items = CheckedItems();
    if (items.isEmpty()) {
        Msg::Info(QStringLiteral("至少要选择一项要清空的项目!"));
        return;
    }
    if (!Msg::Ask(QStringLiteral("清空后数据将不能恢复,真的要清空选择的项目吗?")))
        return;
    bool done = false;
    {
        // exec() blocks until the executor's timer accepts it, and Succeeded is read before the
        // executor is destroyed.
        Tsp_scjd_frm executor(items, this);
        executor.exec();
        done = executor.Succeeded;
    }
    // Only success or failure is reported; the executor's ErrorText is not shown.
    Msg::Info(done ? QStringLiteral("数据清空完毕!") : QStringLiteral("数据清空时出现错误!"));
}

void Tsp_sjqk_frm::SpeedButton11Click()
{
    close();
}
