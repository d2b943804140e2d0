// The master spreadsheet import with the personnel layout, on real
// workbooks and a real database: all rows or none, the number series given
// back on failure, the "记录数" stop row, the duplicate-name question, the
// path checks, and the import dialog.
#include <QtTest>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "PersonnelTestHelpers.h"
#include "TestSupport.h"
#include "WorkbookFiles.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/sheet/SheetReader.h"
#include "reference/sp_ry.h"
#include "reference/sp_rydr.h"

using namespace PersonnelTest;

namespace {
using Rows = QVector<QStringList>;

// A workbook whose first sheet holds the title row and then the rows given
// (cells in a number's shortest form are written as numbers, as a user's
// sheet holds them; "00000" stays text, as in the template's text columns).
bool WriteBook(const QString &path, const Rows &rows)
{
    // The title row holds the five personnel column titles; it is followed by each given row
    // converted with TypedCells. False means the workbook could not be written.
    QVector<WorkbookRow> cells{TypedCells({"人员编号", "人员姓名", "所在部门", "职位名称", "备注"})};
    for (const QStringList &row : rows)
        cells << TypedCells(row);
    return WriteWorkbook(path, cells);
}

// Each person becomes one string: code, name, department code, department name, position, remark
// and ryty, joined by ':' with nulls as empty, ordered by code. A whole table can then be checked
// in one comparison.
QStringList PersonsInDb()
{
    QStringList out;
    QSqlQuery q = Db::Exec(QStringLiteral("select rybh || ':' || ryxm || ':' || coalesce(bmbh,'') || ':' || "
                                          "coalesce(rybm,'') || ':' || coalesce(ryzw,'') || ':' || "
                                          "coalesce(rybz,'') || ':' || ryty from sp_ryb order by rybh"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}
} // namespace

class TestMasterImport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // The personnel list form; its ADOQuery1 is the query the import adds the new rows to.
    std::unique_ptr<Tsp_ry_frm> m_list;

    // Writes a workbook into the test directory, removing any earlier file of that name first so
    // only these rows are read; an empty path is returned when writing fails.
    QString book(const Rows &rows, const QString &name = QStringLiteral("人员.xlsx"))
    {
        const QString path = m_app->file(name);
        QFile::remove(path);
        if (!WriteBook(path, rows))
            return QString();
        return path;
    }

    // Builds the options from the two flags and imports with the personnel layout into the list's
    // query; the duplicate-name question is on unless a test turns it off.
    MasterImportOutcome run(const QString &path, bool autoNumbering, bool duplicatePrompt = true)
    {
        MasterImportOptions options;
        options.autoNumbering = autoNumbering;
        options.duplicateNamePrompt = duplicatePrompt;
        return ImportMasterSheet(PersonnelImportLayout(), path, options, m_list->ADOQuery1);
    }

private Q_SLOTS:
    void init()
    {
        // Each test gets a fresh database, is logged in as 00000, and has two departments that
        // rows can name in the third column.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        QVERIFY(AddDepartment(QStringLiteral("00000001"), QStringLiteral("销售部")));
        QVERIFY(AddDepartment(QStringLiteral("00000002"), QStringLiteral("财务部")));
        m_list = std::make_unique<Tsp_ry_frm>();
    }
    void cleanup()
    {
        // The file-dialog responder is cleared so it cannot reach later tests; the list and the
        // application directory are released in the reverse of the order init created them.
        FileDlg::SetOpenResponder(nullptr);
        m_list.reset();
        m_app.reset();
    }

    // Three persons with automatic numbering: consecutive codes drawn in the
    // one transaction, codes in column 1 ignored, departments resolved.
    void succeedsWithAutomaticCodes()
    {
        // RY000002 is taken beforehand, so the three drawn codes step over it: 1, 3 and 4; the
        // empty row draws no code.
        QVERIFY(AddPerson(QStringLiteral("RY000002"), QStringLiteral("手工")));
        const QString path = book({{"X1", "张三", "销售部", "经理", "备注一"},
                                   {"", "李四", "", "", ""},
                                   {"", "", "", "", ""}, // empty row: skipped
                                   {"X1", "王五", "财务部", "会计", "1200"}});
        MessageRecorder messages;
        const MasterImportOutcome out = run(path, true);
        QCOMPARE(out.status, MasterImportOutcome::Imported);
        QCOMPARE(out.imported, 3);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(PersonsInDb(), QStringList({"RY000001:张三:00000001:销售部:经理:备注一:N",
                                             "RY000002:手工:::::N",
                                             "RY000003:李四:::::N",
                                             "RY000004:王五:00000002:财务部:会计:1200:N"}));
        // The serial ends at 4, the last code drawn.
        QCOMPARE(SeriesSerial(QStringLiteral("RYBH")), QStringLiteral("4"));
        QCOMPARE(m_list->ADOQuery1->recordCount(), 3); // appended to what it showed, not re-read
    }

    // One bad row stores nothing of the file and gives the numbers back.
    void oneFailingRowStoresNothing_data()
    {
        QTest::addColumn<bool>("autoNumbering");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("message");
        // In every case a good row comes before the failing one, so finding the good row missing
        // proves that all rows or none are stored.
        QTest::newRow("department missing")
            << true << Rows{{"", "张三", "销售部"}, {"", "李四", "人事部"}, {"", "王五"}}
            << "人员姓名为:李四的所在部门:人事部不存在,请先将此部门加到部门信息中去!";
        QTest::newRow("name missing, numbering on")
            << true << Rows{{"", "张三"}, {"A7", ""}} << "人员编号为:A7的人员姓名不能为空!";
        QTest::newRow("code missing") << false << Rows{{"A1", "张三"}, {"", "李四"}}
                                      << "人员姓名为:李四的人员编号不能为空!";
        QTest::newRow("code twice in the file")
            << false << Rows{{"A1", "张三"}, {"A2", "李四"}, {"A1", "王五"}} << "系统已经存在一个人员编号为:A1的信息了!";
        QTest::newRow("code already stored")
            << false << Rows{{"A1", "张三"}, {"p0", "李四"}} << "系统已经存在一个人员编号为:p0的信息了!";
        QTest::newRow("administrator's code")
            << false << Rows{{"A1", "张三"}, {"00000", "李四"}} << "管理员的编号为00000,为了不重复,人员编号不能为00000!";
    }
    void oneFailingRowStoresNothing()
    {
        QFETCH(bool, autoNumbering);
        QFETCH(Rows, rows);
        QFETCH(QString, message);
        // P0 is stored beforehand; the "code already stored" case uses p0, so the existing-code
        // check ignores letter case.
        QVERIFY(AddPerson(QStringLiteral("P0"), QStringLiteral("原有")));
        // The series starts at 7, so any draw that was not given back would show up as a changed
        // serial.
        Db::Exec(QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values ('RYBH', '人员编号', '7', 'RY000007')"));
        const QStringList before = PersonsInDb();
        const QString path = book(rows);
        MessageRecorder messages;
        const MasterImportOutcome out = run(path, autoNumbering);
        QCOMPARE(out.status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{message});
        // Failures are shown in a box captioned 信息框.
        QCOMPARE(messages.shown().first().caption, QStringLiteral("信息框"));
        QCOMPARE(PersonsInDb(), before);
        QCOMPARE(SeriesSerial(QStringLiteral("RYBH")), QStringLiteral("7"));
        QCOMPARE(m_list->ADOQuery1->recordCount(), 1); // re-read: no phantom rows
    }

    // A formula the file holds without its result fails the row in every
    // column the row reads, in .xlsx and .xls alike, named by the row's name,
    // else its code, else its sheet row; a formula's result is read; a row of
    // nothing but such a formula beside the code and the name is skipped.
    void formulasWithoutResults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("autoNumbering");
        QTest::addColumn<WorkbookRow>("row");
        QTest::addColumn<QString>("message"); // none: imported
        // none is a formula written with no result; with() builds a complete A2 row and replaces
        // only the cell in the given 1-based column.
        const QVariant none = Formula(QStringLiteral("\"李\"&\"四\""));
        const auto with = [](int column, const QVariant &cell) {
            WorkbookRow row = TypedCells({"A2", "李四", "销售部", "经理", "备注"});
            row[column - 1] = cell;
            return row;
        };
        // Every case is added once for .xlsx and once for .xls; the file extension names the data
        // row.
        for (const QString &file : {QStringLiteral("人员.xlsx"), QStringLiteral("人员.xls")}) {
            const QByteArray kind = file.section(u'.', 1).toUtf8();
            QTest::addRow("%s: typed code", kind.constData())
                << file << false << with(1, none) << "人员姓名为:李四的" + ImportMsg::NoFormulaResult(1);
            QTest::addRow("%s: name", kind.constData())
                << file << false << with(2, none) << "人员编号为:A2的" + ImportMsg::NoFormulaResult(2);
            QTest::addRow("%s: name without a code", kind.constData())
                << file << true << WorkbookRow{QString(), none} << "Excel表的第3行:" + ImportMsg::NoFormulaResult(2);
            for (int column : {3, 4, 5})
                QTest::addRow("%s: column %d", kind.constData(), column)
                    << file << true << with(column, none) << "人员姓名为:李四的" + ImportMsg::NoFormulaResult(column);
            QTest::addRow("%s: name computed", kind.constData())
                << file << false << with(2, Formula(QStringLiteral("\"李\"&\"四\""), QStringLiteral("李四")))
                << QString();
            QTest::addRow("%s: a remark alone", kind.constData())
                << file << false << WorkbookRow{QString(), QString(), QString(), QString(), none} << QString();
        }
    }
    void formulasWithoutResults()
    {
        QFETCH(QString, file);
        QFETCH(bool, autoNumbering);
        QFETCH(WorkbookRow, row);
        QFETCH(QString, message);
        const QString path = m_app->file(file);
        // The sheet holds the titles, the good row A1, and then the row under test.
        QVERIFY(WriteWorkbook(path, {TypedCells({"人员编号", "人员姓名", "所在部门", "职位名称", "备注"}),
                                     TypedCells({"A1", "张三"}), row}));
        MessageRecorder messages;
        const MasterImportOutcome out = run(path, autoNumbering);
        if (message.isEmpty()) {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
            QCOMPARE(PersonsInDb().last(),
                     row.first().toString().isEmpty() ? "A1:张三:::::N" : "A2:李四:00000001:销售部:经理:备注:N");
            return;
        }
        QCOMPARE(out.status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(PersonsInDb().isEmpty());
    }

    // A formula's stored result is read, in the code and in the remark,
    // unless its writer left only placeholders: an empty code is refused as
    // such, an empty remark is empty, a placeholder alone in its sheet is a
    // formula without its result (an empty text only in the code).
    void storedResults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QVariant>("beside");
        QTest::addColumn<QString>("message"); // none: imported
        QTest::addColumn<QString>("stored");  // the person
        const QString p = QStringLiteral("人员姓名为:李四的");
        // Every StoredResults case is used twice, once in the code column and once in the remark
        // column through inOptionalText; refusal yields the expected message, and an empty message
        // means the row is imported.
        for (const StoredResult &c : StoredResults()) {
            const QString file = QStringLiteral("人员") + QLatin1String(c.file);
            QTest::addRow("%s: code, %s", c.file, c.what) << file << 1 << c.cell << c.beside
                                                          << c.refusal(p, 1, "人员编号不能为空!")
                                                          << "0:李四:00000001:销售部:经理:备注:N";
            const StoredResult remark = c.inOptionalText();
            QTest::addRow("%s: remark, %s", c.file, c.what)
                << file << 5 << c.cell << c.beside << remark.refusal(p, 5)
                << (remark.reads == StoredResult::Empty ? "A2:李四:00000001:销售部:经理::N"
                                                        : "A2:李四:00000001:销售部:经理:0:N");
        }
    }
    void storedResults()
    {
        QFETCH(QString, file);
        QFETCH(int, column);
        QFETCH(QVariant, cell);
        QFETCH(QVariant, beside);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        const QString path = m_app->file(file);
        // StoredResultRows places the cell under test in the given column of the A2 row, with the
        // beside value next to it, after the A1 row.
        QVERIFY(WriteWorkbook(path, QVector<WorkbookRow>{TypedCells({"人员编号", "人员姓名", "所在部门", "职位名称", "备注"})}
                                        + StoredResultRows(TypedCells({"A1", "张三", "", "", ""}),
                                                           TypedCells({"A2", "李四", "销售部", "经理", "备注"}), column,
                                                           cell, beside)));
        MessageRecorder messages;
        const MasterImportOutcome out = run(path, false);
        if (message.isEmpty()) {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
            // Only the 李四 row is checked; A1 is stored as usual.
            QCOMPARE(PersonsInDb().filter(QStringLiteral(":李四:")), QStringList{stored});
            return;
        }
        QCOMPARE(out.status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(PersonsInDb().isEmpty());
    }

    // An old-format workbook reads the same way.
    void oldFormatWorkbook()
    {
        const QString path = m_app->file(QStringLiteral("人员.xls"));
        // A ready-made .xls fixture is copied into the test directory, so the import reads an
        // old-format file not written by these tests.
        QVERIFY(QFile::copy(SourcePath(QStringLiteral("tests/reference/fixtures/personnel.xls")), path));
        MessageRecorder messages;
        QCOMPARE(run(path, false).status, MasterImportOutcome::Imported);
        QCOMPARE(PersonsInDb(), QStringList({"A1:张三:00000001:销售部:经理::N", "A2:李四::::1200:N"}));
    }

    // A failing draw (letters in the serial) gives the series message.
    void drawFailure()
    {
        // The serial "x" makes the first draw fail, so the import shows the series' failure
        // message.
        Db::Exec(QStringLiteral("insert into sp_lsh (dh, mc, lsh, zhdh) values ('RYBH', '人员编号', 'x', '')"));
        MessageRecorder messages;
        // Numbering is on, so the single row needs a drawn code.
        QCOMPARE(run(book({{"", "张三"}}), true).status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("生成人员编号时出现错误!")});
        QVERIFY(PersonsInDb().isEmpty());
    }

    // The footer row of an exported grid ends the rows.
    void stopRow()
    {
        // Rows after the 记录数 row are not read, so the valid A3 row is never stored.
        const QString path = book({{"A1", "张三"}, {"A2", "李四"}, {"记录数", "2"}, {"A3", "王五"}});
        MessageRecorder messages;
        QCOMPARE(run(path, false).status, MasterImportOutcome::Imported);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_ryb")), 2);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_ryb where rybh='A3'")), 0);
        QCOMPARE(messages.last(), QStringLiteral("数据导入成功!"));
    }

    // The workbook is read under the progress window; 中断 there ends the
    // import with nothing stored and no message.
    void cancelWhileReading()
    {
        const QString path = book({{"A1", "张三"}, {"A2", "李四"}});
        MessageRecorder messages;
        int windows = 0;
        // The zero-delay timer fires only once the event loop runs, which is inside the import's
        // progress window; it presses BitBtn1 on each visible progress window, and windows then
        // proves exactly one was shown.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("sp_jdt_frm")) {
                    ++windows;
                    static_cast<Tsp_jdt_frm *>(w)->BitBtn1->click();
                }
        });
        QCOMPARE(run(path, false).status, MasterImportOutcome::Cancelled);
        QCOMPARE(windows, 1);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(PersonsInDb().isEmpty());
    }

    void titlesOnlyDoNothing()
    {
        MessageRecorder messages;
        // A workbook with only its title row gives NothingToRead and shows no message.
        QCOMPARE(run(book({}), true).status, MasterImportOutcome::NothingToRead);
        QVERIFY(messages.texts().isEmpty());
    }

    // Yes skips a row whose name exists, No imports it; the option off asks
    // nothing. Earlier rows of the file count as existing.
    void duplicateNames_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("questions");
        // P0 is already named 张三, so both file rows named 张三 raise the question; stored names are
        // listed by code, with P0 before the drawn RY codes. Answering No to both stores 张三 three
        // times, and a mixed answer keeps the first 张三 and skips the third.
        QTest::newRow("yes skips") << true << QList<bool>{true, true} << QStringList{"张三", "李四"} << 2;
        QTest::newRow("no imports") << true << QList<bool>{false, false}
                                    << QStringList{"张三", "张三", "李四", "张三"} << 2;
        QTest::newRow("mixed") << true << QList<bool>{false, true} << QStringList{"张三", "张三", "李四"} << 2;
        QTest::newRow("option off") << false << QList<bool>{} << QStringList{"张三", "张三", "李四", "张三"} << 0;
    }
    void duplicateNames()
    {
        QFETCH(bool, prompt);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, names);
        QFETCH(int, questions);
        QVERIFY(AddPerson(QStringLiteral("P0"), QStringLiteral("张三")));
        MessageRecorder messages;
        for (bool a : answers)
            messages.answerNext(a);
        QCOMPARE(run(book({{"", "张三"}, {"", "李四"}, {"", "张三"}}), true, prompt).status,
                 MasterImportOutcome::Imported);
        QStringList stored;
        QSqlQuery q = Db::Exec(QStringLiteral("select ryxm from sp_ryb order by rybh"));
        while (q.next())
            stored << q.value(0).toString();
        QCOMPARE(stored, names);
        int asked = 0;
        for (const auto &m : messages.shown())
            if (m.question) {
                ++asked;
                QCOMPARE(m.text, QStringLiteral("系统已经存在一个人员姓名为:张三的信息了,系统将省略这条人员信息,确定吗?"));
            }
        QCOMPARE(asked, questions);
    }

    void departmentNamedTwiceTakesTheFirst()
    {
        // 销售部 now belongs to two departments; the person gets 00000001, the one added first.
        QVERIFY(AddDepartment(QStringLiteral("00000003"), QStringLiteral("销售部")));
        MessageRecorder messages;
        QCOMPARE(run(book({{"", "张三", "销售部"}}), true).status, MasterImportOutcome::Imported);
        QCOMPARE(Db::Scalar(QStringLiteral("select bmbh from sp_ryb")).toString(), QStringLiteral("00000001"));
    }

    void pathChecks_data()
    {
        QTest::addColumn<QString>("name"); // created empty unless marked missing
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        // The file must exist and end in a dot followed by xls or xlsx in any letter case; a name
        // that merely ends in the letters, such as axls, is refused.
        QTest::newRow("empty path") << "" << false << "文件所在路径不能为空!";
        QTest::newRow("missing") << "无.xlsx" << false << "路径所指向的文件不存在!";
        QTest::newRow("text file") << "a.txt" << true << "路径所指向的文件不是Excel表!";
        QTest::newRow("xls without a dot") << "axls" << true << "路径所指向的文件不是Excel表!";
        QTest::newRow("xlsx without a dot") << "bxlsx" << true << "路径所指向的文件不是Excel表!";
        QTest::newRow("capital XLS") << "c.XLS" << true << "";
        QTest::newRow("xlsx") << "d.Xlsx" << true << "";
    }
    void pathChecks()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        // An empty name tests the empty path, so no file is created for it.
        QString path = name.isEmpty() ? QString() : m_app->file(name);
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(CheckImportPath(path), message);
        if (!message.isEmpty()) {
            // For a refused path the import itself shows the same message that CheckImportPath
            // returns, and nothing else.
            MessageRecorder messages;
            run(path, true);
            QCOMPARE(messages.texts(), QStringList{message});
        }
    }

    // The dialog: "▼" fills the path, the options are read, Enter in the
    // path box runs the import, and the dialog stays open.
    void dialog()
    {
        const QString path = book({{"A1", "张三"}, {"A2", "李四"}});
        // The responder accepts only an open dialog titled 打开 whose filter offers *.xlsx, and then
        // returns the workbook's path.
        FileDlg::SetOpenResponder([path](const FileDlg::OpenRequest &r) {
            FileDlg::SaveResult res;
            res.accepted = r.title == QStringLiteral("打开") && r.filter.contains(QLatin1String("*.xlsx"));
            res.fileName = path;
            return res;
        });
        Tsp_rydr_frm dialog(m_list->ADOQuery1);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("导入人员信息"));
        QVERIFY(dialog.CheckBox1->isChecked());
        QVERIFY(dialog.CheckBox2->isChecked());
        QCOMPARE(dialog.CheckBox2->text(), QStringLiteral("姓名重复提示"));

        MessageRecorder messages;
        dialog.SpeedButton1Click();
        // With the path box still empty, running the import gives only the empty-path message.
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("文件所在路径不能为空!")});

        // The ▼ button opens the file dialog answered above, which puts the workbook path into
        // Edit20.
        dialog.SpeedButton4->click();
        QCOMPARE(dialog.Edit20->text(), path);
        // With CheckBox1 off, the file's own codes A1 and A2 are stored instead of drawn ones.
        dialog.CheckBox1->setChecked(false);
        messages.clear();
        QTest::keyClick(dialog.Edit20, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(PersonsInDb(), QStringList({"A1:张三:::::N", "A2:李四:::::N"}));
    }

    // The shipped template is a workbook whose titles follow the layout.
    void shippedTemplate()
    {
        SheetData sheet;
        QString error;
        QVERIFY2(SheetReader::ReadFirstSheet(SourcePath(QStringLiteral("resources/excel/人员信息.xlsx")), &sheet,
                                             &error),
                 qPrintable(error));
        // The template holds only its title row, with no sample data.
        QCOMPARE(sheet.rowCount(), 1);
        QStringList titles;
        for (int c = 1; c <= 5; ++c)
            titles << sheet.cell(1, c);
        QCOMPARE(titles, QStringList({"人员编号", "人员姓名", "所在部门", "职位名称", "备注"}));
    }
};

QTEST_MAIN(TestMasterImport)
#include "tst_masterimport.moc"
