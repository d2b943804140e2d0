// The money lists, dialogs, line import, reports, print and searches under
// their own names and texts.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "../reports/ReportDriving.h"
#include "MoneyFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "WorkbookFiles.h"
#include "money/MoneyDocuments.h"
#include "money/MoneyReports.h"
#include "partners_goods/TickDateEdit.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/AppDir.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrReport.h"
#include "reference/sp_ryselect.h"

using namespace money;

namespace {

using KindWindows::Titles;

// Returns the caption text that the header blocks keep for the named control. It returns an empty
// string when `parent` is not a DocumentHeaderBlocks or the control has no caption, so a
// comparison fails instead of crashing. The caption is looked up twice: once to test it and once
// to read it.
QString Caption(QWidget *parent, const char *control)
{
    auto *header = qobject_cast<DocumentHeaderBlocks *>(parent);
    return header && header->caption(QString::fromLatin1(control)) ? header->caption(QString::fromLatin1(control))->text()
                                                                    : QString();
}

// Rows of a workbook: each cell a text (empty: no cell).
QVector<WorkbookRow> TextRows(const QVector<QStringList> &rows)
{
    // WorkbookRow is built from the row's string range, so each text becomes one cell in order. A
    // row like {"", "9", ""} keeps its three positions.
    QVector<WorkbookRow> cells;
    for (const QStringList &row : rows)
        cells << WorkbookRow(row.cbegin(), row.cend());
    return cells;
}

} // namespace

// Exercises the money lists and dialogs through their own widgets and slots. Each test function
// runs against a fresh Session that init starts and cleanup stops. Data-driven functions get their
// rows from the matching `_data` slot.
class TestMoneyWindows : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so no documents or dialogs
    // carry over from one case to the next.
    void init();
    // Runs after every test function, pass or fail. It destroys the dialogs, then the list, then
    // the recorder and the program folder, the order Session::stop keeps.
    void cleanup();

    // Each row gives one kind together with the exact captions its list, grid columns and dialog
    // must show.
    void listsAndDialogs_data();
    void listsAndDialogs();
    // Reuses the two kind/settled pairs from Sides, so both receipt and payment windows import.
    void lineImport_data() { Sides(); }
    void lineImport();
    // Rows come from a cross product: both kind pairs, times .xlsx and .xls, times each cell case.
    void lineImportDatesAndFormulas_data();
    void lineImportDatesAndFormulas();
    // Only the receipt side is driven. Each stored-result case expands into three rows: amount,
    // number and remark.
    void lineImportStoredResults_data();
    void lineImportStoredResults();
    // Same two kind/settled pairs as lineImport, so both detail and summary reports run for both
    // kinds.
    void reports_data() { Sides(); }
    void reports();
    void printWithoutLines();
    void listSearch();
    void pickerSearch();
    void pickerSearchFreesItsOwnKinds_data();
    void pickerSearchFreesItsOwnKinds();
    void entrySettings();

private:
    // Replaces the Session's current list with a new one and closes that list's dialogs. Call it
    // before dialog().
    DocumentListWindow *list(const QString &kind) { return m_s.list(kind); }
    // Needs a list opened first by list(), because the dialog takes its kind and parent from it.
    DocumentForm *dialog(DocumentDialogRole role = DocumentDialogRole::Add) { return m_s.dialog(role); }
    // 导入 of the dialog on the workbook at path; the messages shown are
    // those of the import.
    void importLines(DocumentForm *form, const QString &path);

    // Holds the program folder, the message recorder, the list and the dialogs. It lives as long
    // as the test object, but its contents live only from init to cleanup.
    Session m_s;
};

void TestMoneyWindows::init()
{
    // Stops the test with the folder's error text when the fresh program folder cannot be
    // prepared.
    QVERIFY2(m_s.start(), qPrintable(m_s.error()));
}

void TestMoneyWindows::cleanup()
{
    // Dialogs must go before the list, and the list before the folder. stop() already does them in
    // that order.
    m_s.stop();
}

// Registers a modal handler before the click, so the handler runs while the import dialog is
// shown. The handler fills the file path, runs the import and closes the dialog.
void TestMoneyWindows::importLines(DocumentForm *form, const QString &path)
{
    // The modal is matched by the kind's import class name with its first character dropped. The
    // handler reads the import dialog as a SettlementImportDialog.
    entry::OnModal importing(form->kind().importClassName().mid(1), [&](QWidget *w) {
        auto *d = qobject_cast<SettlementImportDialog *>(w);
        QVERIFY(d);
        d->Edit20->setText(path);
        d->SpeedButton1Click();
        d->close();
    });
    // Clearing here means the messages a test reads afterwards are only those the import raised.
    m_s.msgs->clear();
    form->SpeedButton34Click();
    // Fails when the button never opened the import dialog, so a silent no-op is not taken for
    // success.
    QVERIFY(importing.done);
}

void TestMoneyWindows::listsAndDialogs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("date");
    // Prefixes the settled documents' column titles, as in doc + "单号".
    QTest::addColumn<QString>("doc");  // 出货 / 进货
    // Fills the paid and open amount titles, as in "已" + done + "金额".
    QTest::addColumn<QString>("done"); // 收 / 付
    QTest::addColumn<QString>("pickerButton");
    QTest::newRow("receipts") << "skd" << "收款单" << "收款日期" << "出货" << "收" << "销售出货&E";
    QTest::newRow("payments") << "fkd" << "付款单" << "付款日期" << "进货" << "付" << "采购进货&E";
}

void TestMoneyWindows::listsAndDialogs()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, date);
    QFETCH(QString, doc);
    QFETCH(QString, done);
    QFETCH(QString, pickerButton);
    DocumentListWindow *w = list(kind);
    // The list's object name is built from the kind code. For example, "skd" gives "sp_skdgl_frm".
    QCOMPARE(w->objectName(), QStringLiteral("sp_") + kind + QStringLiteral("gl_frm"));
    QCOMPARE(w->windowTitle(), caption + QStringLiteral("管理"));
    // All 24 header columns, in order. The date column's title changes with the kind.
    QCOMPARE(Titles(w->DBGridEh1),
             (QStringList{"单据编号", date, "往来单位编号", "往来单位名称", "总额", "支付方式", "账户名称", "原始单号",
                          "地址", "电话", "传真", "联系人", "部门", "联系电话", "审核", "审核人", "作废", "作废人",
                          "经办人", "操作员", "操作日期", "审核日期", "作废日期", "备注"}));
    // The list's lower grid, which shows the lines of the current document.
    QCOMPARE(Titles(w->DBGridEh2), (QStringList{doc + "单号", doc + "日期", doc + "总额", "已" + done + "金额",
                                                "未" + done + "金额", "本次" + done + "款金额", "还剩金额", "备注"}));
    QCOMPARE((QStringList{w->N1->text(), w->N3->text(), w->N4->text(), w->N6->text()}),
             (QStringList{caption + "打印", caption + "设计", caption + "列表", caption + "明细信息"}));
    QCOMPARE(w->SpeedButton6->text(), QStringLiteral("审核&S"));

    // The same dialog checks run once in the Add role and once in the Edit role.
    for (const bool edit : {false, true}) {
        // M1 gives the Edit role a stored document of partner GYS01 to load.
        fixture::InsertDocument(w->kind(), QStringLiteral("M1"), {}, {{"wldwbh", "GYS01"}, {"ze", 5}});
        w->SpeedButton1->click();
        DocumentForm *form = dialog(edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), (edit ? QStringLiteral("修改") : QStringLiteral("添加")) + caption);
        QCOMPARE(Caption(form->Header, "DateTimePicker1"), date);
        QCOMPARE(Caption(form->Header, "ComboBox67"), QStringLiteral("支付方式"));
        QCOMPARE(Caption(form->Header, "ComboBox68"), QStringLiteral("账户名称"));
        QCOMPARE(Caption(form->Header, "Edit69"), QStringLiteral("原始单号"));
        QCOMPARE(Caption(form->Header, "Edit3"), QStringLiteral("往来单位编号"));
        // Money dialogs build their header without these controls, so the pointers stay null.
        QVERIFY(!form->Header->Edit91 && !form->Header->ComboBox92 && !form->Header->ComboBox120);
        QCOMPARE(PickerButton(form)->text(), pickerButton);
        QVERIFY(!form->Edit7->isVisible() && !form->SpeedButton8->isVisible() && !form->SpeedButton111->isVisible());
        // The dialog's line grid ends with the remaining amount, where the list's lower grid ends
        // with the remark.
        QCOMPARE(Titles(form->DBGridEh1), (QStringList{doc + "单号", doc + "日期", doc + "总额", "已" + done + "金额",
                                                       "未" + done + "金额", "本次" + done + "款金额", "备注",
                                                       "还剩金额"}));
        // The partner is needed before its documents can be listed.
        form->Header->Edit3->clear(); // the edit dialog loaded the stored partner
        m_s.msgs->clear();
        // With the partner box empty, the picker refuses with exactly one message and lists
        // nothing.
        PickerButton(form)->click();
        QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("往来单位编号不能为空!")});
        form->close();
        // Removes M1 so the next pass can insert it again under the same number.
        fixture::Exec(QStringLiteral("delete from %1").arg(w->kind().headerTable()));
    }
}

// Lines from a workbook: the sheet's amount (empty: 0), the stored number;
// a refused row removes the run's lines and keeps the earlier ones.
void TestMoneyWindows::lineImport()
{
    // One data row per direction: receipts settle shipments, payments settle purchase receipts.
    QFETCH(QString, kind);
    QFETCH(QString, settled);
    const Side side{kind, settled};
    // Chooses the word that begins each number refusal and the character used in the amount
    // messages.
    const bool receipt = kind == QLatin1String("skd");
    const QString word = receipt ? QStringLiteral("出货单号:") : QStringLiteral("进货单号:");
    // Open amounts used below: doc(1) is 1000−100=900, doc(2) 500, and doc(5) 200. doc(3) is not
    // audited, and doc(4) belongs to partner GYS03.
    Settled(settled, side.doc(1), 1000, 100);
    Settled(settled, side.doc(2), 500);
    Settled(settled, side.doc(3), 500, 0, QStringLiteral("N"));
    Settled(settled, side.doc(4), 400, 0, QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("GYS03"));
    Settled(settled, side.doc(5), 200);
    list(kind);
    DocumentForm *form = dialog();
    QVERIFY(form);
    // The header must name a partner and handler before lines can be imported.
    FillMoneyHeader(form);
    const QString path = m_s.file(QStringLiteral("lines.xlsx"));

    // Each call overwrites the same workbook and imports it into the same dialog, so lines from
    // earlier runs accumulate.
    const auto import = [&](const QVector<WorkbookRow> &rows) {
        QVERIFY(WriteWorkbook(path, rows));
        importLines(form, path);
    };
    const QStringList heading{"单号", "金额", "备注"};
    import(TextRows({heading, {side.doc(1).toLower(), "300", "第一"}, {"", "9", ""}, {side.doc(4), "", "他方"}}));
    QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("数据导入成功!")});
    QCOMPARE(LineNumbers(form->ClientDataSet1), (QStringList{side.doc(1), side.doc(4)}));
    // doc(1) worked through: bckje=300 from the sheet, wje=900 open, hsje=900−300=600.
    QCOMPARE(entry::Cell(form, 0, "bckje").toDouble(), 300.0);
    QCOMPARE(entry::Cell(form, 0, "wje").toDouble(), 900.0);
    QCOMPARE(entry::Cell(form, 0, "hsje").toDouble(), 600.0);
    QCOMPARE(entry::Cell(form, 0, "bz").toString(), QStringLiteral("第一"));
    QCOMPARE(entry::Cell(form, 1, "bckje").toDouble(), 0.0); // empty: 0, not the open amount

    // Each refusal pairs a good row (doc(2)) with a bad row at sheet row 3, so the message names
    // row 3.
    const struct {
        QStringList badRow;
        QString message;
    } refusals[] = {
        {{side.doc(1), "1", ""}, QStringLiteral("Excel表的第3行:") + word + side.doc(1) + QStringLiteral("已经在")
                                     + form->kind().name + QStringLiteral("中存在了!")},
        {{"NOSUCH", "1", ""}, QStringLiteral("Excel表的第3行:") + word + QStringLiteral("NOSUCH不存在!")},
        {{side.doc(3), "1", ""}, QStringLiteral("Excel表的第3行:") + word + side.doc(3) + QStringLiteral("还没有审核!")},
        {{side.doc(5), "x", ""}, QStringLiteral("Excel表的第3行:本次") + (receipt ? QStringLiteral("收") : QStringLiteral("付"))
                                     + QStringLiteral("款金额不是小数类型!")},
        {{side.doc(5), "-1", ""}, QStringLiteral("Excel表的第3行:本次") + (receipt ? QStringLiteral("收") : QStringLiteral("付"))
                                      + QStringLiteral("款金额不能小于零!")},
    };
    // After every refused run, the lines stay exactly doc(1) and doc(4). The doc(2) row of the
    // same run is removed with it.
    for (const auto &r : refusals) {
        import(TextRows({heading, {side.doc(2), "10", ""}, r.badRow}));
        QCOMPARE(m_s.msgs->texts(), QStringList{r.message});
        QCOMPARE(LineNumbers(form->ClientDataSet1), (QStringList{side.doc(1), side.doc(4)}));
    }
    // "记录数" ends the data.
    import(TextRows({heading, {side.doc(2), "1200", ""}, {"记录数", "", ""}, {"NOSUCH", "1", ""}}));
    QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("数据导入成功!")});
    // Line index 2 is doc(2): open 500, settled 1200. The remainder stays at 0 rather than going
    // negative.
    QCOMPARE(entry::Cell(form, 2, "hsje").toDouble(), 0.0); // above the open amount: nothing stays open
    // The amount is read as the number it is, however the sheet shows it.
    import({WorkbookRow(heading.cbegin(), heading.cend()),
            {side.doc(5), Shown(150, QStringLiteral("0\"元\"")), Shown(7, QStringLiteral("0\"号\""))}});
    QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("数据导入成功!")});
    // The amount keeps its numeric value 150, and hsje is 200−150=50. The remark, read below, is
    // stored as the text the cell shows.
    QCOMPARE(entry::Cell(form, 3, "bckje").toDouble(), 150.0);
    QCOMPARE(entry::Cell(form, 3, "hsje").toDouble(), 50.0);
    QCOMPARE(entry::Cell(form, 3, "bz").toString(), QStringLiteral("7号"));
}

void TestMoneyWindows::lineImportDatesAndFormulas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("settled");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<QString>("reason"); // none: imported
    // Structured bindings walk the two pairs. Each pair is repeated for both workbook formats.
    for (const auto &[kind, settled] : {qMakePair(QStringLiteral("skd"), QStringLiteral("xsch")),
                                        qMakePair(QStringLiteral("fkd"), QStringLiteral("cgzh"))})
        for (const QString &file : {QStringLiteral("lines.xlsx"), QStringLiteral("lines.xls")}) {
            // The tag is the kind and the file extension, for example "skd xlsx".
            const QByteArray tag = kind.toLatin1() + ' ' + file.section(u'.', 1).toLatin1();
            const QString amount = QStringLiteral("本次%1款金额不是小数类型!")
                                       .arg(kind == QLatin1String("skd") ? QStringLiteral("收") : QStringLiteral("付"));
            // A refused formula cell reports a missing result in column 2. Any other refused cell
            // reports that the amount is not a decimal.
            for (const RefusedNumber &c : RefusedNumbers(file))
                QTest::addRow("%s: amount, %s", tag.constData(), c.what)
                    << kind << settled << file << 2 << c.cell << (c.formula ? ImportMsg::NoFormulaResult(2) : amount);
            // A formula in the number or remark column with no stored result refuses the row,
            // naming that column.
            for (int column : {1, 3})
                QTest::addRow("%s: column %d without its result", tag.constData(), column)
                    << kind << settled << file << column << Formula(QStringLiteral("\"x\"")) << ImportMsg::NoFormulaResult(column);
            // The formula carries its stored result 150, which becomes the imported amount. An
            // empty reason marks the row as imported.
            QTest::addRow("%s: amount computed", tag.constData())
                << kind << settled << file << 2 << Formula(QStringLiteral("100+50"), 150.0) << QString();
        }
}

// The amount in a date or time format is no number, as a text is not; a
// formula the file holds without its result refuses the row in each of the
// three columns, in .xlsx and .xls alike; a formula's result is read.
void TestMoneyWindows::lineImportDatesAndFormulas()
{
    QFETCH(QString, kind);
    QFETCH(QString, settled);
    QFETCH(QString, file);
    QFETCH(int, column);
    QFETCH(QVariant, cell);
    QFETCH(QString, reason);
    const Side side{kind, settled};
    Settled(settled, side.doc(1), 1000, 100);
    list(kind);
    DocumentForm *form = dialog();
    QVERIFY(form);
    FillMoneyHeader(form);
    // Starts from a row that imports (doc(1), 300, a remark) and replaces only the cell under
    // test. Columns are 1-based.
    WorkbookRow row{side.doc(1), 300.0, QStringLiteral("备注")};
    row[column - 1] = cell;
    const QString path = m_s.file(file);
    QVERIFY(WriteWorkbook(path, {{QStringLiteral("单号"), QStringLiteral("金额"), QStringLiteral("备注")}, row}));
    importLines(form, path);
    // An empty reason means success. The only case that reaches it is the computed amount, which
    // is why 150 is expected.
    if (reason.isEmpty()) {
        QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(entry::Cell(form, 0, "bckje").toDouble(), 150.0);
        return;
    }
    // The workbook holds only the heading and this row, so a refusal is always reported for sheet
    // row 2 and leaves no lines.
    QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("Excel表的第2行:") + reason});
    QCOMPARE(form->ClientDataSet1->recordCount(), 0);
}

void TestMoneyWindows::lineImportStoredResults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<QVariant>("beside");
    QTest::addColumn<QString>("reason");  // none: imported
    QTest::addColumn<QStringList>("amounts"); // bckje|bz of the lines imported
    // Each stored-result case from StoredResults is tested in all three columns of the same file
    // type.
    for (const StoredResult &c : StoredResults()) {
        const QString file = QStringLiteral("lines") + QLatin1String(c.file);
        // When the amount imports, an empty result becomes 0 and the remark stays as written.
        QTest::addRow("%s: amount, %s", c.file, c.what)
            << file << 2 << c.cell << c.beside << c.refusal(QString(), 2) << QStringList{"0|备注"};
        // The number column is refused only through the case's own refusal text. An empty list
        // means no line is expected when the row is passed over.
        QTest::addRow("%s: number, %s", c.file, c.what) << file << 1 << c.cell << c.beside
                                                         << c.refusal(QString(), 1, QString(), "出货单号:0不存在!")
                                                         << QStringList();
        // The remark column uses the case's optional-text variant. An Empty reading imports as an
        // empty remark, and any other reading as "0".
        const StoredResult remark = c.inOptionalText();
        QTest::addRow("%s: remark, %s", c.file, c.what)
            << file << 3 << c.cell << c.beside << remark.refusal(QString(), 3)
            << QStringList{remark.reads == StoredResult::Empty ? "300|" : "300|0"};
    }
}

// A formula's stored result is read, in the amount, in the document's
// number and in the remark, unless its writer left only placeholders: an
// empty amount is 0, a row without a number is passed over, an empty remark
// is empty, a placeholder alone in its sheet is a formula without its
// result (an empty text only in the amount and the number).
void TestMoneyWindows::lineImportStoredResults()
{
    QFETCH(QString, file);
    QFETCH(int, column);
    QFETCH(QVariant, cell);
    QFETCH(QVariant, beside);
    QFETCH(QString, reason);
    QFETCH(QStringList, amounts);
    const Side side{QStringLiteral("skd"), QStringLiteral("xsch")};
    Settled(side.settled, side.doc(1), 1000, 100);
    list(side.kind);
    DocumentForm *form = dialog();
    QVERIFY(form);
    FillMoneyHeader(form);
    // The amount 300 and remark are kept unless the column under test replaces them.
    WorkbookRow row{side.doc(1), 300.0, QStringLiteral("备注")};
    row[column - 1] = cell;
    // The heading carries `beside` in its fifth cell, with the fourth empty, so the sheet holds
    // that value next to the cell under test.
    const WorkbookRow heading{QStringLiteral("单号"), QStringLiteral("金额"), QStringLiteral("备注"), QVariant(), beside};
    const QString path = m_s.file(file);
    QVERIFY(WriteWorkbook(path, {heading, row}));
    importLines(form, path);
    if (reason.isEmpty()) {
        QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("数据导入成功!")});
        QStringList imported;
        // Each imported line becomes "bckje|bz", so amount and remark are compared together
        // against the expected list.
        for (int r = 0; r < form->ClientDataSet1->recordCount(); ++r)
            imported << entry::Cell(form, r, "bckje").toString() + u'|' + entry::Cell(form, r, "bz").toString();
        QCOMPARE(imported, amounts);
        return;
    }
    // A refused row is the sheet's only data row, so the dialog is left with no lines.
    QCOMPARE(m_s.msgs->texts(), QStringList{QStringLiteral("Excel表的第2行:") + reason});
    QCOMPARE(form->ClientDataSet1->recordCount(), 0);
}

// Every line with its header in the detail; a document without lines as one
// row counting its total; the summary per partner.
void TestMoneyWindows::reports()
{
    QFETCH(QString, kind);
    QFETCH(QString, settled);
    const Side side{kind, settled};
    const DocumentKind &k = fixture::Kind(qPrintable(kind));
    // All documents are dated today, so a range from yesterday to today includes every one.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // M1 has two lines, 300 and 50, with payment method 现金. M2 has none and a total of 88. M3
    // belongs to GYS03, total 7, and is void.
    fixture::InsertDocument(k, QStringLiteral("M1"), {fixture::Line{side.doc(1), 300}, fixture::Line{side.doc(2), 50}},
                            {{"wldwbh", "GYS01"}, {"wldwmc", "大成供应"}, {"kdrq", today}, {"ze", 350}, {"zffs", "现金"}});
    fixture::InsertDocument(k, QStringLiteral("M2"), {}, {{"wldwbh", "GYS01"}, {"kdrq", today}, {"ze", 88}});
    fixture::InsertDocument(k, QStringLiteral("M3"), {}, {{"wldwbh", "GYS03"}, {"kdrq", today}, {"ze", 7}, {"sfzf", "Y"}});
    const QDate from = QDate::currentDate().addDays(-1), to = QDate::currentDate();

    std::unique_ptr<ReportWindow> dw = KindWindows::Detail(kind);
    dw->show();
    QCOMPARE(dw->objectName(), k.formName(QStringLiteral("mx")));
    CriteriaDialog dd(dw.get());
    QCOMPARE(dd.objectName(), QStringLiteral("sp_") + kind + QStringLiteral("mxfind_frm"));
    dd.show();
    reportdrive::RunDates(dd, from, to);
    // M1 gives one row per line, each repeating the header's method. M2 gives a single row whose
    // amount is its total. The void M3 is left out.
    QCOMPARE(reportdrive::GridRows(dw->DBGridEh1, {"djbh", "djdh", "bckje", "zffs"}),
             (QStringList{"M1|" + side.doc(1) + "|300|现金", "M1|" + side.doc(2) + "|50|现金", "M2||88|"}));
    // The line-number criterion is matched case-insensitively, so the lower-cased doc(2) finds
    // M1's 50 line only.
    reportdrive::RunDates(dd, from, to, {{"Edit70", side.doc(2).toLower()}});
    QCOMPARE(reportdrive::GridRows(dw->DBGridEh1, {"djbh", "bckje"}), QStringList{"M1|50"});

    std::unique_ptr<ReportWindow> sw = KindWindows::Summary(kind);
    sw->show();
    CriteriaDialog sd(sw.get());
    QCOMPARE(sd.objectName(), QStringLiteral("sp_") + kind + QStringLiteral("hzfind_frm"));
    sd.show();
    reportdrive::RunDates(sd, from, to);
    // GYS01 sums its two documents, 350+88=438. GYS03's only document is void and is left out.
    QCOMPARE(reportdrive::GridRows(sw->DBGridEh1, {"wldwbh", "wldwmc", "sumwqsje"}),
             QStringList{"GYS01|大成供应|438"});
    // Clearing ComboBox2 includes void documents, which adds GYS03 with 7.
    reportdrive::RunDates(sd, from, to, {{"ComboBox2", ""}}); // void ones too
    QCOMPARE(reportdrive::GridRows(sw->DBGridEh1, {"wldwbh", "sumwqsje"}), (QStringList{"GYS01|438", "GYS03|7"}));
}

// A document without lines prints its total in capitals and no line table.
void TestMoneyWindows::printWithoutLines()
{
    // The print template is copied from the sources into the program folder's report directory
    // before printing.
    const QString file = QStringLiteral("report/sp_skdgl.frf");
    QDir().mkpath(AppPath(QStringLiteral("report")));
    QVERIFY(QFile::copy(SourcePath(QStringLiteral("resources/") + file), AppPath(file)));
    int previews = 0;
    // The hook counts previews, so no preview window has to be handled.
    TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
    fixture::InsertDocument(fixture::Kind("skd"), QStringLiteral("M1"), {}, {{"wldwbh", "GYS01"}, {"ze", 1005}});
    DocumentListWindow *w = list(QStringLiteral("skd"));
    // Prints the document the list opens on, M1, which has no lines.
    w->N1Click();
    const auto memo = [w](const char *name) { return w->frReport1->FindObject(QString::fromLatin1(name)); };
    QCOMPARE(previews, 1);
    QCOMPARE(memo("Memo88")->Text(), AmountToChineseCapitals(1005));
    QCOMPARE(memo("Memo500")->Text(), QString());
    // The line-table memo is empty and has its frame turned off.
    QVERIFY(!memo("Memo500")->frame);

    // The entry dialog prints its typed total the same way.
    DocumentForm *form = dialog();
    FillMoneyHeader(form);
    // The money dialog has no lines, so its total is typed into the total block's box.
    Total(form)->Edit70->setText(QStringLiteral("12.5"));
    form->SpeedButton2Click();
    // The print below is checked only after the document has been saved.
    QVERIFY(form->isSaved());
    form->SpeedButton3Click();
    // The hook is cleared here so it does not outlive this test.
    TfrReport::setPreviewHook({});
    QCOMPARE(previews, 2);
    // 12.5 goes through the same capital-amount conversion as the list's 1005.
    QCOMPARE(form->frReport1->FindObject(QStringLiteral("Memo88"))->Text(), AmountToChineseCapitals(12.5));
    QCOMPARE(form->frReport1->FindObject(QStringLiteral("Memo27"))->Text(), QString());
    QCOMPARE(form->frReport1->FindObject(QStringLiteral("Memo24"))->Text(), QStringLiteral("GYS01"));
}

// The list's search: payment method and account exactly, the paper number
// contained, every document without a criterion.
void TestMoneyWindows::listSearch()
{
    // Three payments combine method, account and paper number, so each criterion selects a
    // different subset.
    const DocumentKind &k = fixture::Kind("fkd");
    fixture::InsertDocument(k, QStringLiteral("YF1"), {}, {{"zffs", "现金"}, {"zhmc", "工行"}, {"ysdh", "PZ-100"}});
    fixture::InsertDocument(k, QStringLiteral("YF2"), {}, {{"zffs", "转帐"}, {"zhmc", "工行"}, {"ysdh", "PZ-200"}});
    fixture::InsertDocument(k, QStringLiteral("YF3"), {}, {{"zffs", "现金"}, {"zhmc", "农行"}, {"ysdh", "X'1"}});
    DocumentListWindow *w = list(QStringLiteral("fkd"));
    std::unique_ptr<QDialog> d(DocumentDialogs::create(QStringLiteral("fkd"), DocumentDialogRole::Search, w));
    auto *search = qobject_cast<DocumentSearchDialog *>(d.get());
    QVERIFY(search);
    QCOMPARE(search->objectName(), QStringLiteral("sp_fkdglfind_frm"));
    search->show();
    // Reads the numbers in the list's query order, which here is descending.
    const auto numbers = [w] {
        QStringList out;
        for (int r = 0; r < w->ADOQuery1->recordCount(); ++r)
            out << w->ADOQuery1->valueAt(r, QStringLiteral("djbh")).toString();
        return out;
    };
    const struct {
        const char *control;
        const char *text;
        QStringList found;
    } cases[] = {{"ComboBox67", "现金", {"YF3", "YF1"}},
                 {"ComboBox68", "工行", {"YF2", "YF1"}},
                 {"Edit69", "-2", {"YF2"}},
                 {"Edit69", "'", {"YF3"}},
                 {"ComboBox67", "", {"YF3", "YF2", "YF1"}}};
    // All three boxes are cleared before each case, so only that case's criterion applies.
    for (const auto &c : cases) {
        for (const char *box : {"ComboBox67", "ComboBox68", "Edit69"})
            search->setText(QString::fromLatin1(box), QString());
        search->setText(QString::fromLatin1(c.control), QString::fromUtf8(c.text));
        search->SpeedButton1Click();
        QCOMPARE(numbers(), c.found);
    }
}

// The picker's search keeps to the picker's partner and asks for the state
// of settlement.
void TestMoneyWindows::pickerSearch()
{
    // XC1 is fully settled (100 of 100). XC2 has 60 open. XC3 belongs to GYS03, not to the
    // dialog's partner GYS01.
    Settled("xsch", "XC1", 100, 100);
    Settled("xsch", "XC2", 100, 40);
    Settled("xsch", "XC3", 100, 0, "Y", "N", "GYS03");
    list(QStringLiteral("skd"));
    DocumentForm *form = dialog();
    FillMoneyHeader(form);
    QVERIFY(InOpenAmountPicker(form, [&](OpenAmountPicker *p) {
        // At first the picker lists only the partner's documents that still have an open amount.
        QCOMPARE(Listed(p).keys(), QList<QString>{"XC2"});
        OpenAmountSearchDialog search(p);
        QCOMPARE(search.objectName(), QStringLiteral("sp_xschglselect02find_frm"));
        QCOMPARE(search.RadioButton2->text(), QStringLiteral("已收款"));
        QVERIFY(search.indexOf(QStringLiteral("Edit3")) < 0); // no partner box
        search.show();
        // With the default settlement state, both of GYS01's documents are found. XC3 stays out.
        search.SpeedButton1Click();
        QCOMPARE(Listed(p).keys(), (QList<QString>{"XC1", "XC2"}));
        search.RadioButton2->setChecked(true);
        search.SpeedButton1Click();
        // RadioButton2 keeps only the fully settled XC1.
        QCOMPARE(Listed(p).keys(), QList<QString>{"XC1"});
        search.RadioButton3->setChecked(true);
        search.setText(QStringLiteral("Edit1"), QStringLiteral("XC2"));
        search.SpeedButton1Click();
        // RadioButton3 with number XC2 lists it with its open amount, 100−40=60.
        QCOMPARE(Listed(p), (QMap<QString, double>{{"XC2", 60}}));
    }));
}

void TestMoneyWindows::pickerSearchFreesItsOwnKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("searchShowsPerson");
    // Four rows: both kinds, with the person picker opened either by the search as well or by the
    // dialog alone.
    for (const char *kind : {"skd", "fkd"})
        for (const bool shows : {false, true})
            QTest::addRow("%s, person picker %s", kind, shows ? "shown in the search too" : "shown by the dialog only")
                << QString::fromLatin1(kind) << shows;
}

// The search of the open-amount picker, closing, frees the person picker
// (the kind of its own "▼"), whoever showed it: the dialog's person picker
// starts afresh (正常, the root, the first person). The partner picker, a
// kind the search does not open, stands where the dialog left it.
void TestMoneyWindows::pickerSearchFreesItsOwnKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, searchShowsPerson);
    using entry::InReferencePicker;
    using entry::LeaveOnAll;
    using entry::StandsAt;
    // A department and a second person give the person picker somewhere to move other than its
    // first entry.
    fixture::Exec(QStringLiteral("insert into sp_bmb (bmbh, bmmc) values ('00000001', '销售部')"));
    fixture::Exec(QStringLiteral("insert into sp_ryb (rybh, ryxm, bmbh, rybm, ryty) "
                                 "values ('RY05', '李销售', '00000001', '销售部', 'N')"));
    list(kind);
    DocumentForm *form = dialog();
    FillMoneyHeader(form);
    const QString partnerPicker = QStringLiteral("sp_wldwselect_frm");
    const QString personPicker = QStringLiteral("sp_ryselect_frm");
    const QString root = QStringLiteral("0000"), sales = QStringLiteral("00000001");
    // Moves the partner picker to GYS02 and the person picker to RY05 under the department, so a
    // reset would be visible.
    QVERIFY(InReferencePicker(form->Header->SpeedButton6, partnerPicker, LeaveOnAll("wldwbh", "GYS02")));
    QVERIFY(InReferencePicker(form->Header->SpeedButton5, personPicker, LeaveOnAll("rybh", "RY05", sales)));

    QVERIFY(InOpenAmountPicker(form, [&](OpenAmountPicker *p) {
        // Registered before clicking 查询, so the handler runs while the search dialog is modal.
        entry::OnModal searching(p->settledKind().formName(QStringLiteral("glselect02find")), [&](QWidget *w) {
            auto *search = qobject_cast<OpenAmountSearchDialog *>(w);
            QVERIFY(search);
            if (searchShowsPerson) {
                entry::OnModal person(personPicker, [&](QWidget *picker) {
                    // The search's person picker opens where the dialog's left it.
                    StandsAt(2, sales, "rybh", "RY05")(qobject_cast<MasterBrowser *>(picker));
                    picker->close();
                });
                // Opens the person picker from the search's Edit5 box.
                search->PickerClick(search->indexOf(QStringLiteral("Edit5")));
                QVERIFY(person.done);
            }
            // Leaving the search is the step under test. The checks after the picker closes show
            // what it freed.
            search->SpeedButton2Click(); // 退出&Q
        });
        p->SpeedButton5Click(); // 查询&F
        QVERIFY(searching.done);
    }));

    // The partner picker still stands at GYS02.
    QVERIFY(InReferencePicker(form->Header->SpeedButton6, partnerPicker, StandsAt(2, root, "wldwbh", "GYS02")));
    // The person picker is back at RY01.
    QVERIFY(InReferencePicker(form->Header->SpeedButton5, personPicker, StandsAt(0, root, "rybh", "RY01")));
}

// The five settings of a money kind: required captions and defaults of the
// new document, the payment method and account among them; the save refuses
// a default no longer in its list.
void TestMoneyWindows::entrySettings()
{
    DocumentListWindow *w = list(QStringLiteral("skd"));
    {
        // The settings dialog is created for skd with the list as parent and is destroyed at the
        // end of the block.
        std::unique_ptr<QDialog> d(DocumentDialogs::create(QStringLiteral("skd"), DocumentDialogRole::Settings, w));
        auto *settings = qobject_cast<EntrySettingsDialog *>(d.get());
        QVERIFY(settings);
        QCOMPARE(settings->objectName(), QStringLiteral("sp_skdglsz_frm"));
        settings->show();
        auto *way = settings->findChild<QComboBox *>(QStringLiteral("ComboBox67"));
        auto *account = settings->findChild<QComboBox *>(QStringLiteral("ComboBox68"));
        auto *wayRequired = settings->findChild<QCheckBox *>(QStringLiteral("CheckBox67"));
        QVERIFY(way && account && wayRequired && settings->findChild<QCheckBox *>(QStringLiteral("CheckBox68")));
        // Only the payment method is made required. The method, account and partner get default
        // values.
        wayRequired->setChecked(true);
        way->setEditText(QStringLiteral("现金"));
        account->setEditText(QStringLiteral("工行"));
        settings->Edit3->setText(QStringLiteral("GYS01"));
        settings->SpeedButton1Click();
        // Only the last message is checked, so any earlier ones do not matter.
        QCOMPARE(m_s.msgs->last(), QStringLiteral("数据保存成功!"));
    }
    // The skd settings rows are read as key=required:default, ordered by key. Only skdgl_zffs is
    // Y, and only three keys have defaults.
    QCOMPARE(fixture::Value(QStringLiteral("select group_concat(gjz || '=' || bt || ':' || coalesce(sz, ''), ',') from "
                                           "(select * from sp_kdszb where gjz like 'skdgl_%' order by gjz)"))
                 .toString(),
             QStringLiteral("skdgl_jbr=N:,skdgl_lxr=N:,skdgl_wldw=N:GYS01,skdgl_zffs=Y:现金,skdgl_zhmc=N:工行"));

    DocumentForm *form = dialog();
    QVERIFY(form);
    auto *way = form->Header->findChild<QComboBox *>(QStringLiteral("ComboBox67"));
    auto *account = form->Header->findChild<QComboBox *>(QStringLiteral("ComboBox68"));
    QCOMPARE(way->currentText(), QStringLiteral("现金"));
    QCOMPARE(account->currentText(), QStringLiteral("工行"));
    // The default partner GYS01 fills in its name when the new dialog opens.
    QCOMPARE(form->Header->Edit4->text(), QStringLiteral("大成供应"));
    // The required payment method's caption is drawn in red.
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(form->Header->caption(QStringLiteral("ComboBox67"))),
             DocumentHeaderBlocks::Red());
    // Gives the document a total, so only the method and account checks can refuse the save.
    Total(form)->Edit70->setText(QStringLiteral("1"));
    const struct {
        const char *way;
        const char *account;
        const char *message;
    } refused[] = {{"", "工行", "支付方式不能为空!"},
                   {"支票", "工行", "没有这个支付方式,请从下拉框中选择!"},
                   {"现金", "建行", "没有这个账户名称,请从下拉框中选择!"}};
    for (const auto &r : refused) {
        way->setEditText(QString::fromUtf8(r.way));
        account->setEditText(QString::fromUtf8(r.account));
        m_s.msgs->clear();
        form->SpeedButton2Click();
        QCOMPARE(m_s.msgs->texts(), QStringList{QString::fromUtf8(r.message)});
    }
    way->setEditText(QStringLiteral("转帐"));
    account->setEditText(QStringLiteral("农行"));
    form->SpeedButton2Click();
    QVERIFY(form->isSaved());
    // Edit6 holds the saved document's number, which is used to read back the stored method and
    // account.
    QCOMPARE(fixture::HeaderText(fixture::Kind("skd"), form->Header->Edit6->text(), QStringLiteral("zffs")),
             QStringLiteral("转帐"));
    QCOMPARE(fixture::HeaderText(fixture::Kind("skd"), form->Header->Edit6->text(), QStringLiteral("zhmc")),
             QStringLiteral("农行"));
}

// Generates main() for this test object. The moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMoneyWindows)
#include "tst_moneywindows.moc"
