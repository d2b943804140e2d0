#pragma once
// The report pair of any kind over the seven documents of ReportFixtures.h:
// a unit's windows ("cgzhmx", "lydhz") opened through the registry, and the
// documents written into a kind's tables by the columns the tables have.
#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include "../reports/ReportFixtures.h"
#include "KindWindows.h"

namespace reportfx {

using Boxes = QMap<QString, QString>; // control name -> text

// The kind of a unit: "cgzhmx" -> "cgzh".
inline QString UnitKind(const QString &unit)
{
    return unit.chopped(2);
}

// The report window of a unit, shown, with its criteria dialog shown.
inline Pair Open(const QString &unit)
{
    const QString code = UnitKind(unit);
    return OpenPair(IsSummary(unit) ? KindWindows::Summary(code) : KindWindows::Detail(code));
}

// The names of the documents' department codes.
inline const QMap<QString, QString> &Departments()
{
    static const QMap<QString, QString> names{{"0001", "生产部"}, {"00010001", "生产一组"}, {"0002", "行政部"}};
    return names;
}

// The seven documents of ReportFixtures.h in the kind's tables, with the
// columns the tables have: the partner and the partner's number ("WD-D1"),
// the warehouse (a transfer goes from the document's warehouse to the next
// one), the department; priced lines where the lines have a price. The lines
// of D1 come from requisition CS1, order XD1, receipt CJ1 and shipment XC1
// as far as the lines keep those links.
inline bool InsertSevenDocuments(const QString &kind)
{
    const KindDefinition &k = KindWindows::Kind(kind);
    const QSqlRecord header = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(k.headerTable())).record();
    const QSqlRecord lines = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(k.lineTable())).record();
    static const QMap<QString, QString> next{{"A库", "B库"}, {"B库", "C库"}, {"C库", "A库"}};
    bool ok = true;
    for (const Doc &d : Docs()) {
        const QString djbh = QString::fromLatin1(d.djbh);
        const QString ckmc = QString::fromUtf8(d.ckmc);
        const QString bmbh = QString::fromLatin1(d.bmbh);
        QVariantMap columns{{"djbh", djbh},
                            {"kdrq", QString::fromLatin1(d.kdrq)},
                            {"jbrbh", "P1"},
                            {"jbrxm", "张三"},
                            {"sfsh", d.approved ? "Y" : "N"},
                            {"sfzf", d.isVoid ? "Y" : "N"},
                            {"wldwbh", QString::fromLatin1(d.wldwbh)},
                            {"wldwmc", QString::fromLatin1(d.wldwbh) == QLatin1String("S1") ? "供应商甲" : "供应商乙"},
                            {"wldwdh", QStringLiteral("WD-") + djbh},
                            {"ckmc", ckmc},
                            {"ckckmc", ckmc},
                            {"rkckmc", next.value(ckmc)},
                            {"bmbh", bmbh},
                            {"bmmc", Departments().value(bmbh)}};
        QStringList names, marks;
        QVariantList values;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            if (header.indexOf(it.key()) < 0)
                continue;
            names << it.key();
            marks << QStringLiteral("?");
            values << it.value();
        }
        ok = ok && Exec(QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(k.headerTable(), names.join(','), marks.join(',')),
                        values);
        const bool priced = lines.indexOf(QStringLiteral("dj")) >= 0;
        for (const Line &l : d.lines) {
            const QString spbh = QString::fromLatin1(l.spbh);
            if (priced)
                ok = ok && Exec(QStringLiteral("insert into %1 (djbh, spbh, spmc, sl, dj, je, bz) "
                                               "values (?, ?, ?, ?, ?, ?, '行备注')")
                                    .arg(k.lineTable()),
                                {djbh, spbh, QStringLiteral("行") + spbh, l.sl, l.dj, l.sl * l.dj});
            else
                ok = ok && Exec(QStringLiteral("insert into %1 (djbh, spbh, spmc, sl, bz) values (?, ?, ?, ?, '行备注')")
                                    .arg(k.lineTable()),
                                {djbh, spbh, QStringLiteral("行") + spbh, l.sl});
        }
    }
    static const QMap<QString, QString> sources{{"sqdh", "CS1"}, {"dddh", "XD1"}, {"zhdh", "CJ1"}, {"chdh", "XC1"}};
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        if (lines.indexOf(it.key()) >= 0)
            ok = ok && Exec(QStringLiteral("update %1 set %2=? where djbh='D1'").arg(k.lineTable(), it.key()),
                            {it.value()});
    return ok;
}

} // namespace reportfx
