/*
 * Supplies the header blocks and search conditions shared by the loss and overflow kinds.
 * StateAdjustmentWindows installs both on a definition and marks its windows built; the warehouse
 * condition is labelled with the kind's own caption.
 */
#include "stock_documents/AdjustmentKinds.h"

#include "documents/DocumentSearchDialog.h"
#include "documents/StandardHeaderBlocks.h"

QVector<ReportCriterion> AdjustmentSearchCriteria(const KindDefinition &definition)
{
    using namespace Criteria;
    QVector<ReportCriterion> c = SearchBoxes::NumberAndRemark();
    c << SearchBoxes::Staff(2) << SearchBoxes::States(4)
      << Warehouse(definition.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("ckmc"), 6)
      << SearchBoxes::DocumentDates(definition.dateCaption, 7);
    return c;
}

void StateAdjustmentWindows(KindDefinition &definition)
{
    namespace B = StandardHeaderBlock;
    definition.blocks = {B::DateAndStaff(), B::Warehouse(), B::Number(), B::Remark()};
    definition.searchCriteria = AdjustmentSearchCriteria;
    definition.windows.built = true;
}
