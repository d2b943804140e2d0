/*
 * Supplies the requisition kinds' search criteria and fills a kind definition with its header
 * blocks, its report builder and the built flag.
 */
#include "stock_documents/RequisitionKinds.h"

#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"
#include "documents/StandardHeaderBlocks.h"
#include "stock_documents/RequisitionReports.h"

QVector<ReportCriterion> RequisitionSearchCriteria(const KindDefinition &definition, bool statesFirst)
{
    using namespace Criteria;
    // statesFirst swaps the two rows' tab places. When true, 审核 | 作废 takes 4, and department and
    // warehouse take 6 and 7. When false, department and warehouse take 4 and 5, and the states
    // take 6. Staff stays at 2 and the dates at 8 either way.
    const int states = statesFirst ? 4 : 6;
    const int place = statesFirst ? 6 : 4;
    QVector<ReportCriterion> c = SearchBoxes::NumberAndRemark();
    c << SearchBoxes::Staff(2) << SearchBoxes::States(states)
      << Tree(definition.departmentCaption, QStringLiteral("Edit25"), QStringLiteral("bmbh"), Picker::Department,
              QStringLiteral("SpeedButton7"), place)
      << Warehouse(definition.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("ckmc"), place + 1)
      << SearchBoxes::DocumentDates(definition.dateCaption, 8);
    return c;
}

void CompleteRequisitionKind(KindDefinition &s)
{
    namespace B = StandardHeaderBlock;
    // The department block replaces a partner block; there is no partner, tax or settlement block.
    s.blocks = {B::DateAndStaff(), B::Warehouse(), B::Department(), B::Number(), B::Remark()};
    s.reports = RequisitionReportDefinition;
    s.windows.built = true;
}
