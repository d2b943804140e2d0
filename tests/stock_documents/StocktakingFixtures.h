#pragma once
// Reference rows and stock of the stocktaking tests: persons, two
// warehouses, goods with a distinct value in every price column, stock rows,
// and readers of stock rows and stored count lines.
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QtTest>

#include "common/sp_public_unit.h"
#include "platform/db/Database.h"

namespace count {

// Price columns of every goods: spcbj 1.25, spjj 2.5, spbj 3.75, spzdbj 4.5,
// sppfj 5.25, spsj 6.75.
constexpr double Cost = 1.25;
constexpr double Purchase = 2.5;
constexpr double Retail = 6.75;

inline void Exec(const QString &sql, const QVariantList &params = {})
{
    bool ok = false;
    QString error;
    Db::Exec(sql, params, &ok, &error);
    QVERIFY2(ok, qPrintable(sql + QStringLiteral(" : ") + error));
}

inline void AddGoods(const QString &spbh, const QString &barcode, const QString &spty = QStringLiteral("N"))
{
    Exec(QStringLiteral("insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spcbj, spjj, spbj, "
                        "spzdbj, sppfj, spsj, spty) values (?, ?, ?, ?, '个', '01', '饮料', 1.25, 2.5, 3.75, 4.5, "
                        "5.25, 6.75, ?)"),
         {spbh, QStringLiteral("商品") + spbh, barcode, QStringLiteral("规格") + spbh, spty});
}

inline void SetStock(const QString &spbh, const QString &ckbh, double kcsl, double rksl = 0, double cksl = 0,
                     double qcsl = 0)
{
    Exec(QStringLiteral("insert or replace into sp_spkcb (spbh, ckbh, kcsl, rksl, cksl, qcsl) values (?, ?, ?, ?, ?, ?)"),
         {spbh, ckbh, kcsl, rksl, cksl, qcsl});
}

// Persons RY01 (active) and RY02 (disabled); warehouses 一号库 CK01 and 二号库
// CK02; goods SP01..SP04 (barcodes 690001.., SP04 780004) and the disabled
// SP05. Stock of 一号库: SP01 10 (received 12, issued 2, opening 0), SP02 -3
// (issued 3), SP03 0 (opening 5, issued 5), and the row of the deleted goods
// SP99 4; 二号库: SP01 7.
inline void Seed()
{
    Exec(QStringLiteral("insert into sp_ryb (rybh, ryxm, ryty) values ('RY01', '张经办', 'N'), ('RY02', '停用人', 'Y')"));
    Exec(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values ('CK01', '一号库'), ('CK02', '二号库')"));
    AddGoods(QStringLiteral("SP01"), QStringLiteral("690001"));
    AddGoods(QStringLiteral("SP02"), QStringLiteral("690002"));
    AddGoods(QStringLiteral("SP03"), QStringLiteral("690003"));
    AddGoods(QStringLiteral("SP04"), QStringLiteral("780004"));
    AddGoods(QStringLiteral("SP05"), QStringLiteral("690005"), QStringLiteral("Y"));
    SetStock(QStringLiteral("SP01"), QStringLiteral("CK01"), 10, 12, 2, 0);
    SetStock(QStringLiteral("SP02"), QStringLiteral("CK01"), -3, 0, 3, 0);
    SetStock(QStringLiteral("SP03"), QStringLiteral("CK01"), 0, 0, 5, 5);
    SetStock(QStringLiteral("SP99"), QStringLiteral("CK01"), 4, 4, 0, 0);
    SetStock(QStringLiteral("SP01"), QStringLiteral("CK02"), 7, 7, 0, 0);
}

inline void Session()
{
    DisplaySettings.QuantityFormat = QStringLiteral("0.##");
    DisplaySettings.PriceFormat = QStringLiteral("0.##");
    DisplaySettings.AmountFormat = QStringLiteral("0.##");
    CurrentOperator.OperatorCode = QStringLiteral("00000");
    CurrentOperator.OperatorName = QStringLiteral("管理员");
    CurrentOperator.Rights.clear();
    CurrentCompany.CompanyName = QStringLiteral("测试商贸公司");
}

// A stock row as "kcsl rksl cksl qcsl", or "none".
inline QString StockText(const QString &spbh, const QString &ckbh)
{
    QSqlQuery q = Db::Exec(QStringLiteral("select kcsl, rksl, cksl, qcsl from sp_spkcb where spbh=? and ckbh=?"),
                           {spbh, ckbh});
    if (!q.next())
        return QStringLiteral("none");
    return QStringLiteral("%1 %2 %3 %4")
        .arg(q.value(0).toDouble())
        .arg(q.value(1).toDouble())
        .arg(q.value(2).toDouble())
        .arg(q.value(3).toDouble());
}

// Every stock row of a warehouse as "spbh kcsl rksl cksl qcsl", goods order.
inline QStringList WarehouseRows(const QString &ckbh)
{
    QStringList rows;
    QSqlQuery q = Db::Exec(QStringLiteral("select spbh from sp_spkcb where ckbh=? order by spbh"), {ckbh});
    while (q.next())
        rows << q.value(0).toString() + QLatin1Char(' ') + StockText(q.value(0).toString(), ckbh);
    return rows;
}

inline int Count(const QString &sql, const QVariantList &params = {})
{
    return Db::Scalar(sql, params).toInt();
}

} // namespace count
