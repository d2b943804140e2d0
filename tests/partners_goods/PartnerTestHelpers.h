#pragma once
// Small helpers of the partner tests: rows on the real database and a step
// run inside the next modal loop.
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

namespace PartnerTest {

inline bool Exec(const QString &sql, const QVariantList &params = {})
{
    return Db::Change(sql, params) >= 0;
}

inline int Count(const QString &sql, const QVariantList &params = {})
{
    return Db::Scalar(sql, params).toInt();
}

inline QString Text(const QString &sql, const QVariantList &params = {})
{
    return Db::Scalar(sql, params).toString();
}

inline bool AddPerson(const QString &code, const QString &name, bool deactivated = false)
{
    return Exec(QStringLiteral("insert into sp_ryb (rybh, ryxm, ryty) values (?, ?, ?)"),
                {code, name, deactivated ? QStringLiteral("Y") : QStringLiteral("N")});
}

// A partner with the columns given (column -> value) besides code and name.
inline bool AddPartner(const QString &code, const QString &name, const QVariantMap &more = {})
{
    QStringList columns{QStringLiteral("wldwbh"), QStringLiteral("wldwmc")};
    QStringList marks{QStringLiteral("?"), QStringLiteral("?")};
    QVariantList values{code, name};
    for (auto it = more.constBegin(); it != more.constEnd(); ++it) {
        columns << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    return Exec(QStringLiteral("insert into sp_wldwb (%1) values (%2)").arg(columns.join(','), marks.join(',')),
                values);
}

// Adds a contact and returns its id (0 on failure).
inline qint64 AddContact(const QString &partner, const QString &name, const QString &phone = QString())
{
    QSqlQuery q = Db::Exec(QStringLiteral("insert into sp_wldw_lxrb (wldwbh, xm, lxdh, bm, zw, xb, bz) "
                                          "values (?, ?, ?, '', '', '', '')"),
                           {partner, name, phone});
    return q.lastInsertId().toLongLong();
}

inline QStringList Column(const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    QSqlQuery q = Db::Exec(sql, params);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

inline QStringList CodesOf(const DataSet *ds)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r)
        out << ds->valueAt(r, QStringLiteral("wldwbh")).toString();
    return out;
}

inline bool MoveTo(DataSet *ds, const QString &code)
{
    for (int r = 0; r < ds->recordCount(); ++r)
        if (ds->valueAt(r, QStringLiteral("wldwbh")).toString() == code)
            return ds->moveTo(r);
    return false;
}

inline void LogInAs(const QString &code, const QString &rights = QString())
{
    CurrentOperator = Tsp_user{code, QStringLiteral("操作员") + code, rights};
}

// Runs `step` with the window that becomes modal next, inside its modal
// loop. Lives on the test's stack, so it never fires in a later test.
class OnModal {
public:
    explicit OnModal(std::function<void(QWidget *)> step) : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            m_timer.stop();
            seen = w->objectName();
            m_step(w);
        });
        m_timer.start();
    }
    QString seen;

private:
    std::function<void(QWidget *)> m_step;
    QTimer m_timer;
};

} // namespace PartnerTest
