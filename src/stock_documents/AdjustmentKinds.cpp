#include "stock_documents/AdjustmentKinds.h"

#include "documents/DocumentFactories.h"
#include "documents/StandardHeaderBlocks.h"

QVector<ReportCriterion> AdjustmentSearchCriteria(const KindDefinition &definition)
{
    using namespace Criteria;
    return {
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("djbh"), 0),
        Text(QStringLiteral("备注%"), QStringLiteral("Edit2"), QStringLiteral("bz"), 1),
        Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("jbrbh"), Picker::Person,
             QStringLiteral("SpeedButton4"), 2),
        Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("jbrxm"), 3),
        YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("sfsh"), QString(), 4),
        YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("sfzf"), QString(), 5),
        Warehouse(definition.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("ckmc"), 6),
        Dates(definition.dateCaption, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
              QStringLiteral("kdrq"), false, 7),
    };
}

Tsp_spbsgl_frm::Tsp_spbsgl_frm(QWidget *parent) : DocumentListWindow(*FindKindDefinition(QStringLiteral("spbs")), parent)
{
}

Tsp_spbygl_frm::Tsp_spbygl_frm(QWidget *parent) : DocumentListWindow(*FindKindDefinition(QStringLiteral("spby")), parent)
{
}

void StateAdjustmentWindows(KindDefinition &definition)
{
    namespace B = StandardHeaderBlock;
    definition.blocks = {B::DateAndStaff(), B::Warehouse(), B::Number(), B::Remark()};
    definition.searchCriteria = AdjustmentSearchCriteria;
    // The warehouse is printed under an object of its own.
    definition.printFields = {{QStringLiteral("Memo450"), QStringLiteral("ckmc")}};
    definition.windows.built = true;
    if (definition.code == QLatin1String("spbs"))
        definition.windows.list = WindowOf<Tsp_spbsgl_frm>();
    else
        definition.windows.list = WindowOf<Tsp_spbygl_frm>();
}
