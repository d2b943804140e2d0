// What is the sales exchange's own: an edit whose marking of the shipment
// fails keeps every change. Their lists, dialogs, approval faults and the
// road shipment → return and exchange → reports are tested with the other
// kinds in tests/documents (tst_returnkinds, tst_approvalfaults,
// tst_returnwalk).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "documents/DocumentDialogs.h"
#include "documents/SourcePicker.h"
#include "partners_goods/sp_wldwselect.h"
#include "reference/sp_ryselect.h"
#include "KindWindows.h"
#include "shell/RegisterWindows.h"

using namespace entry;
using namespace entry::Texts;

namespace {

// The shipment the picker offers: XC1 of KH01 (approved, out of 一号库).
const QString Shipment = QStringLiteral("XC2405060001");

QString Stored(const char *kind, const QString &djbh, const char *column)
{
    return fixture::HeaderText(fixture::Kind(kind), djbh, QString::fromLatin1(column));
}

QString Flag(const char *flag)
{
    return Stored("xsch", Shipment, flag);
}

// The stored lines of a document: "spbh:sl:chdh" in line order.
QString StoredLines(const char *kind, const QString &djbh)
{
    return fixture::Value(QStringLiteral("select group_concat(spbh || ':' || sl || ':' || ifnull(chdh, ''), ' ') "
                                         "from (select * from %1 where djbh=? order by id)")
                              .arg(fixture::Kind(kind).lineTable()),
                          {djbh})
        .toString();
}

} // namespace

class TestSalesReturns : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editFailureKeepsEveryChange();

private:
    std::unique_ptr<DocumentListWindow> m_list;
};

void TestSalesReturns::init()
{
    openKindTest();

    using fixture::Line;
    const DocumentKind &xsch = fixture::Kind("xsch");
    const QVariantMap shipped = {{"wldwbh", "KH01"},   {"wldwmc", "东方商贸"}, {"ckbh", "CK01"},
                                 {"ckmc", "一号库"},   {"lxr_xm", "赵六"},
                                 {"lxr_bh", QString::number(m_customerContact)},
                                 {"lxr_bm", "采购部"}, {"lxr_lxdh", "138006"}, {"hsl", 6},
                                 {"jzfs", "现金"},     {"wldwdh", "KH-778"},   {"yje", 12},
                                 {"sfsh", "Y"}};
    fixture::InsertDocument(xsch, Shipment, {Line{"SP01", 10, 2.5}, Line{"SP02", 4, 3}}, shipped);
    fixture::Exec(QStringLiteral("update sp_xschjlb set dddh='XD2405020001' where djbh=?"), {Shipment});
}

void TestSalesReturns::cleanup()
{
    m_list.reset();
    closeKindTest();
}

// An exchange edit whose marking of the shipment fails stores nothing — no
// line change, no flag, no header — and keeps every change in the dialog:
// a changed quantity, a deleted line and a line taken from the shipment.
// The retry writes them all and marks the shipment.
void TestSalesReturns::editFailureKeepsEveryChange()
{
    const DocumentKind &k = fixture::Kind("xshh");
    fixture::InsertDocument(k, "XH1", {fixture::Line{"SP01", 2, 2.5}, fixture::Line{"SP03", 1, 1}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", "KH01"}});
    DocumentForm *f = OpenKindDialog("xshh", DocumentDialogRole::Edit, m_list);
    QVERIFY(f);
    QVERIFY(TypeCell(f, 0, "sl", "5"));
    f->ClientDataSet1->moveTo(1);
    f->SpeedButton10Click();
    QVERIFY(InSourcePicker(f, "xsch", "N1", [](QWidget *p) { PickSource(p, Shipment, false, "SP02"); }));
    QCOMPARE(LineCodes(f->ClientDataSet1), QStringList({"SP01", "SP02"}));
    const QString stored = StoredLines("xshh", "XH1");
    fixture::Exec(QStringLiteral("create trigger fail before update on sp_xschb begin select raise(abort, 'x'); end"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_msgs->clear();
        f->SpeedButton2Click();
        QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
        QVERIFY(!f->isSaved());
        QCOMPARE(StoredLines("xshh", "XH1"), stored);
        QCOMPARE(Flag("sftwo"), QStringLiteral("N"));
        QCOMPARE(fixture::HeaderText(k, "XH1", "czyxm"), QStringLiteral("录单员"));
        QCOMPARE(LineCodes(f->ClientDataSet1), QStringList({"SP01", "SP02"}));
    }

    fixture::Exec(QStringLiteral("drop trigger fail"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(StoredLines("xshh", "XH1"), QStringLiteral("SP01:5.0: SP02:4.0:%1").arg(Shipment));
    QCOMPARE(Flag("sftwo"), QStringLiteral("Y"));
    QCOMPARE(Flag("sfone"), QStringLiteral("N"));
    QCOMPARE(fixture::HeaderText(k, "XH1", "ze").toDouble(), 24.5);
    QCOMPARE(fixture::HeaderText(k, "XH1", "zrxm"), QStringLiteral("周主任"));
}

QTEST_MAIN(TestSalesReturns)
#include "tst_salesreturns.moc"
