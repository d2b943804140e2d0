#include "documents/DocumentEntryForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSaver.h"

DocumentEntryForm::DocumentEntryForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent)
    : DocumentForm(kind, Role::Add, list, parent)
{
}

void DocumentEntryForm::SpeedButton1Click()
{
    if (m_saved)
        Start();
}

void DocumentEntryForm::Start()
{
    if (ClientDataSet1->state() == DataSet::State::Insert || ClientDataSet1->state() == DataSet::State::Edit)
        ClientDataSet1->cancel();
    ClientDataSet1->createDataSet();
    Header->Clear();
    Edit5->clear();
    Edit7->clear();
    EnterEditing();
    Edit5->setFocus();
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
    Header->Edit6->setText(result.number);
    // The lines on screen carry the number too (the print shows them).
    for (int row = 0; row < ClientDataSet1->recordCount(); ++row) {
        ClientDataSet1->moveTo(row);
        ClientDataSet1->edit();
        ClientDataSet1->setValue(QStringLiteral("djbh"), result.number);
        ClientDataSet1->post();
    }
    ShowInList(result.number);
    EnterSaved();
    Msg::Info(DocumentSaver::Saved);
    return true;
}

// The stored header becomes the list's current row, after the rows it had;
// the list then shows its stored lines. Nothing is written again.
void DocumentEntryForm::ShowInList(const QString &djbh)
{
    DocumentListWindow *l = list();
    if (!l)
        return;
    DataSet *headers = l->ADOQuery1;
    if (!headers->isOpen() && !l->OpenHeaders(QStringLiteral("1=2")))
        return;
    QSqlQuery q = Db::Exec(QStringLiteral("select * from %1 where djbh=?").arg(kind().headerTable()), {djbh});
    if (!q.next())
        return;
    const QSqlRecord rec = q.record();
    const bool cached = headers->cachedUpdates();
    headers->setCachedUpdates(true);
    headers->append();
    headers->setValue(QStringLiteral("djbh"), djbh);
    for (int i = 0; i < rec.count(); ++i)
        headers->setValue(rec.fieldName(i), q.value(i));
    headers->post();
    if (!cached) {
        headers->mergeChangeLog();
        headers->setCachedUpdates(false);
    }
}
