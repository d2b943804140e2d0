#include "admin/sp_mmxg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "admin/FormDialogParts.h"
#include "common/Password.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "platform/faults/Faults.h"
#include "platform/dialogs/Messages.h"

namespace {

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

// The boxes of a password change under their captions: 操作员编号 Edit4 and
// 操作员姓名 Edit5 (read-only), 旧密码 Edit1 where `oldPassword` asks for it,
// 新密码 Edit3, 确认新密码 Edit2; then the two buttons.
void BuildPasswordForm(QDialog *dialog, QLineEdit *&code, QLineEdit *&name, QLineEdit **oldPassword,
                       QLineEdit *&password, QLineEdit *&again, QPushButton *&ok, QPushButton *&quit)
{
    code = NewFormField(dialog, "Edit4", false, true);
    name = NewFormField(dialog, "Edit5", false, true);
    if (oldPassword)
        *oldPassword = NewFormField(dialog, "Edit1", true);
    password = NewFormField(dialog, "Edit3", true);
    again = NewFormField(dialog, "Edit2", true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("操作员编号"), code);
    form->addRow(QStringLiteral("操作员姓名"), name);
    if (oldPassword)
        form->addRow(QStringLiteral("旧密码"), *oldPassword);
    form->addRow(QStringLiteral("新密码"), password);
    form->addRow(QStringLiteral("确认新密码"), again);
    AddConfirmButtons(dialog, form, ok, quit);
}

// The stored password of the operator whose password is changed; false when
// it cannot be read (the error shown) or the operator is gone (the dialog
// then closes).
bool ReadStoredPassword(QDialog *dialog, const QString &code, QString *stored)
{
    QString error;
    if (StoredPassword(code, stored, &error))
        return true;
    if (!error.isEmpty())
        Msg::Failure(error, Msg::ReadFailed);
    else
        dialog->close();
    return false;
}

// The new password typed twice the same and not too long; the refusal shown.
bool NewPasswordAccepted(const QString &password, const QString &again)
{
    if (password != again) {
        Msg::Info(QStringLiteral("新密码与确认新密码不相同!"));
        return false;
    }
    if (ByteLength(password) > MaxPasswordBytes) {
        Msg::Info(QStringLiteral("新密码太长!"));
        return false;
    }
    return true;
}

// Writes the new password, says so and closes the dialog.
bool ChangePassword(QDialog *dialog, const QString &code, const QString &password)
{
    if (!WritePassword(code, password))
        return false;
    Msg::Info(QStringLiteral("修改密码成功!"));
    dialog->accept();
    return true;
}

} // namespace

// ---------------------------------------------------------------- own password

Tsp_mmxg_frm::Tsp_mmxg_frm(QWidget *parent) : FormDialog(parent)
{
    setObjectName(QStringLiteral("sp_mmxg_frm"));
    setWindowTitle(QStringLiteral("修改密码"));
    BuildPasswordForm(this, Edit4, Edit5, &Edit1, Edit3, Edit2, SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_mmxg_frm::SpeedButton1Click);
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
    if (!ReadStoredPassword(this, CurrentOperator.OperatorCode, &stored))
        return false;
    const QString oldPassword = Edit1->text();
    const QString newPassword = Edit3->text();
    if (!PasswordMatches(stored, oldPassword)) {
        Msg::Info(QStringLiteral("输入的旧密码不正确!"));
        Edit1->setFocus();
        return false;
    }
    if (!NewPasswordAccepted(newPassword, Edit2->text()))
        return false;
    if (newPassword == oldPassword) {
        Msg::Info(QStringLiteral("新密码与旧密码不能相同!"));
        return false;
    }
    return ChangePassword(this, CurrentOperator.OperatorCode, newPassword);
}

// ---------------------------------------------------------------- another operator's

Tsp_mmxg03_frm::Tsp_mmxg03_frm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sp_mmxg03_frm"));
    setWindowTitle(QStringLiteral("修改密码"));
    BuildPasswordForm(this, Edit4, Edit5, nullptr, Edit3, Edit2, SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_mmxg03_frm::SpeedButton1Click);
}

bool Tsp_mmxg03_frm::SpeedButton1Click()
{
    const QString code = Edit4->text();
    QString stored;
    if (!ReadStoredPassword(this, code, &stored))
        return false;
    const QString newPassword = Edit3->text();
    if (!NewPasswordAccepted(newPassword, Edit2->text()))
        return false;
    return ChangePassword(this, code, newPassword);
}
