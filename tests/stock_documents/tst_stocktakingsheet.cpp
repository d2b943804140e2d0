/*
 * Checks the count-sheet helpers against a seeded database. It covers loading one line per stock
 * row of a warehouse at a chosen price source, recalculating a line's difference and amounts with
 * rounding and refusals, reading a goods's book quantities from its stock row, and totalling the
 * counted amounts. init gives each test a fresh app directory, session and seed data. Each test
 * builds its own empty sheet with Sheet(), so tests share no dataset.
 */
#include <QtTest>

#include "StocktakingFixtures.h"
#include "TestSupport.h"
#include "platform/db/DataSet.h"
#include "stock_documents/StocktakingSheet.h"

// The count sheet as loaded from a warehouse's stock, the line arithmetic,
// and the book quantities of a goods taken from its stock row.
class TestStocktakingSheet : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;

    // The field list must be set before createDataSet, and both must come before any append or
    // load writes rows into the sheet.
    static std::unique_ptr<DataSet> Sheet()
    {
        auto sheet = std::make_unique<DataSet>();
        sheet->setFields(StocktakingSheet::CountSheetFields());
        sheet->createDataSet();
        return sheet;
    }

    // Values go through QVariant::toString, so 25.0 prints as "25" and an empty field as an empty
    // word. The row's text therefore keeps the field order of the list below.
    static QString Line(const DataSet &sheet, int row)
    {
        QStringList values;
        for (const char *f : {"spbh", "qcsl", "kcsl", "pdsl", "sysl", "dj", "qcje", "kcje", "pdje", "syje"})
            values << sheet.valueAt(row, QString::fromLatin1(f)).toString();
        return values.join(QLatin1Char(' '));
    }

private Q_SLOTS:
    void init()
    {
        // The app directory comes first so the session and the seed write into it; if it cannot be
        // made, the test stops with its error text.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        count::Session();
        count::Seed();
    }
    void cleanup() { m_app.reset(); }

    void loadsTheWarehousesRows()
    {
        auto sheet = Sheet();
        QString error;
        // Price source "2" is the purchase price (see priceBySource_data). The rows expected below
        // are in goods-code order.
        QVERIFY2(StocktakingSheet::LoadCountSheet(sheet.get(), QStringLiteral("一号库"), QStringLiteral("2"),
                                                  QStringLiteral("spcbj"), &error),
                 qPrintable(error));
        // One line per stock row of the warehouse, goods order; counted =
        // book, negative book counted as 0; amounts at the purchase price.
        QCOMPARE(sheet->recordCount(), 4);
        QCOMPARE(Line(*sheet, 0), QStringLiteral("SP01 0 10 10 0 2.5 0 25 25 0"));
        // A book of -3 is counted as 0, so the difference is 0 - (-3) = 3. The book amount is -3 ×
        // 2.5 = -7.5, and the difference amount is 3 × 2.5 = 7.5.
        QCOMPARE(Line(*sheet, 1), QStringLiteral("SP02 0 -3 0 3 2.5 0 -7.5 0 7.5"));
        // The opening quantity 5 is carried into the line: 5 × 2.5 = 12.5 opening amount, while
        // book and counted are 0.
        QCOMPARE(Line(*sheet, 2), QStringLiteral("SP03 5 0 0 0 2.5 12.5 0 0 0"));
        // The stock row of goods deleted since: empty goods texts, price 0.
        QCOMPARE(Line(*sheet, 3), QStringLiteral("SP99 0 4 4 0 0 0 0 0 0"));
        QVERIFY(sheet->valueAt(3, QStringLiteral("spmc")).toString().isEmpty());
        QCOMPARE(sheet->valueAt(0, QStringLiteral("spmc")).toString(), QStringLiteral("商品SP01"));
        QCOMPARE(sheet->valueAt(0, QStringLiteral("spflmc")).toString(), QStringLiteral("饮料"));
        QCOMPARE(sheet->valueAt(0, QStringLiteral("bz")).toString(), QString());
    }

    // Codes 1 to 7 each pick one price of SP01, with 7 giving 0. Any other code, the empty one
    // included, falls back to the cost price 1.25.
    void priceBySource_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("price");
        QTest::newRow("1 cost") << "1" << 1.25;
        QTest::newRow("2 purchase") << "2" << 2.5;
        QTest::newRow("3 quoted") << "3" << 3.75;
        QTest::newRow("4 lowest quoted") << "4" << 4.5;
        QTest::newRow("5 wholesale") << "5" << 5.25;
        QTest::newRow("6 retail") << "6" << 6.75;
        QTest::newRow("7 zero") << "7" << 0.0;
        QTest::newRow("other: the fallback, cost") << "x" << 1.25;
        QTest::newRow("empty: the fallback, cost") << "" << 1.25;
    }

    void priceBySource()
    {
        QFETCH(QString, code);
        QFETCH(double, price);
        auto sheet = Sheet();
        QVERIFY(StocktakingSheet::LoadCountSheet(sheet.get(), QStringLiteral("一号库"), code, QStringLiteral("spcbj")));
        // Row 0 is SP01, whose counted quantity is 10 (see loadsTheWarehousesRows). So the counted
        // amount is ten times the price; for code 5 that is 10 × 5.25 = 52.5.
        QCOMPARE(sheet->valueAt(0, QStringLiteral("dj")).toDouble(), price);
        QCOMPARE(sheet->valueAt(0, QStringLiteral("pdje")).toDouble(), 10 * price);
    }

    void unknownWarehouseLoadsNothingAndReplacesEverything()
    {
        auto sheet = Sheet();
        QVERIFY(StocktakingSheet::LoadCountSheet(sheet.get(), QStringLiteral("二号库"), QStringLiteral("2"),
                                                 QStringLiteral("spcbj")));
        // Loading 二号库 leaves exactly one line. The next load must drop that line rather than add
        // to it.
        QCOMPARE(sheet->recordCount(), 1);
        // A name is bound, never part of the statement.
        QVERIFY(StocktakingSheet::LoadCountSheet(sheet.get(), QStringLiteral("x' or '1'='1"), QStringLiteral("2"),
                                                 QStringLiteral("spcbj")));
        // A name that matches no warehouse yields 0 rows, which shows each load replaces the
        // sheet's previous contents.
        QCOMPARE(sheet->recordCount(), 0);
    }

    void recalculate_data()
    {
        QTest::addColumn<QVariant>("qcsl");
        QTest::addColumn<QVariant>("kcsl");
        QTest::addColumn<QVariant>("pdsl");
        QTest::addColumn<QVariant>("dj");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("line"); // pdsl sysl dj qcje kcje pdje syje
        // 7.004 rounds to 7, so the difference is 7 - 10 = -3 and the counted amount is 7 × 2.5 =
        // 17.5.
        QTest::newRow("counted below book") << QVariant(1) << QVariant(10) << QVariant(7.004) << QVariant(2.5)
                                            << QString() << "7 -3 2.5 2.5 25 17.5 -7.5";
        QTest::newRow("rounded quantity and price")
            << QVariant(0) << QVariant(2.345) << QVariant(3.333) << QVariant(1.005) << QString()
            << "3.33 0.98 1.01 0 2.37 3.36 0.99";
        QTest::newRow("empty counted and price are 0")
            << QVariant(0) << QVariant(4) << QVariant() << QVariant() << QString() << "0 -4 0 0 0 0 0";
        QTest::newRow("negative counted") << QVariant(0) << QVariant(4) << QVariant(-1) << QVariant(2)
                                          << StocktakingSheet::CountNegative << "";
        QTest::newRow("negative price") << QVariant(0) << QVariant(4) << QVariant(1) << QVariant(-0.5)
                                        << StocktakingSheet::PriceNegative << "";
        QTest::newRow("negative book, counted 0")
            << QVariant(0) << QVariant(-3) << QVariant(0) << QVariant(2) << QString() << "0 3 2 0 -6 0 6";
    }

    void recalculate()
    {
        QFETCH(QVariant, qcsl);
        QFETCH(QVariant, kcsl);
        QFETCH(QVariant, pdsl);
        QFETCH(QVariant, dj);
        QFETCH(QString, refusal);
        QFETCH(QString, line);
        auto sheet = Sheet();
        sheet->append();
        sheet->setValue(QStringLiteral("spbh"), QStringLiteral("SP01"));
        sheet->setValue(QStringLiteral("qcsl"), qcsl);
        sheet->setValue(QStringLiteral("kcsl"), kcsl);
        sheet->setValue(QStringLiteral("pdsl"), pdsl);
        sheet->setValue(QStringLiteral("dj"), dj);
        // An empty return means the line was accepted. Otherwise it is the refusal constant, and
        // the line's values are not checked.
        QCOMPARE(StocktakingSheet::RecalculateCountLine(*sheet, QStringLiteral("KP1")), refusal);
        if (!refusal.isEmpty())
            return;
        QStringList values;
        for (const char *f : {"pdsl", "sysl", "dj", "qcje", "kcje", "pdje", "syje"})
            values << QString::number(sheet->value(QString::fromLatin1(f)).toDouble());
        QCOMPARE(values.join(QLatin1Char(' ')), line);
        // On success the document number passed in is written into the line's djbh.
        QCOMPARE(sheet->value(QStringLiteral("djbh")).toString(), QStringLiteral("KP1"));
    }

    void bookOfAStockRow_data()
    {
        QTest::addColumn<QString>("spbh");
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("kcsl");
        QTest::addColumn<double>("qcsl");
        QTest::newRow("row of the warehouse") << "SP03" << "一号库" << true << 0.0 << 5.0;
        // The goods code is matched whatever its letter case, so sp01 finds SP01's row.
        QTest::newRow("code in another letter case") << "sp01" << "一号库" << true << 10.0 << 0.0;
        // SP01 has a row in 二号库 with a book quantity of 7; the other warehouse's row does not hide
        // it.
        QTest::newRow("row of another warehouse only") << "SP01" << "二号库" << true << 7.0 << 0.0;
        QTest::newRow("no row") << "SP04" << "一号库" << false << 0.0 << 0.0;
    }

    void bookOfAStockRow()
    {
        QFETCH(QString, spbh);
        QFETCH(QString, warehouse);
        QFETCH(bool, found);
        QFETCH(double, kcsl);
        QFETCH(double, qcsl);
        // Both outputs start at -1, so the not-found row shows the call itself set them to 0. ok
        // reports that the lookup ran and is expected even when no row is found.
        double k = -1, q = -1;
        bool ok = false;
        QCOMPARE(StocktakingSheet::StockRowBook(spbh, warehouse, &k, &q, &ok), found);
        QVERIFY(ok);
        QCOMPARE(k, kcsl);
        QCOMPARE(q, qcsl);
    }

    void countedTotalRoundsTheSum()
    {
        auto sheet = Sheet();
        // The lines carry only counted amounts and no goods codes. So the total is 1.004 + 2.003 +
        // 0.5 = 3.507, rounded to 3.51, and HasGoods finds no SP01.
        for (double pdje : {1.004, 2.003, 0.5}) {
            sheet->append();
            sheet->setValue(QStringLiteral("pdje"), pdje);
            QVERIFY(sheet->post());
        }
        QCOMPARE(StocktakingSheet::CountedTotal(*sheet), 3.51);
        QVERIFY(!StocktakingSheet::HasGoods(*sheet, QStringLiteral("SP01")));
    }
};

QTEST_MAIN(TestStocktakingSheet)
#include "tst_stocktakingsheet.moc"
