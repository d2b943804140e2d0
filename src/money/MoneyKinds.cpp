#include "money/MoneyKinds.h"

#include "documents/DocumentFactories.h"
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
    using Picker = ReportCriterion::Picker;
    ReportCriterion zffs = List(QStringLiteral("支付方式"), QStringLiteral("ComboBox67"), QStringLiteral("zffs"),
                                QStringLiteral("select zffs from sp_zffsb order by zffs"), 6);
    zffs.capitals = true;
    ReportCriterion zhmc = List(QStringLiteral("账户名称"), QStringLiteral("ComboBox68"), QStringLiteral("zhmc"),
                                QStringLiteral("select zhmc from sp_zhxxb order by zhmc"), 7);
    zhmc.capitals = true;
    return {
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("djbh"), 0),
        Text(QStringLiteral("备注%"), QStringLiteral("Edit2"), QStringLiteral("bz"), 1),
        Code(QStringLiteral("往来单位编号"), QStringLiteral("Edit3"), QStringLiteral("wldwbh"), Picker::Partner,
             QStringLiteral("SpeedButton3"), 2),
        Text(QStringLiteral("往来单位名称%"), QStringLiteral("Edit4"), QStringLiteral("wldwmc"), 3),
        Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("jbrbh"), Picker::Person,
             QStringLiteral("SpeedButton4"), 4),
        Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("jbrxm"), 5),
        zffs,
        zhmc,
        Text(QStringLiteral("原始单号%"), QStringLiteral("Edit69"), QStringLiteral("ysdh"), 8),
        YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("sfsh"), QString(), 9),
        YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("sfzf"), QString(), 10),
        Dates(kind.dateCaption, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
              QStringLiteral("kdrq"), false, 11),
    };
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
    s.windows.list = WindowOf<Tsp_skdgl_frm>();
    s.windows.add = ListDialogOf<Tsp_skdgladd_frm>();
    s.windows.edit = ListDialogOf<Tsp_skdglupdate_frm>();
    s.windows.settings = DialogOf<Tsp_skdglsz_frm>();
    s.windows.search = SearchDialogOf<Tsp_skdglfind_frm>();
    s.windows.import = DialogOf<Tsp_djdr_skd_frm>();
    s.windows.detailReport = WindowOf<Tsp_skdmx_frm>();
    s.windows.summaryReport = WindowOf<Tsp_skdhz_frm>();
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
    s.windows.list = WindowOf<Tsp_fkdgl_frm>();
    s.windows.add = ListDialogOf<Tsp_fkdgladd_frm>();
    s.windows.edit = ListDialogOf<Tsp_fkdglupdate_frm>();
    s.windows.settings = DialogOf<Tsp_fkdglsz_frm>();
    s.windows.search = SearchDialogOf<Tsp_fkdglfind_frm>();
    s.windows.import = DialogOf<Tsp_djdr_fkd_frm>();
    s.windows.detailReport = WindowOf<Tsp_fkdmx_frm>();
    s.windows.summaryReport = WindowOf<Tsp_fkdhz_frm>();
    return s;
}

} // namespace

void RegisterMoneyKinds()
{
    for (const KindDefinition &definition : {Receipt(), Payment()})
        RegisterKindDefinition(definition);
}
