#pragma once
// Tree-coded reference lists: goods categories, departments, regions,
// industries and partner categories.
//
// Codes grow by four digits per level. The root "0000" is never stored; a
// first-level code is "0000" plus 0001..9999 (8 characters), a code of level
// k has 4(k+1) characters, down to level 19 (80 characters). A node's subtree
// is every code that begins with its code. Each list holds at most 10000
// codes and each node at most 9999 children.
//
// Masters keep a copy of the node's name beside its code in one dependent
// table; a rename rewrites that copy (of the node itself, not its subtree) in
// the same transaction, and a delete is refused while the dependent table
// refers to any code of the subtree.
#include <QString>
#include <QStringList>
#include <QVector>

class QTreeWidget;
class QTreeWidgetItem;

namespace TreeCode {

inline const QString Root = QStringLiteral("0000");
constexpr int DigitsPerLevel = 4;
constexpr int MaxLevel = 19;       // levels below the root
constexpr int MaxChildren = 9999;  // per node
constexpr int MaxCodes = 10000;    // per list

// Level of a code: length / 4 - 1 (the root is 0). Lengths that are no
// multiple of 4 still give length / 4 - 1; see IsValid.
int Level(const QString &code);
// The code without its last 4 characters ("" for the root).
QString Parent(const QString &code);
bool IsRoot(const QString &code);
// A code a stored row may have: length 8, 12 ... 80.
bool IsValid(const QString &code);
// The like-pattern of a node's subtree: the code followed by "%".
QString SubtreePattern(const QString &code);
// parent + the child number in 4 digits with leading zeros.
QString Child(const QString &parent, int number);

} // namespace TreeCode

enum class TreeListKind { GoodsCategories, Departments, Regions, Industries, PartnerCategories };

// Everything that tells the five lists apart.
struct TreeList {
    TreeListKind kind;
    QString table;      // "sp_flb"
    QString codeColumn; // "flbh"
    QString nameColumn; // "flmc"
    QString caption;    // root caption and window caption, "商品分类信息"
    QString nameLabel;  // label of the name field, "分类名称"
    QString addRight;   // both adds
    QString renameRight;
    QString deleteRight;
    QString editorForm; // "sp_fl_frm"
    QString pickerForm; // "sp_flselect_frm"
    QString msgNameEmpty;
    QString msgTooManyLevels;
    QString msgTooManyCodes;
    QString msgVanished;
    QString msgDeleteRefused;
    QString dependentTable;      // "sp_spb"
    QString dependentCodeColumn; // "spflbh"
    QString dependentNameColumn; // "spflmc"
};

const TreeList &TreeListOf(TreeListKind kind);
const QVector<TreeListKind> &AllTreeLists();

// Messages common to the five lists.
namespace TreeMsg {
inline const QString RootSiblingRefused = QStringLiteral("第一项只能添加子极!");
inline const QString RootRenameRefused = QStringLiteral("第一项不能修改!");
inline const QString SaveFailed = QStringLiteral("保存数据时出现错误!");
inline const QString AskDelete = QStringLiteral("指定的数据与它的子极都将被删除,真的要删除吗?");
} // namespace TreeMsg

// ---------------------------------------------------------------- tree view

struct TreeRow {
    QString code;
    QString name;
};

// The code a tree node carries (the root carries "0000").
QString TreeNodeCode(const QTreeWidgetItem *item);
// Appends a node with that caption and code as the last child of parent.
QTreeWidgetItem *AddTreeNode(QTreeWidgetItem *parent, const QString &name, const QString &code);
// The node carrying this code, or nullptr.
QTreeWidgetItem *FindTreeNode(QTreeWidget *tree, const QString &code);
// The current node's code; the root's when there is no current node.
QString SelectedNodeCode(const QTreeWidget *tree);
// Makes the node carrying this code current; false when there is none.
bool SelectTreeNode(QTreeWidget *tree, const QString &code);
// Makes the root (the first top-level node) current, when there is one.
void SelectTreeRoot(QTreeWidget *tree);

// How a tree stands: its current node and the nodes the user closed (a built
// tree has every node open).
struct TreeViewState {
    QString current = TreeCode::Root;
    QStringList collapsed;
};
TreeViewState TreeViewStateOf(QTreeWidget *tree);
// Opens every node but the collapsed ones and makes the node current (the
// root when the tree has no such node). A hidden tree stands so once its
// window has been shown as well.
void RestoreTreeView(QTreeWidget *tree, const TreeViewState &state);

// Clears the tree and fills it: the root (rootCaption, "0000"), then each row
// (taken in code order) as the last child of the node most recently placed
// one level up, when that node's code begins the row's code. Rows with a
// code length other than 8, 12 ... 80, rows whose parent is missing and every
// row below them are skipped. Returns the root.
QTreeWidgetItem *BuildCodeTree(QTreeWidget *tree, const QString &rootCaption,
                               const QVector<TreeRow> &rows);
// Reads the table in code order and builds from it. A failing read ends the
// build with the nodes placed so far and returns false.
bool BuildCodeTree(QTreeWidget *tree, const QString &rootCaption, const QString &table,
                   const QString &codeColumn, const QString &nameColumn);
bool BuildCodeTree(QTreeWidget *tree, const TreeList &list);

// ---------------------------------------------------------------- services

enum class NextCodeStatus {
    Ok,
    Full,   // the parent has a child numbered 9999 and no free number below it
    Failed, // a look-up failed or the highest child's last 4 characters are no number
};

// The code for a new child of parentCode: parent + "0001" when it has no
// child yet, else the highest child's number + 1 (gaps below it are not
// filled). After 9999 the first free number from 0001 up is taken; when
// none is free the result is empty with status Full.
QString NextTreeCode(const TreeList &list, const QString &parentCode,
                     NextCodeStatus *status = nullptr);

// Number of codes in the list's table; -1 when the query fails.
int TreeCodeCount(const TreeList &list, QString *error = nullptr);
// Whether the code is a row of the table; ok false when the query fails.
bool TreeCodeExists(const TreeList &list, const QString &code, bool *ok = nullptr);
bool InsertTreeNode(const TreeList &list, const QString &code, const QString &name,
                    QString *error = nullptr);
// Rewrites the dependent table's copy of the name for exactly this code, then
// the node's own row, in one transaction. False (and nothing written) on any
// failure.
bool RenameTreeNode(const TreeList &list, const QString &code, const QString &newName,
                    QString *error = nullptr);
// Whether the dependent table refers to the code or any code below it; ok
// false when the query fails.
bool SubtreeReferenced(const TreeList &list, const QString &code, bool *ok = nullptr,
                       QString *error = nullptr);
// Deletes the node and its whole subtree (the root: every row). Returns the
// number of rows deleted, -1 on failure.
int DeleteSubtree(const TreeList &list, const QString &code, QString *error = nullptr);
