/*
 * Handles four-digit-per-level tree codes, the table of the five tree lists, the QTreeWidget that
 * shows one list, and SQL services on a list's table. A code lives in two places: each tree item
 * stores it under Qt::UserRole, and each table row holds it in codeColumn. The find, select and
 * view-state functions map between the two by scanning the items. BuildCodeTree needs its rows
 * sorted by code, because a row can only attach to the node placed last one level up. The services
 * paste the TreeList's table and column names into the SQL text and bind codes and names as values
 * through Db.
 */
#include "reference/TreeCode.h"

#include <QEvent>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "platform/db/Database.h"

// ---------------------------------------------------------------- codes

namespace TreeCode {

int Level(const QString &code)
{
    // Example: "00000003" has 8 characters, so 8 / 4 - 1 = 1, and "0000" gives 0. A 6-character
    // code also gives 0 because 6 / 4 = 1, which is why callers check IsValid first.
    return code.length() / DigitsPerLevel - 1;
}

QString Parent(const QString &code)
{
    // Example: "00000003" gives "0000". qMax keeps the count from going negative, so a code
    // shorter than 4 characters gives "" rather than the whole string.
    return code.left(qMax(0, code.length() - DigitsPerLevel));
}

bool IsRoot(const QString &code)
{
    return code == Root;
}

bool IsValid(const QString &code)
{
    const int len = code.length();
    // The lower bound of 8 excludes the root "0000", which is never stored. The upper bound is (19
    // + 1) * 4 = 80.
    return len % DigitsPerLevel == 0 && len >= 2 * DigitsPerLevel
           && len <= (MaxLevel + 1) * DigitsPerLevel;
}

QString SubtreePattern(const QString &code)
{
    // The pattern is used with SQL like, so it matches the code itself and every code that starts
    // with it.
    return code + QLatin1Char('%');
}

QString Child(const QString &parent, int number)
{
    // Example: Child("0000", 12) gives "00000012". A number above 9999 would give five digits, and
    // NextTreeCode keeps its numbers at or below MaxChildren.
    return parent + QStringLiteral("%1").arg(number, DigitsPerLevel, 10, QLatin1Char('0'));
}

} // namespace TreeCode

// ---------------------------------------------------------------- the five lists

namespace {

const QHash<TreeListKind, TreeList> &Lists()
{
    // Built once, on the first call. Each entry follows TreeList's field order: kind, table, code
    // and name columns, caption, name label, the three rights, editor and picker forms, the five
    // messages, then the dependent table with its code and name columns.
    static const QHash<TreeListKind, TreeList> lists = [] {
        const QVector<TreeList> all = {
            {TreeListKind::GoodsCategories, "sp_flb", "flbh", "flmc", "商品分类信息", "分类名称",
             "03b4f1z", "03b4f2z", "03b4f3z", "sp_fl_frm", "sp_flselect_frm",
             "分类名称不能为空!",
             "商品分类的级别太多,不符合实际,本次操作失败!",
             "商品分类数太多,不符合实际,本次操作失败!",
             "您选中的商品分类信息可能被删除掉了,请重新打开此界面!",
             "商品表中已经存在这类商品了,不能删除!",
             "sp_spb", "spflbh", "spflmc"},
            {TreeListKind::Departments, "sp_bmb", "bmbh", "bmmc", "部门信息", "部门名称",
             "03a1f1z", "03a1f2z", "03a1f3z", "sp_bm_frm", "sp_bmselect_frm",
             "部门名称不能为空!",
             "部门的级别太多,不符合实际,本次操作失败!",
             "部门数太多,不符合实际,本次操作失败!",
             "您选中的部门信息可能被删除掉了,请重新打开此界面!",
             "这个部门已经有人员信息了,不能删除!",
             "sp_ryb", "bmbh", "rybm"},
            {TreeListKind::Regions, "sp_dqb", "dqbh", "dqmc", "地区信息", "地区名称",
             "03a9f1z", "03a9f2z", "03a9f3z", "sp_dq_frm", "sp_dqselect_frm",
             "地区名称不能为空!",
             "地区的级别太多,不符合实际,本次操作失败!",
             "地区数太多,不符合实际,本次操作失败!",
             "您选中的地区信息可能被删除掉了,请重新打开此界面!",
             "这个地区已经有往来单位信息了,不能删除!",
             "sp_wldwb", "dqbh", "dqmc"},
            {TreeListKind::Industries, "sp_hyb", "hybh", "hymc", "行业信息", "行业名称",
             "03b1f1z", "03b1f2z", "03b1f3z", "sp_hy_frm", "sp_hyselect_frm",
             "行业名称不能为空!",
             "行业的级别太多,不符合实际,本次操作失败!",
             "行业数太多,不符合实际,本次操作失败!",
             "您选中的行业信息可能被删除掉了,请重新打开此界面!",
             "这个行业已经有往来单位信息了,不能删除!",
             "sp_wldwb", "hybh", "hymc"},
            {TreeListKind::PartnerCategories, "sp_wldwflb", "flbh", "flmc", "往来单位分类",
             "分类名称", "03b2f1z", "03b2f2z", "03b2f3z", "sp_wldwfl_frm",
             "sp_wldwflselect_frm",
             "分类名称不能为空!",
             "分类的级别太多,不符合实际,本次操作失败!",
             "分类数太多,不符合实际,本次操作失败!",
             "您选中的往来单位分类可能被删除掉了,请重新打开此界面!",
             "这个分类已经在往来单位信息中使用了,不能删除!",
             "sp_wldwb", "flbh", "flmc"},
        };
        QHash<TreeListKind, TreeList> h;
        for (const TreeList &l : all)
            h.insert(l.kind, l);
        return h;
    }();
    return lists;
}

} // namespace

const TreeList &TreeListOf(TreeListKind kind)
{
    // All five TreeListKind values are inserted above, so find never returns end() for a value of
    // the enum.
    return *Lists().find(kind);
}

const QVector<TreeListKind> &AllTreeLists()
{
    // Same order as the enum's declaration.
    static const QVector<TreeListKind> all = {TreeListKind::GoodsCategories,
                                              TreeListKind::Departments, TreeListKind::Regions,
                                              TreeListKind::Industries,
                                              TreeListKind::PartnerCategories};
    return all;
}

// ---------------------------------------------------------------- tree view

QString TreeNodeCode(const QTreeWidgetItem *item)
{
    // A null item gives an empty string, not "0000".
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QTreeWidgetItem *AddTreeNode(QTreeWidgetItem *parent, const QString &name, const QString &code)
{
    // Passing the parent item to the constructor appends the new item as the parent's last child.
    auto *item = new QTreeWidgetItem(parent, QStringList{name});
    item->setData(0, Qt::UserRole, code);
    return item;
}

QTreeWidgetItem *FindTreeNode(QTreeWidget *tree, const QString &code)
{
    // The iterator visits every item, collapsed or not, so each lookup costs one full walk. When a
    // code appears twice, the first item in walk order wins.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (TreeNodeCode(*it) == code)
            return *it;
    return nullptr;
}

QString SelectedNodeCode(const QTreeWidget *tree)
{
    const QTreeWidgetItem *item = tree->currentItem();
    // An empty tree also reports "0000".
    return item ? TreeNodeCode(item) : TreeCode::Root;
}

bool SelectTreeNode(QTreeWidget *tree, const QString &code)
{
    QTreeWidgetItem *item = FindTreeNode(tree, code);
    if (item)
        tree->setCurrentItem(item);
    return item != nullptr;
}

void SelectTreeRoot(QTreeWidget *tree)
{
    // BuildCodeTree creates exactly one top-level item, the root.
    if (tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(0));
}

TreeViewState TreeViewStateOf(QTreeWidget *tree)
{
    TreeViewState state;
    state.current = SelectedNodeCode(tree);
    // Only nodes that have children are recorded, since a leaf's expanded flag shows nothing.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->childCount() > 0 && !(*it)->isExpanded())
            state.collapsed << TreeNodeCode(*it);
    return state;
}

namespace {

void CloseBranches(QTreeWidget *tree, const QStringList &codes)
{
    // Each code costs one full walk of the tree. Codes no longer in the tree are skipped.
    for (const QString &code : codes)
        if (QTreeWidgetItem *node = FindTreeNode(tree, code))
            node->setExpanded(false);
}

// A tree whose current node was set while it was hidden opens the branches
// above that node when it is shown, to show the node. This closes them again
// once the tree's window has been shown (its children are shown before it),
// and then goes.
class BranchesClosedOnShow : public QObject {
public:
    // Lets RestoreTreeView find a pending instance with findChild.
    static constexpr const char *Name = "BranchesClosedOnShow";

    BranchesClosedOnShow(QTreeWidget *tree, const QStringList &codes)
        : QObject(tree), m_tree(tree), m_window(tree->window()), m_codes(codes)
    {
        setObjectName(QLatin1String(Name));
        // It filters the window, not the tree, because the window's Show arrives after its
        // children are shown, by which time the tree has opened its branches.
        m_window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is removed before the branches are closed, so a second Show arriving before
        // deleteLater runs does nothing.
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            CloseBranches(m_tree, m_codes);
            deleteLater();
        }
        // Returning false lets the Show event still reach the window.
        return false;
    }

private:
    QTreeWidget *m_tree;
    QWidget *m_window;
    QStringList m_codes;
};

} // namespace

void RestoreTreeView(QTreeWidget *tree, const TreeViewState &state)
{
    // Drops the pending closer from an earlier restore, so only the latest state is applied on
    // show. Only direct children of the tree are searched.
    delete tree->findChild<QObject *>(QLatin1String(BranchesClosedOnShow::Name), Qt::FindDirectChildrenOnly);
    // Everything is opened first because the state lists only closed nodes, so any node it does
    // not name, including a new one, ends up open.
    tree->expandAll();
    if (!SelectTreeNode(tree, state.current))
        SelectTreeRoot(tree);
    // After the selection, which may open the branch it lies in.
    CloseBranches(tree, state.collapsed);
    // A visible tree needs nothing more. A hidden one reopens the current node's branches when it
    // is shown, so the closing is repeated then.
    if (!tree->isVisible() && !state.collapsed.isEmpty())
        new BranchesClosedOnShow(tree, state.collapsed);
}

namespace {

// Places rows one by one, in code order, under the node most recently placed
// one level up.
class CodeTreeBuilder {
public:
    // m_lastAtLevel has 20 slots, one for each level from 0 to 19, and slot 0 holds the root.
    CodeTreeBuilder(QTreeWidget *tree, const QString &rootCaption)
        : m_lastAtLevel(TreeCode::MaxLevel + 1, nullptr)
    {
        tree->clear();
        m_root = new QTreeWidgetItem(tree, QStringList{rootCaption});
        m_root->setData(0, Qt::UserRole, TreeCode::Root);
        m_lastAtLevel[0] = m_root;
    }

    void place(const QString &code, const QString &name)
    {
        // Rejecting invalid lengths also keeps level within 1 to 19, so both level - 1 and level
        // index inside m_lastAtLevel.
        if (!TreeCode::IsValid(code))
            return;
        const int level = TreeCode::Level(code);
        // Example: with rows 00000001, 000000010001, 00000002, 000000020001 in that order, the
        // last row attaches under 00000002, because that node replaced 00000001 in slot 1.
        QTreeWidgetItem *parent = m_lastAtLevel[level - 1];
        // Deeper slots are never cleared, so the prefix test rejects a stale node. Example:
        // 000000030001 after 00000002 is dropped. Its own children then fail the same test,
        // because slot 2 was not updated.
        if (!parent || !code.startsWith(TreeNodeCode(parent)))
            return;
        // Replacing the slot makes later rows of this level's subtree attach under the new node.
        m_lastAtLevel[level] = AddTreeNode(parent, name, code);
    }

    QTreeWidgetItem *root() const { return m_root; }

private:
    QVector<QTreeWidgetItem *> m_lastAtLevel;
    QTreeWidgetItem *m_root = nullptr;
};

} // namespace

QTreeWidgetItem *BuildCodeTree(QTreeWidget *tree, const QString &rootCaption,
                               const QVector<TreeRow> &rows)
{
    CodeTreeBuilder builder(tree, rootCaption);
    for (const TreeRow &row : rows)
        builder.place(row.code, row.name);
    return builder.root();
}

bool BuildCodeTree(QTreeWidget *tree, const QString &rootCaption, const QString &table,
                   const QString &codeColumn, const QString &nameColumn)
{
    CodeTreeBuilder builder(tree, rootCaption);
    bool ok = false;
    // Table and column names can only be pasted into the text, not bound. The order by code is
    // what place() relies on.
    QSqlQuery q = Db::Exec(QStringLiteral("select %1, %2 from %3 order by %1")
                               .arg(codeColumn, nameColumn, table),
                           {}, &ok);
    // When the query fails, the tree holds only the root.
    if (!ok)
        return false;
    while (q.next())
        builder.place(q.value(0).toString(), q.value(1).toString());
    // next() returns false both at the end of the rows and on a read error; lastError tells the
    // two apart.
    return q.lastError().type() == QSqlError::NoError;
}

bool BuildCodeTree(QTreeWidget *tree, const TreeList &list)
{
    return BuildCodeTree(tree, list.caption, list.table, list.codeColumn, list.nameColumn);
}

// ---------------------------------------------------------------- services

QString NextTreeCode(const TreeList &list, const QString &parentCode, NextCodeStatus *status)
{
    // Sets status when one was given and returns the code, empty by default, so each exit below
    // takes one line.
    auto result = [status](NextCodeStatus s, const QString &code = QString()) {
        if (status)
            *status = s;
        return code;
    };

    bool ok = false;
    // Selects the highest direct child: length parent + 4 and the parent as prefix. With equal
    // lengths and digit suffixes, descending text order is numeric order.
    const QVariant highest = Db::Scalar(
        QStringLiteral("select %1 from %2 where length(%1) = ? and substr(%1, 1, ?) = ? "
                       "order by %1 desc limit 1")
            .arg(list.codeColumn, list.table),
        {parentCode.length() + TreeCode::DigitsPerLevel, parentCode.length(), parentCode}, &ok);
    if (!ok)
        return result(NextCodeStatus::Failed);
    // No child row yields an invalid or null value, and the first child gets number 0001.
    if (!highest.isValid() || highest.isNull())
        return result(NextCodeStatus::Ok, TreeCode::Child(parentCode, 1));

    // Example: highest "00000012" gives "0012", which is 12, so the first candidate is 13.
    const int n = highest.toString().right(TreeCode::DigitsPerLevel).toInt(&ok);
    if (!ok)
        return result(NextCodeStatus::Failed);
    // When the highest child is already 9999, the search wraps to 0001 and climbs to the first
    // free number.
    int number = n + 1 <= TreeCode::MaxChildren ? n + 1 : 1;
    // Past 9999 the first free number from 0001 up is taken.
    for (;;) {
        const QString candidate = TreeCode::Child(parentCode, number);
        // One query per candidate, so a wrapped search can take up to 9999 look-ups.
        const bool taken = TreeCodeExists(list, candidate, &ok);
        if (!ok)
            return result(NextCodeStatus::Failed);
        if (!taken)
            return result(NextCodeStatus::Ok, candidate);
        // Every number up to 9999 is taken, so the result is empty with status Full.
        if (++number > TreeCode::MaxChildren)
            return result(NextCodeStatus::Full);
    }
}

int TreeCodeCount(const TreeList &list, QString *error)
{
    bool ok = false;
    const QVariant v = Db::Scalar(
        QStringLiteral("select count(%1) from %2").arg(list.codeColumn, list.table), {}, &ok,
        error);
    // count(column) skips rows where that column is null.
    return ok ? v.toInt() : -1;
}

bool TreeCodeExists(const TreeList &list, const QString &code, bool *ok)
{
    bool done = false;
    const QVariant v = Db::Scalar(
        QStringLiteral("select 1 from %2 where %1 = ? limit 1").arg(list.codeColumn, list.table),
        {code}, &done);
    if (ok)
        *ok = done;
    // A failed query also returns false, so callers read ok to tell "absent" from "unknown".
    return done && v.isValid() && !v.isNull();
}

bool InsertTreeNode(const TreeList &list, const QString &code, const QString &name,
                    QString *error)
{
    // True only when exactly one row was inserted.
    return Db::Change(QStringLiteral("insert into %3 (%1, %2) values (?, ?)")
                          .arg(list.codeColumn, list.nameColumn, list.table),
                      {code, name}, error)
           == 1;
}

bool RenameTreeNode(const TreeList &list, const QString &code, const QString &newName,
                    QString *error)
{
    // Checked before the guard so the error text names this cause.
    if (!Db::IsOpen()) {
        if (error)
            *error = QStringLiteral("database not open");
        return false;
    }
    // The early returns below leave tx uncommitted.
    Db::TransactionGuard tx;
    if (!tx.started()) {
        if (error)
            *error = QStringLiteral("transaction not started");
        return false;
    }
    // The dependent copy is written first, then the node's own row. Zero affected rows counts as
    // success in both updates, since only a negative result fails.
    if (Db::Change(QStringLiteral("update %1 set %2 = ? where %3 = ?")
                       .arg(list.dependentTable, list.dependentNameColumn,
                            list.dependentCodeColumn),
                   {newName, code}, error)
        < 0)
        return false;
    if (Db::Change(QStringLiteral("update %1 set %2 = ? where %3 = ?")
                       .arg(list.table, list.nameColumn, list.codeColumn),
                   {newName, code}, error)
        < 0)
        return false;
    // The commit's result decides the outcome.
    return tx.commit(error);
}

bool SubtreeReferenced(const TreeList &list, const QString &code, bool *ok, QString *error)
{
    bool done = false;
    // The pattern code% matches the node and every code below it in the dependent code column.
    const QVariant v = Db::Scalar(QStringLiteral("select 1 from %1 where %2 like ? limit 1")
                                      .arg(list.dependentTable, list.dependentCodeColumn),
                                  {TreeCode::SubtreePattern(code)}, &done, error);
    if (ok)
        *ok = done;
    return done && v.isValid() && !v.isNull();
}

int DeleteSubtree(const TreeList &list, const QString &code, QString *error)
{
    // For the root, "0000%" matches every stored code, since all of them start with "0000".
    // Change's count, or -1, is returned as is.
    return Db::Change(
        QStringLiteral("delete from %1 where %2 like ?").arg(list.table, list.codeColumn),
        {TreeCode::SubtreePattern(code)}, error);
}
