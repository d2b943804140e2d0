/*
 * Registers add and edit dialog factories with DocumentDialogs for the purchasing document kinds
 * cgzh, cgsq and cgdd, each kind pairing its add form with its update form.
 */
#include "purchasing/DocumentEntryDialogs.h"

#include "documents/DocumentDialogs.h"
#include "documents/DocumentListWindow.h"
#include "purchasing/sp_cgzhgladd.h"
#include "purchasing/sp_cgzhglupdate.h"

namespace {

template <class Add, class Edit>
void Register(const char *kind)
{
    const QString code = QString::fromLatin1(kind);
    // qobject_cast gives null when the opener is not a DocumentListWindow; the opener is passed
    // again as the dialog's parent.
    DocumentDialogs::setFactory(code, DocumentDialogRole::Add, [](QWidget *opener) -> QDialog * {
        return new Add(qobject_cast<DocumentListWindow *>(opener), opener);
    });
    DocumentDialogs::setFactory(code, DocumentDialogRole::Edit, [](QWidget *opener) -> QDialog * {
        return new Edit(qobject_cast<DocumentListWindow *>(opener), opener);
    });
}

} // namespace

void RegisterDocumentEntryDialogs()
{
    Register<Tsp_cgzhgladd_frm, Tsp_cgzhglupdate_frm>("cgzh");
    Register<Tsp_cgsqgladd_frm, Tsp_cgsqglupdate_frm>("cgsq");
    Register<Tsp_cgddgladd_frm, Tsp_cgddglupdate_frm>("cgdd");
}
