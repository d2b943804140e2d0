#include "common/DocumentKind.h"

#include <cstring>

namespace {

using AK = ApprovalKind;
using SD = StockDirection;
using PR = PartnerRole;
using LS = LineShape;

// Identity, menu and approval. Handlers are the main-menu items of the list,
// detail and summary windows; reports use menu codes f2z/f3z or f4z/f5z.
struct IdentityRow {
    const char *code, *name, *series, *prefix, *handlers;
    int detailMenuNumber;
    AK approval;
    SD direction;
};
const IdentityRow kIdentity[] = {
    {"cgsq", "采购申请", "CS", "04a1", "N400 N401 N402", 2, AK::StatusOnly, SD::None},
    {"cgdd", "采购订单", "CD", "04a2", "N403 N404 N405", 2, AK::StatusOnly, SD::None},
    {"cgzh", "采购进货", "CJ", "04a3", "N406 N407 N408", 2, AK::WarehouseStock, SD::StockIn},
    {"cgth", "采购退货", "CT", "04a4", "N409 N410 N411", 2, AK::WarehouseStock, SD::StockOut},
    {"cghh", "采购换货", "CH", "04a5", "N412 N413 N414", 2, AK::WarehouseStock, SD::StockOut},
    {"xsbj", "销售报价", "XB", "05a9", "N542 N543 N544", 2, AK::StatusOnly, SD::None},
    {"xsdd", "销售订单", "XD", "05a1", "N500 N503 N504", 4, AK::StatusOnly, SD::None},
    {"xsch", "销售出货", "XC", "05a2", "N505 N508 N509", 4, AK::WarehouseStock, SD::StockOut},
    {"xsth", "销售退货", "XT", "05a3", "N510 N511 N512", 2, AK::WarehouseStock, SD::StockIn},
    {"xshh", "销售换货", "XH", "05a4", "N513 N514 N515", 2, AK::WarehouseStock, SD::StockOut},
    {"lyd", "领用单", "KL", "06a1", "N600 N601 N602", 2, AK::WarehouseStock, SD::StockOut},
    {"lyghd", "领用归还单", "KT", "06a2", "N603 N604 N605", 2, AK::WarehouseStock, SD::StockIn},
    {"jrd", "借入单", "KJ", "06a3", "N606 N607 N608", 2, AK::WarehouseStock, SD::StockIn},
    {"jrghd", "借入归还单", "KK", "06a4", "N609 N610 N611", 2, AK::WarehouseStock, SD::StockOut},
    {"jcd", "借出单", "KD", "06a5", "N612 N613 N614", 2, AK::WarehouseStock, SD::StockOut},
    {"jcghd", "借出归还单", "KE", "06a6", "N615 N616 N617", 2, AK::WarehouseStock, SD::StockIn},
    {"hzd", "获赠单", "KH", "06a7", "N618 N619 N620", 2, AK::WarehouseStock, SD::StockIn},
    {"zsd", "赠送单", "KZ", "06a8", "N621 N622 N623", 2, AK::WarehouseStock, SD::StockOut},
    {"spdb", "商品调拨", "KB", "06a9", "N624 N625 N626", 2, AK::WarehouseTransfer, SD::None},
    {"spbs", "商品报损", "KS", "06b1", "N627 N628 N629", 2, AK::WarehouseStock, SD::StockOut},
    {"spby", "商品报溢", "KY", "06b2", "N630 N631 N632", 2, AK::WarehouseStock, SD::StockIn},
    {"qtrk", "其它入库", "KR", "06b3", "N633 N636 N637", 4, AK::WarehouseStock, SD::StockIn},
    {"qtck", "其它出库", "KC", "06b4", "N638 N641 N642", 4, AK::WarehouseStock, SD::StockOut},
    {"sppd", "商品盘点", "KP", "06b5", "N643 N644 N645", 2, AK::StocktakingReplace, SD::None},
    {"skd", "收款单", "YS", "07a1", "N700 N701 N702", 2, AK::SettlementPaid, SD::None},
    {"fkd", "付款单", "YF", "07a2", "N703 N704 N705", 2, AK::SettlementPaid, SD::None},
};

// Warehouse box and caption, partner box.
struct BoxRow {
    const char *code, *warehouseBox, *warehouseCaption;
    PR partner;
};
const BoxRow kBoxes[] = {
    {"cgsq", "", "", PR::Supplier},
    {"cgdd", "", "", PR::Supplier},
    {"cgzh", "ComboBox120", "入库仓库", PR::Supplier},
    {"cgth", "ComboBox120", "出库仓库", PR::Supplier},
    {"cghh", "ComboBox120", "出库仓库", PR::Supplier},
    {"xsbj", "", "", PR::Customer},
    {"xsdd", "", "", PR::Customer},
    {"xsch", "ComboBox120", "出库仓库", PR::Customer},
    {"xsth", "ComboBox120", "入库仓库", PR::Customer},
    {"xshh", "ComboBox120", "出库仓库", PR::Customer},
    {"lyd", "ComboBox120", "出库仓库", PR::None},
    {"lyghd", "ComboBox120", "入库仓库", PR::None},
    {"jrd", "ComboBox120", "入库仓库", PR::Any},
    {"jrghd", "ComboBox120", "出库仓库", PR::Any},
    {"jcd", "ComboBox120", "出库仓库", PR::Any},
    {"jcghd", "ComboBox120", "入库仓库", PR::Any},
    {"hzd", "ComboBox120", "入库仓库", PR::Any},
    {"zsd", "ComboBox120", "出库仓库", PR::Any},
    {"spdb", "ComboBox1", "出库仓库", PR::None},
    {"spbs", "ComboBox120", "出库仓库", PR::None},
    {"spby", "ComboBox120", "入库仓库", PR::None},
    {"qtrk", "ComboBox120", "入库仓库", PR::Any},
    {"qtck", "ComboBox120", "出库仓库", PR::Any},
    {"sppd", "", "盘点仓库", PR::None},
    {"skd", "", "", PR::Any},
    {"fkd", "", "", PR::Any},
};

// Goods-picker caller codes (add &A / 增行, edit &A / 增行), line shape and
// prices.
struct PickerRow {
    const char *code;
    int add, addRow, edit, editRow;
    LS shape;
    const char *priceCode, *fallback;
};
const PickerRow kPickers[] = {
    {"cgsq", 1, 2, 3, 4, LS::Priced, "2", "spjj"},
    {"cgdd", 11, 12, 13, 14, LS::Priced, "2", "spjj"},
    {"cgzh", 15, 16, 17, 18, LS::Priced, "2", "spjj"},
    {"cgth", 19, 20, 21, 22, LS::Priced, "2", "spjj"},
    {"cghh", 23, 24, 25, 26, LS::Priced, "2", "spjj"},
    {"xsbj", 151, 152, 153, 154, LS::Priced, "3", "spbj"},
    {"xsdd", 27, 28, 29, 30, LS::Priced, "6", "spsj"},
    {"xsch", 31, 32, 33, 34, LS::Priced, "6", "spsj"},
    {"xsth", 35, 36, 37, 38, LS::Priced, "6", "spsj"},
    {"xshh", 39, 40, 41, 42, LS::Priced, "6", "spsj"},
    {"lyd", 43, 44, 45, 46, LS::Unpriced, "", ""},
    {"lyghd", 47, 48, 49, 50, LS::Unpriced, "", ""},
    {"jrd", 51, 52, 53, 54, LS::Priced, "2", "spjj"},
    {"jrghd", 55, 56, 57, 58, LS::Priced, "2", "spjj"},
    {"jcd", 59, 60, 61, 62, LS::Priced, "6", "spsj"},
    {"jcghd", 63, 64, 65, 66, LS::Priced, "6", "spsj"},
    {"hzd", 67, 68, 69, 70, LS::Priced, "2", "spjj"},
    {"zsd", 71, 72, 73, 74, LS::Priced, "6", "spsj"},
    {"spdb", 75, 76, 77, 78, LS::Priced, "2", "spjj"},
    {"spbs", 79, 80, 81, 82, LS::Priced, "2", "spjj"},
    {"spby", 83, 84, 85, 86, LS::Priced, "2", "spjj"},
    {"qtrk", 87, 88, 89, 90, LS::Priced, "2", "spjj"},
    {"qtck", 91, 92, 93, 94, LS::Priced, "6", "spsj"},
    {"sppd", 95, 96, 97, 98, LS::Count, "2", "spcbj"},
    {"skd", 0, 0, 0, 0, LS::Settlement, "", ""},
    {"fkd", 0, 0, 0, 0, LS::Settlement, "", ""},
};

// Line fields after the goods fields (money documents list all of theirs),
// source links, entry-setting items, import template, follow-on flags
// ("1" sfone, "2" sftwo) and the kind a money document settles.
struct ContentRow {
    const char *code, *lineFields, *links, *settings, *importTemplate, *flags, *settles;
};
const ContentRow kContent[] = {
    {"cgsq", "sl dj je bz", "", "jbr sqbm wldw lxr hsl jzfs dj", "采购申请单.xlsx", "1", ""},
    {"cgdd", "sl dj je bz sqdh", "sqdh", "jbr wldw lxr hsl jzfs dj", "采购订单.xlsx", "1", ""},
    {"cgzh", "sl dj je bz sqdh dddh", "sqdh dddh", "jbr ckmc wldw lxr hsl jzfs dj", "采购进货单.xlsx", "12", ""},
    {"cgth", "sl dj je bz sqdh dddh zhdh", "sqdh dddh zhdh", "jbr ckmc wldw lxr hsl jzfs dj", "采购退货单.xlsx", "", ""},
    {"cghh", "sl dj je bz sqdh dddh zhdh", "sqdh dddh zhdh", "jbr ckmc wldw lxr hsl jzfs dj", "采购换货单.xlsx", "", ""},
    {"xsbj", "sl dj je bz", "", "jbr wldw lxr hsl jzfs dj", "销售报价单.xlsx", "", ""},
    {"xsdd", "sl dj je bz", "", "jbr wldw lxr hsl jzfs dj", "销售订单.xlsx", "1", ""},
    {"xsch", "sl dj je bz dddh", "dddh", "jbr ckmc wldw lxr hsl jzfs dj", "销售出货单.xlsx", "12", ""},
    {"xsth", "sl dj je bz dddh chdh", "dddh chdh", "jbr ckmc wldw lxr hsl jzfs dj", "销售退货单.xlsx", "", ""},
    {"xshh", "sl dj je bz dddh chdh", "dddh chdh", "jbr ckmc wldw lxr hsl jzfs dj", "销售换货单.xlsx", "", ""},
    {"lyd", "sl bz", "", "jbr ckmc sqbm", "领用单.xlsx", "", ""},
    {"lyghd", "sl bz", "", "jbr ckmc sqbm", "领用归还单.xlsx", "", ""},
    {"jrd", "sl dj je bz", "", "jbr ckmc wldw lxr hsl dj", "借入单.xlsx", "", ""},
    {"jrghd", "sl dj je bz", "", "jbr ckmc wldw lxr hsl dj", "借入归还单.xlsx", "", ""},
    {"jcd", "sl dj je bz", "", "jbr ckmc wldw lxr hsl dj", "借出单.xlsx", "", ""},
    {"jcghd", "sl dj je bz", "", "jbr ckmc wldw lxr hsl dj", "借出归还单.xlsx", "", ""},
    {"hzd", "sl dj je bz", "", "jbr ckmc wldw lxr hsl dj", "获赠单.xlsx", "", ""},
    {"zsd", "sl dj je bz", "", "jbr ckmc wldw lxr hsl dj", "赠送单.xlsx", "", ""},
    {"spdb", "sl dj je bz", "", "jbr ckck rkck dj", "商品调拨单.xlsx", "", ""},
    {"spbs", "sl dj je bz", "", "jbr ckmc dj", "商品报损单.xlsx", "", ""},
    {"spby", "sl dj je bz", "", "jbr ckmc dj", "商品报溢单.xlsx", "", ""},
    {"qtrk", "sl dj je bz", "", "jbr ckmc wldw lxr hsl jzfs dj", "其它入库单.xlsx", "", ""},
    {"qtck", "sl dj je bz", "", "jbr ckmc wldw lxr hsl jzfs dj", "其它出库单.xlsx", "", ""},
    {"sppd", "qcsl kcsl pdsl sysl bz dj qcje kcje pdje syje", "", "jbr dj", "商品盘点单.xlsx", "", ""},
    {"skd", "djbh dh rq ze yje wje bckje hsje bz", "", "jbr zffs zhmc wldw lxr", "收款单.xlsx", "", "xsch"},
    {"fkd", "djbh dh rq ze yje wje bckje hsje bz", "", "jbr zffs zhmc wldw lxr", "付款单.xlsx", "", "cgzh"},
};

// The list window: title of the document date and caption of the approve
// button (the stock documents and the money kinds approve with "审核&S").
struct ListRow {
    const char *code, *dateCaption, *approveCaption;
};
const ListRow kLists[] = {
    {"cgsq", "申请日期", "审核&W"},
    {"cgdd", "订单日期", "审核&W"},
    {"cgzh", "进货日期", "审核&W"},
    {"cgth", "退货日期", "审核&W"},
    {"cghh", "换货日期", "审核&W"},
    {"xsbj", "报价日期", "审核&W"},
    {"xsdd", "订单日期", "审核&W"},
    {"xsch", "出货日期", "审核&W"},
    {"xsth", "退货日期", "审核&W"},
    {"xshh", "换货日期", "审核&W"},
    {"lyd", "领用日期", "审核&W"},
    {"lyghd", "归还日期", "审核&W"},
    {"jrd", "借入日期", "审核&W"},
    {"jrghd", "归还日期", "审核&W"},
    {"jcd", "借出日期", "审核&W"},
    {"jcghd", "归还日期", "审核&W"},
    {"hzd", "获赠日期", "审核&W"},
    {"zsd", "赠送日期", "审核&W"},
    {"spdb", "调拨日期", "审核&S"},
    {"spbs", "报损日期", "审核&S"},
    {"spby", "报溢日期", "审核&S"},
    {"qtrk", "入库日期", "审核&S"},
    {"qtck", "出库日期", "审核&S"},
    {"sppd", "盘点日期", "审核&S"},
    {"skd", "收款日期", "审核&S"},
    {"fkd", "付款日期", "审核&S"},
};

// Fields every goods line has before the kind's own.
const char *const kGoodsLineFields = "djbh spbh spmc sptxm spgg spdwmc spflbh spflmc";

QStringList Words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

template <typename Row, size_t N>
const Row &RowOf(const Row (&rows)[N], const char *code)
{
    for (const Row &r : rows)
        if (qstrcmp(r.code, code) == 0)
            return r;
    qFatal("document kind %s missing from a kind table", code);
    return rows[0];
}

QVector<DocumentKind> BuildKinds()
{
    QVector<DocumentKind> kinds;
    for (const IdentityRow &id : kIdentity) {
        DocumentKind k;
        k.code = QString::fromUtf8(id.code);
        k.name = QString::fromUtf8(id.name);
        k.series = QString::fromUtf8(id.series);
        k.permissionPrefix = QString::fromUtf8(id.prefix);
        const QStringList handlers = Words(id.handlers);
        k.listHandler = handlers.value(0);
        k.detailHandler = handlers.value(1);
        k.summaryHandler = handlers.value(2);
        k.detailMenuNumber = id.detailMenuNumber;
        k.approval = id.approval;
        k.direction = id.direction;

        const BoxRow &box = RowOf(kBoxes, id.code);
        k.warehouseBox = QString::fromUtf8(box.warehouseBox);
        k.warehouseCaption = QString::fromUtf8(box.warehouseCaption);
        k.partnerRole = box.partner;

        const PickerRow &pick = RowOf(kPickers, id.code);
        k.addPickerCode = pick.add;
        k.addRowPickerCode = pick.addRow;
        k.editPickerCode = pick.edit;
        k.editRowPickerCode = pick.editRow;
        k.lineShape = pick.shape;
        k.defaultPriceCode = QString::fromUtf8(pick.priceCode);
        k.fallbackPriceField = QString::fromUtf8(pick.fallback);

        const ContentRow &c = RowOf(kContent, id.code);
        k.lineFields = Words(c.lineFields);
        if (k.lineShape != LineShape::Settlement)
            k.lineFields = Words(kGoodsLineFields) + k.lineFields;
        k.sourceLinks = Words(c.links);
        k.entrySettingItems = Words(c.settings);
        k.importTemplate = QString::fromUtf8(c.importTemplate);
        k.hasSfone = std::strchr(c.flags, '1') != nullptr;
        k.hasSftwo = std::strchr(c.flags, '2') != nullptr;
        k.settledKind = QString::fromUtf8(c.settles);

        const ListRow &list = RowOf(kLists, id.code);
        k.dateCaption = QString::fromUtf8(list.dateCaption);
        k.approveCaption = QString::fromUtf8(list.approveCaption);
        kinds << k;
    }
    return kinds;
}

} // namespace

QString DocumentKind::listMenuCode() const
{
    return permissionPrefix + QStringLiteral("f1z");
}

QString DocumentKind::detailMenuCode() const
{
    return permissionPrefix + QStringLiteral("f%1z").arg(detailMenuNumber);
}

QString DocumentKind::summaryMenuCode() const
{
    return permissionPrefix + QStringLiteral("f%1z").arg(detailMenuNumber + 1);
}

QString DocumentKind::listRight(const QString &k) const
{
    static const QStringList keys = {"k1", "k2", "k3", "k4", "k5", "k6",
                                     "k7", "k8", "k9", "l1", "l2"};
    if (!keys.contains(k))
        return QString();
    return permissionPrefix + QStringLiteral("f1") + k + QLatin1Char('z');
}

QString DocumentKind::className(const QString &window) const
{
    return QStringLiteral("Tsp_") + code + window + QStringLiteral("_frm");
}

QString DocumentKind::importClassName() const
{
    return QStringLiteral("Tsp_djdr_") + code + QStringLiteral("_frm");
}

QString DocumentKind::partnerEmptyMessage() const
{
    switch (partnerRole) {
    case PartnerRole::Supplier: return QStringLiteral("供应商编号不能为空!");
    case PartnerRole::Customer: return QStringLiteral("客户编号不能为空!");
    case PartnerRole::Any: return QStringLiteral("往来单位编号不能为空!");
    case PartnerRole::None: break;
    }
    return QString();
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
    if (approval == ApprovalKind::SettlementPaid)
        subject = settledKind == QLatin1String("cgzh") ? QStringLiteral("进货单号") : QStringLiteral("出货单号");
    return QStringLiteral("保存") + subject + lineKey + QStringLiteral("时出现错误!");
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
    case ApprovalKind::StatusOnly:
        break;
    case ApprovalKind::WarehouseStock: {
        const bool adds = (direction == StockDirection::StockIn) == forward;
        effect = QStringLiteral("商品的库存数量将会相应的") + (adds ? more : less) + QLatin1Char(',');
        break;
    }
    case ApprovalKind::WarehouseTransfer:
        effect = QStringLiteral("出库仓库的库存数量将会相应的") + (forward ? less : more)
                 + QStringLiteral(",入库仓库的库存数量将会相应的") + (forward ? more : less)
                 + QLatin1Char(',');
        break;
    case ApprovalKind::StocktakingReplace:
        effect = QStringLiteral("商品的库存数量将会相应的变化,");
        break;
    case ApprovalKind::SettlementPaid:
        if (hasLines) {
            const QString subject = settledKind == QLatin1String("cgzh")
                                        ? QStringLiteral("进货单号的已付金额")
                                        : QStringLiteral("出货单号的已收金额");
            effect = subject + QStringLiteral("将会相应的") + (forward ? more : less) + QLatin1Char(',');
        }
        break;
    }
    switch (action) {
    case ApprovalAction::Approve:
        return QStringLiteral("审核过后,") + effect + QStringLiteral("单据将不能修改与删除,真的要审核吗?");
    case ApprovalAction::Unapprove:
        return QStringLiteral("反审过后,") + effect + QStringLiteral("单据将可以修改与删除,真的要反审吗?");
    case ApprovalAction::Void:
        return QStringLiteral("作废过后,") + effect + QStringLiteral("单据将不能反审,真的要作废吗?");
    }
    return QString();
}

const QVector<DocumentKind> &AllDocumentKinds()
{
    static const QVector<DocumentKind> kinds = BuildKinds();
    return kinds;
}

const DocumentKind *FindDocumentKind(const QString &code)
{
    for (const DocumentKind &k : AllDocumentKinds())
        if (k.code == code)
            return &k;
    return nullptr;
}
