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

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/NameLookup.h"
#include "reference/NextMasterCode.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ry.h"
#include "reference/TreePickerVariables.h"

// ---------------------------------------------------------------- shared part

PersonnelEditDialog::PersonnelEditDialog(const QString &formName, const QString &caption, bool withDeactivated,
                                         DataSet *host, QWidget *parent)
    : QDialog(parent), m_host(host)
{
    setObjectName(formName);
    setWindowTitle(caption);

    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
    Label1 = new QLabel(QStringLiteral("人员编号"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = edit("Edit1");
    Edit21 = edit("Edit21");
    Edit3 = edit("Edit3");
    Edit3->setReadOnly(true);
    Edit4 = edit("Edit4");
    SpeedButton4 = new QPushButton(QStringLiteral("▼"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setAutoDefault(false);
    SpeedButton4->setFixedWidth(28);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    Memo1->setMaximumHeight(70);

    auto *department = new QHBoxLayout;
    department->addWidget(Edit3, 1);
    department->addWidget(SpeedButton4);
    auto *form = new QFormLayout;
    form->addRow(Label1, Edit1);
    form->addRow(QStringLiteral("人员姓名"), Edit21);
    form->addRow(QStringLiteral("所在部门"), department);
    form->addRow(QStringLiteral("职位名称"), Edit4);
    form->addRow(QStringLiteral("备注"), Memo1);
    if (withDeactivated) {
        CheckBox1 = new QCheckBox(QStringLiteral("停用"), this);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox1->installEventFilter(this);
        form->addRow(QString(), CheckBox1);
    }

    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);

    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
    resize(360, 280);

    m_lookup = new NameLookup(Edit21, QStringLiteral("sp_ryb"), QStringLiteral("ryxm"));
    m_lookup->setObjectName(QStringLiteral("DBGridEh1"));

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
    if (OpenReferencePicker(sp_bmselect_frm, DepartmentPick.PickState)) {
        ChosenDepartmentCode = DepartmentPick.NodeCode;
        Edit3->setText(DepartmentPick.NodeText);
    }
}

bool PersonnelEditDialog::checkDepartment()
{
    if (Edit3->text().isEmpty())
        return true;
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select 1 from sp_bmb where bmbh = ? limit 1"), {ChosenDepartmentCode}, &ok);
    if (ok && q.next())
        return true;
    Msg::Info(PersonnelMsg::NoDepartment);
    Edit3->setFocus();
    return false;
}

namespace {
// Empty boxes are stored as empty text, not as null.
QString Text(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}
} // namespace

void PersonnelEditDialog::writeRow(const QString &code, bool deactivated)
{
    m_host->setValue(QStringLiteral("rybh"), code);
    m_host->setValue(QStringLiteral("ryxm"), Text(Edit21->text()));
    m_host->setValue(QStringLiteral("bmbh"), Text(ChosenDepartmentCode));
    m_host->setValue(QStringLiteral("rybm"), Text(Edit3->text()));
    m_host->setValue(QStringLiteral("ryzw"), Text(Edit4->text()));
    m_host->setValue(QStringLiteral("ryty"), deactivated ? QStringLiteral("Y") : QStringLiteral("N"));
    m_host->setValue(QStringLiteral("rybz"), Text(Memo1->toPlainText()));
}

void PersonnelEditDialog::rereadHost()
{
    if (m_host->state() != DataSet::State::Browse)
        m_host->cancel();
    m_host->requery();
}

void PersonnelEditDialog::done(int result)
{
    // Closing frees the department picker this dialog may have opened.
    FreeReferencePicker(sp_bmselect_frm);
    QDialog::done(result);
}

bool PersonnelEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Edit21 && m_lookup && m_lookup->isShown())
                return QDialog::eventFilter(watched, event); // the look-up list takes it
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- add

Tsp_ryadd_frm::Tsp_ryadd_frm(DataSet *host, QWidget *parent)
    : Tsp_ryadd_frm(QStringLiteral("sp_ryadd_frm"), host, parent)
{
}

Tsp_ryadd_frm::Tsp_ryadd_frm(const QString &formName, DataSet *host, QWidget *parent)
    : PersonnelEditDialog(formName, QStringLiteral("添加人员信息"), false, host, parent)
{
}

void Tsp_ryadd_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tsp_ryadd_frm::FormShow()
{
    ChosenDepartmentCode.clear();
    if (AutoNumberingOn()) {
        Label1->setStyleSheet(QStringLiteral("color: blue;"));
        Edit1->setStyleSheet(QStringLiteral("background-color: aqua;"));
        Edit1->setReadOnly(true);
        Edit21->setFocus();
    } else {
        Label1->setStyleSheet(QString());
        Edit1->setStyleSheet(QString());
        Edit1->setReadOnly(false);
        Edit1->setFocus();
    }
}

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
    const bool autoNumbering = AutoNumberingOn();
    if (!autoNumbering) {
        const QString code = Edit1->text();
        if (code.isEmpty()) {
            Msg::Info(PersonnelMsg::CodeEmpty);
            Edit1->setFocus();
            return;
        }
        bool ok = false;
        QSqlQuery q = Db::Exec(QStringLiteral("select 1 from sp_ryb where rybh = ? limit 1"), {code}, &ok);
        if (!ok || q.next()) {
            Msg::Info(ok ? PersonnelMsg::CodeTaken : PersonnelMsg::SaveFailed);
            Edit1->setFocus();
            return;
        }
    }
    if (Edit21->text().isEmpty()) {
        Msg::Info(PersonnelMsg::NameEmpty);
        Edit21->setFocus();
        return;
    }
    if (!checkDepartment())
        return;

    QString failure;
    bool appended = false;
    {
        Db::TransactionGuard tx;
        QString code = Edit1->text();
        if (!tx.started()) {
            failure = PersonnelMsg::SaveFailed;
        } else if (autoNumbering) {
            const NumberDraw draw = NextMasterCode(PersonnelSeries);
            if (!draw.ok)
                failure = draw.firstDrawFailed ? PersonnelSeries.failureMessage : PersonnelMsg::SaveFailed;
            else {
                code = draw.code;
                Edit1->setText(code);
            }
        }
        if (failure.isEmpty() && code == AdministratorCode)
            failure = PersonnelMsg::AdminCode;
        if (failure.isEmpty()) {
            host()->append();
            appended = true;
            writeRow(code, false);
            if (!host()->post() || !tx.commit())
                failure = PersonnelMsg::SaveFailed;
        }
        if (!failure.isEmpty())
            tx.rollback();
    }
    if (!failure.isEmpty()) {
        Msg::Info(failure);
        if (appended)
            rereadHost();
        return;
    }
    if (Msg::Ask(PersonnelMsg::AddMore))
        clearBoxes();
    else
        accept();
}

Tsp_ryselectadd_frm::Tsp_ryselectadd_frm(DataSet *host, QWidget *parent)
    : Tsp_ryadd_frm(QStringLiteral("sp_ryselectadd_frm"), host, parent)
{
}
