/*
 * Exercises DataSet against a fresh SQLite scratch database: opening a parameterised query, field
 * kinds and case-insensitive field names, cursor movement with bof and eof, posting inserts, edits
 * and deletes straight to an update table, cached updates written inside a transaction, sorting of
 * loaded rows, and signal suppression. Each test function gets its own ScratchDb from init,
 * holding a goods table seeded so that id order and code order differ, and cleanup deletes it.
 * Datasets are built either from SQL with setSql and open, or from a field list with setFields and
 * createDataSet.
 */
#include <QSignalSpy>
#include <QtTest>

#include "DbFixture.h"
#include "platform/db/DataSet.h"

namespace {
// Reads one field of every row by index, from 0 to recordCount()-1, so the list follows whatever
// order the dataset currently holds, including an active sort.
QStringList column(DataSet &ds, const QString &field)
{
    QStringList out;
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, field).toString();
    return out;
}
} // namespace

class TestDataSet : public QObject {
    Q_OBJECT
private:
    ScratchDb *db = nullptr;

private Q_SLOTS:
    void init()
    {
        // A new scratch database per test function, so rows changed or indexes added by one test
        // never reach the next.
        db = new ScratchDb;
        QVERIFY2(db->opened, qPrintable(db->error));
        // spbh is declared collate nocase, which the duplicate check in failedPostKeepsTheEditOpen
        // relies on; sl is not null default 0, which the appended row in directPostWritesTheTable
        // relies on.
        QVERIFY(db->exec(QStringLiteral(
            "create table goods (id integer primary key autoincrement, spbh text collate nocase, "
            "spmc text, sl real not null default 0, kdrq DATE, czrq DATETIME, n integer)")));
        // Rows go in out of code order: ids 1, 2 and 3 hold SP0003, SP0001 and SP0002.
        QVERIFY(db->exec(QStringLiteral(
            "insert into goods (spbh, spmc, sl, kdrq, czrq, n) values "
            "('SP0003','丙',3.5,'2026-01-03','2026-01-03 08:00:00',3),"
            "('SP0001','甲',10,'2026-01-01','2026-01-01 08:00:00',1),"
            "('SP0002','乙',2,'2026-01-02','2026-01-02 08:00:00',2)")));
    }
    void cleanup()
    {
        delete db;
        db = nullptr;
    }

    void opensWithBoundValuesAndKinds()
    {
        DataSet ds;
        ds.setSql(QStringLiteral("select * from goods where sl >= ? order by id"));
        // The bound 2.5 keeps sl 3.5 and 10 and drops 2, hence two records, the first in id order
        // being SP0003.
        ds.setParams({2.5});
        QVERIFY(ds.open());
        QCOMPARE(ds.recordCount(), 2);
        QCOMPARE(ds.text(QStringLiteral("SPBH")), QStringLiteral("SP0003")); // names ignore case
        // The expected kinds follow the declared column types: DATE, DATETIME, real, integer and
        // text give Date, DateTime, Float, Integer and Text.
        QCOMPARE(ds.field(ds.fieldIndex(QStringLiteral("kdrq"))).kind, DataSet::FieldKind::Date);
        QCOMPARE(ds.field(ds.fieldIndex(QStringLiteral("czrq"))).kind, DataSet::FieldKind::DateTime);
        QCOMPARE(ds.field(ds.fieldIndex(QStringLiteral("sl"))).kind, DataSet::FieldKind::Float);
        QCOMPARE(ds.field(ds.fieldIndex(QStringLiteral("n"))).kind, DataSet::FieldKind::Integer);
        QCOMPARE(ds.field(ds.fieldIndex(QStringLiteral("spmc"))).kind, DataSet::FieldKind::Text);
        QVERIFY(!ds.hasField(QStringLiteral("nope")));
        // An unknown name yields an invalid QVariant rather than a value.
        QVERIFY(!ds.value(QStringLiteral("nope")).isValid());
    }

    void badSqlFailsCleanly()
    {
        DataSet ds;
        ds.setSql(QStringLiteral("select * from nowhere"));
        QString error;
        // A failed open reports through the optional error pointer and leaves the dataset closed
        // with no records.
        QVERIFY(!ds.open(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!ds.isOpen());
        QCOMPARE(ds.recordCount(), 0);
    }

    void navigation()
    {
        DataSet ds;
        ds.setSql(QStringLiteral("select spbh from goods order by spbh"));
        QVERIFY(ds.open());
        QStringList seen;
        // All three codes are collected, so eof is still false on the last record and only set by
        // stepping past it.
        for (ds.first(); !ds.eof(); ds.next())
            seen << ds.text(QStringLiteral("spbh"));
        QCOMPARE(seen, (QStringList{"SP0001", "SP0002", "SP0003"}));
        ds.last();
        QCOMPARE(ds.recNo(), 2);
        // From record 2 two priors reach record 0 without bof; a third prior cannot move, sets bof
        // and leaves recNo at 0.
        ds.prior();
        ds.prior();
        QVERIFY(!ds.bof());
        ds.prior();
        QVERIFY(ds.bof());
        QCOMPARE(ds.recNo(), 0);
        ds.first();
        // Moving 5 from record 0 overshoots: the cursor stops on the last record, 2, with eof set.
        ds.moveBy(5);
        QVERIFY(ds.eof());
        QCOMPARE(ds.recNo(), 2);

        DataSet empty;
        empty.setSql(QStringLiteral("select * from goods where 1=0"));
        QVERIFY(empty.open());
        // On an empty result first() sets both eof and bof, and moveTo(0) refuses because there is
        // no record 0.
        empty.first();
        QVERIFY(empty.eof() && empty.bof());
        QVERIFY(!empty.moveTo(0));
    }

    void directPostWritesTheTable()
    {
        DataSet ds;
        ds.setSql(QStringLiteral("select * from goods order by id"));
        // id is both the key and the last argument; after an insert is posted the record holds the
        // id the table generated, as read below.
        ds.setUpdateTable(QStringLiteral("goods"), {QStringLiteral("id")}, QStringLiteral("id"));
        QVERIFY(ds.open());

        // Only spbh and spmc are set; sl is left out so the table default of 0 applies, checked
        // two lines down.
        ds.append();
        ds.setValue(QStringLiteral("spbh"), QStringLiteral("SP0009"));
        ds.setValue(QStringLiteral("spmc"), QStringLiteral("新"));
        QVERIFY(ds.post());
        const qlonglong newId = ds.value(QStringLiteral("id")).toLongLong();
        // The seeded rows hold ids 1 to 3, so a generated id must exceed 3.
        QVERIFY(newId > 3);
        QCOMPARE(Db::Scalar(QStringLiteral("select sl from goods where id=?"), {newId}).toDouble(), 0.0);

        // Record 0 in id order is SP0003; the posted edit shows up in the table at once.
        QVERIFY(ds.moveTo(0));
        QVERIFY(ds.edit());
        ds.setValue(QStringLiteral("spmc"), QStringLiteral("改"));
        QVERIFY(ds.post());
        QCOMPARE(Db::Scalar(QStringLiteral("select spmc from goods where spbh='SP0003'")).toString(),
                 QStringLiteral("改"));

        // Record 1 is SP0001. After the append there were four records; removing one leaves three.
        QVERIFY(ds.moveTo(1));
        QVERIFY(ds.remove());
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from goods where spbh='SP0001'")).toInt(), 0);
        QCOMPARE(ds.recordCount(), 3);
    }

    void failedPostKeepsTheEditOpen()
    {
        // The nocase collation of spbh makes this index reject codes that differ only in letter
        // case.
        QVERIFY(db->exec(QStringLiteral("create unique index ux on goods(spbh)")));
        DataSet ds;
        ds.setSql(QStringLiteral("select * from goods order by id"));
        ds.setUpdateTable(QStringLiteral("goods"), {QStringLiteral("id")}, QStringLiteral("id"));
        QVERIFY(ds.open());
        ds.append();
        ds.setValue(QStringLiteral("spbh"), QStringLiteral("sp0001")); // duplicate, any letter case
        QString error;
        // The insert fails on the index, yet the dataset stays in Insert state with the typed
        // value kept, so correcting one field and posting again succeeds and the table grows from
        // 3 to 4 rows.
        QVERIFY(!ds.post(&error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(ds.state(), DataSet::State::Insert);
        QCOMPARE(ds.text(QStringLiteral("spbh")), QStringLiteral("sp0001"));
        ds.setValue(QStringLiteral("spbh"), QStringLiteral("SP0010"));
        QVERIFY(ds.post());
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from goods")).toInt(), 4);
    }

    void beforePostCanRefuse()
    {
        DataSet ds;
        // An in-memory dataset with a single Float field and no SQL or update table behind it.
        ds.setFields({{QStringLiteral("sl"), DataSet::FieldKind::Float}});
        ds.createDataSet();
        // The hook receives the dataset being posted; returning false aborts the post, and the
        // text written to err comes back through post(&error).
        ds.setBeforePost([](DataSet &d, QString *err) {
            if (d.number(QStringLiteral("sl")) < 0) {
                *err = QStringLiteral("negative");
                return false;
            }
            return true;
        });
        ds.append();
        ds.setValue(QStringLiteral("sl"), -1);
        QString error;
        QVERIFY(!ds.post(&error));
        QCOMPARE(error, QStringLiteral("negative"));
        // The refused record is still being edited, so setting a valid value and posting again
        // works.
        ds.setValue(QStringLiteral("sl"), 1);
        QVERIFY(ds.post());
    }

    // The line dataset of an entry dialog: changes stay in memory until the
    // save transaction writes them; a rolled-back save can be retried whole.
    void cachedUpdatesWriteInsideTheSave()
    {
        QVERIFY(db->exec(QStringLiteral(
            "create table lines (id integer primary key autoincrement, djbh text, spbh text, sl real)")));
        QVERIFY(db->exec(QStringLiteral("insert into lines (djbh, spbh, sl) values "
                                        "('D1','A',1),('D1','B',2),('D1','C',3)")));
        DataSet lines;
        // Built from a field list rather than a query; calc has no column in lines, so the writes
        // done by applyUpdates must leave it out for the insert to succeed.
        lines.setFields({{QStringLiteral("id"), DataSet::FieldKind::Integer},
                         {QStringLiteral("djbh"), DataSet::FieldKind::Text},
                         {QStringLiteral("spbh"), DataSet::FieldKind::Text},
                         {QStringLiteral("sl"), DataSet::FieldKind::Float},
                         {QStringLiteral("calc"), DataSet::FieldKind::Text}}); // not a table column
        lines.createDataSet();
        lines.setUpdateTable(QStringLiteral("lines"), {QStringLiteral("id")}, QStringLiteral("id"));
        // With cached updates, post() keeps the change in memory instead of writing the table, and
        // hasChanges reports whether any are pending.
        lines.setCachedUpdates(true);
        // Loading fills the declared fields from the query rows without counting as changes.
        QVERIFY(lines.loadFromQuery(QStringLiteral("select * from lines where djbh=? order by id"), {"D1"}));
        QCOMPARE(lines.recordCount(), 3);
        QVERIFY(!lines.hasChanges());

        QVERIFY(lines.moveTo(0));
        // setValue on a browsed record is followed by post() without an explicit edit(), and the
        // change still counts.
        lines.setValue(QStringLiteral("sl"), 10); // B stays, A changes
        QVERIFY(lines.post());
        QVERIFY(lines.moveTo(2));
        QVERIFY(lines.remove()); // C goes
        lines.append();
        lines.setValue(QStringLiteral("djbh"), QStringLiteral("D1"));
        lines.setValue(QStringLiteral("spbh"), QStringLiteral("D"));
        // The text 4 ends up stored as a number, read back from the table as 4.0.
        lines.setValue(QStringLiteral("sl"), QStringLiteral("4")); // text into a number field
        lines.setValue(QStringLiteral("calc"), QStringLiteral("x"));
        QVERIFY(lines.post());
        QVERIFY(lines.hasChanges());
        // Three changes pending, A edited, C removed and D inserted, while the table still has its
        // three original rows.
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from lines")).toInt(), 3); // nothing written yet

        {
            Db::TransactionGuard tx;
            // applyUpdates writes the pending changes inside the open transaction; leaving the
            // scope without commit() rolls them back, restoring A:1.0 B:2.0 C:3.0.
            QVERIFY(lines.applyUpdates());
            // the save fails later: rolled back
        }
        QCOMPARE(Db::Scalar(QStringLiteral("select group_concat(spbh||':'||sl, ' ') from lines order by id")).toString(),
                 QStringLiteral("A:1.0 B:2.0 C:3.0"));
        {
            Db::TransactionGuard tx;
            // The pending changes survived the rollback, so the same changes are applied again and
            // committed this time.
            QVERIFY(lines.applyUpdates());
            QVERIFY(tx.commit());
        }
        // mergeChangeLog is called only after the commit, so a rolled-back save can still be
        // retried; it clears hasChanges.
        lines.mergeChangeLog();
        QVERIFY(!lines.hasChanges());
        // The subquery orders rows by id before group_concat, giving A:10.0 B:2.0 D:4.0.
        QCOMPARE(Db::Scalar(QStringLiteral("select group_concat(spbh||':'||sl, ' ') from (select * from lines order by id)")).toString(),
                 QStringLiteral("A:10.0 B:2.0 D:4.0"));
    }

    void sortsLoadedRowsAndReturnsToQueryOrder()
    {
        DataSet ds;
        ds.setSql(QStringLiteral("select * from goods order by id"));
        QVERIFY(ds.open());
        // Query order is id order: SP0003, SP0001, SP0002.
        const QStringList queryOrder = column(ds, QStringLiteral("spbh"));
        // A sort names fields with an optional DESC; sl sorts numerically, 10 before 3.5 before 2.
        QVERIFY(ds.setSort(QStringLiteral("sl DESC")));
        QCOMPARE(column(ds, QStringLiteral("sl")), (QStringList{"10", "3.5", "2"}));
        QVERIFY(ds.setSort(QStringLiteral("spbh")));
        QCOMPARE(column(ds, QStringLiteral("spbh")), (QStringList{"SP0001", "SP0002", "SP0003"}));
        // An unknown field makes setSort fail and keeps the previous sort, spbh.
        QVERIFY(!ds.setSort(QStringLiteral("nosuch")));
        QCOMPARE(ds.sort(), QStringLiteral("spbh"));
        // An empty sort string restores the order the query delivered.
        QVERIFY(ds.setSort(QString()));
        QCOMPARE(column(ds, QStringLiteral("spbh")), queryOrder);
    }

    void multiColumnSortIsStable()
    {
        QVERIFY(db->exec(QStringLiteral("update goods set spmc='同'")));
        DataSet ds;
        ds.setSql(QStringLiteral("select * from goods order by id"));
        QVERIFY(ds.open());
        // With every spmc equal, the order is decided wholly by the second key, n descending.
        QVERIFY(ds.setSort(QStringLiteral("spmc, n DESC")));
        QCOMPARE(column(ds, QStringLiteral("n")), (QStringList{"3", "2", "1"}));
    }

    void disabledControlsSignalOnceAtTheEnd()
    {
        DataSet ds;
        ds.setSql(QStringLiteral("select * from goods"));
        QVERIFY(ds.open());
        QSignalSpy resets(&ds, &DataSet::reset);
        QSignalSpy rows(&ds, &DataSet::rowChanged);
        // While controls are disabled, the per-row posts and the requery emit neither reset nor
        // rowChanged.
        ds.disableControls();
        for (ds.first(); !ds.eof(); ds.next()) {
            ds.setValue(QStringLiteral("spmc"), QStringLiteral("x"));
            // The post result is left unchecked; only the signals matter here.
            ds.post();
        }
        QVERIFY(ds.requery());
        QCOMPARE(resets.count(), 0);
        QCOMPARE(rows.count(), 0);
        // enableControls emits a single reset covering everything done while disabled.
        ds.enableControls();
        QCOMPARE(resets.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDataSet)
#include "tst_dataset.moc"
