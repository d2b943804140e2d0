// The partner edit dialog on the list's current partner: loading the row,
// the contact change log (add, change, delete) written by id in the save
// transaction, a failing contact write that changes nothing and a retry that
// writes everything, staff and department that went away since, and the
// code that never changes.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "PartnerTestHelpers.h"
#include "TestSupport.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldw.h"
#include "partners_goods/sp_wldwupdate.h"

using namespace PartnerTest;

class TestPartnerUpdate : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<Tsp_wldw_frm> m_list;
    qint64 m_jia = 0, m_yi = 0, m_bing = 0, m_otherYi = 0;

    std::unique_ptr<Tsp_wldwupdate_frm> openEdit(const QString &code, bool windowed = false)
    {
        if (windowed)
            m_list->ADOQuery1->setWindowThreshold(1); // every partner kept in a snapshot
        m_list->SpeedButton1Click(); // every partner
        if (!MoveTo(m_list->ADOQuery1, code))
            return nullptr;
        auto d = std::make_unique<Tsp_wldwupdate_frm>(m_list->ADOQuery1, m_list->ADOQuery3);
        d->show();
        return d;
    }

    static bool MoveToContact(DataSet *ds, const QString &name)
    {
        for (int r = 0; r < ds->recordCount(); ++r)
            if (ds->valueAt(r, QStringLiteral("xm")).toString() == name)
                return ds->moveTo(r);
        return false;
    }

    // The contact edits of the log test: add 丁, change 乙's phone, delete 丙.
    static void EditContacts(Tsp_wldwupdate_frm *d)
    {
        d->SpeedButton8Click();
        d->DBEdit1->setText(QStringLiteral("丁"));
        d->DBEdit2->setText(QStringLiteral("4"));
        d->SpeedButton11Click();
        QVERIFY(MoveToContact(d->ClientDataSet1, QStringLiteral("乙")));
        d->SpeedButton9Click();
        d->DBEdit2->setText(QStringLiteral("22"));
        d->SpeedButton11Click();
        QVERIFY(MoveToContact(d->ClientDataSet1, QStringLiteral("丙")));
        d->SpeedButton10Click(); // answered Yes
        QVERIFY(!d->contactEditing());
    }

    static QStringList ContactsOf(const QString &partner)
    {
        return Column(QStringLiteral("select id || ':' || xm || ':' || lxdh from sp_wldw_lxrb where wldwbh=? "
                                     "order by id"),
                      {partner});
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        DisplaySettings = Tsp_sz{};
        QVERIFY(Exec(QStringLiteral("insert into sp_bmb values ('00000001', '销售部')")));
        QVERIFY(Exec(QStringLiteral("insert into sp_jzfsb values ('月结')")));
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("张三")));
        QVERIFY(AddPerson(QStringLiteral("P9"), QStringLiteral("停用人"), true));
        QVERIFY(AddPartner(QStringLiteral("A01"), QStringLiteral("甲公司"),
                           {{"hsl", 13.5}, {"dgrs", 17.0}, {"zcrq", "2024-01-02"}, {"jzfs", "月结"}}));
        QVERIFY(AddPartner(QStringLiteral("B01"), QStringLiteral("乙公司")));
        m_jia = AddContact(QStringLiteral("A01"), QStringLiteral("甲"), QStringLiteral("1"));
        m_yi = AddContact(QStringLiteral("A01"), QStringLiteral("乙"), QStringLiteral("2"));
        m_bing = AddContact(QStringLiteral("A01"), QStringLiteral("丙"), QStringLiteral("3"));
        m_otherYi = AddContact(QStringLiteral("B01"), QStringLiteral("乙"), QStringLiteral("2"));
        QVERIFY(m_jia && m_yi && m_bing && m_otherYi);
        m_list = std::make_unique<Tsp_wldw_frm>();
    }
    void cleanup()
    {
        m_list.reset();
        m_app.reset();
    }

    // The boxes show the stored row: numbers in their shortest form, a stored
    // date ticked, a missing one today and unticked; the contacts are a copy.
    void loadsTheRow()
    {
        auto d = openEdit(QStringLiteral("A01"));
        QVERIFY(d);
        QVERIFY(!d->Edit50->isEnabled());
        QCOMPARE(d->Edit50->text(), QStringLiteral("A01"));
        QCOMPARE(d->Edit68->text(), QStringLiteral("13.5"));
        QCOMPARE(d->Edit56->text(), QStringLiteral("17"));
        QCOMPARE(d->ComboBox60->currentText(), QStringLiteral("月结"));
        QVERIFY(d->DateTimePicker1->isChecked());
        QCOMPARE(d->DateTimePicker1->date(), QDate(2024, 1, 2));
        QVERIFY(!d->DateTimePicker20->isChecked());
        QCOMPARE(d->DateTimePicker20->date(), QDate::currentDate());
        QCOMPARE(d->ClientDataSet1->recordCount(), 3);
        QVERIFY(!d->CheckBox1->isChecked());
    }

    // Added, changed and deleted contacts reach the table by id in the save;
    // a contact of another partner with the same name is not touched. The
    // list shows the saved row in its place, a big list from its snapshot.
    void changeLogWrittenById_data()
    {
        QTest::addColumn<bool>("windowed");
        QTest::newRow("list in memory") << false;
        QTest::newRow("big list") << true;
    }
    void changeLogWrittenById()
    {
        QFETCH(bool, windowed);
        MessageRecorder messages;
        auto d = openEdit(QStringLiteral("A01"), windowed);
        QVERIFY(d);
        d->Edit51->setText(QStringLiteral("甲公司新名"));
        EditContacts(d.get());
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldw_lxrb")), 4); // nothing written yet
        messages.clear();
        d->SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(!d->isVisible());

        const QStringList rows = ContactsOf(QStringLiteral("A01"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), QStringLiteral("%1:甲:1").arg(m_jia));
        QCOMPARE(rows.at(1), QStringLiteral("%1:乙:22").arg(m_yi));
        QVERIFY(rows.at(2).endsWith(QStringLiteral(":丁:4")));
        QVERIFY(rows.at(2).section(':', 0, 0).toLongLong() > m_otherYi);
        QCOMPARE(ContactsOf(QStringLiteral("B01")), QStringList{QStringLiteral("%1:乙:2").arg(m_otherYi)});
        QCOMPARE(Text(QStringLiteral("select wldwmc from sp_wldwb where wldwbh='A01'")), QStringLiteral("甲公司新名"));
        // The list shows the saved partner and its contacts.
        QCOMPARE(m_list->ADOQuery1->text(QStringLiteral("wldwmc")), QStringLiteral("甲公司新名"));
        QCOMPARE(m_list->ADOQuery3->recordCount(), 3);
        QCOMPARE(CodesOf(m_list->ADOQuery1), QStringList({"A01", "B01"}));
        QCOMPARE(m_list->ADOQuery1->isWindowActive(), windowed);
    }

    // A contact that cannot be written rolls everything back; the log stays,
    // so the retry writes every change.
    void contactFailureThenRetry()
    {
        MessageRecorder messages;
        auto d = openEdit(QStringLiteral("A01"));
        QVERIFY(d);
        d->Edit51->setText(QStringLiteral("甲公司新名"));
        EditContacts(d.get());
        QVERIFY(Exec(QStringLiteral("create temp trigger refuse before update on sp_wldw_lxrb "
                                    "begin select raise(abort, 'refused'); end")));
        messages.clear();
        d->SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{PartnerMsg::ContactsSaveFailed});
        QVERIFY(d->isVisible());
        QCOMPARE(ContactsOf(QStringLiteral("A01")),
                 QStringList({QStringLiteral("%1:甲:1").arg(m_jia), QStringLiteral("%1:乙:2").arg(m_yi),
                              QStringLiteral("%1:丙:3").arg(m_bing)}));
        QCOMPARE(Text(QStringLiteral("select wldwmc from sp_wldwb where wldwbh='A01'")), QStringLiteral("甲公司"));

        QVERIFY(Exec(QStringLiteral("drop trigger refuse")));
        messages.clear();
        d->SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList());
        const QStringList rows = ContactsOf(QStringLiteral("A01"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1), QStringLiteral("%1:乙:22").arg(m_yi));
        QVERIFY(rows.at(2).endsWith(QStringLiteral(":丁:4")));
        QCOMPARE(Text(QStringLiteral("select wldwmc from sp_wldwb where wldwbh='A01'")), QStringLiteral("甲公司新名"));
    }

    // A staff member deactivated since, or a department deleted since, keeps
    // the partner from being saved until the role or department is changed;
    // the code box never changes the code; "停用" is stored.
    void referencesGoneSince()
    {
        QVERIFY(Exec(QStringLiteral("update sp_wldwb set zrbh='P9', zrxm='停用人', bmbh='00000009', bmmc='旧部门', "
                                    "jzfs='' where wldwbh='A01'")));
        MessageRecorder messages;
        auto d = openEdit(QStringLiteral("A01"));
        QVERIFY(d);
        d->Edit50->setText(QStringLiteral("HACK"));
        d->CheckBox1->setChecked(true);
        d->SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("主任的人员编号已经被停用,不能再用!")});
        d->Edit61->setText(QStringLiteral("P1"));
        messages.clear();
        d->SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{PartnerMsg::NoDepartment});
        QCOMPARE(Text(QStringLiteral("select zrbh from sp_wldwb where wldwbh='A01'")), QStringLiteral("P9"));

        // Choosing the root empties the department.
        d->ChosenDepartmentCode.clear();
        d->Edit25->clear();
        messages.clear();
        d->SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList());
        QSqlQuery q = Db::Exec(QStringLiteral("select zrbh, zrxm, bmbh, bmmc, ty from sp_wldwb where wldwbh='A01'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("P1"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("张三"));
        QCOMPARE(q.value(2).toString(), QString());
        QCOMPARE(q.value(3).toString(), QString());
        QCOMPARE(q.value(4).toString(), QStringLiteral("Y"));
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldwb where wldwbh='HACK'")), 0);
    }

    // The list's "修改&E" (and a double click) opens the dialog on its current
    // row; an empty list says so instead.
    void openedFromTheList()
    {
        MessageRecorder messages;
        m_list->SpeedButton1Click();
        QVERIFY(MoveTo(m_list->ADOQuery1, QStringLiteral("B01")));
        OnModal step([](QWidget *w) {
            auto *d = qobject_cast<Tsp_wldwupdate_frm *>(w);
            QVERIFY(d);
            QCOMPARE(d->Edit50->text(), QStringLiteral("B01"));
            QCOMPARE(d->ClientDataSet1->recordCount(), 1);
            d->close();
        });
        m_list->button(MasterBrowser::CmdEdit)->click();
        QCOMPARE(step.seen, QStringLiteral("sp_wldwupdate_frm"));

        m_list->Edit1->setText(QStringLiteral("NONE"));
        m_list->SpeedButton20Click();
        QCOMPARE(m_list->ADOQuery1->recordCount(), 0);
        m_list->button(MasterBrowser::CmdEdit)->click();
        QCOMPARE(messages.texts(), QStringList{PartnerMsg::NothingToEdit});
    }
};

QTEST_MAIN(TestPartnerUpdate)
#include "tst_wldwupdate.moc"
