#include "engine/ApprovalService.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include "common/sp_public_unit.h"
#include "engine/DocumentNotices.h"
#include "engine/StockService.h"
#include "platform/db/Database.h"

const QString ApprovalService::SaveFailed = QStringLiteral("保存数据时出现错误!");

namespace {

// The stored header as far as the commands need it.
struct StoredHeader {
    QString sfsh, sfzf;
    QString ckbh, ckckbh, rkckbh;
};

enum class ReadResult { Found, Missing, Failed };

ReadResult ReadHeader(const DocumentKind &kind, const QString &djbh, StoredHeader *h)
{
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select * from %1 where djbh=? limit 1").arg(kind.headerTable()),
                           {djbh}, &ok);
    if (!ok)
        return ReadResult::Failed;
    if (!q.next())
        return ReadResult::Missing;
    const QSqlRecord r = q.record();
    const auto text = [&](const char *name) {
        const int i = r.indexOf(QLatin1String(name));
        return i < 0 ? QString() : q.value(i).toString();
    };
    h->sfsh = text("sfsh");
    h->sfzf = text("sfzf");
    h->ckbh = text("ckbh");
    h->ckckbh = text("ckckbh");
    h->rkckbh = text("rkckbh");
    return ReadResult::Found;
}

// The stocktaking lock of the warehouses the document moves; the refusal or
// empty. A failed test refuses as a failure.
QString LockRefusal(const DocumentKind &kind, ApprovalAction action, const StoredHeader &h)
{
    QStringList warehouses;
    QString message = kind.stocktakingLockMessage();
    if (kind.approval == ApprovalKind::WarehouseStock)
        warehouses << h.ckbh;
    else if (kind.approval == ApprovalKind::WarehouseTransfer)
        warehouses << h.rkckbh << h.ckckbh;
    else if (kind.approval == ApprovalKind::StocktakingReplace && action != ApprovalAction::Approve) {
        // A stocktaking being taken back (it is approved, so not the open one
        // itself) must not move the stock another count of its warehouse was
        // taken from, nor leave that warehouse with two open counts.
        warehouses << h.ckbh;
        message = StocktakingLockMessage;
    }
    for (const QString &ckbh : warehouses) {
        bool ok = true;
        const bool locked = WarehouseHasOpenStocktaking(ckbh, &ok);
        if (!ok)
            return ApprovalService::SaveFailed;
        if (locked)
            return message;
    }
    return QString();
}

// Everything the command tests on the stored header, in order.
QString Refusal(const DocumentKind &kind, ApprovalAction action, const QString &djbh, StoredHeader *h)
{
    switch (ReadHeader(kind, djbh, h)) {
    case ReadResult::Failed: return ApprovalService::SaveFailed;
    case ReadResult::Missing: return ApprovalService::EmptyMessage(action);
    case ReadResult::Found: break;
    }
    const QString state = ApprovalService::StateRefusal(action, h->sfsh, h->sfzf);
    if (!state.isEmpty())
        return state;
    const QString lock = LockRefusal(kind, action, *h);
    if (!lock.isEmpty())
        return lock;
    if (kind.approval == ApprovalKind::StocktakingReplace && action != ApprovalAction::Approve) {
        // The rows the approval replaced go back only onto the rows it wrote.
        bool ok = false;
        QString error;
        const bool unchanged = StocktakingRowsUnchanged(djbh, &ok, &error);
        if (!ok) {
            qWarning("stocktaking %s: %s", qPrintable(djbh), qPrintable(error));
            return ApprovalService::SaveFailed;
        }
        if (!unchanged)
            return StocktakingRestoreRefusedMessage;
    }
    return QString();
}

struct StoredLine {
    QString key;   // spbh; dh of a money line
    double amount; // sl rounded by QuantityFormat; bckje rounded by AmountFormat
};

bool ReadLines(const DocumentKind &kind, const QString &djbh, QVector<StoredLine> *lines)
{
    const bool money = kind.approval == ApprovalKind::SettlementPaid;
    const QString sql = money ? QStringLiteral("select dh, bckje from %1 where djbh=? order by id")
                              : QStringLiteral("select spbh, sl from %1 where djbh=? order by id");
    bool ok = false;
    QSqlQuery q = Db::Exec(sql.arg(kind.lineTable()), {djbh}, &ok);
    if (!ok)
        return false;
    while (q.next()) {
        // A quantity is taken as text, read as a number and rounded to the
        // quantity mask before it moves anything.
        const double value = q.value(1).toString().toDouble();
        lines->append({q.value(0).toString(), money ? RoundAmount(value) : RoundQuantity(value)});
    }
    return true;
}

// One line's stock movement: the approval's, or its reversal. The batch
// prepares its statements once for all the lines of the command.
bool MoveLine(StockMovementBatch &batch, ApprovalAction action, StockDirection dir, const QString &spbh,
              const QString &ckbh, double qty, QString *err)
{
    return action == ApprovalAction::Approve ? batch.apply(dir, spbh, ckbh, qty, err)
                                             : batch.reverse(dir, spbh, ckbh, qty, err);
}

// The effect of the command on stock or settled amounts; false with the
// message of the failing line.
bool ApplyEffect(const DocumentKind &kind, ApprovalAction action, const QString &djbh, const StoredHeader &h,
                 const QVector<StoredLine> &lines, QString *message)
{
    QString err;
    const auto lineFailed = [&](const QString &key) {
        *message = err.isEmpty() ? kind.approvalLineError(key) : err;
        return false;
    };
    switch (kind.approval) {
    case ApprovalKind::StatusOnly:
        return true;
    case ApprovalKind::WarehouseStock: {
        StockMovementBatch batch;
        for (const StoredLine &line : lines)
            if (!MoveLine(batch, action, kind.direction, line.key, h.ckbh, line.amount, &err))
                return lineFailed(line.key);
        return true;
    }
    case ApprovalKind::WarehouseTransfer: {
        // Out of the issuing warehouse first, then into the receiving one.
        StockMovementBatch batch;
        for (const StoredLine &line : lines)
            if (!MoveLine(batch, action, StockDirection::StockOut, line.key, h.ckckbh, line.amount, &err)
                || !MoveLine(batch, action, StockDirection::StockIn, line.key, h.rkckbh, line.amount, &err))
                return lineFailed(line.key);
        return true;
    }
    case ApprovalKind::StocktakingReplace: {
        const bool ok = action == ApprovalAction::Approve ? StocktakingReplace(djbh, &err)
                                                          : StocktakingRestore(djbh, &err);
        if (!ok)
            *message = err.isEmpty() ? ApprovalService::SaveFailed : err;
        return ok;
    }
    case ApprovalKind::SettlementPaid: {
        const double sign = action == ApprovalAction::Approve ? 1.0 : -1.0;
        if (kind.settledKind.isEmpty()) {
            *message = ApprovalService::SaveFailed;
            return false;
        }
        // The settled amount is kept on the decimal value: repeated adding
        // and taking off of amounts like 0.7 and 0.1 must not leave a trace
        // such as 0.7999999999999999 that reads as still open.
        RegisterRoundingSqlFunction();
        const QString sql =
            QStringLiteral("update %1 set yje=sp_round(yje+?, 9) where djbh=?").arg(kind.settledHeaderTable());
        for (const StoredLine &line : lines) {
            // A number naming no document changes nothing and is no failure.
            if (Db::Change(sql, {sign * line.amount, line.key}) < 0) {
                *message = kind.approvalLineError(line.key);
                return false;
            }
        }
        return true;
    }
    }
    return true;
}

// The flag and audit columns the command writes.
QVariantMap NewHeaderValues(ApprovalAction action)
{
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVariantMap v;
    switch (action) {
    case ApprovalAction::Approve:
        v.insert(QStringLiteral("sfsh"), QStringLiteral("Y"));
        v.insert(QStringLiteral("shrbh"), CurrentOperator.OperatorCode);
        v.insert(QStringLiteral("shrxm"), CurrentOperator.OperatorName);
        v.insert(QStringLiteral("shrq"), now);
        break;
    case ApprovalAction::Unapprove:
        v.insert(QStringLiteral("sfsh"), QStringLiteral("N"));
        v.insert(QStringLiteral("shrbh"), QStringLiteral(""));
        v.insert(QStringLiteral("shrxm"), QStringLiteral(""));
        v.insert(QStringLiteral("shrq"), QVariant());
        break;
    case ApprovalAction::Void:
        v.insert(QStringLiteral("sfzf"), QStringLiteral("Y"));
        v.insert(QStringLiteral("zfrbh"), CurrentOperator.OperatorCode);
        v.insert(QStringLiteral("zfrxm"), CurrentOperator.OperatorName);
        v.insert(QStringLiteral("zfrq"), now);
        break;
    }
    return v;
}

bool WriteHeader(const DocumentKind &kind, ApprovalAction action, const QString &djbh, const QVariantMap &values)
{
    QStringList sets;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        sets << it.key() + QStringLiteral("=?");
        params << it.value();
    }
    params << djbh;
    const QString from = action == ApprovalAction::Approve ? QStringLiteral("sfsh='N' and sfzf='N'")
                                                           : QStringLiteral("sfsh='Y' and sfzf='N'");
    const QString sql = QStringLiteral("update %1 set %2 where djbh=? and %3")
                            .arg(kind.headerTable(), sets.join(QLatin1Char(',')), from);
    return Db::Change(sql, params) == 1;
}

} // namespace

QString ApprovalService::EmptyMessage(ApprovalAction action)
{
    switch (action) {
    case ApprovalAction::Approve: return QStringLiteral("没有要审核的数据!");
    case ApprovalAction::Unapprove: return QStringLiteral("没有要反审的数据!");
    case ApprovalAction::Void: return QStringLiteral("没有要作废的数据!");
    }
    return QString();
}

QString ApprovalService::StateRefusal(ApprovalAction action, const QString &sfsh, const QString &sfzf)
{
    const QString yes = QStringLiteral("Y"), no = QStringLiteral("N");
    switch (action) {
    case ApprovalAction::Approve:
        if (sfsh == yes)
            return QStringLiteral("此单据已经审核!");
        break;
    case ApprovalAction::Unapprove:
        if (sfsh == no)
            return QStringLiteral("此单据还没有审核,不能进行反审操作!");
        if (sfzf == yes)
            return QStringLiteral("此单据已经作废,不能进行反审操作!");
        break;
    case ApprovalAction::Void:
        if (sfsh == no)
            return QStringLiteral("此单据还没有审核,不能作废,如不需要请直接删除!");
        if (sfzf == yes)
            return QStringLiteral("此单据已经作废!");
        break;
    }
    return QString();
}

ApprovalCheck ApprovalService::Check(const DocumentKind &kind, ApprovalAction action, const QString &djbh)
{
    ApprovalCheck c;
    StoredHeader h;
    c.message = Refusal(kind, action, djbh, &h);
    if (!c.message.isEmpty())
        return c;
    bool hasLines = true;
    if (kind.approval == ApprovalKind::SettlementPaid) {
        bool ok = false;
        const QVariant n = Db::Scalar(QStringLiteral("select count(*) from %1 where djbh=?").arg(kind.lineTable()),
                                      {djbh}, &ok);
        if (!ok) {
            c.message = SaveFailed;
            return c;
        }
        hasLines = n.toInt() > 0;
    }
    c.allowed = true;
    c.question = kind.approvalQuestion(action, hasLines);
    return c;
}

bool ApprovalService::Run(const DocumentKind &kind, ApprovalAction action, const QString &djbh, QString *message,
                          QVariantMap *written)
{
    QString dummy;
    QString &msg = message ? *message : dummy;
    Db::TransactionGuard tx;
    if (!tx.started()) {
        msg = SaveFailed;
        return false;
    }
    StoredHeader h;
    msg = Refusal(kind, action, djbh, &h);
    if (!msg.isEmpty())
        return false;
    QVector<StoredLine> lines;
    if (kind.approval != ApprovalKind::StatusOnly && kind.approval != ApprovalKind::StocktakingReplace
        && !ReadLines(kind, djbh, &lines)) {
        msg = SaveFailed;
        return false;
    }
    if (!ApplyEffect(kind, action, djbh, h, lines, &msg))
        return false; // the guard rolls back
    const QVariantMap values = NewHeaderValues(action);
    if (!WriteHeader(kind, action, djbh, values) || !tx.commit()) {
        msg = SaveFailed;
        return false;
    }
    DocumentNotices::announce(ChangeOf(action), kind.code, djbh);
    if (written)
        *written = values;
    msg.clear();
    return true;
}
