#pragma once
// The new-document and edit dialogs of the document kinds that the generic
// dialogs cover (DocumentEntryForm.h, DocumentEditForm.h), each under its
// kind's class name ("添加采购申请" Tsp_cgsqgladd_frm, "修改采购申请"
// Tsp_cgsqglupdate_frm), and their registration with the list windows. A kind
// with behaviour of its own gets a class of its own in its area instead
// (the purchase receipt: sp_cgzhgladd.h, sp_cgzhglupdate.h).
//
// What sets the requisition and the order apart is data of their kinds: the
// requisition's requesting department (entry item sqbm: 申请部门 with its
// department picker, DocumentHeaderBlocks) and no source; the order's due
// date, its requisition picker (popup "采购申请") and the requisitions its
// save marks as followed up (sfone, through the lines' sqdh).
#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"

#define SP_DOCUMENT_ENTRY_DIALOGS(doc)                                                                                 \
    class Tsp_##doc##gladd_frm : public DocumentEntryForm {                                                            \
    public:                                                                                                            \
        explicit Tsp_##doc##gladd_frm(DocumentListWindow *list, QWidget *parent = nullptr)                             \
            : DocumentEntryForm(*FindDocumentKind(QStringLiteral(#doc)), list, parent)                                \
        {                                                                                                              \
        }                                                                                                              \
    };                                                                                                                 \
    class Tsp_##doc##glupdate_frm : public DocumentEditForm {                                                          \
    public:                                                                                                            \
        explicit Tsp_##doc##glupdate_frm(DocumentListWindow *list, QWidget *parent = nullptr)                          \
            : DocumentEditForm(*FindDocumentKind(QStringLiteral(#doc)), list, parent)                                 \
        {                                                                                                              \
        }                                                                                                              \
    };

SP_DOCUMENT_ENTRY_DIALOGS(cgsq)
SP_DOCUMENT_ENTRY_DIALOGS(cgdd)

#undef SP_DOCUMENT_ENTRY_DIALOGS

// Registers "添加&N" (DocumentDialogRole::Add) and "修改&E"
// (DocumentDialogRole::Edit) of cgzh, cgsq and cgdd with DocumentDialogs, so
// that their lists enable them. The factories need the list window as the
// opener. Called once at start-up.
void RegisterDocumentEntryDialogs();
