/*
 * Supplies the personnel layout for the shared master import and the dialog that runs it.
 * PersonnelImportLayout builds one static layout naming sp_ryb, its code, name and active fields,
 * the numbering series and the sheet's columns. It plugs in PreparePersonRow, which turns a row's
 * department name into a department code and fills the remaining values. Tsp_rydr_frm passes that
 * layout, the duplicate-name option label and the instruction lines to MasterImportDialog.
 */
#include "reference/sp_rydr.h"

#include <QSqlQuery>

#include "common/TypedValues.h"
#include "platform/db/Database.h"

namespace {
// Returns false to stop the row: with failure left unset for a query failure, with failure set to
// a row message when the department is unknown.
bool PreparePersonRow(const MasterImportRow &row, QVariantHash *values, QString *failure)
{
    const QString department = row.cell(3);
    // Stays empty when the sheet leaves the department blank, so bmbh is stored empty.
    QString departmentCode = QStringLiteral("");
    if (!department.isEmpty()) {
        bool ok = false;
        // The first department of that name, in code order.
        QSqlQuery q = Db::Exec(QStringLiteral("select bmbh from sp_bmb where bmmc = ? order by bmbh limit 1"),
                               {department}, &ok);
        if (!ok)
            return false; // the general import failure
        if (!q.next()) {
            *failure = QStringLiteral("人员姓名为:") + row.name + QStringLiteral("的所在部门:") + department
                       + QStringLiteral("不存在,请先将此部门加到部门信息中去!");
            return false;
        }
        departmentCode = q.value(0).toString();
    }
    values->insert(QStringLiteral("bmbh"), departmentCode);
    values->insert(QStringLiteral("rybm"), StoredText(department));
    values->insert(QStringLiteral("ryzw"), StoredText(row.cell(4)));
    values->insert(QStringLiteral("rybz"), StoredText(row.cell(5)));
    return true;
}
} // namespace

const MasterImportLayout &PersonnelImportLayout()
{
    // Built on the first call and shared afterwards; columns 3 to 5 may be blank, while columns 1
    // and 2 are checked by the shared import.
    static const MasterImportLayout layout{
        .entityWord = QStringLiteral("人员"),
        .nameWord = QStringLiteral("姓名"),
        .table = QStringLiteral("sp_ryb"),
        .codeField = QStringLiteral("rybh"),
        .nameField = QStringLiteral("ryxm"),
        .activeField = QStringLiteral("ryty"),
        .series = PersonnelSeries,
        .refuseAdminCode = true,
        .columnCount = 5,
        .mayBeEmpty = {3, 4, 5}, // department, position, remark
        .prepareRow = PreparePersonRow,
    };
    return layout;
}

Tsp_rydr_frm::Tsp_rydr_frm(DataSet *host, QWidget *parent)
    : MasterImportDialog(QStringLiteral("sp_rydr_frm"), QStringLiteral("导入人员信息"), PersonnelImportLayout(),
                         QStringLiteral("姓名重复提示"),
                         {QStringLiteral("1.标准的Excel格式在本系统目录的excel文件夹里面,名"),
                          QStringLiteral("称为:人员信息.xlsx,请按里面格式填写相关信息。"),
                          QStringLiteral("2.选择自动生成编号,人员编号将由系统自动产生。"),
                          QStringLiteral("3.选择姓名重复提示,已经存在相同姓名时系统将提示是"),
                          QStringLiteral("否导入。"),
                          QStringLiteral("4.部分没有导入进来的资料可以用系统的修改功能来修"),
                          QStringLiteral("改。")},
                         host, parent)
{
}
