// The source-document picker on real widgets, over the purchase-order picker
// into a purchase receipt (a line dataset target): its list buttons and
// search, its refusals, the header and line copies, the duplicate question,
// picking every line, a refused line, the caller it serves and the
// remembered 连续选择. What the picker offers, approves and fills into each
// kind's dialog is tested once for every route in
// tests/documents/tst_sourcelines.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "../pickers_stock/PickerTestSupport.h"
#include "TestSupport.h"
#include "platform/db/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "documents/DocumentSearchDialog.h"
#include "KindWindows.h"
#include "shell/RegisterWindows.h"

namespace {

using entry::Texts::IsVoid;
using entry::Texts::NotApproved;
const QString NothingChosen = QStringLiteral("没有选中数据!");

// A follow-on dialog reduced to what a picker sees of it: its lines, its
// partner code and the header copies it was given.
struct FakeDialog {
    std::unique_ptr<DataSet> lines;
    QString partner;
    QVector<QVariantMap> copies;

    SourcePickTarget target(const DocumentKind &kind, bool editMode = false)
    {
        if (!lines)
            lines = PickerTest::MakeLines(kind);
        SourcePickTarget t;
        t.kind = &kind;
        t.editMode = editMode;
        t.lines = lines.get();
        t.partnerEmpty = [this] { return partner.isEmpty(); };
        t.copyHeader = [this](const QVariantMap &source) {
            copies << source;
            partner = source.value(QStringLiteral("wldwbh")).toString();
        };
        return t;
    }
    QVariant at(int row, const char *field) const { return lines->valueAt(row, QString::fromLatin1(field)); }
};

QStringList Numbers(const DataSet *headers)
{
    return PickerTest::Column(headers, QStringLiteral("djbh"));
}

void SetLink(const DocumentKind &kind, const QString &djbh, const QString &spbh, const QString &field,
             const QString &value)
{
    fixture::Exec(QStringLiteral("update %1 set %2=? where djbh=? and spbh=?").arg(kind.lineTable(), field),
                  {value, djbh, spbh});
}

} // namespace

class TestSourcePicker : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestAppDir> m_app;
    entry::Contacts m_contacts;
    QPointer<SourceDocumentPicker> m_orders;

    const DocumentKind &cgdd() const { return fixture::Kind("cgdd"); }
    const DocumentKind &cgzh() const { return fixture::Kind("cgzh"); }

    // The order picker prepared for the dialog and shown without waiting,
    // on the order `djbh` (listed by "全部&A" when the caller's list lacks it).
    SourceDocumentPicker *orders(FakeDialog &dialog, const QString &djbh = QString(), bool editMode = false)
    {
        if (!m_orders)
            m_orders = new SourceDocumentPicker(KindWindows::Kind("cgdd"));
        m_orders->Prepare(dialog.target(cgzh(), editMode));
        m_orders->show();
        if (!djbh.isEmpty() && !PickerTest::GoTo(m_orders->ADOQuery1, djbh, QStringLiteral("djbh"))) {
            m_orders->SpeedButton1Click();
            PickerTest::GoTo(m_orders->ADOQuery1, djbh, QStringLiteral("djbh"));
        }
        return m_orders;
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        fixture::Session();
        Db::TransactionGuard tx; // one commit for the whole fixture
        m_contacts = entry::Seed();
        using fixture::InsertDocument;
        using fixture::Line;
        const QVariantMap supplier = {
            {QStringLiteral("wldwbh"), QStringLiteral("GYS01")}, {QStringLiteral("wldwmc"), QStringLiteral("大成供应")},
            {QStringLiteral("lxr_xm"), QStringLiteral("张三")}, {QStringLiteral("lxr_bh"), QString::number(m_contacts.zhangSan)},
            {QStringLiteral("lxr_bm"), QStringLiteral("采购部")}, {QStringLiteral("lxr_lxdh"), QStringLiteral("139001")},
            {QStringLiteral("hsl"), 17}, {QStringLiteral("jzfs"), QStringLiteral("现金")},
            {QStringLiteral("bz"), QStringLiteral("订单备注")}, {QStringLiteral("jbrbh"), QStringLiteral("RY01")}};
        const auto with = [&supplier](QVariantMap extra) {
            QVariantMap m = supplier;
            m.insert(extra);
            return m;
        };
        const QVariantMap approved = with({{QStringLiteral("sfsh"), QStringLiteral("Y")}});
        InsertDocument(cgdd(), QStringLiteral("CD0001"), {Line{"SP01", 3, 2.5}, Line{"SP02", 2, 1.25}, Line{"SP03", 1, 4}},
                       approved);
        SetLink(cgdd(), QStringLiteral("CD0001"), QStringLiteral("SP01"), QStringLiteral("sqdh"), QStringLiteral("CS0001"));
        InsertDocument(cgdd(), QStringLiteral("CD0002"), {Line{"SP01", 1, 2}}, supplier);
        InsertDocument(cgdd(), QStringLiteral("CD0003"), {Line{"SP01", 1, 2}},
                       with({{QStringLiteral("sfsh"), QStringLiteral("Y")}, {QStringLiteral("sfzf"), QStringLiteral("Y")}}));
        InsertDocument(cgdd(), QStringLiteral("CD0004"), {Line{"SP02", 1, 2}},
                       with({{QStringLiteral("sfsh"), QStringLiteral("Y")}, {QStringLiteral("sfone"), QStringLiteral("Y")}}));
        InsertDocument(cgdd(), QStringLiteral("CD0005"), {}, approved);
        QVERIFY(tx.commit());
    }

    void cleanup()
    {
        delete m_orders.data();
        m_app.reset();
    }

    // "全部&A" and "最近&U" drop the flag condition: followed-up and void
    // sources are listed too ("最近&U" by date first); approved rows blue,
    // void rows red.
    void listButtonsDropTheFlag()
    {
        fixture::Exec(QStringLiteral("update sp_cgddb set kdrq='2024-06-01' where djbh='CD0002'"));
        FakeDialog dialog;
        SourceDocumentPicker *p = orders(dialog);
        p->SpeedButton1Click();
        QCOMPARE(Numbers(p->ADOQuery1), (QStringList{"CD0005", "CD0004", "CD0003", "CD0002", "CD0001"}));
        p->SpeedButton3Click();
        QCOMPARE(Numbers(p->ADOQuery1), (QStringList{"CD0002", "CD0005", "CD0004", "CD0003", "CD0001"}));
        p->ADOQuery1->moveTo(4);
        const auto foreground = [p](int row) {
            return p->DBGridEh1->model()->data(p->DBGridEh1->model()->index(row, 0), Qt::ForegroundRole);
        };
        QVERIFY(!foreground(0).isValid());                             // CD0002 unapproved
        QCOMPARE(foreground(1).value<QBrush>().color(), QColor(Qt::blue)); // CD0005 approved
        QCOMPARE(foreground(3).value<QBrush>().color(), QColor(Qt::red));  // CD0003 void
    }

    // "查询&F" searches the picker's own list, followed up or void alike.
    void searchRewritesThePickersList()
    {
        FakeDialog dialog;
        SourceDocumentPicker *p = orders(dialog);
        bool searched = false;
        entry::OnModal searching(QStringLiteral("sp_cgddglselectfind_frm"), [&searched](QWidget *w) {
            auto *find = static_cast<DocumentSearchDialog *>(w);
            find->setText(QStringLiteral("Edit3"), QStringLiteral("GYS01"));
            find->setText(QStringLiteral("ComboBox2"), QStringLiteral("Y"));
            find->SpeedButton1->click();
            searched = find->isVisible(); // stays open after a search
            find->close();
        });
        p->SpeedButton5Click();
        QVERIFY(searching.done);
        QVERIFY(searched);
        QCOMPARE(Numbers(p->ADOQuery1), QStringList{"CD0003"});
        QCOMPARE(PickerTest::Column(p->ClientDataSet1, QStringLiteral("spbh")), QStringList{"SP01"});
    }

    // Every refusal leaves the target as it was, for either pick button.
    void pickRefusals_data()
    {
        QTest::addColumn<QString>("djbh");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("message");
        for (bool all : {false, true}) {
            const char *b = all ? "选中全部" : "选中";
            QTest::addRow("%s: unapproved", b) << "CD0002" << all << NotApproved;
            QTest::addRow("%s: void", b) << "CD0003" << all << IsVoid;
            QTest::addRow("%s: no lines", b) << "CD0005" << all << NothingChosen;
            QTest::addRow("%s: no source listed", b) << "" << all << NothingChosen;
        }
    }
    void pickRefusals()
    {
        QFETCH(QString, djbh);
        QFETCH(bool, all);
        QFETCH(QString, message);
        FakeDialog dialog;
        SourceDocumentPicker *p = orders(dialog, djbh);
        if (djbh.isEmpty())
            fixture::Exec(QStringLiteral("delete from sp_cgddb")), p->SpeedButton1Click();
        QCOMPARE(p->ADOQuery1->text(QStringLiteral("djbh")), djbh);
        MessageRecorder messages;
        all ? p->SpeedButton2->click() : p->SpeedButton55->click();
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(dialog.lines->recordCount(), 0);
        QVERIFY(dialog.copies.isEmpty());
        QVERIFY(p->isVisible());
    }

    // "选中&S" into an empty target copies the header once, then appends the
    // line as the order has it, whatever the price source, naming the order.
    // With "连续选择" ticked the picker stays open; unticked it closes.
    void pickCopiesHeaderAndLinks()
    {
        FakeDialog dialog;
        SourceDocumentPicker *p = orders(dialog, QStringLiteral("CD0001"));
        QVERIFY(p->CheckBox1->isChecked()); // no DezUD.ini yet
        QCOMPARE(PickerTest::Column(p->ClientDataSet1, QStringLiteral("spbh")),
                 (QStringList{"SP01", "SP02", "SP03"}));
        MessageRecorder messages;
        p->SpeedButton55->click();
        QCOMPARE(dialog.copies.size(), 1);
        const QVariantMap &h = dialog.copies.first();
        QCOMPARE(h.value(QStringLiteral("djbh")).toString(), QStringLiteral("CD0001"));
        QCOMPARE(h.value(QStringLiteral("wldwbh")).toString(), QStringLiteral("GYS01"));
        QCOMPARE(h.value(QStringLiteral("lxr_bh")).toString(), QString::number(m_contacts.zhangSan));
        QCOMPARE(h.value(QStringLiteral("jzfs")).toString(), QStringLiteral("现金"));
        QVERIFY(!h.contains(QStringLiteral("ckmc"))); // orders have no warehouse
        QCOMPARE(dialog.lines->recordCount(), 1);
        QCOMPARE(dialog.at(0, "spbh").toString(), QStringLiteral("SP01"));
        QCOMPARE(dialog.at(0, "spmc").toString(), QStringLiteral("商品SP01"));
        QCOMPARE(dialog.at(0, "sl").toDouble(), 3.0);
        QCOMPARE(dialog.at(0, "dj").toDouble(), 2.5);
        QCOMPARE(dialog.at(0, "je").toDouble(), 7.5);
        QCOMPARE(dialog.at(0, "sqdh").toString(), QStringLiteral("CS0001"));
        QCOMPARE(dialog.at(0, "dddh").toString(), QStringLiteral("CD0001"));
        QVERIFY(p->isVisible());

        // The partner is filled now: no second copy, the line still comes.
        p->ClientDataSet1->moveTo(1);
        p->SpeedButton55->click();
        QCOMPARE(dialog.copies.size(), 1);
        QCOMPARE(dialog.at(1, "spbh").toString(), QStringLiteral("SP02"));
        QVERIFY(dialog.at(1, "sqdh").toString().isEmpty());

        p->CheckBox1->setChecked(false);
        p->ClientDataSet1->moveTo(2);
        p->SpeedButton55->click();
        QCOMPARE(dialog.lines->recordCount(), 3);
        QVERIFY(!p->isVisible());
        QCOMPARE(messages.count(), 0);
    }

    // "选中&S" asks before adding goods already among the lines (any letter
    // case): No adds nothing and keeps the picker open, Yes adds.
    void duplicateQuestion()
    {
        FakeDialog dialog;
        dialog.target(cgzh());
        dialog.lines->append();
        dialog.lines->setValue(QStringLiteral("spbh"), QStringLiteral("sp01"));
        QVERIFY(dialog.lines->post());
        SourceDocumentPicker *p = orders(dialog, QStringLiteral("CD0001"));
        p->CheckBox1->setChecked(false);
        MessageRecorder messages;
        messages.answerNext(false);
        p->SpeedButton55->click();
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.shown().first().question);
        QCOMPARE(messages.last(), QStringLiteral("采购进货中已经添加了这个商品编号,是否还要添加?"));
        QCOMPARE(dialog.lines->recordCount(), 1);
        QCOMPARE(dialog.copies.size(), 1); // the header copy made before the question stays
        QVERIFY(p->isVisible());
        messages.answerNext(true);
        p->SpeedButton55->click();
        QCOMPARE(dialog.lines->recordCount(), 2);
        QVERIFY(!p->isVisible());
    }

    // "选中全部&C" twice appends every line twice without a question; the
    // picker closes after the run when "连续选择" is unticked.
    void pickAllTwice()
    {
        FakeDialog dialog;
        SourceDocumentPicker *p = orders(dialog, QStringLiteral("CD0001"));
        MessageRecorder messages;
        p->SpeedButton2->click();
        QVERIFY(p->isVisible());
        p->CheckBox1->setChecked(false);
        p->SpeedButton2->click();
        QCOMPARE(messages.count(), 0);
        QCOMPARE(PickerTest::Column(dialog.lines.get(), QStringLiteral("spbh")),
                 (QStringList{"SP01", "SP02", "SP03", "SP01", "SP02", "SP03"}));
        QCOMPARE(dialog.copies.size(), 1);
        QVERIFY(!p->isVisible());
    }

    // A target refusing a line ends the run there; the lines before stay.
    void refusedLineStopsTheRun()
    {
        FakeDialog dialog;
        dialog.target(cgzh());
        dialog.lines->setBeforePost([](DataSet &lines, QString *error) {
            if (lines.text(QStringLiteral("spbh")) != QLatin1String("SP02"))
                return true;
            *error = QStringLiteral("拒收SP02");
            return false;
        });
        SourceDocumentPicker *p = orders(dialog, QStringLiteral("CD0001"));
        p->CheckBox1->setChecked(false);
        MessageRecorder messages;
        p->SpeedButton2->click();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("拒收SP02")});
        QCOMPARE(PickerTest::Column(dialog.lines.get(), QStringLiteral("spbh")), QStringList{"SP01"});
        QCOMPARE(dialog.lines->state(), DataSet::State::Browse);
        QVERIFY(p->isVisible());
    }

    // Another dialog opening another order picker since does not turn the
    // pick away: the lines go to the dialog the picker was opened for.
    void otherCallerCodeKeepsTheTarget()
    {
        FakeDialog dialog;
        SourceDocumentPicker *p = orders(dialog, QStringLiteral("CD0001"));
        p->CheckBox1->setChecked(true);
        FakeDialog otherDialog;
        SourceDocumentPicker other(KindWindows::Kind("cgdd"));
        QVERIFY(other.Prepare(otherDialog.target(cgzh(), true)));
        QCOMPARE(other.callerCode(), 2);
        MessageRecorder messages;
        p->SpeedButton55->click();
        p->SpeedButton2->click();
        QCOMPARE(messages.count(), 0);
        QCOMPARE(PickerTest::Column(dialog.lines.get(), QStringLiteral("spbh")),
                 (QStringList{"SP01", "SP01", "SP02", "SP03"}));
        QCOMPARE(dialog.at(3, "dddh").toString(), QStringLiteral("CD0001"));
        QCOMPARE(dialog.copies.size(), 1);
        QCOMPARE(p->callerCode(), 1);
        QCOMPARE(otherDialog.lines->recordCount(), 0);
    }

    // Shown modally by the opening; "连续选择" comes from DezUD.ini [CGDDGL]
    // BS at every showing and goes back at every closing, Esc included.
    void continuousSelectionRemembered()
    {
        FakeDialog dialog;
        bool ticked = false;
        PickerTest::WhenShown([&ticked](QDialog *d) {
            auto *p = static_cast<SourceDocumentPicker *>(d);
            ticked = p->CheckBox1->isChecked();
            p->CheckBox1->setChecked(false);
            QTest::keyClick(p->DBGridEh2, Qt::Key_Escape);
            QVERIFY(!p->isVisible());
        });
        OpenSourcePicker(m_orders, KindWindows::Kind("cgdd"), dialog.target(cgzh()));
        QVERIFY(ticked);
        QCOMPARE(QSettings(m_app->file(QStringLiteral("DezUD.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("CGDDGL/BS"))
                     .toString(),
                 QStringLiteral("0"));
        QVERIFY(m_orders); // hidden, kept by its opener
        PickerTest::WhenShown([&ticked](QDialog *d) {
            auto *p = static_cast<SourceDocumentPicker *>(d);
            ticked = p->CheckBox1->isChecked();
            QCOMPARE(Numbers(p->ADOQuery1), (QStringList{"CD0005", "CD0002", "CD0001"}));
            p->CheckBox1->setChecked(true);
            QTest::keyClick(p->DBGridEh1, Qt::Key_Escape);
        });
        OpenSourcePicker(m_orders, KindWindows::Kind("cgdd"), dialog.target(cgzh()));
        QVERIFY(!ticked);
        QCOMPARE(QSettings(m_app->file(QStringLiteral("DezUD.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("CGDDGL/BS"))
                     .toString(),
                 QStringLiteral("1"));
    }
};

QTEST_MAIN(TestSourcePicker)
#include "tst_sourcepicker.moc"
