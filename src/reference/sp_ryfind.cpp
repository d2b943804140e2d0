#include "reference/sp_ryfind.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ryadd.h"
#include "reference/TreePickerVariables.h"

Tsp_ryfind_frm::Tsp_ryfind_frm(DataSet *host, QWidget *parent)
    : Tsp_ryfind_frm(QStringLiteral("sp_ryfind_frm"), host, parent)
{
}

Tsp_ryfind_frm::Tsp_ryfind_frm(const QString &formName, DataSet *host, QWidget *parent)
    : QDialog(parent), m_host(host)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("查询人员信息"));
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    Edit3->setReadOnly(true);
    Edit4 = edit("Edit4");
    Edit5 = edit("Edit5");
    SpeedButton4 = new QPushButton(QStringLiteral("▼"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setAutoDefault(false);
    SpeedButton4->setFixedWidth(28);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    ComboBox1->installEventFilter(this);
    if (ComboBox1->lineEdit())
        ComboBox1->lineEdit()->installEventFilter(this);

    auto *department = new QHBoxLayout;
    department->addWidget(Edit3, 1);
    department->addWidget(SpeedButton4);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("人员编号"), Edit1);
    form->addRow(QStringLiteral("人员姓名%"), Edit2);
    form->addRow(QStringLiteral("所在部门"), department);
    form->addRow(QStringLiteral("职位名称%"), Edit4);
    form->addRow(QStringLiteral("停用"), ComboBox1);
    form->addRow(QStringLiteral("备注%"), Edit5);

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

    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_ryfind_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_ryfind_frm::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tsp_ryfind_frm::SpeedButton4Click);
}

void Tsp_ryfind_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tsp_ryfind_frm::FormShow()
{
    ChosenDepartmentCode.clear();
    Edit1->setFocus();
}

QString Tsp_ryfind_frm::searchSql(QVariantList *params) const
{
    params->clear();
    QString clauses;
    auto contains = [](const QString &t) { return QStringLiteral("%") + t + QStringLiteral("%"); };
    if (!Edit1->text().isEmpty()) {
        clauses += QStringLiteral(" and rybh = ?");
        *params << Edit1->text();
    }
    if (!Edit2->text().isEmpty()) {
        clauses += QStringLiteral(" and ryxm like ?");
        *params << contains(Edit2->text());
    }
    if (!Edit3->text().isEmpty()) {
        clauses += QStringLiteral(" and bmbh like ?");
        *params << ChosenDepartmentCode + QStringLiteral("%");
    }
    if (!Edit4->text().isEmpty()) {
        clauses += QStringLiteral(" and ryzw like ?");
        *params << contains(Edit4->text());
    }
    if (!ComboBox1->currentText().isEmpty()) {
        clauses += QStringLiteral(" and ryty = ?");
        *params << ComboBox1->currentText();
    }
    if (!Edit5->text().isEmpty()) {
        clauses += QStringLiteral(" and rybz like ?");
        *params << contains(Edit5->text());
    }
    if (!clauses.isEmpty())
        clauses = QStringLiteral(" where ") + clauses.mid(5);
    return QStringLiteral("select * from sp_ryb") + clauses;
}

void Tsp_ryfind_frm::SpeedButton1Click()
{
    QVariantList params;
    const QString sql = searchSql(&params);
    m_host->close();
    m_host->setSql(sql);
    m_host->setParams(params);
    QString error;
    if (!m_host->open(&error))
        Msg::Info(error);
}

void Tsp_ryfind_frm::SpeedButton2Click()
{
    close();
}

void Tsp_ryfind_frm::SpeedButton4Click()
{
    if (OpenReferencePicker(sp_bmselect_frm, DepartmentPick.PickState)) {
        ChosenDepartmentCode = DepartmentPick.NodeCode;
        Edit3->setText(DepartmentPick.NodeText);
    }
}

void Tsp_ryfind_frm::done(int result)
{
    FreeReferencePicker(sp_bmselect_frm);
    QDialog::done(result);
}

bool Tsp_ryfind_frm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const bool inCombo = watched == ComboBox1 || watched == ComboBox1->lineEdit();
            if (inCombo && ComboBox1->view()->isVisible())
                return QDialog::eventFilter(watched, event); // the open list takes Enter
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

Tsp_ryselectfind_frm::Tsp_ryselectfind_frm(DataSet *host, QWidget *parent)
    : Tsp_ryfind_frm(QStringLiteral("sp_ryselectfind_frm"), host, parent)
{
}
