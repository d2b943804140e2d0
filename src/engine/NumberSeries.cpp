/*
 * Holds the sp_lsh reads and writes shared by the numbering services: creating a missing row,
 * storing an issued serial and code, parsing lsh, and checking whether a value already exists in a
 * table column. All access goes through the Db helpers.
 */
#include "engine/NumberSeries.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "platform/db/Database.h"

namespace NumberSeries {

namespace {
bool IsIdentifier(const QString &name)
{
    // Table and column names are spliced into the SQL text, so only plain identifiers pass:
    // "sp_spb" does, "sp spb" does not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}
} // namespace

bool ReadOrCreate(const QString &series, const QString &seriesName, Row *row, QString *error)
{
    // The check stops a number from being drawn where no rollback could give it back.
    if (!Db::InTransaction()) {
        if (error)
            *error = QStringLiteral("a number is drawn only inside the save transaction");
        return false;
    }
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select lsh, zhdh from sp_lsh where dh=?"), {series}, &ok, error);
    if (!ok)
        return false;
    if (q.next()) {
        row->lsh = q.value(0).toString();
        row->zhdh = q.value(1).toString();
        return true;
    }
    // The insert must report exactly one row. Any other count fails, and row is left unfilled.
    if (Db::Change(QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values (?, ?, '0', '')"),
                   {series, seriesName}, error)
        != 1)
        return false;
    row->lsh = QStringLiteral("0");
    row->zhdh.clear();
    return true;
}

bool Store(const QString &series, qint64 serial, const QString &issued, QString *error)
{
    // Succeeds only when exactly one row changed; a missing series row gives 0 and fails.
    return Db::Change(QStringLiteral("update sp_lsh set lsh=?, zhdh=? where dh=?"),
                      {QString::number(serial), issued, series}, error)
           == 1;
}

bool ParseSerial(const QString &lsh, qint64 *serial)
{
    bool ok = false;
    // Trimmed first, so " 12 " parses. "" and "12a" fail and leave *serial as it was.
    const qint64 v = lsh.trimmed().toLongLong(&ok);
    if (ok)
        *serial = v;
    return ok;
}

bool Taken(const QString &table, const QString &column, const QString &value, bool *ok, QString *error)
{
    if (!IsIdentifier(table) || !IsIdentifier(column)) {
        *ok = false;
        if (error)
            *error = QStringLiteral("invalid table or column name");
        return false;
    }
    QSqlQuery q = Db::Exec(QStringLiteral("select 1 from %1 where %2=? limit 1").arg(table, column), {value}, ok,
                           error);
    // Returns false both when nothing was found and when the query failed; callers tell the two
    // apart by *ok.
    return *ok && q.next();
}

} // namespace NumberSeries
