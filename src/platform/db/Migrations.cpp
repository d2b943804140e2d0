/*
 * Reads the database's system row, compares its stored version with the program's, and upgrades an
 * older database inside one transaction that also rewrites the version row. CheckAndUpgrade drives
 * this: it reads sp_xtbb, stops on another product or a newer database, then runs each statement
 * from UpgradeStatements through Change before committing. CompareVersions orders version texts by
 * their digit groups and is used both for the check and for choosing steps. Migrations() returns
 * an empty list for now.
 */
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

QStringList UpgradeStatements(const QString &version, const QString &programVersion,
                              const QVector<Migration> &migrations)
{
    QStringList statements;
    // A step is taken when its target is newer than the database's version and not newer than the
    // program's; steps keep list order. For example, with database V2.07.08 and program V2.08.00,
    // a step to V2.07.09 is taken and one to V2.08.01 is not.
    for (const Migration &m : migrations)
        if (CompareVersions(m.toVersion, version) > 0 && CompareVersions(m.toVersion, programVersion) <= 0)
            statements << m.statements;
    return statements;
}

const QStringList &SchemaTables()
{
    // One space-separated literal with no trailing space, so the split yields no empty name.
    static const QStringList tables = QStringLiteral(
        // the shell's
        "sp_czyb sp_jsqxb sp_xtqxb sp_szb sp_gsxxb sp_czrzb sp_lsh sp_sjqkb sp_xtbb sp_kdszb "
        // reference and master lists
        "sp_flb sp_bmb sp_dqb sp_hyb sp_wldwflb sp_dwb sp_ckb sp_jzfsb sp_zffsb sp_wldwlyb sp_zhxxb sp_ryb "
        "sp_wldwb sp_wldw_lxrb sp_spb sp_sp_khb sp_sp_gysb "
        // stock
        "sp_spkcb sp_sppdkcb "
        // documents: header and lines
        "sp_cgsqb sp_cgsqjlb sp_cgddb sp_cgddjlb sp_cgzhb sp_cgzhjlb sp_cgthb sp_cgthjlb sp_cghhb sp_cghhjlb "
        "sp_xsbjb sp_xsbjjlb sp_xsddb sp_xsddjlb sp_xschb sp_xschjlb sp_xsthb sp_xsthjlb sp_xshhb sp_xshhjlb "
        "sp_lydb sp_lydjlb sp_lyghdb sp_lyghdjlb sp_jrdb sp_jrdjlb sp_jrghdb sp_jrghdjlb sp_jcdb sp_jcdjlb "
        "sp_jcghdb sp_jcghdjlb sp_hzdb sp_hzdjlb sp_zsdb sp_zsdjlb sp_spdbb sp_spdbjlb sp_spbsb sp_spbsjlb "
        "sp_spbyb sp_spbyjlb sp_sppdb sp_sppdjlb sp_qtrkb sp_qtrkjlb sp_qtckb sp_qtckjlb "
        "sp_skdb sp_skdjlb sp_fkdb sp_fkdjlb")
                                          .split(QLatin1Char(' '));
    return tables;
}

int CompareVersions(const QString &a, const QString &b)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QVector<int> x, y;
    // Only digit runs count, so letters and dots are ignored: "V2.07.08" gives 2, 7, 8.
    for (auto it = digits.globalMatch(a); it.hasNext();)
        x << it.next().captured().toInt();
    for (auto it = digits.globalMatch(b); it.hasNext();)
        y << it.next().captured().toInt();
    const int n = qMax(x.size(), y.size());
    for (int i = 0; i < n; ++i) {
        // A missing part counts as 0, so "V2.7" equals "V2.07.00".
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
        // A query that ran but found no row is reported as a technical fault; a failed query
        // passes its own error on.
        if (error)
            *error = ok ? Fault::Technical(QStringLiteral("sp_xtbb has no row")) : err;
        return VersionCheck::Failed;
    }
    const QString product = q.value(0).toString().trimmed();
    const QString version = q.value(1).toString().trimmed();
    // Drops the read result before the transaction and the writes begin.
    q = QSqlQuery();
    if (product != productCode)
        return VersionCheck::WrongProduct;
    const int cmp = CompareVersions(version, programVersion);
    if (cmp == 0)
        return VersionCheck::Current;
    if (cmp > 0)
        return VersionCheck::TooNew;

    // Every step and the version update share this transaction, committed only at the end; an
    // early return skips the commit.
    TransactionGuard tx;
    for (const QString &sql : UpgradeStatements(version, programVersion, migrations)) {
        if (Change(sql, {}, &err) < 0) {
            if (error)
                *error = err;
            return VersionCheck::Failed;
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
