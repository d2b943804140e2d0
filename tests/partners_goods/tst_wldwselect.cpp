// The partner picker and its caller's side: a choice hands back the
// seventeen fields of the partner, Esc or "退出&Q" nothing, the empty-list
// refusal, a partner added in the picker
// ready to be chosen, rights, and the picker keeping its list between uses,
// for every caller.
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>

#include "PartnerTestHelpers.h"
#include "TestSupport.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/sp_wldwadd.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/grid/DBGridEh.h"
#include "reference/ReferencePicker.h"

using namespace PartnerTest;

class TestPartnerPicker : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    KeptPicker<Tsp_wldwselect_frm> m_kept; // the test is the caller
    Twldw PartnerPick;                     // what the latest choice handed back

    // Opens the picker as a caller does (the test, or `caller`) and runs
    // `step` while it is modal.
    bool Pick(std::function<void(Tsp_wldwselect_frm *)> step, KeptPicker<Tsp_wldwselect_frm> *caller = nullptr)
    {
        OnModal modal([step](QWidget *w) {
            auto *picker = qobject_cast<Tsp_wldwselect_frm *>(w);
            QVERIFY(picker);
            QVERIFY(!picker->choice());
            step(picker);
            if (picker->isVisible())
                picker->close(); // whatever the step left open
        });
        const auto chosen = (caller ? caller : &m_kept)->pick();
        if (chosen)
            PartnerPick = *chosen;
        return chosen.has_value();
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        DisplaySettings = Tsp_sz{};
        PartnerPick = Twldw{};
        QVERIFY(AddPartner(QStringLiteral("A01"), QStringLiteral("甲公司"),
                           {{"dz", "地址"}, {"dh", "电话"}, {"cz", "传真"}, {"hsl", 13.5}, {"jzfs", "月结"},
                            {"zrbh", "P1"}, {"zrxm", "主任"}, {"kfybh", "P2"}, {"kfyxm", "开发"},
                            {"gdybh", "P3"}, {"gdyxm", "跟单"}, {"ywybh", "P4"}, {"ywyxm", "业务"},
                            {"bmbh", "00000001"}, {"bmmc", "销售部"}}));
        QVERIFY(AddPartner(QStringLiteral("B01"), QStringLiteral("乙公司")));
        QVERIFY(AddPartner(QStringLiteral("C01"), QStringLiteral("停用公司"), {{"ty", "Y"}, {"hsl", 17.0}}));
    }
    void cleanup()
    {
        m_kept.free();
        m_app.reset();
    }

    void choiceGivesTwo()
    {
        const bool chosen = Pick([](Tsp_wldwselect_frm *p) {
            QCOMPARE(p->objectName(), QStringLiteral("sp_wldwselect_frm"));
            QCOMPARE(CodesOf(p->ADOQuery1), QStringList({"A01", "B01"}));
            QVERIFY(MoveTo(p->ADOQuery1, QStringLiteral("A01")));
            p->button(MasterBrowser::CmdSelect)->click();
        });
        QVERIFY(chosen);
        const QStringList got{PartnerPick.PartnerCode,    PartnerPick.PartnerName,   PartnerPick.PartnerAddress,
                              PartnerPick.PartnerPhone,   PartnerPick.PartnerFax,    PartnerPick.TaxRate,
                              PartnerPick.SettlementMethod, PartnerPick.ManagerCode, PartnerPick.ManagerName,
                              PartnerPick.DeveloperCode,  PartnerPick.DeveloperName, PartnerPick.FollowUpCode,
                              PartnerPick.FollowUpName,   PartnerPick.SalesmanCode,  PartnerPick.SalesmanName,
                              PartnerPick.DepartmentCode, PartnerPick.DepartmentName};
        QCOMPARE(got, QStringList({"A01", "甲公司", "地址", "电话", "传真", "13.5", "月结", "P1", "主任", "P2", "开发",
                                   "P3", "跟单", "P4", "业务", "00000001", "销售部"}));
    }

    // A partner without tax rate or settlement hands back empty texts; a
    // deactivated one shown by "全部&A" is handed back like any other; a
    // double click chooses.
    void emptyFieldsAndDeactivated()
    {
        QVERIFY(Pick([](Tsp_wldwselect_frm *p) {
            QVERIFY(MoveTo(p->ADOQuery1, QStringLiteral("B01")));
            p->SpeedButton10Click();
        }));
        QCOMPARE(PartnerPick.PartnerCode, QStringLiteral("B01"));
        QVERIFY(PartnerPick.TaxRate.isEmpty());
        QVERIFY(PartnerPick.SettlementMethod.isEmpty());

        QVERIFY(Pick([](Tsp_wldwselect_frm *p) {
            p->SpeedButton1Click();
            QVERIFY(MoveTo(p->ADOQuery1, QStringLiteral("C01")));
            const QModelIndex cell = p->DBGridEh1->dataModel()->index(p->ADOQuery1->recNo(), 1);
            QTest::mouseDClick(p->DBGridEh1->viewport(), Qt::LeftButton, {}, p->DBGridEh1->visualRect(cell).center());
        }));
        QCOMPARE(PartnerPick.PartnerCode, QStringLiteral("C01"));
        QCOMPARE(PartnerPick.TaxRate, QStringLiteral("17"));
    }

    // Esc or "退出&Q": nothing handed back, after an earlier choice too.
    void closingWithoutChoiceGivesOne_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc in the grid") << "grid";
        QTest::newRow("Esc in the name edit") << "edit";
        QTest::newRow("退出&Q") << "exit";
    }
    void closingWithoutChoiceGivesOne()
    {
        QFETCH(QString, how);
        QVERIFY(Pick([](Tsp_wldwselect_frm *p) { p->SpeedButton10Click(); }));
        const bool chosen = Pick([how](Tsp_wldwselect_frm *p) {
            QVERIFY(MoveTo(p->ADOQuery1, QStringLiteral("A01")));
            if (how == QLatin1String("grid"))
                QTest::keyClick(p->DBGridEh1, Qt::Key_Escape);
            else if (how == QLatin1String("edit"))
                QTest::keyClick(p->Edit2, Qt::Key_Escape);
            else
                p->button(MasterBrowser::CmdExit)->click();
            QVERIFY(!p->isVisible());
        });
        QVERIFY(!chosen);
        QVERIFY(m_kept.picker()); // hidden, not freed
        QVERIFY(!m_kept.picker()->choice());
    }

    // Choosing from an empty list is refused and the picker stays open.
    void emptyListRefused()
    {
        MessageRecorder messages;
        const bool chosen = Pick([](Tsp_wldwselect_frm *p) {
            p->Edit1->setText(QStringLiteral("NONE"));
            p->SpeedButton20Click();
            p->SpeedButton10Click();
            QVERIFY(p->isVisible());
            QVERIFY(!p->choice());
        });
        QVERIFY(!chosen);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("没有选中数据!")});
    }

    // A partner added from the picker is its current row, ready to choose;
    // the next showing keeps the list the last one left.
    void addedPartnerReadyToChoose()
    {
        MessageRecorder messages;
        messages.answerNext(false); // "还要添加数据吗?"
        const bool chosen = Pick([](Tsp_wldwselect_frm *p) {
            OnModal add([](QWidget *w) {
                auto *d = qobject_cast<Tsp_wldwselectadd_frm *>(w);
                QVERIFY(d);
                QCOMPARE(d->objectName(), QStringLiteral("sp_wldwselectadd_frm"));
                d->Edit50->setText(QStringLiteral("N01"));
                d->Edit51->setText(QStringLiteral("新客户"));
                d->SpeedButton1Click();
            });
            p->button(MasterBrowser::CmdAdd)->click();
            QCOMPARE(add.seen, QStringLiteral("sp_wldwselectadd_frm"));
            QCOMPARE(p->ADOQuery1->text(QStringLiteral("wldwbh")), QStringLiteral("N01"));
            p->button(MasterBrowser::CmdSelect)->click();
        });
        QVERIFY(chosen);
        QCOMPARE(PartnerPick.PartnerCode, QStringLiteral("N01"));
        QCOMPARE(PartnerPick.PartnerName, QStringLiteral("新客户"));

        QVERIFY(!Pick([](Tsp_wldwselect_frm *p) {
            QCOMPARE(CodesOf(p->ADOQuery1), QStringList({"A01", "B01", "N01"}));
            QCOMPARE(p->ADOQuery1->text(QStringLiteral("wldwbh")), QStringLiteral("N01"));
        }));
    }

    // Another caller's picker starts from what the last showing left: the
    // quick search with its list, the status and the current row; so does
    // the first caller's after the other's showing. A caller closing makes
    // every next showing start afresh.
    void callersShareWhereThePickerStands()
    {
        KeptPicker<Tsp_wldwselect_frm> other; // another window using the picker
        QVERIFY(!Pick([](Tsp_wldwselect_frm *p) {
            p->Edit2->setText(QStringLiteral("公司"));
            p->SpeedButton20Click(); // the status is not applied
            QCOMPARE(CodesOf(p->ADOQuery1), QStringList({"A01", "B01", "C01"}));
            QVERIFY(MoveTo(p->ADOQuery1, QStringLiteral("C01")));
        }));
        QVERIFY(Pick(
            [](Tsp_wldwselect_frm *p) {
                QCOMPARE(p->Edit2->text(), QStringLiteral("公司"));
                QCOMPARE(CodesOf(p->ADOQuery1), QStringList({"A01", "B01", "C01"}));
                QCOMPARE(p->ADOQuery1->text(QStringLiteral("wldwbh")), QStringLiteral("C01"));
                p->setStatusIndex(1);
                p->RadioGroup1Click();
                QCOMPARE(CodesOf(p->ADOQuery1), QStringList{"C01"});
                p->SpeedButton10Click();
            },
            &other));
        QCOMPARE(PartnerPick.PartnerCode, QStringLiteral("C01"));

        QVERIFY(!Pick([](Tsp_wldwselect_frm *p) {
            QCOMPARE(p->statusIndex(), 1);
            QCOMPARE(CodesOf(p->ADOQuery1), QStringList{"C01"});
        }));
        other.free();
        QVERIFY(!Pick([](Tsp_wldwselect_frm *p) {
            QCOMPARE(p->statusIndex(), 0);
            QVERIFY(p->Edit2->text().isEmpty());
            QCOMPARE(CodesOf(p->ADOQuery1), QStringList({"A01", "B01"}));
        }));
    }

    // The next caller's picker shows the tree and the grids as the last
    // showing left them: a closed branch stays closed although the selected
    // category lies in it; the partners keep their grid's title sort (its
    // markers and order) with the current row at its place, the contacts
    // theirs. So does the first caller's, taking the state back.
    void treeAndSortLeftForTheNextCaller()
    {
        QVERIFY(Exec(QStringLiteral("insert into sp_wldwflb (flbh, flmc) values ('00000001', '客户'), "
                                    "('000000010001', '批发')")));
        QVERIFY(AddContact(QStringLiteral("A01"), QStringLiteral("Li")));
        QVERIFY(AddContact(QStringLiteral("A01"), QStringLiteral("Wang")));
        const auto sortDescending = [](DBGridEh *grid, const char *field) {
            const int column = grid->columnIndex(QString::fromLatin1(field));
            grid->titleClick(column);
            grid->titleClick(column);
        };
        QVERIFY(!Pick([&](Tsp_wldwselect_frm *p) {
            p->SpeedButton1Click();
            QVERIFY(p->selectNode(QStringLiteral("000000010001")));
            FindTreeNode(p->TreeView1, QStringLiteral("00000001"))->setExpanded(false);
            sortDescending(p->DBGridEh1, "wldwbh");
            QVERIFY(MoveTo(p->ADOQuery1, QStringLiteral("A01")));
            sortDescending(p->DBGridEh2, "xm");
        }));
        const auto title = [](DBGridEh *grid, const char *field) {
            return grid->dataModel()->headerData(grid->columnIndex(QString::fromLatin1(field)), Qt::Horizontal).toString();
        };
        const auto contacts = [](Tsp_wldwselect_frm *p) {
            QStringList names;
            for (int r = 0; r < p->ADOQuery3->recordCount(); ++r)
                names << p->ADOQuery3->valueAt(r, QStringLiteral("xm")).toString();
            return names;
        };
        KeptPicker<Tsp_wldwselect_frm> other;
        for (KeptPicker<Tsp_wldwselect_frm> *caller : {&other, &m_kept})
            QVERIFY(!Pick(
                [&](Tsp_wldwselect_frm *p) {
                    QCOMPARE(p->selectedNodeCode(), QStringLiteral("000000010001"));
                    QVERIFY(!FindTreeNode(p->TreeView1, QStringLiteral("00000001"))->isExpanded());
                    QCOMPARE(CodesOf(p->ADOQuery1), QStringList({"C01", "B01", "A01"}));
                    QCOMPARE(title(p->DBGridEh1, "wldwbh"), QStringLiteral("往来单位编号 ▼"));
                    QCOMPARE(p->ADOQuery1->recNo(), 2);
                    QCOMPARE(p->ADOQuery1->text(QStringLiteral("wldwbh")), QStringLiteral("A01"));
                    QCOMPARE(contacts(p), QStringList({"Wang", "Li"}));
                    QCOMPARE(title(p->DBGridEh2, "xm"), QStringLiteral("姓名 ▼"));
                },
                caller));
    }

    // Without the add, edit and delete codes those commands are disabled and
    // refuse when run; choosing, searching and "全部&A" stay.
    void rights()
    {
        LogInAs(QStringLiteral("U1"), QStringLiteral("03b3f2z_1/"));
        MessageRecorder messages;
        QVERIFY(Pick([](Tsp_wldwselect_frm *p) {
            QVERIFY(!p->button(MasterBrowser::CmdAdd)->isEnabled());
            QVERIFY(!p->button(MasterBrowser::CmdEdit)->isEnabled());
            QVERIFY(!p->button(MasterBrowser::CmdDelete)->isEnabled());
            QVERIFY(p->button(MasterBrowser::CmdAll)->isEnabled());
            QVERIFY(p->button(MasterBrowser::CmdFind)->isEnabled());
            p->SpeedButton2Click();
            p->SpeedButton3Click();
            p->SpeedButton4Click();
            p->SpeedButton1Click();
            QCOMPARE(p->ADOQuery1->recordCount(), 3);
            QVERIFY(MoveTo(p->ADOQuery1, QStringLiteral("B01")));
            p->SpeedButton10Click();
        }));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(PartnerPick.PartnerCode, QStringLiteral("B01"));
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldwb")), 3);
    }
};

QTEST_MAIN(TestPartnerPicker)
#include "tst_wldwselect.moc"
