// The numbering services on a real database: master codes of persons,
// partners and goods, document numbers with their monthly restart, and the
// rule that a number drawn in a rolled-back transaction is given back.
#include <QtTest>

#include "TestSupport.h"
#include "documents/KindDefinition.h"
#include "shell/AreaRegistration.h"
#include "platform/db/Database.h"
#include "engine/NextDocumentNumber.h"
#include "engine/NextMasterCode.h"

namespace {
// One sp_lsh row read back as text; when no row has the code, exists stays false and the three
// strings stay empty.
struct SeriesRow {
    bool exists = false;
    QString mc, lsh, zhdh;
};

// Reads the first sp_lsh row for the series code and returns every column as a string, so serials
// compare as text, for example "1000001" rather than a number.
SeriesRow ReadSeries(const QString &dh)
{
    SeriesRow r;
    QSqlQuery q = Db::Exec(QStringLiteral("select mc, lsh, zhdh from sp_lsh where dh=?"), {dh});
    if (q.next()) {
        r.exists = true;
        r.mc = q.value(0).toString();
        r.lsh = q.value(1).toString();
        r.zhdh = q.value(2).toString();
    }
    return r;
}

// Replaces the series row: any old row for the code is deleted first, so the insert always leaves
// exactly one row; the name is 'x' because these tests only read lsh and zhdh afterwards.
void SetSeries(const QString &dh, const QString &lsh, const QString &zhdh)
{
    Db::Exec(QStringLiteral("delete from sp_lsh where dh=?"), {dh});
    QCOMPARE(Db::Change(QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values (?, 'x', ?, ?)"),
                        {dh, lsh, zhdh}),
             1);
}

// One draw in its own committed transaction.
NumberDraw DrawCommitted(const MasterSeries &s)
{
    // The guard makes the draw happen inside a transaction, which the draw needs; a failed draw is
    // never committed, and a failed commit turns ok false, so ok means the number is stored.
    Db::TransactionGuard tx;
    NumberDraw d = NextMasterCode(s);
    if (d.ok)
        d.ok = tx.commit();
    return d;
}

// Same as DrawCommitted, but for a document series, so each save in documentNumbers is its own
// committed transaction.
NumberDraw DocumentCommitted(const QString &series, const QString &name, const QString &table, const QDate &day)
{
    Db::TransactionGuard tx;
    NumberDraw d = NextDocumentNumber(series, name, table, day);
    if (d.ok)
        d.ok = tx.commit();
    return d;
}

// Maps a series code to its series object; any code other than WLDWBH and SPBH, including RYBH,
// gives PersonnelSeries.
const MasterSeries &SeriesNamed(const QString &dh)
{
    if (dh == QLatin1String("WLDWBH"))
        return PartnerSeries;
    if (dh == QLatin1String("SPBH"))
        return GoodsSeries;
    return PersonnelSeries;
}
} // namespace

class TestMasterCode : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;

private Q_SLOTS:
    // Runs before every test: kinds are registered again and a fresh application directory gives
    // each test an empty database, which firstDrawCreatesSeries relies on.
    void init()
    {
        RegisterPurchaseKinds();
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    }
    void cleanup() { m_app.reset(); }

    // The serial is zero-padded to six digits after the prefix, but is never cut: 1000000 keeps
    // all seven digits.
    void codeText_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<qint64>("serial");
        QTest::addColumn<QString>("code");
        QTest::newRow("padded") << "RY" << qint64(12) << "RY000012";
        QTest::newRow("six digits") << "DW" << qint64(999999) << "DW999999";
        QTest::newRow("grows past six") << "SP" << qint64(1000000) << "SP1000000";
    }
    void codeText()
    {
        QFETCH(QString, prefix);
        QFETCH(qint64, serial);
        QFETCH(QString, code);
        QCOMPARE(MasterCodeText(prefix, serial), code);
    }

    // An empty series table: the first draw creates the row and issues 1.
    void firstDrawCreatesSeries_data()
    {
        QTest::addColumn<QString>("dh");
        QTest::addColumn<QString>("mc");
        QTest::addColumn<QString>("code");
        QTest::newRow("persons") << "RYBH" << "人员编号" << "RY000001";
        QTest::newRow("partners") << "WLDWBH" << "往来单位编号" << "DW000001";
        QTest::newRow("goods") << "SPBH" << "商品编号" << "SP000001";
    }
    void firstDrawCreatesSeries()
    {
        QFETCH(QString, dh);
        QFETCH(QString, mc);
        QFETCH(QString, code);
        // A fresh database must have no row for this series yet.
        QVERIFY(!ReadSeries(dh).exists);
        const NumberDraw d = DrawCommitted(SeriesNamed(dh));
        QVERIFY2(d.ok, qPrintable(d.error));
        QCOMPARE(d.code, code);
        // The new row carries the series' own name, serial "1" and the code just issued as zhdh.
        const SeriesRow row = ReadSeries(dh);
        QCOMPARE(row.mc, mc);
        QCOMPARE(row.lsh, QStringLiteral("1"));
        QCOMPARE(row.zhdh, code);
    }

    // Codes typed while numbering was off are stepped over.
    void takenCodesAreSkipped()
    {
        // The serial is at 4 and RY000005 and RY000006 already exist, so the draw tries 5 and 6,
        // finds both taken, issues 7 and stores 7 as the serial.
        SetSeries(QStringLiteral("RYBH"), QStringLiteral("4"), QStringLiteral("RY000004"));
        for (const char *c : {"RY000005", "RY000006"})
            QCOMPARE(Db::Change(QStringLiteral("insert into sp_ryb (rybh, ryxm) values (?, 'x')"),
                                {QString::fromLatin1(c)}),
                     1);
        const NumberDraw d = DrawCommitted(PersonnelSeries);
        QVERIFY(d.ok);
        QCOMPARE(d.code, QStringLiteral("RY000007"));
        QCOMPARE(ReadSeries(QStringLiteral("RYBH")).lsh, QStringLiteral("7"));
    }

    void rollbackGivesNumberBack()
    {
        // The draw inside the uncommitted guard moves 41 to 42, the rollback undoes it, and the
        // next committed draw gets SP000042 again.
        SetSeries(QStringLiteral("SPBH"), QStringLiteral("41"), QStringLiteral("SP000041"));
        {
            Db::TransactionGuard tx;
            const NumberDraw d = NextMasterCode(GoodsSeries);
            QVERIFY(d.ok);
            QCOMPARE(d.code, QStringLiteral("SP000042"));
        } // not committed
        QCOMPARE(ReadSeries(QStringLiteral("SPBH")).lsh, QStringLiteral("41"));
        QCOMPARE(DrawCommitted(GoodsSeries).code, QStringLiteral("SP000042"));

        // A series row created inside a rolled-back save disappears with it.
        {
            // No partner row existed before, so the draw inserts one; the rollback must remove
            // that insert as well.
            Db::TransactionGuard tx;
            QVERIFY(NextMasterCode(PartnerSeries).ok);
        }
        QVERIFY(!ReadSeries(QStringLiteral("WLDWBH")).exists);
    }

    void growsPastSixDigits()
    {
        // 999999 + 1 gives RY1000000, and the serial is stored as the plain integer text
        // "1000001", not padded.
        SetSeries(QStringLiteral("RYBH"), QStringLiteral("999999"), QStringLiteral("RY999999"));
        QCOMPARE(DrawCommitted(PersonnelSeries).code, QStringLiteral("RY1000000"));
        QCOMPARE(DrawCommitted(PersonnelSeries).code, QStringLiteral("RY1000001"));
        QCOMPARE(ReadSeries(QStringLiteral("RYBH")).lsh, QStringLiteral("1000001"));
    }

    void failures()
    {
        // Not a number: the first draw fails, so the series message applies.
        SetSeries(QStringLiteral("RYBH"), QStringLiteral("abc"), QString());
        // "abc" is not a number, so the draw fails before issuing anything and sets
        // firstDrawFailed; the row is left as it was, and the text to show comes from the series'
        // failureMessage.
        NumberDraw d = DrawCommitted(PersonnelSeries);
        QVERIFY(!d.ok);
        QVERIFY(d.firstDrawFailed);
        QCOMPARE(ReadSeries(QStringLiteral("RYBH")).lsh, QStringLiteral("abc"));
        QCOMPARE(PersonnelSeries.failureMessage, QStringLiteral("生成人员编号时出现错误!"));

        // Outside a save transaction nothing is drawn.
        d = NextMasterCode(GoodsSeries);
        // This draw is made with no TransactionGuard open; it is refused and no SPBH row appears.
        // The document draw just after fails the same way and also sets firstDrawFailed.
        QVERIFY(!d.ok);
        QVERIFY(!ReadSeries(QStringLiteral("SPBH")).exists);
        d = NextDocumentNumber(QStringLiteral("CJ"), QStringLiteral("采购进货"), QStringLiteral("sp_cgzhb"));
        QVERIFY(!d.ok);
        QVERIFY(d.firstDrawFailed);
    }

    // Document numbers: a sequence of saves on given days, each with the
    // number it must get and the stored serial after it.
    void documentNumbers_data()
    {
        // Each number is the series code, the day as yyMMdd and a serial of at least four digits:
        // 2024-03-15 with serial 1 gives CJ + 240315 + 0001.
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("lshAfter");
        QTest::newRow("first ever") << QStringList{"2024-03-15"} << QStringList{"CJ2403150001"} << "1";
        QTest::newRow("serial runs through the month")
            << QStringList{"2024-03-15", "2024-03-16", "2024-03-31"}
            << QStringList{"CJ2403150001", "CJ2403160002", "CJ2403310003"} << "3";
        // 2024-04-01 falls in another month than the stored CJ240316…, so the serial restarts at 1
        // and lshAfter is "1".
        QTest::newRow("new month restarts")
            << QStringList{"2024-03-15", "2024-03-16", "2024-04-01"}
            << QStringList{"CJ2403150001", "CJ2403160002", "CJ2404010001"} << "1";
        // 2024-03-20 comes after April numbers; the month still differs from the last stored
        // number, so it restarts rather than continuing at 3.
        QTest::newRow("clock set back restarts too")
            << QStringList{"2024-04-02", "2024-04-03", "2024-03-20"}
            << QStringList{"CJ2404020001", "CJ2404030002", "CJ2403200001"} << "1";
        // December 2023 and December 2024 share a month but not a year (2312 against 2412), so the
        // serial restarts.
        QTest::newRow("same month of another year restarts")
            << QStringList{"2023-12-30", "2024-12-01"} << QStringList{"CJ2312300001", "CJ2412010001"} << "1";
    }
    void documentNumbers()
    {
        QFETCH(QStringList, days);
        QFETCH(QStringList, numbers);
        QFETCH(QString, lshAfter);
        // Every number drawn is stored in sp_cgzhb at once, as a saved document would be, so a
        // later draw's check for taken numbers sees it.
        for (int i = 0; i < days.size(); ++i) {
            const NumberDraw d = DocumentCommitted(QStringLiteral("CJ"), QStringLiteral("采购进货"),
                                                   QStringLiteral("sp_cgzhb"),
                                                   QDate::fromString(days.at(i), Qt::ISODate));
            QVERIFY2(d.ok, qPrintable(d.error));
            QCOMPARE(d.code, numbers.at(i));
            QCOMPARE(Db::Change(QStringLiteral("insert into sp_cgzhb (djbh) values (?)"), {d.code}), 1);
        }
        // zhdh keeps the last number issued, which is the last expected number of the sequence.
        const SeriesRow row = ReadSeries(QStringLiteral("CJ"));
        QCOMPARE(row.mc, QStringLiteral("采购进货"));
        QCOMPARE(row.lsh, lshAfter);
        QCOMPARE(row.zhdh, numbers.last());
    }

    void documentNumberSkipsStoredAndGrows()
    {
        const QDate day(2024, 3, 16);
        // Serial 2 and CJ2403160003 already stored: the draw passes over 3, issues 4 and stores
        // serial 4.
        SetSeries(QStringLiteral("CJ"), QStringLiteral("2"), QStringLiteral("CJ2403160002"));
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_cgzhb (djbh) values ('CJ2403160003')")), 1);
        NumberDraw d = DocumentCommitted(QStringLiteral("CJ"), QStringLiteral("采购进货"),
                                         QStringLiteral("sp_cgzhb"), day);
        QCOMPARE(d.code, QStringLiteral("CJ2403160004"));
        QCOMPARE(ReadSeries(QStringLiteral("CJ")).lsh, QStringLiteral("4"));

        // The 10000th of a month has five digits.
        SetSeries(QStringLiteral("CJ"), QStringLiteral("9999"), QStringLiteral("CJ2403169999"));
        // Serial 9999 within the same month gives 10000, which widens the number to five serial
        // digits instead of wrapping.
        d = DocumentCommitted(QStringLiteral("CJ"), QStringLiteral("采购进货"), QStringLiteral("sp_cgzhb"), day);
        QCOMPARE(d.code, QStringLiteral("CJ24031610000"));
    }

    void documentNumberRollbackAndKinds()
    {
        // Both kinds come from the registration done in init; the receipt kind numbers with CJ and
        // the order kind with CD.
        const DocumentKind *receipt = FindDocumentKind(QStringLiteral("cgzh"));
        const DocumentKind *order = FindDocumentKind(QStringLiteral("cgdd"));
        QVERIFY(receipt && order);
        const QDate day(2024, 3, 15);
        {
            Db::TransactionGuard tx;
            QCOMPARE(NextDocumentNumber(*receipt, day).code, QStringLiteral("CJ2403150001"));
        }
        // The uncommitted first draw took its new CJ row with it, so the committed draw below
        // starts again at 0001.
        QVERIFY(!ReadSeries(QStringLiteral("CJ")).exists);
        {
            Db::TransactionGuard tx;
            QCOMPARE(NextDocumentNumber(*receipt, day).code, QStringLiteral("CJ2403150001"));
            // Each kind counts on its own.
            QCOMPARE(NextDocumentNumber(*order, day).code, QStringLiteral("CD2403150001"));
            QVERIFY(tx.commit());
        }
        // A series row created from a kind takes the kind's name as its mc.
        QCOMPARE(ReadSeries(QStringLiteral("CD")).mc, QStringLiteral("采购订单"));

        // Letters in the serial fail within the month (the month restart
        // alone never reads it).
        SetSeries(QStringLiteral("CJ"), QStringLiteral("x"), QStringLiteral("CJ2403150001"));
        // The stored number is from the same month as the draw day (March 2024), so the serial "x"
        // must be read and the draw fails; this guard is never committed and rolls back when the
        // test ends.
        Db::TransactionGuard tx;
        const NumberDraw d = NextDocumentNumber(*receipt, day);
        QVERIFY(!d.ok);
        QVERIFY(d.firstDrawFailed);
    }
};

// Generates main() for this test object; the moc include supplies Q_OBJECT's meta-object code.
QTEST_MAIN(TestMasterCode)
#include "tst_mastercode.moc"
