// The partner add dialog through its real widgets on a real database: every
// refusal in its order, the stored row and contacts, numbers and dates as
// stored, the contact editor, and a failed save that stores nothing and
// gives the number back.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "PartnerTestHelpers.h"
#include "TestSupport.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldw.h"
#include "partners_goods/sp_wldwadd.h"
#include "reference/NameLookup.h"

using namespace PartnerTest;

namespace {
// One way of spoiling a valid form, with the message "确定&Y" must give. Ways
// of the same group spoil the same box.
struct Spoiler {
    // Group name compared by refusalsInOrder, which applies only the first spoiler it meets from
    // each group, so a later spoiler never overwrites an earlier one in the same box.
    const char *group;
    // Changes the open dialog in place, directly or through the same slot a button would call.
    std::function<void(Tsp_wldwadd_frm *)> apply;
    // The only text the save may show: either a shared PartnerMsg constant or, for staff roles, a
    // literal naming that role.
    QString message;
};

// Built once, as a function-local static; the tests index it by position, so the order of entries
// is the order in which the dialog checks its fields.
const QVector<Spoiler> &Spoilers()
{
    using D = Tsp_wldwadd_frm;
    // Positions: 0 contact, 1–2 code, 3 name, 4 category, 5–6 headcount, 7–8 capital, 9 region, 10
    // industry, 11 source, 12 settlement, 13–15 tax, 16–17 director (Edit61), 18–19 Edit4, 20–21
    // Edit64, 22–23 Edit66, 24 department. Code "00000009" is never inserted by init, so those
    // lookups fail; "P9" exists but is deactivated.
    static const QVector<Spoiler> list{
        {"contact", [](D *d) { d->SpeedButton8Click(); }, PartnerMsg::ContactNotSaved},
        {"code", [](D *d) { d->Edit50->clear(); }, PartnerMsg::CodeEmpty},
        {"code", [](D *d) { d->Edit50->setText(QStringLiteral("DW0001")); }, PartnerMsg::CodeTaken},
        {"name", [](D *d) { d->Edit51->clear(); }, PartnerMsg::NameEmpty},
        {"category", [](D *d) { d->ChosenCategoryCode = QStringLiteral("00000009"); }, PartnerMsg::NoCategory},
        {"dgrs", [](D *d) { d->Edit56->setText(QStringLiteral("abc")); }, PartnerMsg::HeadcountNotNumber},
        {"dgrs", [](D *d) { d->Edit56->setText(QStringLiteral("-1")); }, PartnerMsg::HeadcountNegative},
        {"zczj", [](D *d) { d->Edit57->setText(QStringLiteral("1e")); }, PartnerMsg::CapitalNotNumber},
        {"zczj", [](D *d) { d->Edit57->setText(QStringLiteral("-0.5")); }, PartnerMsg::CapitalNegative},
        {"region", [](D *d) { d->ChosenRegionCode = QStringLiteral("00000009"); }, PartnerMsg::NoRegion},
        {"industry", [](D *d) { d->ChosenIndustryCode = QStringLiteral("00000009"); }, PartnerMsg::NoIndustry},
        {"source", [](D *d) { d->ComboBox61->setEditText(QStringLiteral("网络")); }, PartnerMsg::SourceNotOffered},
        {"settlement", [](D *d) { d->ComboBox60->setEditText(QStringLiteral("赊账")); },
         PartnerMsg::SettlementNotOffered},
        {"hsl", [](D *d) { d->Edit68->setText(QStringLiteral("17%")); }, PartnerMsg::TaxNotNumber},
        {"hsl", [](D *d) { d->Edit68->setText(QStringLiteral("-1")); }, PartnerMsg::TaxNegative},
        {"hsl", [](D *d) { d->Edit68->setText(QStringLiteral("1000.5")); }, PartnerMsg::TaxTooHigh},
        {"zr", [](D *d) { d->Edit61->setText(QStringLiteral("NOPE")); }, QStringLiteral("人员信息中没有主任的人员编号!")},
        {"zr", [](D *d) { d->Edit61->setText(QStringLiteral("P9")); }, QStringLiteral("主任的人员编号已经被停用,不能再用!")},
        {"kfy", [](D *d) { d->Edit4->setText(QStringLiteral("NOPE")); }, QStringLiteral("人员信息中没有开发员的人员编号!")},
        {"kfy", [](D *d) { d->Edit4->setText(QStringLiteral("P9")); }, QStringLiteral("开发员的人员编号已经被停用,不能再用!")},
        {"gdy", [](D *d) { d->Edit64->setText(QStringLiteral("NOPE")); }, QStringLiteral("人员信息中没有跟单员的人员编号!")},
        {"gdy", [](D *d) { d->Edit64->setText(QStringLiteral("P9")); }, QStringLiteral("跟单员的人员编号已经被停用,不能再用!")},
        {"ywy", [](D *d) { d->Edit66->setText(QStringLiteral("NOPE")); }, QStringLiteral("人员信息中没有业务员的人员编号!")},
        {"ywy", [](D *d) { d->Edit66->setText(QStringLiteral("P9")); }, QStringLiteral("业务员的人员编号已经被停用,不能再用!")},
        {"department", [](D *d) { d->ChosenDepartmentCode = QStringLiteral("00000009"); }, PartnerMsg::NoDepartment},
    };
    return list;
}
} // namespace

class TestPartnerAdd : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // List form whose ADOQuery1 each add dialog receives; its record count shows whether a save
    // added a row to the list.
    std::unique_ptr<Tsp_wldw_frm> m_list;

    // Row counts read straight from the tables, independent of what any dialog or list shows.
    static int Partners() { return Count(QStringLiteral("select count(*) from sp_wldwb")); }
    static int Contacts() { return Count(QStringLiteral("select count(*) from sp_wldw_lxrb")); }

    // A form that saves: every reference chosen and valid.
    static void FillValid(Tsp_wldwadd_frm *d)
    {
        // "K01" is not taken, unlike "DW0001", which init inserts so the CodeTaken spoiler has a
        // clash.
        d->Edit50->setText(QStringLiteral("K01"));
        d->Edit51->setText(QStringLiteral("新单位"));
        // The Chosen*Code members hold the reference codes the save checks; the Edit box beside
        // each only shows the matching name.
        d->ChosenCategoryCode = QStringLiteral("00000001");
        d->Edit3->setText(QStringLiteral("批发客户"));
        d->Edit56->setText(QStringLiteral("120"));
        d->Edit57->setText(QStringLiteral("50"));
        d->ChosenRegionCode = QStringLiteral("00000001");
        d->Edit60->setText(QStringLiteral("华东"));
        d->ChosenIndustryCode = QStringLiteral("00000001");
        d->Edit63->setText(QStringLiteral("零售"));
        d->ComboBox61->setEditText(QStringLiteral("展会"));
        d->ComboBox60->setEditText(QStringLiteral("月结"));
        d->Edit68->setText(QStringLiteral("17"));
        // The same active person fills all four staff roles, so each role's name lookup returns
        // "张三".
        for (QLineEdit *e : {d->Edit61, d->Edit4, d->Edit64, d->Edit66})
            e->setText(QStringLiteral("P1"));
        d->ChosenDepartmentCode = QStringLiteral("00000001");
        d->Edit25->setText(QStringLiteral("销售部"));
    }

    // Leaves the dialog out of contact editing when the row is accepted; the second and later rows
    // are appended after the earlier ones.
    static void AddContactRow(PartnerEditDialog *d, const QString &name, const QString &phone,
                              const QString &gender = QString())
    {
        d->SpeedButton8Click();
        d->DBEdit1->setText(name);
        d->DBEdit2->setText(phone);
        d->DBComboBox1->setEditText(gender);
        d->SpeedButton11Click();
    }

private Q_SLOTS:
    void init()
    {
        // Each test gets a fresh TestAppDir, so rows inserted by one test never reach the next.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        // Resets shared display settings, because savesEveryColumn and failedSaveStoresNothing
        // switch on AutoNumbering.
        DisplaySettings = Tsp_sz{};
        QVERIFY(Exec(QStringLiteral("insert into sp_wldwflb values ('00000001', '批发客户')")));
        QVERIFY(Exec(QStringLiteral("insert into sp_dqb values ('00000001', '华东')")));
        QVERIFY(Exec(QStringLiteral("insert into sp_hyb values ('00000001', '零售')")));
        QVERIFY(Exec(QStringLiteral("insert into sp_bmb values ('00000001', '销售部')")));
        // Two settlement methods exist, so "赊账" in the settlement spoiler is refused because it is
        // missing, not because the table is empty.
        QVERIFY(Exec(QStringLiteral("insert into sp_jzfsb values ('月结'), ('现金')")));
        QVERIFY(Exec(QStringLiteral("insert into sp_wldwlyb values ('展会')")));
        QVERIFY(AddPerson(QStringLiteral("P1"), QStringLiteral("张三")));
        // The trailing true marks P9 as deactivated; staffCodeExitFillsName shows its name still
        // fills in.
        QVERIFY(AddPerson(QStringLiteral("P9"), QStringLiteral("停用人"), true));
        // The single existing partner: the baseline for Partners() == 1 and the code the CodeTaken
        // spoiler reuses.
        QVERIFY(AddPartner(QStringLiteral("DW0001"), QStringLiteral("已有单位")));
        m_list = std::make_unique<Tsp_wldw_frm>();
    }
    void cleanup()
    {
        // The list goes before the app directory it reads from.
        m_list.reset();
        m_app.reset();
    }

    // Row k spoils the k-th check and every later one; the k-th message is the
    // only one shown, so the checks run in this order. Nothing is stored.
    void refusalsInOrder_data()
    {
        QTest::addColumn<int>("first");
        // One row per spoiler, named by its message, with the spoiler's index as the data.
        for (int k = 0; k < Spoilers().size(); ++k)
            QTest::newRow(qPrintable(Spoilers().at(k).message)) << k;
    }
    void refusalsInOrder()
    {
        QFETCH(int, first);
        MessageRecorder messages;
        // The dialog is tied to the list's query, so a stored partner would also show up as a list
        // row.
        Tsp_wldwadd_frm add(m_list->ADOQuery1);
        add.show();
        FillValid(&add);
        QSet<QString> spoiled;
        // Example with first = 1: code is cleared (index 2 is skipped, same group), then name,
        // category and so on are spoiled; only CodeEmpty may appear, which proves code comes
        // before every later check.
        for (int i = first; i < Spoilers().size(); ++i) {
            const Spoiler &s = Spoilers().at(i);
            if (spoiled.contains(QLatin1String(s.group)))
                continue;
            spoiled.insert(QLatin1String(s.group));
            s.apply(&add);
        }
        // Every check after the first failure is also spoiled, so any check that ran after the
        // failing one would add a second message.
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{Spoilers().at(first).message});
        QCOMPARE(messages.shown().first().caption, QStringLiteral("信息框"));
        // A refusal keeps the dialog open with the typed values.
        QVERIFY(add.isVisible());
        QCOMPARE(Partners(), 1);
        QCOMPARE(Contacts(), 0);
        // Neither table nor list gained a row; contacts stay at zero even for the "contact"
        // spoiler's open row.
        QCOMPARE(m_list->ADOQuery1->recordCount(), 1);
        // Roles checked before the refused one have their names looked up.
        if (first > 17)
            QCOMPARE(add.Edit62->text(), QStringLiteral("张三"));
    }

    // Automatic numbering: the code skips one typed by hand; every column is
    // stored as the form shows it, the contacts in the order added; the new
    // partner becomes the list's current row; "还要添加数据吗?" Yes empties the
    // form for the next partner.
    void savesEveryColumn()
    {
        // Automatic numbering must be set before the list is re-read and the dialog built; the
        // dialog then makes the code box read-only.
        DisplaySettings.AutoNumbering = 1;
        // A hand-typed code in the automatic format, so the next drawn number must move past it:
        // DW000002, and the serial stored ends up as 2.
        QVERIFY(AddPartner(QStringLiteral("DW000001"), QStringLiteral("手工编号")));
        m_list->RadioGroup1Click();
        MessageRecorder messages;
        Tsp_wldwadd_frm add(m_list->ADOQuery1);
        add.show();
        QVERIFY(add.Edit50->isReadOnly());
        FillValid(&add);
        // Clearing the read-only box shows the drawn code does not depend on its text.
        add.Edit50->clear();
        add.Edit52->setText(QStringLiteral("上海路1号"));
        add.Edit53->setText(QStringLiteral("021-1"));
        // "12.50" is accepted as a headcount and read back as 12.5; the capital is cleared to
        // store null.
        add.Edit56->setText(QStringLiteral("12.50"));
        add.Edit57->clear();
        add.ComboBox51->setEditText(QStringLiteral("自定义性质")); // free text is kept
        add.ComboBox63->setEditText(QStringLiteral("成交"));
        // The date counts only once the picker is checked; it fills zcrq, while kfrq stays null.
        add.DateTimePicker1->setDate(QDate(2024, 3, 5));
        add.DateTimePicker1->setChecked(true);
        // Clearing one staff role stores empty strings for both its code and name, while a
        // neighbouring role still gets "张三".
        add.Edit4->clear();
        add.Memo1->setPlainText(QStringLiteral("文具\n纸张"));
        AddContactRow(&add, QStringLiteral("王经理"), QStringLiteral("139"), QStringLiteral("男"));
        AddContactRow(&add, QStringLiteral("李会计"), QStringLiteral("138"));
        // Yes to the "add more" question keeps the dialog open and empties it.
        messages.answerNext(true);
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{PartnerMsg::AddMore});

        QSqlQuery q = Db::Exec(QStringLiteral(
            "select wldwmc, flbh, flmc, dz, dh, zcrq, qyxz, dgrs, zczj, kfrq, dqbh, dqmc, hybh, hymc, wldwly, jyzt, "
            "jzfs, hsl, zrbh, zrxm, kfybh, kfyxm, ywyxm, bmbh, bmmc, jycp, ty from sp_wldwb where wldwbh='DW000002'"));
        QVERIFY(q.next());
        // Null entries are checked with isNull; the rest are compared as strings, so 12.5 and 17.0
        // must match the stored text form.
        const QVariantList expected{"新单位", "00000001", "批发客户", "上海路1号", "021-1", "2024-03-05",
                                    "自定义性质", 12.5, QVariant(), QVariant(), "00000001", "华东",
                                    "00000001", "零售", "展会", "成交", "月结", 17.0, "P1", "张三", "", "",
                                    "张三", "00000001", "销售部", "文具\n纸张", "N"};
        for (int i = 0; i < expected.size(); ++i) {
            if (expected.at(i).isNull())
                QVERIFY2(q.value(i).isNull(), qPrintable(QString::number(i)));
            else
                QCOMPARE(q.value(i).toString(), expected.at(i).toString());
        }
        // Ordering by id shows the contacts went in the order they were added; an empty gender is
        // stored as an empty string.
        QCOMPARE(Column(QStringLiteral("select wldwbh || ':' || xm || ':' || lxdh || ':' || xb from sp_wldw_lxrb "
                                       "order by id")),
                 QStringList({"DW000002:王经理:139:男", "DW000002:李会计:138:"}));
        // The WLDWBH serial ends at 2, the number just drawn.
        QCOMPARE(Text(QStringLiteral("select lsh from sp_lsh where dh='WLDWBH'")), QStringLiteral("2"));
        QCOMPARE(m_list->ADOQuery1->text(QStringLiteral("wldwbh")), QStringLiteral("DW000002"));
        // ADOQuery3 holds the contacts of the list's current row, which is now the new partner.
        QCOMPARE(m_list->ADOQuery3->recordCount(), 2); // the list shows its contacts

        // Ready for the next partner.
        QVERIFY(add.isVisible());
        QVERIFY(add.Edit51->text().isEmpty());
        QVERIFY(add.Edit3->text().isEmpty() && add.ChosenCategoryCode.isEmpty());
        QVERIFY(!add.DateTimePicker1->isChecked());
        QCOMPARE(add.ClientDataSet1->recordCount(), 0);
        // With only a name retyped the emptied form still saves, as the next code, DW000003.
        add.Edit51->setText(QStringLiteral("第二家"));
        messages.answerNext(false);
        add.SpeedButton1Click();
        // No to the question closes the dialog, and no contacts are added because the contact set
        // was emptied.
        QVERIFY(!add.isVisible());
        QCOMPARE(Text(QStringLiteral("select wldwmc from sp_wldwb where wldwbh='DW000003'")),
                 QStringLiteral("第二家"));
        QCOMPARE(Contacts(), 2);
    }

    // Numbers are stored as typed; empty boxes as null; 0 and 1000 are
    // valid tax rates.
    void numbersAsTyped_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("tax 0") << "hsl" << "0" << QVariant(0.0);
        QTest::newRow("tax 1000") << "hsl" << "1000" << QVariant(1000.0);
        QTest::newRow("tax empty") << "hsl" << "" << QVariant();
        QTest::newRow("headcount 12.50") << "dgrs" << "12.50" << QVariant(12.5);
        QTest::newRow("capital empty") << "zczj" << "" << QVariant();
    }
    void numbersAsTyped()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        MessageRecorder messages;
        messages.answerNext(false);
        Tsp_wldwadd_frm add(m_list->ADOQuery1);
        add.show();
        FillValid(&add);
        // Picks the box that matches the column under test; any other column means the capital
        // box.
        QLineEdit *box = column == QLatin1String("hsl") ? add.Edit68 : column == QLatin1String("dgrs") ? add.Edit56
                                                                                                         : add.Edit57;
        box->setText(typed);
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{PartnerMsg::AddMore});
        // Code K01 comes from FillValid, because numbering stays manual here.
        const QVariant v = Db::Scalar(QStringLiteral("select %1 from sp_wldwb where wldwbh='K01'").arg(column));
        if (stored.isNull())
            QVERIFY(v.isNull());
        else
            QCOMPARE(v.toDouble(), stored.toDouble());
    }

    // A save that fails stores neither partner nor contact, gives the serial
    // back and leaves no phantom row in the list; the boxes keep what was
    // typed, so a retry once the cause is gone saves it all.
    void failedSaveStoresNothing()
    {
        DisplaySettings.AutoNumbering = 1;
        m_list->RadioGroup1Click();
        // Baseline taken after the re-read, so a phantom row left by a failed save would raise the
        // count.
        const int listed = m_list->ADOQuery1->recordCount();
        MessageRecorder messages;
        Tsp_wldwadd_frm add(m_list->ADOQuery1);
        add.show();
        FillValid(&add);
        AddContactRow(&add, QStringLiteral("王经理"), QStringLiteral("139"));

        // First the partner insert is refused, then only the contact insert; in the second case
        // the partner row already written must be rolled back too.
        for (const char *table : {"sp_wldwb", "sp_wldw_lxrb"}) {
            // A temporary trigger that aborts every insert on that table; it shares the name
            // "refuse", so it is dropped before the next round.
            QVERIFY(Exec(QStringLiteral("create temp trigger refuse before insert on %1 "
                                        "begin select raise(abort, 'refused'); end")
                             .arg(QLatin1String(table))));
            messages.clear();
            add.SpeedButton1Click();
            QCOMPARE(messages.texts(), QStringList{PartnerMsg::SaveFailed});
            QCOMPARE(Partners(), 1);
            QCOMPARE(Contacts(), 0);
            // No sp_lsh row at all means the number drawn for the failed save was given back.
            QCOMPARE(Count(QStringLiteral("select count(*) from sp_lsh")), 0);
            QCOMPARE(m_list->ADOQuery1->recordCount(), listed);
            QVERIFY(add.isVisible());
            QVERIFY(Exec(QStringLiteral("drop trigger refuse")));
        }

        // A series that cannot be read gives its own message.
        QVERIFY(Exec(QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values ('WLDWBH', '往来单位编号', 'x', '')")));
        messages.clear();
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("生成往来单位编号时出现错误!")});
        QCOMPARE(Partners(), 1);

        // From serial 0 the next code is DW000001; the same typed form and contact, kept through
        // every failure, now save.
        QVERIFY(Exec(QStringLiteral("update sp_lsh set lsh='0'")));
        messages.clear();
        messages.answerNext(false);
        add.SpeedButton1Click();
        QCOMPARE(messages.texts(), QStringList{PartnerMsg::AddMore});
        QCOMPARE(Text(QStringLiteral("select wldwmc from sp_wldwb where wldwbh='DW000001'")), QStringLiteral("新单位"));
        QCOMPARE(Column(QStringLiteral("select wldwbh || ':' || xm from sp_wldw_lxrb")),
                 QStringList{QStringLiteral("DW000001:王经理")});
    }

    // The contact editor's own checks: a refused row stays open for editing.
    void contactChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("message");
        // Messages are checked in the order the rows are listed: an empty name wins over a missing
        // gender, and a bracket wins over a valid gender.
        QTest::newRow("empty name") << "" << "" << PartnerMsg::ContactNameEmpty;
        QTest::newRow("opening bracket") << "王【1" << "" << PartnerMsg::ContactNameBrackets;
        QTest::newRow("closing bracket") << "王】" << "男" << PartnerMsg::ContactNameBrackets;
        QTest::newRow("gender not offered") << "王" << "未知" << PartnerMsg::GenderNotOffered;
        QTest::newRow("male") << "王" << "男" << "";
        QTest::newRow("female") << "王" << "女" << "";
        QTest::newRow("no gender") << "王" << "" << "";
    }
    void contactChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, gender);
        QFETCH(QString, message);
        MessageRecorder messages;
        Tsp_wldwadd_frm add(m_list->ADOQuery1);
        add.show();
        add.SpeedButton8Click();
        // SpeedButton8Click opens a new contact row, which contactEditing reports.
        QVERIFY(add.contactEditing());
        add.DBEdit1->setText(name);
        add.DBComboBox1->setEditText(gender);
        // Enter in a contact field goes through the same checks as the save button.
        QTest::keyClick(add.DBEdit1, Qt::Key_Return); // Enter in a contact field saves the contact
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refused row stays in editing; an accepted one closes it and lands in ClientDataSet1
        // with the gender as typed, empty included.
        QCOMPARE(add.contactEditing(), !message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(add.ClientDataSet1->recordCount(), 1);
            QCOMPARE(add.ClientDataSet1->text(QStringLiteral("xb")), gender);
        }
    }

    // Change and delete need rows; cancel drops a row being added; delete asks.
    void contactEditorCommands()
    {
        MessageRecorder messages;
        Tsp_wldwadd_frm add(m_list->ADOQuery1);
        add.show();
        // With no contacts, change and delete each show their own message and change nothing.
        add.SpeedButton9Click();
        add.SpeedButton10Click();
        QCOMPARE(messages.texts(), QStringList({PartnerMsg::NothingToEdit, PartnerMsg::NothingToDelete}));
        add.SpeedButton8Click();
        add.DBEdit1->setText(QStringLiteral("临时"));
        // Cancel drops the row being added: the set stays empty and editing ends.
        add.SpeedButton12Click();
        QVERIFY(!add.contactEditing());
        QCOMPARE(add.ClientDataSet1->recordCount(), 0);

        // SpeedButton9Click edits the current row, and saving overwrites its phone from "1" to
        // "2".
        AddContactRow(&add, QStringLiteral("王"), QStringLiteral("1"));
        add.SpeedButton9Click();
        add.DBEdit2->setText(QStringLiteral("2"));
        add.SpeedButton11Click();
        QCOMPARE(add.ClientDataSet1->text(QStringLiteral("lxdh")), QStringLiteral("2"));
        messages.clear();
        // The first delete is answered No and keeps the row; the second, answered Yes, removes it,
        // and both ask the same question.
        messages.answerNext(false);
        add.SpeedButton10Click();
        QCOMPARE(add.ClientDataSet1->recordCount(), 1);
        messages.answerNext(true);
        add.SpeedButton10Click();
        QCOMPARE(messages.texts(), QStringList({PartnerMsg::AskDelete, PartnerMsg::AskDelete}));
        QCOMPARE(add.ClientDataSet1->recordCount(), 0);
    }

    // F1 lists partners with similar names; Enter there copies the name and
    // does not save; Enter with the list hidden saves (a same name is fine).
    void nameLookupThenEnter()
    {
        // Two names containing "华东"; the existing "已有单位" does not, so the lookup lists two.
        QVERIFY(AddPartner(QStringLiteral("H1"), QStringLiteral("华东商贸")));
        QVERIFY(AddPartner(QStringLiteral("H2"), QStringLiteral("华东物流")));
        MessageRecorder messages;
        // The answer is queued for the "add more" question after the final save, which then closes
        // the dialog.
        messages.answerNext(false);
        Tsp_wldwadd_frm add(m_list->ADOQuery1);
        add.show();
        add.Edit50->setText(QStringLiteral("K02"));
        add.Edit51->setText(QStringLiteral("华东"));
        QTest::keyClick(add.Edit51, Qt::Key_F1);
        QVERIFY(add.nameLookup()->isShown());
        QCOMPARE(add.nameLookup()->count(), 2);
        // Down then Enter picks the second entry, which is "华东物流".
        QTest::keyClick(add.Edit51, Qt::Key_Down);
        QTest::keyClick(add.Edit51, Qt::Key_Return);
        QCOMPARE(add.Edit51->text(), QStringLiteral("华东物流"));
        QCOMPARE(add.Edit50->text(), QStringLiteral("K02")); // only the name is copied
        // Enter while the list is shown only copies the name, so no message appears.
        QCOMPARE(messages.count(), 0);
        // The list is now hidden, so Enter saves; a code and name alone are enough, and the name
        // already stored does not block it.
        QTest::keyClick(add.Edit51, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{PartnerMsg::AddMore});
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldwb where wldwmc='华东物流'")), 2);
    }

    // Leaving a staff code fills its name, a deactivated person's too.
    void staffCodeExitFillsName()
    {
        Tsp_wldwadd_frm add(m_list->ADOQuery1);
        add.show();
        add.Edit61->setText(QStringLiteral("P9"));
        // Edit61Exit is the slot run when focus leaves the director code box; it looks the code up
        // and writes the name into Edit62.
        add.Edit61Exit();
        QCOMPARE(add.Edit62->text(), QStringLiteral("停用人"));
        add.Edit61->setText(QStringLiteral("NOPE"));
        // An unknown code empties the name instead of keeping the previous one.
        add.Edit61Exit();
        QVERIFY(add.Edit62->text().isEmpty());
    }
};

QTEST_MAIN(TestPartnerAdd)
#include "tst_wldwadd.moc"
