/*
 * Takes a new operator's password for the picker. Both boxes must match, and the text is hashed
 * with HashPassword. The outcome goes back through the picker's EncodedPassword and PickState.
 */
#include "admin/sp_mmsrjm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "admin/FormDialogParts.h"
#include "common/Password.h"
#include "platform/dialogs/Messages.h"
#include "admin/sp_ryselect02.h"

Tsp_mmsrjm_frm::Tsp_mmsrjm_frm(Tsp_ryselect02_frm *picker) : FormDialog(picker), m_picker(picker)
{
    setObjectName(QStringLiteral("sp_mmsrjm_frm"));
    setWindowTitle(QStringLiteral("输入选中的操作员密码"));
    Edit1 = NewFormField(this, "Edit1", true);
    Edit2 = NewFormField(this, "Edit2", true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("密码"), Edit1);
    form->addRow(QStringLiteral("确认密码"), Edit2);
    AddConfirmButtons(this, form, SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_mmsrjm_frm::SpeedButton1Click);
}

void Tsp_mmsrjm_frm::FormShow()
{
    // PickState is reset each time the form shows, so the count below starts from zero.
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
    // An empty password is accepted whatever hash it gives. A non-empty one whose hash comes back
    // empty is refused, and the dialog stays open.
    if (!password.isEmpty() && hash.isEmpty()) {
        Msg::Info(QStringLiteral("cannot hash the password"));
        return false;
    }
    if (m_picker) {
        m_picker->EncodedPassword = hash;
        // This adds 1 here and done() adds 1 more, so after a confirmation the picker reads 2.
        m_picker->PickState += 1;
    }
    accept();
    return true;
}

void Tsp_mmsrjm_frm::done(int result)
{
    // done() runs on every close, accepted or cancelled. A cancel alone therefore leaves PickState
    // at 1.
    if (m_picker)
        m_picker->PickState += 1;
    QDialog::done(result);
}
