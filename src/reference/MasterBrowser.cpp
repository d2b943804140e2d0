/*
 * Builds a browser window from its Definition and runs every shared command of it. buildUi makes
 * one toolbar button per listed command, wired to its slot, with a status choice and code tree on
 * the left and a windowed, read-only grid on the right; loadInitial then lists the first 100
 * active rows and builds the tree. Each showing applies the operator's rights, and each command
 * slot checks its right before calling the virtual hook a subclass fills. filterSql and reopen
 * rebuild the master query from the tree node and status, and remember and recall save and restore
 * that state. ShowModal runs a nested event loop that hideEvent ends.
 */
#include "reference/MasterBrowser.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/dialogs/BarButton.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/dialogs/WrappingToolbar.h"
#include "platform/export/ExportGrid.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/sp_xslsz.h"
#include "reference/DialogParts.h"
#include "reference/StatusChoice.h"

namespace {
// The fixed object name and caption of a command's button, as InfoOf gives them.
struct ButtonInfo {
    const char *objectName;
    const char *caption;
};

ButtonInfo InfoOf(MasterBrowser::Command c)
{
    switch (c) {
    case MasterBrowser::CmdAll: return {"SpeedButton1", "全部&A"};
    case MasterBrowser::CmdImport: return {"SpeedButton25", "导入&R"};
    case MasterBrowser::CmdAdd: return {"SpeedButton2", "添加&N"};
    case MasterBrowser::CmdEdit: return {"SpeedButton3", "修改&E"};
    case MasterBrowser::CmdDelete: return {"SpeedButton4", "删除&D"};
    case MasterBrowser::CmdSelect: return {"SpeedButton10", "选中&S"};
    case MasterBrowser::CmdFind: return {"SpeedButton5", "查询&F"};
    case MasterBrowser::CmdPrint: return {"SpeedButton6", "打印&P"};
    case MasterBrowser::CmdExport: return {"SpeedButton8", "导出&C"};
    case MasterBrowser::CmdColumns: return {"SpeedButton9", "网格列&T"};
    case MasterBrowser::CmdExit: return {"SpeedButton7", "退出&Q"};
    }
    // Every enumerator has its case, so only a value outside the enum reaches this and gets an
    // empty name and caption.
    return {"", ""};
}

const QString NothingToEdit = QStringLiteral("没有要修改的数据!");
const QString NothingToDelete = QStringLiteral("没有要删除的数据!");
const QString NothingChosen = QStringLiteral("没有选中数据!");
const QString AskDelete = QStringLiteral("真的要删除这条数据吗?");
} // namespace

// buildUi must run before loadInitial, which uses the grid, the query and the tree it creates.
MasterBrowser::MasterBrowser(const Definition &definition, QWidget *parent)
    : QWidget(parent), m_definition(definition)
{
    setObjectName(definition.formName);
    setWindowTitle(definition.caption);
    if (definition.mode == Mode::Picker)
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildUi();
    loadInitial();
}

MasterBrowser::~MasterBrowser() = default;

void MasterBrowser::buildUi()
{
    m_toolbar = new QHBoxLayout;
    m_toolbar->setSpacing(2);
    // Buttons follow the definition's order. m_buttons is keyed by command, so a command listed
    // twice gets two buttons but button() and FormShow reach only the later one.
    for (Command c : m_definition.commands) {
        const ButtonInfo info = InfoOf(c);
        QPushButton *b = NewBarButton(this, QString::fromLatin1(info.objectName), QString::fromUtf8(info.caption));
        b->setFocusPolicy(Qt::NoFocus);
        m_toolbar->addWidget(b);
        m_buttons.insert(c, b);
        void (MasterBrowser::*slot)() = nullptr;
        switch (c) {
        case CmdAll: slot = &MasterBrowser::SpeedButton1Click; break;
        case CmdImport: slot = &MasterBrowser::SpeedButton25Click; break;
        case CmdAdd: slot = &MasterBrowser::SpeedButton2Click; break;
        case CmdEdit: slot = &MasterBrowser::SpeedButton3Click; break;
        case CmdDelete: slot = &MasterBrowser::SpeedButton4Click; break;
        case CmdSelect: slot = &MasterBrowser::SpeedButton10Click; break;
        case CmdFind: slot = &MasterBrowser::SpeedButton5Click; break;
        case CmdPrint: slot = &MasterBrowser::SpeedButton6Click; break;
        case CmdExport: slot = &MasterBrowser::SpeedButton8Click; break;
        case CmdColumns: slot = &MasterBrowser::SpeedButton9Click; break;
        case CmdExit: slot = &MasterBrowser::SpeedButton7Click; break;
        }
        // The switch above covers every command, so slot is never left null here.
        connect(b, &QPushButton::clicked, this, slot);
    }
    m_toolbar->addStretch(1);

    // Without print items PopupMenu1 stays null, printAction returns null and "打印&P" does nothing.
    if (!m_definition.printItems.isEmpty()) {
        PopupMenu1 = new QMenu(this);
        PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
        for (const PrintItem &item : m_definition.printItems) {
            if (item.caption.isEmpty()) {
                PopupMenu1->addSeparator();
                continue;
            }
            QAction *a = PopupMenu1->addAction(item.caption);
            a->setObjectName(item.objectName);
            // The item is captured by value, so each action keeps its own copy of the entry.
            connect(a, &QAction::triggered, this, [this, item] { printReport(item); });
        }
    }

    // Left: status above the tree.
    RadioGroup1 = NewStatusChoice(this, &m_status);
    for (QRadioButton *r : m_status)
        connect(r, &QRadioButton::clicked, this, &MasterBrowser::RadioGroup1Click);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets eventFilter close the window on Esc pressed in the tree.
    TreeView1->installEventFilter(this);
    // A double click on a tree node filters exactly as a status click does.
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { RadioGroup1Click(); });

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(RadioGroup1);
    leftLayout->addWidget(TreeView1, 1);

    // Right: the grid and whatever the master adds under it.
    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->setWindowed(true); // 全部&A over a big master list stays out of memory
    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(ADOQuery1);
    DBGridEh1->setColumns(m_definition.columns);
    DBGridEh1->setFrozenCols(m_definition.frozenCols);
    // Rows whose inactive field reads exactly "Y" get red text; every other row gets an empty
    // QColor.
    if (!m_definition.inactiveField.isEmpty()) {
        const QString field = m_definition.inactiveField;
        DataSet *ds = ADOQuery1;
        DBGridEh1->setRowFontColorRule([ds, field](int row) {
            return ds->valueAt(row, field).toString() == QLatin1String("Y") ? QColor(Qt::red) : QColor();
        });
    }
    connect(DBGridEh1, &DBGridEh::cellDoubleClicked, this, [this] { gridDoubleClicked(); });

    auto *right = new QWidget(this);
    m_gridArea = new QVBoxLayout(right);
    m_gridArea->setContentsMargins(0, 0, 0, 0);
    m_gridArea->addWidget(DBGridEh1, 1);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(left);
    split->addWidget(right);
    // Extra width goes to the grid side; the tree starts at 220 pixels against 700.
    split->setStretchFactor(1, 1);
    split->setSizes({220, 700});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_search = new QHBoxLayout;
    m_search->setSpacing(2);
    // The buttons and the search boxes share one wrapping toolbar above the splitter.
    auto *toolbar = new WrappingToolbar(m_toolbar, m_search);
    toolbar->setSpacing(2);
    layout->addLayout(toolbar);
    layout->addWidget(split, 1);
    resize(960, 600);
}

void MasterBrowser::loadInitial()
{
    if (!m_definition.layoutName.isEmpty()) {
        // Frozen columns are cleared while the saved layout loads and then set back, so the
        // definition's count holds afterwards.
        DBGridEh1->setFrozenCols(0);
        DBGridEh1->LoadLayout(m_definition.layoutName); // a missing or broken file keeps the built-in columns
        DBGridEh1->setFrozenCols(m_definition.frozenCols);
    }
    // With the header's example names this reads "select * from sp_ryb where ryty<>'Y' limit 100",
    // the first 100 active rows.
    ADOQuery1->setSql(QStringLiteral("select * from %1 where %2<>'Y' limit 100")
                          .arg(m_definition.table, m_definition.inactiveField));
    // Writes through the query go to the master table, keyed on keyField.
    ADOQuery1->setUpdateTable(m_definition.table, {m_definition.keyField});
    ADOQuery1->open();
    BuildCodeTree(TreeView1, TreeListOf(m_definition.tree));
    SelectTreeRoot(TreeView1);
    TreeView1->expandAll();
}

// ---------------------------------------------------------------- state

QAction *MasterBrowser::printAction(const QString &objectName) const
{
    // Null when there is no print menu or no action with that object name.
    return PopupMenu1 ? PopupMenu1->findChild<QAction *>(objectName) : nullptr;
}

int MasterBrowser::statusIndex() const
{
    return CheckedIndex(m_status);
}

void MasterBrowser::setStatusIndex(int index)
{
    SetCheckedIndex(m_status, index);
}

QString MasterBrowser::selectedNodeCode() const
{
    return SelectedNodeCode(TreeView1);
}

bool MasterBrowser::selectNode(const QString &code)
{
    return SelectTreeNode(TreeView1, code);
}

MasterBrowser::Memory MasterBrowser::remember() const
{
    Memory m;
    m.sql = ADOQuery1->sql();
    m.params = ADOQuery1->params();
    m.status = statusIndex();
    m.tree = TreeViewStateOf(TreeView1);
    m.sort = DBGridEh1->sortMarkers();
    // The current key is kept only when the query is open and stands on a row; otherwise it stays
    // empty.
    if (ADOQuery1->isOpen() && ADOQuery1->recNo() >= 0)
        m.current = ADOQuery1->text(m_definition.keyField);
    return m;
}

void MasterBrowser::recall(const Memory &memory)
{
    // Status, tree and sort markers are restored before the reopen, so the list comes back sorted
    // by the restored title markers.
    setStatusIndex(memory.status);
    BuildCodeTree(TreeView1, TreeListOf(m_definition.tree));
    RestoreTreeView(TreeView1, memory.tree);
    DBGridEh1->setSortMarkers(memory.sort);
    // When the reopen fails, the status and tree stay restored but no row is sought.
    if (!reopen(memory.sql, memory.params))
        return;
    SortByGridMarkers(DBGridEh1);
    if (memory.current.isEmpty())
        return;
    const int row = ADOQuery1->locate(m_definition.keyField, memory.current);
    // When the key is no longer listed, the query stays on the row the reopen left it on.
    if (row >= 0)
        ADOQuery1->moveTo(row);
}

bool MasterBrowser::commandAllowed(Command command) const
{
    // A command absent from the rights map has an empty code and is always allowed.
    const QString code = m_definition.rights.value(command);
    return code.isEmpty() || RightsAllow(code);
}

bool MasterBrowser::printItemAllowed(const PrintItem &item) const
{
    return item.right.isEmpty() || RightsAllow(item.right);
}

// Status 0 adds " ryty<>'Y' ", 1 adds " ryty='Y' ", any other adds nothing. At the root or an
// empty code the result is "select * from sp_ryb " plus "where" and that condition, if any. For
// another node it is "select * from sp_ryb where bmbh like ? and ryty='Y' " with the node's
// subtree pattern bound.
QString MasterBrowser::filterSql(const QString &nodeCode, int status, QVariantList *params) const
{
    QString condition;
    if (status == 0)
        condition = QStringLiteral(" %1<>'Y' ").arg(m_definition.inactiveField);
    else if (status == 1)
        condition = QStringLiteral(" %1='Y' ").arg(m_definition.inactiveField);
    // Any values the caller left in params are dropped first.
    params->clear();
    QString sql = QStringLiteral("select * from %1 ").arg(m_definition.table);
    if (TreeCode::IsRoot(nodeCode) || nodeCode.isEmpty()) {
        if (!condition.isEmpty())
            sql += QStringLiteral("where") + condition;
        return sql;
    }
    sql += QStringLiteral("where %1 like ?").arg(m_definition.treeField);
    *params << TreeCode::SubtreePattern(nodeCode);
    if (!condition.isEmpty())
        sql += QStringLiteral(" and") + condition;
    return sql;
}

bool MasterBrowser::reopen(const QString &sql, const QVariantList &params)
{
    return ReopenHostShown(ADOQuery1, sql, params);
}

// ---------------------------------------------------------------- showing

void MasterBrowser::FormShow()
{
    // Only commands that have a rights code are enabled or disabled; the rest keep their state.
    for (auto it = m_buttons.constBegin(); it != m_buttons.constEnd(); ++it)
        if (m_definition.rights.contains(it.key()))
            it.value()->setEnabled(commandAllowed(Command(it.key())));
    for (const PrintItem &item : m_definition.printItems)
        if (QAction *a = printAction(item.objectName))
            a->setEnabled(printItemAllowed(item));
    // Without the right to edit, a double click in a list does nothing.
    m_editByDoubleClick = commandAllowed(CmdEdit);

    if (m_definition.mode == Mode::Picker) {
        ClearPick();
        FitPickerToScreen(this);
    }
}

void MasterBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show the window system reports, such as a restore, skips FirstChildShow and the rights
    // pass.
    if (event->spontaneous())
        return;
    // In the main window's area the list fills it from its first showing on,
    // and again whenever it is activated (FirstChildShow); not at every
    // showing, for putting another window in front hides and shows this one.
    FirstChildShow(this, event, &m_shown);
    FormShow();
}

void MasterBrowser::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only a show or close made by the application ends ShowModal's loop; a hide the window system
    // reports leaves it running.
    if (m_modalLoop && !event->spontaneous())
        m_modalLoop->quit();
}

void MasterBrowser::closeEvent(QCloseEvent *event)
{
    // Only list windows keep their layout; pickers never save it.
    if (m_definition.mode == Mode::List && !m_definition.layoutName.isEmpty())
        DBGridEh1->SaveLayout(m_definition.layoutName); // failures are ignored
    event->accept();
}

void MasterBrowser::ShowModal()
{
    // An already visible window returns at once; a show that leaves the window hidden starts no
    // loop.
    if (isVisible())
        return;
    setWindowModality(Qt::ApplicationModal);
    show();
    if (!isVisible())
        return;
    QEventLoop loop;
    m_modalLoop = &loop;
    QPointer<MasterBrowser> guard(this);
    loop.exec(QEventLoop::DialogExec);
    // The browser may be destroyed while the loop runs; the guard keeps the member from being
    // touched then.
    if (guard)
        m_modalLoop = nullptr;
}

bool MasterBrowser::eventFilter(QObject *watched, QEvent *event)
{
    // Esc in the tree closes the window and is consumed; other events pass on.
    if (watched == TreeView1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MasterBrowser::gridDoubleClicked()
{
    // A picker takes the row; a list edits it only when the operator has the edit right.
    if (m_definition.mode == Mode::Picker)
        SpeedButton10Click();
    else if (m_editByDoubleClick)
        SpeedButton3Click();
}

// ---------------------------------------------------------------- commands

void MasterBrowser::RadioGroup1Click()
{
    QVariantList params;
    const QString sql = filterSql(selectedNodeCode(), statusIndex(), &params);
    reopen(sql, params);
}

void MasterBrowser::SpeedButton1Click()
{
    if (!commandAllowed(CmdAll))
        return;
    // Every row, with no limit and no status condition; the status choice is left as it was.
    reopen(QStringLiteral("select * from %1 ").arg(m_definition.table));
    SelectTreeRoot(TreeView1);
}

void MasterBrowser::SpeedButton25Click()
{
    if (commandAllowed(CmdImport))
        ImportCommand();
}

void MasterBrowser::SpeedButton2Click()
{
    if (commandAllowed(CmdAdd))
        AddCommand();
}

void MasterBrowser::SpeedButton3Click()
{
    if (!commandAllowed(CmdEdit))
        return;
    // An empty list shows a message instead of calling EditCommand.
    if (ADOQuery1->isEmpty()) {
        Msg::Info(NothingToEdit);
        return;
    }
    EditCommand();
}

void MasterBrowser::SpeedButton4Click()
{
    if (!commandAllowed(CmdDelete))
        return;
    if (ADOQuery1->isEmpty()) {
        Msg::Info(NothingToDelete);
        return;
    }
    DeleteCommand();
}

void MasterBrowser::DeleteCommand()
{
    if (!Msg::Ask(AskDelete))
        return;
    QString error;
    // A failed delete shows the error DeleteHostRow reports.
    if (!DeleteHostRow(ADOQuery1, {}, &error))
        Msg::Failure(error, Msg::DeleteFailed);
}

void MasterBrowser::SpeedButton10Click()
{
    // No right is checked here; only an empty list refuses the choice.
    if (ADOQuery1->isEmpty()) {
        Msg::Info(NothingChosen);
        return;
    }
    FillPick();
    // close hides a picker, which ends ShowModal's loop through hideEvent.
    close();
}

void MasterBrowser::SpeedButton5Click()
{
    if (commandAllowed(CmdFind))
        FindCommand();
}

void MasterBrowser::SpeedButton6Click()
{
    QPushButton *b = button(CmdPrint);
    if (!PopupMenu1 || !b)
        return;
    // The menu opens under the button's bottom-left corner.
    PopupMenu1->popup(b->mapToGlobal(QPoint(0, b->height())));
}

void MasterBrowser::printReport(const PrintItem &item)
{
    if (!printItemAllowed(item))
        return;
    // The template path is report/ plus the item's file; a failed load returns without a message.
    if (!frReport1.LoadFromFile(AppPath(QStringLiteral("report/") + item.templateFile)))
        return; // a missing template shows nothing
    // The master query is bound before either branch, so the designer sees the same rows as the
    // printout.
    frReport1.setDataSet(QStringLiteral("frDBDataSet1"), ADOQuery1);
    if (item.design) {
        frReport1.DesignReport(this);
        return;
    }
    // The company name and the operator in Memo18 are filled only when printing, not when
    // designing.
    SetReportCompanyName(&frReport1, CurrentCompany.CompanyName);
    if (TfrObject *memo = frReport1.FindObject(QStringLiteral("Memo18")))
        memo->SetText(CurrentOperator.OperatorName);
    frReport1.ShowReport(this);
}

void MasterBrowser::SpeedButton8Click()
{
    if (commandAllowed(CmdExport))
        ExportGrid(m_definition.exportTitle, DBGridEh1);
}

void MasterBrowser::SpeedButton9Click()
{
    // The column dialog runs modally on the stack and works on this grid.
    Tsp_xslsz_frm dialog(DBGridEh1, this);
    dialog.exec();
}

void MasterBrowser::SpeedButton7Click()
{
    close();
}
