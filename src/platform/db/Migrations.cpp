#include "platform/db/Migrations.h"

#include <QRegularExpression>

#include "platform/db/Database.h"
#include "platform/faults/Faults.h"

namespace Db {

const QVector<Migration> &Migrations()
{
    // The first schema is V2.07.08; later schema changes are appended here.
    static const QVector<Migration> list;
    return list;
}

int CompareVersions(const QString &a, const QString &b)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QVector<int> x, y;
    for (auto it = digits.globalMatch(a); it.hasNext();)
        x << it.next().captured().toInt();
    for (auto it = digits.globalMatch(b); it.hasNext();)
        y << it.next().captured().toInt();
    const int n = qMax(x.size(), y.size());
    for (int i = 0; i < n; ++i) {
        const int p = i < x.size() ? x.at(i) : 0;
        const int q = i < y.size() ? y.at(i) : 0;
        if (p != q)
            return p < q ? -1 : 1;
    }
    return 0;
}

VersionCheck CheckAndUpgrade(const QString &productCode, const QString &programVersion,
                             const QVector<Migration> &migrations, QString *error)
{
    bool ok = false;
    QString err;
    QSqlQuery q = Exec(QStringLiteral("select xtmc, xtbb from sp_xtbb"), {}, &ok, &err);
    if (!ok || !q.next()) {
        if (error)
            *error = ok ? Fault::Technical(QStringLiteral("sp_xtbb has no row")) : err;
        return VersionCheck::Failed;
    }
    const QString product = q.value(0).toString().trimmed();
    const QString version = q.value(1).toString().trimmed();
    q = QSqlQuery();
    if (product != productCode)
        return VersionCheck::WrongProduct;
    const int cmp = CompareVersions(version, programVersion);
    if (cmp == 0)
        return VersionCheck::Current;
    if (cmp > 0)
        return VersionCheck::TooNew;

    TransactionGuard tx;
    for (const Migration &m : migrations) {
        if (CompareVersions(m.toVersion, version) <= 0 || CompareVersions(m.toVersion, programVersion) > 0)
            continue;
        for (const QString &sql : m.statements) {
            if (Change(sql, {}, &err) < 0) {
                if (error)
                    *error = err;
                return VersionCheck::Failed;
            }
        }
    }
    if (Change(QStringLiteral("update sp_xtbb set xtbb=?"), {programVersion}, &err) < 0
        || !tx.commit(&err)) {
        if (error)
            *error = err;
        return VersionCheck::Failed;
    }
    return VersionCheck::Upgraded;
}

} // namespace Db
