/*
 * Base dialog for importing a workbook: the constructor creates the path label, the path edit, the
 * chooser button and the options group. The caller then calls placeParts, which adds the read-only
 * note memo and the confirm buttons, lays everything out and connects the buttons. The chooser
 * writes an accepted file name into Edit20. The confirm button and the Enter key in Edit20 both
 * call SpeedButton1Click, and the other button closes the dialog.
 */
#include "reference/WorkbookImportDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs/FileDialogs.h"
#include "reference/DialogParts.h"
#include "reference/MasterImport.h"

WorkbookImportDialog::WorkbookImportDialog(const QString &formName, const QString &caption, QWidget *parent)
    : QDialog(parent)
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
}

void WorkbookImportDialog::placeParts(const QStringList &note, const QSize &size)
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(note.join(QLatin1Char('\n')));
    Memo1->setFocusPolicy(Qt::NoFocus);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(Edit20, 1);
    pathRow->addWidget(SpeedButton4);
    // Constructing the layout with this installs it as the dialog's layout.
    auto *main = new QVBoxLayout(this);
    main->addWidget(Label1);
    main->addLayout(pathRow);
    main->addWidget(GroupBox1);
    main->addWidget(Memo1, 1);
    // NewConfirmButtons fills SpeedButton1 and SpeedButton2 through the pointers, so the connects
    // below must follow it.
    main->addLayout(NewConfirmButtons(this, &SpeedButton1, &SpeedButton2));
    resize(size);

    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, &WorkbookImportDialog::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &WorkbookImportDialog::SpeedButton4Click);
    // Only Edit20 is filtered, so Enter in other widgets is left to them.
    Edit20->installEventFilter(this);
}

void WorkbookImportDialog::SpeedButton2Click()
{
    close();
}

void WorkbookImportDialog::SpeedButton4Click()
{
    const FileDlg::SaveResult chosen = FileDlg::GetOpenFileName(QStringLiteral("打开"), ImportFileFilter, 1, this);
    // A cancelled chooser leaves the path unchanged.
    if (chosen.accepted)
        Edit20->setText(chosen.fileName);
}

bool WorkbookImportDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the key from reaching the edit, so one Enter triggers SpeedButton1Click
    // only once.
    if (IsEnterKey(event)) {
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
