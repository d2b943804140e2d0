#pragma once
// What a source-document picker (SourcePicker.h) needs of the entry or edit
// dialog it fills: the follow-on document's kind and dialog, its line
// dataset, and two callbacks on its header.
//
// The entry and edit dialogs (DocumentForm) are turned into one by
// SourcePickTargetOf (DocumentForm.h); any other dialog fills it
// itself just before it opens a picker:
//
//   SourcePickTarget target;
//   target.kind = &kind;                   // cgzh
//   target.editMode = false;               // the new-document dialog
//   target.lines = ClientDataSet1;
//   target.partnerEmpty = [this] { return Edit3->text().isEmpty(); };
//   target.copyHeader = [this](const QVariantMap &source) { CopySourceHeader(source); };
//   OpenSourcePicker(m_orderPicker, target, this);   // SourcePicker.h
//
// copyHeader gets the whole source header row (column -> value) and is
// called only while partnerEmpty() says the partner code box Edit3 is empty
// (a blank counts as filled). It writes the supplier code into Edit3 and runs
// Edit3Exit, then the contact (lxr_xm【lxr_bh】 with lxr_bm and lxr_lxdh, only
// when lxr_xm is not empty), the tax rate hsl and the settlement method jzfs
// as the source has them (also empty ones), and, where the source has them,
// the warehouse ckmc into ComboBox120 and the partner's number wldwdh into
// Edit77. Date, due date, staff and remark are not copied.
#include <QVariantMap>
#include <functional>

#include "common/DocumentKind.h"

class DataSet;

struct SourcePickTarget {
    const DocumentKind *kind = nullptr; // the follow-on document (cgzh, cgth, cghh)
    bool editMode = false;              // the edit dialog (…glupdate_frm), not the new-document dialog
    DataSet *lines = nullptr;           // the dialog's line dataset ClientDataSet1
    std::function<bool()> partnerEmpty;
    std::function<void(const QVariantMap &sourceHeader)> copyHeader;
    // The partner code box's text; unset where the dialog has no partner.
    std::function<QString()> partnerCode;

    bool valid() const { return kind && lines && partnerEmpty && copyHeader; }
};
