#pragma once
// The stock table sp_spkcb and the one service that writes it.
//
// One row per goods (spbh) and warehouse (ckbh): kcsl on hand, rksl received
// in total, cksl issued in total, qcsl the opening quantity. Names are not
// stored; every view joins the goods and the warehouse.
//
// Writers:
//  - the approval of a stock-moving document moves each line with
//    ApplyStockMovement, its unapproval and void take the line back with
//    ReverseStockMovement (the same counter goes down again);
//  - the approval of a stocktaking replaces the counted warehouse's rows
//    (StocktakingReplace), its unapproval and void put back the rows the
//    approval replaced (StocktakingRestore).
// Every function runs inside the caller's transaction and never commits on
// its behalf; the multi-row ones join it with a nested guard, so that a call
// without a transaction of the caller is still all or nothing.
//
// Quantities are rounded to the places of DisplaySettings.QuantityFormat:
// the stored value and the moved quantity before they are added, and the
// result. Stock may go negative; nothing refuses a movement for want of
// stock.
//
// On failure the error text is the message the calling command shows.
#include <QString>
#include <memory>

#include "common/DocumentKind.h"

// The refusal of every stock command on a warehouse with an unapproved
// stocktaking.
extern const QString StocktakingLockMessage;
// The refusal of unapproving or voiding a stocktaking after the counted
// warehouse's stock has changed since its approval.
extern const QString StocktakingRestoreRefusedMessage;
// "保存商品编号" + spbh + "时出现错误!": a stock row could not be written.
QString StockRowSaveError(const QString &spbh);

// ---------------------------------------------------------------- movements

// Moves qty of goods spbh in warehouse ckbh as approving a document of that
// direction does: StockIn adds qty to kcsl and rksl, StockOut takes it from
// kcsl and adds it to cksl. A missing row is appended with the moved values,
// the other counter and qcsl at 0. False (with StockRowSaveError(spbh)) when
// the row cannot be read or written, a stored counter is no number, the
// direction is None, or the goods or warehouse code is empty.
bool ApplyStockMovement(StockDirection dir, const QString &spbh, const QString &ckbh, double qty,
                        QString *error = nullptr);

// Takes an approved movement back (unapproval and void): StockIn takes qty
// from kcsl and rksl, StockOut adds it to kcsl and takes it from cksl. A
// missing row (removed by a stocktaking since) is appended with the negated
// values and qcsl 0.
bool ReverseStockMovement(StockDirection dir, const QString &spbh, const QString &ckbh, double qty,
                          QString *error = nullptr);

// The movements of one command. Same rules and messages as
// ApplyStockMovement and ReverseStockMovement, which go through it: each
// movement is one statement (the row appended, or its counters changed and
// rounded in SQL), prepared once for the connection and kept for every line
// and command after.
class StockMovementBatch {
public:
    StockMovementBatch();
    ~StockMovementBatch();
    StockMovementBatch(const StockMovementBatch &) = delete;
    StockMovementBatch &operator=(const StockMovementBatch &) = delete;

    bool apply(StockDirection dir, const QString &spbh, const QString &ckbh, double qty, QString *error = nullptr);
    bool reverse(StockDirection dir, const QString &spbh, const QString &ckbh, double qty, QString *error = nullptr);

private:
    bool move(StockDirection dir, const QString &spbh, const QString &ckbh, double qty, int sign, QString *error);
};

// ---------------------------------------------------------------- stocktaking lock

// True when the warehouse has a stocktaking that is saved but not approved
// (and not void). A failed test also answers true, with ok false and the
// reason in error, so that a command never goes on for want of an answer.
bool WarehouseHasOpenStocktaking(const QString &ckbh, bool *ok = nullptr, QString *error = nullptr);

// The test as the stock commands make it before they ask their question:
// true when the command may go on; otherwise false with the message to show
// (StocktakingLockMessage, or the reason the test failed).
bool StocktakingLockAllows(const QString &ckbh, QString *message = nullptr);

// ---------------------------------------------------------------- stocktaking

// Approval of stocktaking djbh: records every stock row of its warehouse as
// it stands, all four quantities included (table sp_sppdkcb, under djbh),
// then deletes those rows and writes one row per count line (id order):
// kcsl = qcsl = the rounded counted quantity pdsl, both counters 0. Goods of
// the warehouse without a line lose their row. Failures: "保存数据时出现错误!"
// (the stocktaking or its lines cannot be read, the record or the delete
// fails) or StockRowSaveError(spbh) (a row cannot be written, e.g. a goods
// counted twice).
bool StocktakingReplace(const QString &djbh, QString *error = nullptr);

// Whether the warehouse of stocktaking djbh still holds exactly the rows its
// approval wrote: one row per count line with kcsl = qcsl = the counted
// quantity and both counters 0, and no other row but rows of nothing (all
// four quantities 0) of goods without a count line: a goods moved in and
// taken back out since holds the stock it held after the approval. A later
// movement that stands, or another stocktaking of the warehouse, makes it
// false. ok false when the test itself failed. The unapproval and void of a
// stocktaking make this test before they ask their question.
bool StocktakingRowsUnchanged(const QString &djbh, bool *ok = nullptr, QString *error = nullptr);

// Unapproval and void of stocktaking djbh: when StocktakingRowsUnchanged,
// deletes the warehouse's rows (rows of nothing created since included) and
// puts back exactly the rows the approval recorded (goods dropped from the
// count and counters included; goods the count added lose their row again),
// then drops the record. Otherwise refuses with
// StocktakingRestoreRefusedMessage and writes nothing. Other failures as
// StocktakingReplace.
bool StocktakingRestore(const QString &djbh, QString *error = nullptr);
