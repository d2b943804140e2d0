/*
 * Builds and runs the line import dialog of one document kind. The constructor adds the
 * by-code/by-name radio pair and the price box to the frame's option group. FormShow loads those
 * choices from the settings file whenever the program shows the dialog, and done writes them back
 * on every close. SpeedButton1Click passes the typed path and the options to ImportDocumentLines
 * through RunImport. The target dataset and price source come from m_target, which the caller sets
 * before showing, and m_outcome keeps the last run's result.
 */
#include "documents/LineImportDialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShowEvent>
#include <QSize>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/SettingsFile.h"

namespace {
// Both keys live in section DR and every kind's import dialog shares them, so the last choice made
// in any kind becomes the next default for all of them.
const QString KeyByCode = QStringLiteral("DR/SPBH");
const QString KeyPrice = QStringLiteral("DR/DJ");
} // namespace

// Builds the note. A settlement kind stops after the two template lines. Goods kinds add four
// lines on importing by code or by name, and priced kinds add two more on the price option.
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
    : WorkbookImportDialog(kind.importClassName().mid(1), QStringLiteral("导入"), parent), m_kind(kind)
{
    RadioButton1 = new QRadioButton(QStringLiteral("以商品编号导入"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("以商品名称导入"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // By name and price from the sheet start ticked, matching the defaults FormShow restores when
    // there is no settings file.
    RadioButton2->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("单价从Excel表导入"), GroupBox1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    // The price box is only shown for kinds whose lines carry a price, and the whole option group
    // is hidden for settlement lines.
    CheckBox2->setVisible(LineImportHasPrice(kind));
    GroupBox1->setVisible(kind.lineShape != LineShape::Settlement);
    auto *options = new QVBoxLayout(GroupBox1);
    auto *radios = new QHBoxLayout;
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    radios->addStretch();
    options->addLayout(radios);
    options->addWidget(CheckBox2);
    placeParts(NoteLines(kind), QSize(400, 330));
    // The group's title and the two main buttons have blue captions.
    GroupBox1->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    for (QPushButton *b : {SpeedButton1, SpeedButton2})
        b->setStyleSheet(QStringLiteral("color: blue;"));
    // The dialog filters the two radio buttons' events, which is how Enter on either option runs
    // the import just as it does in the path box.
    RadioButton1->installEventFilter(this);
    RadioButton2->installEventFilter(this);
}

void DocumentLineImportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for re-reads the options; a spontaneous show from the window
    // system keeps whatever the user has ticked.
    if (!event->spontaneous())
        FormShow();
}

void DocumentLineImportDialog::FormShow()
{
    const QString path = AppPath(SettingsFile::FileName);
    // With no settings file at all, the built-in defaults are restored and nothing is read.
    if (!QFileInfo::exists(path)) {
        RadioButton2->setChecked(true);
        CheckBox2->setChecked(true);
        return;
    }
    const QSettings ini(path, QSettings::IniFormat);
    // Only the stored text "1" selects by code. Any other value, or a missing key (read as "2"),
    // selects by name.
    const bool byCode = ini.value(KeyByCode, QStringLiteral("2")).toString() == QLatin1String("1");
    (byCode ? RadioButton1 : RadioButton2)->setChecked(true);
    // Kinds without prices keep the box's state untouched because it is hidden. For priced kinds
    // only "0" unticks it.
    if (LineImportHasPrice(m_kind))
        CheckBox2->setChecked(ini.value(KeyPrice, QStringLiteral("1")).toString() != QLatin1String("0"));
}

void DocumentLineImportDialog::done(int result)
{
    // A file that cannot be written (nor its lock had within a short wait)
    // does not keep the dialog open.
    QList<SettingsFile::Change> options{
        {KeyByCode, RadioButton1->isChecked() ? QStringLiteral("1") : QStringLiteral("2")}};
    // The price key is written only for priced kinds, so an unpriced kind's dialog leaves the
    // shared stored price choice as it was.
    if (LineImportHasPrice(m_kind))
        options.append({KeyPrice, CheckBox2->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    SettingsFile::Write(options);
    QDialog::done(result);
}

LineImportOutcome DocumentLineImportDialog::RunImport(const QString &path)
{
    LineImportOptions options;
    options.byCode = RadioButton1->isChecked();
    // The box's state is passed even when the box is hidden. The dataset and price source are the
    // ones the opening dialog put in m_target.
    options.priceFromSheet = CheckBox2->isChecked();
    options.priceSourceCode = m_target.priceSourceCode;
    return ImportDocumentLines(m_kind, path, options, m_target.lines, this);
}

void DocumentLineImportDialog::SpeedButton1Click()
{
    m_outcome = RunImport(Edit20->text());
    // An empty path returns focus to the path box. Every other outcome has already shown its
    // message inside the import.
    if (m_outcome.status == LineImportOutcome::EmptyPath)
        Edit20->setFocus();
}
