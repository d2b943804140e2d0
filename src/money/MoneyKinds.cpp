/*
 * Builds and registers the receipt and payment kinds: each starts from its stated definition, then
 * gets its header blocks, search, reports and window factories, and is marked built.
 */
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
    // Both list criteria fill from the same tables as the header boxes, so a search offers exactly
    // the choices an entry can hold.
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

// The money lists, dialogs and import, their header blocks, search and
// reports.
KindDefinition MoneyKind(const char *code)
{
    // Starts from the definition stated for the code, then overrides blocks, search, reports and
    // windows.
    KindDefinition s = KindDefinitionFor(code);
    s.blocks = {B::DateAndStaff(),        HeaderBlockOf<PaymentAccountBlock>(), B::Number(), B::Partner(),
                HeaderBlockOf<TypedTotalBlock>(), B::Remark()};
    s.searchCriteria = MoneySearch;
    s.reports = MoneyReport;
    // The factories capture only the code and look the definition up when a window is opened, so
    // they use whatever definition is registered at that moment.
    const QString kind = s.code;
    s.windows.list = [kind]() -> QWidget * { return new MoneyListWindow(*FindKindDefinition(kind)); };
    s.windows.add = [kind](QWidget *opener) -> QDialog * {
        // An opener that is not a document list passes a null list to the form.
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

} // namespace

void RegisterMoneyKinds()
{
    for (const KindDefinition &definition : {MoneyKind("skd"), MoneyKind("fkd")})
        RegisterKindDefinition(definition);
}
