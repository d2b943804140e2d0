// The shared records, the pick-state handshake, the rights test and the
// helpers for masks, rounding, amounts in capitals and byte lengths.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "common/sp_public_unit.h"
#include "platform/db/Database.h"

// Each slot ending in _data fills a table whose rows QtTest feeds, one run per row, to the slot of
// the same name without the suffix; the slots run in the order declared here.
class TestPublicUnit : public QObject {
    Q_OBJECT

private slots:
    // Declared first, so it runs before any slot below sets and restores the shared records.
    void recordsStartEmpty();

    void rightsAllow_data();
    void rightsAllow();
    void rightsAllowReadsCurrentOperator();

    void decimalFormat_data();
    void decimalFormat();

    void roundToPlaces_data();
    void roundToPlaces();
    void roundsEveryHalfAwayOnItsDecimalValue_data();
    void roundsEveryHalfAwayOnItsDecimalValue();
    void sqlRoundAsRoundToPlaces_data();
    void sqlRoundAsRoundToPlaces();
    void placesOfMask_data();
    void placesOfMask();
    void formatByMask_data();
    void formatByMask();
    void lineAmount_data();
    void lineAmount();
    void roundByDisplaySettings();

    void capitals_data();
    void capitals();

    void byteLength_data();
    void byteLength();
};

void TestPublicUnit::recordsStartEmpty()
{
    QVERIFY(CurrentOperator.OperatorCode.isEmpty() && CurrentOperator.Rights.isEmpty());
    QVERIFY(CurrentCompany.CompanyName.isEmpty());
    QCOMPARE(DisplaySettings.AutoNumbering, 0);
    QVERIFY(DisplaySettings.AmountFormat.isEmpty());
    // The capital tables are filled from the start: units run from the smallest, 分 at index 0, up
    // to 仟 at 13, and digits are indexed by their value, 玖 at 9.
    QCOMPARE(CapitalUnits[0], QStringLiteral("分"));
    QCOMPARE(CapitalUnits[13], QStringLiteral("仟"));
    QCOMPARE(CapitalDigits[9], QStringLiteral("玖"));
}

void TestPublicUnit::rightsAllow_data()
{
    QTest::addColumn<QString>("operatorCode");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("allowed");

    // Each entry is a code, an underscore, one state digit and a slash; in these rows state 1
    // denies, 2 and 3 allow, and a code absent from the list is denied.
    const QString rights = "03a1z_2/04a1f1z_3/04a1f1k1z_1/04a3f1k5z_2/";
    QTest::newRow("granted") << "RY000001" << rights << "03a1z" << true;
    QTest::newRow("partly granted") << "RY000001" << rights << "04a1f1z" << true;
    QTest::newRow("denied") << "RY000001" << rights << "04a1f1k1z" << false;
    QTest::newRow("missing") << "RY000001" << rights << "04a2f1z" << false;
    QTest::newRow("last entry") << "RY000001" << rights << "04a3f1k5z" << true;
    QTest::newRow("empty rights") << "RY000001" << "" << "03a1z" << false;
    // The operator code 00000 is allowed any code, whether the rights are empty or hold a denying
    // entry.
    QTest::newRow("administrator, empty rights") << "00000" << "" << "04a2f1k7z" << true;
    QTest::newRow("administrator, denied entry") << "00000" << rights << "04a1f1k1z" << true;
    // A code is matched as a whole entry: 05a2f1z does not pick up the denied 05a2f1k5z, so the
    // later entry with state 2 decides.
    QTest::newRow("code prefix of no other code") << "RY000001" << "05a2f1k5z_1/05a2f1z_2/"
                                                  << "05a2f1z" << true;
    // When a code appears twice the first entry wins: _1 before _2 denies, _2 before _1 allows.
    QTest::newRow("first occurrence decides") << "RY000001" << "03a2z_1/03a2z_2/" << "03a2z"
                                              << false;
    QTest::newRow("first occurrence, granted") << "RY000001" << "03a2z_2/03a2z_1/" << "03a2z"
                                               << true;
    // An entry cut off after its underscore carries no state and counts as denied; codes compare
    // case-sensitively, and an empty code is denied.
    QTest::newRow("state cut off") << "RY000001" << "03a1z_" << "03a1z" << false;
    QTest::newRow("case-sensitive") << "RY000001" << "03A1Z_2/" << "03a1z" << false;
    QTest::newRow("empty code") << "RY000001" << rights << "" << false;
}

void TestPublicUnit::rightsAllow()
{
    QFETCH(QString, operatorCode);
    QFETCH(QString, rights);
    QFETCH(QString, code);
    QFETCH(bool, allowed);
    // A local operator record is tested, so CurrentOperator is left as it was.
    Tsp_user op;
    op.OperatorCode = operatorCode;
    op.Rights = rights;
    QCOMPARE(RightsAllow(op, code), allowed);
}

void TestPublicUnit::rightsAllowReadsCurrentOperator()
{
    // The one-argument RightsAllow reads CurrentOperator, so the record is set here and put back
    // at the end for the slots that follow.
    const Tsp_user saved = CurrentOperator;
    CurrentOperator.OperatorCode = "RY000002";
    CurrentOperator.Rights = "03a1z_2/03a2z_1/";
    QVERIFY(RightsAllow("03a1z"));
    QVERIFY(!RightsAllow("03a2z"));
    // Changing only the code to 00000 turns the denied 03a2z into allowed with the same rights.
    CurrentOperator.OperatorCode = "00000";
    QVERIFY(RightsAllow("03a2z"));
    CurrentOperator = saved;
}

void TestPublicUnit::decimalFormat_data()
{
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("mask");
    // DecimalFormat gives 0 for no places, then 0. with one # per place up to 9; a count outside
    // 0..9, as 10 or -1, falls back to 0.
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("1") << 1 << "0.#";
    QTest::newRow("2") << 2 << "0.##";
    QTest::newRow("3") << 3 << "0.###";
    QTest::newRow("4") << 4 << "0.####";
    QTest::newRow("5") << 5 << "0.#####";
    QTest::newRow("6") << 6 << "0.######";
    QTest::newRow("7") << 7 << "0.#######";
    QTest::newRow("8") << 8 << "0.########";
    QTest::newRow("9") << 9 << "0.#########";
    QTest::newRow("10") << 10 << "0";
    QTest::newRow("-1") << -1 << "0";
}

void TestPublicUnit::decimalFormat()
{
    QFETCH(int, places);
    QFETCH(QString, mask);
    QCOMPARE(DecimalFormat(places), mask);
}

void TestPublicUnit::roundToPlaces_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("expected");
    // 2.675 and 1.005 are stored as doubles a little below the half, so a plain binary rounding
    // would give 2.67 and 1.00; the expected 2.68 and 1.01 show the rounding goes by the decimal
    // digits.
    QTest::newRow("2.675 at 2") << 2.675 << 2 << 2.68;
    QTest::newRow("1.005 at 2") << 1.005 << 2 << 1.01;
    QTest::newRow("0.125 at 2") << 0.125 << 2 << 0.13;
    QTest::newRow("-2.675 at 2") << -2.675 << 2 << -2.68;
    // Just under the half rounds down: only a true 5 in the next place carries.
    QTest::newRow("1.0049999 at 2") << 1.0049999 << 2 << 1.0;
    QTest::newRow("1.015 at 2") << 1.015 << 2 << 1.02;
    // Halves go away from zero, not to even: 0.5 to 1, -0.5 to -1 and 2.5 to 3.
    QTest::newRow("0.5 at 0") << 0.5 << 0 << 1.0;
    QTest::newRow("-0.5 at 0") << -0.5 << 0 << -1.0;
    QTest::newRow("2.5 at 0") << 2.5 << 0 << 3.0;
    // A carry can run through every digit: 9.995 becomes 10 and 999.9995 becomes 1000.
    QTest::newRow("9.995 at 2 carries") << 9.995 << 2 << 10.0;
    QTest::newRow("999.9995 at 3 carries") << 999.9995 << 3 << 1000.0;
    // Values with fewer decimals than places, or none, come back unchanged.
    QTest::newRow("shorter than places") << 1.5 << 4 << 1.5;
    QTest::newRow("integer") << 12.0 << 2 << 12.0;
    QTest::newRow("tiny rounds to 0") << 0.0004 << 3 << 0.0;
    QTest::newRow("1.23456789 at 9") << 1.23456789 << 9 << 1.23456789;
    // Nine places is the widest case here: the tenth digit, 5, still carries into the ninth.
    QTest::newRow("1.2345678915 at 9") << 1.2345678915 << 9 << 1.234567892;
    // Negative places act as 0, so 2.5 gives 3; 1e-20 at 2 places comes out as 0.
    QTest::newRow("negative places as 0") << 2.5 << -1 << 3.0;
    QTest::newRow("large") << 123456789.125 << 2 << 123456789.13;
    QTest::newRow("very small") << 1e-20 << 2 << 0.0;
}

void TestPublicUnit::roundToPlaces()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(double, expected);
    const double r = RoundToPlaces(value, places);
    QCOMPARE(r, expected);
    // A zero result must have a positive sign, since QCOMPARE alone would accept -0.0 as equal to
    // 0.0.
    QVERIFY(!std::signbit(r) || r != 0.0); // never a negative zero
}

// Decimals that sit exactly on a half, or one unit of the next digit either
// side, from small to large numbers: the rounding follows the decimal digits
// however the double falls. Expected values are built from whole numbers.
void TestPublicUnit::roundsEveryHalfAwayOnItsDecimalValue_data()
{
    QTest::addColumn<int>("places");
    QTest::addColumn<qlonglong>("scale"); // the whole part's size
    // Each places count from 0 to 6 is paired with each of four whole-part sizes, 28 rows in all.
    for (int places = 0; places <= 6; ++places)
        for (qlonglong scale : {1LL, 1000LL, 1000000LL, 10000000000LL})
            QTest::addRow("%d places, wholes up to %lld", places, scale) << places << scale;
}

void TestPublicUnit::roundsEveryHalfAwayOnItsDecimalValue()
{
    QFETCH(int, places);
    QFETCH(qlonglong, scale);
    // decimal turns an integer and a count of decimals into the nearest double of their decimal
    // text: 5 with 3 decimals pads to 0005 and becomes 0.005; 12345 with 3 becomes 12.345.
    const auto decimal = [](qlonglong digits, int decimals) {
        // digits / 10^decimals written out, then read as the nearest double
        QString text = QString::number(qAbs(digits)).rightJustified(decimals + 1, QLatin1Char('0'));
        if (decimals > 0)
            text.insert(text.size() - decimals, QLatin1Char('.'));
        // The sign is taken off before padding and put back on the double, so -5 with 3 decimals
        // gives -0.005.
        return (digits < 0 ? -1 : 1) * text.toDouble();
    };
    int checked = 0;
    // 400 fixed-step values of n per row; k = 1 with scale 1000 gives (7919 + 13) % 100000 + 1000
    // × 1 = 8932.
    for (qlonglong k = 0; k < 400; ++k) {
        const qlonglong n = (k * 7919 + 13) % 100000 + scale * (k % 9); // the rounded digits below the half
        for (int sign : {1, -1}) {
            for (int tail : {5, 4, 6}) {
                // n, then the digit 5 (or 4, 6) and, for the near misses, more digits
                const qlonglong below = n * 10 + tail;
                // With n 8932, tail 5 and 2 places, v is 89.325 and expected is decimal(8933, 2),
                // 89.33; tail 4 gives 89.324, expected 89.32.
                const double v = sign * decimal(below, places + 1);
                // Only a tail of 5 or 6 carries; 4 keeps n.
                const qlonglong up = tail >= 5 ? n + 1 : n;
                const double expected = sign * decimal(up, places);
                const double r = RoundToPlaces(v, places);
                QVERIFY2(r == expected, qPrintable(QStringLiteral("%1 -> %2, not %3").arg(v, 0, 'g', 17).arg(r, 0, 'g', 17).arg(expected, 0, 'g', 17)));
                // two more digits: .49 goes down, .51 and .50 go up
                const int more = tail == 5 ? 49 : tail == 4 ? 51 : 50;
                // Each tail picks a different near miss: for n 8932 at 2 places, tail 5 tests
                // 89.3249 to 89.32, tail 4 tests 89.3251 to 89.33 and tail 6 tests 89.3250 to
                // 89.33.
                const double near = sign * decimal(n * 100 + more, places + 2);
                const double nearExpected = sign * decimal(more >= 50 ? n + 1 : n, places);
                const double rn = RoundToPlaces(near, places);
                QVERIFY2(rn == nearExpected, qPrintable(QStringLiteral("%1 -> %2, not %3").arg(near, 0, 'g', 17).arg(rn, 0, 'g', 17).arg(nearExpected, 0, 'g', 17)));
                ++checked;
            }
        }
    }
    // Guards against the loops running zero times, which would pass the row without a check.
    QVERIFY(checked > 0);
}

// The SQL function gives RoundToPlaces's result on the stored value, reads
// text as a number, and fails the statement for what is no number.
void TestPublicUnit::sqlRoundAsRoundToPlaces_data()
{
    QTest::addColumn<QString>("stored"); // an SQL literal
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.675 at 2") << "2.675" << 2 << true << 2.68;
    QTest::newRow("1.005 at 2") << "1.005" << 2 << true << 1.01;
    QTest::newRow("-2.675 at 2") << "-2.675" << 2 << true << -2.68;
    // The sum is worked out by SQL before sp_round sees it, and must still round to 2.68.
    QTest::newRow("sum that lands below a half") << "0.1 + 0.2 + 2.375" << 2 << true << 2.68;
    QTest::newRow("integer") << "7" << 3 << true << 7.0;
    // Places -1 returns the stored value unrounded.
    QTest::newRow("not rounded") << "2.675" << -1 << true << 2.675;
    QTest::newRow("text number") << "' 12.345 '" << 2 << true << 12.35;
    // Text that does not read as a number, empty text and null make the statement fail, null even
    // when places is -1.
    QTest::newRow("text") << "'abc'" << 2 << false << 0.0;
    QTest::newRow("empty text") << "''" << 2 << false << 0.0;
    QTest::newRow("null") << "null" << 2 << false << 0.0;
    QTest::newRow("null, not rounded") << "null" << -1 << false << 0.0;
}

void TestPublicUnit::sqlRoundAsRoundToPlaces()
{
    QFETCH(QString, stored);
    QFETCH(int, places);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    // The temporary folder and the database file in it are removed when dir leaves scope at the
    // end of each row.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.pdb"));
    {
        // An empty file is created at the path before Db::Open is called on it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(RegisterRoundingSqlFunction()); // before the connection: it gets it too
    QString error;
    QVERIFY2(Db::Open(path, &error), qPrintable(error));
    bool good = false;
    // stored is spliced into the statement text, so it can be an expression or a quoted string,
    // while places is bound as a parameter; good reports whether the statement succeeded.
    const QVariant v = Db::Scalar(QStringLiteral("select sp_round(%1, ?)").arg(stored), {places}, &good, &error);
    // The connection is closed before the checks, because a failing QCOMPARE returns from the slot
    // at once.
    Db::Close();
    QCOMPARE(good, ok);
    // The value of a failed statement is not checked.
    if (ok)
        QCOMPARE(v.toDouble(), expected);
}

void TestPublicUnit::placesOfMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("places");
    // PlacesOfMask counts the characters after the point, 0 and # alike, so 0.00 gives 2; an empty
    // mask gives -1, the same count sp_round takes as not rounded.
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("0.#") << "0.#" << 1;
    QTest::newRow("0.##") << "0.##" << 2;
    QTest::newRow("0.#########") << "0.#########" << 9;
    QTest::newRow("0.00") << "0.00" << 2;
    QTest::newRow("empty") << "" << -1;
}

void TestPublicUnit::placesOfMask()
{
    QFETCH(QString, mask);
    QFETCH(int, places);
    QCOMPARE(PlacesOfMask(mask), places);
}

void TestPublicUnit::formatByMask_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    // A # place drops trailing zeros, and the point with them, so 1.50 shows as 1.5 and 3.0 as 3.
    QTest::newRow("trailing zeros hidden") << 1.50 << "0.##" << "1.5";
    QTest::newRow("whole number") << 3.0 << "0.##" << "3";
    QTest::newRow("rounded up at the half") << 2.675 << "0.##" << "2.68";
    QTest::newRow("1.005") << 1.005 << "0.##" << "1.01";
    // 9.996 rounds to 10.00 first; both # places are then zero and dropped.
    QTest::newRow("carry drops the decimals") << 9.996 << "0.##" << "10";
    QTest::newRow("0 places") << 2.5 << "0" << "3";
    QTest::newRow("negative") << -2.675 << "0.##" << "-2.68";
    // -0.001 rounds to zero and is shown without a minus.
    QTest::newRow("rounds to zero, no sign") << -0.001 << "0.##" << "0";
    QTest::newRow("below one") << 0.05 << "0.#" << "0.1";
    QTest::newRow("nine places") << 0.1234567894 << "0.#########" << "0.123456789";
    // A 0 place is always written: 1.5 with 0.00 shows 1.50, and 2.0 with 0.0# shows 2.0.
    QTest::newRow("zeros always shown") << 1.5 << "0.00" << "1.50";
    QTest::newRow("mixed zeros and hashes") << 2.0 << "0.0#" << "2.0";
    QTest::newRow("large") << 12345678.9 << "0.##" << "12345678.9";
    // An empty mask leaves the value unrounded.
    QTest::newRow("empty mask") << 0.1 << "" << "0.1";
}

void TestPublicUnit::formatByMask()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QCOMPARE(FormatByMask(value, mask), text);
}

void TestPublicUnit::lineAmount_data()
{
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("qtyMask");
    QTest::addColumn<QString>("priceMask");
    QTest::addColumn<QString>("amountMask");
    QTest::addColumn<double>("amount");
    // 1.005 x 2.675 = 2.688375; rounding each first gives 1.01 x 2.68 = 2.7068
    QTest::newRow("each rounded first") << 1.005 << 2.675 << "0.##" << "0.##" << "0.##" << 2.71;
    // Quantity mask 0 turns 2.5 into 3 before multiplying: 3 × 1.25 = 3.75.
    QTest::newRow("quantity whole") << 2.5 << 1.25 << "0" << "0.##" << "0.##" << 3.75;
    // 0.335 keeps its three places, 3 × 0.335 = 1.005, and amount mask 0 rounds that to 1.
    QTest::newRow("amount whole") << 3.0 << 0.335 << "0.##" << "0.###" << "0" << 1.0;
    // 0.5 × 0.01 = 0.005 lies on the half and goes up to 0.01.
    QTest::newRow("product at the half") << 0.5 << 0.01 << "0.##" << "0.##" << "0.##" << 0.01;
    // 3 × 0.1 in binary is a little above 0.3 and must still give 0.3.
    QTest::newRow("binary product") << 3.0 << 0.1 << "0.##" << "0.##" << "0.##" << 0.3;
    // -1.005 rounds away to -1.01 first, then -1.01 × 2 = -2.02.
    QTest::newRow("negative quantity") << -1.005 << 2.0 << "0.##" << "0.##" << "0.##" << -2.02;
}

void TestPublicUnit::lineAmount()
{
    QFETCH(double, qty);
    QFETCH(double, price);
    QFETCH(QString, qtyMask);
    QFETCH(QString, priceMask);
    QFETCH(QString, amountMask);
    QFETCH(double, amount);
    // A local settings record supplies the three masks, so DisplaySettings is neither read nor
    // changed.
    Tsp_sz settings;
    settings.QuantityFormat = qtyMask;
    settings.PriceFormat = priceMask;
    settings.AmountFormat = amountMask;
    QCOMPARE(LineAmount(qty, price, settings), amount);
}

void TestPublicUnit::roundByDisplaySettings()
{
    // The one-argument Round helpers and the two-argument LineAmount take their masks from
    // DisplaySettings, so it is set here and restored at the end.
    const Tsp_sz saved = DisplaySettings;
    DisplaySettings.QuantityFormat = DecimalFormat(0);
    DisplaySettings.PriceFormat = DecimalFormat(3);
    DisplaySettings.AmountFormat = DecimalFormat(1);
    // With masks 0, 0.### and 0.#: 2.5 gives 3, 1.0005 gives 1.001 and 0.25 gives 0.3, each half
    // going away from zero.
    QCOMPARE(RoundQuantity(2.5), 3.0);
    QCOMPARE(RoundPrice(1.0005), 1.001);
    QCOMPARE(RoundAmount(0.25), 0.3);
    QCOMPARE(LineAmount(1.4, 0.1234), 0.1); // 1 x 0.123 = 0.123 -> 0.1
    DisplaySettings = Tsp_sz();
    QCOMPARE(RoundAmount(0.125), 0.125); // settings not read yet: nothing rounded
    DisplaySettings = saved;
}

void TestPublicUnit::capitals_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    // Amounts are spelled in groups of 元, 万 and 亿 with 角 and 分 after; empty places are skipped
    // without 零, so 1005 gives 壹仟伍元 and 10.05 gives 壹拾元伍分.
    QTest::newRow("0.05") << 0.05 << "伍分";
    QTest::newRow("0.5") << 0.5 << "伍角";
    QTest::newRow("10") << 10.0 << "壹拾元";
    QTest::newRow("10.05") << 10.05 << "壹拾元伍分";
    QTest::newRow("1005") << 1005.0 << "壹仟伍元";
    QTest::newRow("1234.56") << 1234.56 << "壹仟贰佰叁拾肆元伍角陆分";
    QTest::newRow("100000") << 100000.0 << "壹拾万元";
    QTest::newRow("3000.07") << 3000.07 << "叁仟元柒分";
    QTest::newRow("100000000") << 100000000.0 << "壹亿元";
    QTest::newRow("200000000.5") << 200000000.5 << "贰亿元伍角";

    // A negative amount returns a message text rather than a spelling.
    QTest::newRow("negative") << -0.01 << "输入参数不应小于零。";
    // Zero, and amounts that round to zero cents, give 零元.
    QTest::newRow("zero") << 0.0 << "零元";
    QTest::newRow("0.004") << 0.004 << "零元";
    // Cents round half to even on the decimal value, unlike RoundToPlaces: 0.005 gives nothing,
    // 0.015 gives 2分, 0.125 gives 12 cents, 0.135 gives 14, and 2.675 gives 2.68, whose 8 is even.
    QTest::newRow("0.005, half to even") << 0.005 << "零元";
    QTest::newRow("0.015, half to even") << 0.015 << "贰分";
    QTest::newRow("0.125, half to even") << 0.125 << "壹角贰分";
    QTest::newRow("0.135, half to even") << 0.135 << "壹角肆分";
    QTest::newRow("2.675, decimal half") << 2.675 << "贰元陆角捌分";
    QTest::newRow("0.126 above the half") << 0.126 << "壹角叁分";

    // Empty places inside a group are skipped too, as in 100100.10, and a 万 group of all zeros is
    // left out: 100000010 gives 壹亿壹拾元.
    QTest::newRow("100100.10") << 100100.10 << "壹拾万壹佰元壹角";
    QTest::newRow("10000.5") << 10000.5 << "壹万元伍角";
    QTest::newRow("100000010") << 100000010.0 << "壹亿壹拾元";
    QTest::newRow("1010101.01") << 1010101.01 << "壹佰壹万壹佰壹元壹分";
    QTest::newRow("120000000") << 120000000.0 << "壹亿贰仟万元";
    QTest::newRow("every unit") << 987654321098.76
                                << "玖仟捌佰柒拾陆亿伍仟肆佰叁拾贰万壹仟玖拾捌元柒角陆分";
    QTest::newRow("largest") << 999999999999.99 << "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分";
    // Twelve whole digits is the limit: 10^12, and a value that rounds up to it, give empty text.
    QTest::newRow("10^12 has no spelling") << 1e12 << "";
    QTest::newRow("rounds up to 10^12") << 999999999999.995 << "";
}

void TestPublicUnit::capitals()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(AmountToChineseCapitals(amount), text);
}

void TestPublicUnit::byteLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    // In these rows ByteLength counts 1 for each ASCII character and 2 for each other one: A4纸 70g
    // is 2 + 2 + 1 + 3 = 8.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("ascii") << "SP000001" << 8;
    QTest::newRow("chinese") << "采购进货" << 8;
    QTest::newRow("mixed") << "A4纸 70g" << 8;
    QTest::newRow("full-width punctuation") << "【张三】" << 8;
    // é counts 2, and a character outside the basic plane counts 2 as one code point, though it
    // takes two UTF-16 units.
    QTest::newRow("latin-1 letter") << "é" << 2;
    QTest::newRow("outside the basic plane") << QString::fromUcs4(U"\U00020000") << 2;
}

void TestPublicUnit::byteLength()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(ByteLength(text), bytes);
}

QTEST_MAIN(TestPublicUnit)
#include "tst_public_unit.moc"
