/*
 * Keeps each node's state in the check state role of column 0, mapped between the enum 1/2/3 and
 * Qt::CheckState, and its own text in Qt::UserRole. BuildLevelTree fills a tree from level-keyed
 * rows. A press on a check picture becomes statePictureClicked instead of a check change. The
 * window answers with ToggleNode, which sets the subtree first and then walks the ancestors
 * upward.
 */
#include "admin/TriStateTree.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {
Qt::CheckState ToCheckState(int state)
{
    switch (state) {
    case TriStateTree::Checked: return Qt::Checked;
    case TriStateTree::PartlyChecked: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
    }
}
} // namespace

TriStateTree::TriStateTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
}

int TriStateTree::NodeState(const QTreeWidgetItem *node)
{
    switch (node->checkState(0)) {
    case Qt::Checked: return Checked;
    case Qt::PartiallyChecked: return PartlyChecked;
    default: return Unchecked;
    }
}

void TriStateTree::SetNodeState(QTreeWidgetItem *node, int state)
{
    // The picture only: the node is not user-checkable, so neither a click
    // nor the space bar changes it behind the window's back.
    node->setData(0, Qt::CheckStateRole, ToCheckState(state));
}

QString TriStateTree::NodeData(const QTreeWidgetItem *node)
{
    return node->data(0, Qt::UserRole).toString();
}

QList<QTreeWidgetItem *> TriStateTree::Nodes() const
{
    QList<QTreeWidgetItem *> out;
    // QTreeWidgetItemIterator needs a non-const tree, hence the cast; it walks depth-first, so
    // parents come before their children.
    for (QTreeWidgetItemIterator it(const_cast<TriStateTree *>(this)); *it; ++it)
        out << *it;
    return out;
}

void TriStateTree::SetAllStates(int state)
{
    for (QTreeWidgetItem *node : Nodes())
        SetNodeState(node, state);
}

bool TriStateTree::AnyChecked() const
{
    for (QTreeWidgetItem *node : Nodes())
        if (NodeState(node) == Checked)
            return true;
    return false;
}

// Asks the style where it draws the check indicator for this row, given the row's rectangle,
// features, check state and text.
QRect TriStateTree::StatePictureRect(QTreeWidgetItem *node) const
{
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.rect = visualItemRect(node);
    opt.index = indexFromItem(node);
    opt.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.checkState = node->checkState(0);
    opt.text = node->text(0);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, this);
}

void TriStateTree::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        QTreeWidgetItem *node = itemAt(event->position().toPoint());
        // Presses elsewhere on the row, and presses of other buttons, go to QTreeWidget for the
        // usual selection and expansion; a picture press selects the node here and skips the base
        // handler.
        if (node && StatePictureRect(node).contains(event->position().toPoint())) {
            setCurrentItem(node);
            emit statePictureClicked(node);
            event->accept();
            return;
        }
    }
    QTreeWidget::mousePressEvent(event);
}

void BuildLevelTree(QTreeWidget *tree, const QVector<TreeCatalogueRow> &rows, int state)
{
    tree->clear();
    // last[i] is the latest node of level i+1. For keys "01", "0101", "02", "020101": "0101" hangs
    // under "01"; "02" clears last[1..4]; "020101" (level 3) finds last[1] empty and is skipped.
    QTreeWidgetItem *last[5] = {}; // the last node added on levels 1 to 5
    for (const TreeCatalogueRow &row : rows) {
        const int length = row.levelKey.size();
        // Keys that are empty, odd or longer than ten characters are skipped without touching
        // last, so the rows after them still chain correctly.
        if (length < 2 || length > 10 || length % 2 != 0)
            continue;
        const int level = length / 2;
        QTreeWidgetItem *node = nullptr;
        if (level == 1) {
            node = new QTreeWidgetItem(tree);
        } else if (last[level - 2]) {
            node = new QTreeWidgetItem(last[level - 2]);
        } else {
            continue;
        }
        node->setText(0, row.caption);
        node->setData(0, Qt::UserRole, row.data);
        // Replacing the default flags drops user checking and dragging.
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        TriStateTree::SetNodeState(node, state);
        last[level - 1] = node;
        // Clearing the deeper levels keeps a later deep row from hanging under a node of an
        // earlier branch.
        for (int deeper = level; deeper < 5; ++deeper)
            last[deeper] = nullptr;
    }
}

void SetSubtreeState(QTreeWidgetItem *node, int state)
{
    TriStateTree::SetNodeState(node, state);
    for (int i = 0; i < node->childCount(); ++i)
        SetSubtreeState(node->child(i), state);
}

void UpdateAncestorsAfterCheck(QTreeWidgetItem *node)
{
    // Each ancestor is recomputed from its children's already updated states: checking one of two
    // children makes the parent partly checked, and checking the second makes it checked.
    for (QTreeWidgetItem *n = node; n; n = n->parent()) {
        bool all = true;
        for (int i = 0; i < n->childCount() && all; ++i)
            all = TriStateTree::NodeState(n->child(i)) == TriStateTree::Checked;
        TriStateTree::SetNodeState(n, all ? TriStateTree::Checked : TriStateTree::PartlyChecked);
    }
}

void UpdateAncestorsAfterUncheck(QTreeWidgetItem *node)
{
    // Starts at the parent because the node and its subtree were just unchecked; unchecking one of
    // two checked children leaves the parent partly checked.
    for (QTreeWidgetItem *n = node->parent(); n; n = n->parent()) {
        bool any = false;
        for (int i = 0; i < n->childCount() && !any; ++i)
            any = TriStateTree::NodeState(n->child(i)) != TriStateTree::Unchecked;
        TriStateTree::SetNodeState(n, any ? TriStateTree::PartlyChecked : TriStateTree::Unchecked);
    }
}

void ToggleNode(QTreeWidgetItem *node)
{
    if (TriStateTree::NodeState(node) == TriStateTree::Checked) {
        SetSubtreeState(node, TriStateTree::Unchecked);
        UpdateAncestorsAfterUncheck(node);
    } else {
        SetSubtreeState(node, TriStateTree::Checked);
        UpdateAncestorsAfterCheck(node);
    }
}
