#pragma once
// The header blocks every kind is made of (HeaderBlocks.h), in the order of
// StandardHeaderBlocks(). A block shows only what the kind has: it builds
// nothing when the kind lacks it (no warehouse box, no partner …). Their
// widgets are the panel's named controls (DocumentHeaderBlocks::Edit1 …).
//
//   date and staff    DateTimePicker1 (the kind's date caption), Edit1
//                     经办人编号 with "▼" SpeedButton5, Edit2 经办人姓名 (item jbr)
//   warehouse         ComboBox120 (入库仓库 / 出库仓库), always required
//                     (kinds whose warehouse box is ComboBox120)
//   partner document  Edit77 供应商单号 / 客户单号 / 往来单位单号 (tables with wldwdh,
//                     kinds with a partner), DateTimePicker3 付款期限 /
//                     收款期限, ticked (tables with fkqx)
//   department        Edit25 申请部门 (the kind's department caption) with "▼"
//                     SpeedButton11, read-only: only ever picked (item sqbm)
//   number            Edit6 单据编号, read-only; ends the first row
//   partner           Edit3 with "▼" SpeedButton6, Edit4 name, Edit50 地址,
//                     Edit51 电话, Edit52 传真; ComboBox51 联系人, Edit56 部门,
//                     Edit58 联系电话 (kinds with a partner; items wldw, lxr)
//   tax, settlement   Edit91 税率(%) (item hsl), ComboBox92 结帐方式 (item jzfs)
//   remark            Edit10 备注, to the end of its row
#include <QVector>

#include "documents/HeaderBlocks.h"

namespace StandardHeaderBlock {
HeaderBlockFactory DateAndStaff();
HeaderBlockFactory Warehouse();
HeaderBlockFactory PartnerDocument();
HeaderBlockFactory Department();
HeaderBlockFactory Number();
HeaderBlockFactory Partner();
HeaderBlockFactory TaxAndSettlement();
HeaderBlockFactory Remark();
} // namespace StandardHeaderBlock

// All of them, in order.
QVector<HeaderBlockFactory> StandardHeaderBlocks();

class DateAndStaffBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    QStringList entryItems() const override;
    void clear() override;
    void applyDefaults() override;
    void paintRequired() override;
    void load(const QVariantMap &row) override;
    void setEditable(bool editable) override;
    bool checkRequired() override;
    bool checkEntries() override;
    void commitTyping() override;
    void values(QVariantMap &v) const override;

    void Edit1Exit();         // the staff's name
    void SpeedButton5Click(); // person picker
};

class WarehouseBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    QStringList entryItems() const override;
    void fillLists() override;
    void clear() override;
    void applyDefaults() override;
    void load(const QVariantMap &row) override;
    void copySource(const QVariantMap &source) override;
    void setEditable(bool editable) override;
    bool checkEntries() override;
    void values(QVariantMap &v) const override;
    bool stockWarehouse(QString *name) const override;

private:
    QString m_code; // ckbh of the checked warehouse
};

class PartnerDocumentBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    void clear() override;
    void load(const QVariantMap &row) override;
    void copySource(const QVariantMap &source) override;
    void setEditable(bool editable) override;
    void commitTyping() override;
    void values(QVariantMap &v) const override;
    void printValues(QVariantMap &v) const override;
};

class DepartmentBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    QStringList entryItems() const override;
    void clear() override;
    void applyDefaults() override;
    void paintRequired() override;
    void load(const QVariantMap &row) override;
    void setEditable(bool editable) override;
    bool checkRequired() override;
    void values(QVariantMap &v) const override;

    QString code() const { return m_code; }
    void SpeedButton11Click(); // department picker (Tsp_bmselect_frm, kept until the dialog closes)

private:
    void set(const QString &code, const QString &name);
    QString m_code; // bmbh, a tree code
};

class NumberBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    void clear() override;
    void load(const QVariantMap &row) override;
    void printValues(QVariantMap &v) const override;
};

class PartnerBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    QStringList entryItems() const override;
    void clear() override;
    void applyDefaults() override;
    void paintRequired() override;
    void load(const QVariantMap &row) override;
    void copySource(const QVariantMap &source) override;
    void setEditable(bool editable) override;
    bool checkRequired() override;
    bool checkEntries() override;
    void values(QVariantMap &v) const override;
    void printValues(QVariantMap &v) const override;

    void Edit3Exit();         // partner look-up
    void SpeedButton6Click(); // partner picker
    void ComboBox51Change();  // contact's department and phone
    // The contact's name (the text before "【") and id (the chosen item's
    // data; empty when the text is not one of the items).
    QString contactName() const;
    QString contactId() const;

private:
    void rebuildContacts();
    void clearPartner();
    int contactIndex() const;
};

class TaxAndSettlementBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    QStringList entryItems() const override;
    void fillLists() override;
    void clear() override;
    // The defaults go only into boxes still empty: a partner looked up by its
    // own default has already given its rate and method.
    void applyDefaults() override;
    void paintRequired() override;
    void load(const QVariantMap &row) override;
    void copySource(const QVariantMap &source) override;
    void setEditable(bool editable) override;
    bool checkRequired() override;
    bool checkEntries() override;
    void values(QVariantMap &v) const override;
    void printValues(QVariantMap &v) const override;
    // The partner's rate and method, or the entry settings' defaults.
    void partnerLookedUp(const QString &taxRate, const QString &settlement) override;
};

class RemarkBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    void clear() override;
    void load(const QVariantMap &row) override;
    void setEditable(bool editable) override;
    void values(QVariantMap &v) const override;
};
