#pragma once
// The open-amount pickers: "销售出货列表" (Tsp_xschglselect02_frm) lists one
// customer's sales shipments for a money receipt, "采购进货列表"
// (Tsp_cgzhglselect02_frm) one supplier's purchase receipts for a payment,
// and turn the chosen ones into settlement lines of the money dialog that
// opened them (SettlementLines.h). Picking writes nothing to the database.
//
// Opening (Open, from "销售出货&E" / "采购进货&E" of the entry or edit
// dialog): the picker is handed the partner, the dialog's lines as its
// target and the caller code 1 (entry) or 2 (edit); the list: the partner's documents that are not void and
// still have an open amount (ze > yje), approved or not, highest numbers
// first, at most 100. Every list keeps to the partner.
//
// The frame is DocumentListPicker.h. Grid DBGridEh1 over ADOQuery1 (all columns and wje = ze - yje): 单据编号,
// the date, the warehouse, the partner, 总额, 已收/已付金额, 未收/未付金额, … ;
// "记录数" and the sums of the three amounts in the footers; approved rows
// blue, void rows red.
//
// Commands: "最近&U" SpeedButton3 (the partner's newest 100 by date, every
// state), "全部&A" SpeedButton1 (all of the partner's), "选中&S" SpeedButton55
// (or a double click), "选中全部&C" SpeedButton2, the approval SpeedButton6
// ("审核&D" shipments, "审核&W" purchase receipts; the settled kind's list
// right k5, also tested when it runs), "查询&F" SpeedButton5 (the search
// "查询" over this list, kept to the partner, with 收款状态 / 付款状态),
// "退出&Q" SpeedButton13, "连续选择" CheckBox1 (DezUD.ini, section XSCHGL /
// CGZHGL key BS, shared with the source pickers of the same documents).
//
// A pick refuses "没有选中数据!", "此单据还没有审核!", "此单据已经被作废!" and a
// document already among the lines: "收款单中已经添加了这个出货单号:" + number +
// ",不能重复添加!". "选中全部&C" takes the rows from the first, refuses
// "单据编号:<n>还没有审核!", "单据编号:<n>已经作废!" or the duplicate, and then
// removes every line the run appended. Unless "连续选择" is ticked the picker
// closes after a successful pick or a complete run.
//
// The approval is the settled kind's own (DocumentCommands.h, ApprovalService):
// its stock movement under the stocktaking lock, in one transaction; the row
// then shows approved and can be picked at once.
#include <QPointer>
#include <QString>

#include "common/DocumentKind.h"
#include "documents/DocumentListPicker.h"
#include "documents/DocumentSearchDialog.h"

class DataSet;
class QRadioButton;

class OpenAmountPicker : public DocumentListPicker {
    Q_OBJECT
public:
    // The picker of a money kind's settled documents.
    OpenAmountPicker(const DocumentKind &moneyKind, const QString &caption, const QString &approveCaption,
                     QWidget *parent = nullptr);
    ~OpenAmountPicker() override;

    // The form name of a money kind's picker ("sp_xschglselect02_frm").
    static QString FormNameFor(const DocumentKind &moneyKind);

    const DocumentKind &moneyKind() const { return m_money; }
    const DocumentKind &settledKind() const { return m_settled; }
    QString partner() const { return m_partner; }
    // What the latest opening handed over: the dialog's lines and its
    // caller code (1 entry, 2 edit).
    DataSet *target() const { return m_target; }
    int callerCode() const { return m_callerCode; }

    // The opening without showing: the partner, the target and the first
    // list. False when the list could not be opened.
    bool Prepare(const QString &partner, bool editMode, DataSet *target);
    // Prepare, then the modal showing.
    void Open(const QString &partner, bool editMode, DataSet *target);

public Q_SLOTS:
    void SpeedButton3Click() override;
    void SpeedButton1Click() override;
    void SpeedButton55Click() override;
    void SpeedButton2Click() override;
    void SpeedButton5Click() override;

protected:
    QString iniSection() const override;
    // Besides the settled kind's documents, the money kind's: their
    // approval, unapproval and void change the open amounts listed.
    bool concerns(const DocumentNotice &notice) const override;

private:
    bool setPartnerList(const QString &where, const QString &order, int limit);
    // The refusal of row `row` for "选中全部&C", or empty.
    QString rowRefusal(int row) const;
    QString duplicateMessage(const QString &djbh) const;
    bool appendRow(int row) const;

    const DocumentKind &m_money;
    const DocumentKind &m_settled;
    QString m_partner;
    QPointer<DataSet> m_target;
    int m_callerCode = 0;
};

// The picker of a money kind (Tsp_xschglselect02_frm for receipts,
// Tsp_cgzhglselect02_frm for payments).
OpenAmountPicker *NewOpenAmountPicker(const DocumentKind &moneyKind, QWidget *parent);

// "查询" of an open-amount picker (Tsp_xschglselect02find_frm,
// Tsp_cgzhglselect02find_frm): the settled kind's search without its partner
// boxes, kept to the picker's partner, and the state of settlement:
// RadioButton1 "所有", RadioButton2 "已收款" (ze <= yje), RadioButton3
// "未收款" (ze > yje); payments 付款.
class OpenAmountSearchDialog : public DocumentSearchDialog {
    Q_OBJECT
public:
    explicit OpenAmountSearchDialog(OpenAmountPicker *picker);

    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
};

class Tsp_xschglselect02_frm : public OpenAmountPicker {
    Q_OBJECT
public:
    explicit Tsp_xschglselect02_frm(QWidget *parent = nullptr);
};

class Tsp_cgzhglselect02_frm : public OpenAmountPicker {
    Q_OBJECT
public:
    explicit Tsp_cgzhglselect02_frm(QWidget *parent = nullptr);
};
