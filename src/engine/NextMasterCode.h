#pragma once
// Codes of persons, trading partners and goods drawn while automatic
// numbering is on: the series' prefix and a serial of at least six digits
// ("RY000012"; past 999999 the serial simply gets more digits, "RY1000000").
// The serial never restarts by itself; only data clearing deletes a series
// row, after which the next draw starts again from 1.
#include <QString>

#include "engine/NumberSeries.h"

// One master series: its sp_lsh row, the prefix, and the master table whose
// key column a drawn code must not already be in.
struct MasterSeries {
    QString series;         // sp_lsh.dh
    QString displayName;    // sp_lsh.mc of a new row
    QString prefix;
    QString table;
    QString keyField;
    QString failureMessage; // shown when the first draw fails
};

inline const MasterSeries PersonnelSeries{QStringLiteral("RYBH"), QStringLiteral("人员编号"),
                                          QStringLiteral("RY"), QStringLiteral("sp_ryb"), QStringLiteral("rybh"),
                                          QStringLiteral("生成人员编号时出现错误!")};
inline const MasterSeries PartnerSeries{QStringLiteral("WLDWBH"), QStringLiteral("往来单位编号"),
                                        QStringLiteral("DW"), QStringLiteral("sp_wldwb"), QStringLiteral("wldwbh"),
                                        QStringLiteral("生成往来单位编号时出现错误!")};
inline const MasterSeries GoodsSeries{QStringLiteral("SPBH"), QStringLiteral("商品编号"), QStringLiteral("SP"),
                                      QStringLiteral("sp_spb"), QStringLiteral("spbh"),
                                      QStringLiteral("生成商品编号时出现错误!")};

// True when the add dialogs draw codes ("自动生成编号" of the settings).
bool AutoNumberingOn();

// The code of a serial: prefix + the serial zero-padded to six digits.
QString MasterCodeText(const QString &prefix, qint64 serial);

// Draws the next free code of the series. Runs inside the caller's save
// transaction (and refuses to run outside one): the series row is created on
// first use with lsh "0", advanced by one, and advanced again while the
// master table already holds the code, so codes typed by hand are stepped
// over. A rollback of the caller's transaction takes the serial back.
NumberDraw NextMasterCode(const MasterSeries &series);
