#pragma once
// The entry-settings and search dialogs of the document kinds that the
// generic dialogs cover (EntrySettingsDialog.h, DocumentSearchDialog.h), each
// under its kind's class name, and their registration with the list windows.
// A kind with behaviour of its own gets a class of its own in its area
// instead, registered by its own code.
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/EntrySettingsDialog.h"
#include "purchasing/sp_cgzhglfind.h"
#include "purchasing/sp_cgzhglsz.h"

#define SP_DOCUMENT_SETTINGS_AND_SEARCH(doc)                                                                           \
    class Tsp_##doc##glsz_frm : public EntrySettingsDialog {                                                           \
    public:                                                                                                            \
        explicit Tsp_##doc##glsz_frm(QWidget *parent = nullptr)                                                        \
            : EntrySettingsDialog(*FindDocumentKind(QStringLiteral(#doc)), parent)                                    \
        {                                                                                                              \
        }                                                                                                              \
    };                                                                                                                 \
    class Tsp_##doc##glfind_frm : public DocumentSearchDialog {                                                        \
    public:                                                                                                            \
        explicit Tsp_##doc##glfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list) {}                       \
    };

SP_DOCUMENT_SETTINGS_AND_SEARCH(cgsq)
SP_DOCUMENT_SETTINGS_AND_SEARCH(cgdd)
SP_DOCUMENT_SETTINGS_AND_SEARCH(cgth)
SP_DOCUMENT_SETTINGS_AND_SEARCH(cghh)
SP_DOCUMENT_SETTINGS_AND_SEARCH(xsbj)
SP_DOCUMENT_SETTINGS_AND_SEARCH(xsdd)
SP_DOCUMENT_SETTINGS_AND_SEARCH(xsch)

#undef SP_DOCUMENT_SETTINGS_AND_SEARCH

// Registers 设置&H (DocumentDialogRole::Settings) and 查询&F
// (DocumentDialogRole::Search) of cgzh, cgsq, cgdd, cgth, cghh, xsbj, xsdd
// and xsch with DocumentDialogs. The search factory needs the list window as
// its opener and gives no dialog for any other opener.
void RegisterDocumentSettingsAndSearch();
