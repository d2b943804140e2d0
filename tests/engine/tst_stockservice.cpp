/*
 * Tests the routines that write the stock table sp_spkcb: single and batched movements, the
 * stocktaking lock on a warehouse, and the replacement of a counted warehouse's rows and their
 * later restoring. Each test slot runs against a fresh application directory and database that
 * init builds and cleanup throws away, so no stock rows carry over between tests. Expected rows
 * are written with R, and the helpers from StockTestSupport seed and read rows in the order kcsl,
 * rksl, cksl, qcsl. Data-driven slots pair a _data table with a slot that fetches one row per run.
 */
#include <QtTest>

#include "../pickers_stock/StockTestSupport.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "engine/StockService.h"
#include "platform/db/Database.h"

using namespace StockTest;

// Registers the enum with the meta-type system so that addColumn and QFETCH can hold a
// StockDirection in a QVariant; the tables that store the direction as an int do not need it.
Q_DECLARE_METATYPE(StockDirection)

// The stock table's one writer: movements, their reversal, the stocktaking
// lock, and the replacement and restoring of a counted warehouse.
class TestStockService : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;

    // Builds the expected row of an existing stock entry, arguments in the column order kcsl,
    // rksl, cksl, qcsl. Because exists is always true, a missing row is checked through
    // StockRow(...).exists instead.
    static Row R(double kcsl, double rksl, double cksl, double qcsl) { return {true, kcsl, rksl, cksl, qcsl}; }

    // Two goods and two warehouses: W1 holds G1 5 (received) and G2 3; W2
    // holds G1 7.
    void stockedWarehouses()
    {
        QVERIFY(SetStock("G1", "W1", 5, 5, 0, 0));
        // The helper takes kcsl, rksl, cksl, qcsl in that order, so G2 in W1 holds 3 after 4
        // received and 1 issued.
        QVERIFY(SetStock("G2", "W1", 3, 4, 1, 0));
        QVERIFY(SetStock("G1", "W2", 7, 7, 0, 0));
    }

private Q_SLOTS:
    void init()
    {
        // A new directory for each test gives each one its own empty stock table.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        // Every test starts with two decimal places; tests that need another mask set it after
        // this.
        DisplaySettings.QuantityFormat = QStringLiteral("0.##");
    }

    void cleanup()
    {
        m_app.reset();
    }

    // ---------------------------------------------------------------- movements

    void movement_data()
    {
        // Each row is run on "G1"/"W1" and checked against the resulting kcsl, rksl and cksl, with
        // qcsl always expected to stay 0.
        QTest::addColumn<bool>("existing"); // G1 in W1 already holds kcsl 2, rksl 4, cksl 2, qcsl 0
        QTest::addColumn<StockDirection>("dir");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("kcsl");
        QTest::addColumn<double>("rksl");
        QTest::addColumn<double>("cksl");

        QTest::newRow("in creates the row") << false << StockDirection::StockIn << false << 5.0 << 5.0 << 5.0 << 0.0;
        QTest::newRow("out creates the row below zero")
            << false << StockDirection::StockOut << false << 3.0 << -3.0 << 0.0 << 3.0;
        // Worked from the existing row 2/4/2: receiving 5 gives kcsl 2+5=7, rksl 4+5=9, and cksl
        // stays 2.
        QTest::newRow("in adds") << true << StockDirection::StockIn << false << 5.0 << 7.0 << 9.0 << 2.0;
        QTest::newRow("out subtracts and counts issued")
            << true << StockDirection::StockOut << false << 1.5 << 0.5 << 4.0 << 3.5;
        // Issuing 7 from 2 gives kcsl -5 with no refusal, and cksl rises from 2 to 9.
        QTest::newRow("out beyond stock goes negative")
            << true << StockDirection::StockOut << false << 7.0 << -5.0 << 4.0 << 9.0;
        // Taking back a receipt of 4 runs the receipt backwards: kcsl 2-4=-2 and rksl 4-4=0, and
        // cksl is untouched.
        QTest::newRow("in taken back lowers received") << true << StockDirection::StockIn << true << 4.0 << -2.0
                                                       << 0.0 << 2.0;
        QTest::newRow("out taken back lowers issued") << true << StockDirection::StockOut << true << 2.0 << 4.0
                                                      << 4.0 << 0.0;
        // With no row yet, taking back a receipt creates one whose kcsl and rksl are both -4.
        QTest::newRow("in taken back on a missing row")
            << false << StockDirection::StockIn << true << 4.0 << -4.0 << -4.0 << 0.0;
        QTest::newRow("out taken back on a missing row")
            << false << StockDirection::StockOut << true << 4.0 << 4.0 << 0.0 << -4.0;
    }

    void movement()
    {
        QFETCH(bool, existing);
        QFETCH(StockDirection, dir);
        QFETCH(bool, reverse);
        QFETCH(double, qty);
        QFETCH(double, kcsl);
        QFETCH(double, rksl);
        QFETCH(double, cksl);
        if (existing)
            QVERIFY(SetStock("G1", "W1", 2, 4, 2, 0));
        QString error;
        const bool ok = reverse ? ReverseStockMovement(dir, "G1", "W1", qty, &error)
                                : ApplyStockMovement(dir, "G1", "W1", qty, &error);
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(StockRow("G1", "W1"), R(kcsl, rksl, cksl, 0));
        // Whatever the case, one call never leaves more than the single G1/W1 row.
        QCOMPARE(StockRowCount(), 1);
    }

    void movementBackToZeroKeepsTheRow()
    {
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, "G1", "W1", 4));
        QVERIFY(ApplyStockMovement(StockDirection::StockOut, "G1", "W1", 4));
        // A row whose stock returns to 0 stays in the table, with both counters still showing the
        // 4 moved each way.
        QCOMPARE(StockRow("G1", "W1"), R(0, 4, 4, 0));
    }

    void movementFindsTheRowWithoutLetterCase()
    {
        QVERIFY(SetStock("G1", "W1", 2, 2));
        // Lowercase codes still update the stored "G1"/"W1" row: the count stays 1 and the row
        // goes from 2/2 to 3/3.
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, "g1", "w1", 1));
        QCOMPARE(StockRowCount(), 1);
        QCOMPARE(StockRow("G1", "W1"), R(3, 3, 0, 0));
    }

    void rounding_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("kcsl");
        QTest::addColumn<double>("rksl");

        // Rounding is done on the decimal value, so 1.005 becomes 1.01 even though its binary
        // double lies just below 1.005.
        QTest::newRow("two places, half away from zero") << "0.##" << 0.0 << 1.005 << 1.01 << 1.01;
        QTest::newRow("binary noise of a sum removed") << "0.##" << 0.1 << 0.2 << 0.3 << 0.2;
        QTest::newRow("whole numbers") << "0" << 0.0 << 2.5 << 3.0 << 3.0;
        // Under "0.#" the stored 1.26 first becomes 1.3, then 1.3+1 gives 2.3; rksl started at 0,
        // so it ends at 1.
        QTest::newRow("stored value rounded before adding") << "0.#" << 1.26 << 1.0 << 2.3 << 1.0;
        // With an empty mask nothing is rounded and the quantity is stored exactly as passed in.
        QTest::newRow("no mask read yet: as given") << "" << 0.0 << 1.23456 << 1.23456 << 1.23456;
    }

    void rounding()
    {
        QFETCH(QString, mask);
        QFETCH(double, stored);
        QFETCH(double, qty);
        QFETCH(double, kcsl);
        QFETCH(double, rksl);
        DisplaySettings.QuantityFormat = mask;
        // A zero stored value means no row is seeded, so the movement has to create it.
        if (stored != 0)
            QVERIFY(SetStock("G1", "W1", stored, 0));
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, "G1", "W1", qty));
        const Row r = StockRow("G1", "W1");
        // Exact: the stored value is what the mask shows, no binary noise.
        QVERIFY2(r.kcsl == kcsl, qPrintable(QString::number(r.kcsl, 'g', 17)));
        QVERIFY2(r.rksl == rksl, qPrintable(QString::number(r.rksl, 'g', 17)));
    }

    // Each counter the movement touches becomes round(round(stored) + moved)
    // by the quantity mask, half away from zero on the decimal value, in both
    // directions and when taken back; a stored text counter is read as a
    // number. Expected values worked out by hand.
    void roundingOfEveryMovement_data()
    {
        QTest::addColumn<QString>("mask");
        // The stored values are pasted into the insert as raw SQL, so a row can hold an unrounded
        // number, a quoted text or an expression such as 0.1 + 0.2.
        QTest::addColumn<QString>("storedOnHand"); // SQL literal
        QTest::addColumn<QString>("storedCounter");
        // The direction is carried as an int here and cast back to StockDirection in the test.
        QTest::addColumn<int>("dir");
        QTest::addColumn<bool>("back");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("kcsl");
        QTest::addColumn<double>("counter");
        const int in = int(StockDirection::StockIn), out = int(StockDirection::StockOut);
        // The moved quantity is rounded as well: 10.005 becomes 10.01 and 2.675 becomes 2.68, so
        // kcsl = 10.01-2.68 = 7.33 and cksl = 0.13+2.68 = 2.81.
        QTest::newRow("issue: 10.005 and 0.125 rounded, 2.675 moved")
            << "0.##" << "10.005" << "0.125" << out << false << 2.675 << 7.33 << 2.81;
        // 1.005 rounds to 1.01, and taking back a receipt of 2.5 gives 1.01-2.5 = -1.49 for both
        // kcsl and rksl.
        QTest::newRow("receipt taken back below zero") << "0.##" << "1.005" << "1.005" << in << true << 2.5 << -1.49 << -1.49;
        // Half away from zero turns -2.5 into -3 and 0.5 into 1, so kcsl = -3+1 = -2 and rksl =
        // 0+1 = 1.
        QTest::newRow("whole numbers, negative half") << "0" << "-2.5" << "0" << in << false << 0.5 << -2.0 << 1.0;
        // Under "0.#", -0.25 becomes -0.3, 0.15 becomes 0.2 and 0.35 becomes 0.4; taking back an
        // issue adds to kcsl (-0.3+0.2 = -0.1) and subtracts from cksl (0.4-0.2 = 0.2).
        QTest::newRow("issue taken back") << "0.#" << "-0.25" << "0.35" << out << true << 0.15 << -0.1 << 0.2;
        // The padded text ' 3.25 ' is read as 3.25 and rounds to 3.3, and 1.04 rounds to 1.0, so
        // kcsl = 4.3.
        QTest::newRow("text counter read as a number") << "0.#" << "' 3.25 '" << "0" << in << false << 1.04 << 4.3 << 1.0;
        // With three places 0.0004 rounds to 0, so the issue changes nothing: kcsl stays at 0.0005
        // rounded to 0.001 and cksl stays 0.
        QTest::newRow("three places, movement rounds to nothing")
            << "0.###" << "0.0005" << "0" << out << false << 0.0004 << 0.001 << 0.0;
        QTest::newRow("binary noise of the stored sum") << "0.##" << "0.1 + 0.2" << "0.2" << in << false << 0.005 << 0.31 << 0.21;
        // 123456789.125 becomes 123456789.13 and the 0.004 receipt rounds to nothing, so a large
        // value keeps its two places exactly.
        QTest::newRow("large stock") << "0.##" << "123456789.125" << "0" << in << false << 0.004 << 123456789.13 << 0.0;
        QTest::newRow("no mask read yet: as stored") << "" << "1.23456" << "0.5" << out << false << 0.1 << 1.13456 << 0.6;
    }
    void roundingOfEveryMovement()
    {
        QFETCH(QString, mask);
        QFETCH(QString, storedOnHand);
        QFETCH(QString, storedCounter);
        QFETCH(int, dir);
        QFETCH(bool, back);
        QFETCH(double, qty);
        QFETCH(double, kcsl);
        QFETCH(double, counter);
        DisplaySettings.QuantityFormat = mask;
        // Only the counter matching the direction is seeded and checked: rksl for receipts and
        // cksl for issues.
        const QString column = dir == int(StockDirection::StockIn) ? QStringLiteral("rksl") : QStringLiteral("cksl");
        // Goods G9 is used so the row is written only by this insert, exactly as the literal gives
        // it.
        QVERIFY(Db::Change(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, %1) values ('G9', 'W1', %2, %3)")
                               .arg(column, storedOnHand, storedCounter))
                == 1);
        QString error;
        const auto direction = StockDirection(dir);
        QVERIFY2(back ? ReverseStockMovement(direction, "G9", "W1", qty, &error)
                      : ApplyStockMovement(direction, "G9", "W1", qty, &error),
                 qPrintable(error));
        const double storedKcsl = Db::Scalar(QStringLiteral("select kcsl from sp_spkcb where spbh='G9'")).toDouble();
        const double storedCount =
            Db::Scalar(QStringLiteral("select %1 from sp_spkcb where spbh='G9'").arg(column)).toDouble();
        // The comparison is exact, so any binary noise left after rounding fails the test and
        // prints all 17 digits.
        QVERIFY2(storedKcsl == kcsl, qPrintable(QString::number(storedKcsl, 'g', 17)));
        QVERIFY2(storedCount == counter, qPrintable(QString::number(storedCount, 'g', 17)));
    }

    void invariantAfterATableOfMovements_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("one call per line") << false;
        QTest::newRow("one batch for all lines") << true;
    }

    void invariantAfterATableOfMovements()
    {
        QFETCH(bool, batch);
        // A counted warehouse (qcsl set), then a run of movements of every
        // kind in two warehouses, some of them taken back.
        QVERIFY(SetStock("G1", "W1", 8, 0, 0, 8));
        struct Move {
            StockDirection dir;
            bool reverse;
            const char *spbh;
            const char *ckbh;
            double qty;
        };
        const Move moves[] = {
            {StockDirection::StockIn, false, "G1", "W1", 5},    {StockDirection::StockOut, false, "G1", "W1", 3},
            {StockDirection::StockOut, false, "G2", "W1", 2.5}, {StockDirection::StockIn, false, "G2", "W2", 10},
            {StockDirection::StockIn, true, "G1", "W1", 5},     {StockDirection::StockOut, false, "G1", "W2", 1.25},
            {StockDirection::StockOut, true, "G2", "W1", 2.5},  {StockDirection::StockIn, false, "G3", "W1", 0.1},
            {StockDirection::StockIn, false, "G3", "W1", 0.2},  {StockDirection::StockOut, false, "G3", "W1", 0.3},
            {StockDirection::StockOut, false, "G1", "W1", 20},  {StockDirection::StockIn, true, "G4", "W2", 1},
        };
        {
            // Both ways run inside one transaction that is committed only after every line has
            // succeeded.
            Db::TransactionGuard tx;
            // In the batch case every line goes through this one object; the checks after the
            // commit expect the same rows either way.
            StockMovementBatch lines;
            for (const Move &m : moves) {
                QString error;
                bool ok = false;
                if (batch)
                    ok = m.reverse ? lines.reverse(m.dir, m.spbh, m.ckbh, m.qty, &error)
                                   : lines.apply(m.dir, m.spbh, m.ckbh, m.qty, &error);
                else
                    ok = m.reverse ? ReverseStockMovement(m.dir, m.spbh, m.ckbh, m.qty, &error)
                                   : ApplyStockMovement(m.dir, m.spbh, m.ckbh, m.qty, &error);
                QVERIFY2(ok, qPrintable(error));
            }
            QVERIFY(tx.commit());
        }
        QSqlQuery q = Db::Exec(QStringLiteral("select spbh, ckbh, kcsl, qcsl, rksl, cksl from sp_spkcb"));
        int rows = 0;
        while (q.next()) {
            ++rows;
            const double kcsl = q.value(2).toDouble();
            // For every row kcsl must equal qcsl plus rksl minus cksl, rounded by the current
            // mask. The 1+ offset stops qFuzzyCompare from failing on values at or near zero.
            const double expected = RoundQuantity(q.value(3).toDouble() + q.value(4).toDouble() - q.value(5).toDouble());
            QVERIFY2(qFuzzyCompare(1 + kcsl, 1 + expected),
                     qPrintable(QStringLiteral("%1/%2: %3 <> %4")
                                    .arg(q.value(0).toString(), q.value(1).toString())
                                    .arg(kcsl)
                                    .arg(expected)));
        }
        // Six rows: G1 and G2 in both warehouses, G3 in W1, and G4 in W2. G4 comes from a receipt
        // taken back on a missing row, and G2 in W1 stays with zeros after its issue is taken
        // back.
        QCOMPARE(rows, 6);
        // Traced for G1/W1: 8+5 = 13, -3 gives 10, taking back the 5 gives 5, then issuing 20
        // gives -15; rksl 5-5 = 0 and cksl 3+20 = 23.
        QCOMPARE(StockRow("G1", "W1"), R(-15, 0, 23, 8));
        // 0.1+0.2-0.3 leaves exactly 0 after rounding, while the counters keep 0.3 each way.
        QCOMPARE(StockRow("G3", "W1"), R(0, 0.3, 0.3, 0));
    }

    void movementRefusals_data()
    {
        QTest::addColumn<int>("dir");
        QTest::addColumn<QString>("spbh");
        QTest::addColumn<QString>("ckbh");
        QTest::addColumn<double>("qty");
        QTest::newRow("no direction") << int(StockDirection::None) << "G1" << "W1" << 1.0;
        QTest::newRow("no goods code") << int(StockDirection::StockIn) << "" << "W1" << 1.0;
        QTest::newRow("no warehouse") << int(StockDirection::StockIn) << "G1" << "" << 1.0;
        // A NaN quantity is refused in the same way as a missing direction or code.
        QTest::newRow("no number") << int(StockDirection::StockIn) << "G1" << "W1" << qQNaN();
    }

    void movementRefusals()
    {
        QFETCH(int, dir);
        QFETCH(QString, spbh);
        QFETCH(QString, ckbh);
        QFETCH(double, qty);
        QString error;
        QVERIFY(!ApplyStockMovement(StockDirection(dir), spbh, ckbh, qty, &error));
        // The error names the goods code that was passed in, even when it is empty.
        QCOMPARE(error, StockRowSaveError(spbh));
        QCOMPARE(error, QStringLiteral("保存商品编号") + spbh + QStringLiteral("时出现错误!"));
        // A refused movement leaves no row behind.
        QCOMPARE(StockRowCount(), 0);
    }

    void storedCounterThatIsNoNumberFails()
    {
        // The non-numeric kcsl 'x' makes the stored row unreadable as a number.
        QVERIFY(Db::Change(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl, rksl) values ('G1', 'W1', 'x', 1)"))
                == 1);
        QString error;
        QVERIFY(!ApplyStockMovement(StockDirection::StockIn, "G1", "W1", 1, &error));
        QCOMPARE(error, StockRowSaveError("G1"));
        // After the failure rksl still holds its old 1, so nothing in the row was written.
        QCOMPARE(Db::Scalar(QStringLiteral("select rksl from sp_spkcb")).toDouble(), 1.0);
    }

    void movementsRollBackWithTheCallersTransaction()
    {
        QVERIFY(SetStock("G1", "W1", 5, 5));
        {
            Db::TransactionGuard tx;
            QVERIFY(ApplyStockMovement(StockDirection::StockIn, "G1", "W1", 1));
            QVERIFY(ApplyStockMovement(StockDirection::StockOut, "G2", "W1", 1));
            // The movements run in the caller's transaction and commit nothing themselves, so
            // destroying the guard without a commit undoes both.
            QVERIFY(Db::InTransaction()); // nothing committed on the caller's behalf
        } // rolled back
        QCOMPARE(StockRow("G1", "W1"), R(5, 5, 0, 0));
        QVERIFY(!StockRow("G2", "W1").exists);
    }

    // ---------------------------------------------------------------- lock

    void lock_data()
    {
        QTest::addColumn<QString>("ckbh"); // of the stocktaking
        QTest::addColumn<QString>("sfsh");
        QTest::addColumn<QString>("sfzf");
        QTest::addColumn<bool>("locked"); // warehouse W1
        // Only a stocktaking that is neither approved nor void, in the same warehouse, locks it;
        // sfsh and sfzf are compared with "Y"/"N".
        QTest::newRow("unapproved of the warehouse") << "W1" << "N" << "N" << true;
        QTest::newRow("approved") << "W1" << "Y" << "N" << false;
        QTest::newRow("void") << "W1" << "Y" << "Y" << false;
        QTest::newRow("unapproved of another warehouse") << "W2" << "N" << "N" << false;
        // The warehouse code matches regardless of letter case, so an open count filed under "w1"
        // locks W1.
        QTest::newRow("code in another letter case") << "w1" << "N" << "N" << true;
    }

    void lock()
    {
        QFETCH(QString, ckbh);
        QFETCH(QString, sfsh);
        QFETCH(QString, sfzf);
        QFETCH(bool, locked);
        QVERIFY(AddStocktaking("KP1", ckbh, sfsh, sfzf, {}));
        bool ok = false;
        // ok reports whether the query itself worked; in every row of this table it must.
        QCOMPARE(WarehouseHasOpenStocktaking("W1", &ok), locked);
        QVERIFY(ok);
        QString message;
        QCOMPARE(StocktakingLockAllows("W1", &message), !locked);
        // When locked, the lock check refuses with this fixed message; otherwise the message is
        // left empty.
        QCOMPARE(message, locked ? QStringLiteral("此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,"
                                                  "不要的请删除!")
                                 : QString());
    }

    void lockTestThatFailsDoesNotPass()
    {
        // Dropping the stocktaking tables makes the lock query fail; the >= 0 check only needs the
        // drop to run without error.
        QVERIFY(Db::Change(QStringLiteral("drop table sp_sppdjlb")) >= 0);
        QVERIFY(Db::Change(QStringLiteral("drop table sp_sppdb")) >= 0);
        bool ok = true;
        // A query that fails reports the warehouse as locked and sets ok to false, so a failing
        // check never lets a write through.
        QVERIFY(WarehouseHasOpenStocktaking("W1", &ok));
        QVERIFY(!ok);
        QString message;
        // The lock check then refuses too, and it gives a message even though no stocktaking was
        // found.
        QVERIFY(!StocktakingLockAllows("W1", &message));
        QVERIFY(!message.isEmpty());
    }

    // ---------------------------------------------------------------- stocktaking

    void replaceThenRestore()
    {
        stockedWarehouses();
        // Counted: G1 4 of book 5, G2 3 of book 3 (opening 0), G9 found by
        // hand (book 0) 2.345, rounded to 2.35.
        QVERIFY(AddStocktaking("KP1", "W1", "N", "N",
                               {{"G1", 5, 0, 4}, {"G2", 3, 0, 3}, {"G9", 0, 0, 2.345}}));
        QString error;
        QVERIFY2(StocktakingReplace("KP1", &error), qPrintable(error));
        // W1 holds only the counted goods, G9 included, and rksl and cksl are set back to 0.
        QCOMPARE(StockRowCount("W1"), 3);
        QCOMPARE(StockRow("G1", "W1"), R(4, 0, 0, 4));
        QCOMPARE(StockRow("G2", "W1"), R(3, 0, 0, 3));
        QCOMPARE(StockRow("G9", "W1"), R(2.35, 0, 0, 2.35));
        QCOMPARE(StockRow("G1", "W2"), R(7, 7, 0, 0)); // other warehouses untouched

        bool ok = false;
        // Straight after the replace, the rows match what the replace wrote.
        QVERIFY(StocktakingRowsUnchanged("KP1", &ok));
        QVERIFY(ok);
        // Restoring puts back the rows as they were before the approval,
        // counters included; the goods the count added has no row again.
        QVERIFY2(StocktakingRestore("KP1", &error), qPrintable(error));
        QCOMPARE(StockRowCount("W1"), 2);
        QCOMPARE(StockRow("G1", "W1"), R(5, 5, 0, 0));
        QCOMPARE(StockRow("G2", "W1"), R(3, 4, 1, 0));
        QVERIFY(!StockRow("G9", "W1").exists);
        QCOMPARE(StockRow("G1", "W2"), R(7, 7, 0, 0));
        // The copy of the earlier rows kept for the restore is deleted once the restore has run.
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_sppdkcb")).toInt(), 0); // record dropped
    }

    void restoreAfterTheQuantitySettingChanged()
    {
        stockedWarehouses();
        QVERIFY(AddStocktaking("KP1", "W1", "N", "N", {{"G1", 5, 0, 2.5}}));
        QVERIFY(StocktakingReplace("KP1"));
        // The mask changes between the replace and the restore, so 2.5 is no longer a valid
        // whole-number value.
        DisplaySettings.QuantityFormat = QStringLiteral("0");
        QString error;
        QVERIFY2(StocktakingRestore("KP1", &error), qPrintable(error));
        // The restore still succeeds and brings back the rows as they were saved.
        QCOMPARE(StockRow("G1", "W1"), R(5, 5, 0, 0));
    }

    void replaceDropsGoodsNotCounted()
    {
        stockedWarehouses();
        QVERIFY(AddStocktaking("KP1", "W1", "N", "N", {{"G1", 5, 0, 6}}));
        QVERIFY(StocktakingReplace("KP1"));
        // Goods the count does not list lose their rows in the counted warehouse.
        QCOMPARE(StockRowCount("W1"), 1);
        QVERIFY(!StockRow("G2", "W1").exists);
        // ... and restoring brings them back as they were.
        QVERIFY(StocktakingRestore("KP1"));
        QCOMPARE(StockRowCount("W1"), 2);
        QCOMPARE(StockRow("G1", "W1"), R(5, 5, 0, 0));
        QCOMPARE(StockRow("G2", "W1"), R(3, 4, 1, 0));
    }

    void replaceWithoutLinesEmptiesTheWarehouse()
    {
        stockedWarehouses();
        QVERIFY(AddStocktaking("KP1", "W1", "N", "N", {}));
        QVERIFY(StocktakingReplace("KP1"));
        QCOMPARE(StockRowCount("W1"), 0);
        // A count with no lines removes every row of W1, while W2 keeps its row.
        QCOMPARE(StockRowCount("W2"), 1);
        QVERIFY(StocktakingRestore("KP1"));
        QCOMPARE(StockRow("G1", "W1"), R(5, 5, 0, 0));
        QCOMPARE(StockRow("G2", "W1"), R(3, 4, 1, 0));
    }

    void approvedAgainRecordsTheRowsAfresh()
    {
        stockedWarehouses();
        QVERIFY(AddStocktaking("KP1", "W1", "N", "N", {{"G1", 5, 0, 4}}));
        QVERIFY(StocktakingReplace("KP1"));
        QVERIFY(StocktakingRestore("KP1"));
        // Unapproved, the stock moves before the count is approved again.
        QVERIFY(ApplyStockMovement(StockDirection::StockIn, "G1", "W1", 2));
        QVERIFY(StocktakingReplace("KP1"));
        QCOMPARE(StockRow("G1", "W1"), R(4, 0, 0, 4));
        QVERIFY(StocktakingRestore("KP1"));
        // The second replace saved the rows afresh, so restoring brings back 7/7, not the 5/5
        // saved by the first approval.
        QCOMPARE(StockRow("G1", "W1"), R(7, 7, 0, 0));
        QCOMPARE(StockRow("G2", "W1"), R(3, 4, 1, 0));
    }

    void restoreRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("refused");
        // Any net change to W1's rows after the replace refuses the restore; changes elsewhere, or
        // ones fully taken back, do not.
        QTest::newRow("receipt of a counted goods") << "in G1 W1" << true;
        QTest::newRow("issue of a counted goods") << "out G2 W1" << true;
        QTest::newRow("first movement of a new goods") << "in G5 W1" << true;
        QTest::newRow("movement in another warehouse") << "in G1 W2" << false;
        QTest::newRow("movement taken back again") << "in-and-back G1 W1" << false;
        // The taken-back receipt leaves a zero G5 row, yet the restore is allowed and the row is
        // not among W1's two rows afterwards.
        QTest::newRow("new goods received and taken back") << "in-and-back G5 W1" << false;
        QTest::newRow("new goods issued and taken back") << "out-and-back G5 W1" << false;
        // Here stock is back to 0 but rksl and cksl both show 2, so the row differs and the
        // restore is refused.
        QTest::newRow("new goods received and issued") << "in-then-out G5 W1" << true;
        QTest::newRow("another stocktaking of the warehouse") << "count" << true;
    }

    void restoreRefused()
    {
        QFETCH(QString, what);
        QFETCH(bool, refused);
        stockedWarehouses();
        QVERIFY(AddStocktaking("KP1", "W1", "N", "N", {{"G1", 5, 0, 4}, {"G2", 3, 0, 3}}));
        QVERIFY(StocktakingReplace("KP1"));

        // what holds the action, then the goods and warehouse codes; "count" alone stands for a
        // second stocktaking of W1.
        const QStringList w = what.split(' ');
        if (w.first() == QLatin1String("count")) {
            QVERIFY(AddStocktaking("KP2", "W1", "N", "N", {{"G1", 4, 4, 1}, {"G2", 3, 3, 3}}));
            QVERIFY(StocktakingReplace("KP2"));
        } else {
            const StockDirection dir = w.first().startsWith(QLatin1String("out")) ? StockDirection::StockOut
                                                                                   : StockDirection::StockIn;
            QVERIFY(ApplyStockMovement(dir, w.at(1), w.at(2), 2));
            if (w.first().endsWith(QLatin1String("-and-back")))
                QVERIFY(ReverseStockMovement(dir, w.at(1), w.at(2), 2));
            if (w.first() == QLatin1String("in-then-out")) // stock 0, the counters show both
                QVERIFY(ApplyStockMovement(StockDirection::StockOut, w.at(1), w.at(2), 2));
        }

        // The first six columns of each row are put into text so they can be compared after a
        // refused restore.
        QSqlQuery before = Db::Exec(QStringLiteral("select * from sp_spkcb order by spbh, ckbh"));
        QStringList rowsBefore;
        while (before.next())
            rowsBefore << QStringLiteral("%1 %2 %3 %4 %5 %6")
                              .arg(before.value(0).toString(), before.value(1).toString())
                              .arg(before.value(2).toDouble())
                              .arg(before.value(3).toDouble())
                              .arg(before.value(4).toDouble())
                              .arg(before.value(5).toDouble());

        QString error;
        QCOMPARE(StocktakingRestore("KP1", &error), !refused);
        if (refused) {
            QCOMPARE(error, StocktakingRestoreRefusedMessage);
            QSqlQuery after = Db::Exec(QStringLiteral("select * from sp_spkcb order by spbh, ckbh"));
            QStringList rowsAfter;
            while (after.next())
                rowsAfter << QStringLiteral("%1 %2 %3 %4 %5 %6")
                                 .arg(after.value(0).toString(), after.value(1).toString())
                                 .arg(after.value(2).toDouble())
                                 .arg(after.value(3).toDouble())
                                 .arg(after.value(4).toDouble())
                                 .arg(after.value(5).toDouble());
            // A refused restore has to leave every row exactly as it was.
            QCOMPARE(rowsAfter, rowsBefore); // nothing moved
        } else {
            // A restore that succeeds leaves the error empty.
            QCOMPARE(error, QString());
            // The rows before the approval, and no other.
            QCOMPARE(StockRowCount("W1"), 2);
            QCOMPARE(StockRow("G1", "W1"), R(5, 5, 0, 0));
            QCOMPARE(StockRow("G2", "W1"), R(3, 4, 1, 0));
        }
    }

    void replaceFailureLeavesTheCallersTransactionToRollBack()
    {
        stockedWarehouses();
        // A goods counted twice cannot have two rows in one warehouse.
        QVERIFY(AddStocktaking("KP1", "W1", "N", "N", {{"G1", 5, 0, 4}, {"G2", 3, 0, 1}, {"g1", 5, 0, 2}}));
        QString error;
        {
            Db::TransactionGuard tx;
            QVERIFY(!StocktakingReplace("KP1", &error));
            // The error names the line that failed, in the letter case the count used.
            QCOMPARE(error, StockRowSaveError("g1"));
        }
        QCOMPARE(StockRow("G1", "W1"), R(5, 5, 0, 0));
        QCOMPARE(StockRow("G2", "W1"), R(3, 4, 1, 0));
        // Called without a transaction of its own caller it is still all or
        // nothing.
        QVERIFY(!StocktakingReplace("KP1", &error));
        QCOMPARE(StockRowCount("W1"), 2);
        QCOMPARE(StockRow("G1", "W1"), R(5, 5, 0, 0));
        // A failed replace leaves no saved copy of the rows behind either.
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_sppdkcb")).toInt(), 0);
    }

    void missingStocktaking()
    {
        QString error;
        // An unknown stocktaking number makes both operations fail with the same general save
        // error.
        QVERIFY(!StocktakingReplace("KP404", &error));
        QCOMPARE(error, QStringLiteral("保存数据时出现错误!"));
        QVERIFY(!StocktakingRestore("KP404", &error));
        QCOMPARE(error, QStringLiteral("保存数据时出现错误!"));
    }
};

// Creates the application object and runs each private slot, calling init before and cleanup after
// every test and every data row.
QTEST_MAIN(TestStockService)
#include "tst_stockservice.moc"
