// The personnel picker and the caller's side of the picker protocol: the
// choice handed back (nothing after any other close), the picker surviving
// between showings, one state left for every caller, freeing by a caller,
// rights, filters.
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "PersonnelTestHelpers.h"
#include "TestSupport.h"
#include "platform/db/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ryselect.h"

using namespace PersonnelTest;

class TestPersonPicker : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    KeptPicker<Tsp_ryselect_frm> m_kept; // the test is the caller
    std::optional<Tsp_ry> m_person;      // what the latest pick handed back

    // Shows the picker as a caller does (the test, or `caller`) and runs
    // `step` while it is modal.
    bool Pick(std::function<void(Tsp_ryselect_frm *)> step, KeptPicker<Tsp_ryselect_frm> *caller = nullptr)
    {
        OnModal modal([step](QWidget *w) {
            auto *picker = qobject_cast<Tsp_ryselect_frm *>(w);
            QVERIFY(picker);
            QVERIFY(!picker->choice());
            step(picker);
            if (picker->isVisible())
                picker->close(); // whatever the step left open
        });
        m_person = (caller ? caller : &m_kept)->pick();
        return m_person.has_value();
    }

    static bool MoveTo(Tsp_ryselect_frm *picker, const QString &code)
    {
        DataSet *ds = picker->ADOQuery1;
        for (int r = 0; r < ds->recordCount(); ++r)
            if (ds->valueAt(r, QStringLiteral("rybh")).toString() == code)
                return ds->moveTo(r);
        return false;
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        m_person.reset();
        QVERIFY(AddDepartment(QStringLiteral("00000001"), QStringLiteral("销售部")));
        QVERIFY(AddDepartment(QStringLiteral("000000010001"), QStringLiteral("销售一组")));
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("张三"), QStringLiteral("000000010001"),
                          QStringLiteral("销售一组")));
        QVERIFY(AddPerson(QStringLiteral("P2"), QStringLiteral("李四"), QStringLiteral("00000001"),
                          QStringLiteral("销售部")));
        QVERIFY(AddPerson(QStringLiteral("P3"), QStringLiteral("王五"), QString(), QString(), true));
        Db::Exec(QStringLiteral("update sp_ryb set ryzw='经理' where rybh='P1'"));
    }
    void cleanup()
    {
        m_kept.free();
        m_app.reset();
    }

    void choiceGivesTwo()
    {
        const bool chosen = Pick([](Tsp_ryselect_frm *p) {
            QVERIFY(MoveTo(p, QStringLiteral("P1")));
            p->button(MasterBrowser::CmdSelect)->click();
        });
        QVERIFY(chosen);
        QCOMPARE(m_person->PersonCode, QStringLiteral("P1"));
        QCOMPARE(m_person->PersonName, QStringLiteral("张三"));
        QCOMPARE(m_person->PersonDepartment, QStringLiteral("销售一组"));
        QCOMPARE(m_person->PersonPosition, QStringLiteral("经理"));
        QVERIFY(m_kept.picker());
        QVERIFY(!m_kept.picker()->isVisible()); // hidden, not freed
    }

    // Every other way of closing hands nothing back, after an earlier choice too.
    void closingWithoutChoiceGivesOne_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("退出&Q") << "exit";
        QTest::newRow("Esc in the grid") << "escGrid";
        QTest::newRow("Esc in the tree") << "escTree";
        QTest::newRow("close box") << "close";
    }
    void closingWithoutChoiceGivesOne()
    {
        QFETCH(QString, how);
        QVERIFY(Pick([](Tsp_ryselect_frm *p) { p->SpeedButton10Click(); }));
        const bool chosen = Pick([how](Tsp_ryselect_frm *p) {
            if (how == QLatin1String("exit"))
                p->button(MasterBrowser::CmdExit)->click();
            else if (how == QLatin1String("escGrid"))
                QTest::keyClick(p->DBGridEh1, Qt::Key_Escape);
            else if (how == QLatin1String("escTree"))
                QTest::keyClick(p->TreeView1, Qt::Key_Escape);
            else
                p->close();
        });
        QVERIFY(!chosen);
        QVERIFY(!m_kept.picker()->choice());
    }

    void emptyListKeepsPickerOpen()
    {
        MessageRecorder messages;
        bool choiceAfterSelect = true;
        bool openAfterSelect = false;
        const bool chosen = Pick([&](Tsp_ryselect_frm *p) {
            p->setStatusIndex(1);
            QVERIFY(p->selectNode(QStringLiteral("00000001")));
            p->RadioGroup1Click(); // no deactivated person in that department
            QCOMPARE(p->ADOQuery1->recordCount(), 0);
            p->SpeedButton10Click();
            choiceAfterSelect = p->choice().has_value();
            openAfterSelect = p->isVisible();
        });
        QVERIFY(!chosen);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("没有选中数据!")});
        QVERIFY(!choiceAfterSelect);
        QVERIFY(openAfterSelect);
    }

    // The second showing keeps the first's filter and row; a caller freeing
    // the picker makes the next use start afresh (first 100 active persons).
    void survivesBetweenShowingsUntilFreed()
    {
        Pick([](Tsp_ryselect_frm *p) {
            QCOMPARE(p->ADOQuery1->recordCount(), 2); // active ones only
            QVERIFY(p->selectNode(QStringLiteral("000000010001")));
            p->RadioGroup1Click();
            QCOMPARE(p->ADOQuery1->recordCount(), 1);
            p->button(MasterBrowser::CmdExit)->click();
        });
        QPointer<Tsp_ryselect_frm> first = m_kept.picker();
        const bool chosen = Pick([](Tsp_ryselect_frm *p) {
            QCOMPARE(p->ADOQuery1->recordCount(), 1);
            QCOMPARE(p->selectedNodeCode(), QStringLiteral("000000010001"));
            QTest::mouseDClick(p->DBGridEh1->viewport(), Qt::LeftButton, {},
                               p->DBGridEh1->visualRect(p->DBGridEh1->dataModel()->index(0, 0)).center());
        });
        QVERIFY(chosen);
        QCOMPARE(m_person->PersonCode, QStringLiteral("P1"));
        QCOMPARE(m_kept.picker(), first.data());

        m_kept.free();
        QVERIFY(!m_kept.picker());
        QVERIFY(!first);
        Pick([](Tsp_ryselect_frm *p) {
            QCOMPARE(p->ADOQuery1->recordCount(), 2);
            QCOMPARE(p->selectedNodeCode(), QStringLiteral("0000"));
        });
    }

    // A second caller's picker starts where the first caller's showing left
    // it (list, status, department, current row), and the first caller's
    // next showing where the second's left it; each showing empties the
    // choice and applies the operator's rights of its own. A caller closing
    // makes every caller's next showing start afresh.
    void callersShareWhereThePickerStands()
    {
        KeptPicker<Tsp_ryselect_frm> other; // another window using the picker
        Pick([](Tsp_ryselect_frm *p) {
            p->setStatusIndex(2);
            QVERIFY(p->selectNode(QStringLiteral("00000001")));
            p->RadioGroup1Click();
            QCOMPARE(p->ADOQuery1->recordCount(), 2); // P1 and P2, below and in 销售部
            QVERIFY(MoveTo(p, QStringLiteral("P2")));
            p->button(MasterBrowser::CmdExit)->click();
        });
        LogInAs(QStringLiteral("U1")); // without the right to add
        const bool chosen = Pick(
            [](Tsp_ryselect_frm *p) {
                QCOMPARE(p->statusIndex(), 2);
                QCOMPARE(p->selectedNodeCode(), QStringLiteral("00000001"));
                QCOMPARE(p->ADOQuery1->recordCount(), 2);
                QCOMPARE(p->ADOQuery1->text(QStringLiteral("rybh")), QStringLiteral("P2"));
                QVERIFY(!p->button(MasterBrowser::CmdAdd)->isEnabled());
                p->button(MasterBrowser::CmdAll)->click();
                QVERIFY(MoveTo(p, QStringLiteral("P3")));
                p->SpeedButton10Click();
            },
            &other);
        QVERIFY(chosen);
        QCOMPARE(m_person->PersonCode, QStringLiteral("P3"));
        QVERIFY(other.picker() != m_kept.picker()); // each caller keeps its own window

        LogInAs(QStringLiteral("00000"));
        Pick([](Tsp_ryselect_frm *p) {
            QCOMPARE(p->ADOQuery1->recordCount(), 3); // 全部&A
            QCOMPARE(p->selectedNodeCode(), QStringLiteral("0000"));
            QCOMPARE(p->statusIndex(), 2);
            QCOMPARE(p->ADOQuery1->text(QStringLiteral("rybh")), QStringLiteral("P3"));
            QVERIFY(p->button(MasterBrowser::CmdAdd)->isEnabled());
        });

        other.free(); // the other window closes
        Pick([](Tsp_ryselect_frm *p) {
            QCOMPARE(p->ADOQuery1->recordCount(), 2); // the first 100 active persons
            QCOMPARE(p->statusIndex(), 0);
            QCOMPARE(p->ADOQuery1->text(QStringLiteral("rybh")), QStringLiteral("P1"));
        });
    }

    void closingWindowFreesItsKindsWhoeverShowedThem_data()
    {
        QTest::addColumn<bool>("frees");
        QTest::newRow("a window that frees the kind, never having shown it") << true;
        QTest::newRow("a window that does not free the kind") << false;
    }

    // A window that frees the picker class when it closes frees it for every
    // caller, whoever showed it: each caller's next showing starts afresh
    // with a new picker. A window holding the class without freeing it (a
    // search dialog holding one of every kind frees only its own kinds)
    // leaves every caller the state, and the caller its picker.
    void closingWindowFreesItsKindsWhoeverShowedThem()
    {
        QFETCH(bool, frees);
        Pick([](Tsp_ryselect_frm *p) {
            p->setStatusIndex(2);
            p->RadioGroup1Click();
            QVERIFY(MoveTo(p, QStringLiteral("P3")));
        });
        QPointer<Tsp_ryselect_frm> kept = m_kept.picker();
        {
            KeptPicker<Tsp_ryselect_frm> unshown;
            if (frees)
                unshown.free(); // the window closes
        } // and goes
        KeptPicker<Tsp_ryselect_frm> other;
        for (KeptPicker<Tsp_ryselect_frm> *caller : {&m_kept, &other})
            Pick(
                [frees](Tsp_ryselect_frm *p) {
                    QCOMPARE(p->statusIndex(), frees ? 0 : 2);
                    QCOMPARE(p->ADOQuery1->recordCount(), frees ? 2 : 3);
                    QCOMPARE(p->ADOQuery1->text(QStringLiteral("rybh")), frees ? QStringLiteral("P1") : QStringLiteral("P3"));
                },
                caller);
        QCOMPARE(m_kept.picker() == kept.data(), !frees);
    }

    // The next caller's picker shows the tree and the list as the last
    // showing left them: a closed branch stays closed although the selected
    // department lies in it, and the list keeps the grid's title sort (its
    // markers and order) with the current row at its place. So does the
    // first caller's, taking the state back.
    void treeAndSortLeftForTheNextCaller()
    {
        Pick([](Tsp_ryselect_frm *p) {
            p->button(MasterBrowser::CmdAll)->click();
            QVERIFY(p->selectNode(QStringLiteral("000000010001")));
            FindTreeNode(p->TreeView1, QStringLiteral("00000001"))->setExpanded(false);
            const int code = p->DBGridEh1->columnIndex(QStringLiteral("rybh"));
            p->DBGridEh1->titleClick(code);
            p->DBGridEh1->titleClick(code); // descending
            QVERIFY(MoveTo(p, QStringLiteral("P1")));
        });
        KeptPicker<Tsp_ryselect_frm> other;
        for (KeptPicker<Tsp_ryselect_frm> *caller : {&other, &m_kept})
            Pick(
                [](Tsp_ryselect_frm *p) {
                    QCOMPARE(p->selectedNodeCode(), QStringLiteral("000000010001"));
                    QVERIFY(!FindTreeNode(p->TreeView1, QStringLiteral("00000001"))->isExpanded());
                    QStringList codes;
                    for (int r = 0; r < p->ADOQuery1->recordCount(); ++r)
                        codes << p->ADOQuery1->valueAt(r, QStringLiteral("rybh")).toString();
                    QCOMPARE(codes, (QStringList{"P3", "P2", "P1"}));
                    const int code = p->DBGridEh1->columnIndex(QStringLiteral("rybh"));
                    QCOMPARE(p->DBGridEh1->dataModel()->headerData(code, Qt::Horizontal).toString(),
                             QStringLiteral("人员编号 ▼"));
                    QCOMPARE(p->ADOQuery1->recNo(), 2);
                    QCOMPARE(p->ADOQuery1->text(QStringLiteral("rybh")), QStringLiteral("P1"));
                },
                caller);
    }

    // "全部&A" lists deactivated persons too, and one can be chosen.
    void allIncludesDeactivated()
    {
        const bool chosen = Pick([](Tsp_ryselect_frm *p) {
            p->button(MasterBrowser::CmdAll)->click();
            QCOMPARE(p->ADOQuery1->recordCount(), 3);
            QCOMPARE(p->statusIndex(), 0);
            QVERIFY(MoveTo(p, QStringLiteral("P3")));
            p->SpeedButton10Click();
        });
        QVERIFY(chosen);
        QCOMPARE(m_person->PersonCode, QStringLiteral("P3"));
    }

    // Without "03a2f1z" an operator cannot add from the picker, but can still
    // search, list all and choose.
    void rights()
    {
        LogInAs(QStringLiteral("U1"), QStringLiteral("03a2f2z_0/03a2f3z_1"));
        bool modalSeen = false;
        const bool chosen = Pick([&modalSeen](Tsp_ryselect_frm *p) {
            QVERIFY(!p->button(MasterBrowser::CmdAdd)->isEnabled());
            QVERIFY(p->button(MasterBrowser::CmdEdit)->isEnabled());
            QVERIFY(!p->button(MasterBrowser::CmdDelete)->isEnabled());
            for (auto c : {MasterBrowser::CmdAll, MasterBrowser::CmdFind, MasterBrowser::CmdSelect,
                           MasterBrowser::CmdExit})
                QVERIFY(p->button(c)->isEnabled());
            OnModal inner([&modalSeen](QWidget *w) {
                modalSeen = w->objectName() != QLatin1String("sp_ryselect_frm");
                if (modalSeen)
                    w->close();
            });
            p->SpeedButton2Click(); // refused by the handler as well
            QTest::qWait(20);
            p->SpeedButton10Click();
        });
        QVERIFY(chosen);
        QVERIFY(!modalSeen);
    }

    // The picker's own dialogs write through the picker's list.
    void addFromPicker()
    {
        MessageRecorder messages;
        messages.answerNext(false);
        const bool chosen = Pick([](Tsp_ryselect_frm *p) {
            OnModal add([](QWidget *w) {
                QCOMPARE(w->objectName(), QStringLiteral("sp_ryselectadd_frm"));
                w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("P9"));
                w->findChild<QLineEdit *>(QStringLiteral("Edit21"))->setText(QStringLiteral("赵六"));
                w->findChild<QPushButton *>(QStringLiteral("SpeedButton1"))->click();
            });
            p->button(MasterBrowser::CmdAdd)->click();
            QCOMPARE(p->ADOQuery1->text(QStringLiteral("rybh")), QStringLiteral("P9"));
            p->SpeedButton10Click();
        });
        QVERIFY(chosen);
        QCOMPARE(m_person->PersonName, QStringLiteral("赵六"));
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_ryb where rybh='P9'")), 1);
    }
};

QTEST_MAIN(TestPersonPicker)
#include "tst_ryselect.moc"
