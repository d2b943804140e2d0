/*
 * Runs the single-table name lists (goods units, warehouses, settlement and payment methods,
 * partner sources, accounts), each described by a FlatListDescriptor. Every descriptor is a
 * function-local static built by Member and then adjusted. FlatListWindow shows the table in a
 * grid over its DataSet ADOQuery1 and enables its toolbar by the operator's rights. Each click
 * creates a fresh add, edit or find dialog, runs it modally and deletes it afterwards. The add and
 * edit dialogs check the name against the table and then write through the window's ADOQuery1; the
 * edit dialog captures the current row's rowid and name when it is shown. The find dialog reopens
 * that same DataSet with conditions.
 */
#include "reference/FlatList.h"

#include <QCloseEvent>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "platform/dialogs/BarButton.h"
#include "platform/dialogs/ColumnWidths.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/grid/DBGridEh.h"
#include "reference/DialogParts.h"
#include "reference/NameLookup.h"

namespace {

// Shown by PostNewRow and FinishEdit whenever a row cannot be written.
const QString SaveFailed = QStringLiteral("保存数据时出现错误!");

// Rows are written back by their rowid: the lists have no key of their own
// but the name, and names compare without letter case.
const QString RowId = QStringLiteral("rowid");

// A member whose forms are named after its unit ("sp_dw": sp_dw_frm,
// sp_dwadd_frm ...) and whose messages name its first field.
FlatListDescriptor Member(const QString &table, const QVector<FlatListField> &fields, const QString &unit,
                          const QString &caption, const QString &prefix)
{
    // The first field must exist; its label goes into both messages. For example, "单位名称" gives
    // "单位名称不能为空!".
    const QString what = fields.first().label;
    FlatListDescriptor d;
    d.table = table;
    d.fields = fields;
    d.listForm = unit + QStringLiteral("_frm");
    d.listCaption = caption;
    d.addForm = unit + QStringLiteral("add_frm");
    d.addCaption = QStringLiteral("添加") + caption;
    d.editForm = unit + QStringLiteral("update_frm");
    d.editCaption = QStringLiteral("修改") + caption;
    d.findForm = unit + QStringLiteral("find_frm");
    d.findCaption = QStringLiteral("查询") + caption;
    // Combined with suffixes such as "f1z" by FlatListWindow::allowed to form the right that is
    // checked.
    d.rightsPrefix = prefix;
    d.emptyNameMessage = what + QStringLiteral("不能为空!");
    d.nameTakenMessage = QStringLiteral("已经存在这个") + what + QStringLiteral(",请输入另外一个!");
    return d;
}

} // namespace

QHBoxLayout *ListToolbarButtons::newListToolbar(QWidget *owner)
{
    // Pointers to the member slots let the loop store each new button in its named member; this
    // array and `items` must stay in the same order. SpeedButton6 is not created.
    QPushButton **buttons[6] = {&SpeedButton1, &SpeedButton2, &SpeedButton3,
                                &SpeedButton4, &SpeedButton5, &SpeedButton7};
    const struct {
        const char *name;
        const char *caption;
    } items[6] = {{"SpeedButton1", "全部&A"}, {"SpeedButton2", "添加&N"}, {"SpeedButton3", "修改&E"},
                  {"SpeedButton4", "删除&D"}, {"SpeedButton5", "查询&F"}, {"SpeedButton7", "退出&Q"}};
    auto *toolbar = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        *buttons[i] = NewBarButton(owner, QString::fromLatin1(items[i].name), QString::fromUtf8(items[i].caption));
        toolbar->addWidget(*buttons[i]);
    }
    toolbar->addStretch();
    return toolbar;
}

bool PostNewRow(DataSet *list)
{
    // A refused post cancels the pending append so the list does not keep a half-entered row.
    if (list->post())
        return true;
    list->cancel();
    Msg::Info(SaveFailed);
    return false;
}

bool FinishEdit(QDialog *dialog, DataSet *list, bool saved, const std::function<void()> &undo)
{
    if (!saved) {
        // The order matters: cancel the pending edit, let the caller undo its transaction, then
        // requery so the grid shows what the table holds.
        list->cancel();
        if (undo)
            undo();
        list->requery();
        Msg::Info(SaveFailed);
        return false;
    }
    // Success closes the dialog as accepted.
    dialog->accept();
    return true;
}

const FlatListDescriptor &GoodsUnitList()
{
    // Built once on the first call and returned by reference, so every window shares the same
    // descriptor.
    static const FlatListDescriptor d = Member(QStringLiteral("sp_dwb"), {{QStringLiteral("dwmc"), QStringLiteral("单位名称")}},
                                               QStringLiteral("sp_dw"), QStringLiteral("商品单位信息"),
                                               QStringLiteral("03b5"));
    return d;
}

const FlatListDescriptor &WarehouseList()
{
    static const FlatListDescriptor d = [] {
        FlatListDescriptor d = Member(QStringLiteral("sp_ckb"), {{QStringLiteral("ckmc"), QStringLiteral("仓库名称")}},
                                      QStringLiteral("sp_ck"), QStringLiteral("仓库信息"), QStringLiteral("03a3"));
        // Warehouses write the row even when the name is unchanged, and refuse any name containing
        // / or \.
        d.editWritesUnchanged = true;
        d.forbiddenChars = QStringLiteral("/\\");
        d.forbiddenMessage = QStringLiteral("仓库名称中不能存在特殊符号/与\\!");
        return d;
    }();
    return d;
}

const FlatListDescriptor &SettlementMethodList()
{
    static const FlatListDescriptor d = Member(QStringLiteral("sp_jzfsb"), {{QStringLiteral("jzfs"), QStringLiteral("结帐方式")}},
                                               QStringLiteral("sp_jzfs"), QStringLiteral("结帐方式"),
                                               QStringLiteral("03a8"));
    return d;
}

const FlatListDescriptor &PaymentMethodList()
{
    static const FlatListDescriptor d = Member(QStringLiteral("sp_zffsb"), {{QStringLiteral("zffs"), QStringLiteral("支付方式")}},
                                               QStringLiteral("sp_zffs"), QStringLiteral("支付方式"),
                                               QStringLiteral("03a6"));
    return d;
}

const FlatListDescriptor &PartnerSourceList()
{
    static const FlatListDescriptor d =
        Member(QStringLiteral("sp_wldwlyb"), {{QStringLiteral("wldwly"), QStringLiteral("往来单位来源")}},
               QStringLiteral("sp_wldwly"), QStringLiteral("往来单位来源"), QStringLiteral("03b8"));
    return d;
}

const FlatListDescriptor &AccountList()
{
    static const FlatListDescriptor d = [] {
        FlatListDescriptor d = Member(QStringLiteral("sp_zhxxb"),
                                      {{QStringLiteral("zhmc"), QStringLiteral("账户名称")},
                                       {QStringLiteral("zh"), QStringLiteral("账号")},
                                       {QStringLiteral("khr"), QStringLiteral("开户人")},
                                       {QStringLiteral("khh"), QStringLiteral("开户行")},
                                       {QStringLiteral("bz"), QStringLiteral("备注"), true}},
                                      QStringLiteral("sp_zhxx"), QStringLiteral("账户信息"), QStringLiteral("03a7"));
        // Accounts differ in several ways: the grid layout is kept under "zhxx", the memo field bz
        // gets a multi-line box, edits are not wrapped in a transaction, and every field is
        // searched by substring.
        d.layoutName = QStringLiteral("zhxx");
        d.editWritesUnchanged = true;
        d.editInTransaction = false;
        d.searchContains = true;
        return d;
    }();
    return d;
}

bool FlatListNameTaken(const FlatListDescriptor &d, const QString &name, qint64 exceptRowId, bool *ok,
                       QString *error)
{
    // The name column is declared without letter case, so '=' finds "abc"
    // for "ABC".
    const QVariant found =
        Db::Scalar(QStringLiteral("select 1 from %1 where %2=? and rowid<>? limit 1").arg(d.table, d.nameColumn()),
                   {name, exceptRowId}, ok, error);
    // A valid result means some other row holds the name. When the query fails, false says
    // nothing, so callers must check *ok first.
    return found.isValid();
}

// ------------------------------------------------------------------ list window

FlatListWindow::FlatListWindow(const FlatListDescriptor &d, QWidget *parent) : QWidget(parent), m_d(d)
{
    setObjectName(d.listForm);
    setWindowTitle(d.listCaption);

    QHBoxLayout *toolbar = newListToolbar(this);
    connect(SpeedButton1, &QPushButton::clicked, this, &FlatListWindow::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &FlatListWindow::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &FlatListWindow::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &FlatListWindow::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &FlatListWindow::SpeedButton5Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &FlatListWindow::SpeedButton7Click);

    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    // Rows are keyed by rowid, and OpenList selects it explicitly, so every shown row can be
    // written back.
    ADOQuery1->setUpdateTable(d.table, {RowId}, RowId);

    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    QVector<DBGridColumn> columns;
    for (const FlatListField &f : d.fields) {
        DBGridColumn c;
        c.fieldName = f.column;
        c.title = f.label;
        // Memo columns are shown wider than plain ones: 250 against 150.
        c.width = f.memo ? 250 : 150;
        columns << c;
    }
    // The first column's footer shows the row count under the label "记录数".
    columns[0].footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    DBGridEh1->setColumns(columns);
    DBGridEh1->setDataSource(ADOQuery1);
    connect(DBGridEh1, &DBGridEh::cellDoubleClicked, this, [this](int row, int) {
        // Double-clicking opens an edit of that row, but only when rights have enabled the edit
        // button; negative rows are ignored.
        if (row >= 0 && SpeedButton3->isEnabled())
            SpeedButton3Click();
    });
    // LoadLayout is attempted only when the layout file exists.
    if (!d.layoutName.isEmpty() && QFile::exists(DBGridEh::LayoutPath(d.layoutName)))
        DBGridEh1->LoadLayout(d.layoutName); // a layout that cannot be read is ignored

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(DBGridEh1);
    resize(600, 400);
}

FlatListWindow::~FlatListWindow() = default;

bool FlatListWindow::allowed(const char *suffix) const
{
    // Example: prefix "03a3" with suffix "f2z" checks the right "03a3f2z".
    return RightsAllow(m_d.rightsPrefix + QLatin1String(suffix));
}

bool FlatListWindow::OpenList(const QString &where, const QVariantList &params, bool first100)
{
    // rowid is named explicitly because select * does not return it in SQLite, and both the key
    // and the edit dialog depend on it.
    QString sql = QStringLiteral("select rowid, * from %1").arg(m_d.table);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    sql += QStringLiteral(" order by ") + m_d.nameColumn();
    // Only the first load on show is cut to 100 rows by name; "全部" and searches fetch every
    // matching row.
    if (first100)
        sql += QStringLiteral(" limit 100");
    return ReopenHostShown(ADOQuery1, sql, params);
}

void FlatListWindow::FormShow()
{
    // Buttons follow the operator's rights; the administrator keeps them all.
    SpeedButton2->setEnabled(allowed("f1z"));
    SpeedButton3->setEnabled(allowed("f2z"));
    SpeedButton4->setEnabled(allowed("f3z"));
    // Showing all rows and searching share the f4z right.
    SpeedButton1->setEnabled(allowed("f4z"));
    SpeedButton5->setEnabled(allowed("f4z"));
    OpenList(QString(), {}, true);
}

void FlatListWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // showEvent repeats, for example after a restore; only the first show maximizes the window and
    // loads the list.
    if (m_shown)
        return;
    m_shown = true;
    MaximizeInHost(this);
    FormShow();
}

void FlatListWindow::closeEvent(QCloseEvent *event)
{
    // The layout is saved only for lists that have a layout name, matching the load in the
    // constructor.
    if (!m_d.layoutName.isEmpty())
        DBGridEh1->SaveLayout(m_d.layoutName); // failures are ignored
    QWidget::closeEvent(event);
}

void FlatListWindow::runDialog(QDialog *dialog)
{
    // The dialog is deleted once exec returns, whether it was accepted or rejected.
    const std::unique_ptr<QDialog> owned(dialog);
    owned->exec();
}

void FlatListWindow::SpeedButton1Click()
{
    // Rights are checked again at click time, which also covers the double-click path to editing.
    if (!allowed("f4z"))
        return;
    OpenList(QString(), {}, false);
}

void FlatListWindow::SpeedButton2Click()
{
    if (!allowed("f1z"))
        return;
    runDialog(createAddDialog());
}

void FlatListWindow::SpeedButton3Click()
{
    if (!allowed("f2z"))
        return;
    // An empty list is refused before any edit dialog reads a current row.
    if (ADOQuery1->isEmpty()) {
        Msg::Info(QStringLiteral("没有要修改的数据!"));
        return;
    }
    runDialog(createEditDialog());
}

void FlatListWindow::SpeedButton4Click()
{
    if (!allowed("f3z"))
        return;
    // DeleteAllowed can veto the delete before the confirmation question is asked.
    DeleteCurrentRow(ADOQuery1, [this] { return DeleteAllowed(); });
}

void FlatListWindow::SpeedButton5Click()
{
    if (!allowed("f4z"))
        return;
    runDialog(createFindDialog());
}

void FlatListWindow::SpeedButton7Click()
{
    close();
}

FlatListAddDialog *FlatListWindow::createAddDialog()
{
    // Each click gets a new dialog bound to this window's descriptor and to its ADOQuery1.
    return new FlatListAddDialog(m_d, this);
}

FlatListEditDialog *FlatListWindow::createEditDialog()
{
    return new FlatListEditDialog(m_d, this);
}

FlatListFindDialog *FlatListWindow::createFindDialog()
{
    return new FlatListFindDialog(m_d, this);
}

// ------------------------------------------------------------------ add and edit

FlatListEntryDialog::FlatListEntryDialog(const FlatListDescriptor &d, FlatListWindow *host,
                                         const QString &formName, const QString &caption)
    : QDialog(host), m_d(d), m_host(host)
{
    setObjectName(formName);
    setWindowTitle(caption);

    auto *form = new QFormLayout;
    // Plain fields fill Edit1 to Edit4 by their index. A memo field goes to Memo1, and this loop
    // leaves its Edit slot unset.
    QLineEdit **lines[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    for (int i = 0; i < d.fields.size(); ++i) {
        const FlatListField &f = d.fields.at(i);
        QWidget *field = nullptr;
        if (f.memo) {
            Memo1 = new QPlainTextEdit(this);
            Memo1->setObjectName(QStringLiteral("Memo1"));
            Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            Memo1->setTabChangesFocus(true);
            field = Memo1;
        } else {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
            *lines[i] = edit;
            field = edit;
        }
        LimitToColumn(field, d.table, f.column);
        form->addRow(f.label, field);
    }

    // The lookup attaches to Edit1, the first field's box, and searches the table's name column.
    DBGridEh1 = new NameLookup(Edit1, d.table, d.nameColumn());
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));

    QHBoxLayout *buttons = NewConfirmButtons(this, &SpeedButton1, &SpeedButton2);
    SpeedButton1->setDefault(true); // Enter in a field confirms
    // Connected through a lambda because SpeedButton1Click returns a bool that the clicked signal
    // does not need.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, &FlatListEntryDialog::SpeedButton2Click);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

FlatListEntryDialog::~FlatListEntryDialog() = default;

void FlatListEntryDialog::SpeedButton2Click()
{
    reject();
}

QString FlatListEntryDialog::fieldText(int i) const
{
    // Plain fields read the Edit at their own index, so the index must agree with the slot the
    // constructor filled.
    if (m_d.fields.at(i).memo)
        return Memo1->toPlainText();
    const QLineEdit *lines[] = {Edit1, Edit2, Edit3, Edit4};
    return lines[i]->text();
}

void FlatListEntryDialog::setFieldText(int i, const QString &text)
{
    if (m_d.fields.at(i).memo) {
        Memo1->setPlainText(text);
        return;
    }
    QLineEdit *lines[] = {Edit1, Edit2, Edit3, Edit4};
    lines[i]->setText(text);
}

void FlatListEntryDialog::focusName()
{
    Edit1->setFocus();
}

bool FlatListEntryDialog::nameAcceptable(const QString &name)
{
    // Emptiness is checked before forbidden characters; an empty forbiddenChars refuses nothing.
    if (name.isEmpty()) {
        Msg::Info(m_d.emptyNameMessage);
        focusName();
        return false;
    }
    for (const QChar c : m_d.forbiddenChars) {
        // Any single forbidden character refuses the whole name.
        if (name.contains(c)) {
            Msg::Info(m_d.forbiddenMessage);
            focusName();
            return false;
        }
    }
    return true;
}

bool FlatListEntryDialog::nameFree(const QString &name, qint64 exceptRowId)
{
    bool ok = false;
    QString error;
    const bool taken = FlatListNameTaken(m_d, name, exceptRowId, &ok, &error);
    // A failed look-up is reported as a save failure; unlike a taken name, it does not move the
    // focus.
    if (!ok) {
        Msg::Failure(error, Msg::SaveFailed);
        return false;
    }
    if (taken) {
        Msg::Info(m_d.nameTakenMessage);
        focusName();
        return false;
    }
    return true;
}

FlatListAddDialog::FlatListAddDialog(const FlatListDescriptor &d, FlatListWindow *host)
    : FlatListEntryDialog(d, host, d.addForm, d.addCaption)
{
}

// The base add supplies no extra columns and never refuses.
bool FlatListAddDialog::newRowValues(QVariantMap *)
{
    return true;
}

bool FlatListAddDialog::SpeedButton1Click()
{
    const QString name = Edit1->text();
    // Letter case does not count here: "ABC" is refused when "abc" already exists.
    if (!nameAcceptable(name) || !nameFree(name, 0))
        return false;
    QVariantMap extra;
    if (!newRowValues(&extra))
        return false;

    DataSet *list = m_host->ADOQuery1;
    // The new row gets every field's text and then any extra values, in that order. A failed post
    // has already been cancelled inside PostNewRow.
    list->append();
    for (int i = 0; i < m_d.fields.size(); ++i)
        list->setValue(m_d.fields.at(i).column, fieldText(i));
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        list->setValue(it.key(), it.value());
    if (!PostNewRow(list))
        return false;

    // Yes clears every field for another entry and keeps the dialog open; No closes it as
    // accepted.
    if (Msg::Ask(QStringLiteral("还要添加数据吗?"))) {
        for (int i = 0; i < m_d.fields.size(); ++i)
            setFieldText(i, QString());
        focusName();
    } else {
        accept();
    }
    return true;
}

FlatListEditDialog::FlatListEditDialog(const FlatListDescriptor &d, FlatListWindow *host)
    : FlatListEntryDialog(d, host, d.editForm, d.editCaption)
{
}

void FlatListEditDialog::showEvent(QShowEvent *event)
{
    // Runs on every show, before the base handler, so the fields always reflect the window's
    // current row.
    FormShow();
    QDialog::showEvent(event);
}

void FlatListEditDialog::FormShow()
{
    const DataSet *list = m_host->ADOQuery1;
    // The rowid and name are captured at show time; the save excludes this row and compares
    // against this name.
    m_rowId = list->value(RowId).toLongLong();
    m_currentName = list->text(m_d.nameColumn());
    for (int i = 0; i < m_d.fields.size(); ++i)
        setFieldText(i, list->text(m_d.fields.at(i).column));
}

bool FlatListEditDialog::SpeedButton1Click()
{
    const QString name = Edit1->text();
    if (!nameAcceptable(name))
        return false;
    // Only a new name (letter case counts) is tested, and against the other
    // rows: changing just the letter case of a name is allowed.
    const bool renamed = name != m_currentName;
    if (renamed && !nameFree(name, m_rowId))
        return false;
    // With editWritesUnchanged off, an unchanged name closes the dialog without writing anything.
    if (!renamed && !m_d.editWritesUnchanged) {
        accept();
        return true;
    }

    DataSet *list = m_host->ADOQuery1;
    std::optional<Db::TransactionGuard> transaction;
    // A transaction is used unless the descriptor turns it off; a guard that fails to start fails
    // the whole save.
    if (m_d.editInTransaction)
        transaction.emplace();
    bool ok = (!transaction || transaction->started()) && list->edit();
    if (ok) {
        for (int i = 0; i < m_d.fields.size(); ++i)
            list->setValue(m_d.fields.at(i).column, fieldText(i));
        ok = list->post();
    }
    // The commit happens only when a transaction exists and the post succeeded.
    if (ok && transaction)
        ok = transaction->commit();
    // The undo lambda captures the optional by reference; this is sound because it runs inside
    // FinishEdit while the optional is still alive.
    return FinishEdit(this, list, ok, [&transaction] {
        if (transaction)
            transaction->rollback();
    });
}

// ------------------------------------------------------------------ search

FlatListFindDialog::FlatListFindDialog(const FlatListDescriptor &d, FlatListWindow *host)
    : QDialog(host), m_d(d), m_host(host)
{
    setObjectName(d.findForm);
    setWindowTitle(d.findCaption);
    auto *form = new QFormLayout;
    // Without searchContains, only the name box is shown and matched exactly. With it, every field
    // gets a box marked with % and is matched by substring.
    const int count = d.searchContains ? int(d.fields.size()) : 1;
    for (int i = 0; i < count; ++i) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        LimitToColumn(edit, d.table, d.fields.at(i).column);
        form->addRow(d.fields.at(i).label + (d.searchContains ? QStringLiteral("%") : QString()), edit);
        m_edits << edit;
    }
    Edit1 = m_edits.first();

    QHBoxLayout *buttons = NewConfirmButtons(this, &SpeedButton1, &SpeedButton2);
    SpeedButton1->setDefault(true);
    connect(SpeedButton1, &QPushButton::clicked, this, &FlatListFindDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &FlatListFindDialog::SpeedButton2Click);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

bool FlatListFindDialog::SpeedButton1Click()
{
    QStringList conditions;
    QVariantList params;
    for (int i = 0; i < m_edits.size(); ++i) {
        const QString text = m_edits.at(i)->text();
        // Empty boxes are skipped; when every box is empty, the where clause is empty and every
        // row is listed.
        if (text.isEmpty())
            continue;
        if (m_d.searchContains) {
            conditions << m_d.fields.at(i).column + QStringLiteral(" like ?");
            params << QStringLiteral("%") + text + QStringLiteral("%");
        } else {
            conditions << m_d.fields.at(i).column + QStringLiteral("=?");
            params << text;
        }
    }
    // The dialog stays open for the next search.
    return m_host->OpenList(conditions.join(QStringLiteral(" and ")), params, false);
}

void FlatListFindDialog::SpeedButton2Click()
{
    reject();
}
