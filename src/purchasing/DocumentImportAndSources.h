#pragma once
// Wires the line import and the source-document pickers into the entry and
// edit dialogs of the document kinds (DocumentForm):
//  - 导入&R: the kind's import dialog, registered as DocumentDialogRole::Import
//    (the opener is the entry or edit dialog, which sets TargetLineDataSet
//    first): the purchase receipt (Tsp_djdr_cgzh_frm), the requisition and
//    the order (the generic import under their class names, below).
//  - "其它信息&B" → the source item: the kind's source-document picker,
//    registered with SetSourcePickerOpener: the requisition picker for
//    purchase orders ("采购申请"), the purchase-order picker for purchase
//    receipts ("采购订单"), the purchase-receipt picker for purchase returns
//    and exchanges ("采购进货"). The dialog keeps the picker in its
//    pickerSlot under the picker's form name and frees it when it closes.
#include "documents/LineImportDialog.h"
#include "documents/SourcePickTarget.h"

class DocumentForm;

// The line imports that are the generic dialog under the kind's class name
// (Tsp_djdr_cgsq_frm: template excel/采购申请单.xlsx, …).
#define SP_DOCUMENT_LINE_IMPORT(doc)                                                                                   \
    class Tsp_djdr_##doc##_frm : public DocumentLineImportDialog {                                                     \
    public:                                                                                                            \
        explicit Tsp_djdr_##doc##_frm(QWidget *parent = nullptr)                                                       \
            : DocumentLineImportDialog(*FindDocumentKind(QStringLiteral(#doc)), parent)                               \
        {                                                                                                              \
        }                                                                                                              \
    };

SP_DOCUMENT_LINE_IMPORT(cgsq)
SP_DOCUMENT_LINE_IMPORT(cgdd)

#undef SP_DOCUMENT_LINE_IMPORT

void RegisterDocumentImportAndSources();

// The picker target of an entry or edit dialog: its kind and role, its
// ClientDataSet1, its partner code box Edit3 and its CopySourceHeader.
SourcePickTarget SourcePickTargetOf(DocumentForm *form);
