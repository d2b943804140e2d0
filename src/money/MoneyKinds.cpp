#include "money/MoneyKinds.h"

#include "documents/DocumentSpec.h"

namespace {

// Settlement lines: the settled document's number, date, total, settled and
// open amounts, this document's amount and what stays open.
DocumentSpec MoneyKind(const char *code, const char *name, const char *series, const char *prefix,
                       const char *handlers)
{
    DocumentSpec s = NewDocumentSpec(code, name, series, prefix, handlers);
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

DocumentSpec Receipt()
{
    DocumentSpec s = MoneyKind("skd", "收款单", "YS", "07a1", "N700 N701 N702");
    s.importTemplate = QStringLiteral("收款单.xlsx");
    s.settledKind = QStringLiteral("xsch");
    s.settledWord = QStringLiteral("出货");
    s.settlingWord = QStringLiteral("收");
    s.dateCaption = QStringLiteral("收款日期");
    return s;
}

DocumentSpec Payment()
{
    DocumentSpec s = MoneyKind("fkd", "付款单", "YF", "07a2", "N703 N704 N705");
    s.importTemplate = QStringLiteral("付款单.xlsx");
    s.settledKind = QStringLiteral("cgzh");
    s.settledWord = QStringLiteral("进货");
    s.settlingWord = QStringLiteral("付");
    s.dateCaption = QStringLiteral("付款日期");
    return s;
}

} // namespace

void RegisterMoneyKinds()
{
    for (const DocumentSpec &spec : {Receipt(), Payment()})
        RegisterDocumentSpec(spec);
}
