#pragma once
// The source-document picker (Tsp_<doc>glselect_frm): a modal window through
// which the entry or edit dialog of a follow-on document takes over an
// earlier document of the source kind. It lists source headers (DBGridEh1
// over ADOQuery1) with the lines of the current one (DBGridEh2 over
// ClientDataSet1) and copies the source's header and one line or all lines
// into the dialog (SourcePickTarget.h), each line naming its source.
//
// Which dialogs a source kind's picker serves is stated by the follow-on
// kinds' routes (SourceRoute in KindDefinition.h): the link field, the
// follow-on flag, the caller code of the new-document and the edit
// dialog, the DezUD.ini section. The purchase kinds, for instance:
//   source  picker                 targets (caller code add/edit)              caller list flag
//   cgsq    Tsp_cgsqglselect_frm   cgdd (1/2)                                   sfone
//   cgdd    Tsp_cgddglselect_frm   cgzh (1/2)                                   sfone
//   cgzh    Tsp_cgzhglselect_frm   cgth (1/2), cghh (7/8)                       sfone / sftwo
//
// Opening (OpenSourcePicker): the picker is handed the target dialog
// (SourcePickTarget) and takes the route's caller code; the list := the caller's list, the sources not yet followed up and not void, newest
// number first, at most 100; then the picker is shown modally. It hides when
// closed and lives until the dialog that keeps it frees it.
//
// The frame is DocumentListPicker.h. Toolbar: "最近&U" (SpeedButton3) the newest 100 by date, then number;
// "全部&A" (SpeedButton1) all; "选中&S" (SpeedButton55, or a double-click on
// the lines grid) the current line; "选中全部&C" (SpeedButton2) every line of
// the current source; the approve button (SpeedButton6, the source list's
// approve right k5; the handler refuses without it); "查询&F" (SpeedButton5)
// the kind's search dialog over this picker's list; "退出&Q" (SpeedButton13);
// "连续选择" (CheckBox1), remembered in DezUD.ini under the route's section
// (CGDDGL …), key BS. Esc
// closes. "最近&U", "全部&A" and the search drop the flag condition.
//
// A pick refuses "没有选中数据!" (no source, or a source without lines),
// "此单据还没有审核!" (sfsh "N") and "此单据已经被作废!" (sfzf "Y"), as the row
// is listed. The lines go to the target it was prepared for (a target the
// source kind has a route to).
// While the target's partner code is empty the source header is copied
// (copyHeader). A route that keeps to the partner (SourceRoute::samePartner:
// returns and exchanges from purchase receipts) refuses a source of another
// partner than the one the dialog names: "此单据的供应商与采购退货单的供应商
// 不一致,不能选中!", nothing copied or appended. "选中&S" asks the target kind's duplicate question when the
// goods code is already among the lines (letter case ignored); No appends
// nothing. Each line is appended with spbh … bz, the links it carries and the
// source's number in the target's link to this kind (dddh for orders, zhdh
// for receipts, sqdh for requisitions), quantity, price and amount exactly
// as the source has them (the target's price source is not applied),
// and posted by the target's rules; a refused post ends a "选中全部&C" run
// with the target's message, keeping the lines before. Unless "连续选择" is
// ticked the picker closes after a successful pick.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include "common/DocumentKind.h"
#include "documents/DocumentListPicker.h"
#include "documents/SourcePickTarget.h"

class DataSet;
class DBGridEh;

struct SourceRoute;

// The caller code of the picker of `source` for the target dialog; 0 when
// the target has no route from that source.
int SourcePickerCallerCode(const DocumentKind &source, const DocumentKind &target, bool editMode);
// The caller's list: the source headers whose follow-on flag for the target
// kind is "N" and which are not void, newest number first, at most 100.
QString SourcePickerCallerList(const DocumentKind &source, const DocumentKind &target);
// The target's line field that names a source of this kind ("dddh" for
// purchase orders into receipts); empty without a route.
QString SourceLinkField(const DocumentKind &source, const DocumentKind &target);

class SourceDocumentPicker : public DocumentListPicker {
    Q_OBJECT
public:
    explicit SourceDocumentPicker(const DocumentKind &source, QWidget *parent = nullptr);
    ~SourceDocumentPicker() override;

    const DocumentKind &sourceKind() const { return m_kind; }
    const SourcePickTarget &target() const { return m_target; }
    // The caller code of the target it was last opened for
    // (SourcePickerCallerCode; 0 for a target without a route).
    int callerCode() const { return m_callerCode; }
    // DezUD.ini section of "连续选择" ("CGDDGL", "CGZHGL"): the section of the
    // route the picker was last opened for.
    QString iniSection() const override;

    // The opening without showing: the target, its caller code and the
    // caller's list. False when the list could not be opened.
    bool Prepare(const SourcePickTarget &target);
    // Prepare, then the modal showing; failures are passed over.
    void Open(const SourcePickTarget &target);

    DataSet *ClientDataSet1 = nullptr; // lines of the current source, in id order
    DBGridEh *DBGridEh2 = nullptr;

public Q_SLOTS:
    void SpeedButton3Click() override;
    void SpeedButton1Click() override;
    void SpeedButton55Click() override;
    void SpeedButton2Click() override;
    void SpeedButton5Click() override;
    void DataSource1DataChange();

private:
    bool pickAllowed() const;  // the refusals, with their messages
    bool targetServed() const; // the target is valid and has a route from this kind
    bool partnerAllowed() const; // a route that keeps to the partner: the source is the dialog's partner's
    QVariantMap headerRow() const;
    bool appendLine(int row) const;

    const SourceRoute *route() const;

    const DocumentKind &m_kind;
    SourcePickTarget m_target;
    int m_callerCode = 0;
    QString m_iniSection;
};

// The opening from a target dialog: creates the picker of `source` when the
// variable is empty (a child of parent, kept until the dialog frees it) and
// opens it.
inline void OpenSourcePicker(QPointer<SourceDocumentPicker> &picker, const DocumentKind &source,
                             const SourcePickTarget &target, QWidget *parent = nullptr)
{
    if (!picker)
        picker = new SourceDocumentPicker(source, parent);
    picker->Open(target);
}
