#pragma once
// The program's one database connection (in place of the main window's ADO
// connection) and small helpers to run SQL on it with bound values.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace Db {

inline const QString DatabaseFileName = QStringLiteral("sp_data.pdb");

// Opens an existing database file. A missing file is refused: the program
// never creates its database. Sets the pragmas and registers the functions
// SQLite lacks. On failure returns false and fills error.
bool Open(const QString &path, QString *error = nullptr);
void Close();
bool IsOpen();
QString FilePath();
QSqlDatabase Connection();

// Runs one statement with positional ('?') or named (':A') values bound in
// order. ok and error say how it went; the returned query is positioned
// before the first row.
QSqlQuery Exec(const QString &sql, const QVariantList &params = {}, bool *ok = nullptr,
               QString *error = nullptr);
// First column of the first row, or an invalid value when there is no row or
// the statement failed.
QVariant Scalar(const QString &sql, const QVariantList &params = {}, bool *ok = nullptr,
                QString *error = nullptr);
// Number of rows a change statement touched, or -1 when it failed.
int Change(const QString &sql, const QVariantList &params = {}, QString *error = nullptr);

// The technical text of a failed statement or connection: remembered and
// written to the fault log with `context` (the statement), so that the
// message helper never shows it (platform/faults/Faults.h). A locked or
// read-only database is recognised by the driver's error code. Every error
// text this layer hands out has passed through here.
QString ErrorText(const QSqlError &error, const QString &context = QString());
QString ErrorText(const QSqlQuery &query);

// The statement prepared once for this connection and kept for the next use
// (hot statements run for every line of a command): bind its values and run
// it; read a query's rows to the end or finish() it before the statement is
// wanted again. Null when the statement cannot be prepared (error says why).
// Every kept statement goes with the connection.
QSqlQuery *Prepared(const QString &sql, QString *error = nullptr);

// Every table name of the open database.
QStringList TableNames();

// Registers the functions SQLite lacks on a connection (done by Open):
// year(d), month(d), day(d), len(s), now(), and the aggregate sp_total(x),
// the sum of x over the rows as the program sums a column it holds (a value
// is read as QVariant::toDouble reads it: NULL and text that is no number
// count 0), added in row order.
bool RegisterFunctions(QSqlDatabase &db);

// An SQL function that a layer above the connection provides: registered on
// the open connection at once and on every connection opened later. A name
// registered again with another function replaces it; the same one again
// changes nothing. False when the open connection refuses it.
using SqlFunction = void (*)(sqlite3_context *, int, sqlite3_value **);
bool AddFunction(const char *name, int argumentCount, SqlFunction function);

// The open connection's SQLite handle (null when closed), for what Qt's
// driver does not offer: reading a statement's columns without running it.
sqlite3 *NativeHandle();

// Counts the connections opened so far: what was made in one connection's
// temporary database (a dataset's snapshot) is gone once this changes.
quint64 ConnectionSerial();

// A transaction that rolls back unless committed. Nested guards join the
// outermost transaction: only the outermost one commits or rolls back.
class TransactionGuard {
public:
    TransactionGuard();
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;
    bool started() const { return m_started; }
    bool commit(QString *error = nullptr);
    void rollback();

private:
    bool m_started = false;
    bool m_outer = false;
    bool m_done = false;
};

bool InTransaction();

// Runs `work` once what is being written is committed: at once when no
// transaction is open, else right after the outermost guard has committed
// (in the order given). A rollback, or closing the connection, drops it
// unrun. What a listener is told of a change (a saved document) goes through
// here, so that it never reads a change that may still be taken back.
void AfterCommit(std::function<void()> work);

} // namespace Db
