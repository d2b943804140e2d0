#include "documents/LineImportDialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/dialogs/DialogKeys.h"
#include "platform/dialogs/FileDialogs.h"
#include "reference/MasterImport.h"

namespace {
const QString IniFile = QStringLiteral("DezUD.ini");
const QString KeyByCode = QStringLiteral("DR/SPBH");
const QString KeyPrice = QStringLiteral("DR/DJ");
} // namespace

QStringList DocumentLineImportDialog::NoteLines(const DocumentKind &kind)
{
    QStringList note = {
        QStringLiteral("1.标准的Excel格式在本系统目录的excel文件夹里面,名"),
        QStringLiteral("称为:") + kind.importTemplate + QStringLiteral(",请按里面格式填写相关信息。"),
    };
    if (kind.lineShape == LineShape::Settlement)
        return note;
    note << QStringList{
        QStringLiteral("2.选择以商品编号导入,Excel表里面的商品编号栏必须"),
        QStringLiteral("填写,商品名称栏可以不用填写。"),
        QStringLiteral("3.选择以商品名称导入,Excel表里面的商品名称栏必须"),
        QStringLiteral("填写,商品编号栏可以不用填写。"),
    };
    if (LineImportHasPrice(kind))
        note << QStringLiteral("4.选择单价从Excel表导入,将从Excel表里面读取单价栏,")
             << QStringLiteral("否则,将从系统的商品信息中直接读取。");
    return note;
}

DocumentLineImportDialog::DocumentLineImportDialog(const DocumentKind &kind, QWidget *parent)
    : QDialog(parent), m_kind(kind)
{
    setObjectName(kind.importClassName().mid(1));
    setWindowTitle(QStringLiteral("导入"));

    Label1 = new QLabel(QStringLiteral("文件所在路径(Excel格式)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Edit20 = new QLineEdit(this);
    Edit20->setObjectName(QStringLiteral("Edit20"));
    SpeedButton4 = new QPushButton(QStringLiteral("▼"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setToolTip(QStringLiteral("选择"));
    SpeedButton4->setAutoDefault(false);
    SpeedButton4->setFixedWidth(28);

    GroupBox1 = new QGroupBox(QStringLiteral("选项"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    RadioButton1 = new QRadioButton(QStringLiteral("以商品编号导入"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("以商品名称导入"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("单价从Excel表导入"), GroupBox1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    CheckBox2->setVisible(LineImportHasPrice(kind));
    GroupBox1->setVisible(kind.lineShape != LineShape::Settlement);
    auto *options = new QVBoxLayout(GroupBox1);
    auto *radios = new QHBoxLayout;
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    radios->addStretch();
    options->addLayout(radios);
    options->addWidget(CheckBox2);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(NoteLines(kind).join(QLatin1Char('\n')));
    Memo1->setFocusPolicy(Qt::NoFocus);

    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoDefault(false);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(Edit20, 1);
    pathRow->addWidget(SpeedButton4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto *main = new QVBoxLayout(this);
    main->addWidget(Label1);
    main->addLayout(pathRow);
    main->addWidget(GroupBox1);
    main->addWidget(Memo1, 1);
    main->addLayout(buttons);
    resize(400, 330);

    connect(SpeedButton1, &QPushButton::clicked, this, &DocumentLineImportDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DocumentLineImportDialog::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &DocumentLineImportDialog::SpeedButton4Click);
    for (QWidget *w : {static_cast<QWidget *>(Edit20), static_cast<QWidget *>(RadioButton1),
                       static_cast<QWidget *>(RadioButton2)})
        w->installEventFilter(this);
}

void DocumentLineImportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void DocumentLineImportDialog::FormShow()
{
    const QString path = AppPath(IniFile);
    if (!QFileInfo::exists(path)) {
        RadioButton2->setChecked(true);
        CheckBox2->setChecked(true);
        return;
    }
    const QSettings ini(path, QSettings::IniFormat);
    const bool byCode = ini.value(KeyByCode, QStringLiteral("2")).toString() == QLatin1String("1");
    (byCode ? RadioButton1 : RadioButton2)->setChecked(true);
    if (LineImportHasPrice(m_kind))
        CheckBox2->setChecked(ini.value(KeyPrice, QStringLiteral("1")).toString() != QLatin1String("0"));
}

void DocumentLineImportDialog::done(int result)
{
    // A file that cannot be written does not keep the dialog open.
    QSettings ini(AppPath(IniFile), QSettings::IniFormat);
    ini.setValue(KeyByCode, RadioButton1->isChecked() ? QStringLiteral("1") : QStringLiteral("2"));
    if (LineImportHasPrice(m_kind))
        ini.setValue(KeyPrice, CheckBox2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ini.sync();
    QDialog::done(result);
}

LineImportOutcome DocumentLineImportDialog::RunImport(const QString &path)
{
    LineImportOptions options;
    options.byCode = RadioButton1->isChecked();
    options.priceFromSheet = CheckBox2->isChecked();
    options.priceSourceCode = m_target.priceSourceCode;
    return ImportDocumentLines(m_kind, path, options, m_target.lines, this);
}

void DocumentLineImportDialog::SpeedButton1Click()
{
    m_outcome = RunImport(Edit20->text());
    if (m_outcome.status == LineImportOutcome::EmptyPath)
        Edit20->setFocus();
}

void DocumentLineImportDialog::SpeedButton2Click()
{
    close();
}

void DocumentLineImportDialog::SpeedButton4Click()
{
    const FileDlg::SaveResult chosen = FileDlg::GetOpenFileName(QStringLiteral("打开"), ImportFileFilter, 1, this);
    if (chosen.accepted)
        Edit20->setText(chosen.fileName);
}

bool DocumentLineImportDialog::eventFilter(QObject *watched, QEvent *event)
{
    return EnterConfirms(event, [this] { SpeedButton1Click(); }) || QDialog::eventFilter(watched, event);
}
