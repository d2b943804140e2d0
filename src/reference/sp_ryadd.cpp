/*
 * Builds the shared personnel form and its add variant. PersonnelEditDialog lays out the boxes,
 * wires the three buttons and owns the name look-up on the name box. It also keeps
 * ChosenDepartmentCode, which the department button fills and writeRow stores beside the
 * department name; each subclass supplies the confirm slot. Tsp_ryadd_frm resets the form on a
 * non-spontaneous show, then checks the code (only with manual numbering), the name and the
 * department. It then hands SaveHostRow a prepare step, which may draw the next code and refuses
 * the administrator code, and a writer that fills the row through writeRow.
 */
#include "reference/sp_ryadd.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "platform/dialogs/ColumnWidths.h"
#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"
#include "reference/NameLookup.h"
#include "engine/NextMasterCode.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ry.h"
#include "reference/sp_treeselect.h"

// ---------------------------------------------------------------- shared part

PersonnelEditDialog::PersonnelEditDialog(const QString &formName, const QString &caption, bool withDeactivated,
                                         DataSet *host, QWidget *parent)
    : QDialog(parent), m_host(host)
{
    setObjectName(formName);
    setWindowTitle(caption);

    auto edit = [this](const char *name) { return NewFilteredEdit(this, name); };
    Label1 = new QLabel(QStringLiteral("人员编号"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = edit("Edit1");
    Edit21 = edit("Edit21");
    Edit3 = edit("Edit3");
    // The department name is set only through the picker, which also sets ChosenDepartmentCode;
    // typing a name here would leave that code out of step with the box.
    Edit3->setReadOnly(true);
    Edit4 = edit("Edit4");
    SpeedButton4 = new QPushButton(QStringLiteral("▼"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    // Without auto-default this button does not become the dialog's default button when focused,
    // so Enter is not taken as a click on the picker.
    SpeedButton4->setAutoDefault(false);
    SpeedButton4->setFixedWidth(28);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab moves to the next box instead of inserting a tab character, so the memo fits the tab
    // order of the line boxes.
    Memo1->setTabChangesFocus(true);
    Memo1->setMaximumHeight(70);

    // Each box is paired with the sp_ryb column it is saved to; writeRow writes to the same
    // columns.
    LimitToColumns(QStringLiteral("sp_ryb"),
                   {{Edit1, "rybh"}, {Edit21, "ryxm"}, {Edit3, "rybm"}, {Edit4, "ryzw"}, {Memo1, "rybz"}});

    auto *department = new QHBoxLayout;
    department->addWidget(Edit3, 1);
    department->addWidget(SpeedButton4);
    auto *form = new QFormLayout;
    form->addRow(Label1, Edit1);
    form->addRow(QStringLiteral("人员姓名"), Edit21);
    form->addRow(QStringLiteral("所在部门"), department);
    form->addRow(QStringLiteral("职位名称"), Edit4);
    form->addRow(QStringLiteral("备注"), Memo1);
    // The add dialog passes false and the edit dialog true. With false, CheckBox1 stays null and
    // writeRow takes the deactivated flag as an argument instead of reading the box.
    if (withDeactivated) {
        CheckBox1 = new QCheckBox(QStringLiteral("停用"), this);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        // Enter on the check box reaches eventFilter, which treats it as confirm.
        CheckBox1->installEventFilter(this);
        form->addRow(QString(), CheckBox1);
    }

    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(NewConfirmButtons(this, &SpeedButton1, &SpeedButton2));
    resize(360, 280);

    // The look-up searches sp_ryb.ryxm for the name box; eventFilter asks it whether its list is
    // shown before treating Enter as confirm.
    m_lookup = new NameLookup(Edit21, QStringLiteral("sp_ryb"), QStringLiteral("ryxm"));
    m_lookup->setObjectName(QStringLiteral("DBGridEh1"));

    // SpeedButton1Click is pure virtual here, so this connection runs the add or edit dialog's
    // override.
    connect(SpeedButton1, &QPushButton::clicked, this, &PersonnelEditDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &PersonnelEditDialog::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &PersonnelEditDialog::SpeedButton4Click);
}

void PersonnelEditDialog::SpeedButton2Click()
{
    close();
}

void PersonnelEditDialog::SpeedButton4Click()
{
    // ChosenDepartmentCode and Edit3 are handed over together because checkDepartment and writeRow
    // read the code while the box shows the name.
    PickTreeNodeInto(DepartmentPicker, &ChosenDepartmentCode, Edit3);
}

bool PersonnelEditDialog::checkNameAndDepartment()
{
    // Only an empty text fails; the text is not trimmed, so a name made only of spaces passes this
    // check.
    if (Edit21->text().isEmpty()) {
        Msg::Info(PersonnelMsg::NameEmpty);
        Edit21->setFocus();
        return false;
    }
    return checkDepartment();
}

bool PersonnelEditDialog::checkDepartment()
{
    // An empty department box means no department, which is allowed and needs no query.
    if (Edit3->text().isEmpty())
        return true;
    bool ok = false;
    // The lookup goes by the chosen code, not the shown name; a failed query (ok false) is
    // reported the same way as a missing department.
    QSqlQuery q = Db::Exec(QStringLiteral("select 1 from sp_bmb where bmbh = ? limit 1"), {ChosenDepartmentCode}, &ok);
    if (ok && q.next())
        return true;
    Msg::Info(PersonnelMsg::NoDepartment);
    Edit3->setFocus();
    return false;
}

void PersonnelEditDialog::writeRow(QVariantMap &row, const QString &code, bool deactivated) const
{
    row.insert(QStringLiteral("rybh"), code);
    row.insert(QStringLiteral("ryxm"), StoredText(Edit21->text()));
    // bmbh gets the department code and rybm its name, so both are stored for the row.
    row.insert(QStringLiteral("bmbh"), StoredText(ChosenDepartmentCode));
    row.insert(QStringLiteral("rybm"), StoredText(Edit3->text()));
    row.insert(QStringLiteral("ryzw"), StoredText(Edit4->text()));
    // ryty holds Y or N; the edit dialog reads it back by comparing with Y.
    row.insert(QStringLiteral("ryty"), deactivated ? QStringLiteral("Y") : QStringLiteral("N"));
    row.insert(QStringLiteral("rybz"), StoredText(Memo1->toPlainText()));
}

void PersonnelEditDialog::done(int result)
{
    // Closing frees the department picker this dialog may have opened.
    DepartmentPicker.free();
    // accept, reject and close all end in done, so the picker is freed on every way out before the
    // dialog finishes.
    QDialog::done(result);
}

bool PersonnelEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The filter consumes the Enter it acts on (returns true), so the watched widget does not also
    // handle it.
    if (IsEnterKey(event)) {
        // While the look-up list is shown, Enter in the name box is passed on so the list can pick
        // a name instead of saving.
        if (watched == Edit21 && m_lookup && m_lookup->isShown())
            return QDialog::eventFilter(watched, event); // the look-up list takes it
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- add

Tsp_ryadd_frm::Tsp_ryadd_frm(DataSet *host, QWidget *parent)
    : Tsp_ryadd_frm(QStringLiteral("sp_ryadd_frm"), host, parent)
{
}

// The protected constructor lets the picker's variant reuse this form under its own object name;
// passing false leaves out the 停用 box.
Tsp_ryadd_frm::Tsp_ryadd_frm(const QString &formName, DataSet *host, QWidget *parent)
    : PersonnelEditDialog(formName, QStringLiteral("添加人员信息"), false, host, parent)
{
}

void Tsp_ryadd_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows from show or exec reset the form, not shows the window system raises, such as
    // restoring a minimized window, so the typed boxes survive those.
    if (!event->spontaneous())
        FormShow();
}

void Tsp_ryadd_frm::FormShow()
{
    ChosenDepartmentCode.clear();
    const bool automatic = AutoNumberingOn();
    ShowCodeNumbering(Label1, Edit1, automatic, QString());
    // With automatic numbering the code is drawn at save time, so the name box gets the focus;
    // otherwise the code must be typed first.
    if (automatic)
        Edit21->setFocus();
    else
        Edit1->setFocus();
}

// Used when the user chooses to add another person after a save; the department code is cleared
// with its box so the next person does not inherit it.
void Tsp_ryadd_frm::clearBoxes()
{
    Edit1->clear();
    Edit21->clear();
    Edit3->clear();
    Edit4->clear();
    Memo1->clear();
    ChosenDepartmentCode.clear();
    if (AutoNumberingOn())
        Edit21->setFocus();
    else
        Edit1->setFocus();
}

void Tsp_ryadd_frm::SpeedButton1Click()
{
    // Read once, so the code check below and the code drawing in prepare use the same setting.
    const bool autoNumbering = AutoNumberingOn();
    // With manual numbering the typed code must be given and not yet used in sp_ryb;
    // CheckTypedCode gets the lookup statement and the messages for empty, taken and failed.
    if (!autoNumbering
        && !CheckTypedCode(Edit1, QStringLiteral("select 1 from sp_ryb where rybh = ? limit 1"), PersonnelMsg::CodeEmpty,
                           PersonnelMsg::CodeTaken, PersonnelMsg::SaveFailed))
        return;
    if (!checkNameAndDepartment())
        return;

    // The writer lambda captures code by reference, so a code drawn in prepare replaces this typed
    // one before the row is written.
    QString code = Edit1->text();
    // prepare returns an empty string to go on or a message that stops the save. Drawing the code
    // here means no code is consumed when the checks above fail.
    const auto prepare = [&]() -> QString {
        if (autoNumbering) {
            const QString failure = DrawCodeInto(PersonnelSeries, Edit1, &code, PersonnelMsg::SaveFailed);
            if (!failure.isEmpty())
                return failure;
        }
        // The administrator code is refused whether it was typed or drawn.
        return code == AdministratorCode ? PersonnelMsg::AdminCode : QString();
    };
    // On a failed save the method returns and the dialog stays open with the boxes as typed.
    if (!SaveHostRow(host(), HostRow::Append, PersonnelMsg::SaveFailed, prepare, [&](QVariantMap &row) { writeRow(row, code, false); }))
        return;
    // Yes empties the form for another person; no closes the dialog as accepted.
    if (Msg::Ask(PersonnelMsg::AddMore))
        clearBoxes();
    else
        accept();
}

Tsp_ryselectadd_frm::Tsp_ryselectadd_frm(DataSet *host, QWidget *parent)
    : Tsp_ryadd_frm(QStringLiteral("sp_ryselectadd_frm"), host, parent)
{
}
