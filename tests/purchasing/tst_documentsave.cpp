// Saving a new purchase receipt from its entry dialog: the checks in their
// order with their messages, the one transaction (number, header, lines,
// order flags), and failures that leave nothing behind.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "partners_goods/TickDateEdit.h"
#include "engine/DocumentSaver.h"
#include "KindWindows.h"

using namespace entry;

namespace {

QString Today()
{
    // Six digits, two each for year, month and day: the same form the document number carries
    // after its series letters.
    return QDate::currentDate().toString(QStringLiteral("yyMMdd"));
}

QString FirstNumber()
{
    // The number a receipt saved today gets while the CJ series is unused: CJ, today's six digits,
    // then a four-digit counter that starts at 0001.
    return QStringLiteral("CJ") + Today() + QStringLiteral("0001");
}

int Headers()
{
    // Counts every receipt header, including any a fixture stored before the dialog opened.
    return Count(QStringLiteral("select count(*) from sp_cgzhb"));
}

int Lines()
{
    // Counts every receipt line, whatever header it belongs to.
    return Count(QStringLiteral("select count(*) from sp_cgzhjlb"));
}

} // namespace

class TestDocumentSave : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checksInOrder();
    void pendingLineRefused();
    void taxRate_data();
    void taxRate();
    void optionalBoxesMayStayEmpty();
    void savesHeaderAndLines();
    void totalRoundedByAmountMask();
    void failure_data();
    void failure();
    void numberGivenBackAfterLineFailure();

private:
    // Builds the receipt list window and the entry dialog as its child, then waits until the
    // dialog is on screen so the focus checks can hold. The list owns the dialog, so m_form only
    // borrows it.
    void open();
    // Answers the save and returns the message it showed last.
    QString save();

    // A temporary application directory for each test; init fails the test if it could not be set
    // up.
    std::unique_ptr<TestAppDir> m_app;
    // Records the message boxes a save raises, so tests read their texts instead of answering
    // them.
    std::unique_ptr<MessageRecorder> m_msgs;
    std::unique_ptr<DocumentListWindow> m_list;
    // The dialog is owned by m_list as its parent; cleanup sets this back to null once the list is
    // gone.
    DocumentEntryForm *m_form = nullptr;
    // The ids Seed returns, which ContactText needs to build a contact box's text.
    Contacts m_c;
};

void TestDocumentSave::init()
{
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    fixture::Session();
    m_msgs = std::make_unique<MessageRecorder>();
    m_c = Seed();
}

void TestDocumentSave::cleanup()
{
    // The list is reset first, before the recorder and the application directory.
    m_list.reset(); // frees the dialog too
    m_form = nullptr;
    m_msgs.reset();
    m_app.reset();
}

void TestDocumentSave::open()
{
    m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgzh"));
    m_list->show();
    m_form = new DocumentEntryForm(KindWindows::Kind("cgzh"), m_list.get());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

QString TestDocumentSave::save()
{
    // Cleared first so last() and count() speak only of this save.
    m_msgs->clear();
    // Calls the save button's handler directly rather than clicking the button.
    m_form->SpeedButton2Click();
    return m_msgs->last();
}

void TestDocumentSave::checksInOrder()
{
    // These settings make the staff, supplier, contact, tax rate and settlement boxes required.
    // Without them only the warehouse is checked for emptiness, as optionalBoxesMayStayEmpty
    // shows.
    for (const char *item : {"jbr", "wldw", "lxr", "hsl", "jzfs"})
        Setting(QStringLiteral("cgzhgl_") + QLatin1String(item), QStringLiteral("Y"));
    open();
    DocumentHeaderBlocks *h = m_form->Header;
    AddByCode(m_form, QStringLiteral("SP01"));
    // A single line, SP01, whose quantity each step types anew.
    QCOMPARE(m_form->ClientDataSet1->recordCount(), 1);

    // Each step enters the whole header anew, mending what the previous
    // message named; the next message is the next check's, with the focus in
    // its box. Nothing is written before the last step.
    struct Step {
        // Texts typed into the header boxes. The contact "李四@GYS03" is a marker handled below, not
        // a text that reaches the box.
        const char *jbr, *warehouse, *partner, *contact, *tax, *settlement;
        // Typed into the line's quantity cell; 0 trips the quantity check until the steps reach
        // past it.
        int quantity;
        // focus is the object name of the box that must hold the focus after the message, or empty
        // where no header box is expected to.
        const char *message, *focus;
    };
    // The messages give the check order: the required boxes first, then each line's quantity, then
    // the lookups (staff known and active, warehouse given and known, supplier known and active,
    // contact of this supplier), then the tax rate's form and range, then the settlement, and only
    // then the save.
    const Step steps[] = {
        {"", "", "", "", "", "", 0, "经办人编号不能为空!", "Edit1"},
        {"NOBODY", "", "", "", "", "", 0, "供应商编号不能为空!", "Edit3"},
        {"NOBODY", "", "NOPE", "", "", "", 0, "联系人不能为空!", "ComboBox51"},
        {"NOBODY", "", "NOPE", "某某", "", "", 0, "税率(%)不能为空!", "Edit91"},
        {"NOBODY", "", "NOPE", "某某", "abc", "", 0, "结帐方式不能为空!", "ComboBox92"},
        {"NOBODY", "", "NOPE", "某某", "abc", "挂账", 0, "商品编号SP01的数量要大于0!", ""},
        {"NOBODY", "", "NOPE", "某某", "abc", "挂账", 2, "人员信息中没有这个人员编号!", "Edit1"},
        {"RY02", "", "NOPE", "某某", "abc", "挂账", 2, "这个人员信息已经被停用,不能再用!", "Edit1"},
        {"RY01", "", "NOPE", "某某", "abc", "挂账", 2, "入库仓库不能为空!", "ComboBox120"},
        {"RY01", "三号库", "NOPE", "某某", "abc", "挂账", 2, "入库仓库不存在!", "ComboBox120"},
        {"RY01", "一号库", "NOPE", "某某", "abc", "挂账", 2, "供应商信息中没有这个供应商编号!", "Edit3"},
        {"RY01", "一号库", "GYS02", "某某", "abc", "挂账", 2, "这个供应商编号已经被停用,不能再用!", "Edit3"},
        {"RY01", "一号库", "GYS01", "某某", "abc", "挂账", 2, "没有这个联系人,请从下拉框中选择!", "ComboBox51"},
        // A contact of another supplier, left in the box when the code changed.
        {"RY01", "一号库", "GYS01", "李四@GYS03", "abc", "挂账", 2, "没有这个联系人,请从下拉框中选择!", "ComboBox51"},
        {"RY01", "一号库", "GYS01", "张三", "abc", "挂账", 2, "您输入的不是小数类型的税率(%)!", "Edit91"},
        {"RY01", "一号库", "GYS01", "张三", "-1", "挂账", 2, "税率(%)不能小于零!", "Edit91"},
        {"RY01", "一号库", "GYS01", "张三", "1000.5", "挂账", 2, "税率(%)不能大于1000!", "Edit91"},
        {"RY01", "一号库", "GYS01", "张三", "1000", "挂账", 2, "没有这个结帐方式,请从下拉框中选择!", "ComboBox92"},
        {"RY01", "一号库", "GYS01", "张三", "1000", "月结", 2, "数据保存成功!", ""},
    };
    // The final step is the only one expected to write anything.
    const int last = int(std::size(steps)) - 1;
    for (int i = 0; i <= last; ++i) {
        const Step &s = steps[i];
        const QString contact = QString::fromUtf8(s.contact);
        h->Edit1->setText(QString::fromUtf8(s.jbr));
        h->ComboBox120->setEditText(QString::fromUtf8(s.warehouse));
        // Loads GYS03's contacts through the code box's exit handler and picks 李四 from them. GYS01
        // is then typed without calling the exit handler again, so the contact box keeps another
        // supplier's contact.
        if (contact == QStringLiteral("李四@GYS03")) {
            h->Edit3->setText(QStringLiteral("GYS03"));
            h->Edit3Exit();
            h->ComboBox51->setEditText(ContactText(QStringLiteral("李四"), m_c.liSi));
            h->Edit3->setText(QString::fromUtf8(s.partner));
        } else {
            h->Edit3->setText(QString::fromUtf8(s.partner));
            // The exit handler loads the typed supplier's contacts, so that for 张三 ContactText
            // yields a text the box accepts.
            h->Edit3Exit();
            h->ComboBox51->setEditText(contact == QStringLiteral("张三") ? ContactText(contact, m_c.zhangSan) : contact);
        }
        h->Edit91->setText(QString::fromUtf8(s.tax));
        h->ComboBox92->setEditText(QString::fromUtf8(s.settlement));
        QVERIFY(TypeCell(m_form, 0, "sl", QString::number(s.quantity)));

        QCOMPARE(save(), QString::fromUtf8(s.message));
        // Exactly one message per save: each refusal stops at the first check that fails.
        QCOMPARE(m_msgs->count(), 1);
        if (*s.focus) {
            QWidget *box = m_form->findChild<QWidget *>(QString::fromLatin1(s.focus));
            QWidget *focused = QApplication::focusWidget();
            // A combo box passes the focus to its line edit, so a child of the named box counts as
            // well.
            QVERIFY2(box && focused && (focused == box || box->isAncestorOf(focused)), s.message);
        }
        if (i < last) {
            QCOMPARE(Headers(), 0);
            // While the checks refuse, no row for the CJ series exists: no number has been drawn.
            QCOMPARE(Count("select count(*) from sp_lsh where dh='CJ'"), 0);
        }
    }
    QCOMPARE(Headers(), 1);
    // The number shows in the dialog only after the save, as the first of today's series.
    QCOMPARE(m_form->Header->Edit6->text(), FirstNumber());
}

void TestDocumentSave::pendingLineRefused()
{
    open();
    FillHeader(m_form, m_c);
    AddByCode(m_form, QStringLiteral("SP01"));
    QVERIFY(TypeCell(m_form, 0, "sl", "2"));
    // A line left in editing with a negative price stops the save with the
    // line check's message.
    DataSet *lines = m_form->ClientDataSet1;
    // Puts the line into edit mode; the price set next is never posted.
    QVERIFY(lines->edit());
    lines->setValue(QStringLiteral("dj"), -1.0);
    QCOMPARE(save(), QStringLiteral("必须为不能小于零的小数类型的单价!"));
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(Headers(), 0);
    // Cancelling brings back the price the line had before the edit, and that price is the one
    // stored.
    lines->cancel();
    QCOMPARE(save(), QStringLiteral("数据保存成功!"));
    QCOMPARE(fixture::Value("select dj from sp_cgzhjlb").toDouble(), Purchase);
}

void TestDocumentSave::taxRate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QVariant>("stored");
    // Both ends of 0..1000 are accepted and 1000.5 is refused. An empty box is not an error; it
    // stores null.
    QTest::newRow("zero") << "0" << "数据保存成功!" << QVariant(0.0);
    QTest::newRow("seventeen") << "17" << "数据保存成功!" << QVariant(17.0);
    QTest::newRow("upper bound") << "1000" << "数据保存成功!" << QVariant(1000.0);
    QTest::newRow("empty stores null") << "" << "数据保存成功!" << QVariant();
    QTest::newRow("negative") << "-1" << "税率(%)不能小于零!" << QVariant();
    QTest::newRow("above bound") << "1000.5" << "税率(%)不能大于1000!" << QVariant();
    QTest::newRow("no number") << "abc" << "您输入的不是小数类型的税率(%)!" << QVariant();
}

void TestDocumentSave::taxRate()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QVariant, stored);
    open();
    FillHeader(m_form, m_c);
    AddByCode(m_form, QStringLiteral("SP01"));
    QVERIFY(TypeCell(m_form, 0, "sl", "1"));
    m_form->Header->Edit91->setText(typed);
    QCOMPARE(save(), message);
    if (message == QStringLiteral("数据保存成功!")) {
        const QVariant hsl = fixture::Value("select hsl from sp_cgzhb");
        QCOMPARE(hsl.isNull(), stored.isNull());
        if (!stored.isNull())
            QCOMPARE(hsl.toDouble(), stored.toDouble());
    } else {
        // A refused rate writes no header.
        QCOMPARE(Headers(), 0);
    }
}

void TestDocumentSave::optionalBoxesMayStayEmpty()
{
    open();
    // Only the warehouse is required without settings.
    m_form->Header->ComboBox120->setEditText(QStringLiteral("一号库"));
    AddByCode(m_form, QStringLiteral("SP01"));
    QVERIFY(TypeCell(m_form, 0, "sl", "1"));
    QCOMPARE(save(), QStringLiteral("数据保存成功!"));
    QSqlQuery q = Db::Exec(QStringLiteral("select jbrbh, jbrxm, wldwbh, wldwmc, lxr_bh, lxr_xm, hsl, jzfs from sp_cgzhb"));
    QVERIFY(q.next());
    // Columns 0 to 7 in the order selected. Column 6 is hsl, the tax rate, which is null rather
    // than an empty string.
    for (int i = 0; i < 8; ++i)
        if (i != 6)
            QCOMPARE(q.value(i).toString(), QString());
    QVERIFY(q.value(6).isNull());
}

void TestDocumentSave::savesHeaderAndLines()
{
    // An approved order that is not void, with sfone left at its default; the save must set it to
    // Y.
    fixture::Exec(QStringLiteral("insert into sp_cgddb (djbh, sfsh, sfzf) values ('CD2405010001', 'Y', 'N')"));
    // An older receipt stored directly, so the list has one row before the save and the new header
    // has to join it.
    fixture::InsertDocument(fixture::Kind("cgzh"), QStringLiteral("CJ2401010001"), {{"SP04", 1, 1}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    open();
    QCOMPARE(m_list->ADOQuery1->recordCount(), 1);
    DocumentHeaderBlocks *h = m_form->Header;
    FillHeader(m_form, m_c);
    h->DateTimePicker1->setDate(QDate(2024, 5, 6));
    h->Edit77->setText(QStringLiteral("GD-9"));
    // Ticking the due-date box makes its date count; the stored fkqx below is that date.
    h->DateTimePicker3->setChecked(true);
    h->DateTimePicker3->setDate(QDate(2024, 6, 30));
    h->Edit10->setText(QStringLiteral("备注一"));
    AddByCode(m_form, QStringLiteral("SP01"));
    AddByCode(m_form, QStringLiteral("SP02"));
    QVERIFY(TypeCell(m_form, 0, "sl", "2"));
    QVERIFY(TypeCell(m_form, 1, "sl", "3"));
    // Typed with three decimals, the price is stored as 1.33 and the amount as 3 × 1.33 = 3.99, so
    // the amount follows the rounded price.
    QVERIFY(TypeCell(m_form, 1, "dj", "1.333"));
    // A line copied from a purchase order, as the order picker appends it.
    DataSet *lines = m_form->ClientDataSet1;
    lines->append();
    lines->setValue(QStringLiteral("spbh"), QStringLiteral("SP03"));
    lines->setValue(QStringLiteral("spmc"), QStringLiteral("商品SP03"));
    lines->setValue(QStringLiteral("sl"), 1.0);
    lines->setValue(QStringLiteral("dj"), 4.0);
    lines->setValue(QStringLiteral("je"), 4.0);
    lines->setValue(QStringLiteral("dddh"), QStringLiteral("CD2405010001"));
    // post ends the append, so the line counts as entered rather than pending.
    QVERIFY(lines->post());

    QCOMPARE(save(), QStringLiteral("数据保存成功!"));
    const QString number = FirstNumber();
    QCOMPARE(h->Edit6->text(), number);

    QSqlQuery q = Db::Exec(QStringLiteral("select kdrq, fkqx, jbrbh, jbrxm, wldwdh, wldwbh, wldwmc, dz, dh, cz, lxr_bh, "
                                          "lxr_xm, lxr_bm, lxr_lxdh, hsl, jzfs, czybh, czyxm, sfsh, sfzf, bz, ze, ckbh, "
                                          "ckmc, sfone, sftwo, yje, czrq from sp_cgzhb where djbh=?"),
                           {number});
    QVERIFY(q.next());
    // Reads the first 27 columns as text; the 28th, czrq, holds a time and is checked on its own.
    const QStringList got = [&q] {
        QStringList out;
        for (int i = 0; i < 27; ++i)
            out << q.value(i).toString();
        return out;
    }();
    // ze 12.99 is the sum of the stored amounts, 5 + 3.99 + 4; the tax rate, supplier, contact and
    // staff columns come from FillHeader and the seeded records.
    QCOMPARE(got, QStringList({"2024-05-06", "2024-06-30", "RY01", "张经办", "GD-9", "GYS01", "大成供应", "杭州路1号",
                               "0571-1", "0571-2", QString::number(m_c.zhangSan), "张三", "采购部", "139001", "13",
                               "月结", "00000", "管理员", "N", "N", "备注一", "12.99", "CK01", "一号库", "N", "N",
                               "0"}));
    // Only the day is compared, since the time depends on when the test runs.
    QVERIFY(q.value(27).toString().startsWith(QDate::currentDate().toString(Qt::ISODate)));

    // Lines in entry order, rounded; the order is marked as used.
    QSqlQuery l = Db::Exec(QStringLiteral("select djbh, spbh, sl, dj, je, dddh from sp_cgzhjlb where djbh=? order by id"),
                           {number});
    QStringList rows;
    while (l.next())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(l.value(0).toString(), l.value(1).toString())
                    .arg(l.value(2).toDouble())
                    .arg(l.value(3).toDouble())
                    .arg(l.value(4).toDouble())
                    .arg(l.value(5).toString());
    // SP01 kept the price AddByCode gave it (2.5 × 2 = 5). Only the copied line stores the order
    // number; the others get an empty dddh.
    QCOMPARE(rows, QStringList({number + " SP01 2 2.5 5 ", number + " SP02 3 1.33 3.99 ",
                                number + " SP03 1 4 4 CD2405010001"}));
    QCOMPARE(fixture::Value("select sfone from sp_cgddb where djbh='CD2405010001'").toString(), QStringLiteral("Y"));
    // The CJ series counter is now 1, matching the 0001 at the end of the number.
    QCOMPARE(fixture::Value("select lsh from sp_lsh where dh='CJ'").toString(), QStringLiteral("1"));

    // The list shows the new header, after the rows it had, with its lines.
    QCOMPARE(m_list->ADOQuery1->recordCount(), 2);
    QCOMPARE(m_list->ADOQuery1->recNo(), 1);
    QCOMPARE(m_list->ADOQuery1->text("djbh"), number);
    QCOMPARE(m_list->ADOQuery1->text("jbrxm"), QStringLiteral("张经办"));
    QCOMPARE(LineCodes(m_list->ClientDataSet1), QStringList({"SP01", "SP02", "SP03"}));
    // The list holds the row as read, with no pending edits of its own.
    QVERIFY(!m_list->ADOQuery1->hasChanges());

    // Saved: read-only, ready to print or to start the next document.
    QVERIFY(m_form->isSaved());
    QVERIFY(!m_form->SpeedButton2->isEnabled());
    QVERIFY(m_form->SpeedButton1->isEnabled());
    QVERIFY(m_form->SpeedButton3->isEnabled());
    QVERIFY(!h->Edit3->isEnabled());
    QVERIFY(m_form->DBGridEh1->isReadOnly());
    // The dialog's lines now carry the new number too.
    QCOMPARE(Cell(m_form, 0, "djbh").toString(), number);
}

void TestDocumentSave::totalRoundedByAmountMask()
{
    // With one decimal place, amounts are rounded as they are typed: 1.24 becomes 1.2 and 2.13
    // becomes 2.1.
    DisplaySettings.AmountFormat = QStringLiteral("0.#");
    open();
    FillHeader(m_form, m_c);
    AddByCode(m_form, QStringLiteral("SP01"));
    AddByCode(m_form, QStringLiteral("SP02"));
    for (int row : {0, 1})
        QVERIFY(TypeCell(m_form, row, "sl", "1"));
    QVERIFY(TypeCell(m_form, 0, "je", "1.24"));
    QVERIFY(TypeCell(m_form, 1, "je", "2.13"));
    QCOMPARE(Cell(m_form, 0, "je").toDouble(), 1.2);
    QCOMPARE(Cell(m_form, 1, "je").toDouble(), 2.1);
    QCOMPARE(save(), QStringLiteral("数据保存成功!"));
    // The total is the sum of the rounded amounts, 1.2 + 2.1 = 3.3, not the sum 3.37 of the typed
    // ones.
    QCOMPARE(fixture::Value("select ze from sp_cgzhb").toDouble(), 3.3);
}

void TestDocumentSave::failure_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    // The trigger aborts only the insert of SP03, the third line, so the header and the first two
    // lines have already gone in; the message names that line.
    QTest::newRow("third line fails")
        << "create trigger fail before insert on sp_cgzhjlb when new.spbh='SP03' begin select raise(abort, 'x'); end"
        << "保存商品编号SP03时出现错误!";
    QTest::newRow("header fails")
        << "create trigger fail before insert on sp_cgzhb begin select raise(abort, 'x'); end"
        << "保存数据时出现错误!";
    // A series row whose counter is not a number makes drawing the new number fail.
    QTest::newRow("series unreadable")
        << QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values ('CJ', '采购进货', 'x', 'CJ%1')")
               .arg(QDate::currentDate().toString("yyMMdd") + "0007")
        << "生成单据编号时出现错误!";
}

void TestDocumentSave::failure()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    // Each row starts from one stored receipt with one line and one order, so the counts below
    // stay at 1, not 0.
    fixture::Exec(QStringLiteral("insert into sp_cgddb (djbh, sfsh, sfzf) values ('CD2405010001', 'Y', 'N')"));
    fixture::InsertDocument(fixture::Kind("cgzh"), QStringLiteral("CJ2401010001"), {{"SP04", 1, 1}});
    fixture::Exec(setup);
    // Read after setup, so the series row the third data row inserts is part of the state to come
    // back to.
    const QString lsh = fixture::Value("select lsh from sp_lsh where dh='CJ'").toString();
    open();
    FillHeader(m_form, m_c);
    for (const char *code : {"SP01", "SP02", "SP03"})
        AddByCode(m_form, QString::fromLatin1(code));
    for (int row = 0; row < 3; ++row)
        QVERIFY(TypeCell(m_form, row, "sl", "1"));
    DataSet *lines = m_form->ClientDataSet1;
    // The second line, SP02, is tied to the order. The save marks the order, as
    // savesHeaderAndLines shows, so a flag still at N shows the mark was undone.
    lines->moveTo(1);
    lines->edit();
    lines->setValue(QStringLiteral("dddh"), QStringLiteral("CD2405010001"));
    QVERIFY(lines->post());

    QCOMPARE(save(), message);
    QCOMPARE(m_msgs->count(), 1);
    // Nothing stored: no header, no line, no flag, the series as it was.
    QCOMPARE(Headers(), 1);
    QCOMPARE(Lines(), 1);
    QCOMPARE(fixture::Value("select sfone from sp_cgddb").toString(), QStringLiteral("N"));
    QCOMPARE(fixture::Value("select lsh from sp_lsh where dh='CJ'").toString(), lsh);
    // The list holds only what is stored; the dialog keeps everything.
    QCOMPARE(m_list->ADOQuery1->recordCount(), 1);
    QCOMPARE(m_list->ADOQuery1->text("djbh"), QStringLiteral("CJ2401010001"));
    QCOMPARE(LineCodes(m_list->ClientDataSet1), QStringList({"SP04"}));
    QVERIFY(!m_form->isSaved());
    QVERIFY(m_form->SpeedButton2->isEnabled());
    QVERIFY(m_form->Header->Edit3->isEnabled());
    QCOMPARE(LineCodes(lines), QStringList({"SP01", "SP02", "SP03"}));
    // A failed save leaves no number in the dialog.
    QCOMPARE(m_form->Header->Edit6->text(), QString());
}

void TestDocumentSave::numberGivenBackAfterLineFailure()
{
    open();
    FillHeader(m_form, m_c);
    for (const char *code : {"SP01", "SP02", "SP03"})
        AddByCode(m_form, QString::fromLatin1(code));
    for (int row = 0; row < 3; ++row)
        QVERIFY(TypeCell(m_form, row, "sl", "1"));
    fixture::Exec("create trigger fail before insert on sp_cgzhjlb when new.spbh='SP03' begin select raise(abort, 'x'); end");
    QCOMPARE(save(), QStringLiteral("保存商品编号SP03时出现错误!"));
    // The trigger is dropped before the second save, so the same entries go in unchanged.
    fixture::Exec("drop trigger fail");
    QCOMPARE(save(), QStringLiteral("数据保存成功!"));
    // The failed save's number is drawn again.
    QCOMPARE(m_form->Header->Edit6->text(), FirstNumber());
    QCOMPARE(Lines(), 3);
    // Only the saved receipt; the failed attempt left no row in the list.
    QCOMPARE(m_list->ADOQuery1->recordCount(), 1);
}

QTEST_MAIN(TestDocumentSave)
#include "tst_documentsave.moc"
