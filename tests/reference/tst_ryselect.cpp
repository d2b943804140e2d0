// The personnel picker and the caller's side of the picker protocol: the
// PickState handshake (2 after a choice, 1 after any other close), the
// picker surviving between showings, freeing by a caller, rights, filters.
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

    // Shows the picker as a caller does and runs `step` while it is modal.
    static bool Pick(std::function<void(Tsp_ryselect_frm *)> step)
    {
        OnModal modal([step](QWidget *w) {
            auto *picker = qobject_cast<Tsp_ryselect_frm *>(w);
            QVERIFY(picker);
            QCOMPARE(PersonPick.PickState, 0);
            step(picker);
            if (picker->isVisible())
                picker->close(); // whatever the step left open
        });
        return OpenPersonPicker();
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
        PersonPick = Tsp_ry{};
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
        FreePersonPicker();
        m_app.reset();
    }

    void choiceGivesTwo()
    {
        const bool chosen = Pick([](Tsp_ryselect_frm *p) {
            QVERIFY(MoveTo(p, QStringLiteral("P1")));
            p->button(MasterBrowser::CmdSelect)->click();
        });
        QVERIFY(chosen);
        QCOMPARE(PersonPick.PickState, 2);
        QCOMPARE(PersonPick.PersonCode, QStringLiteral("P1"));
        QCOMPARE(PersonPick.PersonName, QStringLiteral("张三"));
        QCOMPARE(PersonPick.PersonDepartment, QStringLiteral("销售一组"));
        QCOMPARE(PersonPick.PersonPosition, QStringLiteral("经理"));
        QVERIFY(sp_ryselect_frm);
        QVERIFY(!sp_ryselect_frm->isVisible()); // hidden, not freed
    }

    // Every other way of closing gives 1 and leaves the record as it was.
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
        PersonPick.PersonCode = QStringLiteral("旧");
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
        QCOMPARE(PersonPick.PickState, 1);
        QCOMPARE(PersonPick.PersonCode, QStringLiteral("旧"));
    }

    void emptyListKeepsPickerOpen()
    {
        MessageRecorder messages;
        int stateAfterSelect = -1;
        bool openAfterSelect = false;
        const bool chosen = Pick([&](Tsp_ryselect_frm *p) {
            p->setStatusIndex(1);
            QVERIFY(p->selectNode(QStringLiteral("00000001")));
            p->RadioGroup1Click(); // no deactivated person in that department
            QCOMPARE(p->ADOQuery1->recordCount(), 0);
            p->SpeedButton10Click();
            stateAfterSelect = PersonPick.PickState;
            openAfterSelect = p->isVisible();
        });
        QVERIFY(!chosen);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("没有选中数据!")});
        QCOMPARE(stateAfterSelect, 0);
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
        Tsp_ryselect_frm *first = sp_ryselect_frm;
        const bool chosen = Pick([](Tsp_ryselect_frm *p) {
            QCOMPARE(p->ADOQuery1->recordCount(), 1);
            QCOMPARE(p->selectedNodeCode(), QStringLiteral("000000010001"));
            QTest::mouseDClick(p->DBGridEh1->viewport(), Qt::LeftButton, {},
                               p->DBGridEh1->visualRect(p->DBGridEh1->dataModel()->index(0, 0)).center());
        });
        QVERIFY(chosen);
        QCOMPARE(PersonPick.PersonCode, QStringLiteral("P1"));
        QCOMPARE(sp_ryselect_frm, first);

        FreePersonPicker();
        QVERIFY(!sp_ryselect_frm);
        Pick([](Tsp_ryselect_frm *p) {
            QCOMPARE(p->ADOQuery1->recordCount(), 2);
            QCOMPARE(p->selectedNodeCode(), QStringLiteral("0000"));
        });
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
        QCOMPARE(PersonPick.PersonCode, QStringLiteral("P3"));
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
        QCOMPARE(PersonPick.PersonName, QStringLiteral("赵六"));
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_ryb where rybh='P9'")), 1);
    }
};

QTEST_MAIN(TestPersonPicker)
#include "tst_ryselect.moc"
