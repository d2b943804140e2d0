#include "documents/DocumentEditForm.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSaver.h"

DocumentEditForm::DocumentEditForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent)
    : DocumentForm(kind, Role::Edit, list, parent)
{
}

void DocumentEditForm::Start()
{
    // The document is the list's current row, as stored.
    QVariantMap row;
    if (DocumentListWindow *l = list(); l && l->ADOQuery1->isOpen() && l->ADOQuery1->recNo() >= 0) {
        for (const QString &field : l->ADOQuery1->fieldNames())
            row.insert(field, l->ADOQuery1->value(field));
    }
    m_djbh = row.value(QStringLiteral("djbh")).toString();
    Header->Clear();
    Header->ReadEntrySettings();
    Header->Load(row);
    QString error;
    if (!ClientDataSet1->loadFromQuery(
            QStringLiteral("select * from %1 where djbh=? order by id").arg(kind().lineTable()), {m_djbh}, &error))
        Msg::Info(kind().linesLoadError());
    EnterEditing();
    SpeedButton2->setEnabled(true);
    SpeedButton10->setEnabled(true);
    Edit5->setFocus();
    Header->PaintRequiredCaptions();
}

bool DocumentEditForm::Save()
{
    if (!CheckBeforeSave())
        return false;
    const DocumentSaveResult result =
        DocumentSaver::SaveEditedDocument(kind(), m_djbh, HeaderValues(), *ClientDataSet1);
    if (!result.ok) {
        Msg::Info(result.message);
        return false;
    }
    if (list())
        list()->refresh(); // the edited header and the lines as stored
    EnterSaved();
    Msg::Info(DocumentSaver::Saved);
    return true;
}
