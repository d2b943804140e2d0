// The partner list window on a real database: contacts following the
// partner, the tree and status filters, the quick search, row colours, the
// delete guard, rights checked where the commands run, the master-detail
// print and the kept column layout.
#include <QtTest>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "PartnerTestHelpers.h"
#include "TestSupport.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/sp_wldw.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"

using namespace PartnerTest;

// Every test gets a fresh database with the category 00000001 and its sub-category 000000010001
// under it, and a separate category 00000002. A01 is active and 成交, B01 sits in the sub-category
// and is 终止, and C01 is 成交 but marked ty = 'Y'. A01 has two contacts, B01 has one, and C01 has
// none.
class TestPartnerList : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // openList replaces this window, destroying the previous one. layoutKept relies on that after
    // closing the first window.
    std::unique_ptr<Tsp_wldw_frm> m_list;

    Tsp_wldw_frm *openList()
    {
        m_list = std::make_unique<Tsp_wldw_frm>();
        m_list->show();
        return m_list.get();
    }

    // Reads the xm column in the data set's row order, so comparisons also check the order.
    static QStringList ContactNames(const DataSet *ds)
    {
        QStringList out;
        for (int r = 0; r < ds->recordCount(); ++r)
            out << ds->valueAt(r, QStringLiteral("xm")).toString();
        return out;
    }

    // mkpath comes first because QFile::copy does not create missing directories, and it refuses
    // to overwrite an existing file.
    void copyTemplate(const QString &name)
    {
        QDir().mkpath(m_app->file(QStringLiteral("report")));
        QVERIFY(QFile::copy(SourcePath(QStringLiteral("resources/report/") + name),
                            m_app->file(QStringLiteral("report/") + name)));
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        QVERIFY(Exec(QStringLiteral("insert into sp_wldwflb values ('00000001', '批发'), ('000000010001', '华东批发'), "
                                    "('00000002', '零售')")));
        QVERIFY(AddPartner(QStringLiteral("A01"), QStringLiteral("甲公司"),
                           {{"flbh", "00000001"}, {"flmc", "批发"}, {"jyzt", "成交"}, {"dh", "021-1"}}));
        QVERIFY(AddPartner(QStringLiteral("B01"), QStringLiteral("乙公司"),
                           {{"flbh", "000000010001"}, {"flmc", "华东批发"}, {"jyzt", "终止"}}));
        QVERIFY(AddPartner(QStringLiteral("C01"), QStringLiteral("丙公司"),
                           {{"flbh", "00000002"}, {"jyzt", "成交"}, {"ty", "Y"}}));
        QVERIFY(AddContact(QStringLiteral("A01"), QStringLiteral("甲二"), QStringLiteral("12")));
        // The contacts are inserted in the reverse of the order contactsFollowPartner expects them
        // to list in, so that order comes from the query and not from insertion.
        QVERIFY(AddContact(QStringLiteral("A01"), QStringLiteral("甲一"), QStringLiteral("11")));
        QVERIFY(AddContact(QStringLiteral("B01"), QStringLiteral("乙一"), QStringLiteral("21")));
    }
    void cleanup()
    {
        m_list.reset();
        m_app.reset();
    }

    // The first 100 active partners; the contacts tab follows the current
    // partner, by name.
    void contactsFollowPartner()
    {
        Tsp_wldw_frm *list = openList();
        QCOMPARE(list->objectName(), QStringLiteral("sp_wldw_frm"));
        // C01 is left out of the default list because it is deactivated.
        QCOMPARE(CodesOf(list->ADOQuery1), QStringList({"A01", "B01"}));
        QVERIFY(MoveTo(list->ADOQuery1, QStringLiteral("A01")));
        QCOMPARE(ContactNames(list->ADOQuery3), QStringList({"甲一", "甲二"}));
        QVERIFY(MoveTo(list->ADOQuery1, QStringLiteral("B01")));
        QCOMPARE(ContactNames(list->ADOQuery3), QStringList{"乙一"});
        list->SpeedButton1Click(); // 全部&A: deactivated ones too
        QCOMPARE(CodesOf(list->ADOQuery1), QStringList({"A01", "B01", "C01"}));
        QVERIFY(MoveTo(list->ADOQuery1, QStringLiteral("C01")));
        // C01 has no contacts, so the contacts query comes back empty for it.
        QCOMPARE(list->ADOQuery3->recordCount(), 0);
    }

    // A node lists its whole subtree, with the chosen status.
    void treeAndStatus_data()
    {
        // Status 0, 1 and 2 are 正常, 停用 and 全部, as the row names say. Node 00000001 also lists B01
        // from 000000010001 beneath it, and node "0000" covers every category.
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("category, 正常") << "00000001" << 0 << QStringList({"A01", "B01"});
        QTest::newRow("sub-category, 全部") << "000000010001" << 2 << QStringList{"B01"};
        QTest::newRow("category, 停用") << "00000002" << 1 << QStringList{"C01"};
        QTest::newRow("root, 停用") << "0000" << 1 << QStringList{"C01"};
        QTest::newRow("root, 全部") << "0000" << 2 << QStringList({"A01", "B01", "C01"});
    }
    void treeAndStatus()
    {
        QFETCH(QString, node);
        QFETCH(int, status);
        QFETCH(QStringList, codes);
        Tsp_wldw_frm *list = openList();
        // RadioGroup1Click applies both the selected node and the status in one query.
        QVERIFY(list->selectNode(node));
        list->setStatusIndex(status);
        list->RadioGroup1Click();
        QCOMPARE(CodesOf(list->ADOQuery1), codes);
    }

    // Code exact, name contained, neither tree nor status applied.
    void quickSearch_data()
    {
        // Node 00000002 alone would give only C01, yet the results include A01, B01 and Q01, so
        // the search ignores the tree. It also finds C01, so it ignores the status too. In "both",
        // A01's name lacks 乙, which gives no rows, so code and name must both match.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("deactivated by code") << "C01" << "" << QStringList{"C01"};
        QTest::newRow("code, other case") << "c01" << "" << QStringList{"C01"};
        QTest::newRow("name contains") << "" << "公司" << QStringList({"A01", "B01", "C01", "Q01"});
        QTest::newRow("quote in name") << "" << "O'B" << QStringList{"Q01"};
        QTest::newRow("both") << "A01" << "乙" << QStringList();
        QTest::newRow("nothing typed") << "" << "" << QStringList({"A01", "B01", "C01", "Q01"});
    }
    void quickSearch()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QStringList, codes);
        QVERIFY(AddPartner(QStringLiteral("Q01"), QStringLiteral("O'Brien公司")));
        Tsp_wldw_frm *list = openList();
        QVERIFY(list->selectNode(QStringLiteral("00000002")));
        list->Edit1->setText(code);
        list->Edit2->setText(name);
        // Enter in the name box runs the search.
        QTest::keyClick(list->Edit2, Qt::Key_Return);
        QCOMPARE(CodesOf(list->ADOQuery1), codes);
    }

    // "成交" blue, "终止" dark green (readable on white), deactivated red over everything.
    void rowColours()
    {
        Tsp_wldw_frm *list = openList();
        // 全部&A lists C01 too, so the rows are A01 (成交), B01 (终止) and C01 (成交 but deactivated).
        list->SpeedButton1Click();
        const DataSetModel *model = list->DBGridEh1->dataModel();
        // The colour is read from column 1 through the model's ForegroundRole.
        auto colour = [model](int row) { return model->data(model->index(row, 1), Qt::ForegroundRole).value<QBrush>().color(); };
        QCOMPARE(colour(0), QColor(Qt::blue));
        QCOMPARE(colour(1), QColor(0, 128, 0));
        QCOMPARE(colour(2), QColor(Qt::red));
    }

    // Only goods prices guard a partner; a deleted partner takes its contacts
    // with it in one transaction.
    void deleteGuard_data()
    {
        // The supplier price names 'a01' and still guards A01, so the guard matches codes ignoring
        // case. The temporary trigger makes the delete abort. Because A01's two contacts survive
        // that failure, the contact delete is undone together with it. A window threshold of 1
        // makes the 全部&A list run windowed.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("windowed"); // every partner listed, kept in a snapshot
        QTest::newRow("customer price") << "insert into sp_sp_khb (spbh, khbh) values ('SP1', 'A01')" << true
                                        << QStringList{PartnerMsg::UsedInGoods} << false << false;
        QTest::newRow("supplier price") << "insert into sp_sp_gysb (spbh, gysbh) values ('SP1', 'a01')" << true
                                        << QStringList{PartnerMsg::UsedInGoods} << false << false;
        QTest::newRow("other partner's price") << "insert into sp_sp_khb (spbh, khbh) values ('SP1', 'B01')" << true
                                               << QStringList{PartnerMsg::AskDelete} << true << false;
        QTest::newRow("answered No") << "" << false << QStringList{PartnerMsg::AskDelete} << false << false;
        const QString refuse =
            QStringLiteral("create temp trigger refuse before delete on sp_wldwb begin select raise(abort, 'no'); end");
        QTest::newRow("database refuses") << refuse << true
                                          << QStringList({PartnerMsg::AskDelete, PartnerMsg::DeleteFailed}) << false
                                          << false;
        QTest::newRow("big list") << "" << true << QStringList{PartnerMsg::AskDelete} << true << true;
        QTest::newRow("big list, database refuses")
            << refuse << true << QStringList({PartnerMsg::AskDelete, PartnerMsg::DeleteFailed}) << false << true;
    }
    void deleteGuard()
    {
        QFETCH(QString, setup);
        QFETCH(bool, answer);
        QFETCH(QStringList, messages);
        QFETCH(bool, deleted);
        QFETCH(bool, windowed);
        // An empty setup string means the row needs no extra data.
        if (!setup.isEmpty())
            QVERIFY(Exec(setup));
        Tsp_wldw_frm *list = openList();
        if (windowed) {
            list->ADOQuery1->setWindowThreshold(1);
            list->SpeedButton1Click();
            QVERIFY(list->ADOQuery1->isWindowActive());
        }
        // The list is captured before the delete, so the expected list is this one minus A01 only
        // when the delete succeeds.
        const QStringList before = CodesOf(list->ADOQuery1);
        QVERIFY(MoveTo(list->ADOQuery1, QStringLiteral("A01")));
        MessageRecorder recorder;
        // Every question in this row gets the same answer.
        recorder.setDefaultAnswer(answer);
        list->SpeedButton4Click();
        QCOMPARE(recorder.texts(), messages);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldwb where wldwbh='A01'")), deleted ? 0 : 1);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldw_lxrb where wldwbh='A01'")), deleted ? 0 : 2);
        // B01's contact must survive in every row.
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldw_lxrb where wldwbh='B01'")), 1);
        QStringList after = before;
        if (deleted)
            after.removeOne(QStringLiteral("A01"));
        QCOMPARE(CodesOf(list->ADOQuery1), after);
        // The next partner is current, with its contacts.
        QCOMPARE(list->ADOQuery1->text(QStringLiteral("wldwbh")), deleted ? QStringLiteral("B01") : QStringLiteral("A01"));
        QCOMPARE(list->ADOQuery3->recordCount(), deleted ? 1 : 2);
        QCOMPARE(list->ADOQuery1->isWindowActive(), windowed);
    }

    // An operator with "03b3f1z" only: add and import, no edit (the double
    // click does nothing), and the other commands refuse even when called.
    void rightsCheckedWhereCommandsRun()
    {
        // The rights string passed here enables add and import but not the other list commands.
        LogInAs(QStringLiteral("U1"), QStringLiteral("03b3f1z_0/03b3f2z_1/"));
        Tsp_wldw_frm *list = openList();
        QVERIFY(list->button(MasterBrowser::CmdAdd)->isEnabled());
        QVERIFY(list->button(MasterBrowser::CmdImport)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdEdit)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdDelete)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdAll)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdFind)->isEnabled());
        QVERIFY(!list->button(MasterBrowser::CmdExport)->isEnabled());
        // Print stays enabled while each of its menu items (N1, N4, N3, N5) is disabled.
        QVERIFY(list->button(MasterBrowser::CmdPrint)->isEnabled());
        QVERIFY(list->SpeedButton20->isEnabled());
        for (const char *item : {"N1", "N4", "N3", "N5"})
            QVERIFY(!list->printAction(QString::fromLatin1(item))->isEnabled());

        MessageRecorder messages;
        bool opened = false;
        OnModal step([&opened](QWidget *w) {
            opened = true;
            w->close();
        });
        // The refused commands are called directly. They must refuse where they run, with no
        // message, no modal window and no change to the data.
        list->SpeedButton3Click();
        const QModelIndex cell = list->DBGridEh1->dataModel()->index(0, 1);
        QTest::mouseDClick(list->DBGridEh1->viewport(), Qt::LeftButton, {},
                           list->DBGridEh1->visualRect(cell).center());
        list->SpeedButton4Click();
        list->SpeedButton5Click();
        list->SpeedButton1Click();
        // The wait gives any queued dialog a chance to open before `opened` is checked.
        QTest::qWait(30);
        QVERIFY(!opened);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldwb")), 3);
        QCOMPARE(CodesOf(list->ADOQuery1), QStringList({"A01", "B01"})); // "全部&A" refused

        // The granted add opens its dialog.
        list->SpeedButton2Click();
        QVERIFY(opened);
        QCOMPARE(step.seen, QStringLiteral("sp_wldwadd_frm"));
    }

    // "往来单位-联系人打印": each partner followed by its own contacts; the list
    // keeps its current partner. "往来单位打印" lists the partners.
    void masterDetailPrint()
    {
        // Both report templates must exist in the app directory's report folder before printing.
        copyTemplate(QStringLiteral("sp_wldwxx.frf"));
        copyTemplate(QStringLiteral("sp_wldwxx_lxr.frf"));
        CurrentCompany.CompanyName = QStringLiteral("测试公司");
        Tsp_wldw_frm *list = openList();
        QVERIFY(MoveTo(list->ADOQuery1, QStringLiteral("B01")));
        int previews = 0;
        // The hook counts the previews instead of showing a window. It is reset right after, so
        // later reports are not affected.
        TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
        list->printAction(QStringLiteral("N4"))->trigger();
        TfrReport::setPreviewHook(nullptr);
        QCOMPARE(previews, 1);
        QCOMPARE(list->frReport1.pageCount(), 1);
        const QStringList texts = list->frReport1.page(0).texts();
        QVERIFY(texts.contains(QStringLiteral("测试公司")));
        QVERIFY(texts.contains(CurrentOperator.OperatorName));
        const int a = texts.indexOf(QStringLiteral("A01"));
        const int b = texts.indexOf(QStringLiteral("B01"));
        QVERIFY(a >= 0 && b > a);
        const int a1 = texts.indexOf(QStringLiteral("甲一")), a2 = texts.indexOf(QStringLiteral("甲二"));
        const int b1 = texts.indexOf(QStringLiteral("乙一"));
        // Each partner's contacts print after it and before the next partner, in the same order as
        // the contacts tab (甲一 before 甲二).
        QVERIFY(a < a1 && a1 < a2 && a2 < b);
        QVERIFY(b < b1);
        // 乙一 appears once, so the contacts are not repeated under other partners.
        QCOMPARE(texts.count(QStringLiteral("乙一")), 1);
        // After the print has walked every partner, the current partner and its contacts are as
        // they were before.
        QCOMPARE(list->ADOQuery1->text(QStringLiteral("wldwbh")), QStringLiteral("B01"));
        QCOMPARE(ContactNames(list->ADOQuery3), QStringList{"乙一"});

        TfrReport::setPreviewHook([](TfrPreviewForm *) {});
        list->N1Click();
        TfrReport::setPreviewHook(nullptr);
        const QStringList plain = list->frReport1.page(0).texts();
        QVERIFY(plain.contains(QStringLiteral("甲公司")) && plain.contains(QStringLiteral("乙公司")));
        QVERIFY(!plain.contains(QStringLiteral("甲一")));
        // The plain print covers the two active partners of the default list, hence 记录数:2.
        QVERIFY(plain.contains(QStringLiteral("记录数:2")));
    }

    // Closing keeps the grid layout in table/wldwxx; the next window reads it.
    void layoutKept()
    {
        Tsp_wldw_frm *list = openList();
        // The window opens with 33 grid columns.
        QCOMPARE(list->DBGridEh1->columnCount(), 33);
        list->DBGridEh1->setColumnVisible(3, false);
        // Closing the window writes the layout file, including the hidden column 3.
        list->close();
        QVERIFY(QFile::exists(m_app->file(QStringLiteral("table/wldwxx"))));
        Tsp_wldw_frm *again = openList();
        QVERIFY(!again->DBGridEh1->isColumnVisible(3));
        // The reopened grid restores both the hidden column and the two frozen columns.
        QCOMPARE(again->DBGridEh1->frozenCols(), 2);
    }
};

QTEST_MAIN(TestPartnerList)
#include "tst_wldw.moc"
