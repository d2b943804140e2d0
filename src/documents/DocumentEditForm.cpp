/*
 * Implements the edit dialog on DocumentForm. Start reads the list's current document and its
 * lines into the working copy. Save hands the header values and that copy to DocumentSaver under
 * the number m_djbh read at start.
 */
#include "documents/DocumentEditForm.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "documents/DocumentListWindow.h"
#include "engine/DocumentSaver.h"

DocumentEditForm::DocumentEditForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent)
    : DocumentForm(kind, Role::Edit, list, parent)
{
}

void DocumentEditForm::Start()
{
    // The document is the list's current one, read as stored with the
    // columns the list holds.
    QVariantMap row;
    // With no list or no current number, row stays empty, so m_djbh is empty and the lines query
    // finds nothing.
    if (DocumentListWindow *l = list(); l && !l->currentNumber().isEmpty()) {
        DataSet header;
        header.setSql(l->HeaderSelect() + QStringLiteral(" where djbh=? limit 1"));
        header.setParams({l->currentNumber()});
        if (header.open() && !header.isEmpty())
            for (const QString &field : header.fieldNames())
                row.insert(field, header.value(field));
    }
    // Taken from the row just read rather than from the list, so a document no longer stored
    // leaves it empty.
    m_djbh = row.value(QStringLiteral("djbh")).toString();
    Header->Clear();
    Header->ReadEntrySettings();
    Header->Load(row);
    QString error;
    // Ordered by id so the lines come back in stored order; a failed load only shows the kind's
    // message and the dialog stays editable.
    if (!ClientDataSet1->loadFromQuery(
            QStringLiteral("select * from %1 where djbh=? order by id").arg(kind().lineTable()), {m_djbh}, &error))
        Msg::Info(kind().linesLoadError());
    // EnterEditing sets Save and delete-line by the line count; the two lines after it turn both
    // on whatever that count is.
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
    EnterSaved(); // the list reads the document again on the save's notice
    Msg::Info(DocumentSaver::Saved);
    return true;
}
