/*
 * Asks for a new role name and refuses an empty one, one already in sp_jsqxb, or the built-in
 * administrator name. An accepted name goes to the owning permissions window's AddRole, and the
 * dialog closes only when that call succeeds.
 */
#include "admin/sp_jsadd.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/FormDialogParts.h"
#include "platform/dialogs/ColumnWidths.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/NameLookup.h"
#include "admin/sp_qxsz.h"

Tsp_jsadd_frm::Tsp_jsadd_frm(Tsp_qxsz_frm *owner) : QDialog(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("sp_jsadd_frm"));
    setWindowTitle(QStringLiteral("添加角色"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    LimitToColumn(Edit1, QStringLiteral("sp_jsqxb"), QStringLiteral("jsmc"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("角色名称"), Edit1);
    // The default button takes Enter in the box while the suggestions are hidden.
    AddConfirmButtons(this, form, SpeedButton1, SpeedButton2, false);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_jsadd_frm::SpeedButton1Click);
    resize(360, 140);

    // Suggestions for Edit1 from the existing jsmc names.
    DBGridEh1 = new NameLookup(Edit1, QStringLiteral("sp_jsqxb"), QStringLiteral("jsmc"));
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
}

bool Tsp_jsadd_frm::SpeedButton1Click()
{
    const QString name = Edit1->text();
    if (name.isEmpty()) {
        Msg::Info(QStringLiteral("角色名称不能为空!"));
        Edit1->setFocus();
        return false;
    }
    bool ok = false;
    QString error;
    // A failed count query shows the save-failed message and keeps the dialog open.
    const int found =
        Db::Scalar(QStringLiteral("select count(*) from sp_jsqxb where jsmc=?"), {name}, &ok, &error).toInt();
    if (!ok) {
        Msg::Failure(error, Msg::SaveFailed);
        return false;
    }
    // "管理员" is built in and never read from the table: a row of that name
    // would never be listed.
    if (found > 0 || name.compare(AdministratorRole, Qt::CaseInsensitive) == 0) {
        Msg::Info(QStringLiteral("已经存在这个角色了,请输入另外一个!"));
        Edit1->setFocus();
        return false;
    }
    // Without an owner the name is not stored. The dialog stays open with its entry then, and also
    // when AddRole fails.
    if (!m_owner || !m_owner->AddRole(name))
        return false;
    accept();
    return true;
}
