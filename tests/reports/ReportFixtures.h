#pragma once
// Documents written straight into the test database for the report tests,
// and small helpers that drive a report window through its criteria dialog.
//
// The same seven documents go into the tables of each kind asked for
// (purchase requisitions, orders, receipts, returns and exchanges, sales
// quotations, orders and shipments; May 2024; partners S1 and S2; the
// warehouse only where the kind has one, the requisition link only on purchase
// orders, receipts, returns and exchanges, the receipt link CJ1 on the lines
// of return and exchange D1, the order link XD1 on the lines of shipment D1):
//   D1 2024-05-01 00:00  S1  approved  A库  dept 0001      G1 10 x 2, G2 5 x 3 (from requisition CS1)
//   D2 2024-05-31 23:59  S2            B库  dept 00010001  G1 4 x 2.5
//   D3 2024-06-01 00:00  S1            A库                 G1 100 x 1     (the day after the range)
//   D4 2024-04-30        S1            A库                 G1 1 x 1       (the day before)
//   D5 2024-05-15        S1  void      A库                 G3 7 x 1
//   D6 2024-05-20        S2            C库  dept 0002      G3 3 x 2, G3 -3 x 1 (quantities sum to 0),
//                                                          G4 0.1 x 10, 0.2 x 10, -0.3 x 5 (sum 0 after
//                                                          rounding, not in binary)
//   D7 2024-05-10        S1            B库                 no lines
// Goods: G1 螺丝 (category 0001), G2 螺母 (category 00010001, below 0001),
// G3 垫片 (0002), G4 垫圈 (0002, goods remark 进口).
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtTest>
#include <memory>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/ReportTemplate.h"
#include "reports/CriteriaDialog.h"
#include "reports/ReportPair.h"

namespace reportfx {

inline bool Exec(const QString &sql, const QVariantList &params = {})
{
    QString error;
    bool ok = false;
    Db::Exec(sql, params, &ok, &error);
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(error));
    return ok;
}

inline void Session()
{
    DisplaySettings.QuantityFormat = QStringLiteral("0.##");
    DisplaySettings.PriceFormat = QStringLiteral("0.##");
    DisplaySettings.AmountFormat = QStringLiteral("0.##");
    CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    CurrentCompany.CompanyName = QStringLiteral("测试商贸公司");
}

struct Line {
    const char *spbh;
    double sl;
    double dj;
};

struct Doc {
    const char *djbh;
    const char *kdrq;
    const char *wldwbh;
    bool approved;
    bool isVoid;
    const char *ckmc;
    const char *bmbh;
    QVector<Line> lines;
};

inline const QVector<Doc> &Docs()
{
    static const QVector<Doc> docs{
        {"D1", "2024-05-01", "S1", true, false, "A库", "0001", {{"G1", 10, 2}, {"G2", 5, 3}}},
        {"D2", "2024-05-31 23:59:00", "S2", false, false, "B库", "00010001", {{"G1", 4, 2.5}}},
        {"D3", "2024-06-01 00:00:00", "S1", false, false, "A库", "", {{"G1", 100, 1}}},
        {"D4", "2024-04-30", "S1", false, false, "A库", "", {{"G1", 1, 1}}},
        {"D5", "2024-05-15", "S1", false, true, "A库", "", {{"G3", 7, 1}}},
        {"D6", "2024-05-20", "S2", false, false, "C库", "0002",
         {{"G3", 3, 2}, {"G3", -3, 1}, {"G4", 0.1, 10}, {"G4", 0.2, 10}, {"G4", -0.3, 5}}},
        {"D7", "2024-05-10", "S1", false, false, "B库", "", {}},
    };
    return docs;
}

// Writes the documents of one kind ("cgsq", "cgdd", "cgzh", "cgth", "cghh",
// "xsbj", "xsdd" or "xsch").
inline bool InsertDocuments(const QString &kind)
{
    const QString header = QStringLiteral("sp_%1b").arg(kind);
    const QString lines = QStringLiteral("sp_%1jlb").arg(kind);
    bool ok = true;
    for (const Doc &d : Docs()) {
        const QString supplier = QString::fromLatin1(d.wldwbh) == QLatin1String("S1") ? QStringLiteral("供应商甲")
                                                                                      : QStringLiteral("供应商乙");
        ok = ok && Exec(QStringLiteral("insert into %1 (djbh, kdrq, wldwbh, wldwmc, jbrbh, jbrxm, sfsh, sfzf) "
                                       "values (?, ?, ?, ?, 'P1', '张三', ?, ?)")
                            .arg(header),
                        {QString::fromLatin1(d.djbh), QString::fromLatin1(d.kdrq), QString::fromLatin1(d.wldwbh),
                         supplier, d.approved ? "Y" : "N", d.isVoid ? "Y" : "N"});
        if (kind == QLatin1String("cgzh") || kind == QLatin1String("cgth") || kind == QLatin1String("cghh")
            || kind == QLatin1String("xsch") || kind == QLatin1String("xsth") || kind == QLatin1String("xshh"))
            ok = ok && Exec(QStringLiteral("update %1 set ckmc=? where djbh=?").arg(header),
                            {QString::fromUtf8(d.ckmc), QString::fromLatin1(d.djbh)});
        if (kind == QLatin1String("cgsq"))
            ok = ok && Exec(QStringLiteral("update sp_cgsqb set bmbh=? where djbh=?"),
                            {QString::fromLatin1(d.bmbh), QString::fromLatin1(d.djbh)});
        for (const Line &l : d.lines) {
            const QString spbh = QString::fromLatin1(l.spbh);
            ok = ok && Exec(QStringLiteral("insert into %1 (djbh, spbh, spmc, sl, dj, je, bz) "
                                           "values (?, ?, ?, ?, ?, ?, ?)")
                                .arg(lines),
                            {QString::fromLatin1(d.djbh), spbh, QStringLiteral("行") + spbh, l.sl, l.dj, l.sl * l.dj,
                             QStringLiteral("行备注")});
        }
    }
    const bool followsReceipt = kind == QLatin1String("cgth") || kind == QLatin1String("cghh");
    if (kind == QLatin1String("cgdd") || kind == QLatin1String("cgzh") || followsReceipt)
        ok = ok && Exec(QStringLiteral("update %1 set sqdh='CS1' where djbh='D1'").arg(lines));
    if (followsReceipt)
        ok = ok && Exec(QStringLiteral("update %1 set zhdh='CJ1' where djbh='D1'").arg(lines));
    const bool followsShipment = kind == QLatin1String("xsth") || kind == QLatin1String("xshh");
    if (kind == QLatin1String("xsch") || followsShipment)
        ok = ok && Exec(QStringLiteral("update %1 set dddh='XD1' where djbh='D1'").arg(lines));
    if (followsShipment)
        ok = ok && Exec(QStringLiteral("update %1 set chdh='XC1' where djbh='D1'").arg(lines));
    return ok;
}

inline bool InsertGoods()
{
    return Exec(QStringLiteral("insert into sp_spb (spbh, spmc, spflbh, spflmc, spdwmc, spbz) values "
                               "('G1', '螺丝', '0001', '五金', '个', ''), "
                               "('G2', '螺母', '00010001', '小五金', '个', ''), "
                               "('G3', '垫片', '0002', '辅料', '片', ''), "
                               "('G4', '垫圈', '0002', '辅料', '片', '进口')"))
           && Exec(QStringLiteral("insert into sp_dwb (dwmc) values ('片'), ('个')"))
           && Exec(QStringLiteral("insert into sp_jzfsb (jzfs) values ('月结'), ('现金')"))
           && Exec(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values ('W1', 'A库'), ('W2', 'B库'), "
                                  "('W3', 'C库')"));
}

// The set-up every report test starts from: a fresh database with the goods,
// units, settlement ways and warehouses of InsertGoods, the session of
// Session() and a message recorder. A test's init() calls openReportTest()
// and then writes its documents; its cleanup() calls closeTestApp().
class ReportTestFixture : public TestAppFixture {
protected:
    void openReportTest()
    {
        openTestApp();
        if (QTest::currentTestFailed())
            return;
        Session();
        QVERIFY(InsertGoods());
    }
};

// Sets the dialog's boxes by control name ("Edit55" -> "S1"), the document
// dates to May 2024 and runs 确定&Y.
inline void RunMay(CriteriaDialog &dialog, const QMap<QString, QString> &boxes = {})
{
    const int dates = dialog.indexOf(QStringLiteral("DateTimePicker1"));
    dialog.fromDate(dates)->setDate(QDate(2024, 5, 1));
    dialog.toDate(dates)->setDate(QDate(2024, 5, 31));
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        const int i = dialog.indexOf(it.key());
        QVERIFY2(i >= 0, qPrintable(it.key()));
        dialog.setText(i, it.value());
    }
    dialog.SpeedButton1Click();
}

// The detail rows as "djbh:spbh".
inline QStringList DetailRows(const DataSet *ds)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r)
        out << ds->valueAt(r, QStringLiteral("djbh")).toString() + QLatin1Char(':')
                   + ds->valueAt(r, QStringLiteral("spbh")).toString();
    return out;
}

// What a detail report shows of the documents in May (as DetailRows gives
// it), with or without the void D5.
inline QStringList MayDetailRows(bool withVoid = false)
{
    QStringList rows{"D1:G1", "D1:G2", "D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4", "D7:"};
    if (withVoid)
        rows.insert(3, QStringLiteral("D5:G3"));
    return rows;
}

// What a summary report shows of the documents in May (as SummaryRows gives
// it), with or without the void D5.
inline QStringList MaySummaryRows(bool withVoid = false)
{
    return {"=0/0/0", "G1=14/30/2.14", "G2=5/15/3", withVoid ? "G3=7/10/1.43" : "G3=0/3/0", "G4=0/1.5/0"};
}

// The summary rows as the grid shows them: "spbh=quantity/amount/average",
// or "spbh=quantity" where the report shows quantities only.
inline QStringList SummaryRows(const DBGridEh *grid)
{
    const DataSetModel *m = grid->dataModel();
    const int code = grid->columnIndex(QStringLiteral("spbh"));
    const int qty = grid->columnIndex(QStringLiteral("sumsl"));
    const int amount = grid->columnIndex(QStringLiteral("sumwqsje"));
    const int avg = grid->columnIndex(QStringLiteral("avgwqsdj"));
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->displayText(r, code) + QLatin1Char('=') + m->displayText(r, qty)
                   + (amount < 0 ? QString()
                                 : QLatin1Char('/') + m->displayText(r, amount) + QLatin1Char('/')
                                       + m->displayText(r, avg));
    return out;
}

// Footer line 2 of the count, quantity and amount columns: "count|qty|amount",
// or "count|qty" where the report shows quantities only.
inline QString Footers(const DBGridEh *grid, const QString &qtyField, const QString &amountField)
{
    const int amount = grid->columnIndex(amountField);
    return grid->footerText(1, 0) + QLatin1Char('|') + grid->footerText(1, grid->columnIndex(qtyField))
           + (amount < 0 ? QString() : QLatin1Char('|') + grid->footerText(1, amount));
}

// A report window, shown, with its criteria dialog shown.
struct Pair {
    std::unique_ptr<ReportWindow> window;
    std::unique_ptr<CriteriaDialog> dialog;
};

template <class Window, class Dialog>
Pair OpenPair()
{
    Pair p;
    p.window = std::make_unique<Window>();
    p.window->show();
    p.dialog = std::make_unique<Dialog>(p.window.get());
    p.dialog->show();
    return p;
}

// A report window made by the registry (a kind's, KindWindows.h), shown,
// with its criteria dialog shown.
inline Pair OpenPair(std::unique_ptr<ReportWindow> window)
{
    Pair p;
    p.window = std::move(window);
    p.window->show();
    p.dialog.reset(p.window->CreateCriteriaDialog());
    p.dialog->show();
    return p;
}

// Summary units end in "hz" ("cgzhhz"), detail units in "mx".
inline bool IsSummary(const QString &unit)
{
    return unit.endsWith(QLatin1String("hz"));
}

// The rows of a report as DetailRows or SummaryRows give them.
inline QStringList Rows(const Pair &p, const QString &unit)
{
    return IsSummary(unit) ? SummaryRows(p.window->DBGridEh1) : DetailRows(p.window->ADOQuery1);
}

// The count, quantity and amount footers of a report: "count|qty|amount".
inline QString FooterLine(const Pair &p, const QString &unit)
{
    return IsSummary(unit) ? Footers(p.window->DBGridEh1, QStringLiteral("sumsl"), QStringLiteral("sumwqsje"))
                           : Footers(p.window->DBGridEh1, QStringLiteral("sl"), QStringLiteral("je"));
}

// The window's shipped template (resources/report/<unit>.frf): it carries
// Memo100 and Memo18, its title Memo1 is the caption, and every data object
// prints a field of the window's query.
inline void VerifyShippedTemplate(const ReportWindow &window)
{
    TfrTemplate t;
    QString error;
    QVERIFY2(t.load(SourcePath(QStringLiteral("resources/") + window.definition().templatePath()), &error),
             qPrintable(error));
    QVERIFY(t.object(QStringLiteral("Memo100")) && t.object(QStringLiteral("Memo18")));
    QVERIFY(t.object(QStringLiteral("Memo1")) && t.object(QStringLiteral("Memo1"))->text == window.definition().caption);
    int bound = 0;
    for (const TfrObject &o : std::as_const(t.objects)) {
        if (o.band != TfrBandType::MasterData)
            continue;
        const QString field = o.text.mid(1, o.text.size() - 2);
        QVERIFY2(o.text.startsWith(QLatin1Char('[')) && window.ADOQuery1->hasField(field), qPrintable(o.text));
        ++bound;
    }
    QVERIFY(bound > 0);
}

} // namespace reportfx
