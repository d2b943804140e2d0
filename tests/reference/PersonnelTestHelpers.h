#pragma once
// Small helpers of the personnel tests: rows on the real database and a step
// run inside the next modal loop.
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/sp_public_unit.h"
#include "platform/db/Database.h"

namespace PersonnelTest {

inline bool AddDepartment(const QString &code, const QString &name)
{
    return Db::Change(QStringLiteral("insert into sp_bmb (bmbh, bmmc) values (?, ?)"), {code, name}) == 1;
}

inline bool AddPerson(const QString &code, const QString &name, const QString &departmentCode = QString(),
                      const QString &department = QString(), bool deactivated = false)
{
    return Db::Change(QStringLiteral("insert into sp_ryb (rybh, ryxm, bmbh, rybm, ryzw, ryty, rybz) "
                                     "values (?, ?, ?, ?, '', ?, '')"),
                      {code, name, departmentCode, department,
                       deactivated ? QStringLiteral("Y") : QStringLiteral("N")})
           == 1;
}

inline int Count(const QString &sql, const QVariantList &params = {})
{
    return Db::Scalar(sql, params).toInt();
}

inline QString SeriesSerial(const QString &dh)
{
    return Db::Scalar(QStringLiteral("select lsh from sp_lsh where dh=?"), {dh}).toString();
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

} // namespace PersonnelTest
