#pragma once
// The partner list "往来单位信息" (Tsp_wldw_frm), a child window of the main
// window: the partner browser with import, printing and report design,
// export, the grid-column dialog and the column layout kept in
// table/wldwxx. Its add, edit, search and import dialogs write through its
// partner and contact queries. A double click on a row edits it (when the
// operator may edit).
//
// Print menu (PopupMenu1): "往来单位打印" (N1) prints the list with
// report/sp_wldwxx.frf; "往来单位-联系人打印" (N4) prints each partner followed
// by its own contacts with report/sp_wldwxx_lxr.frf (the report moves the
// partner query row by row, and the contact query follows); "往来单位设计"
// (N3) and "往来单位-联系人设计" (N5) open the templates in the designer.
#include "partners_goods/PartnerBrowser.h"

class Tsp_wldw_frm : public PartnerBrowser {
    Q_OBJECT
public:
    explicit Tsp_wldw_frm(QWidget *parent = nullptr);

public Q_SLOTS:
    void N1Click(); // 往来单位打印
    void N4Click(); // 往来单位-联系人打印
    void N3Click(); // 往来单位设计
    void N5Click(); // 往来单位-联系人设计

protected:
    void ImportCommand() override;
    void AddCommand() override;
    void EditCommand() override;
    void FindCommand() override;

private:
    const PrintItem &printItem(const QString &objectName) const;
};
