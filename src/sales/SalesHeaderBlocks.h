#pragma once
// Header blocks of the sales documents' own (HeaderBlocks.h).
//
//   customer staff  Edit31 主任, Edit32 开发员, Edit33 跟单员, Edit34 业务员,
//                   Edit35 所属部门, read-only, on a row of their own, with
//                   the five codes behind them (zrbh, kfybh, gdybh, ywybh,
//                   bmbh). They are never typed: they come from the
//                   customer's record (sp_wldwb) whenever the customer is
//                   looked up or picked, and again at "保存&S", so a document
//                   carries the staff the record holds when it is saved, also
//                   when the record changed after the customer was chosen. An
//                   empty customer gives empty staff. The edit dialog shows
//                   them as saved until its save. List it after the partner
//                   block: the save refreshes the staff once that block has
//                   accepted the customer.
//   order dates     no boxes of its own: a sales order taken into an empty
//                   header gives its date to DateTimePicker1 and its due date
//                   to DateTimePicker3 (today unticked when it has none).
#include <QString>

#include "documents/HeaderBlocks.h"

class QLineEdit;

class CustomerStaffBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    void clear() override;
    void load(const QVariantMap &row) override;
    bool checkEntries() override;
    void values(QVariantMap &v) const override;
    void partnerLookedUp(const QString &taxRate, const QString &settlement) override;

    QLineEdit *Edit31 = nullptr, *Edit32 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr, *Edit35 = nullptr;

private:
    // The staff of the customer in Edit3, from his record. Without a
    // customer, without his record or when it cannot be read (*error set)
    // the staff are emptied and the result is false.
    bool readFromCustomer(QString *error);
    void set(int i, const QString &code, const QString &name);
    QLineEdit *box(int i) const;

    QString m_codes[5];
};

class OrderDatesBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override {}
    void copySource(const QVariantMap &source) override;
};
