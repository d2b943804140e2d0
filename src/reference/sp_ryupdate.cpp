/*
 * Runs the personnel edit dialog on the host list's current row. FormShow copies the row into the
 * shared boxes, including the department code and the 停用 flag. SpeedButton1Click checks the name
 * and department, renames the sp_czyb operator with the person's code, refuses the administrator
 * code and saves the row in place.
 */
#include "reference/sp_ryupdate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"
#include "reference/sp_ry.h"

Tsp_ryupdate_frm::Tsp_ryupdate_frm(DataSet *host, QWidget *parent)
    : Tsp_ryupdate_frm(QStringLiteral("sp_ryupdate_frm"), host, parent)
{
}

Tsp_ryupdate_frm::Tsp_ryupdate_frm(const QString &formName, DataSet *host, QWidget *parent)
    : PersonnelEditDialog(formName, QStringLiteral("修改人员信息"), true, host, parent)
{
    // The code is the row's key, so it is shown but cannot be changed; the saved code is the one
    // FormShow read from the row.
    Edit1->setEnabled(false);
}

void Tsp_ryupdate_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tsp_ryupdate_frm::FormShow()
{
    DataSet *ds = host();
    Edit1->setText(ds->text(QStringLiteral("rybh")));
    Edit21->setText(ds->text(QStringLiteral("ryxm")));
    ChosenDepartmentCode = ds->text(QStringLiteral("bmbh"));
    Edit3->setText(ds->text(QStringLiteral("rybm")));
    Edit4->setText(ds->text(QStringLiteral("ryzw")));
    // Only exactly Y checks the box; writeRow stores Y or N back.
    CheckBox1->setChecked(ds->text(QStringLiteral("ryty")) == QLatin1String("Y"));
    Memo1->setPlainText(ds->text(QStringLiteral("rybz")));
    Edit21->setFocus();
}

void Tsp_ryupdate_frm::SpeedButton1Click()
{
    if (!checkNameAndDepartment())
        return;

    DataSet *ds = host();
    const QString code = Edit1->text();
    const QString name = Edit21->text();
    const QString oldCode = ds->text(QStringLiteral("rybh"));
    // The operator rename runs in prepare, before the row is written; a negative Db::Change result
    // stops the save with SaveFailed.
    const auto prepare = [&]() -> QString {
        // The operator of the same code follows the person's name.
        if ((code != oldCode || name != ds->text(QStringLiteral("ryxm")))
            && Db::Change(QStringLiteral("update sp_czyb set czybh=?, czyxm=? where czybh=?"), {code, name, oldCode})
                   < 0)
            return PersonnelMsg::SaveFailed;
        return code == AdministratorCode ? PersonnelMsg::AdminCode : QString();
    };
    // The dialog closes only after a successful save; on failure it stays open with the boxes as
    // edited.
    if (SaveHostRow(ds, HostRow::Edit, PersonnelMsg::SaveFailed, prepare,
                    [&](QVariantMap &row) { writeRow(row, code, CheckBox1->isChecked()); }))
        accept();
}

Tsp_ryselectupdate_frm::Tsp_ryselectupdate_frm(DataSet *host, QWidget *parent)
    : Tsp_ryupdate_frm(QStringLiteral("sp_ryselectupdate_frm"), host, parent)
{
}
