/*
 * Defines the goods import. GoodsImportLayout gives MasterImportDialog the table, the code, name
 * and active fields, the numbering series and a per-row hook. PrepareGoodsRow checks one sheet row
 * and fills the remaining field values. The hook returns false with a message in failure for a bad
 * cell, or false with failure untouched when a query fails. The dialog's confirm holds the host's
 * controls still around the base import.
 */
#include "partners_goods/sp_spdr.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include "common/TypedValues.h"
#include "partners_goods/GoodsRecords.h"
#include "partners_goods/PartnerRecords.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

namespace {
bool PrepareGoodsRow(const MasterImportRow &row, QVariantHash *values, QString *failure)
{
    // prefix names the row in every message, built from the layout's row prefix and the row's
    // name.
    const QString prefix = GoodsImportLayout().rowPrefix() + row.name;

    const QString category = row.cell(4);
    QString categoryCode = QStringLiteral("");
    // An empty category is allowed and stores an empty code; a given category must match a
    // category name exactly.
    if (!category.isEmpty()) {
        bool ok = false;
        // When several categories share the name, ordering by flbh with limit 1 takes the lowest
        // code.
        QSqlQuery q = Db::Exec(QStringLiteral("select flbh from sp_flb where flmc = ? order by flbh limit 1"),
                               {category}, &ok);
        if (!ok)
            return false; // the general import failure
        if (!q.next()) {
            *failure = prefix + QStringLiteral("的分类名称:") + category
                       + QStringLiteral("不存在,请先将此分类名称加到商品分类信息界面中去!");
            return false;
        }
        categoryCode = q.value(0).toString();
    }

    // Unlike the other optional columns, the unit must be present and must exist in sp_dwb; it is
    // stored as given, without StoredText.
    const QString unit = row.cell(5);
    if (unit.isEmpty()) {
        *failure = prefix + QStringLiteral("的单位不能为空!");
        return false;
    }
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select 1 from sp_dwb where dwmc = ? limit 1"), {unit}, &ok);
    if (!ok)
        return false;
    if (!q.next()) {
        *failure = prefix + QStringLiteral("的单位:") + unit
                   + QStringLiteral("不存在,请先将此单位加到商品单位信息界面中去!");
        return false;
    }

    // Columns 6 to 13: the limits and the six prices, in GoodsNumbers() order;
    // a date or a time is no number.
    const QVector<GoodsNumber> &numbers = GoodsNumbers();
    double lower = 0;
    for (int i = 0; i < numbers.size(); ++i) {
        const GoodsNumber &number = numbers.at(i);
        const QString cell = row.value(6 + i);
        double value = 0;
        // A cell typed as a date or time is refused even if its text would parse. An empty cell
        // leaves value at 0.
        if (row.kind(6 + i) == SheetCellKind::DateTime || (!cell.isEmpty() && !ParseDecimal(cell, &value))) {
            *failure = prefix + QStringLiteral("的") + number.label + QStringLiteral("不是小数类型!");
            return false;
        }
        if (value < 0) {
            *failure = prefix + QStringLiteral("的") + number.label + QStringLiteral("不能小于零!");
            return false;
        }
        if (i == 0)
            lower = value;
        // The same rule as the add dialog: lower 10 with upper 5 is refused, and an upper limit of
        // 0 means no upper limit.
        if (i == 1 && value > 0 && value < lower) {
            *failure = prefix + QStringLiteral("的库存下限不能大于库存上限!");
            return false;
        }
        // Each number is stored after rounding through RoundGoodsNumber, as the edit dialogs store
        // it.
        values->insert(number.field, RoundGoodsNumber(number, value));
    }

    values->insert(QStringLiteral("spgg"), StoredText(row.cell(3)));
    // spflbh gets the looked-up code and spflmc the sheet's name, so the code and the name
    // describe the same category.
    values->insert(QStringLiteral("spflbh"), categoryCode);
    values->insert(QStringLiteral("spflmc"), StoredText(category));
    values->insert(QStringLiteral("spdwmc"), unit);
    values->insert(QStringLiteral("sptxm"), StoredText(row.cell(14)));
    values->insert(QStringLiteral("spbz"), StoredText(row.cell(15)));
    return true;
}
} // namespace

const MasterImportLayout &GoodsImportLayout()
{
    // Built once, on the first call; every caller receives a reference to the same layout.
    static const MasterImportLayout layout{
        .entityWord = QStringLiteral("商品"),
        .nameWord = QStringLiteral("名称"),
        .table = QStringLiteral("sp_spb"),
        .codeField = QStringLiteral("spbh"),
        .nameField = QStringLiteral("spmc"),
        .activeField = QStringLiteral("spty"),
        .series = GoodsSeries,
        .refuseAdminCode = false,
        .columnCount = 15,
        // model, category, barcode, remark; the unit must be given
        .mayBeEmpty = {3, 4, 14, 15},
        .prepareRow = PrepareGoodsRow,
    };
    return layout;
}

Tsp_spdr_frm::Tsp_spdr_frm(DataSet *goods, QWidget *parent)
    : MasterImportDialog(QStringLiteral("sp_spdr_frm"), QStringLiteral("导入商品信息"), GoodsImportLayout(),
                         QStringLiteral("名称重复提示"),
                         {QStringLiteral("1.标准的Excel格式在本系统目录的excel文件夹里面,名"),
                          QStringLiteral("称为:商品信息.xlsx,请按里面格式填写相关信息。"),
                          QStringLiteral("2.选择自动生成编号,商品编号将由系统自动产生。"),
                          QStringLiteral("3.选择名称重复提示,已经存在相同名称时系统将提示"),
                          QStringLiteral("是否导入。"),
                          QStringLiteral("4.部分没有导入进来的资料可以用系统的修改功能来修"),
                          QStringLiteral("改。")},
                         goods, parent)
{
}

void Tsp_spdr_frm::SpeedButton1Click()
{
    // Appending hundreds of rows must not redraw the list each time; it is
    // drawn once when the import ends, however it ends.
    host()->disableControls();
    MasterImportDialog::SpeedButton1Click();
    host()->enableControls();
}
