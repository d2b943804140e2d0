#include "purchasing/DocumentEntryDialogs.h"

#include "purchasing/DocumentDialogs.h"
#include "purchasing/DocumentListWindow.h"
#include "purchasing/sp_cgzhgladd.h"
#include "purchasing/sp_cgzhglupdate.h"

void RegisterDocumentEntryDialogs()
{
    const QString cgzh = QStringLiteral("cgzh");
    DocumentDialogs::setFactory(cgzh, DocumentDialogRole::Add, [](QWidget *opener) -> QDialog * {
        return new Tsp_cgzhgladd_frm(qobject_cast<DocumentListWindow *>(opener), opener);
    });
    DocumentDialogs::setFactory(cgzh, DocumentDialogRole::Edit, [](QWidget *opener) -> QDialog * {
        return new Tsp_cgzhglupdate_frm(qobject_cast<DocumentListWindow *>(opener), opener);
    });
}
