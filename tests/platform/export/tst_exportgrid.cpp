// Export of a grid to the five formats, read back from the files written.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <unzip.h>

#include "MemoryGrid.h"
#include "TestSupport.h"
#include "platform/db/Database.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/export/ExportGrid.h"
#include "platform/grid/DBGridEh.h"
#include "platform/sheet/SheetReader.h"

using Table = QVector<QStringList>;
using Kind = DataSet::FieldKind;

namespace {

// A successful export shows only this text, so tests compare the recorded texts against a list of
// it.
const QString Success = QStringLiteral("数据导出成功!");
// Built from UTF-8 bytes; the cases in excelLongCell and excelSheetName expect it dropped whole at
// a cut, which shows it takes more than one UTF-16 unit.
const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// Goods with text codes (leading zeros), text that needs quoting and
// escaping in every format, numbers, dates and an empty cell; a field that
// no column shows (id); two footer lines.
void fillGrid(MemoryGrid &grid, bool withCode = true, bool withRows = true)
{
    // With withCode false the code field, its column and the first element of each row and footer
    // are all left out; with withRows false the data stays empty but the footers remain.
    QVector<DataSet::Field> fields;
    if (withCode)
        fields << DataSet::Field{QStringLiteral("spbh"), Kind::Text};
    fields << DataSet::Field{QStringLiteral("spmc"), Kind::Text} << DataSet::Field{QStringLiteral("sl"), Kind::Integer}
           << DataSet::Field{QStringLiteral("dj"), Kind::Float} << DataSet::Field{QStringLiteral("rq"), Kind::Date}
           << DataSet::Field{QStringLiteral("id"), Kind::Integer};
    grid.data.setFields(fields);
    grid.data.createDataSet();
    if (withCode)
        grid.columns << ExportSource::Column{QStringLiteral("商品编号"), QStringLiteral("spbh"), Kind::Text};
    grid.columns << ExportSource::Column{QStringLiteral("商品名称"), QStringLiteral("spmc"), Kind::Text}
                 << ExportSource::Column{QStringLiteral("数量"), QStringLiteral("sl"), Kind::Integer}
                 << ExportSource::Column{QStringLiteral("单价"), QStringLiteral("dj"), Kind::Float}
                 << ExportSource::Column{QStringLiteral("日期"), QStringLiteral("rq"), Kind::Date};
    if (withRows) {
        const QVector<QVariantList> rows = {
            {QStringLiteral("007"), QStringLiteral("螺丝,大号 \"A\""), 3, 12.5, QStringLiteral("2024-01-05"), 1},
            {QStringLiteral("120"), QStringLiteral("<b>垫片&</b> {x}\\y"), 10, 0.5, QStringLiteral("2024-02-29"), 2},
            {QStringLiteral("A-3"), QStringLiteral("Über 漢字 ") + Emoji, -2, 1200, QVariant(), 3},
        };
        // Each row is a copy, so removeFirst drops the code without touching the constant rows.
        for (QVariantList row : rows) {
            if (!withCode)
                row.removeFirst();
            grid.addRow(row);
        }
    }
    // The footers are fixed texts matching the rows: 3 + 10 − 2 = 11 and 12.5 + 0.5 + 1200 =
    // 1213.00.
    QStringList total{QStringLiteral("合计"), QString(), QStringLiteral("11"), QStringLiteral("1213.00"), QString()};
    QStringList count{QStringLiteral("共3条"), QString(), QString(), QString(), QString()};
    if (!withCode) {
        total.removeFirst();
        count.removeFirst();
    }
    grid.footers = {total, count};
}

// What the plain formats must hold for fillGrid: exactly the display texts.
Table displayedTable()
{
    // Floats appear with two decimals, as exportText formats them, and the row with a null date
    // shows an empty cell.
    return {
        {QStringLiteral("商品编号"), QStringLiteral("商品名称"), QStringLiteral("数量"), QStringLiteral("单价"), QStringLiteral("日期")},
        {QStringLiteral("007"), QStringLiteral("螺丝,大号 \"A\""), QStringLiteral("3"), QStringLiteral("12.50"), QStringLiteral("2024-01-05")},
        {QStringLiteral("120"), QStringLiteral("<b>垫片&</b> {x}\\y"), QStringLiteral("10"), QStringLiteral("0.50"), QStringLiteral("2024-02-29")},
        {QStringLiteral("A-3"), QStringLiteral("Über 漢字 ") + Emoji, QStringLiteral("-2"), QStringLiteral("1200.00"), QString()},
        {QStringLiteral("合计"), QString(), QStringLiteral("11"), QStringLiteral("1213.00"), QString()},
        {QStringLiteral("共3条"), QString(), QString(), QString(), QString()},
    };
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray Bom("\xEF\xBB\xBF");

Table readText(const QByteArray &bytes)
{
    Table t;
    // Skips Bom.size() bytes without looking, so callers check startsWith(Bom) first. Lines split
    // on CRLF, and the empty piece after the final CRLF is dropped.
    QStringList lines = QString::fromUtf8(bytes.mid(Bom.size())).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines)
        t << line.split(QLatin1Char('\t'));
    return t;
}

// RFC 4180 reader.
Table readCsv(const QByteArray &bytes)
{
    // Skips the BOM bytes, then reads quoted fields. Inside quotes a doubled quote is one quote,
    // so the writer's "螺丝,大号 ""A""" reads back as 螺丝,大号 "A".
    const QString s = QString::fromUtf8(bytes.mid(Bom.size()));
    Table t;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('"')) {
                    field += ch;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            // A quote outside a quoted part opens one, so a field can mix quoted and plain runs.
            quoted = true;
        } else if (ch == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (ch == QLatin1Char('\r') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n')) {
            row << field;
            field.clear();
            t << row;
            row.clear();
            ++i;
        } else {
            field += ch;
        }
    }
    return t;
}

// The first table of the page as a browser's text engine reads it.
Table readHtml(const QByteArray &bytes)
{
    // Qt's rich text engine parses the page; only the first table among the root frame's direct
    // children is read, and the loop stops after it.
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(bytes));
    Table t;
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // Selecting from the cell's first to its last cursor position and taking
                // selectedText gives the plain cell text, with entities turned back into
                // characters.
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                row << cursor.selectedText();
            }
            t << row;
        }
        break;
    }
    return t;
}

// The cells of the table rows (\trowd ... \cell ... \row) of an RTF file.
Table readRtf(const QByteArray &rtf)
{
    // A small RTF scanner. Braces and raw line breaks are dropped, and text is collected only
    // between \trowd and \row, with each \cell ending a cell. A control word is letters, then an
    // optional signed number, then one optional space that it swallows.
    Table t;
    QStringList row;
    QString cell;
    bool inRow = false;
    int i = 0;
    while (i < rtf.size()) {
        const char ch = rtf.at(i);
        if (ch == '{' || ch == '}' || ch == '\r' || ch == '\n') {
            ++i;
            continue;
        }
        if (ch != '\\') {
            if (inRow)
                cell += QLatin1Char(ch);
            ++i;
            continue;
        }
        const char next = i + 1 < rtf.size() ? rtf.at(i + 1) : 0;
        // An escaped backslash or brace is literal text in the cell.
        if (next == '\\' || next == '{' || next == '}') {
            if (inRow)
                cell += QLatin1Char(next);
            i += 2;
            continue;
        }
        int j = i + 1;
        while (j < rtf.size() && std::isalpha(uchar(rtf.at(j))))
            ++j;
        const QByteArray word = rtf.mid(i + 1, j - i - 1);
        int k = j;
        if (k < rtf.size() && (rtf.at(k) == '-' || std::isdigit(uchar(rtf.at(k))))) {
            ++k;
            while (k < rtf.size() && std::isdigit(uchar(rtf.at(k))))
                ++k;
        }
        // With no digits the parameter comes out as 0.
        const int param = rtf.mid(j, k - j).toInt();
        if (k < rtf.size() && rtf.at(k) == ' ')
            ++k;
        i = k;
        if (word == "u") {
            cell += QChar(ushort(param));
            // Skips exactly one byte as the fallback character, so the writer's fallbacks must
            // each be a single character.
            ++i; // the fallback character
        } else if (word == "trowd") {
            inRow = true;
        } else if (word == "cell") {
            row << cell;
            cell.clear();
        } else if (word == "row") {
            t << row;
            row.clear();
            inRow = false;
        } else if (word == "tab") {
            // \tab and \line become a tab and a newline in the cell.
            cell += QLatin1Char('\t');
        } else if (word == "line") {
            cell += QLatin1Char('\n');
        }
    }
    return t;
}

// Reads the first sheet through SheetReader, taking rows from 1 and columns 1 to columns. Five
// columns is the width of fillGrid's table. On failure it warns and returns an empty table, which
// then fails the comparison.
Table readSheet(const QString &path, QString *sheetName = nullptr, int *rowCount = nullptr, int columns = 5)
{
    SheetData data;
    QString error;
    if (!SheetReader::ReadFirstSheet(path, &data, &error)) {
        qWarning() << "cannot read" << path << error;
        return {};
    }
    if (sheetName)
        *sheetName = data.sheetName();
    if (rowCount)
        *rowCount = data.rowCount();
    Table t;
    for (int r = 1; r <= data.rowCount(); ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c)
            row << data.cell(r, c);
        t << row;
    }
    return t;
}

// Records the progress windows shown.
class ProgressWatch : public QObject {
public:
    // Filtering at application level catches Show events of every object, including the progress
    // window that ExportGrid makes.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;
    int maximum = -1;
    QString caption;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Matches by object name and then casts, so only Tsp_jdt_frm may carry that name. The
        // maximum is read when the window shows, so the range must be set before it is shown.
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("sp_jdt_frm")) {
            auto *w = static_cast<Tsp_jdt_frm *>(o);
            ++shown;
            maximum = w->ProgressBar1->maximum();
            caption = w->windowTitle();
        }
        // Never consumes the event, so the window shows as normal.
        return false;
    }
};

// The XML of one part of an .xlsx package.
QByteArray PackagePart(const QString &path, const char *part)
{
    QByteArray out;
    // Opens the .xlsx as a zip archive through minizip and returns the named entry's bytes, or an
    // empty array if the archive or entry cannot be opened.
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return out;
    if (unzLocateFile(zip, part, 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buf[65536];
        int n;
        // Reads 64 KB chunks until unzReadCurrentFile returns 0 at the end or a negative value on
        // error.
        while ((n = unzReadCurrentFile(zip, buf, sizeof buf)) > 0)
            out.append(buf, n);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return out;
}

Tsp_jdt_frm *visibleProgressWindow()
{
    // Returns the first visible top-level window with that name; qobject_cast gives null if it is
    // of another class.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("sp_jdt_frm"))
            return qobject_cast<Tsp_jdt_frm *>(w);
    return nullptr;
}

} // namespace

class TestExportGrid : public QObject {
    Q_OBJECT

private:
    // init makes a fresh directory for each test, and reset deletes the previous one with its
    // files.
    QScopedPointer<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Counts hidden files too, so a hidden leftover would also break the checks that expect only
    // the chosen file or none.
    QStringList filesInDir() const { return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden); }
    // The save dialog answers with this name and filter.
    static void choose(const QString &fileName, int filterIndex)
    {
        // Captures by value, so the responder keeps its own copy of the name; every save dialog
        // answers accepted with it until cleanup clears the responder.
        FileDlg::SetSaveResponder([=](const FileDlg::SaveRequest &) {
            return FileDlg::SaveResult{true, fileName, filterIndex};
        });
    }

private Q_SLOTS:
    void init() { m_dir.reset(new QTemporaryDir); }
    void cleanup() { FileDlg::SetSaveResponder(nullptr); }

    void dialogSettingsAndCancel()
    {
        MemoryGrid grid;
        fillGrid(grid);
        MessageRecorder messages;
        FileDlg::SaveRequest seen;
        FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &r) {
            seen = r;
            // A default-constructed result is a cancel, after which nothing may be written or
            // shown.
            return FileDlg::SaveResult{}; // cancelled
        });
        ExportGrid(QStringLiteral("商品列表"), &grid);

        QCOMPARE(seen.title, QStringLiteral("导出"));
        // The proposed name is the title followed by today's date as eight digits.
        QCOMPARE(seen.fileName, QStringLiteral("商品列表") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        QCOMPARE(seen.filter, ExportFilter);
        QCOMPARE(messages.count(), 0);
        QVERIFY(filesInDir().isEmpty());
        // The real dialog gets one Qt filter per format, in the same order.
        QCOMPARE(FileDlg::QtNameFilters(ExportFilter),
                 QStringList({QStringLiteral("Microsoft Excel (*.xlsx)"), QStringLiteral("文本文件 (*.txt)"),
                              QStringLiteral("网页 (*.htm *.html)"), QStringLiteral("Comma Separated Value (*.csv)"),
                              QStringLiteral("Rich Text Format (*.rtf)")}));
    }

    void plainFormats_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("file");
        // Filter indexes follow ExportFilter's order, 1 being the workbook; ExportFormat(filter)
        // maps 2 to 5 onto text, web page, CSV and RTF.
        QTest::newRow("text") << 2 << "goods.txt";
        QTest::newRow("web page") << 3 << "goods.htm";
        QTest::newRow("csv") << 4 << "goods.csv";
        QTest::newRow("rtf") << 5 << "goods.rtf";
    }
    void plainFormats()
    {
        QFETCH(int, filter);
        QFETCH(QString, file);
        MemoryGrid grid;
        fillGrid(grid);
        MessageRecorder messages;
        choose(path(file), filter);
        ExportGrid(QStringLiteral("商品列表"), &grid);
        QCOMPARE(messages.texts(), QStringList{Success});

        const QByteArray bytes = readAll(path(file));
        Table table;
        switch (ExportFormat(filter)) {
        case ExportFormat::Text:
            // The text file starts with the BOM that readText skips.
            QVERIFY(bytes.startsWith(Bom));
            table = readText(bytes);
            break;
        case ExportFormat::WebPage:
            QVERIFY(bytes.contains("<meta charset=\"utf-8\">"));
            QVERIFY(bytes.contains(QStringLiteral("<th>商品编号</th>").toUtf8()));
            // Writing the name's markup as entities is what lets readHtml return it as text
            // instead of bold.
            QVERIFY(bytes.contains("&lt;b&gt;")); // escaped, not markup
            table = readHtml(bytes);
            break;
        case ExportFormat::Csv:
            QVERIFY(bytes.startsWith(Bom));
            // The comma and the quotes force quoting, with each inner quote doubled.
            QVERIFY(bytes.contains(QStringLiteral("\"螺丝,大号 \"\"A\"\"\"").toUtf8()));
            table = readCsv(bytes);
            break;
        case ExportFormat::Rtf:
            for (char ch : bytes)
                QVERIFY2(uchar(ch) < 0x80, "rich text must be plain ASCII");
            table = readRtf(bytes);
            break;
        default:
            QFAIL("unexpected format");
        }
        // All four formats must yield exactly the display texts: header, three rows and two
        // footers.
        QCOMPARE(table, displayedTable());
    }

    void excelWorkbook()
    {
        MemoryGrid grid;
        fillGrid(grid);
        // The current row is set before the export and checked after, so the export must put the
        // cursor back once it has walked the rows.
        grid.data.moveTo(1);
        MessageRecorder messages;
        ProgressWatch watch;
        // The chosen name has no extension, so ".xlsx" is appended.
        choose(path(QStringLiteral("goods")), 1);
        // The slash and brackets are not allowed in sheet names; each becomes '_', giving
        // 商品_库存_2024_.
        ExportGrid(QStringLiteral("商品/库存[2024]"), &grid);
        QCOMPARE(messages.texts(), QStringList{Success});
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("goods.xlsx")});

        QString sheet;
        int rows = 0;
        const Table table = readSheet(path(QStringLiteral("goods.xlsx")), &sheet, &rows);
        QCOMPARE(sheet, QStringLiteral("商品_库存_2024_"));
        // Six rows: the header, three data rows and two footers.
        QCOMPARE(rows, 6);
        // Text fields keep their text ("007" with its zeros, "120" as text);
        // numeric fields whose display is a plain decimal become numbers.
        const Table expected = {
            displayedTable().at(0),
            {QStringLiteral("007"), QStringLiteral("螺丝,大号 \"A\""), QStringLiteral("3"), QStringLiteral("12.5"), QStringLiteral("2024-01-05")},
            {QStringLiteral("120"), QStringLiteral("<b>垫片&</b> {x}\\y"), QStringLiteral("10"), QStringLiteral("0.5"), QStringLiteral("2024-02-29")},
            {QStringLiteral("A-3"), QStringLiteral("Über 漢字 ") + Emoji, QStringLiteral("-2"), QStringLiteral("1200"), QString()},
            {QStringLiteral("合计"), QString(), QStringLiteral("11"), QStringLiteral("1213"), QString()},
            {QStringLiteral("共3条"), QString(), QString(), QString(), QString()},
        };
        QCOMPARE(table, expected);

        QCOMPARE(watch.shown, 1);
        QCOMPARE(watch.maximum, 4); // rows + 1
        QCOMPARE(watch.caption, QStringLiteral("进度"));
        // The dataset is back on row 1 after the export walked every row.
        QCOMPARE(grid.data.recNo(), 1);
    }

    void excelEmptyGrid()
    {
        MemoryGrid grid;
        fillGrid(grid, true, false);
        MessageRecorder messages;
        ProgressWatch watch;
        choose(path(QStringLiteral("empty.xlsx")), 1);
        ExportGrid(QStringLiteral("空表"), &grid);
        QCOMPARE(messages.texts(), QStringList{Success});
        // With no data rows no progress window is shown at all.
        QCOMPARE(watch.shown, 0);

        int rows = 0;
        const Table table = readSheet(path(QStringLiteral("empty.xlsx")), nullptr, &rows);
        // The header and the two footers make three rows.
        QCOMPARE(rows, 3);
        QCOMPARE(table.value(0), displayedTable().at(0));
        QCOMPARE(table.value(1).value(0), QStringLiteral("合计"));
        QCOMPARE(table.value(1).value(2), QStringLiteral("11"));
        QCOMPARE(table.value(2).value(0), QStringLiteral("共3条"));
    }

    void fileNameRules_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        // An extension is kept only when the name ends with the point and the format's own
        // extension, in any case. "xlsx" and "axlsx" lack the point, and ".xls" is not ".xlsx", so
        // each gets ".xlsx" appended.
        QTest::newRow("xlsx appended") << "a" << 1 << "a.xlsx";
        QTest::newRow("xlsx any case") << "a.XLSX" << 1 << "a.XLSX";
        QTest::newRow("xlsx without point") << "xlsx" << 1 << "xlsx.xlsx";
        QTest::newRow("xlsx letters only") << "axlsx" << 1 << "axlsx.xlsx";
        QTest::newRow("old xls") << "a.xls" << 1 << "a.xls.xlsx";
        QTest::newRow("txt appended") << "a" << 2 << "a.txt";
        QTest::newRow("txt without point") << "atxt" << 2 << "atxt.txt";
        QTest::newRow("txt any case") << "a.TXT" << 2 << "a.TXT";
        // The web page format accepts both .htm and .html, and appends .htm when neither is there.
        QTest::newRow("html any case") << "b.HTML" << 3 << "b.HTML";
        QTest::newRow("htm") << "b.htm" << 3 << "b.htm";
        QTest::newRow("htm appended") << "b" << 3 << "b.htm";
        QTest::newRow("html without point") << "bhtml" << 3 << "bhtml.htm";
        QTest::newRow("csv appended") << "c" << 4 << "c.csv";
        QTest::newRow("csv any case") << "c.Csv" << 4 << "c.Csv";
        QTest::newRow("rtf kept") << "d.rtf" << 5 << "d.rtf";
        // A foreign extension stays part of the name and the format's own is appended after it.
        QTest::newRow("rtf appended") << "d.doc" << 5 << "d.doc.rtf";
    }
    void fileNameRules()
    {
        QFETCH(QString, chosen);
        QFETCH(int, filter);
        QFETCH(QString, written);
        MemoryGrid grid;
        fillGrid(grid);
        MessageRecorder messages;
        choose(path(chosen), filter);
        ExportGrid(QStringLiteral("t"), &grid);
        QCOMPARE(messages.texts(), QStringList{Success});
        QCOMPARE(filesInDir(), QStringList{written});
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("answer");
        QTest::newRow("xlsx no") << 1 << "old.xlsx" << false;
        QTest::newRow("xlsx yes") << 1 << "old.xlsx" << true;
        QTest::newRow("text no") << 2 << "old.txt" << false;
        QTest::newRow("text yes") << 2 << "old.txt" << true;
    }
    void overwriteQuestion()
    {
        QFETCH(int, filter);
        QFETCH(QString, file);
        QFETCH(bool, answer);
        {
            QFile old(path(file));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content");
        }
        MemoryGrid grid;
        fillGrid(grid);
        MessageRecorder messages;
        // The overwrite question gets the row's answer.
        messages.answerNext(answer);
        choose(path(file), filter);
        ExportGrid(QStringLiteral("t"), &grid);

        QVERIFY(messages.count() >= 1);
        QVERIFY(messages.shown().at(0).question);
        QCOMPARE(messages.shown().at(0).caption, QStringLiteral("确认框"));
        QCOMPARE(messages.shown().at(0).text, QStringLiteral("这个文件名已经存在,要覆盖吗?"));
        // Either way only the one file exists: with no it is left alone, with yes it is replaced
        // in place.
        QCOMPARE(filesInDir(), QStringList{file});
        if (!answer) {
            QCOMPARE(messages.count(), 1);
            QCOMPARE(readAll(path(file)), QByteArray("old content"));
        } else {
            QCOMPARE(messages.last(), Success);
            QCOMPARE(messages.count(), 2);
            // The first data cell "007" with its zeros shows the new export replaced the old
            // content.
            const Table table = filter == 1 ? readSheet(path(file)) : readText(readAll(path(file)));
            QCOMPARE(table.value(1).value(0), QStringLiteral("007"));
        }
    }

    // 中断&Q pressed while the rows are written: no file (an existing one
    // stays as it was), no message, other windows usable again, the dataset
    // on its row.
    void excelCancel_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("replacing a file") << true;
    }
    void excelCancel()
    {
        QFETCH(bool, existing);
        const QString file = path(QStringLiteral("big.xlsx"));
        if (existing) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content");
        }
        MemoryGrid grid;
        fillGrid(grid, true, false);
        // Fifty rows with codes 000 to 049 give the poll time to cancel in the middle of the
        // writing.
        for (int i = 0; i < 50; ++i)
            grid.addRow({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("n"), i, 1.0,
                         QStringLiteral("2024-01-01"), i});
        // The dataset stands on row 7 before the export and must stand there again after the
        // cancel.
        grid.data.moveTo(7);

        // A separate top-level window; it must be disabled while the export runs and enabled again
        // after.
        QWidget other;
        other.show();
        bool otherDisabled = false;
        int valueAtCancel = -1;
        // The zero-interval timer fires whenever the export lets events run. Once the bar reaches
        // 2 it records the state and clicks 中断&Q, and valueAtCancel set to 0 or more keeps it from
        // clicking twice.
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            Tsp_jdt_frm *frm = visibleProgressWindow();
            if (!frm || frm->ProgressBar1->value() < 2 || valueAtCancel >= 0)
                return;
            otherDisabled = !other.isEnabled();
            valueAtCancel = frm->ProgressBar1->value();
            QTest::mouseClick(frm->BitBtn1, Qt::LeftButton);
        });
        poll.start();

        MessageRecorder messages;
        choose(file, 1);
        ExportGrid(QStringLiteral("t"), &grid);
        poll.stop();

        // The cancel came after at least two rows and before the fiftieth, so it really cut the
        // writing short.
        QVERIFY(valueAtCancel >= 2 && valueAtCancel < 50);
        QVERIFY(otherDisabled);
        QVERIFY(other.isEnabled());
        QCOMPARE(visibleProgressWindow(), nullptr);
        QCOMPARE(messages.count(), existing ? 1 : 0); // only the overwrite question
        if (existing) {
            QCOMPARE(filesInDir(), QStringList{QStringLiteral("big.xlsx")});
            QCOMPARE(readAll(file), QByteArray("old content"));
        } else {
            // With no earlier file, nothing may remain, hidden files included.
            QVERIFY(filesInDir().isEmpty());
        }
        QCOMPARE(grid.data.recNo(), 7);
    }

    // A text longer than a spreadsheet cell holds (32,767 UTF-16 units) is
    // cut, never split inside a character; the export succeeds and says so.
    void excelLongCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("cut"); // cells reported as cut
        const QString x = QStringLiteral("x");
        // 40,000 units are cut to 32,767, one cell cut.
        QTest::newRow("longer") << x.repeated(40000) << x.repeated(32767) << 1;
        // Exactly 32,767 units fit, so nothing is cut and the message is Success alone.
        QTest::newRow("exactly the most") << x.repeated(32767) << x.repeated(32767) << 0;
        // 32,766 units plus Emoji pass the limit; the pair is dropped whole, leaving 32,766, one
        // short of the limit.
        QTest::newRow("pair across the limit") << x.repeated(32766) + Emoji << x.repeated(32766) << 1;
        // the escape of "_x000D_" counts: the stored form must fit, so the
        // sequence is cut after its underscore
        QTest::newRow("escapes near the limit")
            << x.repeated(32760) + QStringLiteral("_x000D_") << x.repeated(32760) + u'_' << 1;
    }
    void excelLongCell()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(int, cut);
        MemoryGrid grid;
        fillGrid(grid);
        grid.data.moveTo(1);
        // Changes the second row, which reads back at index 2 because the header takes index 0.
        grid.data.setValue(QStringLiteral("spmc"), text);
        grid.data.post();

        MessageRecorder messages;
        choose(path(QStringLiteral("long.xlsx")), 1);
        ExportGrid(QStringLiteral("t"), &grid);
        const QString note = QStringLiteral("其中%1个单元格的内容超过32767个字符(一个单元格最多能存放的字符数),只导出了前32767个字符。")
                                 .arg(cut);
        // With a cut the note follows Success after a newline in the same box, carrying the count
        // of cut cells.
        QCOMPARE(messages.texts(), QStringList{cut ? Success + QLatin1Char('\n') + note : Success});
        const Table table = readSheet(path(QStringLiteral("long.xlsx")));
        QCOMPARE(table.size(), 6);
        QCOMPARE(table.at(2).at(1), stored);
        QCOMPARE(table.at(3).at(1), displayedTable().at(3).at(1)); // the next row is whole
    }

    // A numeric column whose field holds a number goes in as that number,
    // whatever its digits; the cell shows the grid's decimals.
    void excelNumbers_data()
    {
        QTest::addColumn<QVariant>("held");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("format"); // number format of the cell, "" for general
        // volatile keeps the compiler from folding 0.1 + 0.2, so the sum carries its binary error
        // into the cell.
        volatile double tenth = 0.1;
        QTest::newRow("binary noise") << QVariant(tenth + 0.2) << Kind::Float << 0.3 << QStringLiteral("0.00");
        // More than 15 significant digits must still go in as a number, not as text.
        QTest::newRow("more than 15 digits") << QVariant(12345678901234567890.0) << Kind::Float
                                             << 12345678901234567890.0 << QStringLiteral("0.00");
        // An integer column gets the format "0" and float columns "0.00", so each row checks that
        // the kind decides the decimals.
        QTest::newRow("large integer") << QVariant(qint64(1234567890123456789)) << Kind::Integer
                                       << 1234567890123456789.0 << QStringLiteral("0");
        QTest::newRow("negative") << QVariant(-3.25) << Kind::Float << -3.25 << QStringLiteral("0.00");
    }
    void excelNumbers()
    {
        QFETCH(QVariant, held);
        QFETCH(Kind, kind);
        QFETCH(double, expected);
        QFETCH(QString, format);
        MemoryGrid grid;
        // One field, one column and one row, so the value lands in A2 under the title in A1.
        grid.data.setFields({DataSet::Field{QStringLiteral("v"), kind}});
        grid.data.createDataSet();
        grid.columns << ExportSource::Column{QStringLiteral("值"), QStringLiteral("v"), kind};
        grid.addRow({held});
        MessageRecorder messages;
        choose(path(QStringLiteral("n.xlsx")), 1);
        ExportGrid(QStringLiteral("t"), &grid);
        QCOMPARE(messages.texts(), QStringList{Success});

        const QString sheet = QString::fromUtf8(PackagePart(path(QStringLiteral("n.xlsx")), "xl/worksheets/sheet1.xml"));
        // Group 1 holds the cell's attributes, where no t= means a numeric cell, and group 2 its
        // stored value.
        static const QRegularExpression cell(QStringLiteral("<c r=\"A2\"([^>]*)><v>([^<]*)</v></c>"));
        const auto m = cell.match(sheet);
        QVERIFY2(m.hasMatch(), qPrintable(sheet));
        QVERIFY2(!m.captured(1).contains(QLatin1String("t=")), qPrintable(m.captured(0))); // a number, not text
        const double stored = m.captured(2).toDouble();
        // The stored number may differ from the expected one by at most 1e-15 of its size.
        QVERIFY2(std::fabs(stored - expected) <= std::fabs(expected) * 1e-15, qPrintable(m.captured(2)));
        const QString styles = QString::fromUtf8(PackagePart(path(QStringLiteral("n.xlsx")), "xl/styles.xml"));
        // Every row here expects a format, so styles.xml must carry a formatCode of "0.00" or "0".
        QCOMPARE(styles.contains(QStringLiteral("formatCode=\"%1\"").arg(format)), !format.isEmpty());
    }

    // Texts that look like the workbook's own escapes read back as typed.
    void excelEscapes()
    {
        // Texts shaped like _xHHHH_ escapes, valid and invalid, and one in the column title too;
        // reading back as typed means the writer must keep them from being taken as escapes.
        const QStringList texts = {QStringLiteral("a_x000D_b"), QStringLiteral("_x005F_x000D_"),
                                   QStringLiteral("_x00_ _xZZZZ_"), QStringLiteral("甲_x000a_乙")};
        MemoryGrid grid;
        grid.data.setFields({DataSet::Field{QStringLiteral("t"), Kind::Text}});
        grid.data.createDataSet();
        grid.columns << ExportSource::Column{QStringLiteral("文本_x0041_"), QStringLiteral("t"), Kind::Text};
        for (const QString &t : texts)
            grid.addRow({t});
        MessageRecorder messages;
        choose(path(QStringLiteral("e.xlsx")), 1);
        ExportGrid(QStringLiteral("t"), &grid);
        QCOMPARE(messages.texts(), QStringList{Success});
        // Only the one column is read.
        const Table table = readSheet(path(QStringLiteral("e.xlsx")), nullptr, nullptr, 1);
        QCOMPARE(table.size(), texts.size() + 1);
        QCOMPARE(table.at(0).at(0), QStringLiteral("文本_x0041_"));
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(table.at(i + 1).at(0), texts.at(i));
    }

    // Through the real grid: only visible columns, in display order, with
    // their masks; the grid's footer lines (labels, sums, row count).
    void realGrid()
    {
        DataSet ds;
        ds.setFields({{QStringLiteral("spbh"), Kind::Text}, {QStringLiteral("spmc"), Kind::Text},
                      {QStringLiteral("sl"), Kind::Integer}, {QStringLiteral("dj"), Kind::Float}});
        ds.createDataSet();
        const QVector<QVariantList> rows = {{QStringLiteral("007"), QStringLiteral("螺丝"), 3, 12.5},
                                            {QStringLiteral("120"), QStringLiteral("垫片"), 10, 0.25},
                                            {QStringLiteral("A-3"), QStringLiteral("弹簧"), -2, 1200}};
        for (const QVariantList &row : rows) {
            ds.append();
            for (int i = 0; i < row.size(); ++i)
                ds.setValue(i, row.at(i));
            ds.post();
        }
        ds.moveTo(1);

        DBGridEh grid;
        grid.setDataSource(&ds);
        DBGridColumn code{QStringLiteral("spbh"), QStringLiteral("商品编号")};
        code.footers = {DBGridFooter::label(QStringLiteral("合计")), DBGridFooter::label(QStringLiteral("行数"))};
        DBGridColumn name{QStringLiteral("spmc"), QStringLiteral("商品名称")};
        // The hidden column is left out of every export.
        name.visible = false;
        DBGridColumn qty{QStringLiteral("sl"), QStringLiteral("数量")};
        // The sum is 3 + 10 − 2 = 11 and the count is 3; the price footer sums to 12.5 + 0.25 +
        // 1200 = 1212.75.
        qty.footers = {DBGridFooter::sum(), DBGridFooter::count()};
        DBGridColumn price{QStringLiteral("dj"), QStringLiteral("单价")};
        price.displayFormat = QStringLiteral("0.00");
        price.footers = {DBGridFooter::sum()};
        grid.setColumns({code, name, qty, price});
        // The exported order becomes code, price, quantity, with the hidden name column skipped.
        grid.moveColumn(3, 2); // 单价 before 数量

        MessageRecorder messages;
        choose(path(QStringLiteral("grid.txt")), 2);
        ExportGrid(QStringLiteral("商品"), &grid);
        choose(path(QStringLiteral("grid.xlsx")), 1);
        ExportGrid(QStringLiteral("商品"), &grid);
        QCOMPARE(messages.texts(), QStringList({Success, Success}));

        const Table text = {{QStringLiteral("商品编号"), QStringLiteral("单价"), QStringLiteral("数量")},
                            {QStringLiteral("007"), QStringLiteral("12.50"), QStringLiteral("3")},
                            {QStringLiteral("120"), QStringLiteral("0.25"), QStringLiteral("10")},
                            {QStringLiteral("A-3"), QStringLiteral("1200.00"), QStringLiteral("-2")},
                            {QStringLiteral("合计"), QStringLiteral("1212.75"), QStringLiteral("11")},
                            {QStringLiteral("行数"), QString(), QStringLiteral("3")}};
        // The text file shows prices through the "0.00" mask and quantities plain.
        QCOMPARE(readText(readAll(path(QStringLiteral("grid.txt")))), text);

        Table sheet = text;
        // In the workbook the prices go in as numbers, so they read back without the mask's
        // trailing zeros: 12.50 becomes 12.5 and 1200.00 becomes 1200.
        sheet[1][1] = QStringLiteral("12.5");
        sheet[2][1] = QStringLiteral("0.25");
        sheet[3][1] = QStringLiteral("1200");
        QCOMPARE(readSheet(path(QStringLiteral("grid.xlsx")), nullptr, nullptr, 3), sheet);
        QCOMPARE(ds.recNo(), 1);
    }

    // A big result held out of memory exports the same files as the same
    // rows loaded: every row, in the order shown, with the footer lines.
    void windowedGrid()
    {
        // Must be ready before any Db call; its error text is shown if it is not.
        TestAppDir app;
        QVERIFY2(app.ok(), qPrintable(app.error()));
        // Db::Change returns the count of rows changed: 0 for the create and 1 for each insert.
        QVERIFY(Db::Change(QStringLiteral("create table tbig (spbh text, spmc text, sl integer, dj real, rq DATE)")) == 0);
        {
            Db::TransactionGuard tx;
            for (int i = 0; i < 4000; ++i)
                QVERIFY(Db::Change(QStringLiteral("insert into tbig values (?, ?, ?, ?, ?)"),
                                   {QStringLiteral("%1").arg(i % 700, 4, 10, QLatin1Char('0')), QStringLiteral("货品%1").arg(i),
                                    i % 17 - 3, 0.125 * (i % 29), QStringLiteral("2024-03-%1").arg(1 + i % 30, 2, 10, QLatin1Char('0'))})
                        == 1);
            QVERIFY(tx.commit());
        }
        DataSet loaded, windowed;
        DBGridEh gridA, gridB;
        for (DataSet *ds : {&loaded, &windowed}) {
            // Both sets run the same query with a threshold of 50, far below 4,000 rows; only the
            // second is windowed.
            ds->setWindowed(ds == &windowed);
            ds->setWindowThreshold(50);
            ds->setSql(QStringLiteral("select * from tbig order by spbh desc"));
            QVERIFY(ds->open());
            DBGridEh &grid = ds == &loaded ? gridA : gridB;
            grid.setDataSource(ds);
            DBGridColumn code{QStringLiteral("spbh"), QStringLiteral("商品编号")};
            code.footers = {DBGridFooter::label(QStringLiteral("合计")), DBGridFooter::count()};
            DBGridColumn qty{QStringLiteral("sl"), QStringLiteral("数量")};
            qty.footers = {DBGridFooter::sum()};
            DBGridColumn price{QStringLiteral("dj"), QStringLiteral("单价")};
            price.displayFormat = QStringLiteral("0.00");
            price.footers = {DBGridFooter::sum()};
            grid.setColumns({code, DBGridColumn{QStringLiteral("spmc"), QStringLiteral("商品名称")}, qty, price,
                             DBGridColumn{QStringLiteral("rq"), QStringLiteral("日期")}});
            grid.titleClick(2); // sorted by quantity, ties in code order
            // Row 2700 lies deep in the result, so the windowed set must fetch far from its start;
            // it must still be there after the exports.
            QVERIFY(ds->moveTo(2700));
        }
        // Windowing must really be in effect before the exports, or the comparison would prove
        // nothing.
        QVERIFY(windowed.isWindowActive());
        MessageRecorder messages;
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
            DBGridEh *grid = name == QLatin1String("a") ? &gridA : &gridB;
            choose(path(name + QStringLiteral(".csv")), 4);
            ExportGrid(QStringLiteral("商品"), grid);
            choose(path(name + QStringLiteral(".xlsx")), 1);
            ExportGrid(QStringLiteral("商品"), grid);
        }
        QCOMPARE(messages.texts(), QStringList({Success, Success, Success, Success}));
        const QByteArray csv = readAll(path(QStringLiteral("b.csv")));
        // The windowed CSV must be byte for byte the loaded one.
        QCOMPARE(csv, readAll(path(QStringLiteral("a.csv"))));
        QCOMPARE(csv.count('\n'), 1 + 4000 + 2); // title, rows, two footer lines
        int rowsA = 0, rowsB = 0;
        QCOMPARE(readSheet(path(QStringLiteral("b.xlsx")), nullptr, &rowsB), readSheet(path(QStringLiteral("a.xlsx")), nullptr, &rowsA));
        QCOMPARE(rowsB, rowsA);
        QCOMPARE(windowed.recNo(), 2700);
        // After writing all 4,000 rows fewer than 2,000 are held in memory, so the export did not
        // load the whole result.
        QVERIFY(windowed.rowsInMemory() < 4000 / 2);
    }

    void excelSheetName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("plain") << "商品列表" << "商品列表";
        QTest::newRow("forbidden") << "a:b\\c/d?e*f[g]" << "a_b_c_d_e_f_g_";
        // Apostrophes at both ends are removed.
        QTest::newRow("apostrophes") << "'库存'" << "库存";
        QTest::newRow("empty") << "" << "Sheet1";
        // Forty characters are cut to 31.
        QTest::newRow("long") << QString(40, QChar(0x5546)) << QString(31, QChar(0x5546));
        // Thirty letters plus Emoji would pass 31 units, so the pair is dropped whole.
        QTest::newRow("no split pair") << QString(30, QLatin1Char('a')) + Emoji << QString(30, QLatin1Char('a'));
    }
    void excelSheetName()
    {
        QFETCH(QString, title);
        QFETCH(QString, sheet);
        QCOMPARE(ExcelSheetName(title), sheet);
    }
};

QTEST_MAIN(TestExportGrid)
#include "tst_exportgrid.moc"
