/*
 * Builds the modal reconnect prompt and wires its two buttons. One asks the owning main window to
 * reopen the database and closes the prompt only when that succeeds; the other ends the program's
 * message loop. The destructor clears the global sp_aab_frm when it names this dialog, so the
 * watchdog can test it to avoid stacking a second prompt.
 */
#include "shell/sp_aab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs/Messages.h"
#include "shell/Startup.h"
#include "shell/sp_main.h"

Tsp_aab_frm *sp_aab_frm = nullptr;

Tsp_aab_frm::Tsp_aab_frm(Tsp_main_frm *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_owner(owner)
{
    setObjectName(QStringLiteral("sp_aab_frm"));
    setWindowTitle(QStringLiteral("提示信息"));
    setModal(true);

    auto *text = new QLabel(QStringLiteral("数据库连接因网络问题已经中断!"), this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setAlignment(Qt::AlignCenter);
    QFont bold = text->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    text->setFont(bold);
    text->setStyleSheet(QStringLiteral("color:#0000ff"));

    SpeedButton1 = new QPushButton(QStringLiteral("连接&O"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    for (QPushButton *b : {SpeedButton1, SpeedButton2}) {
        // With autoDefault off, Enter presses neither button.
        b->setAutoDefault(false);
        b->setMinimumSize(90, 30);
    }
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_aab_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_aab_frm::SpeedButton2Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addSpacing(24);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addWidget(text);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    // The dialog is fixed at its preferred size, but never smaller than 360×140.
    setFixedSize(sizeHint().expandedTo(QSize(360, 140)));
}

Tsp_aab_frm::~Tsp_aab_frm()
{
    if (sp_aab_frm == this)
        sp_aab_frm = nullptr;
}

void Tsp_aab_frm::SpeedButton1Click()
{
    // A failed or ownerless reconnect keeps the prompt open, so the user can retry or quit.
    if (!m_owner || !m_owner->Reconnect()) {
        Msg::Info(QStringLiteral("数据库连接失败!"));
        return;
    }
    accept();
}

void Tsp_aab_frm::SpeedButton2Click()
{
    // The prompt's own loop ends with the program's.
    EndProgram();
}

void Tsp_aab_frm::reject()
{
    // Without a connection there is nothing to go back to: only the two
    // buttons leave the prompt.
}
