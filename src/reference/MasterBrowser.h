#pragma once
// The browser shape that personnel, trading partners and goods share, in
// their list windows and in their pickers alike: a toolbar of commands; on
// the left a status choice ("正常" / "停用" / "全部") above the tree of the
// master's tree-coded list; on the right the read-only master grid over the
// master query. Subclasses carry the form names and the commands that open
// their own dialogs; the browser does the rest:
//  - creation: the grid layout is loaded (lists), the first 100 active rows
//    are listed, the tree is built, its root selected and everything expanded;
//  - showing: the commands the operator may not use are disabled (each
//    handler refuses them as well); a list window is maximised, a picker
//    fills the screen less 100 pixels each way;
//  - the status choice or a double click in the tree lists the rows of the
//    selected node's subtree with that status, without a row limit;
//  - "全部&A" lists every row and selects the root; "删除&D" asks and deletes
//    the current row; "打印&P" pops up the print menu; "导出&C" exports the
//    grid; "网格列&T" opens the column dialog; "退出&Q" and Esc close;
//  - deactivated rows are drawn in red; title clicks sort;
//  - the master query is windowed (DataSet::setWindowed): a list of every
//    row keeps only the rows in view in memory, and the commands write the
//    table and then show what it holds (SaveHostRow, DeleteHostRow), never
//    loading the list;
//  - closing a list window keeps the grid layout in table/<name>.
//
// A picker is not freed when it closes, only hidden: its caller shows it with
// ShowModal (through KeptPicker) and frees it (ReferencePicker.h). What a
// showing leaves behind (remember(): the list's statement, the status, the
// tree, the grid's title sort and the current row) is where the next showing
// starts, from whichever caller (recall()).
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <QWidget>
#include <optional>

#include "platform/grid/DataSetModel.h"
#include "platform/report/TfrReport.h"
#include "reference/TreeCode.h"

class DBGridEh;
class DataSet;
class QEventLoop;
class QGroupBox;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QVBoxLayout;

class MasterBrowser : public QWidget {
    Q_OBJECT
public:
    enum class Mode { List, Picker };
    // The commands; each has its button (objectName and caption fixed).
    enum Command {
        CmdAll,     // SpeedButton1  "全部&A"
        CmdImport,  // SpeedButton25 "导入&R"
        CmdAdd,     // SpeedButton2  "添加&N"
        CmdEdit,    // SpeedButton3  "修改&E"
        CmdDelete,  // SpeedButton4  "删除&D"
        CmdSelect,  // SpeedButton10 "选中&S"
        CmdFind,    // SpeedButton5  "查询&F"
        CmdPrint,   // SpeedButton6  "打印&P"
        CmdExport,  // SpeedButton8  "导出&C"
        CmdColumns, // SpeedButton9  "网格列&T"
        CmdExit,    // SpeedButton7  "退出&Q"
    };
    // An entry of the print menu: prints (or, with design, opens the
    // designer on) report/<templateFile>. An empty caption is a separator.
    struct PrintItem {
        QString objectName; // "N1"
        QString caption;    // "人员打印"
        QString templateFile;
        QString right;      // permission code; empty: never gated
        bool design = false;
    };
    struct Definition {
        Mode mode = Mode::List;
        QString formName;      // "sp_ry_frm"
        QString caption;       // "人员信息"
        QString table;         // "sp_ryb"
        QString keyField;      // "rybh": the update key of the master query
        QString inactiveField; // "ryty"
        QString treeField;     // the master's tree-code column, "bmbh"
        TreeListKind tree = TreeListKind::Departments;
        QVector<DBGridColumn> columns;
        int frozenCols = 2;
        QString layoutName;    // grid layout kept in table/<name>; empty: none
        QString exportTitle;
        QVector<Command> commands;          // toolbar, left to right
        QHash<int, QString> rights;         // command -> permission code
        QVector<PrintItem> printItems;
    };

    explicit MasterBrowser(const Definition &definition, QWidget *parent = nullptr);
    ~MasterBrowser() override;

    const Definition &definition() const { return m_definition; }
    Mode mode() const { return m_definition.mode; }

    DataSet *ADOQuery1 = nullptr; // the master rows
    QGroupBox *RadioGroup1 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    DBGridEh *DBGridEh1 = nullptr;
    QMenu *PopupMenu1 = nullptr; // print menu (lists with print items)
    TfrReport frReport1;

    QPushButton *button(Command command) const { return m_buttons.value(command); }
    QAction *printAction(const QString &objectName) const;

    // Status choice: 0 "正常", 1 "停用", 2 "全部".
    int statusIndex() const;
    void setStatusIndex(int index);
    // The code of the selected tree node ("0000" for the root).
    QString selectedNodeCode() const;
    bool selectNode(const QString &code);

    // Whether the operator may use the command (RightsAllow on its code;
    // commands without a code always).
    bool commandAllowed(Command command) const;
    bool printItemAllowed(const PrintItem &item) const;

    // Shows the window modally and returns when it is hidden again.
    void ShowModal();

    // What a picker leaves for its next showing (ReferencePicker.h).
    struct Memory {
        QString sql; // the list's statement, with its bound values
        QVariantList params;
        int status = 0;
        TreeViewState tree;
        QVector<DataSetModel::SortMarker> sort; // the grid's title sort
        QString current; // the key of the current row; empty: none
        QStringList searchTexts; // a browser's own search boxes
        QVector<QVector<DataSetModel::SortMarker>> gridSorts; // a browser's own grids
    };
    virtual Memory remember() const;
    // Reads the tree and the list again as the memory has them, sorted as it
    // was, and stands on its row (the first row when it is no longer listed).
    virtual void recall(const Memory &memory);

public Q_SLOTS:
    void SpeedButton1Click();  // 全部&A
    void SpeedButton25Click(); // 导入&R
    void SpeedButton2Click();  // 添加&N
    void SpeedButton3Click();  // 修改&E
    void SpeedButton4Click();  // 删除&D
    void SpeedButton10Click(); // 选中&S
    void SpeedButton5Click();  // 查询&F
    void SpeedButton6Click();  // 打印&P
    void SpeedButton8Click();  // 导出&C
    void SpeedButton9Click();  // 网格列&T
    void SpeedButton7Click();  // 退出&Q
    void RadioGroup1Click();   // filter by the selected node and the status
    // Every showing: rights, and the picker's choice emptied and its size.
    // Subclasses adding to it call the base.
    virtual void FormShow();

protected:
    // What the subclasses put in: the dialogs of their master, and what a
    // choice hands back (pickers). The browser has already checked the
    // operator's right and, for edit, that the list is not empty.
    virtual void ImportCommand() {}
    virtual void AddCommand() {}
    virtual void EditCommand() {}
    virtual void FindCommand() {}
    // Takes the picker's choice from the current row (not empty).
    virtual void FillPick() {}
    // Empties the picker's choice (every showing of a picker).
    virtual void ClearPick() {}
    // Deletes the current row (the list is not empty): by default asks
    // "真的要删除这条数据吗?" and on Yes deletes the row. Masters with a delete
    // guard or dependent rows replace it.
    virtual void DeleteCommand();

    // Room for what a master adds: quick-search boxes (beside the toolbar's
    // buttons, or under them in a window too narrow for both:
    // WrappingToolbar.h) and under the grid.
    QHBoxLayout *searchLayout() const { return m_search; }
    QVBoxLayout *gridAreaLayout() const { return m_gridArea; }

    // The list's SQL for a node and status, with the node's pattern bound.
    QString filterSql(const QString &nodeCode, int status, QVariantList *params) const;
    // Reopens the master query with a statement; false (and the error shown)
    // when it fails.
    bool reopen(const QString &sql, const QVariantList &params = {});

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void printReport(const PrintItem &item);

private:
    void buildUi();
    void loadInitial();
    void gridDoubleClicked();

    Definition m_definition;
    QHash<int, QPushButton *> m_buttons;
    QVector<QRadioButton *> m_status;
    QHBoxLayout *m_toolbar = nullptr;
    QHBoxLayout *m_search = nullptr;
    QVBoxLayout *m_gridArea = nullptr;
    QEventLoop *m_modalLoop = nullptr;
    bool m_editByDoubleClick = true;
    bool m_shown = false;
};

// A browser shown as a modal picker that hands one row back: FillPick sets
// m_choice from the current row; every showing empties it.
template <class Browser, class ChoiceType>
class ChoosingBrowser : public Browser {
public:
    using Choice = ChoiceType;
    using Browser::Browser;

    // The row chosen in the latest showing; nothing while shown and after a
    // close without a choice.
    const std::optional<Choice> &choice() const { return m_choice; }

protected:
    void ClearPick() override { m_choice.reset(); }

    std::optional<Choice> m_choice;
};
