/*
 * Turns the tree editor into a picker. The constructor puts a choose button just above the close
 * button, sends double clicks in the tree to that button's slot, and builds the tree once. Each
 * showing applies the rights, empties the choice, optionally expands the tree and focuses the name
 * field. Choosing fills the choice and accepts. remember and recall carry the tree's state from
 * one picker of a list to another; recall reads the table again before restoring.
 */
#include "reference/sp_treeselect.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TreePicker::TreePicker(TreeListKind kind, bool expandOnShow, QWidget *parent)
    : TreeEditor(kind, parent), m_expandOnShow(expandOnShow)
{
    setObjectName(list().pickerForm);
    SpeedButton6 = makeButton(QStringLiteral("SpeedButton6"), QStringLiteral("选中&S"));
    // Inserting at the close button's index places choose directly above it. If the close button
    // were not in the column, indexOf would give -1 and insertWidget would append at the end.
    buttonColumn()->insertWidget(buttonColumn()->indexOf(SpeedButton5), SpeedButton6);
    connect(SpeedButton6, &QPushButton::clicked, this, &TreePicker::SpeedButton6Click);

    // A double click anywhere in the tree chooses the selected node (and
    // leaves the branches as they are).
    TreeView1->setExpandsOnDoubleClick(false);
    // Mouse events reach the tree's viewport, not the tree widget, so the filter has to sit on the
    // viewport.
    TreeView1->viewport()->installEventFilter(this);

    // FormShow is overridden below and never builds the tree, so this call is the picker's only
    // build until recall.
    loadTree();
}

void TreePicker::FormShow()
{
    applyRights();
    // Emptied on every showing, so closing without a choice leaves choice() empty.
    m_choice.reset();
    if (m_expandOnShow)
        TreeView1->expandAll();
    focusNameField();
}

TreePicker::Memory TreePicker::remember() const
{
    return TreeViewStateOf(TreeView1);
}

void TreePicker::recall(const Memory &memory)
{
    loadTree(); // nodes another caller's picker added are there
    RestoreTreeView(TreeView1, memory);
}

void TreePicker::SpeedButton6Click()
{
    QTreeWidgetItem *node = selectedNode();
    if (!node)
        return;
    const QString code = TreeNodeCode(node);
    // Choosing the root yields a pick with an empty code and text, not the root's own code.
    m_choice = TreeCode::IsRoot(code) ? TreeNodePick{} : TreeNodePick{code, node->text(0)};
    accept();
}

bool TreePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        SpeedButton6Click();
        // Returning true stops the viewport's own double-click handling.
        return true;
    }
    return TreeEditor::eventFilter(watched, event);
}

Tsp_flselect_frm::Tsp_flselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::GoodsCategories, false, parent)
{
}

Tsp_bmselect_frm::Tsp_bmselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::Departments, false, parent)
{
}

Tsp_dqselect_frm::Tsp_dqselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::Regions, true, parent)
{
}

Tsp_hyselect_frm::Tsp_hyselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::Industries, false, parent)
{
}

Tsp_wldwflselect_frm::Tsp_wldwflselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::PartnerCategories, false, parent)
{
}
