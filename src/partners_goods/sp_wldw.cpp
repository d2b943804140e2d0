/*
 * Builds the partner list window from a MasterBrowser definition and routes its commands to the
 * partner dialogs. ListDefinition sets the commands, the right code each needs and the print menu
 * entries. The constructor rewires four print actions to this window's N*Click handlers, which
 * look up their entry by object name and print it. N4Click also moves the partner query row by row
 * while the report runs, then restores the earlier row. Import, add, edit and search each open a
 * modal dialog on the partner query; edit also gets ADOQuery3.
 */
#include "partners_goods/sp_wldw.h"

#include <QAction>
#include <QMenu>

#include "partners_goods/sp_wldwadd.h"
#include "partners_goods/sp_wldwdr.h"
#include "partners_goods/sp_wldwfind.h"
#include "partners_goods/sp_wldwupdate.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/WindowRegistry.h"

namespace {
MasterBrowser::Definition ListDefinition()
{
    MasterBrowser::Definition s = PartnerBrowserDefinition(MasterBrowser::Mode::List);
    s.formName = QStringLiteral("sp_wldw_frm");
    s.layoutName = QStringLiteral("wldwxx");
    s.exportTitle = QStringLiteral("往来单位信息");
    s.commands = {MasterBrowser::CmdAll,    MasterBrowser::CmdImport, MasterBrowser::CmdAdd,
                  MasterBrowser::CmdEdit,   MasterBrowser::CmdDelete, MasterBrowser::CmdFind,
                  MasterBrowser::CmdPrint,  MasterBrowser::CmdExport, MasterBrowser::CmdColumns,
                  MasterBrowser::CmdExit};
    // Commands without an entry here (print, columns, exit) get no right from this table; import
    // and add share one right code, and print items carry their own.
    s.rights = {{MasterBrowser::CmdAll, QStringLiteral("03b3f4z")},
                {MasterBrowser::CmdImport, QStringLiteral("03b3f1z")},
                {MasterBrowser::CmdAdd, QStringLiteral("03b3f1z")},
                {MasterBrowser::CmdEdit, QStringLiteral("03b3f2z")},
                {MasterBrowser::CmdDelete, QStringLiteral("03b3f3z")},
                {MasterBrowser::CmdFind, QStringLiteral("03b3f4z")},
                {MasterBrowser::CmdExport, QStringLiteral("03b3f7z")}};
    const QString list = QStringLiteral("sp_wldwxx.frf");
    const QString withContacts = QStringLiteral("sp_wldwxx_lxr.frf");
    // Each entry gives object name, caption, template, right code and a flag that is true only for
    // the two design entries N3 and N5; N2 has no caption, template or right.
    s.printItems = {
        {QStringLiteral("N1"), QStringLiteral("往来单位打印"), list, QStringLiteral("03b3f5z"), false},
        {QStringLiteral("N4"), QStringLiteral("往来单位-联系人打印"), withContacts, QStringLiteral("03b3f5z"), false},
        {QStringLiteral("N2"), QString(), QString(), QString(), false},
        {QStringLiteral("N3"), QStringLiteral("往来单位设计"), list, QStringLiteral("03b3f6z"), true},
        {QStringLiteral("N5"), QStringLiteral("往来单位-联系人设计"), withContacts, QStringLiteral("03b3f6z"), true}};
    return s;
}
} // namespace

Tsp_wldw_frm::Tsp_wldw_frm(QWidget *parent) : PartnerBrowser(ListDefinition(), parent)
{
    // Closed through 退出&Q or Esc only.
    OmitWindowButtons(this);
    // The menu items run this window's own handlers.
    const QVector<QPair<QString, void (Tsp_wldw_frm::*)()>> handlers{{QStringLiteral("N1"), &Tsp_wldw_frm::N1Click},
                                                                     {QStringLiteral("N4"), &Tsp_wldw_frm::N4Click},
                                                                     {QStringLiteral("N3"), &Tsp_wldw_frm::N3Click},
                                                                     {QStringLiteral("N5"), &Tsp_wldw_frm::N5Click}};
    // Every existing connection from the action to this window is dropped first, so a click runs
    // only the handler listed here, and only once.
    for (const auto &h : handlers)
        if (QAction *a = printAction(h.first)) {
            disconnect(a, &QAction::triggered, this, nullptr);
            connect(a, &QAction::triggered, this, h.second);
        }
    // The report's second data set is ADOQuery3, the query EditCommand also hands the edit dialog
    // with the partner query.
    frReport1.setDataSet(QStringLiteral("frDBDataSet2"), ADOQuery3);
}

const MasterBrowser::PrintItem &Tsp_wldw_frm::printItem(const QString &objectName) const
{
    for (const PrintItem &item : definition().printItems)
        if (item.objectName == objectName)
            return item;
    // An unknown name falls back to the first entry, N1; the definition always holds five entries,
    // so first() has an item.
    return definition().printItems.first();
}

void Tsp_wldw_frm::N1Click()
{
    // The list alone: the report reads the rows without moving the partner
    // query, so the contact query is left alone.
    frReport1.onMasterRow = nullptr;
    printReport(printItem(QStringLiteral("N1")));
}

void Tsp_wldw_frm::N4Click()
{
    // Each partner with its own contacts: moving the partner query to the row
    // being printed reloads the contact query the detail band reads.
    DataSet *partners = ADOQuery1;
    // A negative row number means there was no current row, and nothing is restored after
    // printing.
    const int keep = partners->recNo();
    frReport1.onMasterRow = [partners](int row) { partners->moveTo(row); };
    printReport(printItem(QStringLiteral("N4")));
    // Cleared after printing so later prints, such as N1, do not move the partner query.
    frReport1.onMasterRow = nullptr;
    if (keep >= 0)
        partners->moveTo(keep);
}

void Tsp_wldw_frm::N3Click()
{
    printReport(printItem(QStringLiteral("N3")));
}

void Tsp_wldw_frm::N5Click()
{
    printReport(printItem(QStringLiteral("N5")));
}

void Tsp_wldw_frm::ImportCommand()
{
    // Each dialog lives on the stack, runs modally and is destroyed when the command returns.
    Tsp_wldwdr_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_wldw_frm::AddCommand()
{
    Tsp_wldwadd_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_wldw_frm::EditCommand()
{
    Tsp_wldwupdate_frm dialog(ADOQuery1, ADOQuery3, this);
    dialog.exec();
}

void Tsp_wldw_frm::FindCommand()
{
    Tsp_wldwfind_frm dialog(ADOQuery1, this);
    dialog.exec();
}
