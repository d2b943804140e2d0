// Warehouses and the two warehouse choosers through their real windows on a
// real database: codes past CK9999, the forbidden separators, the stock guard,
// the pick handshake of both choosers and what they leave for every caller.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"
#include "reference/ReferencePicker.h"
#include "reference/WarehouseFilter.h"
#include "reference/sp_ck.h"
#include "reference/sp_ckselect.h"
#include "reference/sp_find_ck_select.h"

namespace {

// Takes a flat list of code, name, code, name; a trailing element without a partner is skipped by
// the i + 1 bound, and each insert must change exactly one row.
void AddWarehouses(const QStringList &codesAndNames)
{
    for (int i = 0; i + 1 < codesAndNames.size(); i += 2)
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values (?, ?)"),
                            {codesAndNames.at(i), codesAndNames.at(i + 1)}),
                 1);
}

// Callers read an empty result as "no warehouse has this name".
QString CodeOf(const QString &name)
{
    return Db::Scalar(QStringLiteral("select ckbh from sp_ckb where ckmc=?"), {name}).toString();
}

// Makes the first row whose field equals the value the dataset's current row; returns false when
// there is no such row or the move fails.
bool SelectRow(DataSet *ds, const QString &field, const QString &value)
{
    for (int row = 0; row < ds->recordCount(); ++row)
        if (ds->valueAt(row, field).toString() == value)
            return ds->moveTo(row);
    return false;
}

// Runs `step` with the first modal window that shows, inside its modal loop;
// a window the step left open (a failed check) is closed.
class WhenModal {
public:
    // Must be built before the call that opens the modal window: the timer only fires once an
    // event loop runs, which is inside that window's modal loop.
    explicit WhenModal(std::function<void(QWidget *)> step) : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                // Stopped first so the step runs only once, even if it shows further windows of
                // its own.
                m_timer.stop();
                // Guarded by a QPointer because the step may destroy the window; closing a window
                // that is still open ends its modal loop, so a check that failed part-way cannot
                // leave the test hanging.
                QPointer<QWidget> shown(w);
                m_step(w);
                if (shown && shown->isVisible())
                    shown->close();
            }
        });
        m_timer.start();
    }

private:
    // Owned by value, so polling ends when the WhenModal goes out of scope, even if no modal
    // window ever showed.
    QTimer m_timer;
    std::function<void(QWidget *)> m_step;
};

} // namespace

class TestWarehouses : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msg;
    // Held in a QPointer so that cleanup's delete does nothing when no list was opened or the
    // window is already gone.
    QPointer<Tsp_ck_frm> m_list;
    KeptPicker<Tsp_find_ck_select_frm> m_chooser;           // the test is the caller
    KeptPicker<Tsp_ckselect_frm> m_stocktakingChooser;

    // The list is kept in m_list because addThroughDialog parents its dialog to it and cleanup
    // deletes it.
    Tsp_ck_frm *openList()
    {
        m_list = new Tsp_ck_frm;
        m_list->show();
        return m_list;
    }

    // "添加仓库信息" with a name, answering No to "还要添加数据吗?".
    bool addThroughDialog(const QString &name)
    {
        // The add dialog is parented to the open list, so the list must be opened first.
        Tsp_ckadd_frm add(m_list);
        add.Edit1->setText(name);
        // Queues the No answer before the click, because the question comes during
        // SpeedButton1Click; the result tells whether the add was accepted.
        m_msg->answerNext(false);
        return add.SpeedButton1Click();
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_msg = std::make_unique<MessageRecorder>();
        // Sets the logged-in operator for each test; cleanup clears it again.
        CurrentOperator = {QStringLiteral("00000"), QStringLiteral("系统管理员"), QString()};
        // ">= 0" because the tables may already be empty; each test starts with no warehouses and
        // no stock rows.
        QVERIFY(Db::Change(QStringLiteral("delete from sp_ckb")) >= 0);
        QVERIFY(Db::Change(QStringLiteral("delete from sp_spkcb")) >= 0);
    }
    void cleanup()
    {
        // Windows and choosers go before the program folder, since they still use its database.
        delete m_list;
        m_chooser.free();
        m_stocktakingChooser.free();
        m_msg.reset();
        m_app.reset();
        CurrentOperator = {};
    }

    void nextCode_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("next");
        QTest::newRow("first") << QStringList{} << "CK0001";
        // The next code is the highest number plus one, padded to four digits: CK0007 gives
        // CK0008, and the gap at 2 to 6 stays empty.
        QTest::newRow("gaps are not filled") << QStringList{"CK0001", "CK0007"} << "CK0008";
        // Past 9999 the number simply grows wider: CK9999 gives CK10000.
        QTest::newRow("past CK9999") << QStringList{"CK9998", "CK9999"} << "CK10000";
        // Compared as numbers, CK10000 is the highest, giving CK10001; compared as text, "CK9999"
        // would win.
        QTest::newRow("numeric, not text maximum") << QStringList{"CK9999", "CK10000", "CK0500"} << "CK10001";
        // Codes without a number after "CK" take no part, so CK0012 alone sets the next code,
        // CK0013.
        QTest::newRow("foreign codes left out") << QStringList{"CK0012", "CKX9", "ZZ9999", "CK"} << "CK0013";
    }
    void nextCode()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, next);
        int n = 0;
        for (const QString &code : existing)
            AddWarehouses({code, QStringLiteral("w%1").arg(++n)});
        openList();
        QVERIFY(addThroughDialog(QStringLiteral("新仓库")));
        QCOMPARE(CodeOf(QStringLiteral("新仓库")), next);
        // After the add, the list's current row is the new warehouse.
        QCOMPARE(m_list->ADOQuery1->text(QStringLiteral("ckbh")), next);
    }

    // Each add reads the highest code again, so three adds after CK9999 number 10000, 10001 and
    // 10002.
    void codesKeepCountingAfterCK9999()
    {
        AddWarehouses({QStringLiteral("CK9999"), QStringLiteral("last")});
        openList();
        QVERIFY(addThroughDialog(QStringLiteral("a")));
        QVERIFY(addThroughDialog(QStringLiteral("b")));
        QVERIFY(addThroughDialog(QStringLiteral("c")));
        QCOMPARE(CodeOf(QStringLiteral("a")), QStringLiteral("CK10000"));
        QCOMPARE(CodeOf(QStringLiteral("b")), QStringLiteral("CK10001"));
        QCOMPARE(CodeOf(QStringLiteral("c")), QStringLiteral("CK10002"));
    }

    // The code is computed from the rows that remain, so deleting CK0002, the highest, hands
    // CK0002 out again.
    void highestCodeIsReusedAfterItsDelete()
    {
        AddWarehouses({QStringLiteral("CK0001"), QStringLiteral("a"), QStringLiteral("CK0002"), QStringLiteral("b")});
        Tsp_ck_frm *w = openList();
        QVERIFY(SelectRow(w->ADOQuery1, QStringLiteral("ckmc"), QStringLiteral("b")));
        w->SpeedButton4->click();
        QVERIFY(CodeOf(QStringLiteral("b")).isEmpty());
        QVERIFY(addThroughDialog(QStringLiteral("c")));
        QCOMPARE(CodeOf(QStringLiteral("c")), QStringLiteral("CK0002"));
    }

    void unreadableCodeStopsTheAdd()
    {
        // A number too large to read stops the add with a message; nothing is inserted and the
        // list still holds its one row.
        AddWarehouses({QStringLiteral("CK99999999999999999999"), QStringLiteral("huge")});
        Tsp_ck_frm *w = openList();
        Tsp_ckadd_frm add(w);
        add.Edit1->setText(QStringLiteral("x"));
        QVERIFY(!add.SpeedButton1Click());
        QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("自动生成仓库编号时出现错误!")});
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_ckb")).toInt(), 1);
        QCOMPARE(w->ADOQuery1->recordCount(), 1);
    }

    // Slash and backslash are the list separators of the warehouse filter text, so a name holding
    // either could not be chosen through it.
    void separatorsAreForbidden_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("only a slash") << "/" << false;
        QTest::newRow("other punctuation") << "a-b.c,(d)'e" << true;
    }
    void separatorsAreForbidden()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString forbidden = QStringLiteral("仓库名称中不能存在特殊符号/与\\!");
        AddWarehouses({QStringLiteral("CK0001"), QStringLiteral("old")});
        Tsp_ck_frm *w = openList();

        // add
        QCOMPARE(addThroughDialog(name), accepted);
        QCOMPARE(m_msg->texts().contains(forbidden), !accepted);
        QCOMPARE(CodeOf(name).isEmpty(), !accepted);

        // edit
        m_msg->clear();
        QVERIFY(SelectRow(w->ADOQuery1, QStringLiteral("ckmc"), QStringLiteral("old")));
        Tsp_ckupdate_frm edit(w);
        edit.show();
        // The suffix "2" keeps an accepted edit from clashing with the name the add has just
        // stored.
        edit.Edit1->setText(name + QStringLiteral("2"));
        QCOMPARE(edit.SpeedButton1Click(), accepted);
        QCOMPARE(m_msg->texts(), accepted ? QStringList{} : QStringList{forbidden});
        // An accepted edit renames "old", so its name is then absent.
        QCOMPARE(CodeOf(QStringLiteral("old")).isEmpty(), accepted);
    }

    void editWritesAlsoAnUnchangedName()
    {
        AddWarehouses({QStringLiteral("CK0001"), QStringLiteral("主仓"), QStringLiteral("CK0002"), QStringLiteral("Side")});
        Tsp_ck_frm *w = openList();
        QVERIFY(SelectRow(w->ADOQuery1, QStringLiteral("ckmc"), QStringLiteral("主仓")));
        // The trigger records every update of sp_ckb, so the table shows whether the save really
        // wrote a row.
        QVERIFY(Db::Change(QStringLiteral("create table t_seen (ckbh TEXT)")) >= 0);
        QVERIFY(Db::Change(QStringLiteral("create trigger t_seen after update on sp_ckb begin "
                                          "insert into t_seen values (new.ckbh); end"))
                >= 0);
        {
            Tsp_ckupdate_frm edit(w);
            edit.show();
            QCOMPARE(edit.Edit1->text(), QStringLiteral("主仓"));
            // Saving an unchanged name still writes its row: t_seen ends up with CK0001 exactly
            // once.
            QVERIFY(edit.SpeedButton1Click());
            QCOMPARE(edit.result(), int(QDialog::Accepted));
        }
        QCOMPARE(Db::Scalar(QStringLiteral("select group_concat(ckbh) from t_seen")).toString(), QStringLiteral("CK0001"));
        // another warehouse's name in other letters is taken; the code never changes
        {
            Tsp_ckupdate_frm edit(w);
            edit.show();
            // The duplicate check ignores case, so "SIDE" clashes with "Side" and is refused.
            edit.Edit1->setText(QStringLiteral("SIDE"));
            QVERIFY(!edit.SpeedButton1Click());
            QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("已经存在这个仓库名称,请输入另外一个!")});
            // The refusal must leave no transaction open, or later writes would be held inside it.
            QVERIFY(!Db::InTransaction());
            edit.Edit1->setText(QStringLiteral("总仓"));
            QVERIFY(edit.SpeedButton1Click());
        }
        // A rename keeps the warehouse's code.
        QCOMPARE(CodeOf(QStringLiteral("总仓")), QStringLiteral("CK0001"));
    }

    void stockRowsGuardTheDelete_data()
    {
        QTest::addColumn<bool>("stockRow");
        QTest::addColumn<bool>("deleted");
        // A stock row blocks the delete even when its quantity is zero; a warehouse that only a
        // purchase document names can still be deleted.
        QTest::newRow("stock row at zero") << true << false;
        QTest::newRow("named only in a document") << false << true;
    }
    void stockRowsGuardTheDelete()
    {
        QFETCH(bool, stockRow);
        QFETCH(bool, deleted);
        AddWarehouses({QStringLiteral("CK0001"), QStringLiteral("A"), QStringLiteral("CK0002"), QStringLiteral("B")});
        // B's stock row exists in both cases, so the guard must look at the selected warehouse
        // only; B survives either way.
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl) values ('SP000001', 'CK0002', 5)")), 1);
        if (stockRow)
            QCOMPARE(Db::Change(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl) values ('SP000001', 'CK0001', 0)")), 1);
        else
            QCOMPARE(Db::Change(QStringLiteral("insert into sp_cgzhb (djbh, ckbh, ckmc, sfsh) values ('CJ0001', 'CK0001', 'A', 'N')")), 1);
        Tsp_ck_frm *w = openList();
        QVERIFY(SelectRow(w->ADOQuery1, QStringLiteral("ckmc"), QStringLiteral("A")));
        w->SpeedButton4->click();
        QCOMPARE(m_msg->texts(), deleted ? QStringList{QStringLiteral("真的要删除这条数据吗?")}
                                         : QStringList{QStringLiteral("这个仓库已经有商品库存信息了,不能删除!")});
        QCOMPARE(CodeOf(QStringLiteral("A")).isEmpty(), deleted);
        // The list is reloaded after a delete, dropping to one row.
        QCOMPARE(w->ADOQuery1->recordCount(), deleted ? 1 : 2);
        QCOMPARE(CodeOf(QStringLiteral("B")), QStringLiteral("CK0002"));
    }

    // ------------------------------------------------------------ multi-warehouse chooser

    void chooserHandsBackFilterTexts_data()
    {
        QTest::addColumn<bool>("exclude");
        QTest::addColumn<QStringList>("pick"); // names double-clicked into the chosen list
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("selects");
        // Picked as B then A, the text keeps that order, "/B/A/"; the selected rows come back in
        // name order.
        QTest::newRow("包含") << false << QStringList{"B", "A"} << "/B/A/" << QStringList{"A", "B"};
        // 不包含 wraps the names in backslashes, and the resulting condition leaves only C.
        QTest::newRow("不包含") << true << QStringList{"A", "B"} << "\\A\\B\\" << QStringList{"C"};
        // Picking the same warehouse twice lists it once.
        QTest::newRow("twice is once") << false << QStringList{"C", "C"} << "/C/" << QStringList{"C"};
        // With nothing chosen the text is empty and the condition selects every warehouse.
        QTest::newRow("nothing chosen") << false << QStringList{} << "" << QStringList{"A", "B", "C"};
    }
    void chooserHandsBackFilterTexts()
    {
        QFETCH(bool, exclude);
        QFETCH(QStringList, pick);
        QFETCH(QString, text);
        QFETCH(QStringList, selects);
        AddWarehouses({"CK0001", "C", "CK0002", "A", "CK0003", "B"});

        // Set up before pick(), so the step runs inside the chooser's modal loop.
        WhenModal m([&](QWidget *w) {
            auto *chooser = qobject_cast<Tsp_find_ck_select_frm *>(w);
            QVERIFY(chooser);
            QCOMPARE(chooser->windowTitle(), QStringLiteral("仓库信息"));
            // A fresh chooser has no choice yet and starts on 包含.
            QVERIFY(!chooser->choice());
            QVERIFY(chooser->IncludeButton->isChecked());
            for (const QString &name : pick) {
                QVERIFY(SelectRow(chooser->ADOQuery1, QStringLiteral("ckmc"), name));
                // Adds the left list's current row to the chosen list.
                chooser->SpeedButton6->click();
            }
            if (exclude)
                chooser->ExcludeButton->setChecked(true);
            chooser->SpeedButton1->click();
        });
        const auto chosen = m_chooser.pick();
        QVERIFY(chosen);
        QCOMPARE(chosen->WarehouseText, text);
        QVERIFY(!m_chooser.picker()->isVisible()); // hidden, not freed

        // what a search dialog makes of it
        SqlCondition c;
        // The handed-back text is turned into a condition on ckmc, as a search dialog would do.
        QVERIFY(WarehouseCondition(chosen->WarehouseText, QStringLiteral("ckmc"), &c));
        QStringList found;
        QSqlQuery q = Db::Exec(QStringLiteral("select ckmc from sp_ckb") + (c.isEmpty() ? QString() : " where " + c.clause)
                                   + QStringLiteral(" order by ckmc"),
                               c.params);
        while (q.next())
            found << q.value(0).toString();
        QCOMPARE(found, selects);
    }

    void chooserKeepsItsChoiceAndExitLeavesTheCaller()
    {
        AddWarehouses({"CK0001", "A", "CK0002", "B", "CK0003", "C"});
        // Made ahead of pick() so the test holds the very chooser that later showings reuse.
        Tsp_find_ck_select_frm *chooser = m_chooser.make();
        WhenModal first([&](QWidget *) {
            QVERIFY(SelectRow(chooser->ADOQuery1, QStringLiteral("ckmc"), QStringLiteral("B")));
            chooser->SpeedButton6->click();
            chooser->ExcludeButton->setChecked(true);
            // Leaving by this button hands nothing back and only hides the chooser.
            chooser->SpeedButton2->click(); // 退出&Q
        });
        QVERIFY(!m_chooser.pick());
        QVERIFY(!chooser->isVisible());

        // reopened by the caller: the earlier choice is there, and Esc hands nothing back
        WhenModal m([&](QWidget *) {
            QCOMPARE(chooser->chosenNames(), QStringList{QStringLiteral("B")});
            QVERIFY(chooser->ExcludeButton->isChecked());
            QTest::keyClick(chooser->DBGridEh1, Qt::Key_Escape);
        });
        QVERIFY(!m_chooser.pick());
        // The same chooser object is still held after Esc.
        QCOMPARE(m_chooser.picker(), chooser);
    }

    void chooserListButtons()
    {
        AddWarehouses({"CK0001", "A", "CK0002", "B", "CK0003", "C"});
        // Shown without a modal loop, so the buttons can be clicked directly.
        Tsp_find_ck_select_frm chooser;
        chooser.show();
        QVERIFY(SelectRow(chooser.ADOQuery1, QStringLiteral("ckmc"), QStringLiteral("C")));
        chooser.SpeedButton6->click();
        // 全选>> replaces the manual choice by the left list in its current order
        chooser.DBGridEh1->titleClick(0); // ascending
        chooser.DBGridEh1->titleClick(0); // descending
        // The manual pick of C is replaced by the whole left list in its descending order.
        chooser.SpeedButton3->click();
        QCOMPARE(chooser.chosenNames(), (QStringList{"C", "B", "A"}));
        // 删除< removes the current chosen row, 全删<< all
        QVERIFY(SelectRow(chooser.ChosenWarehouseList, QStringLiteral("ckmc"), QStringLiteral("B")));
        chooser.SpeedButton4->click();
        QCOMPARE(chooser.chosenNames(), (QStringList{"C", "A"}));
        chooser.SpeedButton5->click();
        QVERIFY(chooser.chosenNames().isEmpty());
        chooser.SpeedButton4->click(); // nothing to remove: no message
        // Not one message box was shown, not even for the empty removal.
        QCOMPARE(m_msg->count(), 0);
    }

    // Another caller's chooser starts with what the last showing left (the
    // chosen list with 包含 or 不包含; the stocktaking chooser's text), and
    // the first caller's next showing with what the other's left. A caller
    // closing makes the next showing start afresh.
    void choosersShareWhatTheyWereLeft()
    {
        AddWarehouses({"CK0001", "A", "CK0002", "B", "CK0003", "C"});
        // A second caller with its own chooser.
        KeptPicker<Tsp_find_ck_select_frm> other; // another window with a "多仓库" button
        WhenModal first([&](QWidget *w) {
            auto *chooser = qobject_cast<Tsp_find_ck_select_frm *>(w);
            QVERIFY(chooser);
            for (const char *name : {"B", "A"}) {
                QVERIFY(SelectRow(chooser->ADOQuery1, QStringLiteral("ckmc"), QString::fromLatin1(name)));
                chooser->SpeedButton6->click();
            }
            chooser->ExcludeButton->setChecked(true);
            chooser->SpeedButton2->click(); // 退出&Q
        });
        // The first caller leaves with B, A and 不包含 chosen, and nothing is handed back.
        QVERIFY(!m_chooser.pick());
        WhenModal second([&](QWidget *w) {
            auto *chooser = qobject_cast<Tsp_find_ck_select_frm *>(w);
            QVERIFY(chooser);
            QCOMPARE(chooser->chosenNames(), (QStringList{"B", "A"}));
            QVERIFY(chooser->ExcludeButton->isChecked());
            QVERIFY(SelectRow(chooser->ChosenWarehouseList, QStringLiteral("ckmc"), QStringLiteral("B")));
            // Removing B and switching to 包含 leaves "/A/" as the confirmed text.
            chooser->SpeedButton4->click(); // 删除<
            chooser->IncludeButton->setChecked(true);
            chooser->SpeedButton1->click();
        });
        const auto chosen = other.pick();
        QVERIFY(chosen);
        QCOMPARE(chosen->WarehouseText, QStringLiteral("/A/"));
        // The two callers hold different chooser windows; what passes between them is the chosen
        // state, not the window.
        QVERIFY(other.picker() != m_chooser.picker());
        WhenModal third([&](QWidget *w) {
            auto *chooser = qobject_cast<Tsp_find_ck_select_frm *>(w);
            QVERIFY(chooser);
            // The first caller's next showing starts with what the other caller confirmed: A with
            // 包含.
            QCOMPARE(chooser->chosenNames(), QStringList{"A"});
            QVERIFY(chooser->IncludeButton->isChecked());
            chooser->SpeedButton2->click();
        });
        QVERIFY(!m_chooser.pick());
        // Freeing the other caller counts as a caller closing, so the next showing starts empty
        // and on 包含.
        other.free();
        WhenModal fourth([&](QWidget *w) {
            auto *chooser = qobject_cast<Tsp_find_ck_select_frm *>(w);
            QVERIFY(chooser);
            QVERIFY(chooser->chosenNames().isEmpty());
            QVERIFY(chooser->IncludeButton->isChecked());
            chooser->SpeedButton2->click();
        });
        QVERIFY(!m_chooser.pick());

        KeptPicker<Tsp_ckselect_frm> otherStocktaking;
        // Text typed into the stocktaking chooser and then left by exit is still offered to
        // another caller.
        WhenModal typed([&](QWidget *) {
            m_stocktakingChooser.picker()->ComboBox1->setEditText(QStringLiteral("B"));
            m_stocktakingChooser.picker()->SpeedButton2->click();
        });
        QVERIFY(!m_stocktakingChooser.pick());
        WhenModal kept([&](QWidget *) {
            QCOMPARE(otherStocktaking.picker()->ComboBox1->currentText(), QStringLiteral("B"));
            // Confirms through SpeedButton1Click called directly, which hands the text back.
            otherStocktaking.picker()->SpeedButton1Click();
        });
        const auto counted = otherStocktaking.pick();
        QVERIFY(counted);
        QCOMPARE(counted->WarehouseText, QStringLiteral("B"));
        // After that caller is freed, the first caller's chooser starts with an empty text.
        otherStocktaking.free();
        WhenModal afresh([&](QWidget *) {
            QVERIFY(m_stocktakingChooser.picker()->ComboBox1->currentText().isEmpty());
            m_stocktakingChooser.picker()->SpeedButton2->click();
        });
        QVERIFY(!m_stocktakingChooser.pick());
    }

    // ------------------------------------------------------------ stocktaking chooser

    void stocktakingChooserChecksTheName()
    {
        AddWarehouses({"CK0001", "主仓", "CK0002", "Side"});
        Tsp_ckselect_frm *chooser = m_stocktakingChooser.make();
        QCOMPARE(chooser->windowTitle(), QStringLiteral("选择盘点仓库"));
        // The combo is filled when the chooser is made; CK0002 is deleted afterwards, so "Side"
        // stays in the list but is refused as missing: the check reads the database, not the
        // combo.
        QCOMPARE(chooser->ComboBox1->count(), 2);
        // deleted after the list was read
        QCOMPARE(Db::Change(QStringLiteral("delete from sp_ckb where ckbh='CK0002'")), 1);

        QStringList typed{QString(), QStringLiteral("Side"), QStringLiteral("无此仓")};
        WhenModal m([&](QWidget *) {
            QVERIFY(!chooser->choice());
            // An empty text and each missing name give a message, and the window stays open.
            for (const QString &text : typed) {
                chooser->ComboBox1->setEditText(text);
                QVERIFY(!chooser->SpeedButton1Click());
                QVERIFY(chooser->isVisible());
            }
            chooser->ComboBox1->setEditText(QStringLiteral("主仓"));
            // Return in the combo's editor confirms just as the confirm button does.
            QTest::keyClick(chooser->ComboBox1->lineEdit(), Qt::Key_Return); // Enter confirms
        });
        const auto chosen = m_stocktakingChooser.pick();
        QVERIFY(chosen);
        QCOMPARE(m_msg->texts(), (QStringList{QStringLiteral("盘点仓库不能为空!"), QStringLiteral("盘点仓库不存在!"),
                                              QStringLiteral("盘点仓库不存在!")}));
        QCOMPARE(chosen->WarehouseText, QStringLiteral("主仓"));

        // closed without a choice: nothing handed back, the chooser keeps its text
        WhenModal again([&](QWidget *) {
            // A later showing keeps the confirmed text; leaving by SpeedButton2 hands nothing back
            // and clears choice().
            QCOMPARE(chooser->ComboBox1->currentText(), QStringLiteral("主仓"));
            chooser->SpeedButton2->click();
        });
        QVERIFY(!m_stocktakingChooser.pick());
        QVERIFY(!chooser->choice());
    }
};

QTEST_MAIN(TestWarehouses)
#include "tst_warehouses.moc"
