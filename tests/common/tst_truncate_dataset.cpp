// Cutting a line dataset back to its first rows after a failed import.
#include <QtTest>
#include <memory>

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"

class TestTruncateDataSet : public QObject {
    Q_OBJECT

private slots:
    void truncate_data();
    void truncate();
    void halfAppendedRowIsDropped();
    void importedRowsLeaveNoChange();
};

namespace {

// An in-memory line dataset with the given codes as rows, like an entry
// dialog's ClientDataSet1.
std::unique_ptr<DataSet> Lines(const QStringList &codes)
{
    auto ds = std::make_unique<DataSet>();
    ds->setFields({{"spbh", DataSet::FieldKind::Text, 100}, {"sl", DataSet::FieldKind::Float, 0}});
    ds->createDataSet();
    ds->setCachedUpdates(true);
    for (const QString &c : codes) {
        ds->append();
        ds->setValue("spbh", c);
        ds->setValue("sl", 1.0);
        if (!ds->post())
            qFatal("post failed");
    }
    return ds;
}

QStringList Codes(const DataSet &ds)
{
    QStringList codes;
    for (int r = 0; r < ds.recordCount(); ++r)
        codes << ds.valueAt(r, "spbh").toString();
    return codes;
}

} // namespace

void TestTruncateDataSet::truncate_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("current"); // row current before the call
    QTest::addColumn<int>("left");
    QTest::newRow("middle") << 5 << 2 << 4 << 2;
    QTest::newRow("middle, current at the start") << 5 << 3 << 0 << 3;
    QTest::newRow("keep 0 deletes every row") << 4 << 0 << 2 << 0;
    QTest::newRow("keep the row count") << 3 << 3 << 1 << 3;
    QTest::newRow("keep past the row count") << 3 << 10 << 2 << 3;
    QTest::newRow("all but the last") << 4 << 3 << 3 << 3;
    QTest::newRow("keep 1") << 4 << 1 << 3 << 1;
    QTest::newRow("empty dataset") << 0 << 0 << -1 << 0;
    QTest::newRow("negative keep counts as 0") << 3 << -1 << 0 << 0;
}

void TestTruncateDataSet::truncate()
{
    QFETCH(int, rows);
    QFETCH(int, keep);
    QFETCH(int, current);
    QFETCH(int, left);
    QStringList codes;
    for (int i = 0; i < rows; ++i)
        codes << QStringLiteral("SP%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    auto ds = Lines(codes);
    if (current >= 0)
        QVERIFY(ds->moveTo(current));

    TruncateDataSet(keep, ds.get());

    QCOMPARE(ds->recordCount(), left);
    QCOMPARE(Codes(*ds), codes.mid(0, left)); // the first rows are the ones kept
    QCOMPARE(ds->state(), DataSet::State::Browse);
}

void TestTruncateDataSet::halfAppendedRowIsDropped()
{
    auto ds = Lines({"SP000001", "SP000002", "SP000003"});
    ds->append(); // the import failed while filling this row
    ds->setValue("spbh", "SP000004");

    TruncateDataSet(2, ds.get());

    QCOMPARE(Codes(*ds), QStringList({"SP000001", "SP000002"}));
    QCOMPARE(ds->state(), DataSet::State::Browse);
}

void TestTruncateDataSet::importedRowsLeaveNoChange()
{
    // Lines loaded from the document count as stored; an import appends more.
    auto ds = Lines({"SP000001", "SP000002"});
    ds->mergeChangeLog();
    QVERIFY(!ds->hasChanges());
    for (const char *code : {"SP000010", "SP000011", "SP000012"}) {
        ds->append();
        ds->setValue("spbh", QString(code));
        QVERIFY(ds->post());
    }
    QVERIFY(ds->hasChanges());

    TruncateDataSet(2, ds.get());

    QCOMPARE(Codes(*ds), QStringList({"SP000001", "SP000002"}));
    QVERIFY(!ds->hasChanges()); // nothing would be written by a later save
}

QTEST_MAIN(TestTruncateDataSet)
#include "tst_truncate_dataset.moc"
