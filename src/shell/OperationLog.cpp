/*
 * Keeps the log table sp_czrzb bounded and appends rows to it through Db's statement helpers. Each
 * row is stamped with the operator and with this computer's cached name and address.
 */
#include "shell/OperationLog.h"

#include <QDateTime>

#include "common/DateFormats.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "shell/HostInfo.h"

bool TrimOperationLog(QString *error)
{
    bool ok = false;
    const QVariant rows = Db::Scalar(QStringLiteral("select count(*) as jns from sp_czrzb"), {}, &ok, error);
    if (!ok)
        return false;
    // With 2001 rows, the 500 lowest ids go and 1501 remain. With exactly 2000 rows, nothing is
    // deleted.
    if (rows.toInt() <= OperationLogLimit)
        return true;
    // Only a negative change count means failure.
    return Db::Change(QStringLiteral("delete from sp_czrzb where id in "
                                     "(select id from sp_czrzb order by id limit ?)"),
                      {OperationLogTrim}, error)
           >= 0;
}

bool AppendOperationLog(const Tsp_user &op, const QString &description, QString *error)
{
    const LocalHost &host = ThisComputer();
    // Succeeds only when exactly one row was inserted.
    return Db::Change(QStringLiteral("insert into sp_czrzb (czrq, czybh, czyxm, nrms, jsjmc, ipdz) "
                                     "values (?, ?, ?, ?, ?, ?)"),
                      {QDateTime::currentDateTime().toString(DateFormats::DateTime), op.OperatorCode,
                       op.OperatorName, description, host.name, host.address},
                      error)
           == 1;
}
