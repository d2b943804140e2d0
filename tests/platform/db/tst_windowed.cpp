// A windowed dataset must read exactly as the same query loaded into memory:
// the tests open both over one fixture and compare what callers see.
#include <QSignalSpy>
#include <QtTest>

#include "DbFixture.h"
#include "platform/db/DataSet.h"

namespace {

constexpr int Rows = 4000; // many pages of a windowed result

// Every value of every row, in the order shown, with its type.
QVector<QVector<QVariant>> everything(const DataSet &ds)
{
    QVector<QVector<QVariant>> out;
    for (int r = 0; r < ds.recordCount(); ++r) {
        QVector<QVariant> row;
        for (int f = 0; f < ds.fieldCount(); ++f)
            row << ds.valueAt(r, f);
        out << row;
    }
    return out;
}

// The rows as first/next/eof walk them, read through value().
QStringList walked(DataSet &ds, const QString &field)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.value(field).toString();
    return out;
}

bool sameValues(const QVector<QVector<QVariant>> &a, const QVector<QVector<QVariant>> &b, QString *where)
{
    if (a.size() != b.size()) {
        *where = QStringLiteral("%1 rows against %2").arg(a.size()).arg(b.size());
        return false;
    }
    for (int r = 0; r < a.size(); ++r)
        for (int f = 0; f < a.at(r).size(); ++f) {
            const QVariant &x = a.at(r).at(f), &y = b.at(r).value(f);
            if (x.typeId() != y.typeId() || x.isNull() != y.isNull() || x != y) {
                *where = QStringLiteral("row %1 field %2: %3 against %4")
                             .arg(r)
                             .arg(f)
                             .arg(x.toString(), y.toString());
                return false;
            }
        }
    return true;
}

int tempTables()
{
    return Db::Scalar(QStringLiteral("select count(*) from sqlite_temp_master where type='table'")).toInt();
}

} // namespace

class TestWindowed : public QObject {
    Q_OBJECT
private:
    ScratchDb *db = nullptr;
    const QString query = QStringLiteral(
        "select id, spbh, spmc, sl, n, kdrq, sl * n as je, bz from goods where id > ? order by kdrq, id");

    void open(DataSet &ds, bool windowed)
    {
        ds.setWindowed(windowed);
        ds.setWindowThreshold(10);
        ds.setSql(query);
        ds.setParams({3});
        QString error;
        QVERIFY2(ds.open(&error), qPrintable(error));
        QCOMPARE(ds.isWindowActive(), windowed);
    }

private Q_SLOTS:
    void init()
    {
        db = new ScratchDb;
        QVERIFY2(db->opened, qPrintable(db->error));
        QVERIFY(db->exec(QStringLiteral("create table goods (id integer primary key autoincrement, "
                                        "spbh text collate nocase, spmc text, sl real, n integer, kdrq DATE, bz text)")));
        Db::TransactionGuard tx;
        for (int i = 0; i < Rows; ++i) {
            // Codes in both letter cases, repeated names and dates, a few
            // empty numbers, and remarks that are numbers, text or nothing.
            const QVariant sl = i % 97 == 0 ? QVariant() : QVariant(0.1 * (i % 37) + (i % 7) * 1.005);
            const QVariant bz = i % 5 == 0 ? QVariant() : i % 5 == 1 ? QVariant(QStringLiteral(" 12.5 "))
                                                                    : QVariant(QStringLiteral("备注%1").arg(i % 3));
            QVERIFY(db->exec(QStringLiteral("insert into goods (spbh, spmc, sl, n, kdrq, bz) values (?, ?, ?, ?, ?, ?)"),
                             {(i % 2 ? QStringLiteral("sp%1") : QStringLiteral("SP%1")).arg(i % 300, 4, 10, QLatin1Char('0')),
                              QStringLiteral("商品%1").arg(i % 11), sl, i % 13,
                              QStringLiteral("2026-01-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')), bz}));
        }
        QVERIFY(tx.commit());
    }
    void cleanup()
    {
        delete db;
        db = nullptr;
    }

    // The same rows, fields, sorts, totals and look-ups as the loaded result,
    // through a series of sorts applied one after another (rows that compare
    // equal keep the order they were shown in).
    void readsAsTheLoadedResult_data()
    {
        QTest::addColumn<QStringList>("sorts");
        QTest::newRow("query order") << QStringList{};
        QTest::newRow("one column, descending") << QStringList{QStringLiteral("sl DESC")};
        QTest::newRow("codes without letter case") << QStringList{QStringLiteral("spbh")};
        QTest::newRow("two columns") << QStringList{QStringLiteral("spmc, n DESC")};
        QTest::newRow("nulls and text among numbers") << QStringList{QStringLiteral("bz DESC"), QStringLiteral("je")};
        QTest::newRow("ties keep the previous sort")
            << QStringList{QStringLiteral("spbh DESC"), QStringLiteral("n"), QStringLiteral("spmc DESC")};
        QTest::newRow("back to query order") << QStringList{QStringLiteral("n"), QString()};
    }
    void readsAsTheLoadedResult()
    {
        QFETCH(QStringList, sorts);
        DataSet loaded, windowed;
        open(loaded, false);
        open(windowed, true);
        QCOMPARE(windowed.recordCount(), loaded.recordCount());
        QCOMPARE(windowed.fieldNames(), loaded.fieldNames());
        for (int f = 0; f < loaded.fieldCount(); ++f)
            QCOMPARE(int(windowed.field(f).kind), int(loaded.field(f).kind));
        for (const QString &order : sorts) {
            QVERIFY(loaded.setSort(order));
            QVERIFY(windowed.setSort(order));
            QCOMPARE(windowed.sort(), loaded.sort());
        }
        QString where;
        QVERIFY2(sameValues(everything(windowed), everything(loaded), &where), qPrintable(where));
        QCOMPARE(walked(windowed, QStringLiteral("spbh")), walked(loaded, QStringLiteral("spbh")));
        const QVector<int> summed{windowed.fieldIndex(QStringLiteral("sl")), windowed.fieldIndex(QStringLiteral("je")),
                                  windowed.fieldIndex(QStringLiteral("bz")), windowed.fieldIndex(QStringLiteral("spmc"))};
        QCOMPARE(windowed.columnTotals(summed), loaded.columnTotals(summed));
        for (const QString &code : {QStringLiteral("SP0100"), QStringLiteral("sp0101"), QStringLiteral("SP0101"),
                                    QStringLiteral("nowhere")})
            QCOMPARE(windowed.locate(QStringLiteral("spbh"), code), loaded.locate(QStringLiteral("spbh"), code));
        // However far it was read, only a few pages stay in memory.
        QVERIFY(windowed.rowsInMemory() < windowed.recordCount() / 2);
    }

    // Navigation keeps its rules at both ends and after moving around.
    void navigatesAsTheLoadedResult()
    {
        DataSet loaded, windowed;
        open(loaded, false);
        open(windowed, true);
        const auto state = [](const DataSet &ds) {
            return QStringLiteral("%1 %2 %3 %4").arg(ds.recNo()).arg(ds.bof()).arg(ds.eof()).arg(ds.text(QStringLiteral("id")));
        };
        const QVector<std::function<void(DataSet &)>> steps{
            [](DataSet &ds) { ds.last(); },          [](DataSet &ds) { ds.next(); },
            [](DataSet &ds) { ds.prior(); },         [](DataSet &ds) { ds.moveBy(-5000); },
            [](DataSet &ds) { ds.moveBy(450); },     [](DataSet &ds) { ds.moveTo(777); },
            [](DataSet &ds) { ds.first(); },         [](DataSet &ds) { ds.prior(); },
            [](DataSet &ds) { ds.moveTo(-1); },      [](DataSet &ds) { ds.moveBy(5000); }};
        QCOMPARE(state(windowed), state(loaded));
        for (int i = 0; i < steps.size(); ++i) {
            steps.at(i)(loaded);
            steps.at(i)(windowed);
            QCOMPARE(state(windowed), state(loaded));
        }
        QVERIFY(windowed.requery());
        QVERIFY(loaded.requery());
        QCOMPARE(state(windowed), state(loaded));
    }

    // Results no bigger than the threshold are loaded as always.
    void smallResultsAreLoaded()
    {
        DataSet ds;
        ds.setWindowed(true);
        ds.setSql(QStringLiteral("select * from goods where id <= 20 order by id"));
        QVERIFY(ds.open());
        QVERIFY(!ds.isWindowActive());
        QCOMPARE(ds.recordCount(), 20);
        QCOMPARE(ds.rowsInMemory(), 20);
        QCOMPARE(tempTables(), 0);
        QCOMPARE(ds.field(ds.fieldIndex(QStringLiteral("kdrq"))).kind, DataSet::FieldKind::Date);
    }

    // The first change loads every row in the order shown and goes on as an
    // ordinary dataset: the edit is written, the query order comes back.
    void firstChangeLoadsTheRows()
    {
        DataSet ds;
        open(ds, true);
        ds.setUpdateTable(QStringLiteral("goods"), {QStringLiteral("id")});
        QVERIFY(ds.setSort(QStringLiteral("n DESC")));
        const QVector<QVector<QVariant>> shown = everything(ds);
        QVERIFY(ds.moveTo(500));
        const QVariant id = ds.value(QStringLiteral("id"));
        QVERIFY(ds.edit());
        QVERIFY(!ds.isWindowActive());
        QCOMPARE(tempTables(), 0);
        ds.setValue(QStringLiteral("spmc"), QStringLiteral("改过"));
        QVERIFY(ds.post());
        QCOMPARE(ds.recNo(), 500);
        QCOMPARE(Db::Scalar(QStringLiteral("select spmc from goods where id=?"), {id}).toString(), QStringLiteral("改过"));
        QVector<QVector<QVariant>> expected = shown;
        expected[500][ds.fieldIndex(QStringLiteral("spmc"))] = QStringLiteral("改过");
        QString where;
        QVERIFY2(sameValues(everything(ds), expected, &where), qPrintable(where));

        DataSet loaded;
        open(loaded, false);
        QVERIFY(ds.setSort(QString()));
        QCOMPARE(ds.valueAt(0, QStringLiteral("id")), loaded.valueAt(0, QStringLiteral("id")));
        QCOMPARE(ds.valueAt(Rows - 4, QStringLiteral("id")), loaded.valueAt(Rows - 4, QStringLiteral("id")));
    }

    // A sort set before opening applies to the snapshot, as to loaded rows.
    void sortSurvivesReopening()
    {
        DataSet loaded, windowed;
        open(loaded, false);
        open(windowed, true);
        QVERIFY(loaded.setSort(QStringLiteral("spbh DESC")));
        QVERIFY(windowed.setSort(QStringLiteral("spbh DESC")));
        QSignalSpy resets(&windowed, &DataSet::reset);
        QVERIFY(loaded.requery());
        QVERIFY(windowed.requery());
        QCOMPARE(resets.count(), 1);
        QString where;
        QVERIFY2(sameValues(everything(windowed), everything(loaded), &where), qPrintable(where));
        QVERIFY(!windowed.setSort(QStringLiteral("nosuch")));
        QCOMPARE(windowed.sort(), QStringLiteral("spbh DESC"));
    }

    // Snapshots live no longer than their result; inside a transaction, or
    // for a statement that is no query, the dataset opens as always.
    void snapshotsAreKeptOnlyWhileNeeded()
    {
        {
            DataSet ds;
            open(ds, true);
            QVERIFY(ds.setSort(QStringLiteral("n")));
            QCOMPARE(tempTables(), 2);
            QVERIFY(ds.requery());
            QCOMPARE(tempTables(), 2);
            ds.close();
            QCOMPARE(tempTables(), 0);
            open(ds, true); // the sort in force applies again
            QCOMPARE(tempTables(), 2);
            QVERIFY(ds.setSort(QString()));
            QCOMPARE(tempTables(), 1);
        }
        QCOMPARE(tempTables(), 0);

        Db::TransactionGuard tx;
        DataSet ds;
        ds.setWindowed(true);
        ds.setWindowThreshold(10);
        ds.setSql(query);
        ds.setParams({3});
        QVERIFY(ds.open());
        QVERIFY(!ds.isWindowActive());
        QCOMPARE(ds.recordCount(), Rows - 3);
        tx.rollback();

        DataSet bad;
        bad.setWindowed(true);
        bad.setSql(QStringLiteral("select * from nowhere"));
        QString error;
        QVERIFY(!bad.open(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!bad.isOpen());
    }

    // A snapshot does not outlive its connection: the rows read empty, and
    // nothing breaks, until the dataset is opened again.
    void replacedConnectionLeavesEmptyRows()
    {
        DataSet ds;
        open(ds, true);
        const QString path = Db::FilePath();
        Db::Close();
        QVERIFY(Db::Open(path));
        QVERIFY(ds.valueAt(700, QStringLiteral("spbh")).isNull());
        QVERIFY(!ds.lastError().isEmpty());
        QCOMPARE(ds.locate(QStringLiteral("spbh"), QStringLiteral("SP0100")), -1);
        QVERIFY(!ds.setSort(QStringLiteral("n")));
        QVERIFY(ds.requery());
        QVERIFY(!ds.valueAt(700, QStringLiteral("spbh")).isNull());
    }
};

QTEST_MAIN(TestWindowed)
#include "tst_windowed.moc"
