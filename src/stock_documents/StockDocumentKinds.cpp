#include "stock_documents/StockDocumentKinds.h"

#include "documents/KindDefinition.h"
#include "documents/StandardHeaderBlocks.h"
#include "stock_documents/AdjustmentKinds.h"
#include "stock_documents/BorrowingKinds.h"
#include "stock_documents/BorrowingReports.h"
#include "stock_documents/OtherStockDocuments.h"
#include "stock_documents/OtherStockReports.h"
#include "stock_documents/RequisitionKinds.h"
#include "stock_documents/StockMoveReports.h"
#include "stock_documents/StocktakingKind.h"
#include "stock_documents/TransferKind.h"

namespace {

namespace B = StandardHeaderBlock;

// Issues to a requesting department and their returns: the issue's search
// has its states before the department, the return's after it.
KindDefinition DepartmentIssue(const char *code, bool statesFirst)
{
    KindDefinition s = KindDefinitionFor(code);
    s.searchCriteria = [statesFirst](const KindDefinition &definition) {
        return RequisitionSearchCriteria(definition, statesFirst);
    };
    CompleteRequisitionKind(s);
    return s;
}

// Borrowing and gifts: header blocks date and staff, warehouse, number,
// partner with contact, tax rate, remark; their own search
// (BorrowingKinds.h).
KindDefinition Borrowing(const char *code)
{
    KindDefinition s = KindDefinitionFor(code);
    s.searchCriteria = BorrowingSearchCriteria;
    s.blocks = {B::DateAndStaff(), B::Warehouse(), B::Number(), B::Partner(), B::TaxAndSettlement(), B::Remark()};
    s.reports = BorrowingReportDefinition;
    s.windows.built = true;
    return s;
}

// Other receipts and issues: the partner's number stands before the
// document number; their entry settings have a dialog of their own.
KindDefinition OtherStock(const char *code)
{
    KindDefinition s = KindDefinitionFor(code);
    s.blocks = {B::DateAndStaff(), B::Warehouse(),        B::PartnerDocument(), B::Number(),
                B::Partner(),      B::TaxAndSettlement(), B::Remark()};
    s.reports = OtherStockReport;
    s.windows.settings = [code = s.code](QWidget *opener) -> QDialog * {
        return new OtherStockSettingsDialog(code, opener);
    };
    s.windows.built = true;
    return s;
}

// Losses and surpluses.
KindDefinition Adjustment(const char *code)
{
    KindDefinition s = KindDefinitionFor(code);
    s.reports = StockMoveReport;
    StateAdjustmentWindows(s);
    return s;
}

KindDefinition Transfer()
{
    KindDefinition s = KindDefinitionFor("spdb");
    s.reports = StockMoveReport;
    StateTransferWindows(s);
    return s;
}

KindDefinition Stocktaking()
{
    KindDefinition s = KindDefinitionFor("sppd");
    StateStocktakingWindows(s);
    return s;
}

} // namespace

void RegisterStockDocumentKinds()
{
    const KindDefinition definitions[] = {
        DepartmentIssue("lyd", true),
        DepartmentIssue("lyghd", false),
        Borrowing("jrd"),
        Borrowing("jrghd"),
        Borrowing("jcd"),
        Borrowing("jcghd"),
        Borrowing("hzd"),
        Borrowing("zsd"),
        Transfer(),
        Adjustment("spbs"),
        Adjustment("spby"),
        OtherStock("qtrk"),
        OtherStock("qtck"),
        Stocktaking(),
    };
    for (const KindDefinition &definition : definitions)
        RegisterKindDefinition(definition);
}
