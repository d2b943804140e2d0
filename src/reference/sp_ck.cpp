/*
 * Warehouse codes, the stock test that blocks deletion, and the warehouse flat-list windows.
 * NextWarehouseCode reads every code beginning "CK", keeps the largest number behind the prefix
 * and formats that number plus one. The add dialog calls it only on confirm, when it fills the new
 * row's ckbh. Before a delete, the list window's DeleteAllowed passes the current row's ckbh to
 * WarehouseHasStock. The edit and find dialogs are the plain flat-list dialogs on WarehouseList().
 */
#include "reference/sp_ck.h"

#include <limits>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"

bool NextWarehouseCode(QString *code, QString *error)
{
    bool ok = false;
    // The numbers are parsed here rather than ordered in SQL: ordered as text, CK9999 would sort
    // after CK10000.
    QSqlQuery q = Db::Exec(QStringLiteral("select ckbh from sp_ckb where ckbh like 'CK%'"), {}, &ok, error);
    if (!ok)
        return false;
    qulonglong highest = 0;
    while (q.next()) {
        // mid(2) drops the "CK" prefix, so "CK0042" gives "0042" and then 42.
        const QString digits = q.value(0).toString().mid(2);
        // The explicit digit test keeps only plain digit strings, so "CK" alone or "CKA1" is
        // skipped rather than read.
        bool allDigits = !digits.isEmpty();
        for (const QChar c : digits)
            allDigits = allDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!allDigits)
            continue;
        bool readable = false;
        const qulonglong n = digits.toULongLong(&readable);
        // Unreadable means too many digits for qulonglong. The maximum itself is refused because
        // adding one to it would wrap to 0.
        if (!readable || n == std::numeric_limits<qulonglong>::max()) {
            if (error)
                *error = QStringLiteral("warehouse code %1 is out of range").arg(q.value(0).toString());
            return false;
        }
        highest = qMax(highest, n);
    }
    // Worked through: no rows leaves highest at 0, giving "CK0001". A highest of 41 gives
    // "CK0042", and 9999 gives "CK10000", since the padding never truncates.
    if (code)
        *code = QStringLiteral("CK") + QString::number(highest + 1).rightJustified(4, QLatin1Char('0'));
    return true;
}

bool WarehouseHasStock(const QString &warehouseCode, bool *ok, QString *error)
{
    // A missing row yields an invalid QVariant and so false; callers read ok to tell that apart
    // from a failed query.
    const QVariant found =
        Db::Scalar(QStringLiteral("select 1 from sp_spkcb where ckbh=? limit 1"), {warehouseCode}, ok, error);
    return found.isValid();
}

Tsp_ck_frm::Tsp_ck_frm(QWidget *parent) : FlatListWindow(WarehouseList(), parent) {}

FlatListAddDialog *Tsp_ck_frm::createAddDialog()
{
    return new Tsp_ckadd_frm(this);
}

FlatListEditDialog *Tsp_ck_frm::createEditDialog()
{
    return new Tsp_ckupdate_frm(this);
}

FlatListFindDialog *Tsp_ck_frm::createFindDialog()
{
    return new Tsp_ckfind_frm(this);
}

bool Tsp_ck_frm::DeleteAllowed()
{
    bool ok = false;
    QString error;
    // The test uses the code of the list query's current row, the row about to be deleted.
    const bool stocked = WarehouseHasStock(ADOQuery1->text(QStringLiteral("ckbh")), &ok, &error);
    if (!ok) {
        Msg::Failure(error, Msg::DeleteFailed); // a failed test deletes nothing
        return false;
    }
    if (stocked) {
        Msg::Info(QStringLiteral("这个仓库已经有商品库存信息了,不能删除!"));
        return false;
    }
    return true;
}

Tsp_ckadd_frm::Tsp_ckadd_frm(FlatListWindow *host) : FlatListAddDialog(WarehouseList(), host) {}

bool Tsp_ckadd_frm::newRowValues(QVariantMap *values)
{
    QString code;
    // No error pointer is passed, so the user sees only the generic message, not the reason.
    if (!NextWarehouseCode(&code)) {
        Msg::Info(QStringLiteral("自动生成仓库编号时出现错误!"));
        return false;
    }
    values->insert(QStringLiteral("ckbh"), code);
    return true;
}

Tsp_ckupdate_frm::Tsp_ckupdate_frm(FlatListWindow *host) : FlatListEditDialog(WarehouseList(), host) {}

Tsp_ckfind_frm::Tsp_ckfind_frm(FlatListWindow *host) : FlatListFindDialog(WarehouseList(), host) {}
