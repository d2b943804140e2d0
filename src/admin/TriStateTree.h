#pragma once
// The tri-state trees of the permissions window and of data clearing: every
// node shows a state picture in front of its caption, 1 unchecked, 2 checked,
// 3 partly checked (some but not all of its descendants checked). A node
// carries a text of its own in Qt::UserRole (a permission code, a table
// list).
//
// A press of the left mouse button on a node's state picture is reported by
// statePictureClicked; the window decides whether it toggles the node
// (ToggleNode), so a tree can be view-only while a page is browsing.
#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QVector>

class TriStateTree : public QTreeWidget {
    Q_OBJECT
public:
    enum State { Unchecked = 1, Checked = 2, PartlyChecked = 3 };

    explicit TriStateTree(QWidget *parent = nullptr);

    static int NodeState(const QTreeWidgetItem *node);
    static void SetNodeState(QTreeWidgetItem *node, int state);
    static QString NodeData(const QTreeWidgetItem *node);

    // Every node, parents before their children (tree order).
    QList<QTreeWidgetItem *> Nodes() const;
    void SetAllStates(int state);
    bool AnyChecked() const;
    // The rectangle of a node's state picture, in viewport coordinates.
    QRect StatePictureRect(QTreeWidgetItem *node) const;

Q_SIGNALS:
    void statePictureClicked(QTreeWidgetItem *node);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// One catalogue row: its caption, its own text and its level key, whose
// length 2, 4, 6, 8 or 10 gives the level 1 to 5.
struct TreeCatalogueRow {
    QString caption;
    QString data;
    QString levelKey;
};

// Fills the tree from catalogue rows in their order: a row of level n hangs
// under the last node of level n-1 added before it; rows with another key
// length (or without a node one level up) add no node. Every node gets
// `state`.
void BuildLevelTree(QTreeWidget *tree, const QVector<TreeCatalogueRow> &rows, int state);

// The tri-state rules.
// The node and all its descendants get `state`.
void SetSubtreeState(QTreeWidgetItem *node, int state);
// From the node upward: a node with children is checked when all of them
// are, else partly checked; a node without children is checked.
void UpdateAncestorsAfterCheck(QTreeWidgetItem *node);
// From the node's parent upward: partly checked when any child is checked or
// partly checked, else unchecked.
void UpdateAncestorsAfterUncheck(QTreeWidgetItem *node);
// A click on the state picture: a checked node is unchecked with all its
// descendants, anything else checked with all of them; then the ancestors
// follow.
void ToggleNode(QTreeWidgetItem *node);
