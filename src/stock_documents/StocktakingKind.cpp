/*
 * Supplies the stocktaking kind's header blocks, search criteria, reports and windows, and writes
 * them into its KindDefinition. CountedWarehouseBlock shows the counted warehouse by name and
 * keeps its code, which checkEntries looks up again in sp_ckb on every save before values hands
 * both to the stored row. CountRemarkBlock is the standard remark with its box renamed.
 * StateStocktakingWindows sets the header blocks in their order (date and staff, number,
 * warehouse, remark), the search function, the report function and the factories of the list and
 * the two count dialogs.
 */
#include "stock_documents/StocktakingKind.h"

#include <QLineEdit>

#include "documents/DocumentHeaderBlocks.h"
#include "documents/StandardHeaderBlocks.h"
#include "platform/db/Database.h"
#include "stock_documents/sp_sppdgl.h"
#include "stock_documents/sp_sppdgladd.h"
#include "stock_documents/sp_sppdglupdate.h"
#include "stock_documents/StocktakingReports.h"

namespace {

// 盘点仓库 Edit3: the counted warehouse by name, its code looked up on save.
class CountedWarehouseBlock : public HeaderBlock {
public:
    using HeaderBlock::HeaderBlock;

    void build() override
    {
        DocumentHeaderBlocks &p = panel();
        m_box = HeaderUi::Box(&p, "Edit3", true);
        p.place(p.addCaption(QStringLiteral("Edit3"), kind().warehouseCaption), m_box);
    }
    void clear() override
    {
        m_box->clear();
        // The code is cleared with the name, so no earlier document's code is kept once its name
        // is gone.
        m_code.clear();
    }
    void load(const QVariantMap &row) override
    {
        m_box->setText(row.value(QStringLiteral("ckmc")).toString());
        // The stored code is taken as it is; a save replaces it by a fresh look-up of the name
        // shown.
        m_code = row.value(QStringLiteral("ckbh")).toString();
    }
    bool checkEntries() override
    {
        // An empty name is refused before any query is run.
        if (m_box->text().isEmpty()) {
            refuse(QStringLiteral("盘点仓库不能为空!"), m_box);
            return false;
        }
        bool ok = false;
        QString error;
        // With limit 1, a name held by more than one warehouse still gives a single code.
        const QVariant code = Db::Scalar(QStringLiteral("select ckbh from sp_ckb where ckmc=? limit 1"), {m_box->text()},
                                         &ok, &error);
        // ok false means the query itself failed; the database's text is shown with no box to
        // focus.
        if (!ok) {
            refuse(error, nullptr);
            return false;
        }
        // An invalid QVariant means no warehouse has this name.
        if (!code.isValid()) {
            refuse(QStringLiteral("盘点仓库不存在!"), m_box);
            return false;
        }
        // The code changes only on a check that passes, so a refused check leaves the earlier
        // code.
        m_code = code.toString();
        return true;
    }
    void values(QVariantMap &v) const override
    {
        v.insert(QStringLiteral("ckbh"), m_code);
        v.insert(QStringLiteral("ckmc"), m_box->text());
    }
    // The print gets only the name, not the code.
    void printValues(QVariantMap &v) const override { v.insert(QStringLiteral("ckmc"), m_box->text()); }

private:
    QLineEdit *m_box = nullptr;
    QString m_code;
};

// The remark, named Edit8 in the count dialogs.
class CountRemarkBlock : public RemarkBlock {
public:
    using RemarkBlock::RemarkBlock;

    void build() override
    {
        RemarkBlock::build();
        // RemarkBlock builds its box as Edit10; renaming it lets the count dialogs find it as
        // Edit8.
        panel().Edit10->setObjectName(QStringLiteral("Edit8"));
    }
};

} // namespace

QVector<ReportCriterion> StocktakingSearchCriteria(const KindDefinition &definition)
{
    using namespace Criteria;
    // The last argument of each condition numbers its place, 0 to 8. The field names are the
    // header table's bare columns, with no table alias.
    return {
        Capitals(QStringLiteral("单据编号"), QStringLiteral("Edit1"), QStringLiteral("djbh"), 0),
        Text(QStringLiteral("备注%"), QStringLiteral("Edit12"), QStringLiteral("bz"), 1),
        Code(QStringLiteral("经办人编号"), QStringLiteral("Edit5"), QStringLiteral("jbrbh"), Picker::Person,
             QStringLiteral("SpeedButton4"), 2),
        Text(QStringLiteral("经办人姓名"), QStringLiteral("Edit6"), QStringLiteral("jbrxm"), 3),
        YesNo(QStringLiteral("审核"), QStringLiteral("ComboBox1"), QStringLiteral("sfsh"), QString(), 4),
        YesNo(QStringLiteral("作废"), QStringLiteral("ComboBox2"), QStringLiteral("sfzf"), QString(), 5),
        Warehouse(definition.warehouseCaption, QStringLiteral("ComboBox3"), QStringLiteral("ckmc"), 6),
        Dates(definition.dateCaption, QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
              QStringLiteral("kdrq"), false, 7),
        Dates(QStringLiteral("审核日期"), QStringLiteral("DateTimePicker5"), QStringLiteral("DateTimePicker6"),
              QStringLiteral("shrq"), false, 8),
    };
}

void StateStocktakingWindows(KindDefinition &definition)
{
    definition.searchCriteria = StocktakingSearchCriteria;
    definition.blocks = {StandardHeaderBlock::DateAndStaff(), StandardHeaderBlock::Number(),
                   HeaderBlockOf<CountedWarehouseBlock>(), HeaderBlockOf<CountRemarkBlock>()};
    definition.windows.built = true;
    definition.reports = StocktakingReport;
    definition.windows.list = []() -> QWidget * { return new Tsp_sppdgl_frm; };
    // The opener is passed twice: cast to DocumentListWindow (null when it is not one) and as the
    // Qt parent.
    definition.windows.add = [](QWidget *opener) -> QDialog * {
        return new Tsp_sppdgladd_frm(qobject_cast<DocumentListWindow *>(opener), opener);
    };
    definition.windows.edit = [](QWidget *opener) -> QDialog * {
        return new Tsp_sppdglupdate_frm(qobject_cast<DocumentListWindow *>(opener), opener);
    };
}
