#pragma once
// What the transfer kind (spdb, "商品调拨") has of its own beyond the data of
// its definition (engine/kinds/StockKindData.cpp): the header with its two
// warehouses, its search and its list window.
//
// A transfer names two warehouses in its header and none in its lines: the
// issuing warehouse 出库仓库 (ckckbh, ckckmc), which the goods leave, and the
// receiving warehouse 入库仓库 (rkckbh, rkckmc), which they enter. Approving
// it moves every line out of the one and into the other in one transaction;
// unapproving and voiding move it back (engine/ApprovalService.h), all
// three refused while either warehouse has an unapproved stocktaking.
#include <QVector>

#include "documents/DocumentListWindow.h"
#include "documents/KindDefinition.h"
#include "documents/HeaderBlocks.h"

class QComboBox;

// 出库仓库 ComboBox1 (caption Label8) and 入库仓库 ComboBox2 (caption Label2),
// both lists of the warehouses by name and both always required (red). A new
// transfer takes the entry settings' defaults ckck and rkck. "保存&S" checks,
// in this order: "出库仓库不能为空!", "出库仓库不存在!", "入库仓库不能为空!",
// "入库仓库不存在!", then "入库仓库与出库仓库不能为相同的仓库!" (focus on the
// receiving box). The two are the same warehouse when their looked-up codes
// are, whatever the spelling of the names (warehouse names compare without
// regard to letter case), so a transfer never moves stock out of and into
// the same row. The names are stored as typed, the codes as looked up. The
// stock picker lists the stock of the issuing warehouse.
class TransferWarehousesBlock : public HeaderBlock {
    Q_OBJECT
public:
    using HeaderBlock::HeaderBlock;
    void build() override;
    QStringList entryItems() const override;
    void fillLists() override;
    void clear() override;
    void applyDefaults() override;
    void load(const QVariantMap &row) override;
    void setEditable(bool editable) override;
    bool checkEntries() override;
    void values(QVariantMap &v) const override;
    bool stockWarehouse(QString *name) const override;

    QComboBox *issuing() const { return m_out; }
    QComboBox *receiving() const { return m_in; }

private:
    // The code of the warehouse a box names; false (with its message shown)
    // when the box is empty, the warehouse unknown or the look-up failed.
    bool lookUp(QComboBox *box, const QString &caption, QString *code);

    QComboBox *m_out = nullptr, *m_in = nullptr;
    QString m_outCode, m_inCode;
};

// The search "查询" of the transfer list, conditions in this order: 单据编号
// Edit1, 备注% Edit2, 经办人编号 Edit5 (▼ SpeedButton4), 经办人姓名 Edit6, 审核
// ComboBox1, 作废 ComboBox2, 出库仓库 ComboBox3 (多仓库 SpeedButton81, on
// ckckmc), 入库仓库 ComboBox4 (多仓库 SpeedButton82, on rkckmc), 调拨日期
// DateTimePicker1..2. Each warehouse box takes a warehouse filter text
// ("A", "/A/B/", "\A\B\"); a malformed one shows "出库仓库不规范!" or
// "入库仓库不规范!", the issuing box first.
QVector<ReportCriterion> TransferSearchCriteria(const KindDefinition &definition);

// Puts the transfer's header and search into its definition: date and
// staff, the two warehouses, the number, the remark. Its entry settings
// (the default warehouses ckck and rkck, engine/kinds/StockKindData.cpp) are kept
// by the framework's settings dialog.
void StateTransferWindows(KindDefinition &definition);
