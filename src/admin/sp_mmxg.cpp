#include "admin/sp_mmxg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "common/Password.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Faults.h"
#include "platform/dialogs/Messages.h"

namespace {

QLineEdit *Field(QWidget *parent, const char *name, bool password, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (password)
        e->setEchoMode(QLineEdit::Password);
    e->setReadOnly(readOnly);
    return e;
}

// "确定&Y" (default: Enter in a field) and "退出&Q" under the fields.
void AddButtons(QDialog *dialog, QFormLayout *form, QPushButton *&ok, QPushButton *&quit)
{
    ok = new QPushButton(QStringLiteral("确定&Y"), dialog);
    ok->setObjectName(QStringLiteral("SpeedButton1"));
    ok->setDefault(true);
    quit = new QPushButton(QStringLiteral("退出&Q"), dialog);
    quit->setObjectName(QStringLiteral("SpeedButton2"));
    quit->setAutoDefault(false);
    QObject::connect(quit, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The stored password text of an operator; false when there is no such
// operator or the statement failed (then `error` is set).
bool StoredPassword(const QString &code, QString *stored, QString *error)
{
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select czymm from sp_czyb where czybh=? limit 1"), {code}, &ok, error);
    if (!ok || !q.next())
        return false;
    *stored = q.value(0).toString();
    return true;
}

// Writes the hash of a new password; shows the error when it fails.
bool WritePassword(const QString &code, const QString &password)
{
    const QString hash = HashPassword(password);
    QString error = Fault::Technical(QStringLiteral("cannot hash the password"));
    if ((password.isEmpty() || !hash.isEmpty())
        && Db::Change(QStringLiteral("update sp_czyb set czymm=? where czybh=?"), {hash, code}, &error) >= 0)
        return true;
    Msg::Failure(error, Msg::SaveFailed);
    return false;
}

} // namespace

// ---------------------------------------------------------------- own password

Tsp_mmxg_frm::Tsp_mmxg_frm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sp_mmxg_frm"));
    setWindowTitle(QStringLiteral("修改密码"));
    Edit4 = Field(this, "Edit4", false, true);
    Edit5 = Field(this, "Edit5", false, true);
    Edit1 = Field(this, "Edit1", true);
    Edit3 = Field(this, "Edit3", true);
    Edit2 = Field(this, "Edit2", true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("操作员编号"), Edit4);
    form->addRow(QStringLiteral("操作员姓名"), Edit5);
    form->addRow(QStringLiteral("旧密码"), Edit1);
    form->addRow(QStringLiteral("新密码"), Edit3);
    form->addRow(QStringLiteral("确认新密码"), Edit2);
    AddButtons(this, form, SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_mmxg_frm::SpeedButton1Click);
}

void Tsp_mmxg_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tsp_mmxg_frm::FormShow()
{
    Edit4->setText(CurrentOperator.OperatorCode);
    Edit5->setText(CurrentOperator.OperatorName);
    Edit1->setFocus();
}

bool Tsp_mmxg_frm::SpeedButton1Click()
{
    QString stored;
    QString error;
    if (!StoredPassword(CurrentOperator.OperatorCode, &stored, &error)) {
        if (!error.isEmpty()) {
            Msg::Failure(error, Msg::ReadFailed);
            return false;
        }
        close(); // the operator is gone
        return false;
    }
    const QString oldPassword = Edit1->text();
    const QString newPassword = Edit3->text();
    if (!PasswordMatches(stored, oldPassword)) {
        Msg::Info(QStringLiteral("输入的旧密码不正确!"));
        Edit1->setFocus();
        return false;
    }
    if (newPassword != Edit2->text()) {
        Msg::Info(QStringLiteral("新密码与确认新密码不相同!"));
        return false;
    }
    if (ByteLength(newPassword) > MaxPasswordBytes) {
        Msg::Info(QStringLiteral("新密码太长!"));
        return false;
    }
    if (newPassword == oldPassword) {
        Msg::Info(QStringLiteral("新密码与旧密码不能相同!"));
        return false;
    }
    if (!WritePassword(CurrentOperator.OperatorCode, newPassword))
        return false;
    Msg::Info(QStringLiteral("修改密码成功!"));
    accept();
    return true;
}

// ---------------------------------------------------------------- another operator's

Tsp_mmxg03_frm::Tsp_mmxg03_frm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sp_mmxg03_frm"));
    setWindowTitle(QStringLiteral("修改密码"));
    Edit4 = Field(this, "Edit4", false, true);
    Edit5 = Field(this, "Edit5", false, true);
    Edit3 = Field(this, "Edit3", true);
    Edit2 = Field(this, "Edit2", true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("操作员编号"), Edit4);
    form->addRow(QStringLiteral("操作员姓名"), Edit5);
    form->addRow(QStringLiteral("新密码"), Edit3);
    form->addRow(QStringLiteral("确认新密码"), Edit2);
    AddButtons(this, form, SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_mmxg03_frm::SpeedButton1Click);
}

bool Tsp_mmxg03_frm::SpeedButton1Click()
{
    const QString code = Edit4->text();
    QString stored;
    QString error;
    if (!StoredPassword(code, &stored, &error)) {
        if (!error.isEmpty()) {
            Msg::Failure(error, Msg::ReadFailed);
            return false;
        }
        close();
        return false;
    }
    const QString newPassword = Edit3->text();
    if (newPassword != Edit2->text()) {
        Msg::Info(QStringLiteral("新密码与确认新密码不相同!"));
        return false;
    }
    if (ByteLength(newPassword) > MaxPasswordBytes) {
        Msg::Info(QStringLiteral("新密码太长!"));
        return false;
    }
    if (!WritePassword(code, newPassword))
        return false;
    Msg::Info(QStringLiteral("修改密码成功!"));
    accept();
    return true;
}
