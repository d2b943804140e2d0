#pragma once
// The picker of a tree-coded list: the list's editor with one more command,
// "选中&S" (or a double click anywhere in the tree), that hands the selected
// node back through the list's shared record and closes.
//
// Handshake: every showing sets the record's PickState to 0; a choice fills
// NodeCode and NodeText (both empty for the root) and adds 1; every close
// adds 1. So after the modal show PickState is 2 after a choice and 1
// without one (NodeCode and NodeText then keep their old values).
//
// The tree is built once, when the picker is created; closing only hides the
// window, so while the caller keeps it every showing presents the tree as the
// user left it. The caller frees it. The region picker alone expands the
// whole tree again at every showing.
#include "common/sp_public_unit.h"
#include "reference/sp_treeedit.h"

class TreePicker : public TreeEditor {
    Q_OBJECT
public:
    TreeNodePick &record() const { return m_record; }

public Q_SLOTS:
    void SpeedButton6Click(); // choose

protected:
    TreePicker(TreeListKind kind, TreeNodePick &record, bool expandOnShow, QWidget *parent);

    void FormShow() override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QPushButton *SpeedButton6;

private:
    TreeNodePick &m_record;
    bool m_expandOnShow;
};

class Tsp_flselect_frm : public TreePicker {
    Q_OBJECT
public:
    explicit Tsp_flselect_frm(QWidget *parent = nullptr);
};

class Tsp_bmselect_frm : public TreePicker {
    Q_OBJECT
public:
    explicit Tsp_bmselect_frm(QWidget *parent = nullptr);
};

class Tsp_dqselect_frm : public TreePicker {
    Q_OBJECT
public:
    explicit Tsp_dqselect_frm(QWidget *parent = nullptr);
};

class Tsp_hyselect_frm : public TreePicker {
    Q_OBJECT
public:
    explicit Tsp_hyselect_frm(QWidget *parent = nullptr);
};

class Tsp_wldwflselect_frm : public TreePicker {
    Q_OBJECT
public:
    explicit Tsp_wldwflselect_frm(QWidget *parent = nullptr);
};
