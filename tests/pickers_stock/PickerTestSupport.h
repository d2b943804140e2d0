#pragma once
// Fixture writers and helpers of the picker tests: goods with known prices,
// warehouses, stock rows, partner price rows, documents, a line dataset
// shaped like an entry dialog's, and a way to act inside a modal showing.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/DocumentKind.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

namespace PickerTest {

// Every goods carries these prices, so that a line price names its column.
constexpr double Cost = 1.25;      // spcbj
constexpr double Purchase = 2.5;   // spjj
constexpr double Quote = 3.75;     // spbj
constexpr double LowQuote = 4.5;   // spzdbj
constexpr double Wholesale = 5.25; // sppfj
constexpr double Retail = 6.75;    // spsj

struct Goods {
    QString spbh;
    QString spty = QStringLiteral("N");
    QString spflbh = QString();
    QVariant spkcxx = QVariant();
    QString sptxm = QString(); // default: "69" + spbh
    QString spdwmc = QStringLiteral("个");
};

inline bool AddGoods(const Goods &g)
{
    return Db::Change(QStringLiteral("insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spkcxx, "
                                     "spkcsx, spcbj, spjj, spbj, spzdbj, sppfj, spsj, spbz, spty) "
                                     "values (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {g.spbh, QStringLiteral("名称") + g.spbh,
                       g.sptxm.isEmpty() ? QStringLiteral("69") + g.spbh : g.sptxm, QStringLiteral("规格") + g.spbh,
                       g.spdwmc, g.spflbh, g.spflbh.isEmpty() ? QString() : QStringLiteral("分类") + g.spflbh,
                       g.spkcxx, Cost, Purchase, Quote, LowQuote, Wholesale, Retail, QStringLiteral("备注"), g.spty})
           == 1;
}

inline bool Exec(const QString &sql, const QVariantList &params = {})
{
    return Db::Change(sql, params) >= 0;
}

inline bool AddWarehouse(const QString &ckbh, const QString &ckmc)
{
    return Exec(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values (?, ?)"), {ckbh, ckmc});
}

inline bool AddStock(const QString &spbh, const QString &ckbh, double kcsl)
{
    return Exec(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl) values (?, ?, ?)"), {spbh, ckbh, kcsl});
}

inline bool AddCategory(const QString &flbh)
{
    return Exec(QStringLiteral("insert into sp_flb (flbh, flmc) values (?, ?)"),
                {flbh, QStringLiteral("分类") + flbh});
}

// A line dataset as the entry dialog of the kind holds it.
inline std::unique_ptr<DataSet> MakeLines(const DocumentKind &kind)
{
    static const QStringList texts = {"djbh", "spbh", "spmc", "sptxm", "spgg", "spdwmc", "spflbh", "spflmc", "bz",
                                      "sqdh", "dddh", "zhdh", "chdh"};
    QVector<DataSet::Field> fields;
    for (const QString &f : kind.lineFields)
        fields.push_back({f, texts.contains(f) ? DataSet::FieldKind::Text : DataSet::FieldKind::Float, 0});
    auto ds = std::make_unique<DataSet>();
    ds->setFields(fields);
    ds->createDataSet();
    return ds;
}

inline QStringList Column(const DataSet *ds, const QString &field)
{
    QStringList out;
    if (ds && ds->isOpen())
        for (int r = 0; r < ds->recordCount(); ++r)
            out << ds->valueAt(r, field).toString();
    return out;
}

// Makes the row whose field equals value current; false when there is none.
inline bool GoTo(DataSet *ds, const QString &value, const QString &field = QStringLiteral("spbh"))
{
    for (int r = 0; r < ds->recordCount(); ++r)
        if (ds->valueAt(r, field).toString() == value)
            return ds->moveTo(r);
    return false;
}

// Runs act on the modal dialog the next exec() shows; a dialog still shown
// afterwards is closed (rejected) so that the test never hangs.
inline void WhenShown(std::function<void(QDialog *)> act)
{
    QTimer::singleShot(0, qApp, [act] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTest::qFail("no modal dialog shown", __FILE__, __LINE__);
            return;
        }
        act(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace PickerTest
