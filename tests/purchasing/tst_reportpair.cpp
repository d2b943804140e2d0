/*
 * Drives the purchase-receipt report windows and their criteria dialog through Qt Test. Each test
 * starts in init with fresh fixture state and the cgzh documents inserted. Each ends in cleanup,
 * which clears the static preview, designer, save-file and goods-picker hooks before closing the
 * app, so no hook outlives its test. The where-clause tests call BuildReportWhere directly with
 * one criterion and one input. The window and dialog tests build a ReportWindow, open a
 * CriteriaDialog on it, run it through RunMay or the dialog's buttons, then read the window's
 * query, grid footers and prepared report pages. Modal dialogs are caught by zero-delay
 * single-shot timers that inspect the active modal widget and close it.
 */
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "../reports/ReportFixtures.h"
#include "TestSupport.h"
#include "pickers_stock/GoodsValuePicker.h"
#include "platform/db/AppDir.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/grid/sp_xslsz.h"
#include "platform/report/TfrDesignerForm.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "KindWindows.h"
#include "partners_goods/sp_wldwselect.h"
#include "reference/MasterBrowser.h"
#include "reference/sp_find_ck_select.h"
#include "reference/sp_ryselect.h"

using namespace reportfx;

// Registering both types lets them be QTest data columns and be read back with QFETCH in
// whereClause.
Q_DECLARE_METATYPE(ReportCriterion)
Q_DECLARE_METATYPE(CriterionInput)

namespace {

// Builds an input that carries only typed text. Ticks, dates and a picked code stay at their
// defaults, which the text, tree and warehouse rows rely on.
CriterionInput Typed(const QString &text)
{
    CriterionInput in;
    in.text = text;
    return in;
}

// Builds a date-range input with empty text. Each tick alone decides whether its end adds a bound:
// the unticked rows below set dates that produce no condition.
CriterionInput Days(bool fromTicked, QDate from, bool toTicked, QDate to)
{
    CriterionInput in;
    in.fromTicked = fromTicked;
    in.from = from;
    in.toTicked = toTicked;
    in.to = to;
    return in;
}

// A stand-in for the goods picker: records that it was opened in value mode
// and chooses G2; shown any other way it chooses nothing.
class FakeGoodsPicker : public QDialog, public GoodsValuePicking {
public:
    // Static because the instance is created inside the factory lambda and the test never holds a
    // pointer to it; goodsPicker resets it before the click and reads it after.
    static inline bool valueModeSeen = false;
    std::optional<Tsp> PickGoodsValue() override
    {
        valueModeSeen = true;
        // G2 is the code goodsPicker expects in the goods box, and it later narrows the rows to
        // the single D1:G2 line.
        return Tsp{QStringLiteral("G2"), QStringLiteral("螺母")};
    }
    // Rejecting a plain exec means only the value-mode call can fill the box.
    int exec() override { return Rejected; }
};

} // namespace

// The report pair's own behaviour, shown on the purchase-receipt reports:
// the where clause with bound values, the window (opening empty, rights,
// print, design, export, column dialog, layout, sort) and the criteria
// dialog (defaults, keys, messages, pickers).
class TestReportPair : public QObject, public ReportTestFixture {
    Q_OBJECT

private Q_SLOTS:
    // The QVERIFY stops the test if the documents fail to insert, so later counts such as the nine
    // rows never run against empty tables.
    void init()
    {
        openReportTest();
        QVERIFY(InsertDocuments(QStringLiteral("cgzh")));
    }

    void cleanup()
    {
        // These hooks are static. Clearing them keeps a lambda that captured a finished test's
        // locals from being called by the next test.
        TfrReport::setPreviewHook({});
        TfrReport::setDesignerHook({});
        FileDlg::SetSaveResponder({});
        SetGoodsPickerFactory({});
        closeTestApp();
    }

    // ---------------------------------------------------------------- where clause

    void whereClause_data()
    {
        // Each row gives one criterion, the box input, the expected clause text and the values
        // bound to its placeholders.
        QTest::addColumn<ReportCriterion>("criterion");
        QTest::addColumn<CriterionInput>("input");
        QTest::addColumn<QString>("clause");
        QTest::addColumn<QVariantList>("params");

        using namespace Criteria;
        // A label ending in % gives a contains match (like ? with the text wrapped in %), while a
        // label without it gives an exact = ?, as the first rows show.
        const auto name = Text("商品名称%", "Edit51", "b.spmc");
        const auto person = Text("经办人姓名", "Edit58", "a.jbrxm");
        const auto category = Tree("分类名称", "Edit54", "b.spflbh", Picker::Category, "SpeedButton8");
        const auto store = Warehouse("入库仓库", "ComboBox120", "a.ckmc");
        // The dates criterion binds the from date as is with >=. It binds the day after the to
        // date with <, so a whole last day is included.
        const auto dates = Dates("进货日期", "DateTimePicker1", "DateTimePicker2", "a.kdrq", true);
        // A picked tree node carries a name and a code; only the code builds the prefix match,
        // 0001 giving 0001%.
        CriterionInput picked = Typed("五金");
        picked.code = "0001";
        CriterionInput root; // the root: no name, no code
        CriterionInput stale; // a code kept from an earlier pick, box emptied
        stale.code = "0001";

        // An empty text box adds nothing: the clause is empty and no value is bound.
        QTest::newRow("empty box: no condition") << name << Typed("") << "" << QVariantList();
        QTest::newRow("label with %: contains") << name << Typed("ab") << " where b.spmc like ?" << QVariantList{"%ab%"};
        // The quote stays in the bound value, never in the clause, which holds only the
        // placeholder.
        QTest::newRow("exact, quote kept as typed") << person << Typed("O'Neil") << " where a.jbrxm = ?"
                                                    << QVariantList{"O'Neil"};
        // Leading and trailing blanks reach the parameter unchanged.
        QTest::newRow("blanks are not trimmed") << person << Typed(" ab ") << " where a.jbrxm = ?"
                                                << QVariantList{" ab "};
        QTest::newRow("tree node and below") << category << picked << " where b.spflbh like ?"
                                             << QVariantList{"0001%"};
        // With neither name nor code, the tree criterion adds no condition, so every category
        // matches.
        QTest::newRow("tree root") << category << root << "" << QVariantList();
        // A code left from an earlier pick is ignored once the box is empty; it is not bound.
        QTest::newRow("tree box emptied") << category << stale << "" << QVariantList();
        // Plain warehouse text is one exact name compared with =?.
        QTest::newRow("one warehouse") << store << Typed("A库") << " where a.ckmc=?" << QVariantList{"A库"};
        // Slashes at both ends mean any of the names: /A/B/ splits into A and B, each bound
        // separately and joined with or inside brackets.
        QTest::newRow("any of") << store << Typed("/A/B/") << " where (a.ckmc=? or a.ckmc=?)" << QVariantList{"A", "B"};
        // Backslashes at both ends mean none of the names: each one gives <>? and they are joined
        // with and.
        QTest::newRow("all but") << store << Typed("\\A\\B\\") << " where (a.ckmc<>? and a.ckmc<>?)"
                                 << QVariantList{"A", "B"};
        // A single slash yields one empty name, bound and compared by equality.
        QTest::newRow("lone separator: empty name") << store << Typed("/") << " where a.ckmc=?" << QVariantList{""};
        // With both ends ticked, 2024-02-29 is moved to the next day, 2024-03-01, and compared
        // with <, so every time on the leap day is inside.
        QTest::newRow("dates: whole days at both ends")
            << dates << Days(true, QDate(2024, 2, 1), true, QDate(2024, 2, 29)) << " where a.kdrq >= ? and a.kdrq < ?"
            << QVariantList{"2024-02-01", "2024-03-01"};
        // With only the to end ticked, the from date is ignored, and 2024-12-31 rolls over the
        // year to 2025-01-01.
        QTest::newRow("date to only") << dates << Days(false, QDate(2024, 2, 1), true, QDate(2024, 12, 31))
                                      << " where a.kdrq < ?" << QVariantList{"2025-01-01"};
        // With both ends unticked, the set dates produce no clause at all.
        QTest::newRow("dates unticked") << dates << Days(false, QDate(2024, 2, 1), false, QDate(2024, 2, 29)) << ""
                                        << QVariantList();
    }

    void whereClause()
    {
        QFETCH(ReportCriterion, criterion);
        QFETCH(CriterionInput, input);
        QFETCH(QString, clause);
        QFETCH(QVariantList, params);
        // The clause and the bound values are compared separately, so a row fails if either the
        // text or the parameter order differs.
        ReportWhere where;
        QString message;
        // Every row here must build. A malformed warehouse list is refused through the dialog in
        // malformedWarehouseList.
        QVERIFY(BuildReportWhere({criterion}, {input}, &where, &message));
        QCOMPARE(where.clause, clause);
        QCOMPARE(where.params, params);
    }

    // Conditions follow the criteria's order, joined by "and".
    void whereClauseOrder()
    {
        using namespace Criteria;
        ReportWhere where;
        // The empty 备注 box drops out, leaving two conditions whose values follow the placeholders
        // in criteria order. The message pointer may be null here.
        QVERIFY(BuildReportWhere({Text("单据编号", "Edit61", "a.djbh"), Text("备注%", "Edit62", "b.bz"),
                                  YesNo("作废", "ComboBox52", "a.sfzf", "N")},
                                 {Typed("D1"), Typed(""), Typed("N")}, &where, nullptr));
        QCOMPARE(where.clause, QStringLiteral(" where a.djbh = ? and a.sfzf = ?"));
        QCOMPARE(where.params, QVariantList({"D1", "N"}));
    }

    void malformedWarehouseList_data()
    {
        QTest::addColumn<QString>("text");
        // Each text has a separator at one end only, while a list needs one at both ends, as /A/B/
        // does.
        QTest::newRow("/A") << "/A";
        QTest::newRow("A/") << "A/";
        QTest::newRow("\\A") << "\\A";
    }

    // A malformed list is refused with the box's message; the window keeps
    // the rows it shows.
    void malformedWarehouseList()
    {
        QFETCH(QString, text);
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        CriteriaDialog d(&w);
        d.show();
        // A first run with the defaults fills the window, so the later count can show that the
        // refused run leaves those nine rows in place.
        RunMay(d);
        QCOMPARE(w.ADOQuery1->recordCount(), 9);
        // The malformed text goes into the warehouse box. The only message is that box's own, and
        // the rows are not cleared.
        RunMay(d, {{"ComboBox120", text}});
        QCOMPARE(m_messages->texts(), QStringList{"入库仓库不规范!"});
        QCOMPARE(w.ADOQuery1->recordCount(), 9);
    }

    // ---------------------------------------------------------------- window

    void windowOpensEmpty()
    {
        // Opening runs the design query, so all fields and footers exist before any criteria are
        // given: the query is open but holds no rows.
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        QCOMPARE(w.objectName(), QStringLiteral("sp_cgzhmx_frm"));
        QCOMPARE(w.windowTitle(), QStringLiteral("采购进货明细表"));
        QVERIFY(w.ADOQuery1->isOpen());
        QCOMPARE(w.ADOQuery1->recordCount(), 0);
        QCOMPARE(w.ADOQuery1->fieldCount(), 30); // every column, from the design query
        QCOMPARE(w.DBGridEh1->frozenCols(), 2);
        QVERIFY(w.DBGridEh1->isReadOnly());
        QCOMPARE(w.DBGridEh1->footerText(0, 0), QStringLiteral("记录数"));
        QCOMPARE(w.DBGridEh1->footerText(1, 0), QStringLiteral("0"));
        // Footer row 0 holds labels and row 1 holds values. Column 0 carries the record count,
        // while sl and je carry totals.
        const int sl = w.DBGridEh1->columnIndex("sl");
        QCOMPARE(w.DBGridEh1->footerText(0, sl), QStringLiteral("总计"));
        QCOMPARE(w.DBGridEh1->footerText(1, sl), QStringLiteral("0"));
        QCOMPARE(w.DBGridEh1->footerText(0, w.DBGridEh1->columnIndex("je")), QStringLiteral("总额"));
        // Footers bold and blue; labels and the count centred, sums as their column.
        QCOMPARE(w.DBGridEh1->footerTextColor(), QColor(Qt::blue));
        QVERIFY(w.DBGridEh1->footerBold());
        QCOMPARE(w.DBGridEh1->footerAlignment(0, 0), Qt::AlignHCenter);
        QCOMPARE(w.DBGridEh1->footerAlignment(1, 0), Qt::AlignHCenter);
        QCOMPARE(w.DBGridEh1->footerAlignment(0, sl), Qt::AlignHCenter);
        QCOMPARE(w.DBGridEh1->footerAlignment(1, sl), Qt::AlignRight);
        // The print and design menu texts are the report caption followed by 打印 or 设计.
        QCOMPARE(w.N1->text(), QStringLiteral("采购进货明细表打印"));
        QCOMPARE(w.N3->text(), QStringLiteral("采购进货明细表设计"));
        QCOMPARE(w.SpeedButton4->text(), QStringLiteral("网格列&T"));
    }

    void rights_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("rights");
        // Four 0/1 digits, in the order of this comment, compared with the same controls'
        // isEnabled values joined as text.
        QTest::addColumn<QString>("enabled"); // query, print, design, export
        // Operator 00000 gets everything with no keys listed, while another operator with no keys
        // gets nothing.
        QTest::newRow("administrator") << "00000" << "" << "1111";
        QTest::newRow("no keys") << "00007" << "" << "0000";
        QTest::newRow("query denied, export granted") << "00007" << "04a3f2k1z_1/04a3f2k4z_0" << "0001";
        QTest::newRow("all granted") << "00007" << "04a3f2k1z_0/04a3f2k2z_0/04a3f2k3z_0/04a3f2k4z_0" << "1111";
        // Keys of the summary report enable none of the detail window's controls.
        QTest::newRow("summary keys only") << "00007" << "04a3f3k1z_0/04a3f3k4z_0" << "0000";
    }

    // Controls the operator may not use are disabled, and their handlers
    // refuse as well; 打印&P, 网格列&T and 退出&Q are never gated.
    void rights()
    {
        QFETCH(QString, code);
        QFETCH(QString, rights);
        QFETCH(QString, enabled);
        // Set before the window is built, so the enabled states read right after show come from
        // these rights.
        CurrentOperator = Tsp_user{code, QStringLiteral("甲"), rights};
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        const QString state = QString::number(w.SpeedButton1->isEnabled()) + QString::number(w.N1->isEnabled())
                              + QString::number(w.N3->isEnabled()) + QString::number(w.SpeedButton3->isEnabled());
        QCOMPARE(state, enabled);
        QVERIFY(w.SpeedButton2->isEnabled() && w.SpeedButton4->isEnabled() && w.SpeedButton5->isEnabled());

        // The responder counts save requests. Calling the export handler directly proves a
        // disabled export refuses on its own, not just through its disabled button.
        int asked = 0;
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &) {
            ++asked;
            return FileDlg::SaveResult{};
        });
        w.SpeedButton3Click();
        QCOMPARE(asked, enabled.at(3) == QLatin1Char('1') ? 1 : 0);

        QString modal;
        // Queued before the click so that, if SpeedButton1Click opens a modal criteria dialog, the
        // timer runs inside that dialog's loop, records its name and closes it, letting the click
        // return.
        QTimer::singleShot(0, this, [&] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                modal = m->objectName();
                m->close();
            }
        });
        w.SpeedButton1Click();
        QCoreApplication::processEvents(); // the timer fires here when no dialog was shown
        // Allowed query opens the dialog named sp_cgzhmxfind_frm; a denied one opens nothing,
        // leaving modal empty.
        QCOMPARE(modal, enabled.at(0) == QLatin1Char('1') ? QStringLiteral("sp_cgzhmxfind_frm") : QString());
    }

    // 导出&C hands the caption to the export as its title.
    void exportTitle()
    {
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        QString proposed;
        // Only the proposed file name is captured; checking its prefix accepts any suffix the
        // export appends.
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
            proposed = r.fileName;
            return FileDlg::SaveResult{};
        });
        w.SpeedButton3Click();
        QVERIFY2(proposed.startsWith(QStringLiteral("采购进货明细表")), qPrintable(proposed));
    }

    // Print: the company into Memo100, the operator into Memo18, the rows in
    // their current (sorted) order; without a template nothing is shown.
    void print()
    {
        // The report folder must exist before the template can be copied in below; the first print
        // runs before any template is there.
        QDir().mkpath(m_app->file("report"));
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        CriteriaDialog d(&w);
        d.show();
        // Only partner S1's rows are loaded, giving three lines to sort.
        RunMay(d, {{"Edit55", "S1"}});
        w.DBGridEh1->titleClick(w.DBGridEh1->columnIndex("sl")); // sl ascending: D7, G2 5, G1 10
        // Entries read document:goods; the D7 line has an empty goods part.
        QCOMPARE(DetailRows(w.ADOQuery1), QStringList({"D7:", "D1:G2", "D1:G1"}));

        int previews = 0;
        TfrReport::setPreviewHook([&](TfrPreviewForm *) { ++previews; });
        w.N1Click(); // no template yet
        QCOMPARE(previews, 0);
        // A missing template is silent: no preview and no message.
        QCOMPARE(m_messages->count(), 0);

        QVERIFY(QFile::copy(SourcePath("resources/report/sp_cgzhmx.frf"), m_app->file("report/sp_cgzhmx.frf")));
        w.N1Click();
        QCOMPARE(previews, 1);
        QStringList texts;
        // Texts from every prepared page are gathered, so the checks do not depend on where pages
        // break.
        for (const TfrPreparedPage &page : w.frReport1->pages())
            texts << page.texts();
        QVERIFY(texts.contains(QStringLiteral("测试商贸公司")));
        QVERIFY(texts.contains(QStringLiteral("管理员")));
        // indexOf returns -1 when absent, so this order check alone would pass if 行G2 were
        // missing; the next check closes that gap.
        QVERIFY(texts.indexOf(QStringLiteral("行G2")) < texts.indexOf(QStringLiteral("行G1")));
        QVERIFY(texts.indexOf(QStringLiteral("行G2")) >= 0);

        int designers = 0;
        // The designer hook counts designer forms instead of letting one stay open.
        TfrReport::setDesignerHook([&](TfrDesignerForm *) { ++designers; });
        w.N3Click();
        QCOMPARE(designers, 1);
    }

    // The column layout is saved on close and loaded by the next window;
    // the rows are not kept.
    void layoutKeptRowsNot()
    {
        {
            // The inner scope destroys the first window before the second is built, so the second
            // can only take the layout from the saved file.
            ReportWindow w(KindWindows::DetailReport("cgzh"));
            w.show();
            CriteriaDialog d(&w);
            d.show();
            RunMay(d);
            QVERIFY(w.ADOQuery1->recordCount() > 0);
            // Hiding dz and moving je to position 2 give two changes the next window must restore.
            w.DBGridEh1->setColumnVisible(w.DBGridEh1->columnIndex("dz"), false);
            w.DBGridEh1->moveColumn(w.DBGridEh1->columnIndex("je"), 2);
            d.close();
            // Closing through SpeedButton5 writes the layout to table/cgzhmx, as the file check
            // below shows.
            w.SpeedButton5Click();
        }
        QVERIFY(QFile::exists(m_app->file("table/cgzhmx")));
        ReportWindow again(KindWindows::DetailReport("cgzh"));
        again.show();
        // Rows are not restored: the reopened window starts empty, like any new window, yet keeps
        // the column order, hidden column and two frozen columns.
        QCOMPARE(again.ADOQuery1->recordCount(), 0);
        QCOMPARE(again.DBGridEh1->column(2).fieldName, QStringLiteral("je"));
        QVERIFY(!again.DBGridEh1->isColumnVisible(again.DBGridEh1->columnIndex("dz")));
        QCOMPARE(again.DBGridEh1->frozenCols(), 2);
        QVERIFY(!QFile::exists(m_app->file("table/cgzhhz"))); // each report keeps its own
    }

    // A result bigger than the window keeps in memory shows, sorts, sums and
    // prints as the same rows loaded.
    void bigResultAsLoaded()
    {
        QDir().mkpath(m_app->file("report"));
        QVERIFY(QFile::copy(SourcePath("resources/report/sp_cgzhmx.frf"), m_app->file("report/sp_cgzhmx.frf")));
        ReportWindow loaded(KindWindows::DetailReport("cgzh"));
        ReportWindow windowed(KindWindows::DetailReport("cgzh"));
        // A threshold of 2 puts any result over two rows into windowed mode for this query only,
        // so the same data runs through both ways of holding rows.
        windowed.ADOQuery1->setWindowThreshold(2);
        // pages[0] collects the fully loaded window's texts and pages[1] the windowed one's; the
        // index comes from the bool w == &windowed.
        QStringList pages[2];
        for (ReportWindow *w : {&loaded, &windowed}) {
            w->show();
            CriteriaDialog d(w);
            d.show();
            RunMay(d);
            w->DBGridEh1->titleClick(w->DBGridEh1->columnIndex("sl"));
            // Set before each print so N1Click shows no preview form; cleanup clears it
            // afterwards.
            TfrReport::setPreviewHook([](TfrPreviewForm *) {});
            w->N1Click();
            for (const TfrPreparedPage &page : w->frReport1->pages())
                pages[w == &windowed] << page.texts();
        }
        // Checking both flags shows the threshold took effect, so the equal results below really
        // compare windowed and loaded rows.
        QVERIFY(windowed.ADOQuery1->isWindowActive());
        QVERIFY(!loaded.ADOQuery1->isWindowActive());
        QVERIFY(windowed.ADOQuery1->recordCount() > 2);
        QCOMPARE(DetailRows(windowed.ADOQuery1), DetailRows(loaded.ADOQuery1));
        // Value footers are compared for every column, so the sums over the windowed rows must
        // match the loaded ones.
        for (int c = 0; c < loaded.DBGridEh1->columnCount(); ++c)
            QCOMPARE(windowed.DBGridEh1->footerText(1, c), loaded.DBGridEh1->footerText(1, c));
        QCOMPARE(pages[1], pages[0]);
    }

    // A title click sorts the loaded rows; no query runs again.
    void titleSortInMemory()
    {
        ReportWindow w(KindWindows::SummaryReport("cgzh"));
        w.show();
        CriteriaDialog d(&w);
        d.show();
        RunMay(d);
        // Emptying the line table after the load means any rerun would return nothing, so the five
        // sorted rows prove the title click sorted the loaded rows in memory.
        QVERIFY(Exec("delete from sp_cgzhjlb"));
        w.DBGridEh1->titleClick(w.DBGridEh1->columnIndex("sumwqsje"));
        QCOMPARE(SummaryRows(w.DBGridEh1),
                 QStringList({"=0/0/0", "G4=0/1.5/0", "G3=0/3/0", "G2=5/15/3", "G1=14/30/2.14"}));
    }

    void columnDialog()
    {
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        QString shown;
        // Checks that the modal column dialog edits this window's grid and closes it, so
        // SpeedButton4Click returns.
        QTimer::singleShot(0, this, [&] {
            if (auto *m = qobject_cast<Tsp_xslsz_frm *>(QApplication::activeModalWidget())) {
                shown = m->grid() == w.DBGridEh1 ? QStringLiteral("grid") : QStringLiteral("other");
                m->close();
            }
        });
        w.SpeedButton4Click();
        // Gives the timer its turn if no dialog opened, leaving shown empty so the compare fails.
        QCoreApplication::processEvents();
        QCOMPARE(shown, QStringLiteral("grid"));
    }

    // ---------------------------------------------------------------- dialog

    void dialogDefaults()
    {
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        CriteriaDialog d(&w);
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("查询"));
        // Expected dates come from today's date, and daysInMonth gives 28, 29, 30 or 31 as the
        // month needs, so the check holds in any month.
        const QDate today = QDate::currentDate();
        const QDate first(today.year(), today.month(), 1);
        const int kdrq = d.indexOf("DateTimePicker1");
        // The second date pair also starts at the month's first day but unticked, so it adds no
        // condition unless ticked.
        const int fkqx = d.indexOf("DateTimePicker5");
        QCOMPARE(d.fromDate(kdrq)->date(), first);
        QCOMPARE(d.toDate(kdrq)->date(), QDate(today.year(), today.month(), today.daysInMonth()));
        QVERIFY(d.fromDate(kdrq)->isChecked() && d.toDate(kdrq)->isChecked());
        QCOMPARE(d.fromDate(fkqx)->date(), first);
        QVERIFY(!d.fromDate(fkqx)->isChecked() && !d.toDate(fkqx)->isChecked());
        // ComboBox52 starts as N, an exact condition that keeps void documents out of a default
        // run.
        QCOMPARE(d.text(d.indexOf("ComboBox52")), QStringLiteral("N"));
        QCOMPARE(d.text(d.indexOf("ComboBox51")), QString());
        QCOMPARE(d.text(d.indexOf("Edit51")), QString());
        // The category box is read-only; its code only comes from a picked node.
        QVERIFY(d.lineEdit(d.indexOf("Edit54"))->isReadOnly());
        QCOMPARE(d.comboBox(d.indexOf("ComboBox50"))->count(), 2);  // units
        QCOMPARE(d.comboBox(d.indexOf("ComboBox120"))->itemText(0), QStringLiteral("A库"));
        QCOMPARE(d.comboBox(d.indexOf("ComboBox92"))->itemText(0), QStringLiteral("月结"));
        // The warehouse box has its own picker button, labelled 多仓库.
        QCOMPARE(d.pickerButton(d.indexOf("ComboBox120"))->text(), QStringLiteral("多仓库"));

        // Typed letters become capitals; a later opening starts afresh.
        QTest::keyClicks(d.comboBox(d.indexOf("ComboBox51"))->lineEdit(), "y");
        QCOMPARE(d.text(d.indexOf("ComboBox51")), QStringLiteral("Y"));
        // A node is picked before hiding to show that reopening clears the stored code as well as
        // typed text, while ComboBox52 returns to N.
        d.setPickedNode(d.indexOf("Edit54"), "0001", "五金");
        d.hide();
        d.show();
        QCOMPARE(d.text(d.indexOf("ComboBox51")), QString());
        QCOMPARE(d.pickedCode(d.indexOf("Edit54")), QString());
        QCOMPARE(d.text(d.indexOf("ComboBox52")), QStringLiteral("N"));
    }

    // Run at once, the defaults find this month's documents, void ones out.
    void defaultsFindThisMonth()
    {
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        // D1 and D5 are both moved into the default range, yet only D1's lines appear, so another
        // default, the void filter, keeps D5 out.
        QVERIFY(Exec("update sp_cgzhb set kdrq=? where djbh in ('D1', 'D5')", {today}));
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        CriteriaDialog d(&w);
        d.show();
        // Runs the defaults without touching any box.
        d.SpeedButton1Click();
        QCOMPARE(DetailRows(w.ADOQuery1), QStringList({"D1:G1", "D1:G2"}));
    }

    // Enter in a box runs the query and the dialog stays open; Esc closes it.
    void keys()
    {
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        CriteriaDialog d(&w);
        d.show();
        const int dates = d.indexOf("DateTimePicker1");
        // Fixed dates in May 2024 make the expected rows independent of today.
        d.fromDate(dates)->setDate(QDate(2024, 5, 1));
        d.toDate(dates)->setDate(QDate(2024, 5, 31));
        QLineEdit *partner = d.lineEdit(d.indexOf("Edit55"));
        partner->setText("S2");
        // Return in the partner box runs the query at once. D6's repeated entries are separate
        // lines of the same goods.
        QTest::keyClick(partner, Qt::Key_Return);
        QCOMPARE(DetailRows(w.ADOQuery1), QStringList({"D2:G1", "D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"}));
        QVERIFY(d.isVisible());

        // A date typed but not confirmed counts.
        QDateEdit *to = d.toDate(dates)->dateEdit();
        to->setFocus();
        // In the 2024年5月31日 display, 2024年 takes positions 0 to 4, 5 position 5 and 月 position 6,
        // so selecting 2 from 7 covers the day, 31.
        to->findChild<QLineEdit *>()->setSelection(7, 2); // the day of "2024年5月31日"
        // Typing 20 replaces 31 without leaving the field. Return then runs with the range ending
        // 2024-05-20, and D2's line drops out.
        QTest::keyClicks(to, "20");
        QTest::keyClick(to, Qt::Key_Return);
        QCOMPARE(DetailRows(w.ADOQuery1), QStringList({"D6:G3", "D6:G3", "D6:G4", "D6:G4", "D6:G4"}));

        // Escape in a box closes the dialog.
        QTest::keyClick(partner, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
    }

    // A query the database refuses: the message, an empty window, the
    // dialog still open.
    void failingQuery()
    {
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        CriteriaDialog d(&w);
        d.show();
        RunMay(d);
        QVERIFY(w.ADOQuery1->recordCount() > 0);
        // Dropping the line table after a good run makes the next run fail in the database rather
        // than in the criteria.
        QVERIFY(Exec("drop table sp_cgzhjlb"));
        d.SpeedButton1Click();
        QCOMPARE(m_messages->texts(), QStringList{"查询过程中出现错误!"});
        // The failed run closes the query instead of keeping the earlier rows, and the grid's
        // model becomes empty.
        QVERIFY(!w.ADOQuery1->isOpen());
        QCOMPARE(w.DBGridEh1->dataModel()->rowCount(), 0);
        QVERIFY(d.isVisible());
    }

    // The goods "▼": value mode (caller code 5), the code into 商品编号;
    // without a goods picker the button is disabled.
    void goodsPicker()
    {
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        {
            // This dialog is built before any factory is set, and its scope ends before the
            // factory is installed.
            CriteriaDialog d(&w);
            QVERIFY(!d.pickerButton(d.indexOf("Edit50"))->isEnabled());
        }
        // The factory returns a new FakeGoodsPicker on each call, so the button can open one as
        // often as it is clicked.
        SetGoodsPickerFactory([](QWidget *) { return new FakeGoodsPicker; });
        CriteriaDialog d(&w);
        d.show();
        const int goods = d.indexOf("Edit50");
        QPushButton *button = d.pickerButton(goods);
        QCOMPARE(button->objectName(), QStringLiteral("SpeedButton6"));
        QVERIFY(button->isEnabled());
        // The static flag is reset so that only this click can set it.
        FakeGoodsPicker::valueModeSeen = false;
        button->click();
        QVERIFY(FakeGoodsPicker::valueModeSeen);
        QCOMPARE(d.text(goods), QStringLiteral("G2"));
        // The picked code G2 narrows the run to the one matching line.
        RunMay(d);
        QCOMPARE(DetailRows(w.ADOQuery1), QStringList({"D1:G2"}));
    }

    // The "▼" pickers: a choice fills the box, a picker closed without one
    // changes nothing; the pickers live until the dialog closes.
    void pickers_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("expected");
        // Person and partner rows are run both ways; the warehouse and category pickers are only
        // closed, which must keep 旧.
        QTest::newRow("person chosen") << "Edit57" << true << "P1";
        QTest::newRow("person closed") << "Edit57" << false << "旧";
        QTest::newRow("partner chosen") << "Edit55" << true << "S1";
        QTest::newRow("partner closed") << "Edit55" << false << "旧";
        QTest::newRow("warehouses closed") << "ComboBox120" << false << "旧";
        QTest::newRow("category closed") << "Edit54" << false << "旧";
    }

    void pickers()
    {
        QFETCH(QString, box);
        QFETCH(bool, choose);
        QFETCH(QString, expected);
        // P1 and S1 give the person and partner browsers a row to select; the chosen rows expect
        // exactly these codes.
        QVERIFY(Exec("insert into sp_ryb (rybh, ryxm) values ('P1', '张三')"));
        QVERIFY(Exec("insert into sp_wldwb (wldwbh, wldwmc) values ('S1', '供应商甲')"));
        ReportWindow w(KindWindows::DetailReport("cgzh"));
        w.show();
        CriteriaDialog d(&w);
        d.show();
        const int i = d.indexOf(box);
        // 旧 is the text before the picker opens; a picker closed without a choice must leave it.
        d.setText(i, "旧");
        bool seen = false;
        QPointer<QWidget> picker;
        // Runs inside the picker's modal loop. It keeps a guarded pointer, presses select on a
        // MasterBrowser when the row chooses, and closes the picker only if selecting did not
        // already hide it.
        QTimer::singleShot(0, this, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m)
                return;
            seen = true;
            picker = m;
            if (choose)
                if (auto *browser = qobject_cast<MasterBrowser *>(m))
                    browser->button(MasterBrowser::CmdSelect)->click();
            if (m->isVisible())
                m->close();
        });
        d.PickerClick(i);
        QCoreApplication::processEvents();
        QVERIFY(seen);
        QCOMPARE(d.text(i), expected);
        QVERIFY(picker); // kept while the dialog is open
        // Exactly this one picker is kept, not one per opening.
        QVERIFY(d.keptPickers() == QList<QWidget *>{picker.data()});
        // Closing the dialog destroys its kept pickers, and the QPointer then reads null.
        d.SpeedButton2Click();
        QVERIFY(!picker);
    }
};

// QTEST_MAIN creates the application and runs every private slot in order, with init and cleanup
// around each test.
QTEST_MAIN(TestReportPair)
#include "tst_reportpair.moc"
