/*
 * Grid columns and browser definitions for personnel. PersonnelDefinition sets the table, key,
 * deactivated field, department tree and columns that every personnel form shares.
 * PersonnelPickerDefinition adds the picker's commands and rights to it. The file-local
 * ListDefinition adds the list window's layout name, export title, full command set, rights and
 * print items for Tsp_ry_frm. Each command override opens its dialog modally on the browser's
 * ADOQuery1, and the dialog writes through that query.
 */
#include "reference/sp_ry.h"

#include "reference/sp_ryadd.h"
#include "reference/sp_rydr.h"
#include "reference/sp_ryfind.h"
#include "reference/sp_ryupdate.h"

QVector<DBGridColumn> PersonnelColumns()
{
    auto col = [](const char *field, const char *title, int width) {
        DBGridColumn c;
        c.fieldName = QString::fromLatin1(field);
        // Titles go through fromUtf8 because the source literals are UTF-8 text, while field names
        // stay Latin-1.
        c.title = QString::fromUtf8(title);
        c.width = width;
        return c;
    };
    DBGridColumn code = col("rybh", "人员编号", 60);
    // The footers under the code column show the "记录数" label and the row count.
    code.footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    return {code,
            col("ryxm", "人员姓名", 60),
            col("rybm", "所在部门", 60),
            col("ryzw", "职位名称", 60),
            col("ryty", "停用", 40),
            col("rybz", "备注", 150)};
}

MasterBrowser::Definition PersonnelDefinition(MasterBrowser::Mode mode, const QString &formName)
{
    MasterBrowser::Definition s;
    s.mode = mode;
    s.formName = formName;
    s.caption = QStringLiteral("人员信息");
    s.table = QStringLiteral("sp_ryb");
    s.keyField = QStringLiteral("rybh");
    s.inactiveField = QStringLiteral("ryty");
    s.treeField = QStringLiteral("bmbh");
    s.tree = TreeListKind::Departments;
    s.columns = PersonnelColumns();
    // The first two columns, code and name, stay in view while the grid scrolls sideways.
    s.frozenCols = 2;
    return s;
}

MasterBrowser::Definition PersonnelPickerDefinition(const QString &formName)
{
    MasterBrowser::Definition s = PersonnelDefinition(MasterBrowser::Mode::Picker, formName);
    s.commands = {MasterBrowser::CmdAll,    MasterBrowser::CmdAdd,    MasterBrowser::CmdEdit,
                  MasterBrowser::CmdDelete, MasterBrowser::CmdSelect, MasterBrowser::CmdFind,
                  MasterBrowser::CmdExit};
    // Only add, edit and delete carry rights here; the picker's other commands have no entry.
    s.rights = {{MasterBrowser::CmdAdd, QStringLiteral("03a2f1z")},
                {MasterBrowser::CmdEdit, QStringLiteral("03a2f2z")},
                {MasterBrowser::CmdDelete, QStringLiteral("03a2f3z")}};
    return s;
}

namespace {
MasterBrowser::Definition ListDefinition()
{
    MasterBrowser::Definition s = PersonnelDefinition(MasterBrowser::Mode::List, QStringLiteral("sp_ry_frm"));
    s.layoutName = QStringLiteral("ryxx");
    s.exportTitle = QStringLiteral("人员信息");
    s.commands = {MasterBrowser::CmdAll,    MasterBrowser::CmdImport, MasterBrowser::CmdAdd,
                  MasterBrowser::CmdEdit,   MasterBrowser::CmdDelete, MasterBrowser::CmdFind,
                  MasterBrowser::CmdPrint,  MasterBrowser::CmdExport, MasterBrowser::CmdColumns,
                  MasterBrowser::CmdExit};
    // Import shares its right string with add, so whoever may add personnel may also import them.
    s.rights = {{MasterBrowser::CmdAll, QStringLiteral("03a2f4z")},
                {MasterBrowser::CmdImport, QStringLiteral("03a2f1z")},
                {MasterBrowser::CmdAdd, QStringLiteral("03a2f1z")},
                {MasterBrowser::CmdEdit, QStringLiteral("03a2f2z")},
                {MasterBrowser::CmdDelete, QStringLiteral("03a2f3z")},
                {MasterBrowser::CmdFind, QStringLiteral("03a2f4z")},
                {MasterBrowser::CmdExport, QStringLiteral("03a2f7z")}};
    // N2 carries no caption, file or right; only N1 and N3 name a report file, and both use the
    // same one.
    s.printItems = {{QStringLiteral("N1"), QStringLiteral("人员打印"), QStringLiteral("sp_ryxx.frf"),
                     QStringLiteral("03a2f5z"), false},
                    {QStringLiteral("N2"), QString(), QString(), QString(), false},
                    {QStringLiteral("N3"), QStringLiteral("人员设计"), QStringLiteral("sp_ryxx.frf"),
                     QStringLiteral("03a2f6z"), true}};
    return s;
}
} // namespace

Tsp_ry_frm::Tsp_ry_frm(QWidget *parent) : MasterBrowser(ListDefinition(), parent)
{
}

void Tsp_ry_frm::N1Click()
{
    // The items are picked by position: index 0 is N1 and index 2 is N3, so reordering printItems
    // changes what these menu entries do.
    printReport(definition().printItems.at(0));
}

void Tsp_ry_frm::N3Click()
{
    printReport(definition().printItems.at(2));
}

void Tsp_ry_frm::ImportCommand()
{
    // exec() blocks until the dialog closes. The dialog gets the browser's list query, so what it
    // writes appears in this window.
    Tsp_rydr_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_ry_frm::AddCommand()
{
    Tsp_ryadd_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_ry_frm::EditCommand()
{
    Tsp_ryupdate_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_ry_frm::FindCommand()
{
    Tsp_ryfind_frm dialog(ADOQuery1, this);
    dialog.exec();
}
