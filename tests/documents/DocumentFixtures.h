/*
 * Test helpers that write document headers, their lines and stock rows straight into the open
 * database through Db, read them back, and set the global session records the document windows
 * read. InsertDocument fills header defaults and shapes each line insert after the kind's
 * LineShape. SetStock and OpenStocktaking add stock and stocktaking rows. Stock reads one stock
 * row into a StockRow, which tests compare with one built by Row. Exec fails the current test when
 * a statement fails, while Value passes Db::Scalar's result on unchecked.
 */
#pragma once
// Documents and stock rows written straight into the test database, and the
// session records the document windows read.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <QtTest>

#include "documents/KindDefinition.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "shell/RegisterWindows.h"

namespace fixture {

// What sl and dj mean follows the kind's line shape in InsertDocument: quantity and price for
// priced lines, pdsl and both stock columns for counts, and bckje (with spbh stored as dh) for
// settlements.
struct Line {
    QString spbh;
    double sl = 0;
    double dj = 0;
};

// A stock row as read by Stock; exists stays false and the quantities 0 when no row is found.
struct StockRow {
    bool exists = false;
    double kcsl = 0, rksl = 0, cksl = 0, qcsl = 0;
    bool operator==(const StockRow &o) const
    {
        // Each quantity is shifted by 1 before qFuzzyCompare, so values near zero compare with an
        // absolute tolerance: 0 and 1e-15 match.
        return exists == o.exists && qFuzzyCompare(1 + kcsl, 1 + o.kcsl) && qFuzzyCompare(1 + rksl, 1 + o.rksl)
               && qFuzzyCompare(1 + cksl, 1 + o.cksl) && qFuzzyCompare(1 + qcsl, 1 + o.qcsl);
    }
};

// QCOMPARE finds this overload in StockRow's namespace to print both sides on a mismatch, e.g. row
// kcsl=5 rksl=5 cksl=0 qcsl=0; QtTest frees the returned string.
inline char *toString(const StockRow &r)
{
    return QTest::toString(QStringLiteral("%1 kcsl=%2 rksl=%3 cksl=%4 qcsl=%5")
                               .arg(r.exists ? "row" : "none")
                               .arg(r.kcsl)
                               .arg(r.rksl)
                               .arg(r.cksl)
                               .arg(r.qcsl));
}

// The program's session as after a login: display settings, the
// administrator, the company, and every area's document kinds registered.
inline void Session()
{
    RegisterAllDocumentKinds();
    DisplaySettings.QuantityFormat = QStringLiteral("0.##");
    DisplaySettings.PriceFormat = QStringLiteral("0.##");
    DisplaySettings.AmountFormat = QStringLiteral("0.##");
    CurrentOperator.OperatorCode = QStringLiteral("00000");
    CurrentOperator.OperatorName = QStringLiteral("管理员");
    // Empty rights with operator code 00000, which RightsAllow allows any code.
    CurrentOperator.Rights.clear();
    CurrentCompany.CompanyName = QStringLiteral("测试商贸公司");
}

inline void Exec(const QString &sql, const QVariantList &params = {})
{
    QString error;
    bool ok = false;
    Db::Exec(sql, params, &ok, &error);
    // QVERIFY2 returns from this helper only, so the caller goes on after a failed statement with
    // the failure recorded.
    QVERIFY2(ok, qPrintable(sql + " : " + error));
}

inline QVariant Value(const QString &sql, const QVariantList &params = {})
{
    return Db::Scalar(sql, params);
}

// A header with its lines. `columns` adds or replaces header columns
// (warehouses, partner, state...); a column the kind's table lacks is skipped.
inline void InsertDocument(const DocumentKind &kind, const QString &djbh, const QVector<Line> &lines,
                           QVariantMap columns = {})
{
    // where 1=2 selects no rows, but the record still lists the header table's columns.
    QSqlQuery probe = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(kind.headerTable()));
    const QSqlRecord rec = probe.record();
    // djbh always overwrites any djbh given in columns; kdrq, czyxm and ze are only defaults.
    columns.insert(QStringLiteral("djbh"), djbh);
    if (!columns.contains(QStringLiteral("kdrq")))
        columns.insert(QStringLiteral("kdrq"), QStringLiteral("2024-05-06"));
    if (!columns.contains(QStringLiteral("czyxm")))
        columns.insert(QStringLiteral("czyxm"), QStringLiteral("录单员"));
    // ze is the sum of sl × dj over the lines whatever the shape, e.g. lines (2, 1.5) and (1, 3)
    // give 6.
    double ze = 0;
    for (const Line &l : lines)
        ze += l.sl * l.dj;
    if (!columns.contains(QStringLiteral("ze")))
        columns.insert(QStringLiteral("ze"), ze);
    QStringList names, marks;
    QVariantList values;
    // QVariantMap iterates in key order, and names, marks and values are appended together, so the
    // column list and the bound values stay in step.
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        if (rec.indexOf(it.key()) < 0)
            continue;
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    Exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(kind.headerTable(), names.join(','), marks.join(',')),
         values);
    for (const Line &l : lines) {
        // Lines are inserted in the given order, one statement each.
        if (kind.lineShape == LineShape::Settlement)
            Exec(QStringLiteral("insert into %1 (djbh, dh, bckje) values (?, ?, ?)").arg(kind.lineTable()),
                 {djbh, l.spbh, l.sl});
        else if (kind.lineShape == LineShape::Count)
            Exec(QStringLiteral("insert into %1 (djbh, spbh, spmc, kcsl, qcsl, pdsl) values (?, ?, ?, ?, ?, ?)")
                     .arg(kind.lineTable()),
                 {djbh, l.spbh, QStringLiteral("商品") + l.spbh, l.dj, l.dj, l.sl});
        else if (kind.lineShape == LineShape::Unpriced)
            Exec(QStringLiteral("insert into %1 (djbh, spbh, spmc, sl) values (?, ?, ?, ?)").arg(kind.lineTable()),
                 {djbh, l.spbh, QStringLiteral("商品") + l.spbh, l.sl});
        else
            Exec(QStringLiteral("insert into %1 (djbh, spbh, spmc, sl, dj, je) values (?, ?, ?, ?, ?, ?)")
                     .arg(kind.lineTable()),
                 {djbh, l.spbh, QStringLiteral("商品") + l.spbh, l.sl, l.dj, l.sl * l.dj});
    }
}

inline void SetStock(const QString &spbh, const QString &ckbh, double kcsl, double rksl = 0, double cksl = 0,
                     double qcsl = 0)
{
    Exec(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, rksl, cksl, qcsl) values (?, ?, ?, ?, ?, ?)"),
         {spbh, ckbh, kcsl, rksl, cksl, qcsl});
}

// An unapproved stocktaking of the warehouse, which locks its stock.
inline void OpenStocktaking(const QString &ckbh)
{
    // The row always has djbh KP0001 and sfsh N, the unapproved state.
    Exec(QStringLiteral("insert into sp_sppdb (djbh, ckbh, sfsh) values ('KP0001', ?, 'N')"), {ckbh});
}

inline StockRow Stock(const QString &spbh, const QString &ckbh)
{
    StockRow r;
    QSqlQuery q = Db::Exec(QStringLiteral("select kcsl, rksl, cksl, qcsl from sp_spkcb where spbh=? and ckbh=?"),
                           {spbh, ckbh});
    // Only the first matching row is read.
    if (q.next()) {
        r.exists = true;
        r.kcsl = q.value(0).toDouble();
        r.rksl = q.value(1).toDouble();
        r.cksl = q.value(2).toDouble();
        r.qcsl = q.value(3).toDouble();
    }
    return r;
}

inline StockRow Row(double kcsl, double rksl, double cksl, double qcsl = 0)
{
    return StockRow{true, kcsl, rksl, cksl, qcsl};
}

inline QString HeaderText(const DocumentKind &kind, const QString &djbh, const QString &column)
{
    // The column and the table are spliced into the text; only djbh is bound.
    return Value(QStringLiteral("select %1 from %2 where djbh=?").arg(column, kind.headerTable()), {djbh}).toString();
}

inline const KindDefinition &Kind(const char *code)
{
    return *FindKindDefinition(QString::fromLatin1(code));
}

} // namespace fixture
