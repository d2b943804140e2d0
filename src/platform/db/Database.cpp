/*
 * Holds the program's one SQLite connection under a fixed name, opens and closes it, and runs
 * statements through helpers (Exec, Scalar, Change, Prepared) that turn failures into fault texts.
 * Every connection gets SQL functions SQLite lacks (year, month, day, len, now, sp_total) plus the
 * functions callers add with AddFunction, which are kept in a list so that a reopened connection
 * gets them again. TransactionGuard nests on shared counters: only the outermost guard begins and
 * commits, an inner rollback marks the whole as failed, and work queued with AfterCommit runs only
 * after the outermost commit succeeds. Open resets that shared state; Close drops the kept
 * prepared statements before it removes the connection.
 */
#include "platform/db/Database.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QVector>

#include <sqlite3.h>
#include <utility>
#include <vector>

#include "platform/faults/Faults.h"

namespace Db {
namespace {
const QString ConnectionName = QStringLiteral("sp_main");
QString g_path;
// Raised on each successful Open, so a caller comparing ConnectionSerial values can tell that a
// new connection has replaced the one it saw.
quint64 g_serial = 0;  // connections opened so far
// Statements kept prepared for the open connection.
QHash<QString, QSqlQuery *> &preparedStatements()
{
    // Keyed by SQL text and owned here; forgetPrepared deletes them, and Close calls it before
    // removing the connection the queries are bound to.
    static QHash<QString, QSqlQuery *> kept;
    return kept;
}

void forgetPrepared()
{
    auto &kept = preparedStatements();
    qDeleteAll(kept);
    kept.clear();
}
int g_depth = 0;       // nesting depth of TransactionGuard
// Set only by an inner rollback; cleared when an outermost guard begins and on Open.
bool g_failed = false; // an inner guard rolled back: the outer one must not commit
std::vector<std::function<void()>> g_afterCommit; // run once the outermost guard commits

QString errorText(const QSqlError &e, const QString &context = QString())
{
    return ErrorText(e, context);
}

// ---- functions SQLite lacks: the date parts, len() and now(). (left and right
// are keywords in SQLite; queries use substr instead.)
QDate dateArg(sqlite3_value *v)
{
    // SQLite gives numbers as their text here; null means SQL NULL (or no memory), which yields an
    // invalid date.
    const auto *txt = reinterpret_cast<const char *>(sqlite3_value_text(v));
    if (!txt)
        return {};
    const QString s = QString::fromUtf8(txt).trimmed();
    // Only the first ten characters are read, so a value in now()'s "yyyy-MM-dd HH:mm:ss" form
    // yields its date part; text in any other form gives an invalid date and the function returns
    // NULL.
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d;
}

void datePart(sqlite3_context *ctx, int argc, sqlite3_value **argv, int part)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QDate d = dateArg(argv[0]);
    if (!d.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    // part 0 is the year, 1 the month, any other value the day.
    sqlite3_result_int(ctx, part == 0 ? d.year() : part == 1 ? d.month() : d.day());
}
void fnYear(sqlite3_context *c, int n, sqlite3_value **a) { datePart(c, n, a, 0); }
void fnMonth(sqlite3_context *c, int n, sqlite3_value **a) { datePart(c, n, a, 1); }
void fnDay(sqlite3_context *c, int n, sqlite3_value **a) { datePart(c, n, a, 2); }

QString textArg(sqlite3_value *v)
{
    const auto *txt = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return txt ? QString::fromUtf8(txt) : QString();
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
}

void fnLen(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Counts the UTF-16 units of the text form, not bytes; a number is measured as its text, so
    // len(123) is 3.
    sqlite3_result_int(ctx, textArg(argv[0]).size());
}
// now(): the local date and time in the program's storage form.
void fnNow(sqlite3_context *ctx, int, sqlite3_value **)
{
    // Registered without SQLITE_DETERMINISTIC, since two calls can give different results.
    resultText(ctx, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// sp_total(x): the values as the program reads them into QVariants, summed
// as a grid footer sums its rows (one double, added in row order).
void fnTotalStep(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // SQLite hands out zeroed memory on the first call, so the sum starts at 0; null only when
    // that allocation fails, and then the row is skipped.
    auto *sum = static_cast<double *>(sqlite3_aggregate_context(ctx, sizeof(double)));
    if (!sum || argc != 1)
        return;
    sqlite3_value *v = argv[0];
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        *sum += double(sqlite3_value_int64(v));
        break;
    case SQLITE_FLOAT:
        *sum += sqlite3_value_double(v);
        break;
    case SQLITE_TEXT:
        *sum += textArg(v).toDouble(); // 0 when it is no number
        break;
    case SQLITE_BLOB: {
        // A blob is read as the text of a number, the same way as text.
        const QByteArray bytes(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
        *sum += bytes.toDouble();
        break;
    }
    // NULL adds nothing.
    default:
        break;
    }
}

void fnTotalFinal(sqlite3_context *ctx)
{
    // Size 0 gives null when no row was stepped, so an empty input totals 0.0 rather than NULL.
    auto *sum = static_cast<double *>(sqlite3_aggregate_context(ctx, 0));
    sqlite3_result_double(ctx, sum ? *sum : 0.0);
}

// An added function, remembered so that RegisterFunctions can install it on each new connection.
struct ExtraFunction {
    QByteArray name;
    int arguments;
    SqlFunction function;
};

QVector<ExtraFunction> &extraFunctions()
{
    static QVector<ExtraFunction> list;
    return list;
}

bool createExtra(sqlite3 *handle, const ExtraFunction &f)
{
    // Registered as a scalar function only, with no user data and no step or final callbacks.
    return sqlite3_create_function(handle, f.name.constData(), f.arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   nullptr, f.function, nullptr, nullptr)
           == SQLITE_OK;
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    // The driver hands out its connection as a QVariant holding sqlite3*; any other type name
    // means another driver and gives null.
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    // data() points at the stored pointer, hence the double indirection.
    return *static_cast<sqlite3 *const *>(h.data());
}
} // namespace

QString ErrorText(const QSqlError &e, const QString &context)
{
    QString t = e.text().trimmed();
    if (t.isEmpty())
        t = QStringLiteral("unknown database error");
    bool numeric = false;
    // The low byte of an extended SQLite code is its primary code, so for example
    // SQLITE_BUSY_SNAPSHOT counts as busy.
    const int code = e.nativeErrorCode().toInt(&numeric) & 0xff;
    Fault::Kind kind = Fault::Kind::Other;
    // A code that is not numeric always falls to Other.
    if (numeric && (code == SQLITE_BUSY || code == SQLITE_LOCKED))
        kind = Fault::Kind::Locked;
    else if (numeric && code == SQLITE_READONLY)
        kind = Fault::Kind::ReadOnly;
    return Fault::Technical(t, context, kind);
}

QString ErrorText(const QSqlQuery &query)
{
    return ErrorText(query.lastError(), query.lastQuery());
}

bool RegisterFunctions(QSqlDatabase &db)
{
    sqlite3 *handle = handleOf(db);
    if (!handle)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // ok &= keeps going after a failure: every function is still attempted, and the result is
    // false if any one failed.
    bool ok = true;
    ok &= sqlite3_create_function(handle, "year", 1, flags, nullptr, fnYear, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function(handle, "month", 1, flags, nullptr, fnMonth, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function(handle, "day", 1, flags, nullptr, fnDay, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function(handle, "len", 1, flags, nullptr, fnLen, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function(handle, "now", 0, SQLITE_UTF8, nullptr, fnNow, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function(handle, "sp_total", 1, flags, nullptr, nullptr, fnTotalStep, fnTotalFinal)
          == SQLITE_OK;
    // Installed after the built-ins, so an extra function with a built-in's name and argument
    // count takes its place on the connection.
    for (const ExtraFunction &f : std::as_const(extraFunctions()))
        ok &= createExtra(handle, f);
    return ok;
}

bool AddFunction(const char *name, int argumentCount, SqlFunction function)
{
    const ExtraFunction f{QByteArray(name), argumentCount, function};
    auto &list = extraFunctions();
    bool replaced = false;
    // A match is by name and argument count; the same function pointer needs no new registration,
    // a different one replaces the entry.
    for (ExtraFunction &old : list)
        if (old.name == f.name && old.arguments == f.arguments) {
            if (old.function == f.function)
                return true; // on the open connection already
            old = f;
            replaced = true;
        }
    if (!replaced)
        list.push_back(f);
    // With no connection open the function is only remembered and true is returned; the next Open
    // installs it.
    sqlite3 *handle = NativeHandle();
    return !handle || createExtra(handle, f);
}

sqlite3 *NativeHandle()
{
    if (!IsOpen())
        return nullptr;
    return handleOf(Connection());
}

quint64 ConnectionSerial()
{
    return g_serial;
}

bool Open(const QString &path, QString *error)
{
    // Closing first means a reopen never leaves the old connection or its prepared statements
    // behind.
    Close();
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = Fault::Technical(QStringLiteral("database file not found: %1").arg(path));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
    db.setDatabaseName(path);
    // A locked file is waited on for up to 5000 ms before a statement fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        if (error)
            *error = errorText(db.lastError(), path);
        // The handle is released before removeDatabase so that no copy of the connection is still
        // alive when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ConnectionName);
        return false;
    }
    QSqlQuery q(db);
    bool ok = q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    // Snapshots of big lists (DataSet) live in the temporary database: on
    // disk, never in the program's memory.
    ok = ok && q.exec(QStringLiteral("PRAGMA temp_store=FILE"));
    // The file must really be a database: reading its schema fails otherwise.
    ok = ok && q.exec(QStringLiteral("select count(*) from sqlite_master"));
    if (!ok || !RegisterFunctions(db)) {
        if (error)
            *error = ok ? Fault::Technical(QStringLiteral("cannot register SQL functions"), path)
                        : errorText(q.lastError(), path);
        // Same reason: the query and the handle go before the connection is removed.
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ConnectionName);
        return false;
    }
    // Transaction state is reset only on success, so no guard of an earlier connection carries
    // over.
    g_path = path;
    ++g_serial;
    g_depth = 0;
    g_failed = false;
    g_afterCommit.clear();
    return true;
}

void Close()
{
    forgetPrepared();
    if (!QSqlDatabase::contains(ConnectionName))
        return;
    {
        // Scoped so this copy of the handle is gone before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(ConnectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(ConnectionName);
    g_path.clear();
    g_depth = 0;
    g_afterCommit.clear();
}

bool IsOpen()
{
    // database(..., false) looks the connection up without opening it.
    return QSqlDatabase::contains(ConnectionName)
           && QSqlDatabase::database(ConnectionName, false).isOpen();
}

QString FilePath()
{
    return g_path;
}

QSqlDatabase Connection()
{
    return QSqlDatabase::database(ConnectionName, false);
}

QSqlQuery Exec(const QString &sql, const QVariantList &params, bool *ok, QString *error)
{
    QSqlQuery q(Connection());
    // Forward-only, so rows can be read once in order; parameters are bound by position.
    q.setForwardOnly(true);
    bool good = q.prepare(sql);
    if (good) {
        for (int i = 0; i < params.size(); ++i)
            q.bindValue(i, params.at(i));
        good = q.exec();
    }
    if (ok)
        *ok = good;
    if (!good) {
        // Every failed statement leaves its trace in the fault log.
        const QString text = errorText(q.lastError(), sql);
        if (error)
            *error = text;
    }
    // Returned even on failure, so the caller can still read lastError from it.
    return q;
}

// The query stays owned by the cache and valid until Close or the next Open; callers bind and
// execute it themselves, and a second request for the same SQL returns the same object.
QSqlQuery *Prepared(const QString &sql, QString *error)
{
    auto &kept = preparedStatements();
    if (QSqlQuery *q = kept.value(sql))
        return q;
    if (!IsOpen()) {
        if (error)
            *error = QStringLiteral("no database connection");
        return nullptr;
    }
    auto *q = new QSqlQuery(Connection());
    q->setForwardOnly(true);
    if (!q->prepare(sql)) {
        if (error)
            *error = errorText(q->lastError(), sql);
        delete q;
        return nullptr;
    }
    kept.insert(sql, q);
    return q;
}

QVariant Scalar(const QString &sql, const QVariantList &params, bool *ok, QString *error)
{
    bool good = false;
    QSqlQuery q = Exec(sql, params, &good, error);
    if (ok)
        *ok = good;
    // A failure and a query with no rows both give an invalid QVariant; only ok tells them apart.
    if (good && q.next())
        return q.value(0);
    return {};
}

int Change(const QString &sql, const QVariantList &params, QString *error)
{
    bool good = false;
    QSqlQuery q = Exec(sql, params, &good, error);
    // -1 marks a failure, since 0 is a valid count of rows changed.
    return good ? q.numRowsAffected() : -1;
}

QStringList TableNames()
{
    QStringList names;
    // Tables SQLite keeps for itself are left out.
    QSqlQuery q = Exec(QStringLiteral(
        "select name from sqlite_master where type='table' and name not like 'sqlite_%' order by name"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

bool InTransaction()
{
    return g_depth > 0;
}

TransactionGuard::TransactionGuard()
{
    // Only the outermost guard begins a transaction; if that fails the guard never counts as
    // started, so commit returns false and rollback does nothing.
    if (g_depth == 0) {
        m_started = Connection().transaction();
        m_outer = true;
        g_failed = false;
    } else {
        // An inner guard always counts as started and only shares the outer transaction.
        m_started = true;
    }
    if (m_started)
        ++g_depth;
}

TransactionGuard::~TransactionGuard()
{
    // A guard left without commit undoes its work on destruction.
    if (m_started && !m_done)
        rollback();
}

bool TransactionGuard::commit(QString *error)
{
    if (!m_started || m_done)
        return false;
    m_done = true;
    --g_depth;
    // An inner commit writes nothing; it returns false when some inner guard has already rolled
    // back.
    if (!m_outer)
        return !g_failed;
    // One failed inner guard makes the outermost commit roll back everything and drop the queued
    // work.
    if (g_failed) {
        Connection().rollback();
        g_afterCommit.clear();
        if (error)
            *error = Fault::Technical(QStringLiteral("an inner step failed; nothing was written"));
        return false;
    }
    QSqlDatabase db = Connection();
    if (!db.commit()) {
        const QString text = errorText(db.lastError(), QStringLiteral("commit"));
        if (error)
            *error = text;
        // After a failed commit the transaction is rolled back and the queued work is dropped, so
        // none of it runs.
        db.rollback();
        g_afterCommit.clear();
        return false;
    }
    // The work may open transactions of its own, which queue theirs anew.
    const std::vector<std::function<void()>> work = std::exchange(g_afterCommit, {});
    for (const std::function<void()> &w : work)
        w();
    return true;
}

void TransactionGuard::rollback()
{
    if (!m_started || m_done)
        return;
    m_done = true;
    --g_depth;
    if (m_outer) {
        Connection().rollback();
        g_afterCommit.clear();
    } else {
        // An inner rollback only marks the failure; the real undo happens when the outermost guard
        // commits or rolls back.
        g_failed = true;
    }
}

void AfterCommit(std::function<void()> work)
{
    if (!work)
        return;
    // Outside any guard there is nothing to wait for, so the work runs at once.
    if (g_depth > 0)
        g_afterCommit.push_back(std::move(work));
    else
        work();
}

} // namespace Db
