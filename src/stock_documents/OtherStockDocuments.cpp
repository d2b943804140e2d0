/*
 * Builds the settings dialog shared by other receipts and other issues from the kind's definition,
 * then renames its tax-rate, settlement and default-settlement widgets.
 */
#include "stock_documents/OtherStockDocuments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "documents/KindDefinition.h"

OtherStockSettingsDialog::OtherStockSettingsDialog(const QString &kindCode, QWidget *parent)
    : EntrySettingsDialog(*FindKindDefinition(kindCode), parent)
{
    CheckBox5->setObjectName(QStringLiteral("CheckBox20"));
    CheckBox6->setObjectName(QStringLiteral("CheckBox21"));
    // The label is renamed only if one named Label_ComboBox2 exists, while the combo box is
    // renamed in every case.
    if (QLabel *label = findChild<QLabel *>(QStringLiteral("Label_ComboBox2")))
        label->setObjectName(QStringLiteral("Label_ComboBox4"));
    ComboBox2->setObjectName(QStringLiteral("ComboBox4"));
}
