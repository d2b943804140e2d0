#include "money/MoneyKinds.h"

#include "documents/DocumentSearchDialog.h"
#include "documents/StandardHeaderBlocks.h"
#include "money/MoneyDocuments.h"
#include "money/MoneyHeaderBlocks.h"
#include "money/MoneyReports.h"

namespace {

namespace B = StandardHeaderBlock;

// The search of the money lists: 单据编号, 备注%, the partner, the staff,
// 支付方式, 账户名称, 原始单号%, 审核, 作废 and the document dates.
QVector<ReportCriterion> MoneySearch(const KindDefinition &kind)
{
    using namespace Criteria;
    ReportCriterion zffs = List(QStringLiteral("支付方式"), QStringLiteral("ComboBox67"), QStringLiteral("zffs"),
                                QStringLiteral("select zffs from sp_zffsb order by zffs"), 6);
    zffs.capitals = true;
    ReportCriterion zhmc = List(QStringLiteral("账户名称"), QStringLiteral("ComboBox68"), QStringLiteral("zhmc"),
                                QStringLiteral("select zhmc from sp_zhxxb order by zhmc"), 7);
    zhmc.capitals = true;
    QVector<ReportCriterion> c = SearchBoxes::NumberAndRemark();
    c << SearchBoxes::Partner(QStringLiteral("往来单位"), 2) << SearchBoxes::Staff(4) << zffs << zhmc
      << Text(QStringLiteral("原始单号%"), QStringLiteral("Edit69"), QStringLiteral("ysdh"), 8) << SearchBoxes::States(9)
      << SearchBoxes::DocumentDates(kind.dateCaption, 11);
    return c;
}

// Settlement lines: the settled document's number, date, total, settled and
// open amounts, this document's amount and what stays open.
KindDefinition MoneyKind(const char *code, const char *name, const char *series, const char *prefix,
                       const char *handlers)
{
    KindDefinition s = NewKindDefinition(code, name, series, prefix, handlers);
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
    s.blocks = {B::DateAndStaff(),        HeaderBlockOf<PaymentAccountBlock>(), B::Number(), B::Partner(),
                HeaderBlockOf<TypedTotalBlock>(), B::Remark()};
    s.searchCriteria = MoneySearch;
    s.reports = MoneyReport;
    const QString kind = s.code;
    s.windows.list = [kind]() -> QWidget * { return new MoneyListWindow(*FindKindDefinition(kind)); };
    s.windows.add = [kind](QWidget *opener) -> QDialog * {
        return new MoneyEntryForm(*FindKindDefinition(kind), qobject_cast<DocumentListWindow *>(opener), opener);
    };
    s.windows.edit = [kind](QWidget *opener) -> QDialog * {
        return new MoneyEditForm(*FindKindDefinition(kind), qobject_cast<DocumentListWindow *>(opener), opener);
    };
    s.windows.import = [kind](QWidget *opener) -> QDialog * {
        return new SettlementImportDialog(*FindKindDefinition(kind), opener);
    };
    s.windows.built = true;
    return s;
}

KindDefinition Receipt()
{
    KindDefinition s = MoneyKind("skd", "收款单", "YS", "07a1", "N700 N701 N702");
    s.importTemplate = QStringLiteral("收款单.xlsx");
    s.settledKind = QStringLiteral("xsch");
    s.settledWord = QStringLiteral("出货");
    s.settlingWord = QStringLiteral("收");
    s.dateCaption = QStringLiteral("收款日期");
    return s;
}

KindDefinition Payment()
{
    KindDefinition s = MoneyKind("fkd", "付款单", "YF", "07a2", "N703 N704 N705");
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
    for (const KindDefinition &definition : {Receipt(), Payment()})
        RegisterKindDefinition(definition);
}
