/*
 * Provides one editor dialog for the code trees (goods categories, departments, regions,
 * industries, partner categories), configured by the list chosen by kind. It loads the tree on the
 * first show, enables the buttons from the list's rights, and uses the name box to add a sibling
 * or child, rename or delete the selected node. Each command checks rights and input and writes to
 * the database through the tree helpers. Only after that does it change the QTreeWidget, so the
 * widget follows the stored tree. Esc in the name box or tree closes the dialog.
 */
#include "reference/sp_treeedit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/dialogs/BarButton.h"
#include "platform/dialogs/ColumnWidths.h"
#include "common/sp_public_unit.h"
#include "platform/dialogs/Messages.h"
#include "reference/NameLookup.h"

namespace {

// A failure the window does not handle itself: the command's sentence in a
// box (the technical detail goes to the fault log), and the command stops.
void ShowFailure(const QString &error, const QString &message)
{
    Msg::Failure(error, message);
}

} // namespace

TreeEditor::TreeEditor(TreeListKind kind, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_list(TreeListOf(kind))
{
    setObjectName(m_list.editorForm);
    setWindowTitle(m_list.caption);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setColumnCount(1);
    TreeView1->header()->hide();
    // Names change only through the rename button, never by editing in the tree.
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection stays visible while the name field has the focus.
    QPalette pal = TreeView1->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    TreeView1->setPalette(pal);
    // The filter catches Esc in the tree.
    TreeView1->installEventFilter(this);

    Label1 = new QLabel(m_list.nameLabel, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    // The buddy lets a mnemonic in the label focus the name box.
    Label1->setBuddy(Edit1);

    m_buttons = new QVBoxLayout;
    m_buttons->addWidget(Label1);
    m_buttons->addWidget(Edit1);
    m_buttons->addSpacing(16);
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("添加同极&J"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("添加子极&K"));
    SpeedButton3 = makeButton(QStringLiteral("SpeedButton3"), QStringLiteral("修改&E"));
    SpeedButton4 = makeButton(QStringLiteral("SpeedButton4"), QStringLiteral("删除&D"));
    SpeedButton5 = makeButton(QStringLiteral("SpeedButton5"), QStringLiteral("退出&Q"));
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        m_buttons->addWidget(b);
    m_buttons->addStretch();
    connect(SpeedButton1, &QPushButton::clicked, this, &TreeEditor::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TreeEditor::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TreeEditor::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TreeEditor::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TreeEditor::SpeedButton5Click);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(TreeView1, 1);
    layout->addLayout(m_buttons);

    // Created after the layout so that it floats above the buttons.
    LimitToColumn(Edit1, m_list.table, m_list.nameColumn);
    DBGridEh1 = new NameLookup(Edit1, m_list.table, m_list.nameColumn);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));

    setFixedSize(460, 400);
}

QPushButton *TreeEditor::makeButton(const QString &name, const QString &text)
{
    QPushButton *b = NewBarButton(this, name, text);
    // The buttons never take the focus, so a click leaves the name box focused with its text in
    // place for the command.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QTreeWidgetItem *TreeEditor::rootNode() const
{
    // The root is the first top-level item; deleting it only removes its children, so it stays in
    // place.
    return TreeView1->topLevelItem(0);
}

QTreeWidgetItem *TreeEditor::selectedNode() const
{
    // The current item, or null when the tree is empty; each command returns early on null.
    return TreeView1->currentItem();
}

void TreeEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TreeEditor::FormShow()
{
    // Rights are applied on every show, but the tree is loaded only on the first, so later shows
    // keep the widget as edited.
    applyRights();
    if (!m_loaded)
        loadTree();
    focusNameField();
}

void TreeEditor::loadTree()
{
    // A failing read leaves the nodes placed so far, without a message.
    BuildCodeTree(TreeView1, m_list);
    // Set even after a partial read, so a later show does not reload the tree.
    m_loaded = true;
    // The root starts selected, so adding a child works at once.
    TreeView1->setCurrentItem(rootNode());
    TreeView1->expandAll();
}

void TreeEditor::applyRights()
{
    SpeedButton1->setEnabled(RightsAllow(m_list.addRight));
    SpeedButton2->setEnabled(RightsAllow(m_list.addRight));
    SpeedButton3->setEnabled(RightsAllow(m_list.renameRight));
    SpeedButton4->setEnabled(RightsAllow(m_list.deleteRight));
}

void TreeEditor::focusNameField()
{
    TreeView1->setFocus();
    Edit1->setFocus();
}

bool TreeEditor::roomForAnotherCode()
{
    QString error;
    // A negative count means the query failed; a count at MaxCodes refuses any further code.
    const int count = TreeCodeCount(m_list, &error);
    if (count < 0) {
        ShowFailure(error, TreeMsg::SaveFailed);
        return false;
    }
    if (count >= TreeCode::MaxCodes) {
        Msg::Info(m_list.msgTooManyCodes);
        return false;
    }
    return true;
}

void TreeEditor::addNode(QTreeWidgetItem *parentNode, const QString &parentCode,
                         const QString &name)
{
    // NextTreeCode reports through status. Full means the parent has no free child number; any
    // other status except Ok, or a failed insert, gives the save failure message.
    NextCodeStatus status = NextCodeStatus::Ok;
    const QString code = NextTreeCode(m_list, parentCode, &status);
    if (status == NextCodeStatus::Full) {
        // Every child number of this parent is taken.
        Msg::Info(m_list.msgTooManyCodes);
        return;
    }
    if (status != NextCodeStatus::Ok || !InsertTreeNode(m_list, code, name)) {
        Msg::Info(TreeMsg::SaveFailed);
        return;
    }
    // The item is added only after the insert succeeded, so the tree never shows an unsaved node.
    AddTreeNode(parentNode, name, code);
    TreeView1->expandAll();
    Edit1->clear();
    Edit1->setFocus();
}

void TreeEditor::SpeedButton1Click()
{
    addBesideOrBelow(false);
}

void TreeEditor::SpeedButton2Click()
{
    addBesideOrBelow(true);
}

void TreeEditor::addBesideOrBelow(bool below)
{
    QTreeWidgetItem *node = selectedNode();
    // Rights are checked again here, not only through the disabled buttons; with no selected node
    // nothing happens.
    if (!RightsAllow(m_list.addRight) || !node)
        return;
    const QString name = Edit1->text();
    const QString code = TreeNodeCode(node);
    if (name.isEmpty()) {
        Msg::Info(m_list.msgNameEmpty);
        Edit1->setFocus();
        return;
    }
    const int level = TreeCode::Level(code);
    // A child is one level deeper than the selected node and a sibling the same level. If MaxLevel
    // were 3, a level 3 node could get a sibling but not a child.
    if (below ? level >= TreeCode::MaxLevel : level > TreeCode::MaxLevel) {
        Msg::Info(m_list.msgTooManyLevels);
        return;
    }
    if (!roomForAnotherCode())
        return;
    // The root has no parent to add a sibling under, so only a child can be added to it.
    const bool root = TreeCode::IsRoot(code);
    if (root && !below) {
        Msg::Info(TreeMsg::RootSiblingRefused);
        return;
    }
    bool ok = false;
    // A non-root node is looked up first: ok false means the query failed, ok true with no row
    // means its code is no longer stored.
    if (!root && !TreeCodeExists(m_list, code, &ok)) {
        Msg::Info(ok ? m_list.msgVanished : TreeMsg::SaveFailed);
        return;
    }
    if (below)
        addNode(node, code, name);
    else
        addNode(node->parent(), TreeCode::Parent(code), name);
}

void TreeEditor::SpeedButton3Click()
{
    QTreeWidgetItem *node = selectedNode();
    if (!RightsAllow(m_list.renameRight) || !node)
        return;
    const QString name = Edit1->text();
    const QString code = TreeNodeCode(node);
    if (TreeCode::IsRoot(code)) {
        Msg::Info(TreeMsg::RootRenameRefused);
        Edit1->setFocus();
        return;
    }
    if (name.isEmpty()) {
        Msg::Info(m_list.msgNameEmpty);
        Edit1->setFocus();
        return;
    }
    // An unchanged name skips the database write but still clears the box as after a rename.
    if (name != node->text(0) && !RenameTreeNode(m_list, code, name)) {
        Msg::Info(TreeMsg::SaveFailed);
        return;
    }
    node->setText(0, name);
    Edit1->clear();
    Edit1->setFocus();
}

void TreeEditor::SpeedButton4Click()
{
    QTreeWidgetItem *node = selectedNode();
    if (!RightsAllow(m_list.deleteRight) || !node)
        return;
    const QString code = TreeNodeCode(node);
    bool ok = false;
    QString error;
    // A node whose subtree is still referenced cannot be deleted; ok false means the check itself
    // failed.
    const bool referenced = SubtreeReferenced(m_list, code, &ok, &error);
    if (!ok) {
        ShowFailure(error, Msg::DeleteFailed);
        return;
    }
    if (referenced) {
        Msg::Info(m_list.msgDeleteRefused);
        return;
    }
    if (!Msg::Ask(TreeMsg::AskDelete))
        return;
    // A negative result means the delete failed, and the widget is left as it was.
    if (DeleteSubtree(m_list, code, &error) < 0) {
        ShowFailure(error, Msg::DeleteFailed);
        return;
    }
    QTreeWidgetItem *parent = node->parent();
    // The root item has no parent; it stays and loses only its children.
    if (!parent) {
        qDeleteAll(node->takeChildren());
        return;
    }
    // The selection moves to a neighbour, the parent at the latest.
    const int at = parent->indexOfChild(node);
    // Deleting child 2 of 3 selects the old child 3, deleting the last of 3 selects child 2, and
    // deleting an only child selects the parent.
    QTreeWidgetItem *next = parent->child(at + 1);
    if (!next)
        next = at > 0 ? parent->child(at - 1) : parent;
    // The selection moves before the delete, so the current item is never one that has been freed;
    // delete also removes the node's child items.
    TreeView1->setCurrentItem(next);
    delete node;
}

void TreeEditor::SpeedButton5Click()
{
    close();
}

bool TreeEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Only Esc in the name box or tree is handled; it closes the dialog like the exit button and
    // is consumed.
    if ((watched == Edit1 || watched == TreeView1) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        SpeedButton5Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Each list kind gets its own class over the same editor.
Tsp_fl_frm::Tsp_fl_frm(QWidget *parent) : TreeEditor(TreeListKind::GoodsCategories, parent) {}
Tsp_bm_frm::Tsp_bm_frm(QWidget *parent) : TreeEditor(TreeListKind::Departments, parent) {}
Tsp_dq_frm::Tsp_dq_frm(QWidget *parent) : TreeEditor(TreeListKind::Regions, parent) {}
Tsp_hy_frm::Tsp_hy_frm(QWidget *parent) : TreeEditor(TreeListKind::Industries, parent) {}
Tsp_wldwfl_frm::Tsp_wldwfl_frm(QWidget *parent)
    : TreeEditor(TreeListKind::PartnerCategories, parent)
{
}
