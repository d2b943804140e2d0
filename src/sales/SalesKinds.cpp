#include "sales/SalesKinds.h"

#include "documents/KindDefinition.h"
#include "documents/StandardHeaderBlocks.h"
#include "sales/SalesHeaderBlocks.h"

namespace {

namespace B = StandardHeaderBlock;

// The customer's staff on a row of their own under the header, as on every
// sales kind.
KindDefinition SalesKind(const char *code, QVector<HeaderBlockFactory> blocks)
{
    KindDefinition s = PartnerKindDefinition(code);
    s.blocks = std::move(blocks);
    s.blocks << HeaderBlockOf<CustomerStaffBlock>();
    s.windows.built = true;
    return s;
}

// Returns and exchanges: the warehouse is always required.
KindDefinition ShipmentFollower(const char *code)
{
    return SalesKind(code, {B::DateAndStaff(), B::Warehouse(), B::PartnerDocument(), B::Number(), B::Partner(),
                            B::TaxAndSettlement(), B::Remark()});
}

} // namespace

void RegisterSalesKinds()
{
    const KindDefinition definitions[] = {
        SalesKind("xsbj", {B::DateAndStaff(), B::Number(), B::Partner(), B::TaxAndSettlement(), B::Remark()}),
        SalesKind("xsdd", {B::DateAndStaff(), B::PartnerDocument(), B::Number(), B::Partner(), B::TaxAndSettlement(),
                           B::Remark()}),
        // An order taken into an empty header gives its dates as well.
        SalesKind("xsch", {B::DateAndStaff(), B::Warehouse(), B::PartnerDocument(), HeaderBlockOf<OrderDatesBlock>(),
                           B::Number(), B::Partner(), B::TaxAndSettlement(), B::Remark()}),
        ShipmentFollower("xsth"),
        ShipmentFollower("xshh"),
    };
    for (const KindDefinition &definition : definitions)
        RegisterKindDefinition(definition);
}
