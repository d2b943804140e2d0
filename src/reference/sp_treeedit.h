#pragma once
// The editor of a tree-coded list: the whole hierarchy under one root node,
// a name field with its look-up list, and the commands "添加同极&J" (add a
// sibling of the selected node), "添加子极&K" (add a child), "修改&E"
// (rename), "删除&D" (delete with the subtree) and "退出&Q".
//
// The name field serves every command; selecting a node does not copy its
// caption into it. After the tree is built the window never reloads: every
// change goes to the database and to the tree in place, a new node as the
// last child of its parent. Enter in the name field only serves the look-up
// list; Esc in the field or in the tree closes the window.
//
// The five lists are one design; Tsp_fl_frm, Tsp_bm_frm, Tsp_dq_frm,
// Tsp_hy_frm and Tsp_wldwfl_frm only put their list in. The main menu
// creates the editor, shows it modally and frees it.
#include <QDialog>

#include "reference/TreeCode.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class NameLookup;

class TreeEditor : public QDialog {
    Q_OBJECT
public:
    const TreeList &list() const { return m_list; }
    QTreeWidget *treeView() const { return TreeView1; }
    QLineEdit *nameEdit() const { return Edit1; }
    NameLookup *nameLookup() const { return DBGridEh1; }
    QTreeWidgetItem *rootNode() const;
    QTreeWidgetItem *selectedNode() const;

public Q_SLOTS:
    void SpeedButton1Click(); // add sibling
    void SpeedButton2Click(); // add child
    void SpeedButton3Click(); // rename
    void SpeedButton4Click(); // delete with subtree
    void SpeedButton5Click(); // close

protected:
    TreeEditor(TreeListKind kind, QWidget *parent);

    // Every showing: rights; the first also builds the tree.
    virtual void FormShow();
    // Reads the table, builds the tree, selects the root and expands all.
    void loadTree();
    // Enables the editing commands by the list's rights codes.
    void applyRights();
    void focusNameField();
    QVBoxLayout *buttonColumn() const { return m_buttons; }
    // A command button (takes no focus, never the dialog's default); the
    // caller places it in buttonColumn().
    QPushButton *makeButton(const QString &name, const QString &text);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QTreeWidget *TreeView1;
    QLabel *Label1;
    QLineEdit *Edit1;
    NameLookup *DBGridEh1;
    QPushButton *SpeedButton1;
    QPushButton *SpeedButton2;
    QPushButton *SpeedButton3;
    QPushButton *SpeedButton4;
    QPushButton *SpeedButton5;

private:
    // Count limit: false (message shown) when no code may be added.
    bool roomForAnotherCode();
    // "添加同级" (below: false) and "添加下级" (below: true): the name, the
    // depth (a sibling of a node at the deepest level is allowed, a child
    // not), the count limit, then the node itself (a sibling of the root is
    // refused; the node must still exist, the root always does).
    void addBesideOrBelow(bool below);
    void addNode(QTreeWidgetItem *parentNode, const QString &parentCode, const QString &name);

    const TreeList &m_list;
    QVBoxLayout *m_buttons = nullptr;
    bool m_loaded = false;
};

class Tsp_fl_frm : public TreeEditor {
    Q_OBJECT
public:
    explicit Tsp_fl_frm(QWidget *parent = nullptr);
};

class Tsp_bm_frm : public TreeEditor {
    Q_OBJECT
public:
    explicit Tsp_bm_frm(QWidget *parent = nullptr);
};

class Tsp_dq_frm : public TreeEditor {
    Q_OBJECT
public:
    explicit Tsp_dq_frm(QWidget *parent = nullptr);
};

class Tsp_hy_frm : public TreeEditor {
    Q_OBJECT
public:
    explicit Tsp_hy_frm(QWidget *parent = nullptr);
};

class Tsp_wldwfl_frm : public TreeEditor {
    Q_OBJECT
public:
    explicit Tsp_wldwfl_frm(QWidget *parent = nullptr);
};
