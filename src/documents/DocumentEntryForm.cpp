/*
 * Implements the new-document dialog on DocumentForm. Start clears everything to a blank document
 * with the entry defaults. Save stores it through DocumentSaver, then writes the returned number
 * into the header and every line before the dialog turns Saved.
 */
#include "documents/DocumentEntryForm.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "documents/DocumentListWindow.h"
#include "engine/DocumentSaver.h"

DocumentEntryForm::DocumentEntryForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent)
    : DocumentForm(kind, Role::Add, list, parent)
{
}

void DocumentEntryForm::SpeedButton1Click()
{
    // Only a saved dialog starts over; while editing this does nothing, so unsaved lines are not
    // thrown away here.
    if (m_saved)
        Start();
}

void DocumentEntryForm::Start()
{
    // A half-typed line is cancelled before createDataSet empties the lines.
    if (ClientDataSet1->state() == DataSet::State::Insert || ClientDataSet1->state() == DataSet::State::Edit)
        ClientDataSet1->cancel();
    ClientDataSet1->createDataSet();
    Header->Clear();
    Edit5->clear();
    Edit7->clear();
    EnterEditing();
    Edit5->setFocus();
    // The entry settings are read before their defaults are applied to the cleared header.
    Header->ReadEntrySettings();
    Header->ApplyEntryDefaults();
}

bool DocumentEntryForm::Save()
{
    if (!CheckBeforeSave())
        return false;
    const DocumentSaveResult result = DocumentSaver::SaveNewDocument(kind(), HeaderValues(), *ClientDataSet1);
    if (!result.ok) {
        Msg::Info(result.message);
        if (list())
            list()->refresh(); // the list shows only what is stored
        return false;
    }
    // Set before the lines are touched: each post below runs BeforeLinePost, which copies Edit6
    // into djbh.
    Header->Edit6->setText(result.number);
    // The lines on screen carry the number too (the print shows them).
    for (int row = 0; row < ClientDataSet1->recordCount(); ++row) {
        ClientDataSet1->moveTo(row);
        ClientDataSet1->edit();
        ClientDataSet1->setValue(QStringLiteral("djbh"), result.number);
        ClientDataSet1->post();
    }
    EnterSaved();
    Msg::Info(DocumentSaver::Saved);
    return true;
}
