/*
 * Builds the window every goods-line picker shares and the steps they have in common: subclasses
 * add their buttons with addButton, set columns with setColumns, call buildTree, fill the list
 * through reopen and override the virtual hooks that the constructor's connections call. The stock
 * tab follows the list: it reloads whenever the list's current row moves or the list is reset. The
 * tick of "连续选择" is read in FormShow on each program-driven showing and written in done. Chosen
 * rows reach the sink stored by setTarget through appendChosen, which closes the picker after an
 * append unless continuous selection is on.
 */
#include "pickers_stock/GoodsListPicker.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "platform/dialogs/BarButton.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/FlatTabs.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/dialogs/WrappingToolbar.h"
#include "platform/grid/DBGridEh.h"
#include "reference/StatusChoice.h"
#include "reference/TreeCode.h"

GoodsListPicker::GoodsListPicker(const Definition &definition, QWidget *parent) : QDialog(parent), m_definition(definition)
{
    setObjectName(definition.formName);
    setWindowTitle(definition.caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Toolbar: buttons and the box; the quick-search boxes beside them, or
    // under them in a window too narrow for both.
    auto *commands = new QHBoxLayout;
    commands->setSpacing(2);
    m_buttonBar = new QHBoxLayout;
    m_buttonBar->setSpacing(2);
    commands->addLayout(m_buttonBar);
    // Ticked by default; FormShow replaces the tick with the stored one when the picker has an ini
    // section and the box is shown.
    CheckBox1 = new QCheckBox(QStringLiteral("连续选择"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    CheckBox1->setChecked(true);
    commands->addWidget(CheckBox1);
    commands->addStretch(1);
    auto *quick = new QHBoxLayout;
    quick->setSpacing(2);
    // Each pair is (objectName, label): the name is what quickEdit looks boxes up by, and the
    // event filter turns Enter in the box into quickSearch.
    for (const auto &box : definition.quickSearch) {
        quick->addWidget(new QLabel(box.second, this));
        auto *edit = new QLineEdit(this);
        edit->setObjectName(box.first);
        edit->installEventFilter(this);
        KeepRoomForCode(edit);
        quick->addWidget(edit);
        m_quick << edit;
    }
    // The "查询&Y" button exists only when at least one quick-search box does.
    if (!definition.quickSearch.isEmpty()) {
        QPushButton *search = NewBarButton(this, QStringLiteral("SpeedButton20"), QStringLiteral("查询&Y"));
        search->setFocusPolicy(Qt::NoFocus);
        // A lambda rather than a direct connection, so the virtual call runs at click time and
        // reaches the subclass's override.
        connect(search, &QPushButton::clicked, this, [this] { quickSearch(); });
        quick->addWidget(search);
    }
    quick->addStretch(1);
    auto *toolbar = new WrappingToolbar(commands, quick);
    toolbar->setSpacing(2);

    // Left: status choice, tree, stock tab.
    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    if (definition.statusChoice) {
        RadioGroup1 = NewStatusChoice(left, &m_status);
        for (QRadioButton *r : m_status)
            connect(r, &QRadioButton::clicked, this, [this] { statusClicked(); });
        leftLayout->addWidget(RadioGroup1);
    }
    m_tree = new QTreeWidget(left);
    m_tree->setObjectName(definition.treeName);
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Also called at the time of the event, so a subclass's treeDoubleClicked applies even though
    // it is connected during base construction.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { treeDoubleClicked(); });
    leftLayout->addWidget(m_tree, 1);

    m_list = new DataSet(this);
    m_list->setObjectName(definition.listName);
    m_list->setWindowed(true); // 全部&A over every goods item stays out of memory

    // Without the stock tab, ADOQuery4 and DBGridEh4 stay null; reloadStock checks for this and
    // returns.
    if (definition.stockTab) {
        auto *tabs = new QTabWidget(left);
        tabs->setObjectName(QStringLiteral("PageControl2"));
        auto *page = new QWidget(tabs);
        page->setObjectName(QStringLiteral("TabSheet2"));
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        ADOQuery4 = new DataSet(this);
        ADOQuery4->setObjectName(QStringLiteral("ADOQuery4"));
        // The two fields exist from creation, so the grid is bound to a defined dataset before the
        // first reload.
        ADOQuery4->setFields({{QStringLiteral("ckmc"), DataSet::FieldKind::Text, 100},
                              {QStringLiteral("kcsl"), DataSet::FieldKind::Float, 0}});
        ADOQuery4->createDataSet();
        DBGridEh4 = new DBGridEh(page);
        DBGridEh4->setObjectName(QStringLiteral("DBGridEh4"));
        DBGridEh4->setDataSource(ADOQuery4);
        DBGridColumn ckmc = PickerUi::Column(QStringLiteral("ckmc"), QStringLiteral("仓库名称"), 100);
        ckmc.footers = {DBGridFooter::label(QStringLiteral("总计"))};
        DBGridColumn kcsl = PickerUi::Column(QStringLiteral("kcsl"), QStringLiteral("库存数量"), 70,
                                             DisplaySettings.QuantityFormat);
        kcsl.footers = {DBGridFooter::sum()};
        DBGridEh4->setColumns({ckmc, kcsl});
        pageLayout->addWidget(DBGridEh4);
        tabs->addTab(page, QStringLiteral("库存信息"));
        leftLayout->addWidget(tabs, 1);
        // Both signals are needed: a reopen by a new search resets the list without the user
        // moving the row, and the tab must still follow it.
        connect(m_list, &DataSet::currentChanged, this, [this] { reloadStock(); });
        connect(m_list, &DataSet::reset, this, [this] { reloadStock(); });
    }

    // Right: the list.
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(definition.gridName);
    m_grid->setDataSource(m_list);
    DataSet *list = m_list;
    // Captures the dataset pointer, not the picker; rows whose spty is "Y" get red, all others an
    // empty QColor.
    m_grid->setRowFontColorRule([list](int row) {
        return list->valueAt(row, QStringLiteral("spty")).toString() == QLatin1String("Y") ? QColor(Qt::red)
                                                                                          : QColor();
    });
    // A negative row, a double-click off the data rows, does nothing.
    connect(m_grid, &DBGridEh::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0)
            listDoubleClicked();
    });

    auto *split = new QSplitter(Qt::Horizontal);
    split->addWidget(left);
    split->addWidget(m_grid);
    // Stretch factor 1 on the grid gives any extra width to the list; 220/700 is only the starting
    // split.
    split->setStretchFactor(1, 1);
    split->setSizes({220, 700});

    QWidget *body = this;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    // With a page caption the toolbar and splitter sit inside a single flat tab page; otherwise
    // they go straight into the dialog's layout.
    if (!definition.pageCaption.isEmpty()) {
        PageControl1 = new QTabWidget(this);
        PageControl1->setObjectName(QStringLiteral("PageControl1"));
        SetFlatButtonTabs(PageControl1);
        body = new QWidget(PageControl1);
        body->setObjectName(QStringLiteral("TabSheet1"));
        PageControl1->addTab(body, definition.pageCaption);
        outer->addWidget(PageControl1);
        auto *inner = new QVBoxLayout(body);
        inner->setContentsMargins(2, 2, 2, 2);
        inner->addLayout(toolbar);
        inner->addWidget(split, 1);
    } else {
        outer->addLayout(toolbar);
        outer->addWidget(split, 1);
    }
    // A starting size only; FormShow refits the window to the screen on each showing.
    resize(755, 453);
}

GoodsListPicker::~GoodsListPicker() = default;

QPushButton *GoodsListPicker::addButton(const QString &objectName, const QString &caption)
{
    // Buttons appear in the order the subclass adds them, and NoFocus keeps the keyboard focus on
    // the grid or the boxes.
    QPushButton *b = NewBarButton(this, objectName, caption);
    b->setFocusPolicy(Qt::NoFocus);
    m_buttonBar->addWidget(b);
    return b;
}

QPushButton *GoodsListPicker::button(const QString &objectName) const
{
    // Searches every descendant by object name, so this also finds "SpeedButton20"; null when no
    // button has the name.
    return findChild<QPushButton *>(objectName);
}

QLineEdit *GoodsListPicker::quickEdit(const QString &objectName) const
{
    for (QLineEdit *e : m_quick)
        if (e->objectName() == objectName)
            return e;
    // Only quick-search boxes are searched; null for any other name.
    return nullptr;
}

void GoodsListPicker::setColumns(const QVector<DBGridColumn> &columns, int frozen)
{
    m_grid->setColumns(columns);
    // The default of 2 frozen columns keeps 商品编号 and 商品名称 from GoodsHeadColumns in view while
    // scrolling.
    m_grid->setFrozenCols(frozen);
}

void GoodsListPicker::buildTree()
{
    BuildCodeTree(m_tree, TreeListOf(TreeListKind::GoodsCategories));
    selectRoot();
    m_tree->expandAll();
}

int GoodsListPicker::statusIndex() const
{
    return CheckedIndex(m_status);
}

void GoodsListPicker::setStatusIndex(int index)
{
    SetCheckedIndex(m_status, index);
}

QString GoodsListPicker::selectedNodeCode() const
{
    return SelectedNodeCode(m_tree);
}

void GoodsListPicker::addNodeCondition(const QString &column, QStringList *parts, QVariantList *params) const
{
    // For a node such as "0101" this adds "b.spflbh like ?" with TreeCode::SubtreePattern("0101")
    // as its parameter; parts and params grow together, one placeholder per value.
    const QString node = selectedNodeCode();
    if (TreeCode::IsRoot(node))
        return;
    *parts << column + QStringLiteral(" like ?");
    *params << TreeCode::SubtreePattern(node);
}

void GoodsListPicker::allLoaded(bool loaded)
{
    // The list now holds every goods item, so the tree is moved to the root to match it.
    if (loaded)
        selectRoot();
    else
        Msg::Info(PickerMsg::SearchFailed);
}

bool GoodsListPicker::selectNode(const QString &code)
{
    return SelectTreeNode(m_tree, code);
}

void GoodsListPicker::selectRoot()
{
    SelectTreeRoot(m_tree);
}

bool GoodsListPicker::reopen(const QString &sql, const QVariantList &params, const QString &failureMessage)
{
    // Statement and parameters are replaced before opening, so the previous rows are gone even
    // when the open fails.
    m_list->setSql(sql); // a failed open closes the list
    m_list->setParams(params);
    if (m_list->open())
        return true;
    // An empty message makes the failure silent, as in the latest-trade pickers' loads.
    if (!failureMessage.isEmpty())
        Msg::Info(failureMessage);
    return false;
}

void GoodsListPicker::reloadStock()
{
    if (!ADOQuery4)
        return;
    // A closed list gives an empty goods code, which is still sent as the query's parameter.
    const QString spbh = m_list->isOpen() ? m_list->text(QStringLiteral("spbh")) : QString();
    // Every warehouse, with the goods' quantity where it has a row, highest
    // first. A failed read keeps the rows shown.
    ADOQuery4->loadFromQuery(QStringLiteral("select a.ckmc, b.kcsl from sp_ckb as a left join "
                                            "(select ckbh, kcsl from sp_spkcb where spbh=?) as b "
                                            "on a.ckbh=b.ckbh order by b.kcsl desc"),
                             {spbh});
}

bool GoodsListPicker::continuousSelection() const
{
    // A box hidden by a mode counts as unticked, whatever its tick.
    return !CheckBox1->isHidden() && CheckBox1->isChecked();
}

bool GoodsListPicker::rowChosen(const DataSet *picked)
{
    if (picked->isOpen() && !picked->isEmpty())
        return true;
    Msg::Info(PickerMsg::NothingChosen);
    return false;
}

void GoodsListPicker::appendChosen(const DataSet &picked, const AppendRules &rules)
{
    // Only the Appended result can close the picker; any other result leaves it open.
    if (AppendPickedGoods(picked, m_sink, rules) == AppendResult::Appended && !continuousSelection())
        accept();
}

void GoodsListPicker::appendForKind(const DataSet &picked, const AppendRules &rules)
{
    // Caller code 0 means this opening does not serve the target's kind, so choosing does nothing
    // and shows no message.
    if (m_callerCode != 0)
        appendChosen(picked, rules);
}

void GoodsListPicker::runDialog(const std::function<QDialog *()> &create)
{
    // The unique_ptr frees the dialog as soon as exec returns.
    const std::unique_ptr<QDialog> dialog(create());
    if (dialog)
        dialog->exec();
}

void GoodsListPicker::FormShow()
{
    if (!m_definition.iniSection.isEmpty() && !CheckBox1->isHidden())
        CheckBox1->setChecked(ReadContinuousSelection(m_definition.iniSection));
    FitPickerToScreen(this);
}

void GoodsListPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // only shows the program requests rerun FormShow, so restoring does not refit the window or
    // reread the tick.
    if (!event->spontaneous())
        FormShow();
}

void GoodsListPicker::done(int result)
{
    // A failure to write the file does not keep the picker open.
    if (!m_definition.iniSection.isEmpty() && !CheckBox1->isHidden())
        WriteContinuousSelection(m_definition.iniSection, CheckBox1->isChecked());
    QDialog::done(result);
}

bool GoodsListPicker::eventFilter(QObject *watched, QEvent *event)
{
    // qobject_cast gives null for watched objects that are not line edits, and m_quick holds no
    // null entries, so only quick-search boxes match.
    if (event->type() == QEvent::KeyPress && m_quick.contains(qobject_cast<QLineEdit *>(watched))) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            quickSearch();
            // Consuming the key keeps Enter from reaching the dialog's default-button handling.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
