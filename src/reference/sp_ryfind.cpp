/*
 * Builds the personnel search dialog, whose boxes become a parameterized select on sp_ryb that
 * reopens the host list. searchSql passes each box to SearchConditions as an exact, contained or
 * subtree condition and returns the statement with its values. SpeedButton1Click runs that
 * statement through ReopenHost and leaves the dialog open. The department button fills
 * ChosenDepartmentCode and the read-only box through a kept picker that done() frees.
 */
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

#include "platform/dialogs/ColumnWidths.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ryadd.h"
#include "reference/sp_treeselect.h"

Tsp_ryfind_frm::Tsp_ryfind_frm(DataSet *host, QWidget *parent)
    : Tsp_ryfind_frm(QStringLiteral("sp_ryfind_frm"), host, parent)
{
}

Tsp_ryfind_frm::Tsp_ryfind_frm(const QString &formName, DataSet *host, QWidget *parent)
    : QDialog(parent), m_host(host)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("查询人员信息"));
    auto edit = [this](const char *name) { return NewFilteredEdit(this, name); };
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    // Read-only so the department can only come from the picker, which also sets the code used by
    // the subtree condition.
    Edit3->setReadOnly(true);
    Edit4 = edit("Edit4");
    Edit5 = edit("Edit5");
    LimitToColumns(QStringLiteral("sp_ryb"),
                   {{Edit1, "rybh"}, {Edit2, "ryxm"}, {Edit3, "rybm"}, {Edit4, "ryzw"}, {Edit5, "rybz"}});
    SpeedButton4 = new QPushButton(QStringLiteral("▼"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    // Kept from becoming the default button, so Enter does not open the picker.
    SpeedButton4->setAutoDefault(false);
    SpeedButton4->setFixedWidth(28);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Adding items to an empty combo makes Y current, and currentText feeds the ryty condition, so
    // ClearCombo follows.
    ComboBox1->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    ClearCombo(ComboBox1);
    ComboBox1->installEventFilter(this);
    // Typing goes to the editable combo's own line edit, so that widget needs the filter too;
    // lineEdit() is null for a non-editable combo, hence the check.
    if (ComboBox1->lineEdit())
        ComboBox1->lineEdit()->installEventFilter(this);

    auto *department = new QHBoxLayout;
    department->addWidget(Edit3, 1);
    department->addWidget(SpeedButton4);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("人员编号"), Edit1);
    // The % marks the boxes matched by containment; the other boxes are matched exactly or by
    // department subtree.
    form->addRow(QStringLiteral("人员姓名%"), Edit2);
    form->addRow(QStringLiteral("所在部门"), department);
    form->addRow(QStringLiteral("职位名称%"), Edit4);
    form->addRow(QStringLiteral("停用"), ComboBox1);
    form->addRow(QStringLiteral("备注%"), Edit5);

    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(NewConfirmButtons(this, &SpeedButton1, &SpeedButton2));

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
    SearchConditions where;
    where.exact(QStringLiteral("rybh"), Edit1->text());
    where.contains(QStringLiteral("ryxm"), Edit2->text());
    where.subtree(QStringLiteral("bmbh"), Edit3->text(), ChosenDepartmentCode);
    where.contains(QStringLiteral("ryzw"), Edit4->text());
    where.exact(QStringLiteral("ryty"), ComboBox1->currentText());
    where.contains(QStringLiteral("rybz"), Edit5->text());
    *params = where.params();
    return where.statement(QStringLiteral("select * from sp_ryb"));
}

void Tsp_ryfind_frm::SpeedButton1Click()
{
    QVariantList params;
    const QString sql = searchSql(&params);
    QString error;
    // The host list is reopened with the new statement; on failure the detail and the search
    // message go to Msg::Failure and the dialog stays open for another try.
    if (!ReopenHost(m_host, sql, params, &error))
        Msg::Failure(error, Msg::SearchFailed);
}

void Tsp_ryfind_frm::SpeedButton2Click()
{
    close();
}

void Tsp_ryfind_frm::SpeedButton4Click()
{
    PickTreeNodeInto(DepartmentPicker, &ChosenDepartmentCode, Edit3);
}

void Tsp_ryfind_frm::done(int result)
{
    // Freed here because accept, reject and close all end in done.
    DepartmentPicker.free();
    QDialog::done(result);
}

bool Tsp_ryfind_frm::eventFilter(QObject *watched, QEvent *event)
{
    if (IsEnterKey(event)) {
        // An open drop-down list keeps Enter for choosing an item; anywhere else that is filtered,
        // Enter runs the search and is consumed.
        if (ComboListTakesEnter(watched, ComboBox1))
            return QDialog::eventFilter(watched, event); // the open list takes Enter
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

Tsp_ryselectfind_frm::Tsp_ryselectfind_frm(DataSet *host, QWidget *parent)
    : Tsp_ryfind_frm(QStringLiteral("sp_ryselectfind_frm"), host, parent)
{
}
