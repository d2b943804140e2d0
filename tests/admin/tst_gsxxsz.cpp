/*
 * Tests the company information window and its add, edit and search dialogs against sp_gsxxb. Each
 * test starts from a fresh application directory where init leaves exactly two companies, 乙公司
 * (phone 222) and Alpha (phone 111), and the administrator as operator. The list window is kept in
 * m_list so dialogs created with it as parent can refresh it. Tests then read the dataset through
 * ListedNames and MoveToName and check rows in the database directly. Rights are checked on the
 * buttons and again by calling handlers directly.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AdminTestHelpers.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"
#include "admin/sp_gsxxsz.h"

namespace {

// The phone defaults to an empty string for the bulk rows that only need a name. Success means
// exactly one inserted row.
bool AddCompany(const QString &name, const QString &phone = QString())
{
    return Db::Change(QStringLiteral("insert into sp_gsxxb (gsmc, lxdh) values (?, ?)"), {name, phone}) == 1;
}

// Returns company names in the dataset's row order, so tests can check sorting as well as content.
QStringList ListedNames(DataSet *ds)
{
    QStringList names;
    for (int row = 0; row < ds->recordCount(); ++row)
        names << ds->valueAt(row, QStringLiteral("gsmc")).toString();
    return names;
}

// Returns false when the name is not listed. Otherwise it moves the dataset's current row there,
// which the edit and delete commands act on.
bool MoveToName(DataSet *ds, const QString &name)
{
    const int row = ListedNames(ds).indexOf(name);
    return row >= 0 && ds->moveTo(row);
}

} // namespace

// Company information: the list, add, edit, search and delete, and the
// commands gated by rights.
class TestCompanies : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // Holds the list window across a test so dialogs parented to it can update its dataset;
    // released first in cleanup.
    std::unique_ptr<Tsp_gsxxsz_frm> m_list;

    // Replaces any window opened earlier in the same test with a new, shown one.
    Tsp_gsxxsz_frm *openList()
    {
        m_list = std::make_unique<Tsp_gsxxsz_frm>();
        m_list->show();
        return m_list.get();
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        // Clears the table before adding the two known companies, so counts below start at exactly
        // 2.
        QVERIFY(Db::Change(QStringLiteral("delete from sp_gsxxb")) >= 0);
        QVERIFY(AddCompany(QStringLiteral("乙公司"), QStringLiteral("222")));
        QVERIFY(AddCompany(QStringLiteral("Alpha"), QStringLiteral("111")));
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    }

    void cleanup()
    {
        m_list.reset();
        // Resets the operator so rights set by one test do not carry into the next.
        CurrentOperator = Tsp_user{};
        m_app.reset();
    }

    void listShowsFirstHundredByName()
    {
        {
            Db::TransactionGuard tx;
            // 120 zero-padded names (公司000 to 公司119) plus the two from init make 122 rows, more
            // than the 100 loaded at first.
            for (int i = 0; i < 120; ++i)
                QVERIFY(AddCompany(QStringLiteral("公司%1").arg(i, 3, 10, QLatin1Char('0'))));
            QVERIFY(tx.commit());
        }
        Tsp_gsxxsz_frm *w = openList();
        QCOMPARE(w->objectName(), QStringLiteral("sp_gsxxsz_frm"));
        QCOMPARE(w->ADOQuery1->recordCount(), 100);
        // The first loaded row is expected to be Alpha, ahead of every Chinese name in the name
        // order.
        QCOMPARE(ListedNames(w->ADOQuery1).first(), QStringLiteral("Alpha"));
        QCOMPARE(w->DBGridEh1->footerText(0, 0), QStringLiteral("记录数"));
        w->SpeedButton1->click(); // 全部&A
        QCOMPARE(w->ADOQuery1->recordCount(), 122);
    }

    void addChecksTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "公司名称不能为空!";
        QTest::newRow("taken") << "乙公司" << "已经存在这个公司名称,请输入另外一个!";
        // The duplicate check ignores letter case: ALPHA clashes with the existing Alpha.
        QTest::newRow("taken, other letter case") << "ALPHA" << "已经存在这个公司名称,请输入另外一个!";
    }
    void addChecksTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        Tsp_gsxxsz_frm *w = openList();
        Tsp_gsxxszadd_frm dialog(w);
        dialog.Edit1->setText(name);
        MessageRecorder rec;
        // SpeedButton1Click returns false on a refused name. It shows one message and inserts no
        // row.
        QVERIFY(!dialog.SpeedButton1Click());
        QCOMPARE(rec.texts(), QStringList{message});
        QCOMPARE(RowCount(QStringLiteral("sp_gsxxb")), 2);
    }

    void addWritesEveryBox_data()
    {
        QTest::addColumn<bool>("more");
        QTest::newRow("no more") << false;
        QTest::newRow("add more") << true;
    }
    void addWritesEveryBox()
    {
        QFETCH(bool, more);
        Tsp_gsxxsz_frm *w = openList();
        Tsp_gsxxszadd_frm dialog(w);
        dialog.show();
        // Eight values in column order; the remark holds quotes to show they are stored as typed.
        const QStringList values{"丙公司", "王法人", "010-1", "010-2", "北京路1号", "100000", "www.c.example", "备注'一'"};
        QLineEdit *edits[] = {dialog.Edit1, dialog.Edit2, dialog.Edit3, dialog.Edit4,
                              dialog.Edit5, dialog.Edit6, dialog.Edit7};
        for (int i = 0; i < 7; ++i)
            edits[i]->setText(values.at(i));
        dialog.Memo1->setPlainText(values.at(7));
        MessageRecorder rec;
        // Answers the "add more?" question. Yes keeps the dialog open with cleared boxes; no
        // closes it and leaves the boxes filled.
        rec.answerNext(more);
        QVERIFY(dialog.SpeedButton1Click());
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("还要添加数据吗?")});
        QSqlQuery q = Db::Exec(QStringLiteral("select gsmc, frdb, lxdh, gscz, gsdz, yzbm, gswz, bz from sp_gsxxb "
                                              "where gsmc='丙公司'"));
        QVERIFY(q.next());
        for (int i = 0; i < 8; ++i)
            QCOMPARE(q.value(i).toString(), values.at(i));
        QVERIFY(ListedNames(w->ADOQuery1).contains(QStringLiteral("丙公司")));
        QCOMPARE(dialog.isVisible(), more);
        QCOMPARE(dialog.Edit1->text().isEmpty(), more);
        QCOMPARE(dialog.Memo1->toPlainText().isEmpty(), more);
    }

    void editKeepsNamesUnique_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("message");
        QTest::newRow("name unchanged") << "Alpha" << "";
        // Changing only the case of the company's own name is not a clash with itself.
        QTest::newRow("only the letter case") << "ALPHA" << "";
        QTest::newRow("a new name") << "Beta" << "";
        QTest::newRow("another company's name") << "乙公司" << "已经存在这个公司名称,请输入另外一个!";
        QTest::newRow("empty") << "" << "公司名称不能为空!";
    }
    void editKeepsNamesUnique()
    {
        QFETCH(QString, newName);
        QFETCH(QString, message);
        Tsp_gsxxsz_frm *w = openList();
        QVERIFY(MoveToName(w->ADOQuery1, QStringLiteral("Alpha")));
        Tsp_gsxxszupdate_frm dialog(w);
        dialog.show();
        // The dialog opens filled from the current row: Alpha's name and its phone 111.
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Alpha"));
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("111"));
        dialog.Edit1->setText(newName);
        dialog.Edit3->setText(QStringLiteral("999"));
        MessageRecorder rec;
        QCOMPARE(dialog.SpeedButton1Click(), message.isEmpty());
        QCOMPARE(rec.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // On success the phone is looked up under the new name; on a refusal Alpha must still hold
        // its old phone 111.
        const QString stored =
            Db::Scalar(QStringLiteral("select lxdh from sp_gsxxb where gsmc=?"), {message.isEmpty() ? newName : "Alpha"})
                .toString();
        QCOMPARE(stored, message.isEmpty() ? QStringLiteral("999") : QStringLiteral("111"));
        QCOMPARE(RowCount(QStringLiteral("sp_gsxxb")), 2);
        if (message.isEmpty())
            QCOMPARE(w->ADOQuery1->text(QStringLiteral("gsmc")), newName);
    }

    void search_data()
    {
        QTest::addColumn<QStringList>("boxes"); // the eight boxes
        QTest::addColumn<QStringList>("names");
        // QStringList(8) gives eight empty boxes. Names come back sorted as Alpha, 丙'公司, 乙公司.
        QTest::newRow("nothing filled lists all by name") << QStringList(8) << QStringList{"Alpha", "丙'公司", "乙公司"};
        QTest::newRow("name contains") << QStringList{"公司", "", "", "", "", "", "", ""}
                                       << QStringList{"丙'公司", "乙公司"};
        // Filled boxes combine: "公司" matches both Chinese names, but phone "2" keeps only 乙公司
        // (222, not 333).
        QTest::newRow("name and phone") << QStringList{"公司", "", "2", "", "", "", "", ""}
                                        << QStringList{"乙公司"};
        // A lone quote is matched as text inside the name.
        QTest::newRow("quote is plain text") << QStringList{"'", "", "", "", "", "", "", ""}
                                             << QStringList{"丙'公司"};
        QTest::newRow("remark") << QStringList{"", "", "", "", "", "", "", "备"} << QStringList{"Alpha"};
    }
    void search()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, names);
        QVERIFY(AddCompany(QStringLiteral("丙'公司"), QStringLiteral("333")));
        // Gives Alpha a remark so the eighth box, the remark, has a row to find.
        QVERIFY(Db::Change(QStringLiteral("update sp_gsxxb set bz='备注' where gsmc='Alpha'")) == 1);
        Tsp_gsxxsz_frm *w = openList();
        Tsp_gsxxszfind_frm dialog(w);
        dialog.show();
        for (int i = 0; i < 8; ++i)
            dialog.Edit[i]->setText(boxes.at(i));
        QVERIFY(dialog.SpeedButton1Click());
        QCOMPARE(ListedNames(w->ADOQuery1), names);
        // The search dialog stays open after a search.
        QVERIFY(dialog.isVisible());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        Tsp_gsxxsz_frm *w = openList();
        QVERIFY(MoveToName(w->ADOQuery1, QStringLiteral("乙公司")));
        MessageRecorder rec;
        // Answers the delete confirmation; only yes removes the row from the list and the table.
        rec.answerNext(yes);
        w->SpeedButton4->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("真的要删除这条数据吗?")});
        QCOMPARE(ListedNames(w->ADOQuery1).contains(QStringLiteral("乙公司")), !yes);
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_gsxxb where gsmc='乙公司'")).toInt(), yes ? 0 : 1);
        QCOMPARE(RowCount(QStringLiteral("sp_gsxxb")), yes ? 1 : 2);
    }

    void emptyListRefusesEditAndDelete()
    {
        // Removes both rows from init, so the list opens empty.
        QVERIFY(Db::Change(QStringLiteral("delete from sp_gsxxb")) == 2);
        Tsp_gsxxsz_frm *w = openList();
        MessageRecorder rec;
        w->SpeedButton3->click();
        w->SpeedButton4->click();
        // With no current row, edit and then delete each report that there is nothing to act on,
        // in that order.
        QCOMPARE(rec.texts(), (QStringList{"没有要修改的数据!", "没有要删除的数据!"}));
    }

    // Each command follows its own right, on the button and in its handler.
    void commandsFollowRights()
    {
        {
            Db::TransactionGuard tx;
            // 110 more rows make 112 in total, so a reload through the "all" handler would show
            // more than the 100 loaded first.
            for (int i = 0; i < 110; ++i)
                QVERIFY(AddCompany(QStringLiteral("公司%1").arg(i, 3, 10, QLatin1Char('0'))));
            QVERIFY(tx.commit());
        }
        CurrentOperator = Tsp_user{QStringLiteral("001"), QStringLiteral("张三"),
                                   QStringLiteral("09a2z_3/09a2f1z_2/09a2f2z_1/09a2f3z_2/09a2f4z_1/")};
        Tsp_gsxxsz_frm *w = openList();
        QVERIFY(!w->SpeedButton1->isEnabled() && !w->SpeedButton5->isEnabled() && !w->SpeedButton3->isEnabled());
        QVERIFY(w->SpeedButton2->isEnabled() && w->SpeedButton4->isEnabled() && w->SpeedButton7->isEnabled());
        MessageRecorder rec;
        // Calling the handlers directly bypasses the disabled buttons. The count staying at 100
        // with no message shows that each handler makes its own rights check.
        w->SpeedButton1Click(); // refused by the handler too
        w->SpeedButton3Click();
        QCOMPARE(w->ADOQuery1->recordCount(), 100);
        QCOMPARE(rec.count(), 0);
    }
};

QTEST_MAIN(TestCompanies)
#include "tst_gsxxsz.moc"
