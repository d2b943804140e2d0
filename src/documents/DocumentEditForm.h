#pragma once
// The edit dialog of a document kind (DocumentEditForm), opened by the list's
// "修改&E" for an unapproved document; a kind's thin class carries its names
// (Tsp_cgzhglupdate_frm, "修改采购进货").
//
// On show it reads the list's current document as stored (the header with
// the columns the list holds) and the document's lines, with their ids, into a working copy that
// records appended, changed and deleted lines; the entry settings only paint
// required captions red and give the price source. "保存&S" runs the checks
// of the new-document save and then, in one transaction
// (DocumentSaver::SaveEditedDocument), writes the recorded changes by id,
// marks the sources of the remaining lines and rewrites the header; the
// document keeps its number. A failure ("保存<name>记录时出现错误!" for the
// lines, "保存数据时出现错误!" otherwise) stores nothing and keeps every edit,
// so the next "保存&S" writes them all. After success the dialog is Saved
// (read-only, "打印&P") and the list, told by the save's notice, shows the
// document as stored.
#include "documents/DocumentForm.h"

class DocumentEditForm : public DocumentForm {
    Q_OBJECT
public:
    DocumentEditForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent = nullptr);

    QString documentNumber() const { return m_djbh; }

protected:
    void Start() override;
    bool Save() override;

private:
    QString m_djbh;
};
