/*
 * The personnel picker the permissions window uses to create operators. The constructor moves the
 * choose button and the list's double click off the base browser's handling and onto
 * ChooseOperator. Add, edit and search open picker-specific personnel dialogs over the shared
 * query ADOQuery1. ChooseOperator turns away an empty list, a stopped person and a code that is
 * already an operator. It then runs the first-password dialog and, only when PickState is 2,
 * passes the person to the owner's AddOperator, closing the picker only if that succeeds.
 */
#include "admin/sp_ryselect02.h"

#include <QPushButton>

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "reference/sp_ry.h"
#include "admin/sp_mmsrjm.h"
#include "admin/sp_qxsz.h"

Tsp_ryselect02_frm::Tsp_ryselect02_frm(Tsp_qxsz_frm *owner, QWidget *parent)
    : MasterBrowser(PersonnelPickerDefinition(QStringLiteral("sp_ryselect02_frm")), parent), m_owner(owner)
{
    // Choosing makes an operator here instead of handing the person back.
    if (QPushButton *choose = button(CmdSelect)) {
        // Every existing connection from the button's click to this window is dropped first, so a
        // click runs only ChooseOperator and not also the inherited choose behaviour.
        disconnect(choose, &QPushButton::clicked, this, nullptr);
        connect(choose, &QPushButton::clicked, this, &Tsp_ryselect02_frm::ChooseOperator);
    }
    disconnect(DBGridEh1, &DBGridEh::cellDoubleClicked, this, nullptr);
    connect(DBGridEh1, &DBGridEh::cellDoubleClicked, this, [this] { ChooseOperator(); });
}

void Tsp_ryselect02_frm::AddCommand()
{
    Tsp_ryselect02add_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_ryselect02_frm::EditCommand()
{
    Tsp_ryselect02update_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_ryselect02_frm::FindCommand()
{
    Tsp_ryselect02find_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_ryselect02_frm::ChooseOperator()
{
    // Cleared on every attempt, so only what the password dialog of this attempt fills in can
    // reach AddOperator.
    EncodedPassword.clear();
    if (ADOQuery1->isEmpty()) {
        Msg::Info(QStringLiteral("没有选中数据!"));
        return;
    }
    // A person whose ryty is "Y" is stopped and cannot become an operator.
    if (ADOQuery1->text(QStringLiteral("ryty")) == QLatin1String("Y")) {
        Msg::Info(QStringLiteral("这个人员信息已经被停用,不能再用!"));
        return;
    }
    const QString code = ADOQuery1->text(QStringLiteral("rybh"));
    const QString name = ADOQuery1->text(QStringLiteral("ryxm"));
    bool ok = false;
    QString error;
    // The operator code is the person's rybh, so a count above zero in sp_czyb means this person
    // is already an operator; a failed read stops before any password is asked.
    const QVariant found =
        Db::Scalar(QStringLiteral("select count(*) from sp_czyb where czybh=?"), {code}, &ok, &error);
    if (!ok) {
        Msg::Failure(error, Msg::ReadFailed);
        return;
    }
    if (found.toInt() > 0) {
        Msg::Info(QStringLiteral("已经有这个操作员了!"));
        return;
    }
    {
        Tsp_mmsrjm_frm password(this);
        password.exec();
    }
    // Any state other than 2 leaves without adding, and the picker stays open.
    if (PickState != 2)
        return;
    // With no owner, or when AddOperator fails, the picker stays open so another person can be
    // chosen.
    if (m_owner && m_owner->AddOperator(code, name, EncodedPassword))
        close();
}

// These three dialogs differ from the reference personnel dialogs only by the object name they
// pass on.
Tsp_ryselect02add_frm::Tsp_ryselect02add_frm(DataSet *host, QWidget *parent)
    : Tsp_ryadd_frm(QStringLiteral("sp_ryselect02add_frm"), host, parent)
{
}

Tsp_ryselect02update_frm::Tsp_ryselect02update_frm(DataSet *host, QWidget *parent)
    : Tsp_ryupdate_frm(QStringLiteral("sp_ryselect02update_frm"), host, parent)
{
}

Tsp_ryselect02find_frm::Tsp_ryselect02find_frm(DataSet *host, QWidget *parent)
    : Tsp_ryfind_frm(QStringLiteral("sp_ryselect02find_frm"), host, parent)
{
}
