// The month shapes of the yearly analyses, run on purchase receipts across
// two years: twelve month rows, and twelve month columns per key.
#include <QtTest>
#include <QSqlQuery>
#include <QSqlRecord>

#include "MonthFixtures.h"
#include "TestSupport.h"
#include "reports/MonthShapes.h"

namespace {

// Checks the two month shapes of the yearly analyses on the receipts that monthfx writes: month
// rows, and month columns per key. Each test starts from a fresh TestAppDir holding the fixture
// receipts. Run executes a BoundQuery and copies its field names and every row into a Result.
// MonthRows, ColumnsRows and Months turn results and expectations into strings that QCOMPARE can
// match. The source joins headers to their lines with an inner join, so R11, which has no lines,
// adds nothing. It left-joins the goods and supplier masters, so G9 and S3 keep their rows, and it
// sums b.je.
const MonthSource Receipts{QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh "
                                          " left join sp_spb as e on e.spbh=b.spbh "
                                          " left join sp_wldwb as c on c.wldwbh=a.wldwbh "),
                           QStringLiteral("b.je")};

// Groups by the line's goods code. The result then starts with the key's name and its describing
// column spmc, as monthColumnsPerKey builds its expected fields.
const MonthKey ByGoods{QStringLiteral("b.spbh"), QStringLiteral("spbh"), QStringLiteral("sp_spb"),
                       QStringLiteral("spbh"), {QStringLiteral("spmc")}};
// Groups by the header's supplier code, described by wldwmc and dqmc. keysCompareWithoutLetterCase
// reads the name in column 1 of these rows.
const MonthKey BySupplier{QStringLiteral("a.wldwbh"), QStringLiteral("wldwbh"), QStringLiteral("sp_wldwb"),
                          QStringLiteral("wldwbh"), {QStringLiteral("wldwmc"), QStringLiteral("dqmc")}};

// Field names in query order, and each row's values in that same order. Both stay empty when the
// query fails.
struct Result {
    QStringList fields;
    QVector<QVariantList> rows;
};

// On failure it warns with the error and the SQL, then returns an empty Result. The comparisons
// that follow then see no fields and no rows instead of stale data.
Result Run(const BoundQuery &q)
{
    Result r;
    bool ok = false;
    QString error;
    QSqlQuery s = Db::Exec(q.sql, q.params, &ok, &error);
    if (!ok) {
        qWarning("%s\n%s", qPrintable(error), qPrintable(q.sql));
        return r;
    }
    // Field names are read once from the record, and each row is read by index up to that count.
    for (int i = 0; i < s.record().count(); ++i)
        r.fields << s.record().fieldName(i);
    while (s.next()) {
        QVariantList row;
        for (int i = 0; i < r.fields.size(); ++i)
            row << s.value(i);
        r.rows << row;
    }
    return r;
}

// "01月=11" for the months with a sum, "01月=" for those with an empty one.
QStringList MonthRows(const Result &r)
{
    // Column 0 is the month label and column 1 its sum. A null sum prints as nothing, which keeps
    // "02月=" (no lines) apart from "02月=0". For example, February is 4 (R04) + 7 + 0.1 + 0.2 (R05)
    // = 11.3.
    QStringList out;
    for (const QVariantList &row : r.rows)
        out << row.at(0).toString() + QLatin1Char('=')
                   + (row.at(1).isNull() ? QString() : QString::number(row.at(1).toDouble()));
    return out;
}

// A month-columns row as "key|m01,m02,…,m12|allyear" (without a key the
// row starts with allyear).
QString ColumnsRow(const Result &r, int row)
{
    // Month values are found by field name through MonthField, not by position. Without a key,
    // column 0 is allyear, so that row reads "50.3|…|50.3".
    const QVariantList &v = r.rows.at(row);
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QString::number(v.at(r.fields.indexOf(MonthShapes::MonthField(m))).toDouble());
    return v.at(0).toString() + QLatin1Char('|') + months.join(QLatin1Char(','))
           + QLatin1Char('|') + QString::number(v.at(r.fields.indexOf(QStringLiteral("allyear"))).toDouble());
}

QStringList ColumnsRows(const Result &r)
{
    QStringList out;
    for (int i = 0; i < r.rows.size(); ++i)
        out << ColumnsRow(r, i);
    return out;
}

// The twelve month rows: the given sums, the other months empty.
QStringList Months(std::initializer_list<std::pair<int, const char *>> sums)
{
    // Every month starts empty, then the given months overwrite their entries at index m - 1.
    QStringList out;
    for (int m = 1; m <= 12; ++m)
        out << MonthShapes::MonthLabel(m) + QLatin1Char('=');
    for (const auto &[m, sum] : sums)
        out[m - 1] = MonthShapes::MonthLabel(m) + QLatin1Char('=') + QString::fromLatin1(sum);
    return out;
}

} // namespace

// QtTest calls init before each test slot and cleanup after it. Each _data slot feeds rows to the
// slot of the same name.
class TestMonthShapes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void monthRowsPutDocumentsInTheirMonths_data();
    void monthRowsPutDocumentsInTheirMonths();
    void documentsSummingToZeroAreNotEmpty();
    void monthColumnsPerKey_data();
    void monthColumnsPerKey();
    void yearIsTheSumOfItsMonths();
    void keysCompareWithoutLetterCase();
    void criteriaAreBoundValues();
    void openingQueriesHoldNoDocuments();

private:
    // Owns the temporary app directory and its database for one test, and is reset in cleanup.
    std::unique_ptr<TestAppDir> m_app;
};

void TestMonthShapes::init()
{
    // A fresh directory per test keeps the rows added by one test (Z1, X0…, L1) out of the next.
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    QVERIFY(monthfx::InsertReceipts());
}

void TestMonthShapes::cleanup()
{
    m_app.reset();
}

void TestMonthShapes::monthRowsPutDocumentsInTheirMonths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QVariantList>("values");
    // criteria holds "?" placeholders, and values are bound to them in order.
    QTest::addColumn<QStringList>("rows");
    // First and last day of a month (at any time), the leap day, a void
    // receipt (June 15) never, an unapproved one always.
    QTest::newRow("2024") << 2024 << QString() << QVariantList{}
                          << Months({{1, "11"}, {2, "11.3"}, {3, "8"}, {6, "11"}, {12, "9"}});
    // R01 at 23:59 on Dec 31 is 2023's only receipt. R02 on Jan 1 already falls in 2024.
    QTest::newRow("2023: only its last evening") << 2023 << QString() << QVariantList{} << Months({{12, "10"}});
    QTest::newRow("2025: only new year's day") << 2025 << QString() << QVariantList{} << Months({{1, "100"}});
    QTest::newRow("a year without receipts") << 2022 << QString() << QVariantList{} << Months({});
    // Jan 5 (R02), Feb 4 (R04), Mar 8 and Dec 9. The void R07 in June is dropped, and the B库
    // receipts R03 and R05 don't match.
    QTest::newRow("warehouse A库") << 2024 << QStringLiteral("a.ckmc = ?") << QVariantList{QStringLiteral("A库")}
                                   << Months({{1, "5"}, {2, "4"}, {3, "8"}, {12, "9"}});
    // The bound value is "g2" in lower case, yet it matches the G2 lines: codes compare without
    // letter case.
    QTest::newRow("goods G2 on the lines") << 2024 << QStringLiteral("b.spbh = ?") << QVariantList{QStringLiteral("g2")}
                                           << Months({{1, "6"}, {2, "7"}});
}

void TestMonthShapes::monthRowsPutDocumentsInTheirMonths()
{
    QFETCH(int, year);
    QFETCH(QString, criteria);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, rows);
    // An empty criteria string applies no filter.
    const Result r = Run(MonthRowsQuery(Receipts, year, SqlCondition{criteria, values}));
    QCOMPARE(r.fields, (QStringList{QStringLiteral("yearmonth"), QStringLiteral("sumwqsje")}));
    // A month without receipts has an empty sum, not 0.
    QCOMPARE(MonthRows(r), rows);
}

// Receipts that sum to 0 give their month a sum of 0: it is not empty.
void TestMonthShapes::documentsSummingToZeroAreNotEmpty()
{
    // Z1 has a single 0 line in April, and Z2's +5 and -5 cancel in May. Both months show 0, so a
    // month is empty only when it has no lines.
    QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, wldwbh) values ('Z1', '2024-04-10', 'S1')")));
    QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhjlb (djbh, spbh, je) values ('Z1', 'G1', 0)")));
    QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, wldwbh) values ('Z2', '2024-05-10', 'S1')")));
    QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhjlb (djbh, spbh, je) values ('Z2', 'G1', 5), ('Z2', 'G2', -5)")));
    QCOMPARE(MonthRows(Run(MonthRowsQuery(Receipts, 2024, SqlCondition{}))),
             Months({{1, "11"}, {2, "11.3"}, {3, "8"}, {4, "0"}, {5, "0"}, {6, "11"}, {12, "9"}}));
}

void TestMonthShapes::monthColumnsPerKey_data()
{
    // Index into the keys below. Any value other than 0 or 1 uses MonthKey{}, which has no name.
    QTest::addColumn<int>("by"); // 0 goods, 1 supplier, 2 nothing
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("rows");
    // G1 is Jan 5, Feb 0.1 + 0.2 + 4 = 4.3 and Mar 8, for 17.3 in all. R07's 1000 is void, and R10
    // falls in 2025.
    QTest::newRow("by goods") << 0 << QString() << QVariantList{}
                              << QStringList{"G1|5,4.3,8,0,0,0,0,0,0,0,0,0|17.3", "G2|6,7,0,0,0,0,0,0,0,0,0,0|13",
                                             "G3|0,0,0,0,0,0,0,0,0,0,0,9|9", "G9|0,0,0,0,0,11,0,0,0,0,0,0|11"};
    // S1 is 5 + 7.3 + 8 = 20.3. S2 is Jan 6, Feb 4 and Dec 9, which makes 19.
    QTest::newRow("by supplier") << 1 << QString() << QVariantList{}
                                 << QStringList{"S1|5,7.3,8,0,0,0,0,0,0,0,0,0|20.3",
                                                "S2|6,4,0,0,0,0,0,0,0,0,0,9|19",
                                                "S3|0,0,0,0,0,11,0,0,0,0,0,0|11"};
    // With no key there is one row, and its allyear of 50.3 comes first.
    QTest::newRow("grouped by nothing") << 2 << QString() << QVariantList{}
                                        << QStringList{"50.3|11,11.3,8,0,0,11,0,0,0,0,0,9|50.3"};
    // Goods criteria keep only the matching lines of each supplier.
    QTest::newRow("suppliers of goods named 螺母") << 1 << QStringLiteral("e.spmc like ?")
                                                  << QVariantList{QStringLiteral("%螺母%")}
                                                  << QStringList{"S1|0,7,0,0,0,0,0,0,0,0,0,0|7",
                                                                 "S2|6,0,0,0,0,0,0,0,0,0,0,0|6"};
    // A goods missing from the master drops out of any filter on its names.
    QTest::newRow("goods of a category subtree") << 0 << QStringLiteral("e.spflbh like ?")
                                                 << QVariantList{QStringLiteral("0001%")}
                                                 << QStringList{"G1|5,4.3,8,0,0,0,0,0,0,0,0,0|17.3",
                                                                "G2|6,7,0,0,0,0,0,0,0,0,0,0|13"};
}

void TestMonthShapes::monthColumnsPerKey()
{
    QFETCH(int, by);
    QFETCH(QString, criteria);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, rows);
    // MonthKey{} has an empty name, so the shape groups everything into one row.
    const MonthKey key = by == 0 ? ByGoods : by == 1 ? BySupplier : MonthKey{};
    const Result r = Run(MonthColumnsQuery(Receipts, key, 2024, SqlCondition{criteria, values}));
    // Expected order: key name, describing columns, allyear, then month01 to month12.
    QStringList expectedFields;
    if (!key.name.isEmpty())
        expectedFields << key.name << key.columns;
    expectedFields << QStringLiteral("allyear");
    for (int m = 1; m <= 12; ++m)
        expectedFields << MonthShapes::MonthField(m);
    QCOMPARE(r.fields, expectedFields);
    QCOMPARE(ColumnsRows(r), rows);
}

// Amounts that do not add up exactly in binary: the year is still exactly
// the sum of the twelve months as shown.
void TestMonthShapes::yearIsTheSumOfItsMonths()
{
    // Forty receipts for S2 and G2. The day 1 + i % 28 is valid in every month, and an amount like
    // 0.1 * 3 + 0.07 has no exact binary form.
    for (int i = 0; i < 40; ++i) {
        const QString djbh = QStringLiteral("X%1").arg(i);
        QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, wldwbh) values (?, ?, 'S2')"),
                              {djbh, QDate(2024, 1 + i % 12, 1 + i % 28).toString(Qt::ISODate)}));
        QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhjlb (djbh, spbh, je) values (?, 'G2', ?)"),
                              {djbh, 0.1 * (i + 1) + 0.07}));
    }
    // Both keys are checked, because each groups the same amounts differently.
    for (const MonthKey &key : {ByGoods, BySupplier}) {
        const Result r = Run(MonthColumnsQuery(Receipts, key, 2024, SqlCondition{}));
        QVERIFY(!r.rows.isEmpty());
        const int all = r.fields.indexOf(QStringLiteral("allyear"));
        for (const QVariantList &row : r.rows) {
            double sum = 0;
            // The months are summed in order, 1 through 12, as the grid shows them.
            for (int m = 1; m <= 12; ++m)
                sum += row.at(r.fields.indexOf(MonthShapes::MonthField(m))).toDouble();
            QCOMPARE(row.at(all).toDouble(), sum); // exactly, not nearly
        }
    }
}

// Codes compare as the tables declare them, without letter case: a line
// typed "g3" in November belongs to G3, whose row also has December.
void TestMonthShapes::keysCompareWithoutLetterCase()
{
    // The lower-case 's2' and 'g3' must join to the S2 and G3 rows rather than start new ones.
    QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhb (djbh, kdrq, wldwbh) values ('L1', '2024-11-30', 's2')")));
    QVERIFY(monthfx::Exec(QStringLiteral("insert into sp_cgzhjlb (djbh, spbh, je) values ('L1', 'g3', 2)")));
    const Result goods = Run(MonthColumnsQuery(Receipts, ByGoods, 2024, SqlCondition{}));
    // One row, under either spelling.
    QCOMPARE(ColumnsRows(goods).join(QLatin1Char(';')).toUpper().split(QLatin1Char(';')).filter(QStringLiteral("G3|")),
             QStringList{QStringLiteral("G3|0,0,0,0,0,0,0,0,0,0,2,9|11")});
    const Result suppliers = Run(MonthColumnsQuery(Receipts, BySupplier, 2024, SqlCondition{}));
    // Still three suppliers. S2's row, at index 1, gains Nov 2, so its total goes from 19 to 21.
    QCOMPARE(suppliers.rows.size(), 3);
    QCOMPARE(ColumnsRows(suppliers).at(1), QStringLiteral("S2|6,4,0,0,0,0,0,0,0,0,2,9|21"));
    QCOMPARE(suppliers.rows.at(1).at(1).toString(), QStringLiteral("供应商乙")); // described by the master
}

// Values are bound: a quote or a wildcard in a value is just a character.
void TestMonthShapes::criteriaAreBoundValues()
{
    // The quote in C'库 is bound as a plain character, so R08's June 11 matches.
    const SqlCondition quoted{QStringLiteral("a.ckmc = ?"), {QStringLiteral("C'库")}};
    QCOMPARE(MonthRows(Run(MonthRowsQuery(Receipts, 2024, quoted))), Months({{6, "11"}}));
    // This text names no warehouse. Column shapes give no rows, while month rows still give twelve
    // empty months.
    const SqlCondition injection{QStringLiteral("a.ckmc = ?"), {QStringLiteral("x' or 'a'='a")}};
    QCOMPARE(Run(MonthColumnsQuery(Receipts, ByGoods, 2024, injection)).rows.size(), 0);
    QCOMPARE(MonthRows(Run(MonthRowsQuery(Receipts, 2024, injection))), Months({}));
}

void TestMonthShapes::openingQueriesHoldNoDocuments()
{
    // Month rows always have twelve labels, even when nothing matches.
    QCOMPARE(MonthRows(Run(MonthRowsQuery(Receipts, 2024, MonthShapes::NoDocuments()))), Months({}));
    const Result columns = Run(MonthColumnsQuery(Receipts, BySupplier, 2024, MonthShapes::NoDocuments()));
    QCOMPARE(columns.rows.size(), 0);
    // 3 = the supplier key plus wldwmc and dqmc; 13 = allyear plus twelve months.
    QCOMPARE(columns.fields.size(), 3 + 13);
}

QTEST_MAIN(TestMonthShapes)
#include "tst_monthshapes.moc"
