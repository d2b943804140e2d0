// The money kinds: receipts (skd), which settle sales shipments, and
// payments (fkd), which settle purchase receipts.
#include "engine/kinds/KindCatalogue.h"

namespace {

// Settlement lines: the settled document's number, date, total, settled and
// open amounts, this document's amount and what stays open; the payment
// method and the account are entry settings of the kind's own.
KindData SettlementKindData(const char *code, const char *name, const char *series, const char *prefix,
                       const char *handlers)
{
    KindData s = NewKindData(code, name, series, prefix, handlers);
    s.approval = ApprovalKind::SettlementPaid;
    s.partnerRole = PartnerRole::Any;
    s.lineShape = LineShape::Settlement;
    s.lineFields = {"djbh", "dh", "rq", "ze", "yje", "wje", "bckje", "hsje", "bz"};
    s.entrySettingItems = {"jbr", "zffs", "zhmc", "wldw", "lxr"};
    s.ownEntryItems = {OwnListItem("zffs", "支付方式", "CheckBox67", "ComboBox67",
                                   QStringLiteral("select zffs from sp_zffsb order by zffs")),
                       OwnListItem("zhmc", "账户名称", "CheckBox68", "ComboBox68",
                                   QStringLiteral("select zhmc from sp_zhxxb order by zhmc"))};
    s.approveCaption = QStringLiteral("审核&S");
    return s;
}

KindData MoneyReceiptData()
{
    KindData s = SettlementKindData("skd", "收款单", "YS", "07a1", "N700 N701 N702");
    s.importTemplate = QStringLiteral("收款单.xlsx");
    s.settledKind = QStringLiteral("xsch");
    s.settledWord = QStringLiteral("出货");
    s.settlingWord = QStringLiteral("收");
    s.dateCaption = QStringLiteral("收款日期");
    return s;
}

KindData PaymentData()
{
    KindData s = SettlementKindData("fkd", "付款单", "YF", "07a2", "N703 N704 N705");
    s.importTemplate = QStringLiteral("付款单.xlsx");
    s.settledKind = QStringLiteral("cgzh");
    s.settledWord = QStringLiteral("进货");
    s.settlingWord = QStringLiteral("付");
    s.dateCaption = QStringLiteral("付款日期");
    return s;
}

} // namespace

QVector<KindData> MoneyKindData()
{
    return {MoneyReceiptData(), PaymentData()};
}
