/*
 * Builds and runs the permissions window: two pages of flat lists (operators, roles) beside
 * TriStateTree permission trees, plus free functions that turn a tree's node states into a rights
 * string and back. Selecting a list item loads the matching tree from sp_czyb.czyqx or
 * sp_jsqxb.jsqx through LoadOperatorRights or LoadRoleRights, and 保存 writes RightsStringOf back
 * with an update. Each page's mode, browsing or editing, exists only as the enabled state of its
 * 保存 button; SetOperatorEditing and SetRoleEditing switch it, and the slots that change data check
 * it first. ADOQuery1 and ADOQuery2 are opened by LoadLists and must be open for AddOperator and
 * AddRole to append rows.
 */
#include "admin/sp_qxsz.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/dialogs/BarButton.h"
#include "pickers_stock/StockPagesWindow.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/WindowRegistry.h"
#include "admin/TriStateTree.h"
#include "admin/sp_jsadd.h"
#include "admin/sp_mmxg.h"
#include "admin/sp_ryselect02.h"

namespace {

// TreeView1Change rebuilds GroupBox1's title as this prefix plus the selected item's text.
const QString OperatorTitle = QStringLiteral("操作员:");
// SpeedButton34Click finds out which role the operator page shows by comparing GroupBox3's title
// with RoleTitle + role, so TreeView3Change must keep building the title in exactly this form.
const QString RoleTitle = QStringLiteral("角色:");

QPushButton *ToolButton(QWidget *parent, const QString &name, const QString &caption)
{
    QPushButton *b = NewBarButton(parent, name, caption);
    // Buttons take no focus on click, so keyboard focus stays in the lists and trees, which carry
    // the Escape filter installed by the constructor.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QGroupBox *Box(QWidget *parent, const QString &name, const QString &title, QWidget *content)
{
    // The title is rewritten later for GroupBox1 and GroupBox3; the 2-pixel margins keep the list
    // close to the frame.
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(content);
    return box;
}

QTreeWidget *List(QWidget *parent, const QString &name)
{
    // A flat, headerless, single-column list; each item keeps its key in Qt::UserRole (see
    // AddListItem), so the shown text may differ from the key.
    auto *list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    return list;
}

TriStateTree *Tree(QWidget *parent, const QString &name)
{
    // Each permission tree reads the catalogue on its own; a read failure is shown, but the tree
    // is still returned so the window is built anyway.
    auto *tree = new TriStateTree(parent);
    tree->setObjectName(name);
    QString error;
    if (!BuildPermissionTree(tree, &error))
        Msg::Failure(error, Msg::ReadFailed);
    return tree;
}

QTreeWidgetItem *AddListItem(QTreeWidget *list, const QString &text, const QString &key)
{
    // Appends at the end, not in sorted position, so rows added by AddOperator or AddRole appear
    // after the query's ordered rows.
    auto *item = new QTreeWidgetItem(list);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, key);
    return item;
}

void SelectFirst(QTreeWidget *list)
{
    // Setting the current item emits currentItemChanged, which is what loads the first entry's
    // tree when the window is shown.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
}

// The text after an operator item's closing bracket: his name.
QString NameOfItem(const QTreeWidgetItem *item)
{
    const QString text = item->text(0);
    // "[00012]" followed by a name gives indexOf 6 and mid(7), the name; with no ']' indexOf is -1
    // and the whole text is returned.
    return text.mid(text.indexOf(QLatin1Char(']')) + 1);
}

} // namespace

// ---------------------------------------------------------------- trees

bool BuildPermissionTree(QTreeWidget *tree, QString *error)
{
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select qxbh, qxmc, pxbh from sp_xtqxb order by px"), {}, &ok, error);
    // On a failed statement the tree is left untouched and error carries the reason.
    if (!ok)
        return false;
    // Columns are passed as qxmc, qxbh, pxbh to TreeCatalogueRow; the px ordering becomes the
    // tree's node order, which SpeedButton34Click's index-by-index copy relies on.
    QVector<TreeCatalogueRow> rows;
    while (q.next())
        rows.append({q.value(1).toString(), q.value(0).toString(), q.value(2).toString()});
    // Every node starts Checked; LoadRightsString or SetAllStates overwrite this once a list item
    // is selected.
    BuildLevelTree(tree, rows, TriStateTree::Checked);
    return true;
}

QString RightsStringOf(const TriStateTree *tree)
{
    // Each node adds its code, '_', its state number and '/': a node coded 01 with state number 2
    // adds "01_2/". LoadRightsString recognizes only the digits 2 and 3, so any other state reads
    // back as unchecked.
    QString rights;
    for (QTreeWidgetItem *node : tree->Nodes())
        rights += TriStateTree::NodeData(node) + QLatin1Char('_') + QString::number(TriStateTree::NodeState(node))
                  + QLatin1Char('/');
    return rights;
}

void LoadRightsString(TriStateTree *tree, const QString &rights)
{
    for (QTreeWidgetItem *node : tree->Nodes()) {
        const QString code = TriStateTree::NodeData(node);
        int state = TriStateTree::Unchecked;
        // An empty code would be found at 0 in any string, so it counts as absent and the node
        // stays unchecked; otherwise indexOf takes the first occurrence of the code.
        const int at = code.isEmpty() ? -1 : rights.indexOf(code);
        if (at >= 0) {
            // With rights "01_2/0102_3/" and code "0102": at = 5, stateAt = 5 + 4 + 1 = 10, the
            // character there is '3', so the node becomes PartlyChecked.
            const int stateAt = at + code.size() + 1; // past the code and its "_"
            // A code at the very end of the string, with no state character after it, yields a
            // null QChar and the node stays unchecked.
            const QChar c = stateAt < rights.size() ? rights.at(stateAt) : QChar();
            if (c == QLatin1Char('2'))
                state = TriStateTree::Checked;
            else if (c == QLatin1Char('3'))
                state = TriStateTree::PartlyChecked;
        }
        // Every node is set, so no state from a previously loaded operator or role survives a
        // load.
        TriStateTree::SetNodeState(node, state);
    }
}

// ---------------------------------------------------------------- window

Tsp_qxsz_frm::Tsp_qxsz_frm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sp_qxsz_frm"));
    setWindowTitle(QStringLiteral("权限设置"));

    // The query leaves out '00000'; LoadLists adds the administrator item by hand, so the
    // administrator has no row in this data set.
    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->setSql(QStringLiteral("select czybh,czyxm,czymm from sp_czyb \n"
                                     "where czybh<>'00000' order by czyxm,czybh"));
    // The update table and its key let append and post in AddOperator write new rows to sp_czyb.
    ADOQuery1->setUpdateTable(QStringLiteral("sp_czyb"), {QStringLiteral("czybh")});
    ADOQuery2 = new DataSet(this);
    ADOQuery2->setObjectName(QStringLiteral("ADOQuery2"));
    // The built-in role is left out here in the same way and added by hand in LoadLists.
    ADOQuery2->setSql(QStringLiteral("select jsmc from sp_jsqxb \nwhere jsmc<>'管理员' order by jsmc"));
    ADOQuery2->setUpdateTable(QStringLiteral("sp_jsqxb"), {QStringLiteral("jsmc")});

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // ---- operators
    auto *page1 = new QWidget(PageControl1);
    page1->setObjectName(QStringLiteral("TabSheet1"));
    SpeedButton1 = ToolButton(page1, QStringLiteral("SpeedButton1"), QStringLiteral("添加&N"));
    SpeedButton2 = ToolButton(page1, QStringLiteral("SpeedButton2"), QStringLiteral("修改&E"));
    SpeedButton3 = ToolButton(page1, QStringLiteral("SpeedButton3"), QStringLiteral("删除&D"));
    SpeedButton4 = ToolButton(page1, QStringLiteral("SpeedButton4"), QStringLiteral("保存&S"));
    SpeedButton5 = ToolButton(page1, QStringLiteral("SpeedButton5"), QStringLiteral("取消&C"));
    SpeedButton6 = ToolButton(page1, QStringLiteral("SpeedButton6"), QStringLiteral("全选&T"));
    SpeedButton7 = ToolButton(page1, QStringLiteral("SpeedButton7"), QStringLiteral("全空&W"));
    SpeedButton8 = ToolButton(page1, QStringLiteral("SpeedButton8"), QStringLiteral("修改密码&T"));
    SpeedButton9 = ToolButton(page1, QStringLiteral("SpeedButton9"), QStringLiteral("展开&R"));
    SpeedButton10 = ToolButton(page1, QStringLiteral("SpeedButton10"), QStringLiteral("收缩&M"));
    SpeedButton11 = ToolButton(page1, QStringLiteral("SpeedButton11"), QStringLiteral("退出&Q"));
    SpeedButton12 = ToolButton(page1, QStringLiteral("SpeedButton12"), QStringLiteral("分配"));
    // TreeView4 is built like TreeView2, but its statePictureClicked is never connected, which
    // keeps it view only.
    TreeView1 = List(page1, QStringLiteral("TreeView1"));
    TreeView2 = Tree(page1, QStringLiteral("TreeView2"));
    TreeView3 = List(page1, QStringLiteral("TreeView3"));
    TreeView4 = Tree(page1, QStringLiteral("TreeView4"));
    GroupBox1 = Box(page1, QStringLiteral("GroupBox1"), OperatorTitle, TreeView1);
    GroupBox2 = Box(page1, QStringLiteral("GroupBox2"), QStringLiteral("操作员权限列表:"), TreeView2);
    GroupBox3 = Box(page1, QStringLiteral("GroupBox3"), RoleTitle, TreeView3);
    GroupBox4 = Box(page1, QStringLiteral("GroupBox4"), QStringLiteral("角色权限列表:"), TreeView4);
    // SpeedButton12 is not in the toolbar; it sits alone, vertically centred, between the operator
    // boxes and the role boxes.
    auto *tools1 = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6,
                           SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11})
        tools1->addWidget(b);
    tools1->addStretch();
    auto *assign = new QVBoxLayout;
    assign->addStretch();
    assign->addWidget(SpeedButton12);
    assign->addStretch();
    auto *boxes1 = new QHBoxLayout;
    // Lists and trees share the width 2:3, with the 分配 column between the two pairs.
    boxes1->addWidget(GroupBox1, 2);
    boxes1->addWidget(GroupBox2, 3);
    boxes1->addLayout(assign);
    boxes1->addWidget(GroupBox3, 2);
    boxes1->addWidget(GroupBox4, 3);
    auto *layout1 = new QVBoxLayout(page1);
    layout1->addLayout(tools1);
    layout1->addLayout(boxes1, 1);
    PageControl1->addTab(page1, QStringLiteral("     操作员权限设置     "));

    // ---- roles
    auto *page2 = new QWidget(PageControl1);
    page2->setObjectName(QStringLiteral("TabSheet2"));
    SpeedButton31 = ToolButton(page2, QStringLiteral("SpeedButton31"), QStringLiteral("添加&N"));
    SpeedButton32 = ToolButton(page2, QStringLiteral("SpeedButton32"), QStringLiteral("修改&E"));
    SpeedButton33 = ToolButton(page2, QStringLiteral("SpeedButton33"), QStringLiteral("删除&D"));
    SpeedButton34 = ToolButton(page2, QStringLiteral("SpeedButton34"), QStringLiteral("保存&S"));
    SpeedButton35 = ToolButton(page2, QStringLiteral("SpeedButton35"), QStringLiteral("取消&C"));
    SpeedButton36 = ToolButton(page2, QStringLiteral("SpeedButton36"), QStringLiteral("全选&T"));
    SpeedButton37 = ToolButton(page2, QStringLiteral("SpeedButton37"), QStringLiteral("全空&W"));
    SpeedButton38 = ToolButton(page2, QStringLiteral("SpeedButton38"), QStringLiteral("展开&R"));
    SpeedButton39 = ToolButton(page2, QStringLiteral("SpeedButton39"), QStringLiteral("收缩&M"));
    SpeedButton40 = ToolButton(page2, QStringLiteral("SpeedButton40"), QStringLiteral("退出&Q"));
    TreeView5 = List(page2, QStringLiteral("TreeView5"));
    TreeView6 = Tree(page2, QStringLiteral("TreeView6"));
    GroupBox5 = Box(page2, QStringLiteral("GroupBox5"), RoleTitle, TreeView5);
    GroupBox6 = Box(page2, QStringLiteral("GroupBox6"), QStringLiteral("角色权限列表:"), TreeView6);
    auto *tools2 = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton31, SpeedButton32, SpeedButton33, SpeedButton34, SpeedButton35, SpeedButton36,
                           SpeedButton37, SpeedButton38, SpeedButton39, SpeedButton40})
        tools2->addWidget(b);
    tools2->addStretch();
    auto *boxes2 = new QHBoxLayout;
    boxes2->addWidget(GroupBox5, 1);
    boxes2->addWidget(GroupBox6, 2);
    auto *layout2 = new QVBoxLayout(page2);
    layout2->addLayout(tools2);
    layout2->addLayout(boxes2, 1);
    PageControl1->addTab(page2, QStringLiteral("     角色权限设置     "));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PageControl1);

    // Each of the 22 buttons gets its own slot; the table keeps the pairing in one place.
    const std::pair<QPushButton *, void (Tsp_qxsz_frm::*)()> handlers[] = {
        {SpeedButton1, &Tsp_qxsz_frm::SpeedButton1Click},   {SpeedButton2, &Tsp_qxsz_frm::SpeedButton2Click},
        {SpeedButton3, &Tsp_qxsz_frm::SpeedButton3Click},   {SpeedButton4, &Tsp_qxsz_frm::SpeedButton4Click},
        {SpeedButton5, &Tsp_qxsz_frm::SpeedButton5Click},   {SpeedButton6, &Tsp_qxsz_frm::SpeedButton6Click},
        {SpeedButton7, &Tsp_qxsz_frm::SpeedButton7Click},   {SpeedButton8, &Tsp_qxsz_frm::SpeedButton8Click},
        {SpeedButton9, &Tsp_qxsz_frm::SpeedButton9Click},   {SpeedButton10, &Tsp_qxsz_frm::SpeedButton10Click},
        {SpeedButton11, &Tsp_qxsz_frm::SpeedButton11Click}, {SpeedButton12, &Tsp_qxsz_frm::SpeedButton12Click},
        {SpeedButton31, &Tsp_qxsz_frm::SpeedButton31Click}, {SpeedButton32, &Tsp_qxsz_frm::SpeedButton32Click},
        {SpeedButton33, &Tsp_qxsz_frm::SpeedButton33Click}, {SpeedButton34, &Tsp_qxsz_frm::SpeedButton34Click},
        {SpeedButton35, &Tsp_qxsz_frm::SpeedButton35Click}, {SpeedButton36, &Tsp_qxsz_frm::SpeedButton36Click},
        {SpeedButton37, &Tsp_qxsz_frm::SpeedButton37Click}, {SpeedButton38, &Tsp_qxsz_frm::SpeedButton38Click},
        {SpeedButton39, &Tsp_qxsz_frm::SpeedButton39Click}, {SpeedButton40, &Tsp_qxsz_frm::SpeedButton40Click},
    };
    for (const auto &[button, slot] : handlers)
        connect(button, &QPushButton::clicked, this, slot);
    // currentItemChanged drives the loading of trees; TreeView3 and TreeView5 list the same roles
    // but feed different trees.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &Tsp_qxsz_frm::TreeView1Change);
    connect(TreeView3, &QTreeWidget::currentItemChanged, this, &Tsp_qxsz_frm::TreeView3Change);
    connect(TreeView5, &QTreeWidget::currentItemChanged, this, &Tsp_qxsz_frm::TreeView5Change);
    // Only TreeView2 and TreeView6 react to clicks on the state picture, and their slots add the
    // editing check.
    connect(TreeView2, &TriStateTree::statePictureClicked, this, &Tsp_qxsz_frm::TreeView2MouseDown);
    connect(TreeView6, &TriStateTree::statePictureClicked, this, &Tsp_qxsz_frm::TreeView6MouseDown);
    // Escape pressed in any of the six lists or trees closes the window through eventFilter.
    for (QTreeWidget *w : {TreeView1, static_cast<QTreeWidget *>(TreeView2), TreeView3,
                           static_cast<QTreeWidget *>(TreeView4), TreeView5, static_cast<QTreeWidget *>(TreeView6)})
        w->installEventFilter(this);

    // The lists are filled before the browsing state is set; nothing is selected until FormShow.
    LoadLists();
    SetOperatorEditing(false);
    SetRoleEditing(false);
}

Tsp_qxsz_frm::~Tsp_qxsz_frm()
{
    // After a close, closeEvent has already deleted and nulled the picker, so this delete acts
    // only when the window is destroyed without a close; deleting a null pointer does nothing.
    delete OperatorPicker;
}

void Tsp_qxsz_frm::LoadLists()
{
    TreeView1->clear();
    // The administrator's item comes first, with text "[00000]" plus the role name and key
    // AdministratorOperator.
    AddListItem(TreeView1, QStringLiteral("[00000]") + AdministratorRole, AdministratorOperator);
    QString error;
    // A failed open leaves the operator list holding just the administrator.
    if (ADOQuery1->open(&error)) {
        for (int row = 0; row < ADOQuery1->recordCount(); ++row) {
            const QString code = ADOQuery1->valueAt(row, QStringLiteral("czybh")).toString();
            const QString name = ADOQuery1->valueAt(row, QStringLiteral("czyxm")).toString();
            // The text "[code]name" is what NameOfItem and GroupBox1's title use; the key is the
            // bare code.
            AddListItem(TreeView1, QLatin1Char('[') + code + QLatin1Char(']') + name, code);
        }
    } else {
        Msg::Failure(error, Msg::ReadFailed);
    }
    TreeView3->clear();
    TreeView5->clear();
    // Both role lists start with the built-in role and then hold the same names in the same order.
    AddListItem(TreeView3, AdministratorRole, AdministratorRole);
    AddListItem(TreeView5, AdministratorRole, AdministratorRole);
    // error is reused from the first open; a failure here shows the message from this open.
    if (ADOQuery2->open(&error)) {
        for (int row = 0; row < ADOQuery2->recordCount(); ++row) {
            const QString name = ADOQuery2->valueAt(row, QStringLiteral("jsmc")).toString();
            AddListItem(TreeView3, name, name);
            AddListItem(TreeView5, name, name);
        }
    } else {
        Msg::Failure(error, Msg::ReadFailed);
    }
}

void Tsp_qxsz_frm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // FormShow runs only when FirstChildShow, given m_shown, accepts this show event.
    if (FirstChildShow(this, event, &m_shown))
        FormShow();
}

void Tsp_qxsz_frm::FormShow()
{
    // Each selection emits currentItemChanged, so the first operator's and the first roles' trees
    // load here.
    SelectFirst(TreeView1);
    SelectFirst(TreeView3);
    SelectFirst(TreeView5);
}

void Tsp_qxsz_frm::closeEvent(QCloseEvent *event)
{
    // Nulling the pointer makes the destructor's delete a no-op, and the next 添加&N makes a fresh
    // picker.
    delete OperatorPicker;
    OperatorPicker = nullptr;
    QWidget::closeEvent(event);
}

bool Tsp_qxsz_frm::eventFilter(QObject *watched, QEvent *event)
{
    // Escape reaches this filter only from the six watched lists and trees; returning true keeps
    // the tree from handling it too.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString Tsp_qxsz_frm::SelectedOperator() const
{
    const QTreeWidgetItem *item = TreeView1->currentItem();
    // Returns the key stored in Qt::UserRole, the bare code, not the "[code]name" text.
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QString Tsp_qxsz_frm::SelectedRole(const QTreeWidget *list) const
{
    const QTreeWidgetItem *item = list->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

bool Tsp_qxsz_frm::OperatorEditing() const
{
    // The editing flag is not a field but the 保存&S button's enabled state, so SetOperatorEditing
    // is the only switch, and anything else that enables that button changes the mode too.
    return SpeedButton4->isEnabled();
}

bool Tsp_qxsz_frm::RoleEditing() const
{
    // Same scheme as OperatorEditing, read from 保存&S on the role page.
    return SpeedButton34->isEnabled();
}

void Tsp_qxsz_frm::SetOperatorEditing(bool editing)
{
    // While editing, the operator list is disabled, so the selection cannot move away from the
    // operator whose rights SpeedButton4Click saves; 展开, 收缩 and 退出 stay enabled in both modes.
    for (QWidget *w : {static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(SpeedButton2),
                       static_cast<QWidget *>(SpeedButton3), static_cast<QWidget *>(SpeedButton8),
                       static_cast<QWidget *>(TreeView1)})
        w->setEnabled(!editing);
    // 分配, 全选 and 全空 are enabled only while editing, and their slots check the mode as well.
    for (QPushButton *b : {SpeedButton4, SpeedButton5, SpeedButton12, SpeedButton6, SpeedButton7})
        b->setEnabled(editing);
}

void Tsp_qxsz_frm::SetRoleEditing(bool editing)
{
    // Only TreeView5 is disabled here; TreeView3 on the operator page stays usable for 分配.
    for (QWidget *w : {static_cast<QWidget *>(SpeedButton31), static_cast<QWidget *>(SpeedButton32),
                       static_cast<QWidget *>(SpeedButton33), static_cast<QWidget *>(TreeView5)})
        w->setEnabled(!editing);
    for (QPushButton *b : {SpeedButton34, SpeedButton35, SpeedButton36, SpeedButton37})
        b->setEnabled(editing);
}

void Tsp_qxsz_frm::LoadOperatorRights(TriStateTree *tree, const QString &code)
{
    // The administrator's tree is all checked without reading the database, whatever sp_czyb holds
    // for '00000'.
    if (code == AdministratorOperator) {
        tree->SetAllStates(TriStateTree::Checked);
        return;
    }
    bool ok = false;
    QString error;
    const QVariant rights =
        Db::Scalar(QStringLiteral("select czyqx from sp_czyb where czybh=? limit 1"), {code}, &ok, &error);
    // On a failed read the tree keeps its previous states and the error is shown.
    if (!ok) {
        Msg::Failure(error, Msg::ReadFailed);
        return;
    }
    // A null or empty value becomes an empty string, in which no code is found, so every node is
    // unchecked.
    LoadRightsString(tree, rights.toString());
}

void Tsp_qxsz_frm::LoadRoleRights(TriStateTree *tree, const QString &role)
{
    // The built-in role is all checked without a query, just like the administrator.
    if (role == AdministratorRole) {
        tree->SetAllStates(TriStateTree::Checked);
        return;
    }
    bool ok = false;
    QString error;
    const QVariant rights =
        Db::Scalar(QStringLiteral("select jsqx from sp_jsqxb where jsmc=? limit 1"), {role}, &ok, &error);
    if (!ok) {
        Msg::Failure(error, Msg::ReadFailed);
        return;
    }
    LoadRightsString(tree, rights.toString());
}

bool Tsp_qxsz_frm::AddOperator(const QString &code, const QString &name, const QString &encodedPassword)
{
    // Needs ADOQuery1 opened by LoadLists; post writes the row through the update table set in the
    // constructor.
    ADOQuery1->append();
    ADOQuery1->setValue(QStringLiteral("czybh"), code);
    ADOQuery1->setValue(QStringLiteral("czyxm"), name);
    ADOQuery1->setValue(QStringLiteral("czymm"), encodedPassword);
    QString error;
    if (!ADOQuery1->post(&error)) {
        // cancel drops the unposted row, so the data set does not keep a half-added record.
        ADOQuery1->cancel();
        Msg::Failure(error, Msg::SaveFailed);
        return false;
    }
    // Selecting the new item emits currentItemChanged and loads whatever rights its row holds;
    // SpeedButton2Click then starts editing, because the code is not the administrator's.
    TreeView1->setCurrentItem(AddListItem(TreeView1, QLatin1Char('[') + code + QLatin1Char(']') + name, code));
    SpeedButton2Click();
    return true;
}

bool Tsp_qxsz_frm::AddRole(const QString &name)
{
    ADOQuery2->append();
    ADOQuery2->setValue(QStringLiteral("jsmc"), name);
    QString error;
    if (!ADOQuery2->post(&error)) {
        ADOQuery2->cancel();
        Msg::Failure(error, Msg::SaveFailed);
        return false;
    }
    // The role goes into both lists; selecting it loads TreeView4 and TreeView6, and
    // SpeedButton32Click then starts editing on the role page.
    TreeView3->setCurrentItem(AddListItem(TreeView3, name, name));
    TreeView5->setCurrentItem(AddListItem(TreeView5, name, name));
    SpeedButton32Click();
    return true;
}

// ---------------------------------------------------------------- selection

void Tsp_qxsz_frm::TreeView1Change()
{
    const QTreeWidgetItem *item = TreeView1->currentItem();
    // currentItemChanged also fires with a null current item, for example while the list is being
    // cleared.
    if (!item)
        return;
    GroupBox1->setTitle(OperatorTitle + item->text(0));
    LoadOperatorRights(TreeView2, SelectedOperator());
}

void Tsp_qxsz_frm::TreeView3Change()
{
    const QString role = SelectedRole(TreeView3);
    if (role.isEmpty())
        return;
    GroupBox3->setTitle(RoleTitle + role);
    LoadRoleRights(TreeView4, role);
}

void Tsp_qxsz_frm::TreeView5Change()
{
    const QString role = SelectedRole(TreeView5);
    if (!role.isEmpty())
        LoadRoleRights(TreeView6, role);
}

void Tsp_qxsz_frm::TreeView2MouseDown(QTreeWidgetItem *node)
{
    // Clicks while browsing are ignored, which keeps the trees read-only outside editing;
    // ToggleNode decides the new state.
    if (OperatorEditing() && node)
        ToggleNode(node);
}

void Tsp_qxsz_frm::TreeView6MouseDown(QTreeWidgetItem *node)
{
    if (RoleEditing() && node)
        ToggleNode(node);
}

// ---------------------------------------------------------------- operator page

void Tsp_qxsz_frm::SpeedButton1Click()
{
    // The button is disabled while editing anyway; the check also covers direct calls.
    if (OperatorEditing())
        return;
    // The picker is made once, with this window as parent, and kept until the window closes.
    if (!OperatorPicker)
        OperatorPicker = new Tsp_ryselect02_frm(this);
    OperatorPicker->ShowModal();
}

void Tsp_qxsz_frm::SpeedButton2Click()
{
    // There is no editing check because AddOperator calls this directly; calling it while already
    // editing only reapplies the same state.
    const QString code = SelectedOperator();
    if (code.isEmpty()) {
        Msg::Info(QStringLiteral("没有选中要修改的操作员!"));
        return;
    }
    if (code == AdministratorOperator) {
        Msg::Info(QStringLiteral("管理员不能被修改!"));
        return;
    }
    SetOperatorEditing(true);
}

void Tsp_qxsz_frm::SpeedButton3Click()
{
    if (OperatorEditing())
        return;
    QTreeWidgetItem *item = TreeView1->currentItem();
    if (!item) {
        Msg::Info(QStringLiteral("没有选中要删除的操作员!"));
        return;
    }
    const QString code = item->data(0, Qt::UserRole).toString();
    if (code == AdministratorOperator) {
        Msg::Info(QStringLiteral("管理员不能被删除!"));
        return;
    }
    if (!Msg::Ask(QStringLiteral("是否真的要删除这个操作员?")))
        return;
    QString error;
    // A negative count from Db::Change means failure; zero rows affected still counts as success
    // and the item is removed.
    if (Db::Change(QStringLiteral("delete from sp_czyb where czybh=?"), {code}, &error) < 0) {
        Msg::Failure(error, Msg::DeleteFailed);
        return;
    }
    delete item;
}

void Tsp_qxsz_frm::SpeedButton4Click()
{
    if (!OperatorEditing())
        return;
    if (!Msg::Ask(QStringLiteral("是否真的要保存?")))
        return;
    QString error;
    // The selected operator is still the one being edited, because TreeView1 stays disabled while
    // editing.
    if (Db::Change(QStringLiteral("update sp_czyb set czyqx=? where czybh=?"),
                   {RightsStringOf(TreeView2), SelectedOperator()}, &error)
        < 0) {
        // On failure the page stays in editing, so 保存 can be tried again or 取消 used.
        Msg::Failure(error, Msg::SaveFailed);
        return;
    }
    SetOperatorEditing(false);
}

void Tsp_qxsz_frm::SpeedButton5Click()
{
    if (!OperatorEditing())
        return;
    // Unsaved toggles are discarded by reloading from the database before editing ends.
    LoadOperatorRights(TreeView2, SelectedOperator());
    SetOperatorEditing(false);
}

void Tsp_qxsz_frm::SpeedButton6Click()
{
    if (OperatorEditing())
        TreeView2->SetAllStates(TriStateTree::Checked);
}

void Tsp_qxsz_frm::SpeedButton7Click()
{
    if (OperatorEditing())
        TreeView2->SetAllStates(TriStateTree::Unchecked);
}

void Tsp_qxsz_frm::SpeedButton8Click()
{
    if (OperatorEditing())
        return;
    QTreeWidgetItem *item = TreeView1->currentItem();
    if (!item)
        return;
    // A modal dialog on the stack; it takes the operator code from Edit4 only. The administrator
    // item is allowed too: code "00000", name taken after "[00000]".
    Tsp_mmxg03_frm dialog(this);
    dialog.Edit4->setText(item->data(0, Qt::UserRole).toString());
    dialog.Edit5->setText(NameOfItem(item));
    dialog.exec();
}

void Tsp_qxsz_frm::SpeedButton9Click()
{
    // Both operator-page trees expand together, in either mode.
    TreeView2->expandAll();
    TreeView4->expandAll();
}

void Tsp_qxsz_frm::SpeedButton10Click()
{
    TreeView2->collapseAll();
    TreeView4->collapseAll();
}

void Tsp_qxsz_frm::SpeedButton11Click()
{
    close();
}

void Tsp_qxsz_frm::SpeedButton12Click()
{
    if (!OperatorEditing())
        return;
    // TreeView3 stays enabled during operator editing, so a role can be picked there.
    TreeView3->setFocus();
    const QString role = SelectedRole(TreeView3);
    // Copies the role's rights into the operator's tree only; nothing reaches sp_czyb until 保存&S.
    // For 管理员, every node becomes checked.
    if (!role.isEmpty())
        LoadRoleRights(TreeView2, role);
}

// ---------------------------------------------------------------- role page

void Tsp_qxsz_frm::SpeedButton31Click()
{
    if (RoleEditing())
        return;
    // Runs the add-role dialog modally, with this window as parent.
    Tsp_jsadd_frm dialog(this);
    dialog.exec();
}

void Tsp_qxsz_frm::SpeedButton32Click()
{
    // There is no editing check because AddRole calls this directly after selecting the new role.
    const QString role = SelectedRole(TreeView5);
    if (role.isEmpty()) {
        Msg::Info(QStringLiteral("没有选中要修改的角色!"));
        return;
    }
    if (role == AdministratorRole) {
        Msg::Info(QStringLiteral("管理员不能被修改!"));
        return;
    }
    SetRoleEditing(true);
}

void Tsp_qxsz_frm::SpeedButton33Click()
{
    if (RoleEditing())
        return;
    QTreeWidgetItem *item = TreeView5->currentItem();
    if (!item) {
        Msg::Info(QStringLiteral("没有选中要删除的角色!"));
        return;
    }
    const QString role = item->data(0, Qt::UserRole).toString();
    if (role == AdministratorRole) {
        Msg::Info(QStringLiteral("管理员不能被删除!"));
        return;
    }
    if (!Msg::Ask(QStringLiteral("是否真的要删除这个角色?")))
        return;
    QString error;
    if (Db::Change(QStringLiteral("delete from sp_jsqxb where jsmc=?"), {role}, &error) < 0) {
        Msg::Failure(error, Msg::DeleteFailed);
        return;
    }
    // The same role is removed from TreeView3 by key; TreeView5's item, the one selected, is
    // deleted last.
    for (int i = 0; i < TreeView3->topLevelItemCount(); ++i) {
        if (TreeView3->topLevelItem(i)->data(0, Qt::UserRole).toString() == role) {
            delete TreeView3->topLevelItem(i);
            break;
        }
    }
    delete item;
}

void Tsp_qxsz_frm::SpeedButton34Click()
{
    if (!RoleEditing())
        return;
    if (!Msg::Ask(QStringLiteral("是否真的要保存?")))
        return;
    // TreeView5 is disabled while editing, so this is still the role whose tree was edited.
    const QString role = SelectedRole(TreeView5);
    QString error;
    if (Db::Change(QStringLiteral("update sp_jsqxb set jsqx=? where jsmc=?"), {RightsStringOf(TreeView6), role},
                   &error)
        < 0) {
        Msg::Failure(error, Msg::SaveFailed);
        return;
    }
    // The operator page shows the same role: it follows.
    if (GroupBox3->title() == RoleTitle + role) {
        // Nodes are paired by index, which works because TreeView4 and TreeView6 are built from
        // the same ordered catalogue query; the loop stops at the shorter tree.
        const QList<QTreeWidgetItem *> from = TreeView6->Nodes();
        const QList<QTreeWidgetItem *> to = TreeView4->Nodes();
        for (int i = 0; i < from.size() && i < to.size(); ++i)
            TriStateTree::SetNodeState(to.at(i), TriStateTree::NodeState(from.at(i)));
    }
    SetRoleEditing(false);
}

void Tsp_qxsz_frm::SpeedButton35Click()
{
    if (!RoleEditing())
        return;
    // Unsaved toggles are discarded by reloading the role's stored rights.
    LoadRoleRights(TreeView6, SelectedRole(TreeView5));
    SetRoleEditing(false);
}

void Tsp_qxsz_frm::SpeedButton36Click()
{
    if (RoleEditing())
        TreeView6->SetAllStates(TriStateTree::Checked);
}

void Tsp_qxsz_frm::SpeedButton37Click()
{
    if (RoleEditing())
        TreeView6->SetAllStates(TriStateTree::Unchecked);
}

void Tsp_qxsz_frm::SpeedButton38Click()
{
    // Only the role page's tree; 展开 on the operator page handles TreeView2 and TreeView4.
    TreeView6->expandAll();
}

void Tsp_qxsz_frm::SpeedButton39Click()
{
    TreeView6->collapseAll();
}

void Tsp_qxsz_frm::SpeedButton40Click()
{
    close();
}
