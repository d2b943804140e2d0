#pragma once
// Small helpers of the shell tests: log rows, operators and a driven login.
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QtTest>

#include "common/Password.h"
#include "platform/db/Database.h"
#include "shell/sp_userenter.h"
#include "shell/sp_zcts.h"

inline int LogRows(const QString &description)
{
    return Db::Scalar(QStringLiteral("select count(*) from sp_czrzb where nrms=?"), {description}).toInt();
}

inline bool AddOperator(const QString &code, const QString &name, const QString &password,
                        const QString &rights = QString())
{
    return Db::Change(QStringLiteral("insert into sp_czyb (czybh, czyxm, czymm, czyqx) values (?, ?, ?, ?)"),
                      {code, name, HashPassword(password), rights})
           == 1;
}

// Fills the login window and presses "确定&Y".
inline bool TypeLogin(Tsp_userenter_frm *login, const QString &operatorText, const QString &password)
{
    login->username_CB->setEditText(operatorText);
    login->password_EDT->setText(password);
    return login->SpeedButton1Click();
}

// On the introduction window, "进入系统&Y"; returns the login window.
inline Tsp_userenter_frm *EnterFromIntroduction()
{
    if (!sp_zcts_frm || !sp_zcts_frm->isVisible())
        return nullptr;
    sp_zcts_frm->SpeedButton1->click();
    return sp_userenter_frm;
}

// Runs `step` once inside the program's message loop, as soon as the
// introduction window is showing (the splash handles its own painting, so a
// plain zero timer could fire before the program is ready). Lives on the test
// function's stack, so that it can never fire in a later test.
class WhenIntroductionShows {
public:
    explicit WhenIntroductionShows(std::function<void()> step) : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!sp_zcts_frm || !sp_zcts_frm->isVisible())
                return;
            m_timer.stop();
            m_step();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    std::function<void()> m_step;
};
