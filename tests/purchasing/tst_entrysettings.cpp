// Entry settings: the dialog "设置" of the document kinds (its checks, the
// one-transaction save, showing the stored rows) and the reader the entry
// forms use (EntrySettings).
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "TestSupport.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/EntrySettings.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/DataSet.h"
#include "reference/sp_ryselect.h"
#include "KindWindows.h"
#include "shell/RegisterWindows.h"

using namespace fixture;

namespace {

// The dialog of a kind, shown (not modal) so that it reads its rows.
std::unique_ptr<EntrySettingsDialog> Open(const QString &kind)
{
    // Three kinds are built through KindWindows::Kind and every other code through the fixture's
    // Kind; in all branches the result is the same EntrySettingsDialog type, so callers can use
    // its members alike.
    std::unique_ptr<EntrySettingsDialog> d;
    if (kind == "cgzh")
        d = std::make_unique<EntrySettingsDialog>(KindWindows::Kind("cgzh"));
    else if (kind == "cgsq")
        d = std::make_unique<EntrySettingsDialog>(KindWindows::Kind("cgsq"));
    else if (kind == "cgdd")
        d = std::make_unique<EntrySettingsDialog>(KindWindows::Kind("cgdd"));
    else // kinds without a class of their own: the dialog under their form name
        d = std::make_unique<EntrySettingsDialog>(Kind(qPrintable(kind)));
    // The caller owns the dialog, so letting the returned pointer go out of scope is what ends one
    // dialog before a test opens the next one for the same kind.
    d->show();
    return d;
}

// Sets the controls named in "Edit1=RY01" entries (texts of edits and lists;
// "CheckBox3=Y" ticks, "RadioButton5=Y" chooses).
void Fill(QDialog *d, const QStringList &entries)
{
    // Each entry is split at its first '=' only, so "Edit3=" yields an empty value and clears the
    // field. A name with no matching control records a failure through QFAIL, which returns from
    // Fill alone; the calling test keeps running with that failure already recorded.
    for (const QString &e : entries) {
        const QString name = e.section('=', 0, 0);
        const QString value = e.section('=', 1);
        // Edits are searched first, then combo boxes, then check boxes, then radio buttons. For a
        // list, the text is typed with setEditText instead of choosing an index, so a value
        // missing from the list stays as typed and can reach the dialog's "not in list" check.
        if (auto *edit = d->findChild<QLineEdit *>(name))
            edit->setText(value);
        else if (auto *combo = d->findChild<QComboBox *>(name))
            combo->setEditText(value);
        else if (auto *box = d->findChild<QCheckBox *>(name))
            box->setChecked(value == "Y");
        else if (auto *radio = d->findChild<QRadioButton *>(name))
            radio->setChecked(value == "Y");
        else
            QFAIL(qPrintable("no control " + name));
    }
}

// One row of sp_kdszb as read back by Stored; exists stays false when no row has the key.
struct SettingRow {
    bool exists = false;
    QString mc, bt;
    // Kept as a QVariant rather than a string so the tests can tell a NULL sz (as written for the
    // contact item) from an empty string (as written for most empty fields).
    QVariant sz;
};

// Keys are the kind code, "gl_" and the item, e.g. "cgzh" + "gl_" + "jbr" gives "cgzhgl_jbr". Only
// the first matching row is read; with none, the default SettingRow comes back with empty texts
// and a null sz.
SettingRow Stored(const QString &gjz)
{
    SettingRow r;
    QSqlQuery q = Db::Exec("select mc, bt, sz from sp_kdszb where gjz=?", {gjz});
    if (q.next()) {
        r.exists = true;
        r.mc = q.value(0).toString();
        r.bt = q.value(1).toString();
        r.sz = q.value(2);
    }
    return r;
}

// Counts rows of every kind, so tests use it both to prove that nothing was written (0) and that a
// second save edited rows instead of appending duplicates.
int RowCount()
{
    return Value("select count(*) from sp_kdszb").toInt();
}

// Scans price codes 1 to 7 and returns the first whose button is checked, e.g. "5" after
// RadioButton5 was chosen. It returns an empty string when priceButton gives null for a code or no
// button is checked.
QString Checked(const EntrySettingsDialog &d)
{
    for (int code = 1; code <= 7; ++code)
        if (d.priceButton(code) && d.priceButton(code)->isChecked())
            return QString::number(code);
    return QString();
}

// Runs `step` on the first modal window that shows up (a picker).
class OnModal {
public:
    // Must be constructed before the click that opens the picker: that click only returns once the
    // modal window closes, and the 5 ms timer keeps firing inside the modal's own event loop,
    // which is where the step runs. Destroying the object destroys its timer, so scoping it in
    // braces limits it to one click.
    explicit OnModal(std::function<void(QWidget *)> step) : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            // Ticks before any modal window exists, or before it is shown, do nothing and leave
            // the timer polling.
            if (!w || !w->isVisible())
                return;
            // Stopped before the step runs, so the step runs once even if it opens another window
            // or takes several ticks.
            m_timer.stop();
            m_step(w);
            // If the step did not end the modal window, it is closed here so the blocked click can
            // return; an empty step therefore means "close the picker without choosing".
            if (w->isVisible())
                w->close();
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget *)> m_step;
    QTimer m_timer;
};

// Chooses the row whose `column` holds `code` in a person or partner picker.
void Choose(QWidget *w, const QString &column, const QString &code)
{
    // The window must be a MasterBrowser; otherwise QVERIFY records a failure and returns, and
    // OnModal then closes the window.
    auto *picker = qobject_cast<MasterBrowser *>(w);
    QVERIFY(picker);
    DataSet *ds = picker->ADOQuery1;
    // Looks for the first row whose column text equals the code exactly, makes it current and
    // presses the picker's choose button, which is how the code and name reach the dialog.
    for (int r = 0; r < ds->recordCount(); ++r)
        if (ds->valueAt(r, column).toString() == code) {
            ds->moveTo(r);
            picker->SpeedButton10Click(); // 选中&S
            return;
        }
    // Reached only when no row matched; OnModal still closes the picker afterwards, so the
    // dialog's fields stay unchanged.
    QFAIL(qPrintable("no row " + code));
}

} // namespace

// Data-driven slots come in pairs: QtTest runs the _data slot to build rows and then runs the slot
// of the same name once per row.
class TestEntrySettings : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and before each of its data rows, so every row starts from a
    // fresh application directory and freshly seeded tables.
    void init();
    void cleanup();

    void firstSaveWritesEveryItem_data();
    void firstSaveWritesEveryItem();
    void refusals_data();
    void refusals();
    void acceptedValuesStoredAsTyped_data();
    void acceptedValuesStoredAsTyped();
    void savedRowsShownAgain();
    void storedCodesShownButRefused();
    void unknownPriceCodeGivesKindDefault_data();
    void unknownPriceCodeGivesKindDefault();
    void contactKeepsItsValue();
    void failedSaveWritesNothing_data();
    void failedSaveWritesNothing();
    void departmentOfRequisitions();
    void pickersFillCodeAndName();
    void keys();
    void readerForEntryForms_data();
    void readerForEntryForms();
    void requiredCaptionColours();
    void registeredWithTheList();
    void ownItemsWrittenAndShown_data();
    void ownItemsWrittenAndShown();
    void ownItemsInOneTransaction();
    void ownCodeItem();
    void supportsOnlyItemsItCanShow();
    void ownItemsOfferSettingsWithTheSearch();

private:
    // Replaced in init and dropped in cleanup, so no rows written by one test are seen by the
    // next.
    std::unique_ptr<TestAppDir> m_app;
};

void TestEntrySettings::init()
{
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    Session();
    // RY01 is active and RY02 has ryty 'Y'; the refusal rows expect the 'Y' person to be rejected
    // as disabled.
    Exec("insert into sp_ryb (rybh, ryxm, ryty) values ('RY01', '张三', 'N'), ('RY02', '李四', 'Y')");
    // GYS01 is active and GYS02 has ty 'Y', giving the supplier and customer checks one usable and
    // one disabled partner.
    Exec("insert into sp_wldwb (wldwbh, wldwmc, ty) values ('GYS01', '大成供应', 'N'), ('GYS02', '停用供应', 'Y')");
    // "B库" lets tests type "b库" and see that list checks ignore letter case.
    Exec("insert into sp_ckb (ckbh, ckmc) values ('CK0001', '一号库'), ('CK0002', 'B库')");
    Exec("insert into sp_jzfsb (jzfs) values ('月结'), ('现金')");
    Exec("insert into sp_bmb (bmbh, bmmc) values ('0001', '采购部')");
    Exec("insert into sp_zffsb (zffs) values ('现金'), ('转账')");
    // "Cash户" lets the receipt rows type "cash户" and see the case-insensitive match stored as
    // typed.
    Exec("insert into sp_zhxxb (zhmc) values ('基本户'), ('Cash户')");
}

void TestEntrySettings::cleanup()
{
    // Ends the per-test application directory before the next init makes a new one.
    m_app.reset();
}

void TestEntrySettings::firstSaveWritesEveryItem_data()
{
    QTest::addColumn<QString>("kind");
    // Each entry is item:mc, so "jbr:经办人" expects a row with key kind + "gl_jbr" and caption 经办人;
    // the list length is also the expected row count.
    QTest::addColumn<QStringList>("rows"); // item:mc, in the order written
    // The price code a kind checks when nothing is stored: 2 for the purchasing kinds, 3 for
    // quotations, 6 for shipments.
    QTest::addColumn<QString>("price");
    QTest::newRow("receipt") << "cgzh"
                             << QStringList{"jbr:经办人", "ckmc:入库仓库", "wldw:供应商", "lxr:联系人",
                                            "hsl:税率(%)", "jzfs:结帐方式", "dj:单价"}
                             << "2";
    // Orders have no warehouse item, so six rows are expected instead of seven.
    QTest::newRow("order") << "cgdd"
                           << QStringList{"jbr:经办人", "wldw:供应商", "lxr:联系人", "hsl:税率(%)", "jzfs:结帐方式",
                                          "dj:单价"}
                           << "2";
    // Requisitions carry the requesting department in place of a warehouse.
    QTest::newRow("requisition") << "cgsq"
                                 << QStringList{"jbr:经办人", "sqbm:申请部门", "wldw:供应商", "lxr:联系人",
                                                "hsl:税率(%)", "jzfs:结帐方式", "dj:单价"}
                                 << "2";
    QTest::newRow("return") << "cgth"
                            << QStringList{"jbr:经办人", "ckmc:出库仓库", "wldw:供应商", "lxr:联系人", "hsl:税率(%)",
                                           "jzfs:结帐方式", "dj:单价"}
                            << "2";
    QTest::newRow("quotation") << "xsbj"
                               << QStringList{"jbr:经办人", "wldw:客户", "lxr:联系人", "hsl:税率(%)",
                                              "jzfs:结帐方式", "dj:单价"}
                               << "3";
    QTest::newRow("shipment") << "xsch"
                              << QStringList{"jbr:经办人", "ckmc:出库仓库", "wldw:客户", "lxr:联系人", "hsl:税率(%)",
                                             "jzfs:结帐方式", "dj:单价"}
                              << "6";
}

void TestEntrySettings::firstSaveWritesEveryItem()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, rows);
    QFETCH(QString, price);
    MessageRecorder messages;
    auto d = Open(kind);
    // The name is derived from the kind code, e.g. "cgzh" gives "sp_cgzhglsz_frm".
    QCOMPARE(d->objectName(), "sp_" + kind + "glsz_frm");
    QCOMPARE(d->windowTitle(), QStringLiteral("设置"));
    // Nothing stored: nothing ticked, empty fields, the kind's price button.
    for (QCheckBox *box : d->findChildren<QCheckBox *>())
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    for (QLineEdit *e : d->findChildren<QLineEdit *>())
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QCOMPARE(Checked(*d), price);

    // Saving with nothing filled in is accepted and writes every item of the kind.
    d->SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{"数据保存成功!"});
    QCOMPARE(messages.shown().first().caption, QStringLiteral("信息框"));
    // A successful save accepts the dialog, which closes it.
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(RowCount(), rows.size());
    for (const QString &r : rows) {
        // Strips the caption to build the key, e.g. "hsl:税率(%)" gives "cgzhgl_hsl" for the receipt
        // kind.
        const SettingRow stored = Stored(kind + "gl_" + r.section(':', 0, 0));
        QVERIFY2(stored.exists, qPrintable(r));
        QCOMPARE(stored.mc, r.section(':', 1));
        QCOMPARE(stored.bt, QStringLiteral("N"));
        // On a first save the price row holds the kind's default code, the contact row a NULL and
        // every other row an empty string.
        if (r.startsWith("dj:"))
            QCOMPARE(stored.sz.toString(), price);
        else if (r.startsWith("lxr:"))
            QVERIFY(stored.sz.isNull()); // no default contact is ever written
        else
            QCOMPARE(stored.sz.toString(), QString());
    }
    // A second save edits the same rows.
    auto again = Open(kind);
    // The second dialog reads the seven stored rows; saving again must update them, which the
    // unchanged count proves.
    again->SpeedButton1->click();
    QCOMPARE(RowCount(), rows.size());
}

void TestEntrySettings::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    // The object name of the control expected to hold focus after the refusal.
    QTest::addColumn<QString>("focus");
    QTest::newRow("unknown staff") << "cgzh" << QStringList{"Edit1=RY99"} << "人员信息中没有这个人员编号!" << "Edit1";
    QTest::newRow("disabled staff") << "cgzh" << QStringList{"Edit1=RY02"} << "这个人员信息已经被停用,不能再用!"
                                    << "Edit1";
    QTest::newRow("warehouse not listed") << "cgzh" << QStringList{"ComboBox120=三号库"}
                                          << "没有这个入库仓库,请从下拉框中选择!" << "ComboBox120";
    QTest::newRow("unknown supplier") << "cgzh" << QStringList{"Edit3=GYS99"} << "供应商信息中没有这个供应商编号!"
                                      << "Edit3";
    QTest::newRow("disabled supplier") << "cgzh" << QStringList{"Edit3=GYS02"}
                                       << "这个供应商编号已经被停用,不能再用!" << "Edit3";
    QTest::newRow("rate not a number") << "cgzh" << QStringList{"Edit91=abc"} << "您输入的不是小数类型的税率(%)!"
                                       << "Edit91";
    // "inf" parses as a floating-point number but is refused as not a decimal.
    QTest::newRow("rate infinite") << "cgzh" << QStringList{"Edit91=inf"} << "您输入的不是小数类型的税率(%)!"
                                   << "Edit91";
    // Together with the accepted "0" and "1000" rows, these bound the rate to 0 through 1000
    // inclusive.
    QTest::newRow("rate below zero") << "cgzh" << QStringList{"Edit91=-0.5"} << "税率(%)不能小于零!" << "Edit91";
    QTest::newRow("rate above 1000") << "cgzh" << QStringList{"Edit91=1000.5"} << "税率(%)不能大于1000!" << "Edit91";
    QTest::newRow("settlement not listed") << "cgzh" << QStringList{"ComboBox2=赊账"}
                                           << "没有这个结帐方式,请从下拉框中选择!" << "ComboBox2";
    // With several faults only the first in the dialog's check order is reported: staff, then
    // warehouse, then partner.
    QTest::newRow("staff checked first") << "cgzh" << QStringList{"Edit1=RY99", "ComboBox120=三号库", "Edit3=GYS99"}
                                         << "人员信息中没有这个人员编号!" << "Edit1";
    QTest::newRow("warehouse before partner") << "cgzh" << QStringList{"Edit1=RY01", "ComboBox120=三号库", "Edit3=GYS99"}
                                              << "没有这个入库仓库,请从下拉框中选择!" << "ComboBox120";
    QTest::newRow("issuing warehouse") << "cgth" << QStringList{"ComboBox120=三号库"}
                                       << "没有这个出库仓库,请从下拉框中选择!" << "ComboBox120";
    QTest::newRow("unknown customer") << "xsch" << QStringList{"Edit3=GYS99"} << "客户信息中没有这个客户编号!"
                                      << "Edit3";
    QTest::newRow("disabled customer") << "xsdd" << QStringList{"Edit3=GYS02"} << "这个客户编号已经被停用,不能再用!"
                                       << "Edit3";
    // Items of a kind's own: the transfer's two warehouses, the money kinds'
    // payment method and account.
    QTest::newRow("out-warehouse not listed") << "spdb" << QStringList{"ComboBox1=三号库"}
                                              << "没有这个出库仓库,请从下拉框中选择!" << "ComboBox1";
    QTest::newRow("in-warehouse not listed") << "spdb" << QStringList{"ComboBox1=一号库", "ComboBox2=三号库"}
                                             << "没有这个入库仓库,请从下拉框中选择!" << "ComboBox2";
    QTest::newRow("both not listed: out first") << "spdb" << QStringList{"ComboBox1=三号库", "ComboBox2=四号库"}
                                                << "没有这个出库仓库,请从下拉框中选择!" << "ComboBox1";
    QTest::newRow("same warehouses") << "spdb" << QStringList{"ComboBox1=一号库", "ComboBox2=一号库"}
                                     << "入库仓库与出库仓库不能为相同的仓库!" << "ComboBox2";
    // Warehouse names are compared without regard to letter case, so "B库" and "b库" count as the
    // same warehouse.
    QTest::newRow("same warehouses, other case") << "spdb" << QStringList{"ComboBox1=B库", "ComboBox2=b库"}
                                                 << "入库仓库与出库仓库不能为相同的仓库!" << "ComboBox2";
    QTest::newRow("transfer staff first") << "spdb" << QStringList{"Edit1=RY99", "ComboBox1=三号库"}
                                          << "人员信息中没有这个人员编号!" << "Edit1";
    QTest::newRow("payment method not listed") << "skd" << QStringList{"ComboBox67=支票"}
                                               << "没有这个支付方式,请从下拉框中选择!" << "ComboBox67";
    QTest::newRow("account not listed") << "fkd" << QStringList{"ComboBox68=一般户"}
                                        << "没有这个账户名称,请从下拉框中选择!" << "ComboBox68";
    QTest::newRow("method before account and partner")
        << "fkd" << QStringList{"ComboBox67=支票", "ComboBox68=一般户", "Edit3=GYS99"}
        << "没有这个支付方式,请从下拉框中选择!" << "ComboBox67";
    QTest::newRow("account before partner") << "skd" << QStringList{"ComboBox68=一般户", "Edit3=GYS99"}
                                            << "没有这个账户名称,请从下拉框中选择!" << "ComboBox68";
    // For the money kinds the partner message names a 往来单位 instead of a supplier or customer.
    QTest::newRow("unknown partner of money") << "skd" << QStringList{"ComboBox68=基本户", "Edit3=GYS99"}
                                              << "往来单位信息中没有这个往来单位编号!" << "Edit3";
}

void TestEntrySettings::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    MessageRecorder messages;
    auto d = Open(kind);
    // The window must be active, or focusWidget would not reflect where the refusal put the
    // cursor.
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    Fill(d.get(), fields);
    d->SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{message});
    // A null focus widget compares as an empty name, so the row fails with a readable value
    // instead of crashing.
    QCOMPARE(d->focusWidget() ? d->focusWidget()->objectName() : QString(), focus);
    QVERIFY(d->isVisible());
    // No row is written even for fields that would pass, so every check runs before any write.
    QCOMPARE(RowCount(), 0);
}

void TestEntrySettings::acceptedValuesStoredAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::newRow("rate 1000") << "Edit91" << "1000" << "cgzhgl_hsl";
    QTest::newRow("rate 0") << "Edit91" << "0" << "cgzhgl_hsl";
    // The text is stored as typed; "17.0" is not turned into "17".
    QTest::newRow("rate kept as typed") << "Edit91" << "17.0" << "cgzhgl_hsl";
    // Accepted because list matching ignores case, yet stored in the typed case "b库" and not as
    // "B库".
    QTest::newRow("warehouse in other case") << "ComboBox120" << "b库" << "cgzhgl_ckmc";
    QTest::newRow("settlement listed") << "ComboBox2" << "现金" << "cgzhgl_jzfs";
}

void TestEntrySettings::acceptedValuesStoredAsTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    MessageRecorder messages;
    auto d = Open("cgzh");
    Fill(d.get(), {field + "=" + typed});
    d->SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{"数据保存成功!"});
    QCOMPARE(Stored(key).sz.toString(), typed);
}

void TestEntrySettings::savedRowsShownAgain()
{
    MessageRecorder messages;
    {
        auto d = Open("cgzh");
        // RadioButton5 picks price code 5; CheckBox2 stays unticked, which the warehouse row's bt
        // of 'N' reflects.
        Fill(d.get(), {"CheckBox1=Y", "CheckBox3=Y", "CheckBox4=Y", "CheckBox5=Y", "CheckBox6=Y", "Edit1=RY01",
                       "ComboBox120=一号库", "Edit3=GYS01", "Edit91=13", "ComboBox2=月结", "RadioButton5=Y"});
        d->SpeedButton1->click();
        QCOMPARE(messages.last(), QStringLiteral("数据保存成功!"));
        // A successful save leaves the looked-up names in place: the person's name for RY01 and
        // the supplier's name for GYS01.
        QCOMPARE(d->Edit2->text(), QStringLiteral("张三"));
        QCOMPARE(d->Edit4->text(), QStringLiteral("大成供应"));
    }
    QCOMPARE(Stored("cgzhgl_jbr").bt, QStringLiteral("Y"));
    QCOMPARE(Stored("cgzhgl_jbr").sz.toString(), QStringLiteral("RY01"));
    QCOMPARE(Stored("cgzhgl_ckmc").bt, QStringLiteral("N"));
    QCOMPARE(Stored("cgzhgl_wldw").sz.toString(), QStringLiteral("GYS01"));
    QCOMPARE(Stored("cgzhgl_lxr").bt, QStringLiteral("Y"));
    // The price item is written with bt 'N' even though five boxes were ticked.
    QCOMPARE(Stored("cgzhgl_dj").bt, QStringLiteral("N"));
    QCOMPARE(Stored("cgzhgl_dj").sz.toString(), QStringLiteral("5"));

    // A second dialog must rebuild every control from the stored rows, including the names looked
    // up from the codes.
    auto d = Open("cgzh");
    for (auto *box : {d->CheckBox1, d->CheckBox3, d->CheckBox4, d->CheckBox5, d->CheckBox6})
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(d->Edit1->text(), QStringLiteral("RY01"));
    QCOMPARE(d->Edit2->text(), QStringLiteral("张三"));
    QCOMPARE(d->ComboBox120->currentText(), QStringLiteral("一号库"));
    QCOMPARE(d->Edit3->text(), QStringLiteral("GYS01"));
    QCOMPARE(d->Edit4->text(), QStringLiteral("大成供应"));
    QCOMPARE(d->Edit91->text(), QStringLiteral("13"));
    QCOMPARE(d->ComboBox2->currentText(), QStringLiteral("月结"));
    QCOMPARE(Checked(*d), QStringLiteral("5"));

    // Clearing the supplier and unticking a box stores exactly that.
    Fill(d.get(), {"Edit3=", "CheckBox5=N"});
    d->SpeedButton1->click();
    QCOMPARE(Stored("cgzhgl_wldw").sz.toString(), QString());
    QCOMPARE(Stored("cgzhgl_wldw").bt, QStringLiteral("Y"));
    QCOMPARE(Stored("cgzhgl_hsl").bt, QStringLiteral("N"));
    // Still seven rows: a later save edits rows and does not append.
    QCOMPARE(RowCount(), 7);
}

void TestEntrySettings::storedCodesShownButRefused()
{
    // A disabled person shows with the name, a vanished partner with none;
    // both are refused at saving until changed.
    Exec("insert into sp_kdszb (gjz, mc, bt, sz) values ('cgzhgl_jbr', '经办人', 'Y', 'RY02'),"
         " ('cgzhgl_wldw', '供应商', 'N', 'GYS77')");
    MessageRecorder messages;
    auto d = Open("cgzh");
    // A disabled person's code still finds a name when the dialog opens, while GYS77, absent from
    // the partner table, shows none.
    QCOMPARE(d->Edit2->text(), QStringLiteral("李四"));
    QCOMPARE(d->Edit4->text(), QString());
    d->SpeedButton1->click();
    QCOMPARE(messages.last(), QStringLiteral("这个人员信息已经被停用,不能再用!"));
    // An empty person code passes, which moves the refusal on to the vanished supplier.
    d->Edit1->clear();
    d->SpeedButton1->click();
    QCOMPARE(messages.last(), QStringLiteral("供应商信息中没有这个供应商编号!"));
    // Both refused saves wrote nothing, so the stored disabled code is still there.
    QCOMPARE(Stored("cgzhgl_jbr").sz.toString(), QStringLiteral("RY02"));
}

void TestEntrySettings::unknownPriceCodeGivesKindDefault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // Any stored code outside 1 to 7, or an empty one, selects the kind's default; "7" is within
    // range and kept.
    QTest::newRow("receipt 9") << "cgzh" << "9" << "2";
    QTest::newRow("receipt empty") << "cgzh" << "" << "2";
    QTest::newRow("receipt 7") << "cgzh" << "7" << "7";
    QTest::newRow("shipment 9") << "xsch" << "9" << "6";
    QTest::newRow("quotation 0") << "xsbj" << "0" << "3";
}

void TestEntrySettings::unknownPriceCodeGivesKindDefault()
{
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    Exec("insert into sp_kdszb (gjz, mc, bt, sz) values (?, '单价', 'N', ?)", {kind + "gl_dj", stored});
    MessageRecorder messages;
    auto d = Open(kind);
    QCOMPARE(Checked(*d), expected);
    // Saving writes the code the dialog shows, so an invalid stored code is replaced by the
    // default.
    d->SpeedButton1->click();
    QCOMPARE(Stored(kind + "gl_dj").sz.toString(), expected);
}

void TestEntrySettings::contactKeepsItsValue()
{
    // The contact item has no field in the dialog, so only its bt may change; the stored value
    // must survive a save.
    Exec("insert into sp_kdszb (gjz, mc, bt, sz) values ('cgzhgl_lxr', '联系人', 'N', '老王')");
    MessageRecorder messages;
    auto d = Open("cgzh");
    d->CheckBox4->setChecked(true);
    d->SpeedButton1->click();
    QCOMPARE(Stored("cgzhgl_lxr").bt, QStringLiteral("Y"));
    QCOMPARE(Stored("cgzhgl_lxr").sz.toString(), QStringLiteral("老王"));
}

void TestEntrySettings::failedSaveWritesNothing_data()
{
    // True runs a successful save first, so the failing save updates existing rows; false makes it
    // insert rows into an empty table.
    QTest::addColumn<bool>("stored"); // rows exist before (edited) or not (appended)
    QTest::newRow("first save") << false;
    QTest::newRow("later save") << true;
}

void TestEntrySettings::failedSaveWritesNothing()
{
    QFETCH(bool, stored);
    MessageRecorder messages;
    if (stored) {
        auto first = Open("cgzh");
        Fill(first.get(), {"Edit1=RY01", "CheckBox1=Y"});
        first->SpeedButton1->click();
        QCOMPARE(messages.last(), QStringLiteral("数据保存成功!"));
    }
    // The last row written fails; every row before it must be undone.
    Exec(QStringLiteral("create trigger fail_dj before %1 on sp_kdszb when new.gjz = 'cgzhgl_dj' "
                        "begin select raise(abort, 'forced'); end")
             .arg(stored ? "update" : "insert"));
    auto d = Open("cgzh");
    // Every value differs from what a first save stored, so any row left written by the failed
    // save would show up below.
    Fill(d.get(), {"Edit1=", "CheckBox1=N", "CheckBox3=Y", "Edit91=9"});
    // Clears earlier messages so that only the failed save's message is compared.
    messages.clear();
    d->SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{"保存数据时出现错误!"});
    QVERIFY(d->isVisible());
    QCOMPARE(d->Edit91->text(), QStringLiteral("9")); // the values stay for another try
    if (stored) {
        // All seven rows still hold the first save's values: the person RY01 with bt 'Y', the
        // partner with bt 'N' and an empty rate, so the rows written before the price row were
        // rolled back together with it.
        QCOMPARE(RowCount(), 7);
        QCOMPARE(Stored("cgzhgl_jbr").sz.toString(), QStringLiteral("RY01"));
        QCOMPARE(Stored("cgzhgl_jbr").bt, QStringLiteral("Y"));
        QCOMPARE(Stored("cgzhgl_wldw").bt, QStringLiteral("N"));
        QCOMPARE(Stored("cgzhgl_hsl").sz.toString(), QString());
    } else {
        QCOMPARE(RowCount(), 0);
    }
    // Once the fault is gone the same values save.
    Exec("drop trigger fail_dj");
    // The same dialog, still open with its values, saves once the trigger is gone.
    d->SpeedButton1->click();
    QCOMPARE(messages.last(), QStringLiteral("数据保存成功!"));
    QCOMPARE(Stored("cgzhgl_hsl").sz.toString(), QStringLiteral("9"));
}

void TestEntrySettings::departmentOfRequisitions()
{
    // A stored department for requisitions, marked required.
    Exec("insert into sp_kdszb (gjz, mc, bt, sz) values ('cgsqgl_sqbm', '申请部门', 'Y', '0001')");
    MessageRecorder messages;
    {
        auto d = Open("cgsq");
        // In the requisition dialog CheckBox2 holds the department's bt, and the department name
        // shows in a read-only field while departmentCode keeps the code for saving.
        QVERIFY(d->CheckBox2->isChecked());
        QCOMPARE(d->Edit25->text(), QStringLiteral("采购部"));
        QCOMPARE(d->departmentCode(), QStringLiteral("0001"));
        QVERIFY(d->Edit25->isReadOnly());
        d->SpeedButton1->click();
        QCOMPARE(Stored("cgsqgl_sqbm").sz.toString(), QStringLiteral("0001"));
    }
    // A department that no longer exists is dropped at the next save.
    Exec("delete from sp_bmb");
    auto d = Open("cgsq");
    QCOMPARE(d->Edit25->text(), QString());
    d->SpeedButton1->click();
    QCOMPARE(Stored("cgsqgl_sqbm").sz.toString(), QString());
}

void TestEntrySettings::pickersFillCodeAndName()
{
    // A third supplier, so picking must change the fields rather than find values already there.
    Exec("insert into sp_wldwb (wldwbh, wldwmc, ty) values ('GYS05', '五号供应', 'N')");
    auto d = Open("cgzh");
    {
        // Scoped in braces so its timer is destroyed before the next picker opens.
        OnModal pick([](QWidget *w) { Choose(w, "rybh", "RY01"); });
        d->SpeedButton5->click();
    }
    QCOMPARE(d->Edit1->text(), QStringLiteral("RY01"));
    QCOMPARE(d->Edit2->text(), QStringLiteral("张三"));
    {
        OnModal pick([](QWidget *w) { Choose(w, "wldwbh", "GYS05"); });
        d->SpeedButton6->click();
    }
    QCOMPARE(d->Edit3->text(), QStringLiteral("GYS05"));
    QCOMPARE(d->Edit4->text(), QStringLiteral("五号供应"));
    {
        // Closing the picker without a choice changes nothing.
        OnModal close([](QWidget *) {});
        d->SpeedButton6->click();
    }
    QCOMPARE(d->Edit3->text(), QStringLiteral("GYS05"));
    // QPointer turns null when its object is deleted, which lets the test see whether closing the
    // dialog freed each picker it kept.
    QPointer<Tsp_ryselect_frm> personPicker = d->PersonPicker.picker();
    QPointer<Tsp_wldwselect_frm> partnerPicker = d->PartnerPicker.picker();
    QVERIFY(personPicker && partnerPicker);
    // Both pointers must be null right after this click returns.
    d->SpeedButton2->click(); // closing frees both pickers
    QVERIFY(!personPicker);
    QVERIFY(!partnerPicker);
}

void TestEntrySettings::keys()
{
    MessageRecorder messages;
    {
        // Esc closes without saving.
        auto d = Open("cgzh");
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        d->Edit91->setFocus();
        // Escape in an edit closes the dialog without saving.
        QTest::keyClick(d->Edit91, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(RowCount(), 0);
    }
    {
        // Enter in a list with its drop-down open chooses, it does not save.
        auto d = Open("cgzh");
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        d->ComboBox2->showPopup();
        // Waits until the drop-down is really shown before sending the key to its view.
        QTRY_VERIFY(d->ComboBox2->view()->isVisible());
        // Return on the open list picks an entry; it must not save or show a message.
        QTest::keyClick(d->ComboBox2->view(), Qt::Key_Return);
        QCOMPARE(RowCount(), 0);
        QVERIFY(messages.texts().isEmpty());
        // Enter in an edit saves.
        d->Edit91->setFocus();
        // Return in an edit saves with the same result as the save button, writing seven rows and
        // closing the dialog.
        QTest::keyClick(d->Edit91, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"数据保存成功!"});
        QCOMPARE(RowCount(), 7);
        QVERIFY(!d->isVisible());
    }
}

void TestEntrySettings::readerForEntryForms_data()
{
    QTest::addColumn<QString>("kind");
    // "-" means no price row is seeded for the kind.
    QTest::addColumn<QString>("djRow"); // "-": no row
    QTest::addColumn<QString>("price");
    QTest::newRow("receipt without row") << "cgzh" << "-" << "2";
    QTest::newRow("receipt 4") << "cgzh" << "4" << "4";
    // Unlike the dialog, which shows the kind's default for an empty code, the reader returns the
    // empty stored code as it is.
    QTest::newRow("receipt empty code: fallback") << "cgzh" << "" << "";
    QTest::newRow("shipment without row") << "xsch" << "-" << "6";
    QTest::newRow("quotation without row") << "xsbj" << "-" << "3";
    // Stocktaking defaults to price code 2 when no row exists.
    QTest::newRow("stocktaking without row") << "sppd" << "-" << "2";
}

void TestEntrySettings::readerForEntryForms()
{
    QFETCH(QString, kind);
    QFETCH(QString, djRow);
    QFETCH(QString, price);
    // A required person with a code and an optional contact with a NULL value, under the kind's
    // own keys.
    Exec("insert into sp_kdszb (gjz, mc, bt, sz) values (?, '经办人', 'Y', 'RY01'), (?, '联系人', 'N', null)",
         {kind + "gl_jbr", kind + "gl_lxr"});
    // Another kind's price row, which must not change this kind's price code.
    Exec("insert into sp_kdszb (gjz, mc, bt, sz) values ('cgddgl_dj', '单价', 'N', '5')"); // another kind's row
    if (djRow != "-")
        Exec("insert into sp_kdszb (gjz, mc, bt, sz) values (?, '单价', 'N', ?)", {kind + "gl_dj", djRow});
    bool ok = false;
    const EntrySettings s = EntrySettings::Load(kind, &ok);
    QVERIFY(ok);
    QVERIFY(s.required("jbr"));
    QCOMPARE(s.defaultValue("jbr"), QStringLiteral("RY01"));
    // The contact row exists for every kind here, but has reports it only for kinds that have the
    // contact item.
    QCOMPARE(s.has("lxr"), kind != "sppd"); // stocktaking has no contact item
    QVERIFY(!s.required("lxr"));
    // With no rate row the item is neither present nor required.
    QVERIFY(!s.has("hsl"));
    QVERIFY(!s.required("hsl"));
    QCOMPARE(s.priceSourceCode(), price);

    // Requisitions for use carry no price.
    QCOMPARE(EntrySettings::Load(QStringLiteral("lyd")).priceSourceCode(), QString());
}

void TestEntrySettings::requiredCaptionColours()
{
    QLabel label("经办人编号");
    // Required captions turn red, optional ones blue.
    PaintRequiredCaption(&label, true);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    PaintRequiredCaption(&label, false);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

void TestEntrySettings::registeredWithTheList()
{
    RegisterAllDocumentKinds();
    DocumentListWindow list(KindWindows::Kind("cgzh"));
    list.show();
    QVERIFY(list.SpeedButton12->isEnabled());
    QVERIFY(list.SpeedButton5->isEnabled());
    // The registry builds the settings dialog for the list's kind; the same call with the Search
    // role gives the search dialog.
    std::unique_ptr<QDialog> settings(DocumentDialogs::create("cgzh", DocumentDialogRole::Settings, &list));
    QVERIFY(qobject_cast<EntrySettingsDialog *>(settings.get()));
    QCOMPARE(settings->objectName(), QStringLiteral("sp_cgzhglsz_frm"));
    std::unique_ptr<QDialog> search(DocumentDialogs::create("cgzh", DocumentDialogRole::Search, &list));
    QVERIFY(qobject_cast<DocumentSearchDialog *>(search.get()));
    QCOMPARE(search->objectName(), QStringLiteral("sp_cgzhglfind_frm"));
    // Every kind with a search has its settings too (the generic dialogs
    // where it has no class of its own); a kind without one has neither.
    for (const KindDefinition &kind : AllKindDefinitions()) {
        const bool searched = !DocumentSearchCriteria(kind).isEmpty();
        QCOMPARE(DocumentDialogs::hasFactory(kind.code, DocumentDialogRole::Settings), searched);
        QCOMPARE(DocumentDialogs::hasFactory(kind.code, DocumentDialogRole::Search), searched);
        if (!searched)
            continue;
        std::unique_ptr<QDialog> dialog(DocumentDialogs::create(kind.code, DocumentDialogRole::Settings, &list));
        // Each settings dialog is named from the kind's form name with "glsz".
        QCOMPARE(dialog->objectName(), kind.formName("glsz"));
    }
}

// Texts of the named controls: an edit's or list's text, "Y"/"N" of a box.
QString Shown(QDialog *d, const QString &name)
{
    if (auto *edit = d->findChild<QLineEdit *>(name))
        return edit->text();
    if (auto *combo = d->findChild<QComboBox *>(name))
        return combo->currentText();
    if (auto *box = d->findChild<QCheckBox *>(name))
        return box->isChecked() ? "Y" : "N";
    return "<none>";
}

void TestEntrySettings::ownItemsWrittenAndShown_data()
{
    QTest::addColumn<QString>("kind");
    // Check boxes found in GroupBox1, in child order, each as name:text.
    QTest::addColumn<QStringList>("boxes");    // the 必填项 check boxes, in order: name:text
    QTest::addColumn<QStringList>("captions"); // field:caption
    QTest::addColumn<QStringList>("fields");
    // An empty sz after the last '|' means an empty string is expected, not NULL.
    QTest::addColumn<QStringList>("rows"); // item|mc|bt|sz ("<null>": no sz), in the order written
    // For the transfer kind the price row is still written, holding the default code 2.
    QTest::newRow("transfer") << "spdb" << QStringList{"CheckBox1:经办人"}
                              << QStringList{"ComboBox1:出库仓库", "ComboBox2:入库仓库"}
                              << QStringList{"CheckBox1=Y", "Edit1=RY01", "ComboBox1=一号库", "ComboBox2=b库"}
                              << QStringList{"jbr|经办人|Y|RY01", "ckck|出库仓库|N|一号库", "rkck|入库仓库|N|b库",
                                             "dj|单价|N|2"};
    // Only the in-warehouse is filled; an empty out-warehouse passes and is stored empty.
    QTest::newRow("transfer, in-warehouse alone")
        << "spdb" << QStringList{"CheckBox1:经办人"} << QStringList{"ComboBox2:入库仓库"}
        << QStringList{"ComboBox2=一号库"}
        << QStringList{"jbr|经办人|N|", "ckck|出库仓库|N|", "rkck|入库仓库|N|一号库", "dj|单价|N|2"};
    // "cash户" passes against the listed "Cash户" and is stored in the typed case; the contact is
    // written with a NULL value.
    QTest::newRow("receipt") << "skd"
                             << QStringList{"CheckBox1:经办人", "CheckBox67:支付方式", "CheckBox68:账户名称",
                                            "CheckBox3:往来单位", "CheckBox4:联系人"}
                             << QStringList{"ComboBox67:支付方式", "ComboBox68:账户名称", "Edit3:往来单位编号"}
                             << QStringList{"CheckBox67=Y", "ComboBox67=现金", "ComboBox68=cash户", "CheckBox3=Y",
                                            "Edit3=GYS01", "CheckBox4=Y"}
                             << QStringList{"jbr|经办人|N|", "zffs|支付方式|Y|现金", "zhmc|账户名称|N|cash户",
                                            "wldw|往来单位|Y|GYS01", "lxr|联系人|Y|<null>"};
    QTest::newRow("payment") << "fkd"
                             << QStringList{"CheckBox1:经办人", "CheckBox67:支付方式", "CheckBox68:账户名称",
                                            "CheckBox3:往来单位", "CheckBox4:联系人"}
                             << QStringList{"ComboBox68:账户名称"}
                             << QStringList{"CheckBox68=Y", "ComboBox68=基本户", "ComboBox67=转账"}
                             << QStringList{"jbr|经办人|N|", "zffs|支付方式|N|转账", "zhmc|账户名称|Y|基本户",
                                            "wldw|往来单位|N|", "lxr|联系人|N|<null>"};
}

void TestEntrySettings::ownItemsWrittenAndShown()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, rows);
    MessageRecorder messages;
    {
        auto d = Open(kind);
        QCOMPARE(d->objectName(), "sp_" + kind + "glsz_frm");
        QStringList shownBoxes;
        // findChildren returns children in creation order, so this also checks the order of the
        // boxes.
        for (QCheckBox *box : d->findChild<QWidget *>("GroupBox1")->findChildren<QCheckBox *>())
            shownBoxes << box->objectName() + ":" + box->text();
        QCOMPARE(shownBoxes, boxes);
        for (const QString &c : captions) {
            QLabel *label = d->caption(c.section(':', 0, 0));
            QVERIFY2(label, qPrintable(c));
            QCOMPARE(label->text(), c.section(':', 1));
        }
        // The lists hold their table's rows.
        if (auto *list = d->findChild<QComboBox *>(kind == "spdb" ? "ComboBox1" : "ComboBox68"))
            QCOMPARE(list->count(), 2);
        Fill(d.get(), fields);
        d->SpeedButton1->click();
        QCOMPARE(messages.texts(), QStringList{"数据保存成功!"});
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }
    QCOMPARE(RowCount(), rows.size());
    for (const QString &r : rows) {
        const QStringList p = r.split('|');
        const SettingRow stored = Stored(kind + "gl_" + p.at(0));
        QVERIFY2(stored.exists, qPrintable(r));
        QCOMPARE(stored.mc, p.at(1));
        QCOMPARE(stored.bt, p.at(2));
        if (p.at(3) == "<null>")
            QVERIFY(stored.sz.isNull());
        else
            QCOMPARE(stored.sz.toString(), p.at(3));
    }
    // Opened again, the dialog shows what was written.
    auto again = Open(kind);
    // Every field set above must show its value again, including values that differ in case from
    // the list entries.
    for (const QString &f : fields)
        QCOMPARE(Shown(again.get(), f.section('=', 0, 0)), f.section('=', 1));
}

void TestEntrySettings::ownItemsInOneTransaction()
{
    // A stored out-warehouse row: shown, and its bt (no box for it) left as it is.
    Exec("insert into sp_kdszb (gjz, mc, bt, sz) values ('spdbgl_ckck', '出库仓库', 'Y', 'B库')");
    // Only an insert of the price row fails, so the update of the stored out-warehouse row must be
    // undone with it.
    Exec("create trigger fail_dj before insert on sp_kdszb when new.gjz = 'spdbgl_dj' "
         "begin select raise(abort, 'forced'); end");
    MessageRecorder messages;
    auto d = Open("spdb");
    QCOMPARE(Shown(d.get(), "ComboBox1"), QStringLiteral("B库"));
    Fill(d.get(), {"CheckBox1=Y", "ComboBox1=一号库", "ComboBox2=B库"});
    d->SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{"保存数据时出现错误!"});
    QVERIFY(d->isVisible());
    // Only the row stored before the failed save remains, with its old value.
    QCOMPARE(RowCount(), 1);
    QCOMPARE(Stored("spdbgl_ckck").sz.toString(), QStringLiteral("B库"));
    Exec("drop trigger fail_dj");
    d->SpeedButton1->click();
    QCOMPARE(messages.last(), QStringLiteral("数据保存成功!"));
    // After the retry the four items of the transfer are stored, and the out-warehouse row keeps
    // bt 'Y' while taking the new value.
    QCOMPARE(RowCount(), 4);
    QCOMPARE(Stored("spdbgl_ckck").sz.toString(), QStringLiteral("一号库"));
    QCOMPARE(Stored("spdbgl_ckck").bt, QStringLiteral("Y"));
    QCOMPARE(Stored("spdbgl_rkck").sz.toString(), QStringLiteral("B库"));
}

namespace {

// A code item with its picker, on a copy of the transfer kind.
OwnEntryItem ManagerItem()
{
    // Describes a code item with a caption, a field and a read-only name field; the lookup selects
    // the name and the disabled flag of a person by code.
    OwnEntryItem own;
    own.item = "fzr";
    own.caption = "负责人";
    own.checkBox = "CheckBox40";
    own.field = "Edit40";
    own.fieldCaption = "负责人编号";
    own.type = OwnEntryItem::Field::Code;
    own.lookupSql = "select ryxm, ryty from sp_ryb where rybh = ? limit 1";
    own.unknownMessage = "没有这个负责人!";
    own.disabledMessage = "这个负责人已经停用!";
    own.pickerButton = "SpeedButton40";
    own.nameField = "Edit41";
    own.nameCaption = "负责人姓名";
    // Sets RY01 and 张三 and reports success without showing a window, so pressing the picker button
    // needs no OnModal.
    own.pick = [](QString *code, QString *name) {
        *code = "RY01";
        *name = "张三";
        return true;
    };
    return own;
}

} // namespace

void TestEntrySettings::ownCodeItem()
{
    // Counts calls of the item's freePicker hook.
    int freed = 0;
    DocumentKind kind = Kind("spdb");
    // The own item sits between the standard person and price items in the kind's item list.
    kind.entrySettingItems = {"jbr", "fzr", "dj"};
    kind.ownEntryItems = {ManagerItem()};
    // Set on the kind's own copy after ManagerItem returns, so the lambda refers to this test's
    // counter.
    kind.ownEntryItems[0].freePicker = [&freed] { ++freed; };
    QVERIFY(EntrySettingsDialog::Supports(kind));
    // A required manager whose code belongs to the disabled person RY02.
    Exec("insert into sp_kdszb (gjz, mc, bt, sz) values ('spdbgl_fzr', '负责人', 'Y', 'RY02')");
    MessageRecorder messages;
    EntrySettingsDialog d(kind);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(Shown(&d, "CheckBox40"), QStringLiteral("Y"));
    QCOMPARE(Shown(&d, "Edit40"), QStringLiteral("RY02"));
    // The name field shows the person found for the code even though that person is disabled.
    QCOMPARE(Shown(&d, "Edit41"), QStringLiteral("李四")); // shown, refused only on saving
    QVERIFY(d.findChild<QLineEdit *>("Edit41")->isReadOnly());
    QCOMPARE(d.caption("Edit40")->text(), QStringLiteral("负责人编号"));
    d.SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{"这个负责人已经停用!"});
    // The refusal puts focus on the item's code field.
    QCOMPARE(d.focusWidget()->objectName(), QStringLiteral("Edit40"));
    Fill(&d, {"Edit40=RY99"});
    messages.clear();
    d.SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{"没有这个负责人!"});
    // Both refused saves wrote nothing; only the seeded row exists.
    QCOMPARE(Stored("spdbgl_fzr").sz.toString(), QStringLiteral("RY02"));
    QCOMPARE(RowCount(), 1);
    // The picker fills code and name.
    d.findChild<QPushButton *>("SpeedButton40")->click();
    QCOMPARE(Shown(&d, "Edit40"), QStringLiteral("RY01"));
    QCOMPARE(Shown(&d, "Edit41"), QStringLiteral("张三"));
    messages.clear();
    d.SpeedButton1->click();
    QCOMPARE(messages.texts(), QStringList{"数据保存成功!"});
    QCOMPARE(Stored("spdbgl_fzr").sz.toString(), QStringLiteral("RY01"));
    QCOMPARE(Stored("spdbgl_fzr").bt, QStringLiteral("Y"));
    QCOMPARE(Stored("spdbgl_fzr").mc, QStringLiteral("负责人"));
    // Exactly one call: the picker freed when the dialog closes after the successful save.
    QCOMPARE(freed, 1); // the picker it opened is freed as it closes
}

void TestEntrySettings::supportsOnlyItemsItCanShow()
{
    const DocumentKind base = Kind("spdb");
    QVERIFY(EntrySettingsDialog::Supports(base));
    // Each entry changes one detail of a copy of the transfer kind; Supports must refuse every
    // such copy, while the unchanged base is accepted.
    const QVector<QPair<const char *, std::function<void(DocumentKind &)>>> faults = {
        {"item not described", [](DocumentKind &k) { k.ownEntryItems.removeLast(); }},
        {"list without its message", [](DocumentKind &k) { k.ownEntryItems[0].notInList.clear(); }},
        {"list without its rows", [](DocumentKind &k) { k.ownEntryItems[0].listSql.clear(); }},
        {"no field", [](DocumentKind &k) { k.ownEntryItems[0].field.clear(); }},
        {"different from an item the kind lacks", [](DocumentKind &k) { k.ownEntryItems[1].differentFrom = "ckmc"; }},
        {"same warehouses without a message", [](DocumentKind &k) { k.ownEntryItems[1].sameMessage.clear(); }},
        {"standard item restated", [](DocumentKind &k) {
             // Rate is a standard item; also describing it as an own list item must be refused.
             k.entrySettingItems << "hsl";
             k.ownEntryItems << OwnListItem("hsl", "税率", {}, "ComboBox9", "select 1");
         }},
        {"code item without picker", [](DocumentKind &k) {
             k.entrySettingItems << "fzr";
             k.ownEntryItems << ManagerItem();
             // A code item needs both a picker and a lookup; each of the next two entries takes
             // one away.
             k.ownEntryItems.last().pick = nullptr;
         }},
        {"code item without look-up", [](DocumentKind &k) {
             k.entrySettingItems << "fzr";
             k.ownEntryItems << ManagerItem();
             k.ownEntryItems.last().lookupSql.clear();
         }},
    };
    for (const auto &fault : faults) {
        // A fresh copy for each fault, so every entry tests a single change.
        DocumentKind kind = base;
        fault.second(kind);
        QVERIFY2(!EntrySettingsDialog::Supports(kind), fault.first);
    }
}

void TestEntrySettings::ownItemsOfferSettingsWithTheSearch()
{
    // Once a kind with own items offers a search, its settings are offered
    // with it: the generic dialog under the kind's form name.
    for (const char *code : {"spdb", "skd", "fkd"}) {
        // Each of these kinds must be supported before its search is switched on.
        KindDefinition definition = Kind(code);
        QVERIFY2(EntrySettingsDialog::Supports(definition), code);
        // Before the change, the settings factory exists exactly when the kind already has search
        // criteria.
        const bool searched = !DocumentSearchCriteria(definition).isEmpty();
        QCOMPARE(DocumentDialogs::hasFactory(code, DocumentDialogRole::Settings), searched);
        // Switching the search on and registering the kind again must register both the search and
        // the settings factory.
        definition.search.offered = true;
        RegisterKindDefinition(definition);
        QVERIFY2(DocumentDialogs::hasFactory(code, DocumentDialogRole::Search), code);
        QVERIFY2(DocumentDialogs::hasFactory(code, DocumentDialogRole::Settings), code);
        // Built without a parent, so the unique_ptr alone owns the dialog.
        std::unique_ptr<QDialog> settings(DocumentDialogs::create(code, DocumentDialogRole::Settings, nullptr));
        QVERIFY2(settings, code);
        QCOMPARE(settings->objectName(), QStringLiteral("sp_%1glsz_frm").arg(code));
        // A control that only an own item provides: the in-warehouse list for transfers, the
        // payment method list for the money kinds.
        QVERIFY(settings->findChild<QComboBox *>(QString(code) == "spdb" ? "ComboBox2" : "ComboBox67"));
    }
}

// Creates the application object the widgets need and runs every private slot in declaration
// order.
QTEST_MAIN(TestEntrySettings)
#include "tst_entrysettings.moc"
