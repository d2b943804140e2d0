#include "admin/sp_mmsrjm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/Password.h"
#include "platform/dialogs/Messages.h"
#include "admin/sp_ryselect02.h"

Tsp_mmsrjm_frm::Tsp_mmsrjm_frm(Tsp_ryselect02_frm *picker) : QDialog(picker), m_picker(picker)
{
    setObjectName(QStringLiteral("sp_mmsrjm_frm"));
    setWindowTitle(QStringLiteral("输入选中的操作员密码"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_mmsrjm_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("密码"), Edit1);
    form->addRow(QStringLiteral("确认密码"), Edit2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tsp_mmsrjm_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tsp_mmsrjm_frm::FormShow()
{
    if (m_picker)
        m_picker->PickState = 0;
    Edit1->setFocus();
}

bool Tsp_mmsrjm_frm::SpeedButton1Click()
{
    const QString password = Edit1->text();
    if (password != Edit2->text()) {
        Msg::Info(QStringLiteral("两次输入的密码不符合!"));
        return false;
    }
    const QString hash = HashPassword(password);
    if (!password.isEmpty() && hash.isEmpty()) {
        Msg::Info(QStringLiteral("cannot hash the password"));
        return false;
    }
    if (m_picker) {
        m_picker->EncodedPassword = hash;
        m_picker->PickState += 1;
    }
    accept();
    return true;
}

void Tsp_mmsrjm_frm::done(int result)
{
    if (m_picker)
        m_picker->PickState += 1;
    QDialog::done(result);
}
