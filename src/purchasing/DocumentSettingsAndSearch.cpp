/*
 * Registers settings and search dialogs for eight kinds. A kind gets both only when it exists,
 * EntrySettingsDialog supports it and DocumentSearchCriteria gives it criteria; otherwise it gets
 * neither.
 */
#include "purchasing/DocumentSettingsAndSearch.h"

#include "documents/DocumentDialogs.h"

namespace {

template <class Settings, class Search>
void Register(const char *kind)
{
    const QString code = QString::fromLatin1(kind);
    const DocumentKind *k = FindDocumentKind(code);
    // A kind with no kShapes entry has no criteria and gets neither dialog.
    if (!k || !EntrySettingsDialog::Supports(*k) || DocumentSearchCriteria(*k).isEmpty())
        return;
    DocumentDialogs::setFactory(code, DocumentDialogRole::Settings,
                                [](QWidget *opener) -> QDialog * { return new Settings(opener); });
    DocumentDialogs::setFactory(code, DocumentDialogRole::Search, [](QWidget *opener) -> QDialog * {
        // Any opener that is not a list window yields no search dialog.
        auto *list = qobject_cast<DocumentListWindow *>(opener);
        return list ? new Search(list) : nullptr;
    });
}

} // namespace

void RegisterDocumentSettingsAndSearch()
{
    Register<Tsp_cgzhglsz_frm, Tsp_cgzhglfind_frm>("cgzh");
    Register<Tsp_cgsqglsz_frm, Tsp_cgsqglfind_frm>("cgsq");
    Register<Tsp_cgddglsz_frm, Tsp_cgddglfind_frm>("cgdd");
    Register<Tsp_cgthglsz_frm, Tsp_cgthglfind_frm>("cgth");
    Register<Tsp_cghhglsz_frm, Tsp_cghhglfind_frm>("cghh");
    Register<Tsp_xsbjglsz_frm, Tsp_xsbjglfind_frm>("xsbj");
    Register<Tsp_xsddglsz_frm, Tsp_xsddglfind_frm>("xsdd");
    Register<Tsp_xschglsz_frm, Tsp_xschglfind_frm>("xsch");
}
