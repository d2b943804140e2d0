#include "stock_documents/RequisitionKinds.h"

#include "documents/DocumentFactories.h"
#include "documents/StandardHeaderBlocks.h"
#include "platform/grid/DBGridEh.h"
#include "stock_documents/RequisitionWindows.h"

namespace {

template <class K>
void SetWindows(KindDefinition &s)
{
    using namespace requisition;
    s.departmentCaption = QString::fromUtf8(K::department);
    s.searchCriteria = [](const KindDefinition &definition) { return RequisitionSearchCriteria(definition, K::statesFirst); };
    s.windows.built = true;
    s.windows.list = WindowOf<List<K>>();
    s.windows.add = ListDialogOf<Entry<K>>();
    s.windows.edit = ListDialogOf<Edit<K>>();
    s.windows.settings = DialogOf<Settings<K>>();
    s.windows.search = SearchDialogOf<Search<K>>();
    s.windows.import = DialogOf<Import<K>>();
    s.windows.detailReport = WindowOf<Report<K, BorrowingReport::Detail>>();
    s.windows.summaryReport = WindowOf<Report<K, BorrowingReport::Summary>>();
}

} // namespace

requisition::ListWindow::ListWindow(const DocumentKind &kind, QWidget *parent) : DocumentListWindow(kind, parent)
{
    QVector<DBGridColumn> columns;
    for (int i = 0; i < DBGridEh2->columnCount(); ++i)
        columns << DBGridEh2->column(i);
    int unit = -1, quantity = -1;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).fieldName == QLatin1String("spdwmc"))
            unit = i;
        else if (columns.at(i).fieldName == QLatin1String("sl"))
            quantity = i;
    }
    if (unit >= 0 && quantity > unit) {
        columns.move(quantity, unit);
        DBGridEh2->setColumns(columns);
        DBGridEh2->setFrozenCols(2);
    }
}

QVector<ReportCriterion> RequisitionSearchCriteria(const KindDefinition &definition, bool statesFirst)
{
    using namespace Criteria;
    const int states = statesFirst ? 4 : 6;
    const int place = statesFirst ? 6 : 4;
    return {
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("djbh"), 0),
        Text(QStringLiteral("备注%"), QStringLiteral("Edit2"), QStringLiteral("bz"), 1),
        Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("jbrbh"), Picker::Person,
             QStringLiteral("SpeedButton4"), 2),
        Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("jbrxm"), 3),
        YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("sfsh"), QString(), states),
        YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("sfzf"), QString(), states + 1),
        Tree(definition.departmentCaption, QStringLiteral("Edit25"), QStringLiteral("bmbh"), Picker::Department,
             QStringLiteral("SpeedButton7"), place),
        Warehouse(definition.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("ckmc"), place + 1),
        Dates(definition.dateCaption, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
              QStringLiteral("kdrq"), false, 8),
    };
}

void CompleteRequisitionKind(KindDefinition &s)
{
    namespace B = StandardHeaderBlock;
    s.blocks = {B::DateAndStaff(), B::Warehouse(), B::Department(), B::Number(), B::Remark()};
    s.listColumns = {{"djbh", 88}, {"kdrq", 70},  {"ckmc", 80},  {"bmmc", 60},  {"sfsh", 40},
                     {"shrxm", 50}, {"sfzf", 40},  {"zfrxm", 50}, {"jbrxm", 50}, {"czyxm", 50},
                     {"czrq", 110}, {"shrq", 110}, {"zfrq", 110}, {"bz", 150}};
    // The department stands where the partner's number stands on other prints.
    s.printFields = {{"Memo29", "bmmc"}, {"Memo450", "ckmc"}};
    if (s.code == QLatin1String(requisition::Lyd::code))
        SetWindows<requisition::Lyd>(s);
    else if (s.code == QLatin1String(requisition::Lyghd::code))
        SetWindows<requisition::Lyghd>(s);
}
