#pragma once
// The picker of a tree-coded list: the list's editor with one more command,
// "选中&S" (or a double click anywhere in the tree), that hands the selected
// node back to its caller and closes.
//
// Every showing empties choice(); a choice fills it with the node's code and
// text (both empty for the root). So after the modal show choice() holds the
// node chosen, or nothing when the picker was closed without a choice.
//
// The tree is built once, when the picker is created; closing only hides the
// window, so while the caller keeps it (KeptPicker, ReferencePicker.h) every
// showing presents the tree as the user left it. The region picker alone
// expands the whole tree again at every showing. What a showing leaves (the
// selected node and the closed branches) is one state per list, whichever
// caller shows its picker next: a caller's picker that another caller's
// showing came before reads its tree again and stands as that one left it.
#include <optional>

#include "reference/sp_treeedit.h"

// The node a tree picker hands back (regions, industries, departments, goods
// and partner categories). The root gives an empty code and text.
struct TreeNodePick {
    QString NodeCode;
    QString NodeText;
};

class TreePicker : public TreeEditor {
    Q_OBJECT
public:
    using Choice = TreeNodePick;
    const std::optional<TreeNodePick> &choice() const { return m_choice; }

    // What a showing leaves for the next one (ReferencePicker.h).
    using Memory = TreeViewState;
    Memory remember() const;
    void recall(const Memory &memory);

public Q_SLOTS:
    void SpeedButton6Click(); // choose

protected:
    TreePicker(TreeListKind kind, bool expandOnShow, QWidget *parent);

    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QPushButton *SpeedButton6;

private:
    std::optional<TreeNodePick> m_choice;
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
