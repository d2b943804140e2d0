// The partner search dialog on a real database: number and date ranges
// inclusive at both ends (bounds in either order, one bound meaning that
// value), the number checks in their order, the other criteria, an empty
// form listing every partner, and the picker's twin.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>

#include "PartnerTestHelpers.h"
#include "TestSupport.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldw.h"
#include "partners_goods/sp_wldwfind.h"
#include "partners_goods/sp_wldwselect.h"

using namespace PartnerTest;

namespace {
// One row of the criteria test: a name that also serves as the data tag, a function that fills the
// fresh find form, and the partner codes the list must show after the search, in the order CodesOf
// reads them.
struct Criterion {
    const char *name;
    std::function<void(Tsp_wldwfind_frm *)> apply;
    QStringList codes;
};

// The function-local static is built on the first call and shared afterwards, so criteria_data and
// criteria index the same entries and row i always means the same criterion.
const QVector<Criterion> &Criteria()
{
    using F = Tsp_wldwfind_frm;
    // Each expectation rests on the four partners made in init: for example, the address "路"
    // matches N20 "中山路" and N50 "北路", and status "成交" then narrows this to N20.
    static const QVector<Criterion> list{
        {"name contains a quote", [](F *f) { f->Edit51->setText(QStringLiteral("O'N")); }, {"N20"}},
        {"category subtree",
         [](F *f) {
             // The chosen code drives the condition and matches the code and every code below it:
             // N10 "00000001" and N20 "000000010001" are found, while N50 "00000002" is not.
             f->ChosenCategoryCode = QStringLiteral("00000001");
             f->Edit3->setText(QStringLiteral("批发"));
         },
         {"N10", "N20"}},
        {"root category: no condition", [](F *f) { f->Edit3->clear(); }, {"N10", "N20", "N50", "N60"}},
        {"director name exact, part", [](F *f) { f->Edit79->setText(QStringLiteral("张")); }, {}},
        {"director name exact", [](F *f) { f->Edit79->setText(QStringLiteral("张三")); }, {"N10"}},
        {"deactivated", [](F *f) { f->ComboBox56->setEditText(QStringLiteral("Y")); }, {"N50"}},
        {"settlement", [](F *f) { f->ComboBox52->setEditText(QStringLiteral("月结")); }, {"N10"}},
        {"address contains and status exact",
         [](F *f) {
             f->Edit52->setText(QStringLiteral("路"));
             f->ComboBox55->setEditText(QStringLiteral("成交"));
         },
         {"N20"}},
    };
    // Returned by reference to the single static list, so the closures and strings are not copied
    // on each call.
    return list;
}
} // namespace

// Each test function and data row gets a fresh app dir and partner list from init, so rows cannot
// see one another's searches.
class TestPartnerFind : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // The list form whose ADOQuery1 the find dialog rewrites; CodesOf reads the search results
    // back from that query.
    std::unique_ptr<Tsp_wldw_frm> m_list;

    // The dialog takes the list's query, so searching changes that list. It is shown so that
    // visibility checks and key clicks act on a visible widget.
    std::unique_ptr<Tsp_wldwfind_frm> openFind()
    {
        auto f = std::make_unique<Tsp_wldwfind_frm>(m_list->ADOQuery1);
        f->show();
        return f;
    }

    // Looks the box up by object name; findChild returns null for an unknown name, so the box
    // names in the data rows must match the form's.
    static QLineEdit *Box(Tsp_wldwfind_frm *f, const QString &name)
    {
        return f->findChild<QLineEdit *>(name);
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        // Each test logs in as 00000 before any form is opened.
        LogInAs(QStringLiteral("00000"));
        // The settlement method "月结" is stored before N10 uses it; the "settlement" criterion
        // expects N10 alone.
        QVERIFY(Exec(QStringLiteral("insert into sp_jzfsb values ('月结')")));
        // Headcounts are 10, 20, 50 and 60. Capital is 100, 200, 500 and none for N60. Tax is 0,
        // 13, 17 and 5000. N60 also has no dates, so every date bound leaves it out.
        QVERIFY(AddPartner(QStringLiteral("N10"), QStringLiteral("十号"),
                           {{"dgrs", 10.0}, {"zczj", 100.0}, {"hsl", 0.0}, {"zcrq", "2024-05-01"},
                            {"flbh", "00000001"}, {"zrxm", "张三"}, {"jzfs", "月结"}, {"dz", "大街"}}));
        QVERIFY(AddPartner(QStringLiteral("N20"), QStringLiteral("O'Neil贸易"),
                           {{"dgrs", 20.0}, {"zczj", 200.0}, {"hsl", 13.0}, {"zcrq", "2024-05-31 18:30:00"},
                            {"kfrq", "2024-06-01"}, {"flbh", "000000010001"}, {"dz", "中山路"}, {"jyzt", "成交"}}));
        QVERIFY(AddPartner(QStringLiteral("N50"), QStringLiteral("五十号"),
                           {{"dgrs", 50.0}, {"zczj", 500.0}, {"hsl", 17.0}, {"zcrq", "2024-06-01"},
                            {"flbh", "00000002"}, {"ty", "Y"}, {"dz", "北路"}, {"jyzt", "终止"}}));
        QVERIFY(AddPartner(QStringLiteral("N60"), QStringLiteral("六十号"), {{"dgrs", 60.0}, {"hsl", 5000.0}}));
        // The list is built only after all four partners exist.
        m_list = std::make_unique<Tsp_wldw_frm>();
    }
    // Frees the forms before the app dir they were opened in.
    void cleanup()
    {
        // The list is released before the app dir.
        m_list.reset();
        m_app.reset();
    }

    void numberRanges_data()
    {
        QTest::addColumn<QString>("fromBox");
        QTest::addColumn<QString>("toBox");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("codes");
        // Both ends are inclusive, so 10 to 50 keeps N10, N20 and N50 and drops N60's 60; the next
        // row swaps the bounds and expects the same three.
        QTest::newRow("headcount 10 to 50") << "Edit56" << "Edit57" << "10" << "50" << QStringList({"N10", "N20", "N50"});
        QTest::newRow("headcount 50 to 10") << "Edit56" << "Edit57" << "50" << "10" << QStringList({"N10", "N20", "N50"});
        // One bound alone, in either box, means exactly that value, so 20 finds only N20.
        QTest::newRow("headcount 20 alone") << "Edit56" << "Edit57" << "20" << "" << QStringList{"N20"};
        QTest::newRow("headcount to 20 alone") << "Edit56" << "Edit57" << "" << "20" << QStringList{"N20"};
        // Fractional bounds are accepted: 10.5 to 49.99 leaves only N20's 20.
        QTest::newRow("headcount 10.5 to 49.99") << "Edit56" << "Edit57" << "10.5" << "49.99" << QStringList{"N20"};
        QTest::newRow("capital 100 to 200") << "Edit1" << "Edit2" << "100" << "200" << QStringList({"N10", "N20"});
        QTest::newRow("tax 0 to 13") << "Edit7" << "Edit8" << "0" << "13" << QStringList({"N10", "N20"});
        // A tax rate of 5000 passes the checks and, standing alone, matches N60 exactly.
        QTest::newRow("tax 5000 (no upper limit)") << "Edit7" << "Edit8" << "5000" << "" << QStringList{"N60"};
    }
    void numberRanges()
    {
        QFETCH(QString, fromBox);
        QFETCH(QString, toBox);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, codes);
        // Records every message the dialog raises; a valid range must raise none.
        MessageRecorder messages;
        auto f = openFind();
        Box(f.get(), fromBox)->setText(from);
        Box(f.get(), toBox)->setText(to);
        f->SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(CodesOf(m_list->ADOQuery1), codes);
        QVERIFY(f->isVisible()); // stays open for another search
    }

    // The "to" day is included whatever the time of day stored with it.
    void dateRanges_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("codes");
        // N20 was registered on 31 May at 18:30 and is still inside a range ending on 31 May;
        // N50's 1 June is not.
        QTest::newRow("registered in May") << "zcrq" << QDate(2024, 5, 1) << QDate(2024, 5, 31)
                                           << QStringList({"N10", "N20"});
        // From 31 May with no upper bound gives N20 and N50; N60 has no date, so it is excluded.
        QTest::newRow("registered from 31 May") << "zcrq" << QDate(2024, 5, 31) << QDate()
                                                << QStringList({"N20", "N50"});
        QTest::newRow("registered to 31 May") << "zcrq" << QDate() << QDate(2024, 5, 31)
                                              << QStringList({"N10", "N20"});
        QTest::newRow("acquired on 1 June") << "kfrq" << QDate(2024, 6, 1) << QDate(2024, 6, 1) << QStringList{"N20"};
    }
    void dateRanges()
    {
        QFETCH(QString, field);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, codes);
        auto f = openFind();
        // Date bounds start unticked, and an unticked bound adds no condition.
        QVERIFY(!f->DateTimePicker7->isChecked());
        // zcrq uses pickers 7 and 8, and kfrq uses pickers 9 and 10.
        TickDateEdit *fromBox = field == QLatin1String("zcrq") ? f->DateTimePicker7 : f->DateTimePicker9;
        TickDateEdit *toBox = field == QLatin1String("zcrq") ? f->DateTimePicker8 : f->DateTimePicker10;
        // An invalid QDate in the data leaves that bound unticked, which gives an open-ended
        // range.
        if (from.isValid()) {
            fromBox->setDate(from);
            fromBox->setChecked(true);
        }
        if (to.isValid()) {
            toBox->setDate(to);
            toBox->setChecked(true);
        }
        f->SpeedButton1Click();
        QCOMPARE(CodesOf(m_list->ADOQuery1), codes);
    }

    // The first bad number box, in the order headcount, capital, tax rate,
    // from before to, refuses the search.
    void numberRefusals_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("headcount letters") << QStringList{"Edit56"} << QStringList{"abc"} << PartnerMsg::HeadcountNotNumber;
        QTest::newRow("headcount to negative") << QStringList{"Edit57"} << QStringList{"-1"} << PartnerMsg::HeadcountNegative;
        QTest::newRow("capital letters") << QStringList{"Edit1"} << QStringList{"x"} << PartnerMsg::CapitalNotNumber;
        QTest::newRow("capital negative") << QStringList{"Edit2"} << QStringList{"-5"} << PartnerMsg::CapitalNegative;
        QTest::newRow("tax negative") << QStringList{"Edit7"} << QStringList{"-1"} << PartnerMsg::TaxNegative;
        QTest::newRow("tax percent sign") << QStringList{"Edit8"} << QStringList{"17%"} << PartnerMsg::TaxNotNumber;
        // Both boxes are bad, but only the headcount message appears, because headcount is checked
        // before tax.
        QTest::newRow("tax and headcount bad") << QStringList({"Edit8", "Edit57"}) << QStringList({"x", "-2"})
                                               << PartnerMsg::HeadcountNegative;
    }
    void numberRefusals()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        MessageRecorder messages;
        auto f = openFind();
        // The boxes and texts lists are paired by position, so both must have the same length.
        for (int i = 0; i < boxes.size(); ++i)
            Box(f.get(), boxes.at(i))->setText(texts.at(i));
        // The statement is saved first to prove that a refused search leaves the list's query
        // untouched.
        const QString before = m_list->ADOQuery1->sql();
        f->SpeedButton1Click();
        // Exactly one message appears: the first check that fails stops the rest.
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(m_list->ADOQuery1->sql(), before);
    }

    void criteria_data()
    {
        QTest::addColumn<int>("index");
        // Row names come from the criteria, so each failure reports which criterion broke.
        for (int i = 0; i < Criteria().size(); ++i)
            QTest::newRow(Criteria().at(i).name) << i;
    }
    void criteria()
    {
        QFETCH(int, index);
        auto f = openFind();
        Criteria().at(index).apply(f.get());
        f->SpeedButton1Click();
        QCOMPARE(CodesOf(m_list->ADOQuery1), Criteria().at(index).codes);
    }

    // A second search starts from a fresh statement; an empty form lists
    // every partner, deactivated ones included — from the picker too,
    // whatever its status choice reads.
    void searchesStartFresh()
    {
        auto f = openFind();
        // The first search selects N10 by its code; the Return key triggers the search.
        f->Edit50->setText(QStringLiteral("N10"));
        QTest::keyClick(f->Edit50, Qt::Key_Return); // Enter searches
        QCOMPARE(CodesOf(m_list->ADOQuery1), QStringList{"N10"});
        // If the N10 condition carried over, this search would still give N10 alone; instead the
        // empty form lists all four, including the deactivated N50.
        f->Edit50->clear();
        f->SpeedButton1Click();
        QCOMPARE(CodesOf(m_list->ADOQuery1), QStringList({"N10", "N20", "N50", "N60"}));

        std::unique_ptr<Tsp_wldwselect_frm> kept(new Tsp_wldwselect_frm);
        Tsp_wldwselect_frm *picker = kept.get();
        // The picker opens on status 0, which hides N50 ("ty" is Y), as the next check shows.
        QCOMPARE(picker->statusIndex(), 0);
        QCOMPARE(CodesOf(picker->ADOQuery1), QStringList({"N10", "N20", "N60"}));
        // The picker's own find dialog, working on the picker's query, with a separate object
        // name.
        Tsp_wldwselectfind_frm twin(picker->ADOQuery1);
        twin.show();
        QCOMPARE(twin.objectName(), QStringLiteral("sp_wldwselectfind_frm"));
        twin.SpeedButton1Click();
        // An empty search on the twin lists N50 too, whatever the status index still reads.
        QCOMPARE(CodesOf(picker->ADOQuery1), QStringList({"N10", "N20", "N50", "N60"}));
    }
};

QTEST_MAIN(TestPartnerFind)
#include "tst_wldwfind.moc"
