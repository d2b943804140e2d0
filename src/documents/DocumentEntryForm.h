#pragma once
// The new-document dialog of a document kind (DocumentEntryForm), opened by
// the list's "添加&N"; a kind's thin class carries its names
// (Tsp_cgzhgladd_frm, "添加采购进货").
//
// Editing: a blank document with the entry settings' defaults; "保存&S" and
// "删行&D" enabled exactly while there is a line. "保存&S" checks and then
// saves in one transaction (DocumentSaver::SaveNewDocument): number, header,
// lines, the sources' follow-on flags. On success the number stands in
// 单据编号, "数据保存成功!" is shown and the dialog is Saved: read-only, with
// "打印&P" and "开新单&N" (a blank next document). The list learns of the new
// document from the save's notice (DocumentNotices) and shows its header as
// its current row, the stored lines under it. A failed save
// stores nothing, gives the number back, keeps everything on screen and has
// the list read again (no row that was not stored).
#include "documents/DocumentForm.h"

class DocumentEntryForm : public DocumentForm {
    Q_OBJECT
public:
    DocumentEntryForm(const DocumentKind &kind, DocumentListWindow *list, QWidget *parent = nullptr);

public Q_SLOTS:
    void SpeedButton1Click(); // 开新单&N

protected:
    void Start() override;
    bool Save() override;
};
