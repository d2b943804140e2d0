/*
 * Derives a document kind's menu and rights codes, window class names and user-facing messages
 * from the fields stored in its DocumentKind. Each function reads only those fields: the code and
 * permission prefix, the partner role, the approval kind, the stock direction, the line shape and
 * the settled and settling words. OwnListItem builds a drop-down entry-setting item and composes
 * its refusal text from the caption. approvalQuestion combines the approval kind, the stock
 * direction and the action into the confirmation sentence.
 */
#include "common/DocumentKind.h"

QString DocumentKind::listMenuCode() const
{
    return permissionPrefix + QStringLiteral("f1z");
}

QString DocumentKind::detailMenuCode() const
{
    return permissionPrefix + QStringLiteral("f%1z").arg(detailMenuNumber);
}

// The summary report's menu follows the detail report's: detailMenuNumber 2 with prefix "04a3"
// gives "04a3f2z" and "04a3f3z", and 4 gives f4z and f5z.
QString DocumentKind::summaryMenuCode() const
{
    return permissionPrefix + QStringLiteral("f%1z").arg(detailMenuNumber + 1);
}

QString DocumentKind::listRight(const QString &k) const
{
    // The static list is built once. Any key outside it yields an empty code, which callers can
    // test with isEmpty.
    static const QStringList keys = {"k1", "k2", "k3", "k4", "k5", "k6",
                                     "k7", "k8", "k9", "l1", "l2"};
    if (!keys.contains(k))
        return QString();
    return permissionPrefix + QStringLiteral("f1") + k + QLatin1Char('z');
}

QString DocumentKind::className(const QString &window) const
{
    // Code "cgzh" with window "mx" gives "Tsp_cgzhmx_frm".
    return QStringLiteral("Tsp_") + code + window + QStringLiteral("_frm");
}

QString DocumentKind::importClassName() const
{
    return QStringLiteral("Tsp_djdr_") + code + QStringLiteral("_frm");
}

QString DocumentKind::partnerEmptyMessage() const
{
    // The switch has no default, so every enum value is listed. A partner role of None falls
    // through to an empty message.
    switch (partnerRole) {
    case PartnerRole::Supplier: return QStringLiteral("供应商编号不能为空!");
    case PartnerRole::Customer: return QStringLiteral("客户编号不能为空!");
    case PartnerRole::Any: return QStringLiteral("往来单位编号不能为空!");
    case PartnerRole::None: break;
    }
    return QString();
}

QString DocumentKind::partnerWord() const
{
    switch (partnerRole) {
    case PartnerRole::Supplier: return QStringLiteral("供应商");
    case PartnerRole::Customer: return QStringLiteral("客户");
    case PartnerRole::Any:
    case PartnerRole::None: break;
    }
    // Any and None both reach this line, so partnerWord is never empty, unlike the other partner
    // texts.
    return QStringLiteral("往来单位");
}

OwnEntryItem OwnListItem(const QString &item, const QString &caption, const QString &checkBox,
                         const QString &field, const QString &listSql)
{
    OwnEntryItem own;
    own.item = item;
    own.caption = caption;
    own.checkBox = checkBox;
    own.field = field;
    own.listSql = listSql;
    // A caption of "支付方式" gives "没有这个支付方式,请从下拉框中选择!". The type keeps its default List, and the
    // fields used by Code items stay empty.
    own.notInList = QStringLiteral("没有这个") + caption + QStringLiteral(",请从下拉框中选择!");
    return own;
}

// Linear search in which the first item with the key wins. The pointer points into ownEntryItems
// and is valid only while that vector is unchanged and the kind is alive.
const OwnEntryItem *DocumentKind::ownEntryItem(const QString &item) const
{
    for (const OwnEntryItem &own : ownEntryItems)
        if (own.item == item)
            return &own;
    return nullptr;
}

QString DocumentKind::partnerCodeTitle() const
{
    switch (partnerRole) {
    case PartnerRole::Supplier: return QStringLiteral("供应商编号");
    case PartnerRole::Customer: return QStringLiteral("客户编号");
    case PartnerRole::Any: return QStringLiteral("往来单位编号");
    case PartnerRole::None: break;
    }
    return QString();
}

QString DocumentKind::partnerNameTitle() const
{
    switch (partnerRole) {
    case PartnerRole::Supplier: return QStringLiteral("供应商名称");
    case PartnerRole::Customer: return QStringLiteral("客户名称");
    case PartnerRole::Any: return QStringLiteral("往来单位名称");
    case PartnerRole::None: break;
    }
    return QString();
}

QString DocumentKind::stocktakingLockMessage() const
{
    switch (approval) {
    case ApprovalKind::WarehouseStock:
        return QStringLiteral("此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
    case ApprovalKind::WarehouseTransfer:
        return QStringLiteral("出库仓库或入库仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
    default:
        return QString();
    }
}

QString DocumentKind::approvalLineError(const QString &lineKey) const
{
    QString subject = QStringLiteral("商品编号");
    // Only settlement approval names the settled document, without a colon: a settledWord of "进货"
    // gives "保存进货单号" + lineKey + "时出现错误!".
    if (approval == ApprovalKind::SettlementPaid)
        subject = settledWord + QStringLiteral("单号");
    return QStringLiteral("保存") + subject + lineKey + QStringLiteral("时出现错误!");
}

QString DocumentKind::lineKeyField() const
{
    // Settlement lines are named by the settled document number, and all other shapes by the goods
    // code.
    return lineShape == LineShape::Settlement ? QStringLiteral("dh") : QStringLiteral("spbh");
}

QString DocumentKind::lineSaveError(const QString &lineKey) const
{
    // Chooses by lineShape, whereas approvalLineError chooses by the approval kind.
    if (lineShape == LineShape::Settlement)
        return QStringLiteral("保存") + settledWord + QStringLiteral("单号:") + lineKey + QStringLiteral("时出现错误!");
    return QStringLiteral("保存商品编号") + lineKey + QStringLiteral("时出现错误!");
}

QString DocumentKind::approvalQuestion(ApprovalAction action, bool hasLines) const
{
    // Approval raises what the document moves, unapproval and voiding take it
    // back: "审核过后,<effect>单据将不能修改与删除,真的要审核吗?".
    const bool forward = action == ApprovalAction::Approve;
    const QString more = QStringLiteral("增加");
    const QString less = QStringLiteral("减少");
    QString effect;
    switch (approval) {
    // Status-only kinds change nothing, so the effect stays empty and the question is the plain
    // one.
    case ApprovalKind::StatusOnly:
        break;
    case ApprovalKind::WarehouseStock: {
        // Stock-in approval adds and stock-in unapproval subtracts. Stock-out approval subtracts,
        // and stock-out voiding adds.
        const bool adds = (direction == StockDirection::StockIn) == forward;
        effect = QStringLiteral("商品的库存数量将会相应的") + (adds ? more : less) + QLatin1Char(',');
        break;
    }
    case ApprovalKind::WarehouseTransfer:
        // Approving a transfer lowers the out-warehouse and raises the in-warehouse, and
        // unapproval and voiding reverse both.
        effect = QStringLiteral("出库仓库的库存数量将会相应的") + (forward ? less : more)
                 + QStringLiteral(",入库仓库的库存数量将会相应的") + (forward ? more : less)
                 + QLatin1Char(',');
        break;
    case ApprovalKind::StocktakingReplace:
        effect = QStringLiteral("商品的库存数量将会相应的变化,");
        break;
    case ApprovalKind::SettlementPaid:
        // Without lines nothing is settled, so the effect stays empty. With a settledWord of "进货"
        // and a settlingWord of "付", approval gives "进货单号的已付金额将会相应的增加,".
        if (hasLines) {
            const QString subject =
                settledWord + QStringLiteral("单号的已") + settlingWord + QStringLiteral("金额");
            effect = subject + QStringLiteral("将会相应的") + (forward ? more : less) + QLatin1Char(',');
        }
        break;
    }
    switch (action) {
    case ApprovalAction::Approve:
        return QStringLiteral("审核过后,") + effect + QStringLiteral("单据将不能修改与删除,真的要审核吗?");
    case ApprovalAction::Unapprove:
        return QStringLiteral("反审过后,") + effect + QStringLiteral("单据将可以修改与删除,真的要反审吗?");
    // Voiding differs from unapproval in that the document can no longer be unapproved.
    case ApprovalAction::Void:
        return QStringLiteral("作废过后,") + effect + QStringLiteral("单据将不能反审,真的要作废吗?");
    }
    // Reached only when action holds a value outside the enum.
    return QString();
}
