// The flat reference lists through their real windows and dialogs on a real
// database: first rows, add, edit, delete, search, the name look-up, rights.
#include <QtTest>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"
#include "reference/NameLookup.h"
#include "reference/sp_ck.h"
#include "reference/sp_dw.h"
#include "reference/sp_jzfs.h"
#include "reference/sp_wldwly.h"
#include "reference/sp_zffs.h"
#include "reference/sp_zhxx.h"

namespace {

// Maps a member key to a new list window; any key not matched above, including "zhxx", yields the
// accounts list. The caller owns the window. open() keeps it in m_list so that cleanup deletes it.
FlatListWindow *MakeList(const QString &member)
{
    if (member == QLatin1String("dw"))
        return new Tsp_dw_frm;
    if (member == QLatin1String("ck"))
        return new Tsp_ck_frm;
    if (member == QLatin1String("jzfs"))
        return new Tsp_jzfs_frm;
    if (member == QLatin1String("zffs"))
        return new Tsp_zffs_frm;
    if (member == QLatin1String("wldwly"))
        return new Tsp_wldwly_frm;
    return new Tsp_zhxx_frm;
}

// Runs `step` with the first modal window that shows up, inside its modal
// loop. Lives on the test's stack, so it can never fire in a later test.
class WhenModal {
public:
    // Polls every 5 ms for the active modal widget. A button click that opens a dialog blocks in
    // that dialog's modal loop, and the timer still fires inside that nested loop, so the step
    // runs while the dialog is up. Unlike OnModal, any active modal widget counts, visible or not.
    explicit WhenModal(std::function<void(QWidget *)> step) : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        // The lambda captures this, and the timer is a member. Leaving the scope of a WhenModal
        // therefore stops and destroys the watcher. Each test keeps it in braces so that it cannot
        // react to a later dialog.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            // Stopped before the step runs, so that modal boxes the step opens itself (message or
            // question boxes) cannot trigger a second call. The watcher acts on one modal widget
            // only.
            m_timer.stop();
            seen = w->objectName();
            m_step(w);
        });
        m_timer.start();
    }
    QString seen;

private:
    QTimer m_timer;
    std::function<void(QWidget *)> m_step;
};

// Runs the query and gathers column 0 of each row as text, in the order the query returns them. A
// query with no rows gives an empty list.
QStringList Column(const QString &sql)
{
    QStringList values;
    QSqlQuery q = Db::Exec(sql);
    while (q.next())
        values << q.value(0).toString();
    return values;
}

// Reads the name column of every row the window's dataset currently holds, by row index. This
// shows what the window displays, which can differ from the table until the window reloads.
QStringList ListNames(const FlatListWindow *w)
{
    QStringList names;
    const QString column = w->descriptor().nameColumn();
    for (int row = 0; row < w->ADOQuery1->recordCount(); ++row)
        names << w->ADOQuery1->valueAt(row, column).toString();
    return names;
}

// Inserts each name into sp_dwb, filling only dwmc. A failed insert makes QCOMPARE return from
// this helper with the test marked failed, and the names after it are not added.
void AddUnits(const QStringList &names)
{
    for (const QString &n : names)
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_dwb (dwmc) values (?)"), {n}), 1);
}

// Any update of the table fails from now on.
void RefuseUpdates(const QString &table)
{
    // Creates a trigger named t_refuse that aborts every UPDATE on the table. Tests remove it
    // again with "drop trigger t_refuse". A second call while it exists would hit the same name.
    QVERIFY(Db::Change(QStringLiteral("create trigger t_refuse before update on %1 begin "
                                      "select raise(abort, 'refused'); end")
                           .arg(table))
            >= 0);
}

} // namespace

// Each test gets a fresh application directory, message recorder, operator and six emptied
// reference tables from init(). cleanup() undoes them in reverse.
class TestFlatLists : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // Records the texts of messages shown. answerNext() scripts the reply to the next question
    // box, which lets tests answer "add more?" or "delete?" without user input.
    std::unique_ptr<MessageRecorder> m_msg;
    // A QPointer, so it turns null when a test deletes the window itself, as
    // accountsKeepTheirLayout does. The delete in cleanup() then acts on null.
    QPointer<FlatListWindow> m_list;

    // Overwrites m_list without deleting the previous window. A test that opens twice must delete
    // the first window itself.
    FlatListWindow *open(const QString &member)
    {
        m_list = MakeList(member);
        m_list->show();
        return m_list;
    }

private Q_SLOTS:
    // The application directory comes first and is checked before anything touches the database.
    // The operator "00000" has an empty rights string; rightsGateButtonsAndHandlers replaces it.
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_msg = std::make_unique<MessageRecorder>();
        CurrentOperator = {QStringLiteral("00000"), QStringLiteral("系统管理员"), QString()};
        // All six tables are emptied whatever member the test uses, so row counts start at zero.
        for (const char *t : {"sp_dwb", "sp_ckb", "sp_jzfsb", "sp_zffsb", "sp_wldwlyb", "sp_zhxxb"})
            QVERIFY(Db::Change(QStringLiteral("delete from ") + QLatin1String(t)) >= 0);
    }
    // The window is deleted while the recorder and application directory still exist, so anything
    // it shows or writes on destruction still has somewhere to go.
    void cleanup()
    {
        delete m_list;
        m_msg.reset();
        m_app.reset();
        CurrentOperator = {};
    }

    // Each row holds eight strings: objectName and caption of the list, then of the add, edit and
    // search dialogs. The test compares the last six in one go.
    void formsAndCaptions_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("forms"); // list, add, edit, search: objectName and caption
        QTest::newRow("goods units") << "dw"
                                     << QStringList{"sp_dw_frm", "商品单位信息", "sp_dwadd_frm", "添加商品单位信息",
                                                    "sp_dwupdate_frm", "修改商品单位信息", "sp_dwfind_frm", "查询商品单位信息"};
        QTest::newRow("warehouses") << "ck"
                                    << QStringList{"sp_ck_frm", "仓库信息", "sp_ckadd_frm", "添加仓库信息",
                                                   "sp_ckupdate_frm", "修改仓库信息", "sp_ckfind_frm", "查询仓库信息"};
        QTest::newRow("settlement") << "jzfs"
                                    << QStringList{"sp_jzfs_frm", "结帐方式", "sp_jzfsadd_frm", "添加结帐方式",
                                                   "sp_jzfsupdate_frm", "修改结帐方式", "sp_jzfsfind_frm", "查询结帐方式"};
        QTest::newRow("payment") << "zffs"
                                 << QStringList{"sp_zffs_frm", "支付方式", "sp_zffsadd_frm", "添加支付方式",
                                                "sp_zffsupdate_frm", "修改支付方式", "sp_zffsfind_frm", "查询支付方式"};
        QTest::newRow("partner sources")
            << "wldwly"
            << QStringList{"sp_wldwly_frm", "往来单位来源", "sp_wldwlyadd_frm", "添加往来单位来源",
                           "sp_wldwlyupdate_frm", "修改往来单位来源", "sp_wldwlyfind_frm", "查询往来单位来源"};
        QTest::newRow("accounts") << "zhxx"
                                  << QStringList{"sp_zhxx_frm", "账户信息", "sp_zhxxadd_frm", "添加账户信息",
                                                 "sp_zhxxupdate_frm", "修改账户信息", "sp_zhxxfind_frm", "查询账户信息"};
    }
    // The menu opens the list; its buttons open the member's own dialogs.
    void formsAndCaptions()
    {
        QFETCH(QString, member);
        QFETCH(QStringList, forms);
        FlatListWindow *w = open(member);
        QCOMPARE(w->objectName(), forms.at(0));
        QCOMPARE(w->windowTitle(), forms.at(1));
        QStringList seen;
        auto look = [&](QWidget *dialog) {
            seen << dialog->objectName() << dialog->windowTitle();
            static_cast<QDialog *>(dialog)->reject();
        };
        {
            // The add dialog opens even on an empty table. The watcher is scoped so that it ends
            // before the next click.
            WhenModal m(look);
            w->SpeedButton2->click();
        }
        // Warehouse rows also need a code in ckbh. Every other member is inserted with only its
        // name column, taken from the descriptor.
        const bool warehouses = member == QLatin1String("ck");
        QVERIFY(Db::Change(warehouses ? QStringLiteral("insert into sp_ckb (ckbh, ckmc) values ('CK0001', 'x')")
                                      : QStringLiteral("insert into %1 (%2) values ('x')")
                                            .arg(w->descriptor().table, w->descriptor().nameColumn()))
                == 1);
        // Reloads the list so that the inserted row becomes current. On an empty list the edit
        // button shows a message instead of a dialog (see emptyListMessages).
        w->SpeedButton1->click();
        {
            WhenModal m(look);
            w->SpeedButton3->click();
        }
        {
            WhenModal m(look);
            w->SpeedButton5->click();
        }
        // seen collects objectName and caption for add, edit and search in click order. This
        // matches forms from index 2 onward.
        QCOMPARE(seen, forms.mid(2));
    }

    // Names go in from u104 down to u000, so insertion order is the reverse of name order. The
    // first load holds 100 rows, u000 to u099. This shows the load sorts by name and stops at 100.
    // SpeedButton1 then loads all 105.
    void firstHundredByNameThenAll()
    {
        QStringList names;
        for (int i = 104; i >= 0; --i)
            names << QStringLiteral("u%1").arg(i, 3, 10, QLatin1Char('0'));
        AddUnits(names);
        FlatListWindow *w = open(QStringLiteral("dw"));
        QCOMPARE(w->ADOQuery1->recordCount(), 100);
        QCOMPARE(ListNames(w).first(), QStringLiteral("u000"));
        QCOMPARE(ListNames(w).last(), QStringLiteral("u099"));
        QCOMPARE(w->DBGridEh1->footerText(0, 0), QStringLiteral("记录数"));
        QCOMPARE(w->DBGridEh1->footerText(1, 0), QStringLiteral("100"));
        w->SpeedButton1->click();
        QCOMPARE(w->ADOQuery1->recordCount(), 105);
    }

    void addRefusesDuplicatesRegardlessOfCase_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("emptyMessage");
        QTest::addColumn<QString>("takenMessage");
        QTest::newRow("goods units") << "dw" << "单位名称不能为空!" << "已经存在这个单位名称,请输入另外一个!";
        QTest::newRow("warehouses") << "ck" << "仓库名称不能为空!" << "已经存在这个仓库名称,请输入另外一个!";
        QTest::newRow("settlement") << "jzfs" << "结帐方式不能为空!" << "已经存在这个结帐方式,请输入另外一个!";
        QTest::newRow("payment") << "zffs" << "支付方式不能为空!" << "已经存在这个支付方式,请输入另外一个!";
        QTest::newRow("partner sources") << "wldwly" << "往来单位来源不能为空!"
                                         << "已经存在这个往来单位来源,请输入另外一个!";
        QTest::newRow("accounts") << "zhxx" << "账户名称不能为空!" << "已经存在这个账户名称,请输入另外一个!";
    }
    void addRefusesDuplicatesRegardlessOfCase()
    {
        QFETCH(QString, member);
        QFETCH(QString, emptyMessage);
        QFETCH(QString, takenMessage);
        FlatListWindow *w = open(member);
        const FlatListDescriptor &d = w->descriptor();

        // typed and confirmed through the real dialog, answering No to "add more"
        WhenModal m([&](QWidget *dialog) {
            auto *add = static_cast<FlatListAddDialog *>(dialog);
            add->SpeedButton1->click();
            QCOMPARE(m_msg->last(), emptyMessage);
            add->Edit1->setText(QStringLiteral("Cash Box"));
            m_msg->answerNext(false);
            add->SpeedButton1->click();
        });
        w->SpeedButton2->click();
        // The add button opened the member's own add form, named in its descriptor.
        QCOMPARE(m.seen, d.addForm);
        // The list holds exactly two messages, so the second save raised no error and no duplicate
        // warning.
        QCOMPARE(m_msg->texts(), (QStringList{emptyMessage, QStringLiteral("还要添加数据吗?")}));
        QCOMPARE(Column(QStringLiteral("select %1 from %2").arg(d.nameColumn(), d.table)),
                 QStringList{QStringLiteral("Cash Box")});
        QCOMPARE(ListNames(w), QStringList{QStringLiteral("Cash Box")});

        m_msg->clear();
        // A second add dialog is built directly. Warehouses need their own class; the other
        // members use the generic dialog made from the descriptor. The dialog is parented to the
        // list window and deleted at the end.
        FlatListAddDialog *again = member == QLatin1String("ck") ? new Tsp_ckadd_frm(w) : new FlatListAddDialog(d, w);
        again->Edit1->setText(QStringLiteral("CASH box"));
        // "CASH box" differs from the stored "Cash Box" only in letter case, yet it is refused.
        // The typed text stays, and neither the table nor the window's dataset gains a row.
        QVERIFY(!again->SpeedButton1Click());
        QCOMPARE(m_msg->texts(), QStringList{takenMessage});
        QCOMPARE(again->Edit1->text(), QStringLiteral("CASH box"));
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from %1").arg(d.table)).toInt(), 1);
        QCOMPARE(w->ADOQuery1->recordCount(), 1);
        delete again;
    }

    // With Yes to "add more?", the save succeeds but the dialog stays open (result 0) and every
    // field is cleared for the next row. With No, the next save accepts and closes it.
    void addYesKeepsTheDialogForTheNextRow()
    {
        FlatListWindow *w = open(QStringLiteral("zhxx"));
        Tsp_zhxxadd_frm add(w);
        add.Edit1->setText(QStringLiteral("基本户"));
        add.Edit2->setText(QStringLiteral("6222"));
        add.Memo1->setPlainText(QStringLiteral("line 1\nline 2"));
        m_msg->answerNext(true);
        QVERIFY(add.SpeedButton1Click());
        QCOMPARE(add.result(), 0); // still open
        QVERIFY(add.Edit1->text().isEmpty());
        QVERIFY(add.Edit2->text().isEmpty());
        QVERIFY(add.Memo1->toPlainText().isEmpty());
        add.Edit1->setText(QStringLiteral("一般户"));
        m_msg->answerNext(false);
        QVERIFY(add.SpeedButton1Click());
        QCOMPARE(add.result(), int(QDialog::Accepted));
        // blank fields are written as blank texts
        QSqlQuery q = Db::Exec(QStringLiteral("select zhmc, zh, khr, khh, bz from sp_zhxxb order by zhmc"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("一般户"));
        // A blank field is stored as an empty string, not NULL.
        QVERIFY(!q.value(1).isNull());
        QCOMPARE(q.value(1).toString(), QString());
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("6222"));
        // The memo keeps its line break when stored.
        QCOMPARE(q.value(4).toString(), QStringLiteral("line 1\nline 2"));
        QCOMPARE(w->ADOQuery1->recordCount(), 2);
    }

    void addFailureKeepsTheDialogAndNoPhantomRow()
    {
        FlatListWindow *w = open(QStringLiteral("dw"));
        // Makes every insert into sp_dwb abort, so the dialog's save must fail.
        QVERIFY(Db::Change(QStringLiteral("create trigger t_no before insert on sp_dwb begin "
                                          "select raise(abort, 'refused'); end"))
                >= 0);
        Tsp_dwadd_frm add(w);
        add.Edit1->setText(QStringLiteral("箱"));
        // The failed save returns false, shows one error and keeps the typed name. The window's
        // dataset holds no half-added row and is back in Browse state, not left inserting.
        QVERIFY(!add.SpeedButton1Click());
        QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
        QCOMPARE(add.Edit1->text(), QStringLiteral("箱"));
        QCOMPARE(w->ADOQuery1->recordCount(), 0);
        QCOMPARE(w->ADOQuery1->state(), DataSet::State::Browse);
    }

    void editPlainListWritesOnlyANewName()
    {
        AddUnits({QStringLiteral("kg"), QStringLiteral("box")});
        // A product row refers to the unit "kg" by its name. Later steps check that edits and
        // deletes of units leave this copy as it is.
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_spb (spbh, spmc, spdwmc) values ('SP000001', 'x', 'kg')")), 1);
        FlatListWindow *w = open(QStringLiteral("dw"));
        // Makes "kg" the current row, which the edit dialog then opens on.
        QVERIFY(w->ADOQuery1->moveTo(ListNames(w).indexOf(QStringLiteral("kg"))));

        // unchanged: closes without writing (a write would fail here)
        RefuseUpdates(QStringLiteral("sp_dwb"));
        {
            Tsp_dwupdate_frm edit(w);
            edit.show();
            QCOMPARE(edit.Edit1->text(), QStringLiteral("kg"));
            QVERIFY(edit.SpeedButton1Click());
            QCOMPARE(edit.result(), int(QDialog::Accepted));
            QCOMPARE(m_msg->count(), 0);
        }
        QVERIFY(Db::Change(QStringLiteral("drop trigger t_refuse")) >= 0);

        // another row's name in other letters is taken
        {
            Tsp_dwupdate_frm edit(w);
            edit.show();
            // "BOX" equals the other row's "box" apart from case, so the name is taken. The dialog
            // stays open with one duplicate message.
            edit.Edit1->setText(QStringLiteral("BOX"));
            QVERIFY(!edit.SpeedButton1Click());
            QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("已经存在这个单位名称,请输入另外一个!")});
            QCOMPARE(edit.result(), 0);
        }
        // its own name in other letters is a rename; no copy changes
        {
            Tsp_dwupdate_frm edit(w);
            edit.show();
            // The current row's own name in other letters is not a duplicate, so the row is
            // renamed to "KG". The window's current row shows the new text.
            edit.Edit1->setText(QStringLiteral("KG"));
            QVERIFY(edit.SpeedButton1Click());
        }
        QCOMPARE(Column(QStringLiteral("select dwmc from sp_dwb order by dwmc")),
                 (QStringList{QStringLiteral("box"), QStringLiteral("KG")}));
        QCOMPARE(w->ADOQuery1->text(QStringLiteral("dwmc")), QStringLiteral("KG"));
        // The rename does not reach the product row, which still holds "kg".
        QCOMPARE(Db::Scalar(QStringLiteral("select spdwmc from sp_spb")).toString(), QStringLiteral("kg"));
    }

    void editFailureRollsBackAndKeepsTheDialog()
    {
        AddUnits({QStringLiteral("kg")});
        FlatListWindow *w = open(QStringLiteral("dw"));
        // The update fails inside the save. The dialog stays open with the typed text, the window
        // still shows "kg", and no transaction is left open afterwards.
        RefuseUpdates(QStringLiteral("sp_dwb"));
        Tsp_dwupdate_frm edit(w);
        edit.show();
        edit.Edit1->setText(QStringLiteral("千克"));
        QVERIFY(!edit.SpeedButton1Click());
        QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
        QCOMPARE(edit.result(), 0);
        QCOMPARE(edit.Edit1->text(), QStringLiteral("千克"));
        QCOMPARE(ListNames(w), QStringList{QStringLiteral("kg")});
        QVERIFY(!Db::InTransaction());
    }

    void editAccountAlwaysWritesTheOtherColumns()
    {
        // Inserted by position: name, account number, holder, bank, note. The edit dialog fills
        // Edit3 and Memo1 from the holder and note.
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_zhxxb values ('基本户', '1', '张', '工行', 'a')")), 1);
        FlatListWindow *w = open(QStringLiteral("zhxx"));
        Tsp_zhxxupdate_frm edit(w);
        edit.show();
        QCOMPARE(edit.Edit3->text(), QStringLiteral("张"));
        QCOMPARE(edit.Memo1->toPlainText(), QStringLiteral("a"));
        edit.Edit2->setText(QStringLiteral("2"));
        edit.Edit4->setText(QString());
        // The name is unchanged, yet the new account number and the cleared bank are still written
        // and the note kept. The unchanged-name shortcut seen for units does not skip these
        // columns.
        QVERIFY(edit.SpeedButton1Click());
        QSqlQuery q = Db::Exec(QStringLiteral("select zhmc, zh, khr, khh, bz from sp_zhxxb"));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("2"));
        QCOMPARE(q.value(3).toString(), QString());
        QCOMPARE(q.value(4).toString(), QStringLiteral("a"));
    }

    void deleteAsksAndChangesNoCopy()
    {
        AddUnits({QStringLiteral("kg"), QStringLiteral("box")});
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_spb (spbh, spmc, spdwmc) values ('SP000001', 'x', 'kg')")), 1);
        FlatListWindow *w = open(QStringLiteral("dw"));
        QVERIFY(w->ADOQuery1->moveTo(ListNames(w).indexOf(QStringLiteral("kg"))));
        // Answering No to the confirmation leaves both rows.
        m_msg->answerNext(false);
        w->SpeedButton4->click();
        QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("真的要删除这条数据吗?")});
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_dwb")).toInt(), 2);
        // The second click has no scripted answer, and it deletes "kg" from the table and the
        // list. The product row's copy of the name stays.
        w->SpeedButton4->click();
        QCOMPARE(Column(QStringLiteral("select dwmc from sp_dwb")), QStringList{QStringLiteral("box")});
        QCOMPARE(ListNames(w), QStringList{QStringLiteral("box")});
        QCOMPARE(Db::Scalar(QStringLiteral("select spdwmc from sp_spb")).toString(), QStringLiteral("kg"));
    }

    void emptyListMessages()
    {
        FlatListWindow *w = open(QStringLiteral("jzfs"));
        // On an empty list, edit and delete each show a message rather than a dialog, in click
        // order.
        w->SpeedButton3->click();
        w->SpeedButton4->click();
        QCOMPARE(m_msg->texts(), (QStringList{QStringLiteral("没有要修改的数据!"), QStringLiteral("没有要删除的数据!")}));
    }

    void searchByExactName()
    {
        QStringList names{QStringLiteral("kg"), QStringLiteral("kgs"), QStringLiteral("box")};
        // 113 rows in all, more than the first load's 100, so the final empty search can show the
        // limit no longer applies.
        for (int i = 0; i < 110; ++i)
            names << QStringLiteral("z%1").arg(i, 3, 10, QLatin1Char('0'));
        AddUnits(names);
        FlatListWindow *w = open(QStringLiteral("dw"));
        Tsp_dwfind_frm find(w);
        // "KG" finds only "kg", not "kgs": the name must match whole, with letter case ignored.
        find.Edit1->setText(QStringLiteral("KG"));
        QVERIFY(find.SpeedButton1Click());
        QCOMPARE(ListNames(w), QStringList{QStringLiteral("kg")});
        // A text with quotes matches no row, so it is compared as a plain value.
        find.Edit1->setText(QStringLiteral("k' or '1'='1"));
        QVERIFY(find.SpeedButton1Click());
        QCOMPARE(w->ADOQuery1->recordCount(), 0);
        find.Edit1->clear();
        QVERIFY(find.SpeedButton1Click());
        // An empty search shows every row, 113, and the dialog stays open after each search.
        QCOMPARE(w->ADOQuery1->recordCount(), 113); // no limit of 100
        QCOMPARE(find.result(), 0);                  // stays open
    }

    void searchAccountsByContainedTexts()
    {
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_zhxxb values ('基本户', '6222001', '张三', '工行', ''),"
                                           " ('一般户', '6222002', '李四', '建行', ''),"
                                           " ('备用', '955', '张五', '工行', 'old')")),
                 3);
        FlatListWindow *w = open(QStringLiteral("zhxx"));
        Tsp_zhxxfind_frm find(w);
        QCOMPARE(find.edits().size(), 5);
        // The filled fields must all hold: "6222" inside the account number and "张" inside the
        // holder. That leaves 基本户 only, since 一般户 has holder 李四 and 备用 has account 955.
        find.edits().at(1)->setText(QStringLiteral("6222"));
        find.edits().at(2)->setText(QStringLiteral("张"));
        QVERIFY(find.SpeedButton1Click());
        QCOMPARE(ListNames(w), QStringList{QStringLiteral("基本户")});
        find.edits().at(1)->clear();
        find.edits().at(2)->clear();
        // "工" inside the bank matches 工行, held by 基本户 and 备用.
        find.edits().at(3)->setText(QStringLiteral("工"));
        QVERIFY(find.SpeedButton1Click());
        QCOMPARE(ListNames(w), (QStringList{QStringLiteral("基本户"), QStringLiteral("备用")}));
    }

    void rightsGateButtonsAndHandlers()
    {
        AddUnits({QStringLiteral("kg")});
        // An operator with a rights string that leaves reload, search and SpeedButton7 enabled
        // while add, edit and delete are disabled.
        CurrentOperator = {QStringLiteral("00001"), QStringLiteral("王"), QStringLiteral("03b5f4z_0")};
        FlatListWindow *w = open(QStringLiteral("dw"));
        QVERIFY(w->SpeedButton1->isEnabled());
        QVERIFY(w->SpeedButton5->isEnabled());
        QVERIFY(w->SpeedButton7->isEnabled());
        QVERIFY(!w->SpeedButton2->isEnabled());
        QVERIFY(!w->SpeedButton3->isEnabled());
        QVERIFY(!w->SpeedButton4->isEnabled());

        // neither a double click nor a direct call opens or deletes anything
        WhenModal m([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        const QRect cell = w->DBGridEh1->visualRect(w->DBGridEh1->model()->index(0, 0));
        QTest::mouseDClick(w->DBGridEh1->viewport(), Qt::LeftButton, {}, cell.center());
        w->SpeedButton3Click();
        w->SpeedButton2Click();
        w->SpeedButton4Click();
        // Gives the watcher several polls to catch a dialog. An empty seen, no message and the one
        // row still present show that both the double click and the direct handler calls were
        // ignored.
        QTest::qWait(30);
        QVERIFY(m.seen.isEmpty());
        QCOMPARE(m_msg->count(), 0);
        QCOMPARE(Db::Scalar(QStringLiteral("select count(*) from sp_dwb")).toInt(), 1);
    }

    void doubleClickEdits()
    {
        AddUnits({QStringLiteral("kg")});
        FlatListWindow *w = open(QStringLiteral("dw"));
        // The window must be exposed before the cell's rectangle and the click position mean
        // anything.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        WhenModal m([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        const QRect cell = w->DBGridEh1->visualRect(w->DBGridEh1->model()->index(0, 0));
        QTest::mouseDClick(w->DBGridEh1->viewport(), Qt::LeftButton, {}, cell.center());
        // The edit dialog opens from inside event processing, so the check is retried until the
        // watcher has seen it.
        QTRY_COMPARE(m.seen, QStringLiteral("sp_dwupdate_frm"));
    }

    // F1 shows names that contain the typed text, Enter takes one into the
    // field without saving, the next Enter saves (and meets the duplicate test).
    void lookupFillsTheNameWithoutSaving()
    {
        AddUnits({QStringLiteral("公斤"), QStringLiteral("千克"), QStringLiteral("斤"), QStringLiteral("市斤"),
                  QStringLiteral("半斤"), QStringLiteral("两斤"), QStringLiteral("斤两")});
        FlatListWindow *w = open(QStringLiteral("dw"));
        Tsp_dwadd_frm add(w);
        add.show();
        add.activateWindow();
        // The add dialog is made active and Edit1 focused so that key clicks act as typed keys in
        // a live window.
        QVERIFY(QTest::qWaitForWindowActive(&add));
        add.Edit1->setFocus();
        add.Edit1->setText(QStringLiteral("斤"));
        QTest::keyClick(add.Edit1, Qt::Key_F1);
        QVERIFY(add.DBGridEh1->isVisible());
        // The list offers names containing the typed text; each shown item is checked for it.
        QCOMPARE(add.DBGridEh1->count(), 5);
        for (int i = 0; i < add.DBGridEh1->count(); ++i)
            QVERIFY(add.DBGridEh1->item(i)->text().contains(QStringLiteral("斤")));
        QTest::keyClick(add.Edit1, Qt::Key_Down);
        const QString chosen = add.DBGridEh1->currentItem()->text();
        // Return takes the highlighted name into the field and hides the list, with no save or
        // message.
        QTest::keyClick(add.Edit1, Qt::Key_Return);
        QVERIFY(!add.DBGridEh1->isVisible());
        QCOMPARE(add.Edit1->text(), chosen);
        QCOMPARE(m_msg->count(), 0); // nothing saved or asked yet
        // With the list hidden, Return saves. The chosen name already exists, so only the
        // duplicate message appears.
        QTest::keyClick(add.Edit1, Qt::Key_Return);
        QCOMPARE(m_msg->texts(), QStringList{QStringLiteral("已经存在这个单位名称,请输入另外一个!")});

        // F2 hides the list; F1 with nothing matching hides it too
        QTest::keyClick(add.Edit1, Qt::Key_F1);
        QVERIFY(add.DBGridEh1->isVisible());
        QTest::keyClick(add.Edit1, Qt::Key_F2);
        QVERIFY(!add.DBGridEh1->isVisible());
        add.Edit1->setText(QStringLiteral("箱"));
        // "箱" matches no stored name, so F1 leaves the list hidden.
        QTest::keyClick(add.Edit1, Qt::Key_F1);
        QVERIFY(!add.DBGridEh1->isVisible());
    }

    void accountsKeepTheirLayout()
    {
        FlatListWindow *w = open(QStringLiteral("zhxx"));
        // Hides column 3. Closing and deleting the accounts window writes its layout to table/zhxx
        // in the application directory.
        w->DBGridEh1->setColumnVisible(3, false);
        w->close();
        // Deleting the window makes m_list null, so open() below can reuse it and cleanup deletes
        // only the second window.
        delete w;
        QVERIFY(QFile::exists(m_app->file(QStringLiteral("table/zhxx"))));
        FlatListWindow *again = open(QStringLiteral("zhxx"));
        // The reopened accounts list reads the saved layout and keeps column 3 hidden.
        QVERIFY(!again->DBGridEh1->isColumnVisible(3));

        // The units list is made outside m_list, so this test deletes it itself.
        FlatListWindow *units = MakeList(QStringLiteral("dw"));
        units->show();
        units->close();
        delete units;
        QVERIFY(!QFile::exists(m_app->file(QStringLiteral("table/dwxx"))));
        // The units list writes no layout file, so the table directory holds only the accounts
        // file.
        QCOMPARE(QDir(m_app->file(QStringLiteral("table"))).entryList(QDir::Files), QStringList{QStringLiteral("zhxx")});
    }
};

QTEST_MAIN(TestFlatLists)
#include "tst_flatlists.moc"
