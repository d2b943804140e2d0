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
    for (const Migration &m : migrations)
        if (CompareVersions(m.toVersion, version) > 0 && CompareVersions(m.toVersion, programVersion) <= 0)
            statements << m.statements;
    return statements;
}

const QStringList &SchemaTables()
{
    static const QStringList tables{
        // the shell's
        QStringLiteral("sp_czyb"), QStringLiteral("sp_jsqxb"), QStringLiteral("sp_xtqxb"), QStringLiteral("sp_szb"),
        QStringLiteral("sp_gsxxb"), QStringLiteral("sp_czrzb"), QStringLiteral("sp_lsh"), QStringLiteral("sp_sjqkb"),
        QStringLiteral("sp_xtbb"), QStringLiteral("sp_kdszb"),
        // reference and master lists
        QStringLiteral("sp_flb"), QStringLiteral("sp_bmb"), QStringLiteral("sp_dqb"), QStringLiteral("sp_hyb"),
        QStringLiteral("sp_wldwflb"), QStringLiteral("sp_dwb"), QStringLiteral("sp_ckb"), QStringLiteral("sp_jzfsb"),
        QStringLiteral("sp_zffsb"), QStringLiteral("sp_wldwlyb"), QStringLiteral("sp_zhxxb"), QStringLiteral("sp_ryb"),
        QStringLiteral("sp_wldwb"), QStringLiteral("sp_wldw_lxrb"), QStringLiteral("sp_spb"),
        QStringLiteral("sp_sp_khb"), QStringLiteral("sp_sp_gysb"),
        // stock
        QStringLiteral("sp_spkcb"), QStringLiteral("sp_sppdkcb"),
        // documents: header and lines
        QStringLiteral("sp_cgsqb"), QStringLiteral("sp_cgsqjlb"), QStringLiteral("sp_cgddb"), QStringLiteral("sp_cgddjlb"),
        QStringLiteral("sp_cgzhb"), QStringLiteral("sp_cgzhjlb"), QStringLiteral("sp_cgthb"), QStringLiteral("sp_cgthjlb"),
        QStringLiteral("sp_cghhb"), QStringLiteral("sp_cghhjlb"), QStringLiteral("sp_xsbjb"), QStringLiteral("sp_xsbjjlb"),
        QStringLiteral("sp_xsddb"), QStringLiteral("sp_xsddjlb"), QStringLiteral("sp_xschb"), QStringLiteral("sp_xschjlb"),
        QStringLiteral("sp_xsthb"), QStringLiteral("sp_xsthjlb"), QStringLiteral("sp_xshhb"), QStringLiteral("sp_xshhjlb"),
        QStringLiteral("sp_lydb"), QStringLiteral("sp_lydjlb"), QStringLiteral("sp_lyghdb"), QStringLiteral("sp_lyghdjlb"),
        QStringLiteral("sp_jrdb"), QStringLiteral("sp_jrdjlb"), QStringLiteral("sp_jrghdb"), QStringLiteral("sp_jrghdjlb"),
        QStringLiteral("sp_jcdb"), QStringLiteral("sp_jcdjlb"), QStringLiteral("sp_jcghdb"), QStringLiteral("sp_jcghdjlb"),
        QStringLiteral("sp_hzdb"), QStringLiteral("sp_hzdjlb"), QStringLiteral("sp_zsdb"), QStringLiteral("sp_zsdjlb"),
        QStringLiteral("sp_spdbb"), QStringLiteral("sp_spdbjlb"), QStringLiteral("sp_spbsb"), QStringLiteral("sp_spbsjlb"),
        QStringLiteral("sp_spbyb"), QStringLiteral("sp_spbyjlb"), QStringLiteral("sp_sppdb"), QStringLiteral("sp_sppdjlb"),
        QStringLiteral("sp_qtrkb"), QStringLiteral("sp_qtrkjlb"), QStringLiteral("sp_qtckb"), QStringLiteral("sp_qtckjlb"),
        QStringLiteral("sp_skdb"), QStringLiteral("sp_skdjlb"), QStringLiteral("sp_fkdb"), QStringLiteral("sp_fkdjlb"),
    };
    return tables;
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
