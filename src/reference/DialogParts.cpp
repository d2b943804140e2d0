/*
 * Supplies the building blocks that the master-data dialogs share. Widget factories route each
 * box's key events through the owning dialog's event filter. Typed codes are checked against the
 * table, and drawn codes come from NextMasterCode. A host DataSet's row is saved or deleted under
 * one Db::TransactionGuard. A save runs prepare, then write, then storeRow, then commit, and the
 * host reloads the stored row by its key only after the guard's scope has closed. SearchConditions
 * collects " and ..." fragments with their positional values; statement() turns the first " and "
 * into " where ".
 */
#include "reference/DialogParts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "engine/NextMasterCode.h"

// ---------------------------------------------------------------- widgets

QLineEdit *NewFilteredEdit(QWidget *owner, const char *name, bool readOnly)
{
    auto *e = new QLineEdit(owner);
    e->setObjectName(QString::fromLatin1(name));
    // The owner sees every event of the box before the box does, so the owner's eventFilter
    // decides what Enter and other keys do here.
    e->installEventFilter(owner);
    if (readOnly) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background-color: aqua;"));
    }
    return e;
}

QComboBox *NewFilteredCombo(QWidget *owner, const char *name, const QStringList &offers)
{
    auto *c = new QComboBox(owner);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(offers);
    // addItems selects the first offer of a combo that was empty, so the selection and the text
    // are cleared afterwards.
    ClearCombo(c);
    c->installEventFilter(owner);
    // Keys typed into an editable combo reach its line edit rather than the combo, so both get the
    // filter.
    c->lineEdit()->installEventFilter(owner);
    return c;
}

QPushButton *NewChooserButton(QWidget *owner, const char *name, int width)
{
    auto *b = new QPushButton(QStringLiteral("▼"), owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QStringLiteral("选择"));
    // Not auto-default, so Enter inside the dialog does not press this button unless it is made
    // default explicitly.
    b->setAutoDefault(false);
    b->setFixedWidth(width);
    return b;
}

QPushButton *NewButton(QWidget *owner, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout *NewConfirmButtons(QWidget *owner, QPushButton **ok, QPushButton **quit)
{
    *ok = NewButton(owner, "SpeedButton1", QStringLiteral("确定&Y"));
    *quit = NewButton(owner, "SpeedButton2", QStringLiteral("退出&Q"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(*ok);
    buttons->addWidget(*quit);
    return buttons;
}

void ClearCombo(QComboBox *combo)
{
    // Clears both the selected index and any text left in the editable line edit.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

// ---------------------------------------------------------------- keys

bool IsEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid because the event type was checked to be KeyPress just above.
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool ComboListTakesEnter(const QObject *watched, const QComboBox *combo)
{
    // Only while the popup view is visible; once the list is closed, Enter is left to the dialog's
    // own handling.
    return (watched == combo || watched == combo->lineEdit()) && combo->view()->isVisible();
}

// ---------------------------------------------------------------- saving

void ShowCodeNumbering(QLabel *caption, QLineEdit *codeBox, bool automatic, const QString &typedCaptionStyle)
{
    caption->setStyleSheet(automatic ? QStringLiteral("color: blue;") : typedCaptionStyle);
    codeBox->setStyleSheet(automatic ? QStringLiteral("background-color: aqua;") : QString());
    // Read-only exactly when numbering is automatic; switching back to typed numbering restores
    // the default box style and allows editing again.
    codeBox->setReadOnly(automatic);
}

bool CheckTypedCode(QLineEdit *codeBox, const QString &existsSql, const QString &empty, const QString &taken,
                    const QString &failed)
{
    const QString code = codeBox->text();
    // An empty code is refused without any look-up, so existsSql runs only for filled text.
    QString refusal = code.isEmpty() ? empty : QString();
    if (refusal.isEmpty()) {
        bool ok = false;
        QSqlQuery q = Db::Exec(existsSql, {code}, &ok);
        // A failed query gives `failed`; a successful query that returns any row means the code
        // already exists and gives `taken`.
        if (!ok || q.next())
            refusal = ok ? taken : failed;
    }
    if (refusal.isEmpty())
        return true;
    Msg::Info(refusal);
    codeBox->setFocus();
    return false;
}

QString DrawCodeInto(const MasterSeries &series, QLineEdit *codeBox, QString *code, const QString &saveFailed)
{
    const NumberDraw draw = NextMasterCode(series);
    // Nothing is written to *code or the box on failure; both change only after a successful draw.
    if (!draw.ok)
        return draw.firstDrawFailed ? series.failureMessage : saveFailed;
    *code = draw.code;
    codeBox->setText(*code);
    return QString();
}

bool SaveHostRow(DataSet *host, HostRow row, const QString &saveFailed, const std::function<QString()> &prepare,
                 const std::function<void(QVariantMap &)> &write, bool quiet)
{
    QString failure;
    QVariantMap values;
    {
        // The guard bounds the transaction to this block; rollback is called explicitly on any
        // failure before the guard ends.
        Db::TransactionGuard tx;
        // When the transaction cannot start, prepare never runs and the failure is saveFailed.
        failure = tx.started() ? prepare() : saveFailed;
        if (failure.isEmpty()) {
            write(values);
            // storeRow's flag is true only for Append; a refused store or a failed commit both
            // become saveFailed.
            if (!host->storeRow(values, row == HostRow::Append) || !tx.commit())
                failure = saveFailed;
        }
        if (!failure.isEmpty())
            tx.rollback();
    }
    if (!failure.isEmpty()) {
        Msg::Failure(failure, saveFailed);
        return false;
    }
    QVariantList key;
    // Each key value comes from the written values when present, otherwise from the host's current
    // row. For example, an Edit that does not write the key field reuses the shown key.
    for (const QString &field : host->keyFields())
        key << (values.contains(field) ? values.value(field) : host->value(field));
    if (quiet)
        host->disableControls();
    // Runs after the transaction has closed, so the row is read back as committed.
    ShowStoredRow(host, row, key);
    if (quiet)
        host->enableControls();
    return true;
}

void ShowStoredRow(DataSet *host, HostRow row, const QVariantList &key)
{
    // storeRow's reread by key; Append adds the result even when it is empty, while Edit keeps the
    // old shown values when nothing comes back.
    const QVariantMap stored = host->storedRow(key);
    if (row == HostRow::Append)
        host->appendShownRow(stored);
    else if (!stored.isEmpty())
        host->setShownValues(stored);
}

bool DeleteHostRow(DataSet *host, const QStringList &dependants, QString *error)
{
    // Only the first key field's value is bound to the dependent statements.
    const QVariant code = host->value(host->keyFields().value(0));
    bool ok = false;
    {
        Db::TransactionGuard tx;
        ok = tx.started();
        for (const QString &sql : dependants)
            ok = ok && Db::Change(sql, {code}, error) >= 0;
        ok = ok && host->deleteStored(error) && tx.commit(error);
        if (!ok)
            tx.rollback();
    }
    // The shown row is removed only after the commit succeeded.
    if (ok)
        host->removeShownRow();
    return ok;
}

// ---------------------------------------------------------------- searching

void SearchConditions::add(const QString &condition, const QVariantList &values)
{
    // Every condition is prefixed with " and "; statement() drops those first five characters.
    // Example: exact("a","x") then contains("b","y") gives "... where a = ? and b like ?" with
    // values x and %y%.
    m_clauses += QStringLiteral(" and ") + condition;
    // Appends the values one by one, in the same order as their placeholders.
    m_params << values;
}

void SearchConditions::when(const QString &text, const QString &condition, const QVariant &value)
{
    // Empty text adds neither a clause nor a value, which keeps placeholders and values aligned.
    if (!text.isEmpty())
        add(condition, {value});
}

void SearchConditions::exact(const QString &field, const QString &text)
{
    when(text, field + QStringLiteral(" = ?"), text);
}

void SearchConditions::contains(const QString &field, const QString &text)
{
    when(text, field + QStringLiteral(" like ?"), Contained(text));
}

void SearchConditions::subtree(const QString &field, const QString &boxText, const QString &code)
{
    // The name box decides whether to filter, but `code` is what is bound. Example: code "01"
    // binds "01%", matching that node and every code below it.
    when(boxText, field + QStringLiteral(" like ?"), code + QStringLiteral("%"));
}

QString SearchConditions::Contained(const QString &text)
{
    return QStringLiteral("%") + text + QStringLiteral("%");
}

QString SearchConditions::statement(const QString &select) const
{
    // mid(5) skips the leading " and " of the first clause.
    return m_clauses.isEmpty() ? select : select + QStringLiteral(" where ") + m_clauses.mid(5);
}

bool ReopenHost(DataSet *host, const QString &sql, const QVariantList &params, QString *error)
{
    // Not closed first: a failed open closes it, and a big list's snapshot
    // is dropped only when it must be (DataSet::open).
    host->setSql(sql);
    host->setParams(params);
    return host->open(error);
}

bool ReopenHostShown(DataSet *host, const QString &sql, const QVariantList &params)
{
    QString error;
    if (ReopenHost(host, sql, params, &error))
        return true;
    // A failure is shown with the generic read-failure message as its fallback.
    Msg::Failure(error, Msg::ReadFailed);
    return false;
}

void DeleteCurrentRow(DataSet *rows, const std::function<bool()> &allowed)
{
    // An empty list is reported before `allowed` runs or any question is asked.
    if (rows->isEmpty()) {
        Msg::Info(QStringLiteral("没有要删除的数据!"));
        return;
    }
    // An empty function means no extra check.
    if (allowed && !allowed())
        return;
    if (!Msg::Ask(QStringLiteral("真的要删除这条数据吗?")))
        return;
    QString error;
    if (!rows->remove(&error))
        Msg::Failure(error, Msg::DeleteFailed);
}
