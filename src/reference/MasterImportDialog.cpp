/*
 * Adds the two option check boxes to GroupBox1 of the shared workbook import dialog. On confirm,
 * it turns their states into MasterImportOptions and runs ImportMasterSheet on the typed path into
 * the host list, keeping the outcome for lastOutcome().
 */
#include "reference/MasterImportDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSize>

MasterImportDialog::MasterImportDialog(const QString &formName, const QString &caption,
                                       const MasterImportLayout &layout, const QString &duplicateCaption,
                                       const QStringList &note, DataSet *host, QWidget *parent)
    : WorkbookImportDialog(formName, caption, parent), m_layout(layout), m_host(host)
{
    CheckBox1 = new QCheckBox(QStringLiteral("自动生成编号"), GroupBox1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Both options start ticked, so a plain confirm numbers codes automatically and asks about
    // duplicate names.
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(duplicateCaption, GroupBox1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    auto *options = new QHBoxLayout(GroupBox1);
    options->addWidget(CheckBox1);
    options->addWidget(CheckBox2);
    options->addStretch();
    placeParts(note, QSize(440, 300));
    // The dialog filters the check boxes' events so that Enter on them runs the import, as it does
    // in the path box.
    CheckBox1->installEventFilter(this);
    CheckBox2->installEventFilter(this);
}

void MasterImportDialog::SpeedButton1Click()
{
    MasterImportOptions options;
    options.autoNumbering = CheckBox1->isChecked();
    options.duplicateNamePrompt = CheckBox2->isChecked();
    // The dialog itself is the progress parent, and each run overwrites m_outcome.
    m_outcome = ImportMasterSheet(m_layout, Edit20->text(), options, m_host, this);
    // Only an empty path moves focus back to the path box; other outcomes leave the focus where it
    // was.
    if (m_outcome.status == MasterImportOutcome::EmptyPath)
        Edit20->setFocus();
}
