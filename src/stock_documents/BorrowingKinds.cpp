#include "stock_documents/BorrowingKinds.h"

#include "platform/grid/DBGridEh.h"
#include "stock_documents/BorrowingWindows.h"

borrowing::ListWindow::ListWindow(const DocumentKind &kind, QWidget *parent) : DocumentListWindow(kind, parent)
{
    QVector<DBGridColumn> columns;
    for (int i = 0; i < DBGridEh1->columnCount(); ++i) {
        columns << DBGridEh1->column(i);
        if (columns.last().fieldName == QLatin1String("ckmc"))
            columns.last().width = 80;
    }
    DBGridEh1->setColumns(columns);
    DBGridEh1->setFrozenCols(2);
}

QVector<ReportCriterion> BorrowingSearchCriteria(const KindDefinition &definition)
{
    using namespace Criteria;
    return {
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("djbh"), 0),
        Text(QStringLiteral("备注%"), QStringLiteral("Edit2"), QStringLiteral("bz"), 1),
        Code(QStringLiteral("往来单位编号"), QStringLiteral("Edit3"), QStringLiteral("wldwbh"), Picker::Partner,
             QStringLiteral("SpeedButton3"), 2),
        Text(QStringLiteral("往来单位名称%"), QStringLiteral("Edit4"), QStringLiteral("wldwmc"), 3),
        Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("jbrbh"), Picker::Person,
             QStringLiteral("SpeedButton4"), 4),
        Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("jbrxm"), 5),
        YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("sfsh"), QString(), 7),
        YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("sfzf"), QString(), 8),
        Warehouse(definition.warehouseCaption, QStringLiteral("ComboBox120"), QStringLiteral("ckmc"), 6),
        Dates(definition.dateCaption, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
              QStringLiteral("kdrq"), false, 9),
    };
}

void CompleteBorrowingKind(KindDefinition &s)
{
    using namespace borrowing;
    if (s.code == QLatin1String(Jrd::code))
        SetWindows<Jrd>(s);
    else if (s.code == QLatin1String(Jrghd::code))
        SetWindows<Jrghd>(s);
    else if (s.code == QLatin1String(Jcd::code))
        SetWindows<Jcd>(s);
    else if (s.code == QLatin1String(Jcghd::code))
        SetWindows<Jcghd>(s);
}
