#include "reference/MasterImportDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs/FileDialogs.h"
#include "reference/DialogParts.h"

MasterImportDialog::MasterImportDialog(const QString &formName, const QString &caption,
                                       const MasterImportLayout &layout, const QString &duplicateCaption,
                                       const QStringList &note, DataSet *host, QWidget *parent)
    : QDialog(parent), m_layout(layout), m_host(host)
{
    setObjectName(formName);
    setWindowTitle(caption);

    Label1 = new QLabel(QStringLiteral("文件所在路径(Excel格式)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Edit20 = new QLineEdit(this);
    Edit20->setObjectName(QStringLiteral("Edit20"));
    SpeedButton4 = NewChooserButton(this, "SpeedButton4", 28);

    GroupBox1 = new QGroupBox(QStringLiteral("选项"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    CheckBox1 = new QCheckBox(QStringLiteral("自动生成编号"), GroupBox1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(duplicateCaption, GroupBox1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    auto *options = new QHBoxLayout(GroupBox1);
    options->addWidget(CheckBox1);
    options->addWidget(CheckBox2);
    options->addStretch();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(note.join(QLatin1Char('\n')));
    Memo1->setFocusPolicy(Qt::NoFocus);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(Edit20, 1);
    pathRow->addWidget(SpeedButton4);
    auto *main = new QVBoxLayout(this);
    main->addWidget(Label1);
    main->addLayout(pathRow);
    main->addWidget(GroupBox1);
    main->addWidget(Memo1, 1);
    main->addLayout(NewConfirmButtons(this, &SpeedButton1, &SpeedButton2));
    resize(440, 300);

    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, &MasterImportDialog::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &MasterImportDialog::SpeedButton4Click);
    for (QWidget *w : {static_cast<QWidget *>(Edit20), static_cast<QWidget *>(CheckBox1),
                       static_cast<QWidget *>(CheckBox2)})
        w->installEventFilter(this);
}

void MasterImportDialog::SpeedButton1Click()
{
    MasterImportOptions options;
    options.autoNumbering = CheckBox1->isChecked();
    options.duplicateNamePrompt = CheckBox2->isChecked();
    m_outcome = ImportMasterSheet(m_layout, Edit20->text(), options, m_host, this);
    if (m_outcome.status == MasterImportOutcome::EmptyPath)
        Edit20->setFocus();
}

void MasterImportDialog::SpeedButton2Click()
{
    close();
}

void MasterImportDialog::SpeedButton4Click()
{
    const FileDlg::SaveResult chosen = FileDlg::GetOpenFileName(QStringLiteral("打开"), ImportFileFilter, 1, this);
    if (chosen.accepted)
        Edit20->setText(chosen.fileName);
}

bool MasterImportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (IsEnterKey(event)) {
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
