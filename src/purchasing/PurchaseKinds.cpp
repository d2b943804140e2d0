#include "purchasing/PurchaseKinds.h"

#include "documents/KindDefinition.h"
#include "documents/StandardHeaderBlocks.h"

namespace {

namespace B = StandardHeaderBlock;

KindDefinition Requisition()
{
    KindDefinition s = PartnerKindDefinition("cgsq");
    s.blocks = {B::DateAndStaff(), B::Department(), B::Number(), B::Partner(), B::TaxAndSettlement(), B::Remark()};
    s.windows.built = true;
    return s;
}

KindDefinition Order()
{
    KindDefinition s = PartnerKindDefinition("cgdd");
    // The due date (付款期限) stands in the partner's document block.
    s.blocks = {B::DateAndStaff(), B::PartnerDocument(), B::Number(), B::Partner(), B::TaxAndSettlement(),
                B::Remark()};
    s.windows.built = true;
    return s;
}

// Receipts, returns and exchanges: the warehouse after the date, the
// partner's document before the number.
KindDefinition WithWarehouse(const char *code)
{
    KindDefinition s = PartnerKindDefinition(code);
    s.blocks = {B::DateAndStaff(), B::Warehouse(), B::PartnerDocument(), B::Number(),
                B::Partner(),      B::TaxAndSettlement(), B::Remark()};
    s.windows.built = true;
    return s;
}

} // namespace

void RegisterPurchaseKinds()
{
    for (const KindDefinition &definition :
         {Requisition(), Order(), WithWarehouse("cgzh"), WithWarehouse("cgth"), WithWarehouse("cghh")})
        RegisterKindDefinition(definition);
}
