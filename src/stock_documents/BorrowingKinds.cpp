/*
 * Builds the search conditions of the borrowing, lending and gift lists from the kind's
 * definition, whose warehouse and date captions label two of the conditions.
 */
#include "stock_documents/BorrowingKinds.h"

#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"

QVector<ReportCriterion> BorrowingSearchCriteria(const KindDefinition &definition)
{
    using namespace Criteria;
    QVector<ReportCriterion> c = SearchBoxes::NumberAndRemark();
    c << SearchBoxes::Partner(QStringLiteral("往来单位"), 2) << SearchBoxes::Staff(4) << SearchBoxes::States(7)
      << Warehouse(definition.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("ckmc"), 6)
      << SearchBoxes::DocumentDates(definition.dateCaption, 9);
    return c;
}
