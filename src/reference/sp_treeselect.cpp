#include "reference/sp_treeselect.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TreePicker::TreePicker(TreeListKind kind, TreeNodePick &record, bool expandOnShow,
                       QWidget *parent)
    : TreeEditor(kind, parent), m_record(record), m_expandOnShow(expandOnShow)
{
    setObjectName(list().pickerForm);
    SpeedButton6 = makeButton(QStringLiteral("SpeedButton6"), QStringLiteral("选中&S"));
    buttonColumn()->insertWidget(buttonColumn()->indexOf(SpeedButton5), SpeedButton6);
    connect(SpeedButton6, &QPushButton::clicked, this, &TreePicker::SpeedButton6Click);

    // A double click anywhere in the tree chooses the selected node (and
    // leaves the branches as they are).
    TreeView1->setExpandsOnDoubleClick(false);
    TreeView1->viewport()->installEventFilter(this);

    loadTree();
}

void TreePicker::FormShow()
{
    applyRights();
    PickerShown(m_record.PickState);
    if (m_expandOnShow)
        TreeView1->expandAll();
    focusNameField();
}

void TreePicker::SpeedButton6Click()
{
    QTreeWidgetItem *node = selectedNode();
    if (!node)
        return;
    const QString code = TreeNodeCode(node);
    if (TreeCode::IsRoot(code)) {
        m_record.NodeCode.clear();
        m_record.NodeText.clear();
    } else {
        m_record.NodeCode = code;
        m_record.NodeText = node->text(0);
    }
    PickerChose(m_record.PickState);
    accept();
}

void TreePicker::done(int result)
{
    // Every way of closing passes here (choice, "退出&Q", Esc, close box).
    if (isVisible())
        PickerClosing(m_record.PickState);
    TreeEditor::done(result);
}

bool TreePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        SpeedButton6Click();
        return true;
    }
    return TreeEditor::eventFilter(watched, event);
}

Tsp_flselect_frm::Tsp_flselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::GoodsCategories, GoodsCategoryPick, false, parent)
{
}

Tsp_bmselect_frm::Tsp_bmselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::Departments, DepartmentPick, false, parent)
{
}

Tsp_dqselect_frm::Tsp_dqselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::Regions, RegionPick, true, parent)
{
}

Tsp_hyselect_frm::Tsp_hyselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::Industries, IndustryPick, false, parent)
{
}

Tsp_wldwflselect_frm::Tsp_wldwflselect_frm(QWidget *parent)
    : TreePicker(TreeListKind::PartnerCategories, PartnerCategoryPick, false, parent)
{
}
