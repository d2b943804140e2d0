#include "engine/StockService.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>
#include <QtGlobal>
#include <cmath>

#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "platform/faults/Faults.h"

const QString StocktakingLockMessage =
    QStringLiteral("此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
const QString StocktakingRestoreRefusedMessage =
    QStringLiteral("盘点审核之后此仓库的库存已经有了变动,不能恢复盘点前的库存!");

namespace {

const QString SaveDataError = QStringLiteral("保存数据时出现错误!");

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// A stored quantity read as a number. An empty value or text that is no
// number fails.
bool readNumber(const QVariant &v, double *out)
{
    if (v.isNull())
        return false;
    bool ok = true;
    double d = 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        d = v.toDouble();
        break;
    default:
        d = v.toString().trimmed().toDouble(&ok);
    }
    if (!ok || !std::isfinite(d))
        return false;
    *out = d;
    return true;
}

// The same, rounded to the quantity setting.
bool readQuantity(const QVariant &v, double *out)
{
    if (!readNumber(v, out))
        return false;
    *out = RoundQuantity(*out);
    return true;
}

// A quantity read where an empty value counts 0 (count lines).
double lineQuantity(const QVariant &v)
{
    double d = 0;
    return readQuantity(v, &d) ? d : 0.0;
}

bool sameQuantity(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * qMax(1.0, qMax(std::fabs(a), std::fabs(b)));
}

// Codes compare as the database compares them: ASCII letters without case.
QString codeKey(const QString &code)
{
    QString key = code;
    for (QChar &c : key)
        if (c.unicode() < 128)
            c = c.toLower();
    return key;
}

struct CountLine {
    QString spbh;
    double pdsl = 0; // counted, rounded
    double pdslAsStored = 0;
};

struct Stocktaking {
    QString ckbh;
    QVector<CountLine> lines;
};

// The warehouse and the count lines of a stocktaking, in line order.
bool readStocktaking(const QString &djbh, Stocktaking *out, QString *error)
{
    bool ok = false;
    QString dbError;
    QSqlQuery head = Db::Exec(QStringLiteral("select ckbh from sp_sppdb where djbh=? limit 1"), {djbh}, &ok, &dbError);
    if (!ok || !head.next()) {
        if (!ok)
            qWarning("stocktaking %s: %s", qPrintable(djbh), qPrintable(dbError));
        setError(error, SaveDataError);
        return false;
    }
    out->ckbh = head.value(0).toString();
    head.finish();
    if (out->ckbh.isEmpty()) {
        setError(error, SaveDataError);
        return false;
    }
    QSqlQuery lines = Db::Exec(
        QStringLiteral("select spbh, pdsl from sp_sppdjlb where djbh=? order by id"), {djbh}, &ok, &dbError);
    if (!ok) {
        qWarning("stocktaking %s: %s", qPrintable(djbh), qPrintable(dbError));
        setError(error, SaveDataError);
        return false;
    }
    out->lines.clear();
    while (lines.next())
        out->lines.push_back({lines.value(0).toString(), lineQuantity(lines.value(1)), lines.value(1).toDouble()});
    return true;
}

// Approval: records the warehouse's rows as they stand (every column) under
// the stocktaking's number, deletes them and writes one row per count line
// with kcsl = qcsl = the rounded counted quantity.
bool replaceWarehouse(const QString &djbh, const Stocktaking &st, QString *error)
{
    Db::TransactionGuard tx; // joins the caller's transaction
    QString dbError;
    const auto failed = [&] {
        qWarning("stocktaking of %s: %s", qPrintable(st.ckbh), qPrintable(dbError));
        setError(error, SaveDataError);
        return false;
    };
    if (!tx.started() || Db::Change(QStringLiteral("delete from sp_sppdkcb where djbh=?"), {djbh}, &dbError) < 0
        || Db::Change(QStringLiteral("insert into sp_sppdkcb (djbh, spbh, ckbh, kcsl, rksl, cksl, qcsl) "
                                     "select ?, spbh, ckbh, kcsl, rksl, cksl, qcsl from sp_spkcb where ckbh=? "
                                     "order by rowid"),
                      {djbh, st.ckbh}, &dbError)
               < 0
        || Db::Change(QStringLiteral("delete from sp_spkcb where ckbh=?"), {st.ckbh}, &dbError) < 0)
        return failed();
    for (const CountLine &line : st.lines) {
        if (Db::Change(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, qcsl) values (?, ?, ?, ?)"),
                       {line.spbh, st.ckbh, line.pdsl, line.pdsl}, &dbError)
            != 1) {
            qWarning("stocktaking row %s: %s", qPrintable(line.spbh), qPrintable(dbError));
            setError(error, StockRowSaveError(line.spbh));
            return false;
        }
    }
    QString commitError;
    if (!tx.commit(&commitError)) {
        setError(error, SaveDataError);
        return false;
    }
    return true;
}

// Unapproval and void: the rows the approval recorded take the place of the
// warehouse's rows, exactly as they were stored, and the record is dropped.
bool restoreWarehouse(const QString &djbh, const Stocktaking &st, QString *error)
{
    Db::TransactionGuard tx; // joins the caller's transaction
    QString dbError;
    if (!tx.started() || Db::Change(QStringLiteral("delete from sp_spkcb where ckbh=?"), {st.ckbh}, &dbError) < 0
        || Db::Change(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, rksl, cksl, qcsl) "
                                     "select spbh, ckbh, kcsl, rksl, cksl, qcsl from sp_sppdkcb where djbh=? "
                                     "order by id"),
                      {djbh}, &dbError)
               < 0
        || Db::Change(QStringLiteral("delete from sp_sppdkcb where djbh=?"), {djbh}, &dbError) < 0) {
        qWarning("stocktaking of %s: %s", qPrintable(st.ckbh), qPrintable(dbError));
        setError(error, SaveDataError);
        return false;
    }
    QString commitError;
    if (!tx.commit(&commitError)) {
        setError(error, SaveDataError);
        return false;
    }
    return true;
}

// What the approval wrote compared with the rows the warehouse holds now.
bool rowsAsWritten(const Stocktaking &st, bool *ok, QString *error)
{
    *ok = false;
    // The counted quantity as the approval rounded it, or as stored on the
    // line (the quantity setting may have changed since).
    QHash<QString, const CountLine *> expected;
    for (const CountLine &line : st.lines) {
        const QString key = codeKey(line.spbh);
        if (expected.contains(key)) { // a goods counted twice was never written by an approval
            *ok = true;
            return false;
        }
        expected.insert(key, &line);
    }
    const auto counted = [](double stored, const CountLine *line) {
        return sameQuantity(stored, line->pdsl) || sameQuantity(stored, line->pdslAsStored);
    };
    bool good = false;
    QString dbError;
    QSqlQuery rows = Db::Exec(QStringLiteral("select spbh, kcsl, rksl, cksl, qcsl from sp_spkcb where ckbh=?"),
                              {st.ckbh}, &good, &dbError);
    if (!good) {
        setError(error, dbError);
        return false;
    }
    *ok = true;
    int count = 0;
    while (rows.next()) {
        double kcsl = 0, rksl = 0, cksl = 0, qcsl = 0;
        if (!readNumber(rows.value(1), &kcsl) || !readNumber(rows.value(2), &rksl)
            || !readNumber(rows.value(3), &cksl) || !readNumber(rows.value(4), &qcsl))
            return false;
        const auto it = expected.constFind(codeKey(rows.value(0).toString()));
        if (it == expected.constEnd()) {
            // A goods the approval wrote no row for, moved in and taken back
            // out since: a row of nothing is the same stock as no row.
            if (sameQuantity(kcsl, 0) && sameQuantity(rksl, 0) && sameQuantity(cksl, 0) && sameQuantity(qcsl, 0))
                continue;
            return false;
        }
        ++count;
        if (!counted(kcsl, *it) || !counted(qcsl, *it) || !sameQuantity(rksl, 0) || !sameQuantity(cksl, 0))
            return false;
    }
    return count == expected.size();
}

} // namespace

QString StockRowSaveError(const QString &spbh)
{
    return QStringLiteral("保存商品编号") + spbh + QStringLiteral("时出现错误!");
}

// ------------------------------------------------------------------ movements

// A movement changes the goods' row in the warehouse in one statement: each
// counter it touches becomes round(round(stored) + moved) in SQL (sp_round:
// the program's rounding on the decimal value; a stored counter that is no
// number fails the statement). Only when there is no row is one appended.
// The statements are prepared once for the connection and kept for every
// later line and command.
namespace {
QSqlQuery *updateStatement(StockDirection dir, QString *error)
{
    static const QString in = QStringLiteral(
        "update sp_spkcb set kcsl = sp_round(sp_round(kcsl, :places) + :onhand, :places), rksl = sp_round(sp_round(rksl, :places) + :moved, :places) "
        "where spbh = :spbh and ckbh = :ckbh");
    static const QString out = QStringLiteral(
        "update sp_spkcb set kcsl = sp_round(sp_round(kcsl, :places) + :onhand, :places), cksl = sp_round(sp_round(cksl, :places) + :moved, :places) "
        "where spbh = :spbh and ckbh = :ckbh");
    return Db::Prepared(dir == StockDirection::StockIn ? in : out, error);
}

QSqlQuery *appendStatement(StockDirection dir, QString *error)
{
    static const QString in =
        QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, rksl, qcsl) values (?, ?, ?, ?, 0)");
    static const QString out =
        QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, cksl, qcsl) values (?, ?, ?, ?, 0)");
    return Db::Prepared(dir == StockDirection::StockIn ? in : out, error);
}
} // namespace

StockMovementBatch::StockMovementBatch()
{
    RegisterRoundingSqlFunction();
}

StockMovementBatch::~StockMovementBatch() = default;

bool StockMovementBatch::apply(StockDirection dir, const QString &spbh, const QString &ckbh, double qty,
                               QString *error)
{
    return move(dir, spbh, ckbh, qty, +1, error);
}

bool StockMovementBatch::reverse(StockDirection dir, const QString &spbh, const QString &ckbh, double qty,
                                 QString *error)
{
    return move(dir, spbh, ckbh, qty, -1, error);
}

// sign +1: the approval's movement; -1: its reversal.
bool StockMovementBatch::move(StockDirection dir, const QString &spbh, const QString &ckbh, double qty, int sign,
                              QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (!reason.isEmpty())
            Fault::Technical(reason, QStringLiteral("stock movement of ") + spbh);
        setError(error, StockRowSaveError(spbh));
        return false;
    };
    if (dir == StockDirection::None || spbh.isEmpty() || ckbh.isEmpty() || !std::isfinite(qty))
        return fail(QString());
    const double q = RoundQuantity(qty);
    const double onHandChange = (dir == StockDirection::StockIn ? q : -q) * sign;
    const double counterChange = q * sign;
    const int places = PlacesOfMask(DisplaySettings.QuantityFormat);

    QString reason;
    QSqlQuery *update = updateStatement(dir, &reason);
    if (!update)
        return fail(reason);
    update->bindValue(QStringLiteral(":places"), places);
    update->bindValue(QStringLiteral(":onhand"), onHandChange);
    update->bindValue(QStringLiteral(":moved"), counterChange);
    update->bindValue(QStringLiteral(":spbh"), spbh);
    update->bindValue(QStringLiteral(":ckbh"), ckbh);
    if (!update->exec())
        return fail(Db::ErrorText(*update));
    const int changed = update->numRowsAffected();
    if (changed == 1)
        return true;
    if (changed != 0)
        return fail(QStringLiteral("%1 rows changed").arg(changed));
    QSqlQuery *append = appendStatement(dir, &reason);
    if (!append)
        return fail(reason);
    append->bindValue(0, spbh);
    append->bindValue(1, ckbh);
    append->bindValue(2, onHandChange);
    append->bindValue(3, counterChange);
    if (!append->exec() || append->numRowsAffected() != 1)
        return fail(Db::ErrorText(*append));
    return true;
}

bool ApplyStockMovement(StockDirection dir, const QString &spbh, const QString &ckbh, double qty, QString *error)
{
    return StockMovementBatch().apply(dir, spbh, ckbh, qty, error);
}

bool ReverseStockMovement(StockDirection dir, const QString &spbh, const QString &ckbh, double qty, QString *error)
{
    return StockMovementBatch().reverse(dir, spbh, ckbh, qty, error);
}

bool WarehouseHasOpenStocktaking(const QString &ckbh, bool *ok, QString *error)
{
    bool good = false;
    const QVariant found = Db::Scalar(
        QStringLiteral("select 1 from sp_sppdb where sfsh<>'Y' and sfzf<>'Y' and ckbh=? limit 1"), {ckbh}, &good, error);
    if (ok)
        *ok = good;
    return !good || found.isValid();
}

bool StocktakingLockAllows(const QString &ckbh, QString *message)
{
    bool ok = false;
    QString error;
    if (!WarehouseHasOpenStocktaking(ckbh, &ok, &error))
        return true;
    setError(message, ok ? StocktakingLockMessage : error);
    return false;
}

bool StocktakingReplace(const QString &djbh, QString *error)
{
    Stocktaking st;
    if (!readStocktaking(djbh, &st, error))
        return false;
    return replaceWarehouse(djbh, st, error);
}

bool StocktakingRowsUnchanged(const QString &djbh, bool *ok, QString *error)
{
    bool good = false;
    Stocktaking st;
    bool same = false;
    if (readStocktaking(djbh, &st, error))
        same = rowsAsWritten(st, &good, error);
    if (ok)
        *ok = good;
    return good && same;
}

bool StocktakingRestore(const QString &djbh, QString *error)
{
    Stocktaking st;
    if (!readStocktaking(djbh, &st, error))
        return false;
    bool ok = false;
    QString testError;
    const bool same = rowsAsWritten(st, &ok, &testError);
    if (!ok) {
        qWarning("stocktaking %s: %s", qPrintable(djbh), qPrintable(testError));
        setError(error, SaveDataError);
        return false;
    }
    if (!same) {
        setError(error, StocktakingRestoreRefusedMessage);
        return false;
    }
    return restoreWarehouse(djbh, st, error);
}
