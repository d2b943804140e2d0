#pragma once
// The permissions window "权限设置" (a child window of the main window) with
// its two pages:
//  - "操作员权限设置": the operators (first the administrator "[00000]管理员"),
//    the selected operator's permission tree, the roles and the selected
//    role's tree (view only); an operator's rights are edited in his tree
//    or taken over from a role with "分配", and kept by "保存&S";
//  - "角色权限设置": the roles (first the built-in "管理员") and the selected
//    role's tree.
// The trees are built from the permission catalogue sp_xtqxb. A rights
// string lists every node in tree order as code + "_" + state + "/"; the
// administrator and the role "管理员" always show every node checked and
// cannot be changed. Each page is browsing or editing; the trees change only
// while their page is editing.
#include <QString>
#include <QWidget>

class DataSet;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TriStateTree;
class Tsp_ryselect02_frm;

inline const QString AdministratorOperator = QStringLiteral("00000");
inline const QString AdministratorRole = QStringLiteral("管理员");

// Fills a tree from the permission catalogue ("order by px"), every node
// checked, each carrying its permission code. False (error set) when the
// catalogue cannot be read.
bool BuildPermissionTree(QTreeWidget *tree, QString *error = nullptr);
// The rights string of a tree's states.
QString RightsStringOf(const TriStateTree *tree);
// Sets every node from a rights string: "2" after the node's code and its
// "_" checks it, "3" makes it partly checked, anything else or a code not in
// the string unchecks it.
void LoadRightsString(TriStateTree *tree, const QString &rights);

class Tsp_qxsz_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_qxsz_frm(QWidget *parent = nullptr);
    ~Tsp_qxsz_frm() override;

    QTabWidget *PageControl1 = nullptr;
    // operator page
    QGroupBox *GroupBox1 = nullptr; // "操作员:"
    QTreeWidget *TreeView1 = nullptr; // operators
    QGroupBox *GroupBox2 = nullptr; // "操作员权限列表:"
    TriStateTree *TreeView2 = nullptr;
    QGroupBox *GroupBox3 = nullptr; // "角色:"
    QTreeWidget *TreeView3 = nullptr; // roles
    QGroupBox *GroupBox4 = nullptr; // "角色权限列表:"
    TriStateTree *TreeView4 = nullptr; // view only
    QPushButton *SpeedButton1 = nullptr;  // 添加&N
    QPushButton *SpeedButton2 = nullptr;  // 修改&E
    QPushButton *SpeedButton3 = nullptr;  // 删除&D
    QPushButton *SpeedButton4 = nullptr;  // 保存&S
    QPushButton *SpeedButton5 = nullptr;  // 取消&C
    QPushButton *SpeedButton6 = nullptr;  // 全选&T
    QPushButton *SpeedButton7 = nullptr;  // 全空&W
    QPushButton *SpeedButton8 = nullptr;  // 修改密码&T
    QPushButton *SpeedButton9 = nullptr;  // 展开&R
    QPushButton *SpeedButton10 = nullptr; // 收缩&M
    QPushButton *SpeedButton11 = nullptr; // 退出&Q
    QPushButton *SpeedButton12 = nullptr; // 分配
    // role page
    QGroupBox *GroupBox5 = nullptr; // "角色:"
    QTreeWidget *TreeView5 = nullptr; // roles
    QGroupBox *GroupBox6 = nullptr; // "角色权限列表:"
    TriStateTree *TreeView6 = nullptr;
    QPushButton *SpeedButton31 = nullptr; // 添加&N
    QPushButton *SpeedButton32 = nullptr; // 修改&E
    QPushButton *SpeedButton33 = nullptr; // 删除&D
    QPushButton *SpeedButton34 = nullptr; // 保存&S
    QPushButton *SpeedButton35 = nullptr; // 取消&C
    QPushButton *SpeedButton36 = nullptr; // 全选&T
    QPushButton *SpeedButton37 = nullptr; // 全空&W
    QPushButton *SpeedButton38 = nullptr; // 展开&R
    QPushButton *SpeedButton39 = nullptr; // 收缩&M
    QPushButton *SpeedButton40 = nullptr; // 退出&Q

    DataSet *ADOQuery1 = nullptr; // operators but the administrator
    DataSet *ADOQuery2 = nullptr; // roles but "管理员"
    Tsp_ryselect02_frm *OperatorPicker = nullptr; // made on the first 添加&N

    // The selected operator's code / role's name; empty when none.
    QString SelectedOperator() const;
    QString SelectedRole(const QTreeWidget *list) const;
    bool OperatorEditing() const;
    bool RoleEditing() const;

    void LoadOperatorRights(TriStateTree *tree, const QString &code);
    void LoadRoleRights(TriStateTree *tree, const QString &role);

    // For the operator picker and the add-role dialog: writes the new row,
    // lists and selects it and starts editing its rights. False (after the
    // error message) when the row could not be written.
    bool AddOperator(const QString &code, const QString &name, const QString &encodedPassword);
    bool AddRole(const QString &name);

public Q_SLOTS:
    void FormShow();
    void TreeView1Change();
    void TreeView3Change();
    void TreeView5Change();
    void TreeView2MouseDown(QTreeWidgetItem *node);
    void TreeView6MouseDown(QTreeWidgetItem *node);
    // operator page
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    // role page
    void SpeedButton31Click();
    void SpeedButton32Click();
    void SpeedButton33Click();
    void SpeedButton34Click();
    void SpeedButton35Click();
    void SpeedButton36Click();
    void SpeedButton37Click();
    void SpeedButton38Click();
    void SpeedButton39Click();
    void SpeedButton40Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadLists();
    void SetOperatorEditing(bool editing);
    void SetRoleEditing(bool editing);
    bool m_shown = false;
};
