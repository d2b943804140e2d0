/*
 * Imports partners from a spreadsheet through the shared master-import dialog. PartnerImportLayout
 * names the sp_wldwb table, its code, name and active fields, the numbering series and the column
 * count, and hands over PreparePartnerRow to prepare a row. That function turns the category,
 * region and industry names into their codes, checks that source and settlement are offered, and
 * checks the three numbers. It then writes the row's one contact to sp_wldw_lxrb and fills the
 * remaining partner columns by field name. The first failing check ends the row with its message.
 */
#include "partners_goods/sp_wldwdr.h"

#include <QSqlQuery>

#include "common/TypedValues.h"
#include "partners_goods/PartnerRecords.h"
#include "platform/db/Database.h"

namespace {
// The code of the first row (a tree node) with that name; false with `failure` set
// (or left empty for a database error) when there is none.
bool CodeByName(const MasterImportRow &row, int column, const char *table, const char *codeColumn,
                    const char *nameColumn, const QString &notFound, QString *code, QString *failure)
{
    const QString name = row.cell(column);
    *code = QStringLiteral("");
    // An empty cell is no error: the code stays empty and no query runs, so an optional look-up
    // stores an empty code.
    if (name.isEmpty())
        return true;
    bool ok = false;
    // When several rows share the name, ordering by the code column picks the smallest code; for
    // example, two categories with the same name and codes 002 and 001 give 001. Table and column
    // names are spliced into the text, while the name itself is bound.
    QSqlQuery q = Db::Exec(QStringLiteral("select %1 from %2 where %3 = ? order by %1 limit 1")
                               .arg(QLatin1String(codeColumn), QLatin1String(table), QLatin1String(nameColumn)),
                           {name}, &ok);
    // A database failure returns false without touching `failure`, so the caller sees whatever
    // that string already held.
    if (!ok)
        return false;
    if (!q.next()) {
        *failure = notFound;
        return false;
    }
    *code = q.value(0).toString();
    return true;
}

// A name that must be one of a flat list's names.
bool Offered(const MasterImportRow &row, int column, const char *table, const char *nameColumn,
             const QString &notFound, QString *failure)
{
    QString found;
    // Looks a name up with the name column as its own code column, so only the name's presence
    // counts and the found text is dropped.
    return CodeByName(row, column, table, nameColumn, nameColumn, notFound, &found, failure);
}

// A number cell: empty gives null; otherwise a decimal not below 0 (and, with
// a maximum, not above it); a date or a time is no number.
bool Number(const MasterImportRow &row, int column, const QString &prefix, const QString &what, double maximum,
            QVariant *value, QString *failure)
{
    // Reads row.value rather than row.cell and also checks the cell kind, so a date or time cell
    // fails even when its text would parse.
    const QString text = row.value(column);
    *value = QVariant();
    if (text.isEmpty())
        return true;
    double v = 0;
    if (row.kind(column) == SheetCellKind::DateTime || !ParseDecimal(text, &v)) {
        *failure = prefix + QStringLiteral("的") + what + QStringLiteral("不是小数类型!");
        return false;
    }
    if (v < 0) {
        *failure = prefix + QStringLiteral("的") + what + QStringLiteral("不能小于零!");
        return false;
    }
    // A negative maximum means no upper bound. The headcount and capital pass -1 and the tax rate
    // passes 1000, so a rate of 1500 fails while a headcount of 1500 passes.
    if (maximum >= 0 && v > maximum) {
        *failure = prefix + QStringLiteral("的") + what + QStringLiteral("不能大于1000!");
        return false;
    }
    *value = v;
    return true;
}

bool PreparePartnerRow(const MasterImportRow &row, QVariantHash *values, QString *failure)
{
    const QString prefix = QStringLiteral("往来单位名称为:") + row.name;
    QString category, region, industry;
    QVariant headcount, capital, tax;
    // The || chain runs these eight checks in this order and stops at the first failure, leaving
    // its message in `failure`. The contact below is reached only once all eight have passed.
    if (!CodeByName(row, 3, "sp_wldwflb", "flbh", "flmc",
                        prefix + QStringLiteral("的分类名称:") + row.cell(3)
                            + QStringLiteral("不存在,请先将此分类名称加到往来单位分类界面中去!"),
                        &category, failure)
        || !Number(row, 10, prefix, QStringLiteral("大概人数"), -1, &headcount, failure)
        || !Number(row, 11, prefix, QStringLiteral("注册资金"), -1, &capital, failure)
        || !CodeByName(row, 12, "sp_dqb", "dqbh", "dqmc",
                           prefix + QStringLiteral("的所在地区:") + row.cell(12)
                               + QStringLiteral("不存在,请先将此所在地区加到地区信息界面中去!"),
                           &region, failure)
        || !CodeByName(row, 13, "sp_hyb", "hybh", "hymc",
                           prefix + QStringLiteral("的所属行业:") + row.cell(13)
                               + QStringLiteral("不存在,请先将此所属行业加到行业信息界面中去!"),
                           &industry, failure)
        || !Offered(row, 14, "sp_wldwlyb", "wldwly",
                    prefix + QStringLiteral("的往来单位来源:") + row.cell(14)
                        + QStringLiteral("不存在,请先将此往来单位来源加到往来单位来源界面中去!"),
                    failure)
        || !Offered(row, 16, "sp_jzfsb", "jzfs",
                    prefix + QStringLiteral("的结帐方式:") + row.cell(16)
                        + QStringLiteral("不存在,请先将此结帐方式加到结帐方式界面中去!"),
                    failure)
        || !Number(row, 17, prefix, QStringLiteral("税率(%)"), 1000, &tax, failure))
        return false;

    // The row's one contact.
    const QString contact = row.cell(20);
    // A contact is taken only when column 20 is filled; the other contact cells on their own write
    // nothing.
    if (!contact.isEmpty()) {
        if (ContactNameHasBrackets(contact)) {
            *failure = prefix + QStringLiteral("的联系人姓名不能有特殊字符【或】!");
            return false;
        }
        const QString gender = row.cell(24);
        if (!gender.isEmpty() && !GenderOffers().contains(gender)) {
            *failure = prefix + QStringLiteral("的联系人性别不正确!");
            return false;
        }
        // The bound values are the row's partner code followed by columns 20 to 25, matching the
        // insert's columns xm, lxdh, bm, zw, xb and bz in order.
        QVariantList contactValues{row.code};
        for (int column : {20, 21, 22, 23, 24, 25})
            contactValues << StoredText(row.cell(column));
        // Anything other than exactly one changed row fails the row without setting `failure`. The
        // contact is written to the database here, while the partner columns below are only
        // collected into `values`.
        if (Db::Change(QStringLiteral("insert into sp_wldw_lxrb (wldwbh, xm, lxdh, bm, zw, xb, bz) "
                                      "values (?, ?, ?, ?, ?, ?, ?)"),
                       contactValues)
            != 1)
            return false; // the general import failure
    }

    // Text cells go through StoredText. The looked-up codes and the null-or-number values go in
    // unchanged, and the category, region and industry names are kept beside their codes.
    auto text = [&row](int column) { return StoredText(row.cell(column)); };
    values->insert(QStringLiteral("flbh"), category);
    values->insert(QStringLiteral("flmc"), text(3));
    values->insert(QStringLiteral("dz"), text(4));
    values->insert(QStringLiteral("dh"), text(5));
    values->insert(QStringLiteral("cz"), text(6));
    values->insert(QStringLiteral("yb"), text(7));
    values->insert(QStringLiteral("qyxz"), text(8));
    values->insert(QStringLiteral("qygm"), text(9));
    values->insert(QStringLiteral("dgrs"), headcount);
    values->insert(QStringLiteral("zczj"), capital);
    values->insert(QStringLiteral("dqbh"), region);
    values->insert(QStringLiteral("dqmc"), text(12));
    values->insert(QStringLiteral("hybh"), industry);
    values->insert(QStringLiteral("hymc"), text(13));
    values->insert(QStringLiteral("wldwly"), text(14));
    values->insert(QStringLiteral("jyzt"), text(15));
    values->insert(QStringLiteral("jzfs"), text(16));
    values->insert(QStringLiteral("hsl"), tax);
    values->insert(QStringLiteral("jycp"), text(18));
    values->insert(QStringLiteral("bz"), text(19));
    return true;
}
} // namespace

const MasterImportLayout &PartnerImportLayout()
{
    // A function-local static, so the layout is built on the first call and every caller gets the
    // same object.
    static const MasterImportLayout layout{
        .entityWord = QStringLiteral("往来单位"),
        .nameWord = QStringLiteral("名称"),
        .table = QStringLiteral("sp_wldwb"),
        .codeField = QStringLiteral("wldwbh"),
        .nameField = QStringLiteral("wldwmc"),
        .activeField = QStringLiteral("ty"),
        .series = PartnerSeries,
        .refuseAdminCode = false,
        .columnCount = 25,
        // every text: the category, region, industry, source and way of
        // settling looked up only when given, the contact written only with
        // a name; not the headcount, the capital and the tax rate
        .mayBeEmpty = {3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25},
        .prepareRow = PreparePartnerRow,
    };
    return layout;
}

// Passes the shared import dialog its form name, caption, the partner layout, the caption of its
// duplicate-name option, the instruction lines and the data set it was given.
Tsp_wldwdr_frm::Tsp_wldwdr_frm(DataSet *partners, QWidget *parent)
    : MasterImportDialog(QStringLiteral("sp_wldwdr_frm"), QStringLiteral("导入往来单位信息"), PartnerImportLayout(),
                         QStringLiteral("名称重复提示"),
                         {QStringLiteral("1.标准的Excel格式在本系统目录的excel文件夹里面,名"),
                          QStringLiteral("称为:往来单位信息.xlsx,请按里面格式填写相关信息。"),
                          QStringLiteral("2.选择自动生成编号,往来单位编号将由系统自动产生。"),
                          QStringLiteral("3.选择名称重复提示,已经存在相同名称时系统将提示是"),
                          QStringLiteral("否导入。"),
                          QStringLiteral("4.部分没有导入进来的资料可以用系统的修改功能来修"),
                          QStringLiteral("改。")},
                         partners, parent)
{
}
