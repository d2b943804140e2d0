// Sales quotations on the real windows: the list, the entry dialog, the
// state commands (which change the quotation's state and nothing else), the
// print with the company's phone and fax, and the quoted price.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "documents/DocumentDialogs.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/AppDir.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "reference/sp_ryselect.h"
#include "KindWindows.h"

using namespace entry;

namespace {

// The four texts must match the window's wording exactly, because tests compare them whole against
// what MessageRecorder captured; Saved follows a save, and each question comes before its state
// command.
const QString Saved = QStringLiteral("数据保存成功!");
const QString ApproveQuestion = QStringLiteral("审核过后,单据将不能修改与删除,真的要审核吗?");
const QString UnapproveQuestion = QStringLiteral("反审过后,单据将可以修改与删除,真的要反审吗?");
const QString VoidQuestion = QStringLiteral("作废过后,单据将不能反审,真的要作废吗?");

// Every helper and test looks up the kind by the code "xsbj", so fixtures, list windows and
// dialogs all read and write the same kind's tables.
const DocumentKind &Quotation()
{
    return fixture::Kind("xsbj");
}

// Reads one header column of quotation djbh straight from the database as text, so assertions
// check what was committed rather than what a grid still shows.
QString Stored(const QString &djbh, const char *column)
{
    return fixture::HeaderText(Quotation(), djbh, QString::fromLatin1(column));
}

using KindWindows::Titles;

// Counts every row of sp_spkcb; the full run expects 0 after voiding, showing that the state
// commands write no stock rows.
int StockRows()
{
    return fixture::Value(QStringLiteral("select count(*) from sp_spkcb")).toInt();
}

} // namespace

// Each slot gets a fresh app directory, session, recorder and customer KH01 from init; windows
// live on the slot's stack unless they must outlive it, as in print and linePrice, where m_list
// holds them until cleanup.
class TestQuotation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order matters: the app directory is checked before the session opens, and the recorder
    // exists before any window can show a message.
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        fixture::Session();
        m_msgs = std::make_unique<MessageRecorder>();
        // m_c keeps Seed's result for the whole slot; the customer row added next carries the
        // staff and department values that later assertions compare one by one.
        m_c = Seed();
        // KH01's hsl of 6 is what Edit91 must show, and its staff and department fields are what
        // the dialog fills and the save copies.
        fixture::Exec(QStringLiteral(
            "insert into sp_wldwb (wldwbh, wldwmc, dz, dh, cz, hsl, jzfs, ty, zrbh, zrxm, kfybh, kfyxm, gdybh, gdyxm, "
            "ywybh, ywyxm, bmbh, bmmc) values ('KH01', '远航商贸', '海港路8号', '020-8', '020-9', 6, '现金', 'N', "
            "'RY01', '张主任', 'RY03', '李开发', 'RY04', '赵跟单', 'RY05', '钱业务', '00000003', '销售一部')"));
    }

    void cleanup()
    {
        // The list window goes first, then the recorder and the app directory it was created
        // under.
        m_list.reset();
        m_msgs.reset();
        m_app.reset();
    }

    // 销售报价管理 → 添加销售报价: a quotation of customer KH01 saved as the
    // first of the "XB" series this month with the customer's staff (shown
    // once the customer is entered, stored at the save), its line priced by
    // the quoted price; then approved, unapproved, approved again and voided from the
    // list, each after the status-only question and changing nothing but
    // the quotation's state and audit columns (no stock row appears).
    void savedApprovedUnapprovedVoided()
    {
        DocumentListWindow list(KindWindows::Kind("xsbj"));
        list.show();
        QCOMPARE(list.objectName(), QStringLiteral("sp_xsbjgl_frm"));
        QCOMPARE(list.windowTitle(), QStringLiteral("销售报价管理"));
        QString djbh;
        // OnModal runs this lambda when the modal named sp_xsbjgladd_frm opens, so the body runs
        // inside list.SpeedButton2->click() below; adding.done confirms it ran.
        OnModal adding(QStringLiteral("sp_xsbjgladd_frm"), [&](QWidget *w) {
            auto *form = qobject_cast<DocumentEntryForm *>(w);
            QVERIFY(form);
            QCOMPARE(form->windowTitle(), QStringLiteral("添加销售报价"));
            DocumentHeaderBlocks *h = form->Header;
            QCOMPARE(h->caption(QStringLiteral("DateTimePicker1"))->text(), QStringLiteral("报价日期"));
            // The quotation header has none of these four controls, so each pointer must be null.
            QVERIFY(!h->ComboBox120 && !h->Edit77 && !h->DateTimePicker3 && !h->Edit25);
            h->Edit1->setText(QStringLiteral("RY01"));
            // setText moves no focus, so the exit handlers are called directly to fill the
            // dependent boxes that the next comparisons read.
            h->Edit1Exit();
            h->Edit3->setText(QStringLiteral("KH01"));
            h->Edit3Exit();
            QCOMPARE(h->Edit4->text(), QStringLiteral("远航商贸"));
            QCOMPARE(h->Edit91->text(), QStringLiteral("6"));
            QStringList staff;
            for (const char *box : {"Edit31", "Edit32", "Edit33", "Edit34", "Edit35"})
                staff << h->findChild<QLineEdit *>(QString::fromLatin1(box))->text();
            QCOMPARE(staff, (QStringList{"张主任", "李开发", "赵跟单", "钱业务", "销售一部"}));
            AddByCode(form, QStringLiteral("SP01"));
            // With no xsbjgl_dj setting a new line takes spbj, which is 3.75 for SP01 (see
            // linePrice).
            QCOMPARE(Cell(form, 0, "dj").toDouble(), 3.75); // spbj
            // A quantity of 4 at 3.75 gives the stored ze of 15.0 checked after the save.
            QVERIFY(TypeCell(form, 0, "sl", "4"));
            // Cleared so that the save must produce exactly one message, Saved.
            m_msgs->clear();
            form->SpeedButton2->click();
            QCOMPARE(m_msgs->texts(), QStringList{Saved});
            // The number exists only after the save, so it is read before SpeedButton4 closes the
            // dialog.
            djbh = h->Edit6->text();
            form->SpeedButton4->click();
        });
        list.SpeedButton2->click();
        QVERIFY(adding.done);
        // Expected number: XB, today's date as yyMMdd, then the four-digit serial 0001, because
        // this is the series' first quotation.
        QCOMPARE(djbh, QStringLiteral("XB") + QDate::currentDate().toString(QStringLiteral("yyMMdd"))
                           + QStringLiteral("0001"));
        // The save must also register the XB series in sp_lsh under the kind's caption.
        QCOMPARE(fixture::Value(QStringLiteral("select mc from sp_lsh where dh='XB'")).toString(),
                 QStringLiteral("销售报价"));
        QCOMPARE(Stored(djbh, "ze").toDouble(), 15.0);
        QCOMPARE(Stored(djbh, "sfsh"), QStringLiteral("N"));
        QStringList staff;
        // The ten columns are a code and a name for each of four staff plus the department code
        // and name, all of which must equal KH01's seeded values.
        for (const char *column : {"zrbh", "zrxm", "kfybh", "kfyxm", "gdybh", "gdyxm", "ywybh", "ywyxm", "bmbh", "bmmc"})
            staff << Stored(djbh, column);
        QCOMPARE(staff, (QStringList{"RY01", "张主任", "RY03", "李开发", "RY04", "赵跟单", "RY05", "钱业务", "00000003",
                                     "销售一部"}));
        QCOMPARE(list.ADOQuery1->text("djbh"), djbh);

        m_msgs->clear();
        // The approve question must be the only message, so no error follows a successful approve.
        list.SpeedButton6->click(); // 审核&W
        QCOMPARE(m_msgs->texts(), QStringList{ApproveQuestion});
        QCOMPARE(Stored(djbh, "sfsh"), QStringLiteral("Y"));
        QCOMPARE(Stored(djbh, "shrxm"), QStringLiteral("管理员"));
        QVERIFY(!Stored(djbh, "shrq").isEmpty());

        m_msgs->clear();
        list.SpeedButton7->click(); // 反审&X
        QCOMPARE(m_msgs->texts(), QStringList{UnapproveQuestion});
        QCOMPARE(Stored(djbh, "sfsh"), QStringLiteral("N"));
        // Unapprove clears code, name and date; because the concatenation is empty, all three are
        // empty.
        QCOMPARE(Stored(djbh, "shrbh") + Stored(djbh, "shrxm") + Stored(djbh, "shrq"), QString());

        // Approved again first, since void is refused on an unapproved quotation (see
        // stateRefusals); only the void's messages are recorded.
        list.SpeedButton6->click();
        m_msgs->clear();
        list.SpeedButton8->click(); // 作废&R
        QCOMPARE(m_msgs->texts(), QStringList{VoidQuestion});
        QCOMPARE(Stored(djbh, "sfzf"), QStringLiteral("Y"));
        QCOMPARE(Stored(djbh, "sfsh"), QStringLiteral("Y"));
        QCOMPARE(Stored(djbh, "shrxm"), QStringLiteral("管理员")); // the approval stays
        QCOMPARE(Stored(djbh, "zfrxm"), QStringLiteral("管理员"));
        // Approve, unapprove and void together wrote no stock row.
        QCOMPARE(StockRows(), 0);
        QCOMPARE(list.ADOQuery1->text("sfzf"), QStringLiteral("Y"));
    }

    // The state tests, each on the stored quotation behind a row shown in a
    // state that lets the command through, then on the row as stored.
    void stateRefusals_data()
    {
        QTest::addColumn<QString>("shown"); // sfsh of the row shown first
        QTest::addColumn<QString>("sfsh");
        QTest::addColumn<QString>("sfzf");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // Each row puts the document in the shown state, so the list's loaded row lets the command
        // through, and then changes the stored state underneath; the refusal proves the command
        // rechecks the stored row.
        QTest::newRow("approve approved") << "N" << "Y" << "N" << "SpeedButton6" << "此单据已经审核!";
        QTest::newRow("unapprove unapproved")
            << "Y" << "N" << "N" << "SpeedButton7" << "此单据还没有审核,不能进行反审操作!";
        QTest::newRow("void unapproved") << "Y" << "N" << "N" << "SpeedButton8"
                                         << "此单据还没有审核,不能作废,如不需要请直接删除!";
        QTest::newRow("approve void") << "N" << "Y" << "Y" << "SpeedButton6" << "此单据已经审核!";
        QTest::newRow("unapprove void") << "Y" << "Y" << "Y" << "SpeedButton7" << "此单据已经作废,不能进行反审操作!";
        QTest::newRow("void void") << "Y" << "Y" << "Y" << "SpeedButton8" << "此单据已经作废!";
        // Edit and delete on a voided document are refused with the approved-document messages,
        // since voiding keeps it approved.
        QTest::newRow("edit void") << "N" << "Y" << "Y" << "SpeedButton3" << "审核过的单据不能修改!";
        QTest::newRow("delete void") << "N" << "Y" << "Y" << "SpeedButton4" << "审核过的单据不能删除!";
    }

    void stateRefusals()
    {
        QFETCH(QString, shown);
        QFETCH(QString, sfsh);
        QFETCH(QString, sfzf);
        QFETCH(QString, button);
        QFETCH(QString, message);
        // XB1 is inserted in the shown state before the list opens, so the list loads that state.
        fixture::InsertDocument(Quotation(), QStringLiteral("XB1"), {fixture::Line{"SP01", 1, 2}}, {{"sfsh", shown}});
        DocumentListWindow list(KindWindows::Kind("xsbj"));
        list.show();
        // The update has no where clause, but XB1 is the only quotation, so only its state changes
        // behind the open list.
        fixture::Exec(QStringLiteral("update sp_xsbjb set sfsh=?, sfzf=?"), {sfsh, sfzf});
        // Pass 0 acts on the row as loaded, and pass 1 after reloading; both must give the same
        // single refusal and leave the stored state untouched.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass)
                list.SpeedButton1->click(); // 全部&A: the row as stored
            m_msgs->clear();
            list.findChild<QPushButton *>(button)->click();
            QCOMPARE(m_msgs->texts(), QStringList{message});
            QCOMPARE(Stored("XB1", "sfsh") + Stored("XB1", "sfzf"), sfsh + sfzf);
        }
    }

    // A database failure inside approve, unapprove or void rolls the whole
    // command back and says so.
    void databaseFailure_data()
    {
        QTest::addColumn<QString>("sfsh");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::newRow("approve") << "N" << "SpeedButton6" << ApproveQuestion;
        QTest::newRow("unapprove") << "Y" << "SpeedButton7" << UnapproveQuestion;
        QTest::newRow("void") << "Y" << "SpeedButton8" << VoidQuestion;
    }

    void databaseFailure()
    {
        QFETCH(QString, sfsh);
        QFETCH(QString, button);
        QFETCH(QString, question);
        // shrxm is filled only for an approved start, so the assertion below can show the rollback
        // kept it.
        fixture::InsertDocument(Quotation(), QStringLiteral("XB1"), {fixture::Line{"SP01", 1, 2}},
                                {{"sfsh", sfsh}, {"shrxm", sfsh == "Y" ? "审核人" : ""}});
        // A SQLite trigger aborts every update on sp_xsbjb, so the first write of any state
        // command fails.
        fixture::Exec(QStringLiteral("create trigger refuse_state before update on sp_xsbjb "
                                     "begin select raise(abort, 'disk full'); end"));
        DocumentListWindow list(KindWindows::Kind("xsbj"));
        list.show();
        m_msgs->clear();
        list.findChild<QPushButton *>(button)->click();
        // The question comes first and then the error; no success message may follow.
        QCOMPARE(m_msgs->texts(), (QStringList{question, QStringLiteral("保存数据时出现错误!")}));
        // sfsh, sfzf (always N here) and shrxm must all be as inserted, so no part of the command
        // was committed.
        QCOMPARE(Stored("XB1", "sfsh") + Stored("XB1", "sfzf") + Stored("XB1", "shrxm"),
                 sfsh + QStringLiteral("N") + (sfsh == "Y" ? QStringLiteral("审核人") : QString()));
        // The list's row also keeps the old state after the failure.
        QCOMPARE(list.ADOQuery1->text("sfsh"), sfsh);
    }

    // The header grid shows the customer's staff and department after the
    // customer's fax, as saved on the quotation.
    void listColumns()
    {
        DocumentListWindow list(KindWindows::Kind("xsbj"));
        list.show();
        // Titles gives the column titles in display order, so both the set of columns and their
        // order are checked.
        QCOMPARE(Titles(list.DBGridEh1),
                 (QStringList{"单据编号", "报价日期", "客户编号", "客户名称", "总额", "税率(%)", "结帐方式", "地址",
                              "电话", "传真", "主任", "开发员", "跟单员", "业务员", "所属部门", "联系人", "部门",
                              "联系电话", "审核", "审核人", "作废", "作废人", "经办人", "操作员", "操作日期", "审核日期",
                              "作废日期", "备注"}));
        QCOMPARE(Titles(list.DBGridEh2), (QStringList{"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量",
                                                      "单价", "金额", "条形码", "备注"}));
        // The four menu items carry the kind's own captions.
        QCOMPARE(QStringList({list.N1->text(), list.N3->text(), list.N4->text(), list.N6->text()}),
                 (QStringList{"销售报价打印", "销售报价设计", "销售报价列表", "销售报价商品信息"}));
    }

    // The print of the list and of the entry dialog: the company's phone and
    // fax besides its name, the quotation's header and the total in capitals.
    void print_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::newRow("list") << true;
        QTest::newRow("entry dialog") << false;
    }

    void print()
    {
        QFETCH(bool, fromList);
        // The layout is copied into the app directory before printing; QFile::copy does not
        // overwrite, so this relies on the fresh directory each init makes.
        const QString file = QStringLiteral("report/sp_xsbjgl.frf");
        QDir().mkpath(AppPath(QStringLiteral("report")));
        QVERIFY(QFile::copy(SourcePath(QStringLiteral("resources/") + file), AppPath(file)));
        // Set before the print so that Memo38 and Memo62 can be checked against these exact
        // values.
        CurrentCompany.CompanyPhone = QStringLiteral("0571-88886666");
        CurrentCompany.CompanyFax = QStringLiteral("0571-88887777");
        int previews = 0;
        // The hook counts previews instead of showing them; it is cleared at the next reset so no
        // later code calls a lambda holding this slot's local.
        TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
        TfrReport *report = nullptr;
        // m_list keeps the window, and the frReport1 read after the branch, alive until cleanup;
        // the dialog's unique_ptr is destroyed at the end of the slot, before cleanup destroys the
        // dialog's parent.
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("xsbj"));
        m_list->show();
        std::unique_ptr<QDialog> dialog;
        if (fromList) {
            // 4 at 2.5 makes the total of 10 that Memo88 must show in capitals.
            fixture::InsertDocument(Quotation(), QStringLiteral("XB1"), {fixture::Line{"SP01", 4, 2.5}},
                                    {{"wldwbh", "KH01"}, {"wldwmc", "远航商贸"}});
            // Reloads the list so that the freshly inserted XB1 is shown and printed.
            m_list->SpeedButton1->click();
            m_list->N1Click();
            report = m_list->frReport1;
        } else {
            dialog.reset(DocumentDialogs::create(QStringLiteral("xsbj"), DocumentDialogRole::Add, m_list.get()));
            auto *form = qobject_cast<DocumentForm *>(dialog.get());
            QVERIFY(form);
            form->show();
            form->Header->Edit3->setText(QStringLiteral("KH01"));
            form->Header->Edit3Exit();
            AddByCode(form, QStringLiteral("SP01"));
            QVERIFY(TypeCell(form, 0, "sl", "4"));
            QVERIFY(TypeCell(form, 0, "dj", "2.5"));
            // Saves and then prints, with the same line of 4 at 2.5 as the list case.
            form->SpeedButton2Click();
            form->SpeedButton3Click();
            report = form->frReport1;
        }
        TfrReport::setPreviewHook({});
        QCOMPARE(previews, 1);
        // A missing report object yields "(none)", so a bad name fails as a text mismatch instead
        // of a null dereference.
        const auto memo = [report](const char *name) {
            TfrObject *o = report->FindObject(QString::fromLatin1(name));
            return o ? o->text : QStringLiteral("(none)");
        };
        QCOMPARE(memo("Memo1"), QStringLiteral("销售报价"));
        QCOMPARE(memo("Memo100"), QStringLiteral("测试商贸公司"));
        QCOMPARE(memo("Memo38"), QStringLiteral("0571-88886666"));
        QCOMPARE(memo("Memo62"), QStringLiteral("0571-88887777"));
        QCOMPARE(memo("Memo25"), QStringLiteral("远航商贸"));
        QCOMPARE(memo("Memo88"), AmountToChineseCapitals(10));
    }

    // New lines take the price the settings name (xsbjgl_dj); without the
    // setting, or with one that names no price, the quoted price spbj.
    void linePrice_data()
    {
        QTest::addColumn<QVariant>("setting"); // invalid: no row
        QTest::addColumn<double>("price");
        QTest::newRow("no setting: 报价") << QVariant() << 3.75;
        // The setting values 1, 6 and 7 give Cost, Retail and 0.0, while an empty value, 9 or no
        // row at all fall back to spbj's 3.75.
        QTest::newRow("成本价") << QVariant("1") << Cost;
        QTest::newRow("零售价") << QVariant("6") << Retail;
        QTest::newRow("0") << QVariant("7") << 0.0;
        QTest::newRow("empty: 报价") << QVariant("") << 3.75;
        QTest::newRow("unknown: 报价") << QVariant("9") << 3.75;
    }

    void linePrice()
    {
        QFETCH(QVariant, setting);
        QFETCH(double, price);
        // An invalid variant writes no row at all, which differs from the row holding an empty
        // string.
        if (setting.isValid())
            Setting(QStringLiteral("xsbjgl_dj"), QStringLiteral("N"), setting);
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("xsbj"));
        m_list->show();
        std::unique_ptr<QDialog> dialog(
            DocumentDialogs::create(QStringLiteral("xsbj"), DocumentDialogRole::Add, m_list.get()));
        auto *form = qobject_cast<DocumentForm *>(dialog.get());
        QVERIFY(form);
        form->show();
        AddByCode(form, QStringLiteral("SP01"));
        QCOMPARE(Cell(form, 0, "dj").toDouble(), price);
    }

private:
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msgs;
    std::unique_ptr<DocumentListWindow> m_list;
    // Holds Seed's result, set in each init.
    Contacts m_c;
};

QTEST_MAIN(TestQuotation)
#include "tst_quotation.moc"
