// The document search dialogs "查询": every criterion of the purchase-receipt
// search against the list's headers, inclusive dates, the warehouse filter
// texts, quoted values, errors, the dialog staying open, and the other kinds'
// criteria.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "TestSupport.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/DataSet.h"
#include "documents/DocumentDialogs.h"
#include "partners_goods/sp_wldwselect.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_find_ck_select.h"
#include "reference/sp_ryselect.h"
#include "reference/sp_treeselect.h"
#include "DrawnInk.h"
#include "KindWindows.h"
#include "pickers_stock/sp_spkc.h"
#include "pickers_stock/sp_spkc2_find.h"
#include "shell/RegisterWindows.h"

using namespace fixture;

namespace {

// Builds the header columns of a fixture receipt. The texts are stored as given, except an empty
// due date.
QVariantMap Receipt(const QString &kdrq, const QString &ckmc, const QString &wldwbh, const QString &wldwmc,
                    const QString &jbrbh, const QString &jbrxm, const QString &jzfs, const QString &sfsh,
                    const QString &sfzf, const QString &wldwdh, const QString &bz, const QString &fkqx)
{
    return {{"kdrq", kdrq},   {"ckmc", ckmc}, {"wldwbh", wldwbh}, {"wldwmc", wldwmc},
            {"jbrbh", jbrbh}, {"jbrxm", jbrxm}, {"jzfs", jzfs},   {"sfsh", sfsh},
            {"sfzf", sfzf},   {"wldwdh", wldwdh}, {"bz", bz},
            {"fkqx", fkqx.isEmpty() ? QVariant() : QVariant(fkqx)}}; // no due date: null
}

// The numbers the list shows, top to bottom.
QStringList Shown(DataSet *ds)
{
    QStringList out;
    // A closed data set counts as showing nothing, which is the state a failed query can leave the
    // list in.
    if (!ds->isOpen())
        return out;
    for (int row = 0; row < ds->recordCount(); ++row)
        out << ds->valueAt(row, QStringLiteral("djbh")).toString();
    return out;
}

// Sets the boxes named in "Edit1=CJ02" entries; a date box gets its date
// ("DateTimePicker1=2024-03-01") and is ticked.
void Fill(DocumentSearchDialog *d, const QStringList &entries)
{
    for (const QString &e : entries) {
        // The name is the text before the first '=' and the value is everything after it, so
        // "Edit3=" clears a box and a value may itself contain '='.
        const QString name = e.section('=', 0, 0);
        const QString value = e.section('=', 1);
        // Date boxes are looked up first and are ticked as well as set, as every date in the test
        // data expects.
        if (TickDateEdit *date = d->date(name)) {
            date->setDate(QDate::fromString(value, "yyyy-MM-dd"));
            date->setChecked(true);
        } else if (d->edit(name) || d->combo(name)) {
            d->setText(name, value);
        } else {
            QFAIL(qPrintable("no box " + name));
        }
    }
}

// Runs `step` on the first modal window that shows up (a picker).
class OnModal {
public:
    // The picker's modal loop blocks the click that opens it, so the step has to run from this
    // timer inside that loop. Create an OnModal before the click.
    explicit OnModal(std::function<void(QWidget *)> step) : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        // Polls every 5 ms until a visible modal window is active.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            // Stopped before the step, so the step runs once even if it opens a modal window of
            // its own.
            m_timer.stop();
            m_step(w);
            // Closing a window the step left open lets the blocked click return.
            if (w->isVisible())
                w->close();
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget *)> m_step;
    // Owned here, so polling stops when the OnModal leaves its scope.
    QTimer m_timer;
};

// A dialog with a 多仓库 button, shown with the window that opens it (its
// parent, so freed with it).
struct WarehouseDialog {
    // Owns the window; the dialog is the window's child and is deleted with it.
    std::unique_ptr<QWidget> window;
    QDialog *dialog = nullptr;
};

// "<kind> search": the kind's document search from its list; "<kind>
// criteria": the criteria of the kind's detail report; "stock criteria": the
// criteria of the stock window's page 子仓库.
WarehouseDialog OpenWarehouseDialog(const QString &which)
{
    WarehouseDialog d;
    // The first word, the kind's code; it is not used for "stock criteria".
    const QString kind = which.section(QLatin1Char(' '), 0, 0);
    // Tested before the general criteria case, which would otherwise catch it, since it also ends
    // in "criteria".
    if (which == QLatin1String("stock criteria")) {
        auto *stock = new Tsp_spkc_frm;
        d.window.reset(stock);
        d.dialog = new Tsp_spkc2_find_frm(stock);
    } else if (which.endsWith(QLatin1String("criteria"))) {
        std::unique_ptr<ReportWindow> report = KindWindows::Detail(kind);
        // The dialog gets its parent before ownership moves into d.window. Moving a unique_ptr
        // keeps the same pointer, so that parent stays valid.
        d.dialog = new CriteriaDialog(report.get());
        d.window = std::move(report);
    } else {
        std::unique_ptr<DocumentListWindow> list = KindWindows::List(kind);
        // The search comes back owned and is released, so only the list deletes it.
        d.dialog = KindWindows::Search(kind, list.get()).release();
        d.window = std::move(list);
    }
    d.window->show();
    d.dialog->show();
    return d;
}

void WarehouseDialogs()
{
    // Shared by the two 多仓库 tests: which dialog to open, the object name of its warehouse box, and
    // that box's caption.
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption"); // the box's caption that 多仓库 stands beside; empty: none
    QTest::newRow("purchase receipt search") << "cgzh search" << "ComboBox120" << "入库仓库";
    QTest::newRow("lending search") << "jcd search" << "ComboBox120" << "出库仓库";
    QTest::newRow("shipment detail criteria") << "xsch criteria" << "ComboBox120" << "出库仓库";
    // The stock page's box has no caption for the button to stand beside, so the position check is
    // skipped.
    QTest::newRow("stock per warehouse criteria") << "stock criteria" << "ComboBox3" << "";
}

} // namespace

class TestDocumentSearch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutAndDefaults();
    void findsByEveryCriterion_data();
    void findsByEveryCriterion();
    void malformedWarehouseText_data();
    void malformedWarehouseText();
    void staysOpenForFurtherSearches();
    void noRowLimit();
    void databaseErrorEmptiesTheList();
    void documentNumberTypedInCapitals();
    void keys();
    void pickersFillTheBoxes();
    void closingFreesItsKindsWhoeverShowedThem_data();
    void closingFreesItsKindsWhoeverShowedThem();
    void openedFromTheList();
    void otherKinds_data();
    void otherKinds();
    void requisitionDepartmentPrefix();
    void warehousesButtonLook_data() { WarehouseDialogs(); }
    void warehousesButtonLook();
    void warehousesButtonFillsTheBox_data() { WarehouseDialogs(); }
    void warehousesButtonFillsTheBox();

private:
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<DocumentListWindow> m_list;
};

void TestDocumentSearch::init()
{
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    Session();
    // Three warehouses and two settlements fill the search's drop-downs, which layoutAndDefaults
    // counts.
    Exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '一号库'), ('CK0002', '二号库'), ('CK0003', '三号库')");
    Exec("insert into sp_jzfsb (jzfs) values ('月结'), ('现金')");
    const DocumentKind &k = Kind("cgzh");
    // Four receipts. CJ04 is the oldest and is void, with no warehouse, partner number or due
    // date. CJ02 and CJ04 are stamped late in their days to test that an end date covers the whole
    // day. CJ01's remark and CJ03's supplier name contain an apostrophe.
    InsertDocument(k, "CJ01", {},
                   Receipt("2024-03-01", "一号库", "GYS01", "大成供应", "RY01", "张三", "月结", "Y", "N", "WD-100",
                           "急件 O'Brien", "2024-04-10"));
    InsertDocument(k, "CJ02", {},
                   Receipt("2024-03-31 23:59:59", "二号库", "GYS02", "小成商行", "RY02", "张三丰", "现金", "N", "N",
                           "WD-200", "普通", "2024-04-30"));
    InsertDocument(k, "CJ03", {},
                   Receipt("2024-04-01", "三号库", "GYS03", "O'Neil 贸易", "RY03", "李四", "月结", "Y", "N", "X-1",
                           "50%折扣", "2024-05-01"));
    InsertDocument(k, "CJ04", {},
                   Receipt("2024-02-29 23:00:00", "", "GYS01", "大成供应", "RY01", "张三", "月结", "Y", "Y", "", "",
                           ""));
    // The list the searches fill; each search replaces its rows.
    m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgzh"));
    m_list->show();
}

void TestDocumentSearch::cleanup()
{
    m_list.reset();
    m_app.reset();
}

void TestDocumentSearch::layoutAndDefaults()
{
    DocumentSearchDialog d(m_list.get());
    d.show();
    // The object name follows sp_<kind>glfind_frm; otherKinds checks the same form for the other
    // kinds.
    QCOMPARE(d.objectName(), QStringLiteral("sp_cgzhglfind_frm"));
    QCOMPARE(d.windowTitle(), QStringLiteral("查询"));
    QCOMPARE(d.SpeedButton1->text(), QStringLiteral("确定&Y"));
    QCOMPARE(d.SpeedButton2->text(), QStringLiteral("退出&Q"));
    QStringList labels;
    for (const ReportCriterion &c : d.criteria())
        labels << c.label;
    QCOMPARE(labels, (QStringList{"单据编号", "备注%", "供应商编号", "供应商名称%", "经办人编号", "经办人姓名", "结帐方式",
                                  "审核", "作废", "供应商单号%", "入库仓库", "进货日期", "付款期限"}));
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit77"})
        QVERIFY2(d.edit(name) && d.edit(name)->text().isEmpty(), name);
    for (const char *name : {"ComboBox92", "ComboBox1", "ComboBox2", "ComboBox120"})
        QVERIFY2(d.combo(name) && d.combo(name)->currentText().isEmpty(), name);
    QCOMPARE(d.combo("ComboBox120")->count(), 3);
    QCOMPARE(d.combo("ComboBox120")->itemText(0), QStringLiteral("一号库"));
    QCOMPARE(d.combo("ComboBox92")->count(), 2);
    QCOMPARE(d.combo("ComboBox1")->count(), 2);
    QVERIFY(d.pickerButton("SpeedButton3"));
    QVERIFY(d.pickerButton("SpeedButton4"));
    QCOMPARE(d.pickerButton("SpeedButton81")->text(), QStringLiteral("多仓库"));
    // The date ranges default to the current year and start unticked, so by default no date
    // condition applies.
    const int year = QDate::currentDate().year();
    for (const char *name : {"DateTimePicker1", "DateTimePicker5"}) {
        QCOMPARE(d.date(name)->date(), QDate(year, 1, 1));
        QVERIFY(!d.date(name)->isChecked());
    }
    for (const char *name : {"DateTimePicker2", "DateTimePicker6"}) {
        QCOMPARE(d.date(name)->date(), QDate(year, 12, 31));
        QVERIFY(!d.date(name)->isChecked());
    }
}

void TestDocumentSearch::findsByEveryCriterion_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("found");
    // Rows come from the highest number to the lowest, whatever their dates: CJ04, the oldest, is
    // first.
    QTest::newRow("nothing filled") << QStringList{} << QStringList{"CJ04", "CJ03", "CJ02", "CJ01"};
    QTest::newRow("number exact") << QStringList{"Edit1=CJ02"} << QStringList{"CJ02"};
    // Numbers, codes and staff names match whole values only. Remark, supplier name and partner
    // number match a part anywhere, as the % in their labels marks.
    QTest::newRow("number is no prefix") << QStringList{"Edit1=CJ0"} << QStringList{};
    QTest::newRow("remark contains") << QStringList{"Edit2=急件"} << QStringList{"CJ01"};
    QTest::newRow("remark with quote") << QStringList{"Edit2=O'Brien"} << QStringList{"CJ01"};
    QTest::newRow("supplier code exact") << QStringList{"Edit3=GYS01"} << QStringList{"CJ04", "CJ01"};
    QTest::newRow("supplier code no prefix") << QStringList{"Edit3=GYS0"} << QStringList{};
    QTest::newRow("supplier name contains") << QStringList{"Edit4=成"} << QStringList{"CJ04", "CJ02", "CJ01"};
    QTest::newRow("supplier name with quote") << QStringList{"Edit4=O'Neil"} << QStringList{"CJ03"};
    QTest::newRow("staff code exact") << QStringList{"Edit5=RY02"} << QStringList{"CJ02"};
    QTest::newRow("staff name exact") << QStringList{"Edit6=张三"} << QStringList{"CJ04", "CJ01"};
    QTest::newRow("settlement") << QStringList{"ComboBox92=现金"} << QStringList{"CJ02"};
    QTest::newRow("unapproved") << QStringList{"ComboBox1=N"} << QStringList{"CJ02"};
    QTest::newRow("void") << QStringList{"ComboBox2=Y"} << QStringList{"CJ04"};
    QTest::newRow("partner number contains") << QStringList{"Edit77=WD"} << QStringList{"CJ02", "CJ01"};
    // Conditions combine with AND. 成 matches CJ01, CJ02 and CJ04, but CJ02 is not approved and
    // CJ04 is void.
    QTest::newRow("all conditions together") << QStringList{"Edit4=成", "ComboBox1=Y", "ComboBox2=N"}
                                             << QStringList{"CJ01"};
    QTest::newRow("one warehouse") << QStringList{"ComboBox120=一号库"} << QStringList{"CJ01"};
    // The % is matched as a plain character, not as a wildcard.
    QTest::newRow("warehouse name is no pattern") << QStringList{"ComboBox120=%号库"} << QStringList{};
    QTest::newRow("include list") << QStringList{"ComboBox120=/一号库/二号库/"} << QStringList{"CJ02", "CJ01"};
    QTest::newRow("include list of one") << QStringList{"ComboBox120=/三号库/"} << QStringList{"CJ03"};
    QTest::newRow("adjacent separators skipped") << QStringList{"ComboBox120=/一号库//二号库/"}
                                                 << QStringList{"CJ02", "CJ01"};
    QTest::newRow("exclude list") << QStringList{"ComboBox120=\\一号库\\二号库\\"} << QStringList{"CJ04", "CJ03"};
    // Two slashes with nothing between them stand for the empty warehouse name, which only CJ04
    // has.
    QTest::newRow("separators only: empty name") << QStringList{"ComboBox120=//"} << QStringList{"CJ04"};
    QTest::newRow("document dates both ends inclusive")
        << QStringList{"DateTimePicker1=2024-03-01", "DateTimePicker2=2024-03-31"} << QStringList{"CJ02", "CJ01"};
    QTest::newRow("only the end date") << QStringList{"DateTimePicker2=2024-03-31"}
                                       << QStringList{"CJ04", "CJ02", "CJ01"};
    QTest::newRow("only the start date") << QStringList{"DateTimePicker1=2024-03-31"} << QStringList{"CJ03", "CJ02"};
    QTest::newRow("one day") << QStringList{"DateTimePicker1=2024-02-29", "DateTimePicker2=2024-02-29"}
                             << QStringList{"CJ04"};
    QTest::newRow("due dates") << QStringList{"DateTimePicker5=2024-04-30", "DateTimePicker6=2024-04-30"}
                               << QStringList{"CJ02"};
    // CJ04 has no due date, so it drops out even though the bound is above any date the others
    // have.
    QTest::newRow("due date bound skips empty") << QStringList{"DateTimePicker6=2024-12-31"}
                                                << QStringList{"CJ03", "CJ02", "CJ01"};
}

void TestDocumentSearch::findsByEveryCriterion()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, found);
    MessageRecorder messages;
    DocumentSearchDialog d(m_list.get());
    d.show();
    Fill(&d, boxes);
    d.SpeedButton1->click();
    // A successful search raises no message and leaves the dialog open for the next one.
    QCOMPARE(messages.texts(), QStringList{});
    QCOMPARE(Shown(m_list->ADOQuery1), found);
    QVERIFY(d.isVisible());
    // The typed values never become SQL text.
    for (const QString &b : boxes)
        if (b.contains('\''))
            QVERIFY(!m_list->ADOQuery1->sql().contains('\''));
}

void TestDocumentSearch::malformedWarehouseText_data()
{
    QTest::addColumn<QString>("text");
    // Each text breaks the form /name/.../ or \name...\: a list left open, a name outside the
    // slashes, or a slash inside a backslash list.
    QTest::newRow("no leading slash") << "一号库/二号库";
    QTest::newRow("no trailing slash") << "/一号库";
    QTest::newRow("name then slash") << "一号库/";
    QTest::newRow("exclude list not closed") << "\\一号库";
    QTest::newRow("slash inside an exclude list") << "\\一号/库\\";
}

void TestDocumentSearch::malformedWarehouseText()
{
    QFETCH(QString, text);
    MessageRecorder messages;
    DocumentSearchDialog d(m_list.get());
    d.show();
    Fill(&d, {"Edit3=GYS02"});
    // A first, valid search gives the list a known query and known rows to compare against after
    // the refusal.
    d.SpeedButton1->click();
    QCOMPARE(Shown(m_list->ADOQuery1), QStringList{"CJ02"});
    const QString sql = m_list->ADOQuery1->sql();
    // "Edit3=" clears the supplier code, so only the warehouse text decides the outcome.
    Fill(&d, {"Edit3=", "ComboBox120=" + text});
    d.SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{"入库仓库不规范!"});
    // The refusal appears in a box captioned 信息框.
    QCOMPARE(messages.shown().first().caption, QStringLiteral("信息框"));
    // The list keeps what it showed; the dialog keeps its criteria.
    QCOMPARE(m_list->ADOQuery1->sql(), sql);
    QCOMPARE(Shown(m_list->ADOQuery1), QStringList{"CJ02"});
    QVERIFY(d.isVisible());
    QCOMPARE(d.text("ComboBox120"), text);
}

void TestDocumentSearch::staysOpenForFurtherSearches()
{
    MessageRecorder messages;
    DocumentSearchDialog d(m_list.get());
    d.show();
    Fill(&d, {"Edit3=GYS01"});
    d.SpeedButton1->click();
    QCOMPARE(Shown(m_list->ADOQuery1), (QStringList{"CJ04", "CJ01"}));
    QVERIFY(d.isVisible());
    QCOMPARE(d.text("Edit3"), QStringLiteral("GYS01"));
    // Edit3 still holds GYS01, so the criteria add up: GYS01 and not void leaves only CJ01.
    Fill(&d, {"ComboBox2=N"});
    d.SpeedButton1->click();
    QCOMPARE(Shown(m_list->ADOQuery1), QStringList{"CJ01"});
    // The lines pane follows the found header.
    QCOMPARE(m_list->ADOQuery1->text("djbh"), QStringLiteral("CJ01"));
    // The list's own refresh keeps the search.
    m_list->refresh();
    QCOMPARE(Shown(m_list->ADOQuery1), QStringList{"CJ01"});
    d.SpeedButton2->click();
    // The exit button hides the dialog without raising any message.
    QVERIFY(!d.isVisible());
    QVERIFY(messages.texts().isEmpty());
}

void TestDocumentSearch::noRowLimit()
{
    {
        Db::TransactionGuard tx;
        // 105 numbers, CJ90001 to CJ90105, zero-padded to four digits and inserted under one
        // transaction.
        for (int n = 1; n <= 105; ++n)
            InsertDocument(Kind("cgzh"), QStringLiteral("CJ9%1").arg(n, 4, 10, QLatin1Char('0')), {},
                           {{"kdrq", "2024-06-01"}});
        QVERIFY(tx.commit());
    }
    // A load capped at 100 rows; the search that follows applies no cap.
    m_list->OpenHeaders(QString(), {}, 100); // the list's first load
    QCOMPARE(m_list->ADOQuery1->recordCount(), 100);
    DocumentSearchDialog d(m_list.get());
    d.show();
    d.SpeedButton1->click();
    // The 105 inserted here plus the 4 from init.
    QCOMPARE(m_list->ADOQuery1->recordCount(), 109);
    // CJ90105 sorts above every other number, so it comes first.
    QCOMPARE(Shown(m_list->ADOQuery1).first(), QStringLiteral("CJ90105"));
}

void TestDocumentSearch::databaseErrorEmptiesTheList()
{
    MessageRecorder messages;
    DocumentSearchDialog d(m_list.get());
    d.show();
    // Renaming the table makes the search query fail.
    Exec("alter table sp_cgzhb rename to sp_cgzhb_gone");
    d.SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{"查询过程中出现错误!"});
    // The list is emptied rather than keeping the last good rows, and the dialog stays open for
    // another try.
    QVERIFY(Shown(m_list->ADOQuery1).isEmpty());
    QVERIFY(d.isVisible());
    // Once the table is back the next search shows it again.
    Exec("alter table sp_cgzhb_gone rename to sp_cgzhb");
    d.SpeedButton1->click();
    QCOMPARE(Shown(m_list->ADOQuery1).size(), 4);
}

void TestDocumentSearch::documentNumberTypedInCapitals()
{
    DocumentSearchDialog d(m_list.get());
    d.show();
    // Lowercase keystrokes come out as capitals, in the number box and in the approval box's line
    // edit alike.
    QTest::keyClicks(d.edit("Edit1"), "cj02");
    QCOMPARE(d.text("Edit1"), QStringLiteral("CJ02"));
    QTest::keyClicks(d.combo("ComboBox1")->lineEdit(), "y");
    QCOMPARE(d.text("ComboBox1"), QStringLiteral("Y"));
}

void TestDocumentSearch::keys()
{
    MessageRecorder messages;
    DocumentSearchDialog d(m_list.get());
    d.show();
    // Key events reach the dialog only once it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Enter with a list's drop-down open chooses, it does not search.
    const QString before = m_list->ADOQuery1->sql();
    QComboBox *methods = d.combo("ComboBox92");
    methods->showPopup();
    QTRY_VERIFY(methods->view()->isVisible());
    // Return goes to the popup's view, where it chooses an entry and closes the popup.
    QTest::keyClick(methods->view(), Qt::Key_Return);
    QCOMPARE(m_list->ADOQuery1->sql(), before);
    // Enter in a box searches, and the dialog stays.
    Fill(&d, {"Edit5=RY03"});
    QTest::keyClick(d.edit("Edit5"), Qt::Key_Return);
    QCOMPARE(Shown(m_list->ADOQuery1), QStringList{"CJ03"});
    QVERIFY(d.isVisible());
    QTest::keyClick(d.edit("Edit5"), Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QVERIFY(messages.texts().isEmpty());
}

void TestDocumentSearch::pickersFillTheBoxes()
{
    // Makes GYS02 the only partner the picker lists.
    Exec("insert into sp_wldwb (wldwbh, wldwmc) values ('GYS02', '小成商行')");
    MessageRecorder messages;
    DocumentSearchDialog d(m_list.get());
    d.show();
    {
        // Created before the click, which blocks until the picker closes; see OnModal.
        OnModal pick([](QWidget *w) {
            auto *picker = qobject_cast<Tsp_wldwselect_frm *>(w);
            QVERIFY(picker);
            picker->SpeedButton10Click(); // the only partner
        });
        d.pickerButton("SpeedButton3")->click();
    }
    QCOMPARE(d.text("Edit3"), QStringLiteral("GYS02"));
    QCOMPARE(d.text("Edit4"), QString()); // the name box is not filled
    {
        OnModal pick([](QWidget *w) {
            auto *chooser = qobject_cast<Tsp_find_ck_select_frm *>(w);
            QVERIFY(chooser);
            chooser->SpeedButton3Click(); // every warehouse
            chooser->SpeedButton1Click();
        });
        d.pickerButton("SpeedButton81")->click();
    }
    QCOMPARE(d.text("ComboBox120"), QStringLiteral("/一号库/三号库/二号库/")); // in name order
    d.setText("Edit3", QString());
    d.SpeedButton1->click();
    // CJ04's empty warehouse is not in the chosen list, so CJ04 drops out.
    QCOMPARE(Shown(m_list->ADOQuery1), (QStringList{"CJ03", "CJ02", "CJ01"}));
    // The dialog keeps each picker it opened, in the order they were first shown.
    const QList<QWidget *> kept = d.keptPickers();
    QCOMPARE(kept.size(), 2);
    // A QPointer becomes null when its widget is deleted, which is how the freeing is observed.
    QPointer<QWidget> partnerPicker = kept.value(0), warehousePicker = kept.value(1);
    QVERIFY(qobject_cast<Tsp_wldwselect_frm *>(partnerPicker.data()));
    QVERIFY(qobject_cast<Tsp_find_ck_select_frm *>(warehousePicker.data()));
    d.SpeedButton2->click(); // closing frees the pickers
    QVERIFY(!partnerPicker);
    QVERIFY(!warehousePicker);
    QVERIFY(messages.texts().isEmpty());
}

void TestDocumentSearch::closingFreesItsKindsWhoeverShowedThem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("warehousesFreed");
    QTest::newRow("purchase receipts") << "cgzh" << true;
    QTest::newRow("purchase orders") << "cgdd" << false;
}

// The search, closed without opening a picker, frees the partner and person
// pickers (and the receipts' the multi-warehouse chooser) that another open
// window showed: that window's next showing makes them anew. The kinds the
// search does not open (the department picker; the orders' warehouse
// chooser) stay that window's.
void TestDocumentSearch::closingFreesItsKindsWhoeverShowedThem()
{
    QFETCH(QString, kind);
    QFETCH(bool, warehousesFreed);
    DocumentListWindow list(KindWindows::Kind(kind));
    list.show();
    KeptPicker<Tsp_wldwselect_frm> partner;
    KeptPicker<Tsp_ryselect_frm> person;
    KeptPicker<Tsp_find_ck_select_frm> warehouses;
    KeptPicker<Tsp_bmselect_frm> department;
    // Shows a picker once, with an OnModal that closes it at once, and returns a guarded pointer
    // to the instance kept.
    const auto showOnce = [](auto &kept) {
        OnModal closing([](QWidget *) {});
        kept.pick();
        return QPointer<QObject>(kept.picker());
    };
    const QPointer<QObject> partnerShown = showOnce(partner), personShown = showOnce(person),
                            warehousesShown = showOnce(warehouses), departmentShown = showOnce(department);
    QVERIFY(partnerShown && personShown && warehousesShown && departmentShown);
    {
        DocumentSearchDialog d(&list);
        d.show();
        d.SpeedButton2->click(); // 退出&Q
    }
    // Once a picker is freed its QPointer is null, so whatever make() returns differs from it.
    QVERIFY(partner.make() != partnerShown.data());
    QVERIFY(person.make() != personShown.data());
    QCOMPARE(warehouses.make() != warehousesShown.data(), warehousesFreed);
    QVERIFY(static_cast<QObject *>(department.make()) == departmentShown.data());
}

void TestDocumentSearch::openedFromTheList()
{
    RegisterAllDocumentKinds();
    DocumentListWindow list(KindWindows::Kind("cgzh"));
    list.show();
    QVERIFY(list.SpeedButton5->isEnabled());
    QString opened;
    // Queued so it runs inside the modal loop the button starts. It searches for 李四 and then
    // closes the dialog so the click returns.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<DocumentSearchDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        opened = d->objectName();
        d->setText("Edit6", "李四");
        d->SpeedButton1->click();
        d->SpeedButton2->click();
    });
    list.SpeedButton5->click();
    QCOMPARE(opened, QStringLiteral("sp_cgzhglfind_frm"));
    // The search filled the list that opened it; 李四 is CJ03's staff name.
    QCOMPARE(Shown(list.ADOQuery1), QStringList{"CJ03"});
}

void TestDocumentSearch::otherKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("warehouseRefusal"); // empty: no warehouse box
    QTest::newRow("order") << "cgdd"
                           << QStringList{"单据编号", "备注%", "供应商编号", "供应商名称%", "经办人编号", "经办人姓名",
                                          "结帐方式", "审核", "作废", "订单日期", "付款期限"}
                           << "";
    QTest::newRow("requisition") << "cgsq"
                                 << QStringList{"单据编号", "备注%", "供应商编号", "供应商名称%", "经办人编号",
                                                "经办人姓名", "结帐方式", "审核", "作废", "申请部门", "申请日期"}
                                 << "";
    QTest::newRow("return") << "cgth"
                            << QStringList{"单据编号", "备注%", "供应商编号", "供应商名称%", "经办人编号", "经办人姓名",
                                           "结帐方式", "审核", "作废", "供应商单号%", "出库仓库", "退货日期"}
                            << "出库仓库不规范!";
    QTest::newRow("quotation") << "xsbj"
                               << QStringList{"单据编号", "备注%", "客户编号", "客户名称%", "经办人编号", "经办人姓名",
                                              "结帐方式", "审核", "作废", "报价日期"}
                               << "";
    QTest::newRow("sales order") << "xsdd"
                                 << QStringList{"单据编号", "备注%", "客户编号", "客户名称%", "经办人编号",
                                                "经办人姓名", "结帐方式", "审核", "作废", "客户单号%", "出货日期",
                                                "收款期限"}
                                 << "";
    QTest::newRow("shipment") << "xsch"
                              << QStringList{"单据编号", "备注%", "客户编号", "客户名称%", "经办人编号", "经办人姓名",
                                             "结帐方式", "审核", "作废", "客户单号%", "出库仓库", "出货日期",
                                             "收款期限"}
                              << "出库仓库不规范!";
}

void TestDocumentSearch::otherKinds()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, labels);
    QFETCH(QString, warehouseRefusal);
    const DocumentKind &k = Kind(qPrintable(kind));
    // Two documents of the kind's series, the second at noon on the day the end date names.
    InsertDocument(k, k.series + "01", {}, {{"wldwbh", "P1"}, {"kdrq", "2024-01-05"}});
    InsertDocument(k, k.series + "02", {}, {{"wldwbh", "P2"}, {"kdrq", "2024-01-06 12:00:00"}});
    DocumentListWindow list(k);
    list.show();
    MessageRecorder messages;
    DocumentSearchDialog d(&list);
    d.show();
    QCOMPARE(d.objectName(), "sp_" + kind + "glfind_frm");
    QStringList shown;
    for (const ReportCriterion &c : d.criteria())
        shown << c.label;
    QCOMPARE(shown, labels);
    // Only an end date is set. Both documents fall on or before it, the second inside that day.
    Fill(&d, {"DateTimePicker2=2024-01-06"});
    d.SpeedButton1->click();
    QCOMPARE(Shown(list.ADOQuery1), (QStringList{k.series + "02", k.series + "01"}));
    // The end date stays set, so the supplier code P1 narrows the result within it.
    Fill(&d, {"Edit3=P1"});
    d.SpeedButton1->click();
    QCOMPARE(Shown(list.ADOQuery1), QStringList{k.series + "01"});
    QVERIFY(messages.texts().isEmpty());
    if (!warehouseRefusal.isEmpty()) {
        // A list without its closing slash; kinds with a warehouse box refuse it with their own
        // message.
        Fill(&d, {"ComboBox120=/一号库"});
        d.SpeedButton1->click();
        QCOMPARE(messages.texts(), QStringList{warehouseRefusal});
    } else {
        // Kinds without a warehouse box have no ComboBox120 at all.
        QVERIFY(!d.combo("ComboBox120"));
    }
}

void TestDocumentSearch::requisitionDepartmentPrefix()
{
    const DocumentKind &k = Kind("cgsq");
    InsertDocument(k, "CS01", {}, {{"bmbh", "0001"}});
    InsertDocument(k, "CS02", {}, {{"bmbh", "00010001"}});
    InsertDocument(k, "CS03", {}, {{"bmbh", "0002"}});
    DocumentListWindow list(KindWindows::Kind("cgsq"));
    list.show();
    DocumentSearchDialog d(&list);
    d.show();
    // The department box only takes values picked through setPickedNode, not typed ones.
    QVERIFY(d.edit("Edit25")->isReadOnly());
    // The picked department and the ones below it.
    d.setPickedNode("Edit25", "0001", "采购部");
    d.SpeedButton1->click();
    // 0001 and 00010001 both start with the picked code; 0002 does not.
    QCOMPARE(Shown(list.ADOQuery1), (QStringList{"CS02", "CS01"}));
    // The root: no code, no name, no condition.
    d.setPickedNode("Edit25", "", "");
    d.SpeedButton1->click();
    QCOMPARE(Shown(list.ADOQuery1), (QStringList{"CS03", "CS02", "CS01"}));
}

// 多仓库 is a small flat button with an olive caption, beside the caption
// of its box where the box has its caption above it.
void TestDocumentSearch::warehousesButtonLook()
{
    QFETCH(QString, which);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    WarehouseDialog d = OpenWarehouseDialog(which);
    QVERIFY(d.dialog);
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    auto *button = d.dialog->findChild<QPushButton *>(QStringLiteral("SpeedButton81"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("多仓库"));
    // The button is drawn into an image so its pixels can be counted by colour.
    const QImage drawn = DrawnInk::Drawn(button);
    const int olive = DrawnInk::Count(drawn, DrawnInk::Olive);
    // More than 20 olive pixels count as an olive caption, and any black pixel fails the check.
    QVERIFY2(olive > 20, qPrintable(QStringLiteral("olive ink %1").arg(olive)));
    QCOMPARE(DrawnInk::Count(drawn, DrawnInk::Black), 0);
    // Flat: no frame along its edges.
    QCOMPARE(DrawnInk::OnTheEdges(drawn, d.dialog->palette().color(QPalette::Window)), 0);
    auto *list = d.dialog->findChild<QComboBox *>(box);
    QVERIFY(list);
    // The button is shorter than the box it serves.
    QVERIFY2(button->height() < list->height(),
             qPrintable(QStringLiteral("%1 high beside a list %2 high").arg(button->height()).arg(list->height())));
    if (caption.isEmpty())
        return;
    QLabel *label = nullptr;
    // The last label whose text equals the caption is the one used.
    for (QLabel *l : d.dialog->findChildren<QLabel *>())
        if (l->text() == caption)
            label = l;
    QVERIFY(label);
    const QRect c(label->mapTo(d.dialog, QPoint()), label->size());
    const QRect b(button->mapTo(d.dialog, QPoint()), button->size());
    // The button must begin to the right of the caption and less than 20 pixels away, with the two
    // vertical centres at most 3 pixels apart.
    QVERIFY2(b.left() > c.right() && b.left() - c.right() < 20 && qAbs(b.center().y() - c.center().y()) <= 3,
             qPrintable(QStringLiteral("caption at %1,%2 %3x%4, button at %5,%6")
                            .arg(c.x()).arg(c.y()).arg(c.width()).arg(c.height()).arg(b.x()).arg(b.y())));
}

// 多仓库 opens the warehouse chooser and puts its filter text into the box.
void TestDocumentSearch::warehousesButtonFillsTheBox()
{
    QFETCH(QString, which);
    QFETCH(QString, box);
    WarehouseDialog d = OpenWarehouseDialog(which);
    QVERIFY(d.dialog);
    auto *button = d.dialog->findChild<QPushButton *>(QStringLiteral("SpeedButton81"));
    QVERIFY(button);
    bool chooserShown = false;
    {
        // Runs inside the chooser's modal loop; the flag shows afterwards that the chooser, not
        // some other window, came up.
        OnModal pick([&chooserShown](QWidget *w) {
            auto *chooser = qobject_cast<Tsp_find_ck_select_frm *>(w);
            QVERIFY(chooser);
            chooserShown = true;
            chooser->SpeedButton3Click(); // every warehouse
            chooser->SpeedButton1Click();
        });
        button->click();
    }
    QVERIFY(chooserShown);
    // All three warehouses in name order, the same text as in pickersFillTheBoxes.
    QCOMPARE(d.dialog->findChild<QComboBox *>(box)->currentText(), QStringLiteral("/一号库/三号库/二号库/"));
}

QTEST_MAIN(TestDocumentSearch)
#include "tst_documentsearch.moc"
