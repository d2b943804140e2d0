#pragma once
// The list windows of the other document kinds: each the generic document
// list of its kind (DocumentListWindow), under the kind's class name. A kind
// with behaviour of its own gets a class of its own in its area instead.
#include "documents/DocumentListWindow.h"
#include "purchasing/sp_cgzhgl.h"

#define SP_DOCUMENT_LIST(doc)                                                                                          \
    class Tsp_##doc##gl_frm : public DocumentListWindow {                                                              \
    public:                                                                                                            \
        explicit Tsp_##doc##gl_frm(QWidget *parent = nullptr)                                                          \
            : DocumentListWindow(*FindDocumentKind(QStringLiteral(#doc)), parent)                                     \
        {                                                                                                              \
        }                                                                                                              \
    };

SP_DOCUMENT_LIST(cgsq)
SP_DOCUMENT_LIST(cgdd)
SP_DOCUMENT_LIST(cgth)
SP_DOCUMENT_LIST(cghh)
SP_DOCUMENT_LIST(xsbj)
SP_DOCUMENT_LIST(xsdd)
SP_DOCUMENT_LIST(xsch)
SP_DOCUMENT_LIST(xsth)
SP_DOCUMENT_LIST(xshh)
SP_DOCUMENT_LIST(lyd)
SP_DOCUMENT_LIST(lyghd)
SP_DOCUMENT_LIST(jrd)
SP_DOCUMENT_LIST(jrghd)
SP_DOCUMENT_LIST(jcd)
SP_DOCUMENT_LIST(jcghd)
SP_DOCUMENT_LIST(hzd)
SP_DOCUMENT_LIST(zsd)
SP_DOCUMENT_LIST(spdb)
SP_DOCUMENT_LIST(spbs)
SP_DOCUMENT_LIST(spby)
SP_DOCUMENT_LIST(qtrk)
SP_DOCUMENT_LIST(qtck)
SP_DOCUMENT_LIST(sppd)
SP_DOCUMENT_LIST(skd)
SP_DOCUMENT_LIST(fkd)

#undef SP_DOCUMENT_LIST
