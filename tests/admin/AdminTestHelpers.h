#pragma once
// Helpers of the administration tests: acting in a modal window once it
// shows, and reading table contents for before/after comparisons.
#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/db/Database.h"
#include "platform/db/Migrations.h"

#include <sqlite3.h>

// Runs `step` once, on the first visible window of class T, from inside the
// modal loop that shows it. Lives on the test function's stack, so it can
// never act in a later test.
template <class T>
class WhenShown {
public:
    explicit WhenShown(std::function<void(T *)> step) : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *w : windows) {
                if (auto *t = qobject_cast<T *>(w); t && t->isVisible()) {
                    m_timer.stop();
                    m_fired = true;
                    m_step(t);
                    return;
                }
            }
        });
        m_timer.start();
    }
    bool fired() const { return m_fired; }

private:
    QTimer m_timer;
    std::function<void(T *)> m_step;
    bool m_fired = false;
};

// Every row of a table as text, in rowid order ("a|b|c" per row).
inline QStringList TableRows(const QString &table)
{
    QStringList rows;
    QSqlQuery q = Db::Exec(QStringLiteral("select * from %1 order by rowid").arg(table));
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

inline int RowCount(const QString &table)
{
    return Db::Scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt();
}

// Makes a new database file holding the program's system row (its product
// code and version) and no other table.
inline bool MakeSystemRowOnly(const QString &path)
{
    const QByteArray sql = QStringLiteral("create table sp_xtbb (xtmc text, xtbb text);"
                                          "insert into sp_xtbb values ('%1', '%2')")
                               .arg(ProgramProductCode, ProgramVersionText)
                               .toUtf8();
    sqlite3 *db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
                    && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}
