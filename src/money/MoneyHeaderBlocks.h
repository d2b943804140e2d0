#pragma once
// The header blocks of the money receipts and payments (skd, fkd) beside the
// standard ones (StandardHeaderBlocks.h):
//
//  - PaymentAccountBlock: "支付方式" ComboBox67 (payment methods of sp_zffsb,
//    item zffs), "账户名称" ComboBox68 (accounts of sp_zhxxb, item zhmc) and
//    "原始单号" Edit69 (the paper document's number, ysdh). A required item
//    left empty is refused with "支付方式不能为空!" / "账户名称不能为空!"; a
//    text that is not one of the list's items with "没有这个支付方式,请从下拉
//    框中选择!" / "没有这个账户名称,请从下拉框中选择!" (letter case ignored).
//  - TypedTotalBlock: "总额" Edit70 under its caption Label70, always red,
//    for a document without lines: the money dialogs show it exactly while
//    the document has no line (setShown). While shown, the save requires a
//    number not below zero ("总额不能为空!" - the focus stays where it is -,
//    "您输入的不是小数类型的总额!", "总额不能小于零!") and writes it, rounded
//    by the amount mask, as ze; while hidden it keeps its text and gives
//    nothing (the lines' total is saved).
#include "documents/HeaderBlocks.h"

class QComboBox;
class QLabel;
class QLineEdit;

class PaymentAccountBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    QStringList entryItems() const override;
    void fillLists() override;
    void clear() override;
    void applyDefaults() override;
    void paintRequired() override;
    void load(const QVariantMap &row) override;
    void setEditable(bool editable) override;
    bool checkRequired() override;
    bool checkEntries() override;
    void values(QVariantMap &v) const override;

    QComboBox *ComboBox67 = nullptr; // 支付方式
    QComboBox *ComboBox68 = nullptr; // 账户名称
    QLineEdit *Edit69 = nullptr;     // 原始单号
};

class TypedTotalBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    void clear() override;
    void load(const QVariantMap &row) override;
    void setEditable(bool editable) override;
    bool checkEntries() override;
    void values(QVariantMap &v) const override;

    // Shown while the document has no lines.
    void setShown(bool shown);
    bool shown() const { return m_shown; }

    QLabel *Label70 = nullptr;
    QLineEdit *Edit70 = nullptr;

private:
    bool m_shown = true;
};
