// A windowed dataset must read exactly as the same query loaded into memory:
// the tests open both over one fixture and compare what callers see.
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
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

    // A command's stored rows shown by appendShownRow, setShownValues and
    // removeShownRow read exactly as on the loaded result, through sorts
    // before and after, while the result stays in its snapshot.
    void shownChangesReadAsTheLoadedResult_data()
    {
        QTest::addColumn<QString>("sortBefore");
        QTest::addColumn<QString>("sortAfter");
        QTest::newRow("query order") << QString() << QString();
        QTest::newRow("sorted, then back to query order") << QStringLiteral("spbh DESC, id") << QString();
        QTest::newRow("query order, then sorted") << QString() << QStringLiteral("sl");
        QTest::newRow("sorted twice") << QStringLiteral("n") << QStringLiteral("spmc DESC");
    }
    void shownChangesReadAsTheLoadedResult()
    {
        QFETCH(QString, sortBefore);
        QFETCH(QString, sortAfter);
        DataSet loaded, windowed;
        open(loaded, false);
        open(windowed, true);
        // A row as a command reads it back from the table, empty values too.
        QVariantMap added;
        QSqlQuery stored = Db::Exec(QStringLiteral("select 99001 as id, 'NEW' as spbh, null as spmc, 2.5 as sl, 2 as n, "
                                                   "'2026-02-01' as kdrq, 5.0 as je, null as bz"));
        QVERIFY(stored.next());
        for (int i = 0; i < stored.record().count(); ++i)
            added.insert(stored.record().fieldName(i), stored.value(i));
        const QVector<std::function<bool(DataSet &)>> steps{
            [&](DataSet &ds) { return ds.setSort(sortBefore); },
            [](DataSet &ds) { return ds.moveTo(450) && ds.setShownValues({{QStringLiteral("spmc"), QStringLiteral("改过")}}); },
            [](DataSet &ds) { return ds.moveTo(401) && ds.removeShownRow(); }, // a page boundary
            [&](DataSet &ds) { return ds.appendShownRow(added); },
            [](DataSet &ds) { return ds.moveTo(0) && ds.removeShownRow(); },
            [](DataSet &ds) { return ds.moveTo(ds.recordCount() - 2) && ds.removeShownRow(); },
            [](DataSet &ds) {
                ds.last();
                return ds.removeShownRow(); // the row just added
            },
            [&](DataSet &ds) { return ds.appendShownRow(added); },
            [](DataSet &ds) { return ds.moveTo(1200) && ds.setShownValues({{QStringLiteral("n"), qlonglong(77)}}); },
            [&](DataSet &ds) { return ds.setSort(sortAfter); },
            [](DataSet &ds) { return ds.moveTo(3) && ds.removeShownRow(); },
        };
        for (int i = 0; i < steps.size(); ++i) {
            QVERIFY2(steps.at(i)(loaded), qPrintable(QString::number(i)));
            QVERIFY2(steps.at(i)(windowed), qPrintable(QString::number(i)));
            QCOMPARE(windowed.recordCount(), loaded.recordCount());
            QCOMPARE(windowed.recNo(), loaded.recNo());
            QCOMPARE(windowed.value(QStringLiteral("id")), loaded.value(QStringLiteral("id")));
        }
        QVERIFY(windowed.isWindowActive());
        QString where;
        QVERIFY2(sameValues(everything(windowed), everything(loaded), &where), qPrintable(where));
        const QVector<int> summed{windowed.fieldIndex(QStringLiteral("sl")), windowed.fieldIndex(QStringLiteral("n"))};
        QCOMPARE(windowed.columnTotals(summed), loaded.columnTotals(summed));
        for (const QString &code : {QStringLiteral("NEW"), QStringLiteral("SP0100"), QStringLiteral("sp0101")})
            QCOMPARE(windowed.locate(QStringLiteral("spbh"), code), loaded.locate(QStringLiteral("spbh"), code));
        // The first change still loads the rows in the order shown.
        QVERIFY(windowed.moveTo(10) && windowed.edit());
        QVERIFY(!windowed.isWindowActive());
        windowed.cancel();
        QVERIFY2(sameValues(everything(windowed), everything(loaded), &where), qPrintable(where));
    }

    // A row other than the current one changed or taken out in place: the
    // current row stays the same row (its number moves down by one when a
    // row above it goes), on the loaded and the windowed result alike, and
    // the rows read as the loaded result's.
    void shownChangesElsewhereKeepTheCurrentRow_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("change"); // "values" or "remove"
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("values above") << QString() << "values" << 20 << 700;
        QTest::newRow("values below, sorted") << QStringLiteral("spmc DESC, id") << "values" << 1500 << 700;
        QTest::newRow("removed above") << QString() << "remove" << 30 << 699;
        QTest::newRow("removed above, sorted") << QStringLiteral("n, id") << "remove" << 699 << 699;
        QTest::newRow("removed below") << QString() << "remove" << 701 << 700;
        QTest::newRow("the current row removed") << QString() << "remove" << 700 << 700;
    }
    void shownChangesElsewhereKeepTheCurrentRow()
    {
        QFETCH(QString, sort);
        QFETCH(QString, change);
        QFETCH(int, row);
        QFETCH(int, currentAfter);
        DataSet loaded, windowed;
        open(loaded, false);
        open(windowed, true);
        QVERIFY(loaded.setSort(sort));
        QVERIFY(windowed.setSort(sort));
        const QVariant removedNext = loaded.valueAt(row + 1, QStringLiteral("id"));
        for (DataSet *ds : {&loaded, &windowed}) {
            QVERIFY(ds->moveTo(700));
            const QVariant current = ds->value(QStringLiteral("id"));
            const int count = ds->recordCount();
            QSignalSpy moved(ds, &DataSet::currentChanged);
            const bool done = change == QLatin1String("values")
                                  ? ds->setShownValuesAt(row, {{QStringLiteral("spmc"), QStringLiteral("改过")}})
                                  : ds->removeShownRowAt(row);
            QVERIFY(done);
            QCOMPARE(ds->recNo(), currentAfter);
            QCOMPARE(ds->recordCount(), change == QLatin1String("values") ? count : count - 1);
            // The same row, or the next one when the current row went.
            QCOMPARE(ds->value(QStringLiteral("id")), row == 700 ? removedNext : current);
            if (change == QLatin1String("values"))
                QCOMPARE(ds->valueAt(row, QStringLiteral("spmc")).toString(), QStringLiteral("改过"));
            if (change == QLatin1String("values"))
                QVERIFY(moved.isEmpty()); // views following the current row have nothing to do
        }
        QVERIFY(windowed.isWindowActive());
        QString where;
        QVERIFY2(sameValues(everything(windowed), everything(loaded), &where), qPrintable(where));
    }

    // storeRow and deleteStored write the table by the update key of the
    // current row without loading the result; storedRow reads a row back.
    void commandsWriteWithoutLoading()
    {
        QVERIFY(db->exec(QStringLiteral("create table coded (code text collate nocase primary key, name text, "
                                        "qty real not null on conflict replace default 7)")));
        for (int i = 0; i < 30; ++i)
            QVERIFY(db->exec(QStringLiteral("insert into coded (code, name, qty) values (?, ?, ?)"),
                             {QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("n%1").arg(i), i}));
        DataSet ds;
        ds.setWindowed(true);
        ds.setWindowThreshold(10);
        ds.setSql(QStringLiteral("select * from coded"));
        ds.setUpdateTable(QStringLiteral("coded"), {QStringLiteral("code")});
        QVERIFY(ds.open());
        QVERIFY(ds.isWindowActive());
        QCOMPARE(ds.keyFields(), QStringList{QStringLiteral("code")});

        // A new row: empty values and fields the table lacks are left out.
        QVERIFY(ds.storeRow({{QStringLiteral("code"), QStringLiteral("NEW")}, {QStringLiteral("name"), QStringLiteral("新")},
                             {QStringLiteral("qty"), QVariant()}, {QStringLiteral("nosuch"), 1}},
                            true));
        const QVariantMap stored = ds.storedRow({QStringLiteral("new")});
        QCOMPARE(stored.value(QStringLiteral("qty")).toDouble(), 7.0);
        QCOMPARE(stored.value(QStringLiteral("code")).toString(), QStringLiteral("NEW"));
        QVERIFY(ds.storedRow({QStringLiteral("nowhere")}).isEmpty());
        QCOMPARE(ds.recordCount(), 30); // shown only when asked

        // A change and a delete find the current row's stored row by its key.
        QVERIFY(ds.moveTo(20));
        QVERIFY(ds.storeRow({{QStringLiteral("name"), QStringLiteral("改")}, {QStringLiteral("qty"), QStringLiteral("3.5")}},
                            false));
        QCOMPARE(Db::Scalar(QStringLiteral("select name || '/' || qty from coded where code='C20'")).toString(),
                 QStringLiteral("改/3.5"));
        QCOMPARE(ds.text(QStringLiteral("name")), QStringLiteral("n20"));
        QVERIFY(ds.moveTo(5));
        QVERIFY(ds.deleteStored());
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from coded where code='C05'")).toInt(), 0);
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from coded")).toInt(), 30);
        QVERIFY(ds.isWindowActive());

        QString error;
        QVERIFY(!ds.storeRow({{QStringLiteral("code"), QStringLiteral("C01")}}, true, &error)); // key taken
        QVERIFY(!error.isEmpty());
        DataSet closed;
        closed.setUpdateTable(QStringLiteral("coded"), {QStringLiteral("code")});
        QVERIFY(!closed.storeRow({{QStringLiteral("name"), QStringLiteral("x")}}, false));
        QVERIFY(!closed.deleteStored());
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
        {
            // A small result after a big one: the big snapshot waits for the
            // next big result, or close(), and is never read again.
            DataSet ds;
            open(ds, true);
            const auto reopen = [&ds](const QString &sql, const QVariantList &params) {
                ds.setSql(sql);
                ds.setParams(params);
                return ds.open();
            };
            QVERIFY(reopen(QStringLiteral("select * from goods where id <= ?"), {5}));
            QCOMPARE(ds.recordCount(), 5);
            QCOMPARE(ds.valueAt(4, QStringLiteral("id")).toInt(), 5);
            QCOMPARE(tempTables(), 1);
            QVERIFY(reopen(query, {3}));
            QVERIFY(ds.isWindowActive());
            QCOMPARE(tempTables(), 1);
            QVERIFY(reopen(QStringLiteral("select * from goods where id <= ?"), {5}));
            QVERIFY(!reopen(QStringLiteral("select * from nowhere"), {}));
            QCOMPARE(tempTables(), 0);
            QVERIFY(reopen(query, {3}));
            QVERIFY(reopen(QStringLiteral("select * from goods where id <= ?"), {5}));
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
