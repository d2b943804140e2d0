// The return and exchange of one approved source document, once for every
// pair of kinds that takes lines back from a source: a row per source kind
// with its partner, the header and lines its picker fills in, the series
// and the stock each approval moves, and the reports that follow.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "DocumentFixtures.h"
#include "EntryFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "partners_goods/TickDateEdit.h"

Q_DECLARE_METATYPE(fixture::StockRow)

using namespace entry;
using namespace entry::Texts;
using KindWindows::Numbers;

namespace {

using Boxes = QMap<QString, QString>; // control name -> text

QString Stored(const QString &kind, const QString &djbh, const QString &column)
{
    return fixture::HeaderText(*FindDocumentKind(kind), djbh, column);
}

// The stored lines of a document: "spbh:sl:<source number>" in line order.
QString StoredLines(const QString &kind, const QString &djbh, const QString &link)
{
    return fixture::Value(QStringLiteral("select group_concat(spbh || ':' || sl || ':' || ifnull(%1, ''), ' ') "
                                         "from (select * from %2 where djbh=? order by id)")
                              .arg(link, FindDocumentKind(kind)->lineTable()),
                          {djbh})
        .toString();
}

} // namespace

class TestReturnWalk : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void returnAndExchangeOfOneSource_data();
    void returnAndExchangeOfOneSource();
};

void TestReturnWalk::init()
{
    openKindTest();
}

void TestReturnWalk::cleanup()
{
    closeKindTest();
}

void TestReturnWalk::returnAndExchangeOfOneSource_data()
{
    QTest::addColumn<QString>("source");       // the source kind; its documents are <series>240506000n
    QTest::addColumn<QString>("sourceSeries");
    QTest::addColumn<QString>("returnKind");
    QTest::addColumn<QString>("exchangeKind");
    QTest::addColumn<QString>("pickerItem");   // the popup item that opens the source picker
    QTest::addColumn<QVariantMap>("sourceHeader"); // of ...0001 (approved) and ...0002 (not); lxr_xm names the contact
    QTest::addColumn<QVariantMap>("lineLinks");    // the earlier documents its lines name
    QTest::addColumn<QVariantMap>("otherPartner"); // header of ...0003 (approved, SP03 6 in 二号库), when there is one
    QTest::addColumn<fixture::StockRow>("stock");  // SP01 in 一号库 before
    QTest::addColumn<QStringList>("offered");      // the picker's documents, as suffixes of the series
    QTest::addColumn<Boxes>("shown");              // the header the pick fills in
    QTest::addColumn<QString>("link");             // the line column naming the source
    QTest::addColumn<QString>("returnSeries");
    QTest::addColumn<QString>("exchangeSeries");
    QTest::addColumn<QVariantMap>("returnHeader");  // stored by the return's save
    QTest::addColumn<QString>("returnQuestion");
    QTest::addColumn<fixture::StockRow>("returnSP01"); // in 一号库 after approving the return
    QTest::addColumn<fixture::StockRow>("returnSP02");
    QTest::addColumn<fixture::StockRow>("exchangeSP02"); // after approving the exchange too
    QTest::addColumn<QVariantMap>("sourceKept");      // of the source, after both
    QTest::addColumn<bool>("dateRange");              // the reports asked for a date range (else this month)
    QTest::addColumn<QStringList>("detailFields");
    QTest::addColumn<QStringList>("detailRows"); // %1 the return, %2 the source

    // Part of an approved receipt goes back to the supplier: its warehouse
    // becomes the issuing warehouse, its contact, tax, settlement and
    // supplier's number come along; approving takes the quantities out of
    // the receipt's warehouse, the exchange too (it has no incoming side).
    QTest::newRow("cgzh")
        << "cgzh" << "CJ" << "cgth" << "cghh" << "MenuItem3"
        << QVariantMap{{"wldwbh", "GYS01"},     {"wldwmc", "大成供应"},   {"ckbh", "CK01"}, {"ckmc", "一号库"},
                       {"lxr_xm", "王五"},      {"lxr_bm", "进货时部门"}, {"lxr_lxdh", "进货时电话"},
                       {"hsl", 9},              {"jzfs", "现金"},         {"wldwdh", "GY-778"}}
        << QVariantMap{{"sqdh", "CS2405010001"}, {"dddh", "CD2405020001"}}
        << QVariantMap{{"wldwbh", "GYS03"}, {"wldwmc", "远方供应"}, {"ckbh", "CK02"}, {"ckmc", "二号库"}}
        << fixture::Row(10, 10, 0) << QStringList{"0003", "0002", "0001"}
        << Boxes{{"ComboBox120", "一号库"}, {"Edit3", "GYS01"},     {"Edit4", "大成供应"},
                 {"Edit91", "9"},           {"ComboBox92", "现金"}, {"Edit77", "GY-778"}}
        << "zhdh" << "CT" << "CH" << QVariantMap{{"ckbh", "CK01"}, {"ze", "19.5"}} << ApproveOut
        << fixture::Row(7, 10, 3) << fixture::Row(-4, 0, 4) << fixture::Row(-8, 0, 8) << QVariantMap()
        << false << QStringList{"djbh", "spbh", "zhdh"} << QStringList{"%1:SP01:%2", "%1:SP02:%2"};
    // Part of an approved shipment comes back: the customer comes with his
    // staff; approving brings the quantities back into the shipment's
    // warehouse, the exchange takes goods out again. Neither touches the
    // shipment's money.
    QTest::newRow("xsch")
        << "xsch" << "XC" << "xsth" << "xshh" << "N1"
        << QVariantMap{{"wldwbh", "KH01"}, {"wldwmc", "东方商贸"}, {"ckbh", "CK01"}, {"ckmc", "一号库"},
                       {"lxr_xm", "赵六"}, {"lxr_bm", "采购部"},   {"lxr_lxdh", "138006"},
                       {"hsl", 6},         {"jzfs", "现金"},       {"wldwdh", "KH-778"}, {"yje", 12}}
        << QVariantMap{{"dddh", "XD2405020001"}} << QVariantMap() << fixture::Row(20, 30, 10)
        << QStringList{"0002", "0001"}
        << Boxes{{"ComboBox120", "一号库"}, {"Edit3", "KH01"},   {"Edit4", "东方商贸"}, {"Edit31", "周主任"},
                 {"Edit32", "吴开发"},      {"Edit33", "郑跟单"}, {"Edit34", "王业务"}, {"Edit35", "销售部"},
                 {"Edit77", "KH-778"}}
        << "chdh" << "XT" << "XH"
        << QVariantMap{{"ckbh", "CK01"}, {"ze", "19.5"}, {"zrxm", "周主任"}, {"bmbh", "00000003"}} << ApproveIn
        << fixture::Row(23, 33, 10) << fixture::Row(4, 4, 0) << fixture::Row(0, 4, 4)
        << QVariantMap{{"ze", "37"}, {"yje", "12"}} << true << QStringList{"djbh", "spbh", "chdh", "zrxm"}
        << QStringList{"%1:SP01:%2:周主任", "%1:SP02:%2:周主任"};
}

// The source picker fills the empty header and the lines, a quantity is
// lowered, the save numbers the return under its series and marks the
// source's sfone; approving moves the quantities. The same source can still
// be exchanged (its sftwo), after which neither picker offers it. Both
// reports list what was saved.
void TestReturnWalk::returnAndExchangeOfOneSource()
{
    QFETCH(QString, source);
    QFETCH(QString, sourceSeries);
    QFETCH(QString, returnKind);
    QFETCH(QString, exchangeKind);
    QFETCH(QString, pickerItem);
    QFETCH(QVariantMap, sourceHeader);
    QFETCH(QVariantMap, lineLinks);
    QFETCH(QVariantMap, otherPartner);
    QFETCH(fixture::StockRow, stock);
    QFETCH(QStringList, offered);
    QFETCH(Boxes, shown);
    QFETCH(QString, link);
    QFETCH(QString, returnSeries);
    QFETCH(QString, exchangeSeries);
    QFETCH(QVariantMap, returnHeader);
    QFETCH(QString, returnQuestion);
    QFETCH(fixture::StockRow, returnSP01);
    QFETCH(fixture::StockRow, returnSP02);
    QFETCH(fixture::StockRow, exchangeSP02);
    QFETCH(QVariantMap, sourceKept);
    QFETCH(bool, dateRange);
    QFETCH(QStringList, detailFields);
    QFETCH(QStringList, detailRows);

    // ---- the source documents
    using fixture::Line;
    const DocumentKind &k = *FindDocumentKind(source);
    const QString doc = sourceSeries + QStringLiteral("2405060001");
    const QString unapprovedDoc = sourceSeries + QStringLiteral("2405060002");
    const QString contact = sourceHeader.value("lxr_xm").toString();
    const qint64 contactId = fixture::Value(QStringLiteral("select id from sp_wldw_lxrb where wldwbh=? and xm=?"),
                                            {sourceHeader.value("wldwbh"), contact})
                                 .toLongLong();
    QVERIFY(contactId > 0);
    QVariantMap approved = sourceHeader;
    approved.insert("lxr_bh", QString::number(contactId));
    approved.insert("sfsh", "Y");
    fixture::InsertDocument(k, doc, {Line{"SP01", 10, 2.5}, Line{"SP02", 4, 3}}, approved);
    QStringList sets;
    QVariantList values;
    for (auto it = lineLinks.cbegin(); it != lineLinks.cend(); ++it) {
        sets << it.key() + QStringLiteral("=?");
        values << it.value();
    }
    values << doc;
    fixture::Exec(QStringLiteral("update %1 set %2 where djbh=?").arg(k.lineTable(), sets.join(',')), values);
    QVariantMap unapproved = approved;
    unapproved.insert("sfsh", "N");
    fixture::InsertDocument(k, unapprovedDoc, {Line{"SP03", 1, 1}}, unapproved);
    if (!otherPartner.isEmpty()) {
        QVariantMap other = otherPartner;
        other.insert("sfsh", "Y");
        fixture::InsertDocument(k, sourceSeries + QStringLiteral("2405060003"), {Line{"SP03", 6, 1.5}}, other);
        fixture::SetStock("SP03", "CK02", 6, 6);
    }
    fixture::SetStock("SP01", "CK01", stock.kcsl, stock.rksl, stock.cksl);
    QStringList offeredDocs;
    for (const QString &suffix : offered)
        offeredDocs << sourceSeries + QStringLiteral("240506") + suffix;
    const auto flag = [&](const char *column) { return Stored(source, doc, QString::fromLatin1(column)); };
    const QDate today = QDate::currentDate();
    const QString yyMMdd = today.toString(QStringLiteral("yyMMdd"));

    // ---- the return
    DocumentListWindow returns(KindWindows::Kind(returnKind));
    returns.show();
    QString number;
    OnModal addReturn(QStringLiteral("sp_") + returnKind + QStringLiteral("gladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        DocumentHeaderBlocks *h = form->Header;
        QStringList listed;
        QVERIFY(InSourcePicker(form, source, pickerItem, [&](QWidget *p) {
            listed = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            PickSource(p, doc, true);
        }));
        QCOMPARE(listed, offeredDocs);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(it.key() + '=' + HeaderShown(form, it.key()), it.key() + '=' + it.value());
        QCOMPARE(h->ComboBox51->currentText(), ContactText(contact, contactId));
        QCOMPARE(LineCodes(form->ClientDataSet1), QStringList({"SP01", "SP02"}));
        QCOMPARE(Cell(form, 0, link).toString(), doc);
        for (auto it = lineLinks.cbegin(); it != lineLinks.cend(); ++it)
            QCOMPARE(Cell(form, 0, it.key()).toString(), it.value().toString());
        QVERIFY(TypeCell(form, 0, "sl", "3")); // three of the ten go back
        QCOMPARE(Cell(form, 0, "je").toDouble(), 7.5);
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        number = h->Edit6->text();
        form->SpeedButton4->click();
    });
    returns.SpeedButton2->click();
    QVERIFY(addReturn.done);
    QCOMPARE(number, returnSeries + yyMMdd + QStringLiteral("0001"));
    QCOMPARE(returns.ADOQuery1->text("djbh"), number);
    QCOMPARE(flag("sfone"), QStringLiteral("Y"));
    QCOMPARE(flag("sftwo"), QStringLiteral("N"));
    for (auto it = returnHeader.cbegin(); it != returnHeader.cend(); ++it)
        QCOMPARE(it.key() + '=' + Stored(returnKind, number, it.key()), it.key() + '=' + it.value().toString());
    QCOMPARE(StoredLines(returnKind, number, link), QStringLiteral("SP01:3.0:%1 SP02:4.0:%1").arg(doc));
    QCOMPARE(fixture::Stock("SP01", "CK01"), stock); // saving moves no stock
    m_msgs->clear();
    returns.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{returnQuestion});
    QCOMPARE(Stored(returnKind, number, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), returnSP01);
    QCOMPARE(fixture::Stock("SP02", "CK01"), returnSP02);

    // ---- the exchange of the same source
    DocumentListWindow exchanges(KindWindows::Kind(exchangeKind));
    exchanges.show();
    QString exchange;
    OnModal addExchange(QStringLiteral("sp_") + exchangeKind + QStringLiteral("gladd_frm"), [&](QWidget *w) {
        auto *form = qobject_cast<DocumentEntryForm *>(w);
        QVERIFY(form);
        QStringList listed;
        QVERIFY(InSourcePicker(form, source, pickerItem, [&](QWidget *p) {
            listed = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            PickSource(p, doc, false, QStringLiteral("SP02"));
        }));
        QVERIFY(listed.contains(doc));
        QCOMPARE(LineCodes(form->ClientDataSet1), QStringList{"SP02"});
        m_msgs->clear();
        form->SpeedButton2->click();
        QCOMPARE(m_msgs->texts(), QStringList{Saved});
        exchange = form->Header->Edit6->text();
        // Taken into a return and into an exchange, the source is offered
        // to neither any more.
        form->SpeedButton1->click();
        QVERIFY(InSourcePicker(form, source, pickerItem, [&listed](QWidget *p) {
            listed = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            p->close();
        }));
        QVERIFY(!listed.contains(doc));
        form->SpeedButton4->click();
    });
    exchanges.SpeedButton2->click();
    QVERIFY(addExchange.done);
    QCOMPARE(exchange, exchangeSeries + yyMMdd + QStringLiteral("0001"));
    QCOMPARE(flag("sftwo"), QStringLiteral("Y"));
    m_msgs->clear();
    exchanges.SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
    QCOMPARE(fixture::Stock("SP02", "CK01"), exchangeSP02); // no incoming side
    OnModal againReturn(QStringLiteral("sp_") + returnKind + QStringLiteral("gladd_frm"), [&](QWidget *w) {
        QStringList listed;
        QVERIFY(InSourcePicker(static_cast<DocumentForm *>(w), source, pickerItem, [&listed](QWidget *p) {
            listed = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
            p->close();
        }));
        QVERIFY(!listed.contains(doc));
        static_cast<DocumentForm *>(w)->SpeedButton4->click();
    });
    returns.SpeedButton2->click();
    QVERIFY(againReturn.done);
    for (auto it = sourceKept.cbegin(); it != sourceKept.cend(); ++it)
        QCOMPARE(it.key() + '=' + Stored(source, doc, it.key()), it.key() + '=' + it.value().toString());

    // ---- the reports: this month, or a date range with today in and the
    // days before out
    ReportWindow detail(KindWindows::DetailReport(returnKind));
    detail.show();
    CriteriaDialog detailCriteria(&detail);
    detailCriteria.show();
    const int dates = detailCriteria.indexOf(QStringLiteral("DateTimePicker1"));
    if (dateRange) {
        QVERIFY(dates >= 0);
        detailCriteria.fromDate(dates)->setDate(today.addDays(-7));
        detailCriteria.toDate(dates)->setDate(today);
    }
    detailCriteria.SpeedButton1Click();
    QStringList rows;
    for (int r = 0; r < detail.ADOQuery1->recordCount(); ++r) {
        QStringList fields;
        for (const QString &field : detailFields)
            fields << detail.ADOQuery1->valueAt(r, field).toString();
        rows << fields.join(':');
    }
    QStringList expected;
    for (const QString &row : detailRows)
        expected << row.arg(number, doc);
    QCOMPARE(rows, expected);
    QCOMPARE(detail.DBGridEh1->footerText(1, detail.DBGridEh1->columnIndex("sl")), QStringLiteral("7"));
    if (dateRange) {
        detailCriteria.toDate(dates)->setDate(today.addDays(-1));
        detailCriteria.SpeedButton1Click();
        QCOMPARE(detail.ADOQuery1->recordCount(), 0);
    }

    ReportWindow summary(KindWindows::SummaryReport(exchangeKind));
    summary.show();
    CriteriaDialog summaryCriteria(&summary);
    summaryCriteria.show();
    if (dateRange) {
        summaryCriteria.fromDate(dates)->setDate(today);
        summaryCriteria.toDate(dates)->setDate(today);
    }
    summaryCriteria.SpeedButton1Click();
    QCOMPARE(summary.ADOQuery1->recordCount(), 1);
    QCOMPARE(summary.ADOQuery1->valueAt(0, "spbh").toString(), QStringLiteral("SP02"));
    QCOMPARE(summary.ADOQuery1->valueAt(0, "sumsl").toDouble(), 4.0);
    QCOMPARE(summary.ADOQuery1->valueAt(0, "avgwqsdj").toDouble(), 3.0);
    QCOMPARE(m_msgs->texts(), QStringList{ApproveOut});
}

QTEST_MAIN(TestReturnWalk)
#include "tst_returnwalk.moc"
