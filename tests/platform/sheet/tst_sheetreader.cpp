// The spreadsheet reader behind every import: the first worksheet of .xlsx
// and .xls workbooks as trimmed text, the used-range row count, and a clean
// refusal of anything that is not a readable workbook.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <tuple>

#include <xlsxwriter.h>
#include <zip.h>

#include "TestSupport.h"
#include "XlsFixture.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/sheet/SheetReader.h"

namespace {

using Parts = QList<QPair<QString, QByteArray>>;

// Writes a zip archive of the given parts (deflated, or stored when level is 0).
bool WriteZip(const QString &path, const Parts &parts, int level = 6)
{
    // Level 0 selects method 0, so the part is stored uncompressed; any other level deflates at
    // that level. The zip64 flag is always set.
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    // Once ok is false, the && chain skips opening, writing and closing the remaining parts.
    // zipClose below still closes the archive.
    for (const auto &[name, data] : parts) {
        zip_fileinfo info{};
        ok = ok
             && zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                      level ? Z_DEFLATED : 0, level, 1)
                    == ZIP_OK
             && zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) == ZIP_OK
             && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QByteArray Xml(const QString &body)
{
    // Prepends the XML declaration to the UTF-8 body, as every part in these packages starts.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") + body.toUtf8();
}

// The namespaces of the spreadsheet elements and of the relationship ids. Worksheet and
// SimplePackage insert them with arg.
const QString MainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString RelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// Wraps row markup in a worksheet; an empty sheetData string gives a sheet with no rows.
QByteArray Worksheet(const QString &sheetData)
{
    return Xml(QStringLiteral("<worksheet xmlns=\"%1\" xmlns:r=\"%2\"><sheetData>%3</sheetData></worksheet>")
                   .arg(MainNs, RelNs, sheetData));
}

// A package with one worksheet, optional shared strings and styles, in the
// layout every writer uses.
Parts SimplePackage(const QString &sheetData, const QString &sharedStrings = QString(),
                    const QString &workbookPr = QString(), const QString &calcPr = QString())
{
    // The part order is relied on elsewhere. Index 2 is the workbook's relationships (replaced in
    // the chart-only case), and the worksheet is always last (taken by writeBomb and replaced or
    // removed in refuses_data).
    Parts parts;
    parts << qMakePair(QStringLiteral("_rels/.rels"),
                       Xml(QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                          "relationships\"><Relationship Id=\"rId1\" Type=\"%1/officeDocument\" "
                                          "Target=\"xl/workbook.xml\"/></Relationships>")
                               .arg(RelNs)));
    // workbookPr goes before the sheet list and calcPr after it; tests pass the 1904 date setting
    // and calculation marks through them.
    parts << qMakePair(QStringLiteral("xl/workbook.xml"),
                       Xml(QStringLiteral("<workbook xmlns=\"%1\" xmlns:r=\"%2\">%3<sheets><sheet name=\"表\" "
                                          "sheetId=\"1\" r:id=\"rId1\"/></sheets>%4</workbook>")
                               .arg(MainNs, RelNs, workbookPr, calcPr)));
    QString rels = QStringLiteral("<Relationship Id=\"rId1\" Type=\"%1/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                                  "<Relationship Id=\"rId2\" Type=\"%1/styles\" Target=\"styles.xml\"/>")
                       .arg(RelNs);
    // A null sharedStrings, the default, adds neither the relationship nor the part. An empty but
    // non-null string still adds an empty table.
    if (!sharedStrings.isNull())
        rels += QStringLiteral("<Relationship Id=\"rId3\" Type=\"%1/sharedStrings\" Target=\"sharedStrings.xml\"/>")
                    .arg(RelNs);
    parts << qMakePair(QStringLiteral("xl/_rels/workbook.xml.rels"),
                       Xml(QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                          "relationships\">%1</Relationships>")
                               .arg(rels)));
    // cell format 0: general, 1: built-in date (14)
    parts << qMakePair(QStringLiteral("xl/styles.xml"),
                       Xml(QStringLiteral("<styleSheet xmlns=\"%1\"><cellXfs count=\"2\"><xf numFmtId=\"0\"/>"
                                          "<xf numFmtId=\"14\"/></cellXfs></styleSheet>")
                               .arg(MainNs)));
    // The shared-string table is written only alongside its relationship above, so the two always
    // agree.
    if (!sharedStrings.isNull())
        parts << qMakePair(QStringLiteral("xl/sharedStrings.xml"),
                           Xml(QStringLiteral("<sst xmlns=\"%1\">%2</sst>").arg(MainNs, sharedStrings)));
    parts << qMakePair(QStringLiteral("xl/worksheets/sheet1.xml"), Worksheet(sheetData));
    return parts;
}

// The goods layout of fixtures/goods.xls, written with the export's library.
bool WriteGoodsXlsx(const QString &path)
{
    // Rows and columns are zero-based in this library and one-based in SheetData. Row 3 stays
    // empty, and the lone cell in row 6, column 2 sets the used range to 7 rows by 7 columns.
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, "商品");
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format *stamp = workbook_add_format(book);
    format_set_num_format(stamp, "yyyy-mm-dd hh:mm:ss");
    lxw_format *time = workbook_add_format(book);
    format_set_num_format(time, "hh:mm:ss");
    lxw_format *money = workbook_add_format(book);
    format_set_num_format(money, "#,##0.00");

    // The seven titles fix the column count at 7.
    const char *titles[] = {"编号", "名称", "规格", "数量", "单价", "日期", "备注"};
    for (int c = 0; c < 7; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], nullptr);

    lxw_datetime day = {2024, 3, 15, 0, 0, 0};
    lxw_datetime dayTime = {2024, 3, 15, 10, 30, 0};
    worksheet_write_string(sheet, 1, 0, "SP001", nullptr);
    worksheet_write_string(sheet, 1, 1, "苹果", nullptr);
    worksheet_write_string(sheet, 1, 2, "500g", nullptr);
    worksheet_write_number(sheet, 1, 3, 12, nullptr);
    // The thousands-and-decimals format is expected back as the stored value "3.5", not as the
    // formatted text.
    worksheet_write_number(sheet, 1, 4, 3.5, money);
    worksheet_write_datetime(sheet, 1, 5, &day, date);
    // The spaces at both ends are expected to be trimmed away by the reader.
    worksheet_write_string(sheet, 1, 6, "  两端有空格  ", nullptr);

    worksheet_write_string(sheet, 2, 0, "SP002", nullptr);
    worksheet_write_string(sheet, 2, 1, "香蕉", nullptr);
    worksheet_write_number(sheet, 2, 3, 0.1, nullptr);
    worksheet_write_number(sheet, 2, 4, 1234567.25, nullptr);
    worksheet_write_datetime(sheet, 2, 5, &dayTime, stamp);

    worksheet_write_number(sheet, 4, 0, 1001, nullptr);
    worksheet_write_string(sheet, 4, 1, "橙子", nullptr);
    worksheet_write_number(sheet, 4, 3, -3.25, nullptr);
    // volatile keeps the sum from being computed at compile time, so the stored result carries the
    // binary noise the reader must drop to show "0.3".
    volatile double tenth = 0.1; // 0.30000000000000004, not folded by the compiler
    worksheet_write_formula_num(sheet, 4, 4, "=0.1+0.2", nullptr, tenth + 0.2);
    // 0.4375 of a day is 10.5 hours, so the time format reads back as "10:30:00".
    worksheet_write_number(sheet, 4, 5, 0.4375, time);
    worksheet_write_number(sheet, 4, 6, 123456789012, nullptr);

    // The only cell of the last row, in a middle column: row 7, column 3 in SheetData.
    worksheet_write_string(sheet, 6, 2, "末行", nullptr);

    // The later sheets hold cells the first sheet never has, such as row 20, column 10. The
    // "second sheet's cell" case checks that they stay unread.
    lxw_worksheet *second = workbook_add_worksheet(book, "第二页");
    worksheet_write_string(second, 0, 0, "不应读到", nullptr);
    worksheet_write_string(second, 19, 9, "第二页末行", nullptr);
    worksheet_write_string(workbook_add_worksheet(book, "第三页"), 0, 0, "也不应读到", nullptr);
    return workbook_close(book) == LXW_NO_ERROR;
}


// ---------------------------------------------------------------- hand-built .xls

using namespace xls;

// A label of the older format: the text encoded in GBK with its byte count in 16 bits. For Chinese
// text the byte count is not the character count.
QByteArray Label5(int row, int col, int xf, const QString &text)
{
    const QByteArray bytes = Local(text, "GBK");
    return Rec(0x0204, Cell(row, col, xf) + U16(int(bytes.size())) + bytes);
}

// A format record of the older format, with the code's length in a single byte.
QByteArray Format5(int index, const QByteArray &code)
{
    return Rec(0x041E, U16(index) + U8(int(code.size())) + code);
}

// An Excel 5.0/95 workbook of a Chinese system: text in GBK, a chart sheet
// before the worksheet, a chart inside the sheet, every kind of cell record.
QByteArray Biff5Workbook()
{
    // Defines custom formats 164 ("000") and 165 (a date) and three cell formats: 0 general, 1
    // padded and 2 date. The cells below use them by those indices.
    const QByteArray globals = Rec(0x0042, U16(936)) + Format5(164, "000") + Format5(165, "yyyy-mm-dd")
                             + Xf(false, 0) + Xf(false, 164) + Xf(false, 165);
    QByteArray cells;
    // This record declares a larger range than the cells fill. xlsShape expects 8 rows and 6
    // columns, taken from the cells.
    cells += Rec(0x0200, U16(0) + U16(100) + U16(0) + U16(50) + U16(0)); // dimensions claim more
    const char *titles[] = {"编号", "名称", "数量", "日期", "备注"};
    for (int c = 0; c < 5; ++c)
        cells += Label5(0, c, 0, QString::fromUtf8(titles[c]));
    // The 7 in cell format 1 reads back as "007", and 45366 in the date format as 2024-03-15. The
    // empty label gives an empty cell.
    cells += Rk(1, 0, 1, 7) + Label5(1, 1, 0, QStringLiteral("苹果（红富士）")) + Number(1, 2, 0, 2.5)
           + Number(1, 3, 2, 45366) + Label5(1, 4, 0, QString());
    // A formula with a text result is followed by the record holding that text, 香蕉 in GBK. The
    // three boolean-or-error cells read back as TRUE, #N/A and FALSE.
    cells += Rk(2, 0, 1, 12345) + Formula(2, 1, 0, TypedResult(0, 0))
           + Rec(0x0207, U16(int(Local(QStringLiteral("香蕉"), "GBK").size())) + Local(QStringLiteral("香蕉"), "GBK"))
           + BoolErr(2, 2, 1, false) + BoolErr(2, 3, 0x2A, true) + BoolErr(2, 4, 0, false);
    // One record gives row 3, columns 0 to 2, the numbers 1, 2 and 3, read back as row 4. Two
    // formulas follow, one with a boolean result and one with an error result (TRUE and #DIV/0!).
    cells += Rec(0x00BD, U16(3) + U16(0) + U16(0) + U32(quint32(1 << 2) | 2) + U16(0) + U32(quint32(2 << 2) | 2)
                             + U16(0) + U32(quint32(3 << 2) | 2) + U16(2))
           + Formula(3, 3, 0, TypedResult(1, 1)) + Formula(3, 4, 0, TypedResult(2, 0x07));
    // Row 4 gets blanks only, so row 5 reads as empty while still counting in the used range.
    cells += Rec(0x00BE, U16(4) + U16(0) + U16(0) + U16(0) + U16(0) + U16(0) + U16(0) + U16(4));
    // A chart substream embedded in the sheet. Its cell at (9, 9) must not become sheet cell (10,
    // 10), nor widen the used range.
    cells += Bof(false, DtChart) + Label5(9, 9, 0, QStringLiteral("图表内")) + Eof();
    // volatile again stops the sum from being folded, so the formula's stored result keeps its
    // noise.
    volatile double tenth = 0.1;
    // Row 5 holds a formula with its binary-noise result, a formula whose result is an empty text,
    // and a label with surrounding spaces. They read back as "0.3", "" and "两端空格".
    cells += Formula(5, 0, 0, F64(tenth + 0.2)) + Formula(5, 1, 0, TypedResult(3, 0))
           + Label5(5, 2, 0, QStringLiteral("  两端空格  "));
    // A formatted blank at row 7, column 5 ends the used range at 8 rows and 6 columns.
    cells += Blank(7, 5);
    // The first tab is an empty chart sheet. The reader must skip it and report 商品 as the sheet
    // read.
    return Workbook(false, globals,
                    {SheetPart{QStringLiteral("图表"), Bof(false, DtChart).mid(0, 0), DtChart},
                     SheetPart{QStringLiteral("商品"), cells}},
                    "GBK");
}

// A BIFF8 workbook whose shared strings are split between records: a
// string's characters continue in a CONTINUE record in another width, an
// empty string, a rich-text string; a formula's text result continued too.
QByteArray SplitStringsWorkbook()
{
    // The first string is "abc", narrow. The second declares 10 characters but holds only the
    // narrow "ABCD"; its remaining six wide characters come in the continuation, for 10 in all.
    // After that come an empty string and the two-character string "ok" with one formatting run
    // after its text.
    const QByteArray sst = Rec(0x00FC, U32(6) + U32(4) + U16(3) + U8(0) + "abc" + U16(10) + U8(0) + "ABCD")
                         + Rec(0x003C, U8(1) + Wide(QStringLiteral("中文字符测试")) + U16(0) + U8(0) + U16(2)
                                           + U8(0x08) + U16(1) + "ok" + U32(0));
    QByteArray cells;
    // Row 0 shows shared strings 0 to 3 in order, in columns A to D.
    for (int i = 0; i < 4; ++i)
        cells += Rec(0x00FD, Cell(0, i, 0) + U32(quint32(i)));
    cells += Rec(0x00FD, Cell(1, 0, 0) + U32(1)); // the same string again
    // The text result declares 6 characters, but its record holds "hel". The continuation brings
    // "lo!", which together read as "hello!".
    cells += Formula(1, 1, 0, TypedResult(0, 0)) + Rec(0x0207, U16(6) + U8(0) + "hel") + Rec(0x003C, U8(0) + "lo!");
    // A label with its own text, not a shared-string index.
    cells += Rec(0x0204, Cell(1, 2, 0) + String8(QStringLiteral("直接文本")));
    return Workbook(true, Xf(true, 0) + sst, {SheetPart{QStringLiteral("拆分"), cells}});
}

// Biff8Sheet puts the general cell format at index 0, so the Xf records in globals become cell
// formats 1, 2 and so on. The indices the hand-built cells use rely on this.
QByteArray Biff8Sheet(const QByteArray &globals, const QByteArray &cells)
{
    return Workbook(true, Xf(true, 0) + globals, {SheetPart{QStringLiteral("表"), cells}});
}

QByteArray Format8(int index, const QString &code)
{
    // The BIFF8 form of a format record: the code is a String8 rather than a length byte and
    // bytes.
    return Rec(0x041E, U16(index) + String8(code));
}

// A BIFF8 workbook whose numbers show through custom formats: times of
// morning or afternoon, and a format whose sections are chosen by
// conditions. Cell formats 1 "h:mm AM/PM", 2 "A/P", 3 "AM/PM", 4 the
// conditions.
QByteArray FormatsWorkbook()
{
    // Custom formats 164 to 167 get cell formats 1 to 4 in that order, since Biff8Sheet has
    // already added format 0.
    const QByteArray globals = Format8(164, QStringLiteral("h:mm AM/PM")) + Format8(165, QStringLiteral("A/P"))
                             + Format8(166, QStringLiteral("AM/PM"))
                             + Format8(167, QStringLiteral("[Red][<>50]General;[Blue]000")) + Xf(true, 164)
                             + Xf(true, 165) + Xf(true, 166) + Xf(true, 167);
    // 0.75 of a day is 18:00, and 45366.75 is 2024-03-15 at 18:00. In format 4, 50 fails [<>50]
    // and falls to "000", giving "050", while 7 meets it and shows in general, giving "7".
    const QByteArray cells = Number(0, 0, 1, 0.75) + Number(0, 1, 2, 0.75) + Number(0, 2, 3, 45366.75)
                           + Number(0, 3, 4, 50) + Number(0, 4, 4, 7);
    return Biff8Sheet(globals, cells);
}

// A cell of the number table: a number in a format (none: general), or a
// text when text is set; as the user sees it and as a column of numbers
// reads it.
struct ShownCell {
    // The label of the data row built from this entry.
    const char *what;
    // The number format code, or nullptr for general.
    const char *format;
    double number;
    // When text is set, the cell is written as that text and number and format are ignored.
    const char *text;
    // What cell() must return.
    const char *shown;
    // What value() must return.
    const char *value;
};

// Each entry becomes one row in column A of both workbooks, in table order, so entry n is read at
// row n + 1.
const ShownCell ShownCells[] = {
    {"words after the number", "0\"箱\"", 12, nullptr, "12箱", "12"},
    {"words after a negative number", "0\"箱\"", -3, nullptr, "-3箱", "-3"},
    {"words on a fraction: the number", "0\"箱\"", 2.5, nullptr, "2.5", "2.5"},
    {"section for negatives gives the sign", "[<0]\"欠\"0;0", -5, nullptr, "欠5", "-5"},
    {"other section of a negative's format", "[<0]\"欠\"0;0", 5, nullptr, "5", "5"},
    {"minus in the text, not twice", "[>0]\"+\"0;[<0]\"-\"0;0", -5, nullptr, "-5", "-5"},
    {"plus in the text", "[>0]\"+\"0;[<0]\"-\"0;0", 5, nullptr, "+5", "5"},
    {"zero in the third section", "[>0]\"+\"0;[<0]\"-\"0;0", 0, nullptr, "0", "0"},
    {"first condition met", "[>=10]0\"箱\";0\"件\"", 12, nullptr, "12箱", "12"},
    {"first condition unmet", "[>=10]0\"箱\";0\"件\"", 5, nullptr, "5件", "5"},
    {"negative in a section for both signs", "[>=10]0\"箱\";0\"件\"", -5, nullptr, "-5件", "-5"},
    {"loss in words", "[>0]\"盈\"0;[<0]\"亏\"0;0", -5, nullptr, "亏5", "-5"},
    {"gain in words", "[>0]\"盈\"0;[<0]\"亏\"0;0", 5, nullptr, "盈5", "5"},
    {"negatives left by the condition", "[>=0]0\"箱\";\"欠\"0\"箱\"", -5, nullptr, "欠5箱", "-5"},
    {"below a limit that takes positives too", "[<10]\"约\"0;0", -5, nullptr, "-约5", "-5"},
    {"section for zero and negatives gives the sign", "[<=0]\"欠\"0;0", -5, nullptr, "欠5", "-5"},
    {"zero in a section for zero and negatives", "[<=0]\"欠\"0;0", 0, nullptr, "欠0", "0"},
    {"second section without conditions", "\"+\"0;\"-\"0", -5, nullptr, "-5", "-5"},
    {"first section without conditions", "\"+\"0;\"-\"0", 5, nullptr, "+5", "5"},
    {"padded code", "0000", 42, nullptr, "0042", "42"},
    {"zero in the accounting format's dash", "_ \"¥\"* #,##0.00_ ;_ \"¥\"* \\-#,##0.00_ ;_ \"¥\"* \"-\"??_ ;_ @_ ", 0,
     nullptr, "¥ -", "0"},
    {"zero in the accounting format without decimals", "_ \"¥\"* #,##0_ ;_ \"¥\"* \\-#,##0_ ;_ \"¥\"* \"-\"_ ;_ @_ ", 0,
     nullptr, "¥ -", "0"},
    {"no digit for zero in #", "\"No.\"#", 0, nullptr, "No.", "0"},
    {"date", "yyyy-mm-dd", 45366, nullptr, "2024-03-15", "45366"},
    {"general", nullptr, 2.5, nullptr, "2.5", "2.5"},
    {"text of digits", nullptr, 0, "0012", "0012", "0012"},
    {"text", nullptr, 0, "十二", "十二", "十二"},
};

// The number table in an .xlsx workbook, a cell a row in column A.
bool WriteShownXlsx(const QString &path)
{
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    // A null name lets the library choose the sheet's default name.
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_row_t row = 0;
    for (const ShownCell &c : ShownCells) {
        lxw_format *format = nullptr;
        if (c.format) {
            // Each formatted entry gets a format object of its own, even when the code repeats an
            // earlier one.
            format = workbook_add_format(book);
            format_set_num_format(format, c.format);
        }
        // Whether a string or a number is written, row advances exactly once per entry, which
        // keeps the rows aligned with the table.
        if (c.text)
            worksheet_write_string(sheet, row++, 0, c.text, nullptr);
        else
            worksheet_write_number(sheet, row++, 0, c.number, format);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

// The same in a BIFF8 workbook: whole numbers as RK records, the others as
// NUMBER records, every third number as a formula's result.
QByteArray ShownXlsWorkbook()
{
    // Custom formats are numbered from 164 upward, and the cell format of the n-th custom one is n
    // + 1. For example, the first entry's "0\"箱\"" becomes format 164 and cell format 1.
    QByteArray formats, xfs, cells;
    int row = 0, custom = 0;
    for (const ShownCell &c : ShownCells) {
        int xf = 0;
        if (c.format) {
            formats += Format8(164 + custom, QString::fromUtf8(c.format));
            xfs += Xf(true, 164 + custom);
            xf = ++custom;
        }
        if (c.text)
            cells += Rec(0x0204, Cell(row, 0, 0) + String8(QString::fromUtf8(c.text)));
        else if (row % 3 == 2)
            cells += Formula(row, 0, xf, F64(c.number));
        else if (c.number == std::floor(c.number))
            cells += Rk(row, 0, xf, qint32(c.number));
        else
            cells += Number(row, 0, xf, c.number);
        ++row;
    }
    return Biff8Sheet(formats + xfs, cells);
}

// Number formats of the content tables, by cell format: 0 general, 1 the
// built-in date (14), then custom ones from 164 on.
const char *const ContentFormats[] = {
    "h:mm",                          // 2
    "[h]:mm:ss",                     // 3
    "[<1]0.00;yyyy-mm-dd",           // 4: a date in the section of the numbers from 1
    "0\" days\"",                    // 5: date letters in quotes
    "0\\h",                          // 6: an escaped date letter
    "[Red]0;[Magenta]\\-0",          // 7: colours with date letters in their names
    "yyyy\"年\"m\"月\"d\"日\"",      // 8
    "e\"年\"",                       // 9: an era year
    "[$-411]ggge\"年\"",             // 10: an era's name and year
    "bbbb",                          // 11: a Buddhist year
    "0.00E+00",                      // 12: an exponent
    "0.00e+00",                      // 13
    "0\"g\";0\\b",                  // 14: era letters in quotes and escaped
    "G/通用格式\"箱\"",               // 15: the general format in Chinese
};
// The cell format after them: the built-in Thai date 71.
const int ThaiDateXf = 2 + int(std::size(ContentFormats));

// What the reader makes of a cell: as shown, its value, its content.
struct ContentCell {
    // The label of the data row.
    const char *what;
    // What cell() must return.
    const char *shown;
    // What value() must return.
    const char *value;
    // What content() must report.
    SheetData::Content content;
};

// The content table in an .xlsx package, a cell a row in column A: the
// cells' XML with %1 for the reference.
QList<QPair<QString, ContentCell>> XlsxContentCells()
{
    using C = SheetData::Content;
    // Each XML snippet fills %1 with the cell reference. Only the Thai entry has %2, which
    // cellContent_data replaces with ThaiDateXf. The order of the entries fixes the row each one
    // is read from.
    return {
        {"<c r=\"%1\" s=\"1\"><v>45366</v></c>", {"built-in date", "2024-03-15", "45366", C::DateTime}},
        {"<c r=\"%1\" s=\"8\"><v>45366</v></c>", {"date in Chinese words", "2024-03-15", "45366", C::DateTime}},
        {"<c r=\"%1\" s=\"2\"><v>0.5</v></c>", {"time", "12:00:00", "0.5", C::DateTime}},
        {"<c r=\"%1\" s=\"3\"><v>1.5</v></c>", {"elapsed time", "1900-01-01 12:00:00", "1.5", C::DateTime}},
        {"<c r=\"%1\" s=\"4\"><v>45366</v></c>", {"date section met by a condition", "2024-03-15", "45366", C::DateTime}},
        {"<c r=\"%1\" s=\"4\"><v>0.5</v></c>", {"number section beside a date section", "0.5", "0.5", C::Plain}},
        {"<c r=\"%1\" s=\"5\"><v>3</v></c>", {"date letters in quotes", "3 days", "3", C::Plain}},
        {"<c r=\"%1\" s=\"6\"><v>3</v></c>", {"escaped date letter", "3h", "3", C::Plain}},
        {"<c r=\"%1\" s=\"7\"><v>-3</v></c>", {"colour names", "-3", "-3", C::Plain}},
        {"<c r=\"%1\" s=\"1\"><v>-1</v></c>", {"negative number in a date format", "-1", "-1", C::DateTime}},
        {"<c r=\"%1\" s=\"9\"><v>45366</v></c>", {"era year", "2024-03-15", "45366", C::DateTime}},
        {"<c r=\"%1\" s=\"10\"><v>45366</v></c>", {"era name and year", "2024-03-15", "45366", C::DateTime}},
        {"<c r=\"%1\" s=\"11\"><v>45366</v></c>", {"Buddhist year", "2024-03-15", "45366", C::DateTime}},
        {"<c r=\"%1\" s=\"%2\"><v>45366</v></c>", {"built-in Thai date", "2024-03-15", "45366", C::DateTime}},
        {"<c r=\"%1\" s=\"12\"><v>45366</v></c>", {"exponent", "45366", "45366", C::Plain}},
        {"<c r=\"%1\" s=\"13\"><v>45366</v></c>", {"exponent in small letters", "45366", "45366", C::Plain}},
        {"<c r=\"%1\" s=\"14\"><v>3</v></c>", {"era letter in quotes", "3g", "3", C::Plain}},
        {"<c r=\"%1\" s=\"14\"><v>-3</v></c>", {"escaped era letter", "3b", "-3", C::Plain}},
        {"<c r=\"%1\" s=\"15\"><v>3</v></c>", {"general format in Chinese", "3", "3", C::Plain}},
        {"<c r=\"%1\" s=\"1\"><f>DATE(2024,3,15)</f><v>45366</v></c>", {"date result", "2024-03-15", "45366", C::DateTime}},
        {"<c r=\"%1\"><f>2*3</f><v>6</v></c>", {"formula with its result", "6", "6", C::Plain}},
        {"<c r=\"%1\"><f>2-2</f><v>0</v></c>", {"result 0", "0", "0", C::Plain}},
        {"<c r=\"%1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>", {"text result", "ab", "ab", C::Plain}},
        {"<c r=\"%1\"><f>2*3</f></c>", {"formula without a value", "", "", C::NoResult}},
        {"<c r=\"%1\"><f>2*3</f><v></v></c>", {"formula with an empty value", "", "", C::NoResult}},
        {"<c r=\"%1\" s=\"1\"><f t=\"shared\" ref=\"A1:A2\" si=\"0\"/><v/></c>", {"shared formula with an empty value", "", "", C::NoResult}},
        {"<c r=\"%1\" t=\"str\"><f>\"\"</f></c>", {"text formula without a value", "", "", C::NoResult}},
        {"<c r=\"%1\" t=\"str\"><f>\"\"</f><v></v></c>", {"empty text result", "", "", C::Plain}},
        {"<c r=\"%1\" t=\"inlineStr\"><is><t>文字</t></is></c>", {"text", "文字", "文字", C::Plain}},
    };
}

QByteArray XlsxContentStyles()
{
    // Cell formats 0 (general) and 1 (built-in date 14) come first. The custom formats then take
    // cell formats 2 and onward, matching the indices in ContentFormats' comments.
    QString numFmts, xfs = QStringLiteral("<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>");
    int id = 164;
    // Format codes get XML-escaped because they contain quotes, backslashes and angle brackets.
    // For example, "0\" days\"" is stored with &quot;.
    for (const char *code : ContentFormats) {
        numFmts += QStringLiteral("<numFmt numFmtId=\"%1\" formatCode=\"%2\"/>")
                       .arg(id)
                       .arg(QString::fromUtf8(code).toHtmlEscaped());
        xfs += QStringLiteral("<xf numFmtId=\"%1\"/>").arg(id++);
    }
    // Appended after the 14 custom formats, so it sits at cell format 2 + 14 = 16, the value of
    // ThaiDateXf.
    xfs += QStringLiteral("<xf numFmtId=\"71\"/>"); // ThaiDateXf
    return Xml(QStringLiteral("<styleSheet xmlns=\"%1\"><numFmts>%2</numFmts><cellXfs>%3</cellXfs></styleSheet>")
                   .arg(MainNs, numFmts, xfs));
}

// The content table in a BIFF8 workbook, a cell a row in column A: the
// cell's records for its row.
QList<QPair<std::function<QByteArray(int row)>, ContentCell>> XlsContentCells()
{
    using C = SheetData::Content;
    // A text-result record of length zero, placed after a formula to give it an empty text as its
    // result.
    const QByteArray emptyString = Rec(0x0207, U16(0) + U8(0));
    // Each function is called with the zero-based row the cell goes in. The same ContentCell
    // expectations as the .xlsx table then apply at row + 1.
    return {
        {[](int r) { return Number(r, 0, 1, 45366); }, {"built-in date", "2024-03-15", "45366", C::DateTime}},
        {[](int r) { return Number(r, 0, 8, 45366); }, {"date in Chinese words", "2024-03-15", "45366", C::DateTime}},
        {[](int r) { return Number(r, 0, 2, 0.5); }, {"time", "12:00:00", "0.5", C::DateTime}},
        {[](int r) { return Number(r, 0, 3, 1.5); }, {"elapsed time", "1900-01-01 12:00:00", "1.5", C::DateTime}},
        {[](int r) { return Rk(r, 0, 4, 45366); }, {"date section met by a condition", "2024-03-15", "45366", C::DateTime}},
        {[](int r) { return Number(r, 0, 4, 0.5); }, {"number section beside a date section", "0.5", "0.5", C::Plain}},
        {[](int r) { return Rk(r, 0, 5, 3); }, {"date letters in quotes", "3 days", "3", C::Plain}},
        {[](int r) { return Rk(r, 0, 6, 3); }, {"escaped date letter", "3h", "3", C::Plain}},
        {[](int r) { return Rk(r, 0, 7, -3); }, {"colour names", "-3", "-3", C::Plain}},
        {[](int r) { return Rk(r, 0, 9, 45366); }, {"era year", "2024-03-15", "45366", C::DateTime}},
        {[](int r) { return Rk(r, 0, 10, 45366); }, {"era name and year", "2024-03-15", "45366", C::DateTime}},
        {[](int r) { return Rk(r, 0, 11, 45366); }, {"Buddhist year", "2024-03-15", "45366", C::DateTime}},
        {[](int r) { return Rk(r, 0, ThaiDateXf, 45366); }, {"built-in Thai date", "2024-03-15", "45366", C::DateTime}},
        {[](int r) { return Rk(r, 0, 12, 45366); }, {"exponent", "45366", "45366", C::Plain}},
        {[](int r) { return Rk(r, 0, 13, 45366); }, {"exponent in small letters", "45366", "45366", C::Plain}},
        {[](int r) { return Rk(r, 0, 14, 3); }, {"era letter in quotes", "3g", "3", C::Plain}},
        {[](int r) { return Rk(r, 0, 14, -3); }, {"escaped era letter", "3b", "-3", C::Plain}},
        {[](int r) { return Rk(r, 0, 15, 3); }, {"general format in Chinese", "3", "3", C::Plain}},
        {[](int r) { return Formula(r, 0, 1, F64(45366)); }, {"date result", "2024-03-15", "45366", C::DateTime}},
        {[](int r) { return Formula(r, 0, 0, F64(6)); }, {"formula with its result", "6", "6", C::Plain}},
        {[](int r) { return Formula(r, 0, 0, F64(0)); }, {"result 0", "0", "0", C::Plain}},
        {[](int r) { return Formula(r, 0, 0, F64(6), 2); }, {"result marked to be calculated", "6", "6", C::Plain}},
        // as a writer that does not calculate stores a formula without a
        // given result: here beside real results, so the result it shows
        {[](int r) { return Formula(r, 0, 0, F64(0), 2); }, {"0 marked to be calculated", "0", "0", C::Plain}},
        {[](int r) { return Formula(r, 0, 0, TypedResult(0, 0)); }, {"text result without its text", "", "", C::NoResult}},
        // as xlwt stores every formula; here an empty text
        {[](int r) { return Formula(r, 0, 0, TypedResult(3, 0)); }, {"empty result", "", "", C::Plain}},
        {[=](int r) { return Formula(r, 0, 0, TypedResult(0, 0)) + emptyString; },
         {"empty text result", "", "", C::Plain}},
        {[](int r) { return Formula(r, 0, 0, TypedResult(0, 0)) + Rec(0x0207, U16(2) + U8(0) + "ab"); },
         {"text result", "ab", "ab", C::Plain}},
    };
}

QByteArray XlsContentWorkbook()
{
    // Biff8Sheet adds cell format 0, so this date becomes cell format 1 and the custom formats 2
    // to 15. This gives the same indices as XlsxContentStyles.
    QByteArray formats, xfs = Xf(true, 14);
    int id = 164;
    for (const char *code : ContentFormats) {
        formats += Format8(id, QString::fromUtf8(code));
        xfs += Xf(true, id++);
    }
    // This lands at cell format 16, the value of ThaiDateXf.
    xfs += Xf(true, 71); // ThaiDateXf
    QByteArray cells;
    int row = 0;
    // Rows follow the table order, so row n + 1 holds entry n.
    for (const auto &[records, cell] : XlsContentCells())
        cells += records(row++);
    return Biff8Sheet(formats + xfs, cells);
}

QByteArray InCompound(const QByteArray &stream, const QString &name = QStringLiteral("Workbook"))
{
    // Places the stream alone in a compound file, under the name "Workbook" unless another is
    // given. The BIFF5 workbook uses "Book".
    return Compound({Stream{name, stream}}).bytes;
}

} // namespace

// Most tests write their own workbook into m_dir. goodsShape and goodsCells reuse the four reads
// done once in initTestCase.
class TestSheetReader : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Keys are the data tags used by goodsShape_data and goodsCells_data.
    QHash<QString, SheetData> m_goods; // the goods layout, by how it was stored

    QString tempFile(const QString &name) const { return m_dir.filePath(name); }
    // A write failure stops the whole run with qFatal, so no case goes on to read a missing file.
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(tempFile(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return file.fileName();
    }
    QString writeZip(const QString &name, const Parts &parts) const
    {
        if (!WriteZip(tempFile(name), parts))
            qFatal("cannot write %s", qPrintable(name));
        return tempFile(name);
    }
    // A package whose worksheet inflates to just over the reader's limit
    // (blanks before the sheet data), written a piece at a time.
    QString writeBomb(const QString &name) const
    {
        // The other parts are written first. The archive is then reopened in add mode to stream
        // the worksheet: the text before <sheetData>, then 1 MiB blocks of spaces, then the rest.
        const QString path = tempFile(name);
        Parts parts = SimplePackage(QString());
        const QByteArray sheet = parts.takeLast().second;
        const qsizetype split = sheet.indexOf("<sheetData>");
        bool ok = WriteZip(path, parts);
        // Adds the worksheet as a further entry of the archive that WriteZip has just closed.
        zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_ADDINZIP);
        zip_fileinfo info{};
        ok = ok && zip
             && zipOpenNewFileInZip64(zip, "xl/worksheets/sheet1.xml", &info, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, 1, 1)
                    == ZIP_OK;
        const QByteArray blanks(1 << 20, ' ');
        ok = ok && zipWriteInFileInZip(zip, sheet.constData(), unsigned(split)) == ZIP_OK;
        // Blocks are written while the running total is at most MaxPartBytes. That makes
        // floor(MaxPartBytes / 1,048,576) + 1 blocks, so the part inflates to more than the limit
        // in every case.
        for (qint64 written = 0; ok && written <= SheetReader::MaxPartBytes; written += blanks.size())
            ok = zipWriteInFileInZip(zip, blanks.constData(), unsigned(blanks.size())) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, sheet.constData() + split, unsigned(sheet.size() - split)) == ZIP_OK
             && zipCloseFileInZip(zip) == ZIP_OK;
        // The archive is closed whenever it was opened, even after a failed write.
        if (zip)
            ok = zipClose(zip, nullptr) == ZIP_OK && ok;
        if (!ok)
            qFatal("cannot write %s", qPrintable(name));
        return path;
    }
    QByteArray readFile(const QString &path) const
    {
        QFile file(path);
        // An unreadable file gives an empty array; refuses_data checks for that before using the
        // bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase();
    void goodsShape_data();
    void goodsShape();
    void goodsCells_data();
    void goodsCells();
    void xlsxParts_data();
    void xlsxParts();
    void usedRange_data();
    void usedRange();
    void largeSheet();
    void refuses_data();
    void refuses();
    void numberText_data();
    void numberText();
    void serialDateText_data();
    void serialDateText();
    void xlsCells_data();
    void xlsCells();
    void xlsShape_data();
    void xlsShape();
    void xlsDamagedInput();
    void xlsxFormats_data();
    void xlsxFormats();
    void shownTextAndValue_data();
    void shownTextAndValue();
    void cellContent_data();
    void cellContent();
    void storedResults_data();
    void storedResults();
    void cellLimit_data();
    void cellLimit();
    void cancel();
    void cancelFromProgressWindow();
};

// The goods layout is read four ways. The .xlsx is written here and the .xls comes from the
// fixtures, and each file is also copied under the other extension with different letter case. The
// copies check that the format is told by content, not by the name's ending.
void TestSheetReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Workbook names as the program's templates have them: Chinese.
    const QString xlsx = tempFile(QStringLiteral("商品信息.xlsx"));
    QVERIFY(WriteGoodsXlsx(xlsx));
    const QString xls = tempFile(QStringLiteral("商品信息.xls"));
    QVERIFY(QFile::copy(SourcePath(QStringLiteral("tests/platform/sheet/fixtures/goods.xls")), xls));
    // The same workbooks under the other extension (renamed by hand).
    const QString xlsxAsXls = tempFile(QStringLiteral("新格式.XLS"));
    const QString xlsAsXlsx = tempFile(QStringLiteral("旧格式.Xlsx"));
    QVERIFY(QFile::copy(xlsx, xlsxAsXls));
    QVERIFY(QFile::copy(xls, xlsAsXlsx));

    const QList<QPair<QString, QString>> files = {
        {QStringLiteral("xlsx"), xlsx},
        {QStringLiteral("xls"), xls},
        {QStringLiteral("xlsx named .XLS"), xlsxAsXls},
        {QStringLiteral("xls named .Xlsx"), xlsAsXlsx},
    };
    for (const auto &[tag, path] : files) {
        SheetData data;
        QString error;
        // Every file must read, and a successful read leaves the error empty.
        QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(tag + QLatin1String(": ") + error));
        QVERIFY(error.isEmpty());
        // The stored data is reused by goodsShape and goodsCells through the same tags.
        m_goods.insert(tag, data);
    }
}

void TestSheetReader::goodsShape_data()
{
    QTest::addColumn<QString>("file");
    // Each tag picks one of the four reads stored by initTestCase.
    for (const QString &tag : {"xlsx", "xls", "xlsx named .XLS", "xls named .Xlsx"})
        QTest::newRow(qPrintable(tag)) << tag;
}

// Only the first sheet is read; its used range ends at the last row holding
// a cell, even when that row has a single cell in a middle column.
void TestSheetReader::goodsShape()
{
    QFETCH(QString, file);
    // value() gives an empty SheetData when the tag was never stored, so the comparisons below
    // would fail rather than crash.
    const SheetData data = m_goods.value(file);
    QCOMPARE(data.sheetName(), QStringLiteral("商品"));
    QCOMPARE(data.rowCount(), 7);
    QCOMPARE(data.columnCount(), 7);
}

void TestSheetReader::goodsCells_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");

    struct Case {
        const char *what;
        int row;
        int column;
        const char *expected;
    };
    // Rows and columns are one-based. Row 0, column 0 and everything outside the 7-by-7 used range
    // must read as empty text.
    const Case cases[] = {
        {"title", 1, 1, "编号"},
        {"last title", 1, 7, "备注"},
        {"code", 2, 1, "SP001"},
        {"chinese text", 2, 2, "苹果"},
        {"text with digits", 2, 3, "500g"},
        {"integer", 2, 4, "12"},
        {"money format shows the stored value", 2, 5, "3.5"},
        {"date", 2, 6, "2024-03-15"},
        {"text trimmed", 2, 7, "两端有空格"},
        {"empty cell mid-row", 3, 3, ""},
        {"decimal", 3, 4, "0.1"},
        {"large decimal", 3, 5, "1234567.25"},
        {"date and time", 3, 6, "2024-03-15 10:30:00"},
        {"cell after the row's last", 3, 7, ""},
        {"empty row", 4, 1, ""},
        {"numeric code", 5, 1, "1001"},
        {"negative decimal", 5, 4, "-3.25"},
        {"binary noise dropped", 5, 5, "0.3"},
        {"time of day", 5, 6, "10:30:00"},
        {"large integer without exponent", 5, 7, "123456789012"},
        {"lone cell of the last row", 7, 3, "末行"},
        {"empty cell of the last row", 7, 1, ""},
        {"below the used range", 8, 1, ""},
        {"right of the used range", 1, 8, ""},
        {"row 0", 0, 1, ""},
        {"column 0", 1, 0, ""},
        {"second sheet's cell", 20, 10, ""},
    };
    // Every case runs against all four files, so the .xlsx and .xls forms of the goods layout must
    // agree cell by cell.
    for (const QString &file : {"xlsx", "xls", "xlsx named .XLS", "xls named .Xlsx"})
        for (const Case &c : cases)
            QTest::addRow("%s: %s", qPrintable(file), c.what)
                << file << c.row << c.column << QString::fromUtf8(c.expected);
}

void TestSheetReader::goodsCells()
{
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, expected);
    // cell() returns the trimmed, shown text of the cell.
    QCOMPARE(m_goods.value(file).cell(row, column), expected);
}

void TestSheetReader::xlsxParts_data()
{
    QTest::addColumn<QString>("cellRef");
    QTest::addColumn<QString>("expected");

    // A workbook whose first tab is a chart sheet, whose first worksheet is
    // kept in sheet3.xml (named by an absolute target) and listed before the
    // worksheet in sheet1.xml.
    Parts parts;
    // The package root points to the workbook in the usual place; what follows is laid out in
    // unusual ways.
    parts << qMakePair(QStringLiteral("_rels/.rels"),
                       Xml(QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                          "relationships\"><Relationship Id=\"rId1\" Type=\"%1/officeDocument\" "
                                          "Target=\"xl/workbook.xml\"/></Relationships>")
                               .arg(RelNs)));
    // The elements use the prefixes x: and rel: instead of default namespaces, so the reader must
    // match them by namespace. The first tab is a chart sheet; the first worksheet, 数据, is rId3.
    parts << qMakePair(
        QStringLiteral("xl/workbook.xml"),
        Xml(QStringLiteral("<x:workbook xmlns:x=\"%1\" xmlns:rel=\"%2\"><x:workbookPr/><x:sheets>"
                           "<x:sheet name=\"图表\" sheetId=\"4\" rel:id=\"rId4\"/>"
                           "<x:sheet name=\"数据\" sheetId=\"3\" rel:id=\"rId3\"/>"
                           "<x:sheet name=\"旧表\" sheetId=\"1\" rel:id=\"rId1\"/>"
                           "</x:sheets></x:workbook>")
                .arg(MainNs, RelNs)));
    // rId3 uses an absolute target, while rId1 (the older sheet listed last) points to sheet1.xml.
    parts << qMakePair(
        QStringLiteral("xl/_rels/workbook.xml.rels"),
        Xml(QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                           "<Relationship Id=\"rId1\" Type=\"%1/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                           "<Relationship Id=\"rId3\" Type=\"%1/worksheet\" Target=\"/xl/worksheets/sheet3.xml\"/>"
                           "<Relationship Id=\"rId4\" Type=\"%1/chartsheet\" Target=\"chartsheets/sheet1.xml\"/>"
                           "<Relationship Id=\"rId5\" Type=\"%1/styles\" Target=\"styles.xml\"/>"
                           "<Relationship Id=\"rId6\" Type=\"%1/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                           "</Relationships>")
                .arg(RelNs)));
    // cellStyleXfs come before cellXfs and must not shift the cell formats.
    parts << qMakePair(
        QStringLiteral("xl/styles.xml"),
        Xml(QStringLiteral(
                "<styleSheet xmlns=\"%1\"><numFmts>"
                "<numFmt numFmtId=\"164\" formatCode=\"yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;\"/>"
                "<numFmt numFmtId=\"165\" formatCode=\"0.00&quot; days&quot;\"/>"
                "<numFmt numFmtId=\"166\" formatCode=\"[Red]#,##0.00;[Blue]\\-#,##0.00\"/>"
                "<numFmt numFmtId=\"167\" formatCode=\"[$-F400]h:mm:ss\\ AM/PM\"/>"
                "</numFmts><cellStyleXfs count=\"2\"><xf numFmtId=\"14\"/><xf numFmtId=\"14\"/></cellStyleXfs>"
                "<cellXfs count=\"7\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\" applyNumberFormat=\"1\"/>"
                "<xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"166\"/><xf numFmtId=\"31\"/>"
                "<xf numFmtId=\"167\"/></cellXfs></styleSheet>")
                .arg(MainNs)));
    // The entries are: a rich-text string of two runs with a phonetic guide; a text with an
    // escaped control character; an escaped escape sequence; and a text of blanks only. They are
    // read back at A1, H1, I1 and J1.
    parts << qMakePair(
        QStringLiteral("xl/sharedStrings.xml"),
        Xml(QStringLiteral("<sst xmlns=\"%1\" count=\"4\" uniqueCount=\"4\">"
                           "<si><r><t>红</t></r><r><rPr><b/><sz val=\"11\"/></rPr><t xml:space=\"preserve\">色 "
                           "</t></r><rPh sb=\"0\" eb=\"1\"><t>ホン</t></rPh><phoneticPr fontId=\"1\"/></si>"
                           "<si><t>甲_x000D_乙</t></si>"
                           "<si><t>_x005F_x000D_</t></si>"
                           "<si><t xml:space=\"preserve\">  </t></si>"
                           "</sst>")
                .arg(MainNs)));
    // This worksheet, listed third, has a cell in row 50. The expected row count of 4 shows it was
    // not the one read.
    parts << qMakePair(QStringLiteral("xl/worksheets/sheet1.xml"),
                       Worksheet(QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>旧表</t></is></c>"
                                                "</row><row r=\"50\"><c r=\"A50\"><v>1</v></c></row>")));
    // Row 3 has cells without references, which take the next column after the previous cell. Row
    // 4 has no number and follows row 3.
    parts << qMakePair(
        QStringLiteral("xl/worksheets/sheet3.xml"),
        Worksheet(QStringLiteral(
            "<row r=\"1\">"
            "<c r=\"A1\" t=\"s\"><v>0</v></c>"
            "<c r=\"B1\" t=\"inlineStr\"><is><t> 行内 </t></is></c>"
            "<c r=\"C1\" t=\"b\"><v>1</v></c>"
            "<c r=\"D1\" t=\"b\"><v>0</v></c>"
            "<c r=\"E1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
            "<c r=\"F1\" t=\"str\"><f>A1&amp;B1</f><v>公式结果</v></c>"
            "<c r=\"G1\"><f>1+1</f><v>2</v></c>"
            "<c r=\"H1\" t=\"s\"><v>1</v></c>"
            "<c r=\"I1\" t=\"s\"><v>2</v></c>"
            "<c r=\"J1\" t=\"s\"><v>3</v></c>"
            "</row><row r=\"2\">"
            "<c r=\"A2\" s=\"1\"><v>45366</v></c>"
            "<c r=\"B2\" s=\"2\"><v>45366.5</v></c>"
            "<c r=\"C2\" s=\"3\"><v>1.5</v></c>"
            "<c r=\"D2\" s=\"4\"><v>1234.5</v></c>"
            "<c r=\"E2\" s=\"5\"><v>45366</v></c>"
            "<c r=\"F2\" s=\"1\"/>"
            "<c r=\"G2\" t=\"d\"><v>2024-03-15T08:00:00</v></c>"
            "<c r=\"H2\" s=\"6\"><v>0.75</v></c>"
            "<c r=\"I2\" s=\"1\"><v>45366.99999999</v></c>"
            "</row><row r=\"3\">"
            "<c><v>1.0</v></c><c><v>2E-3</v></c><c r=\"E3\"><v> 7 </v></c><c><v>0.30000000000000004</v></c>"
            "</row><row>"
            "<c r=\"B4\"><v>-0</v></c><c r=\"C4\"><v>1E+21</v></c><c r=\"D4\"><v>99999999999999999</v></c>"
            "</row>")));
    // Written once here and read again by each xlsxParts row through tempFile.
    const QString path = writeZip(QStringLiteral("parts.xlsx"), parts);

    struct Case {
        const char *ref;
        const char *expected;
    };
    // The expected texts follow the reader's rules. Numbers are shown with at most 15 significant
    // digits, dates round to whole seconds, and text is trimmed.
    const Case cases[] = {
        {"A1", "红色"},                   // rich-text runs joined, phonetic guide left out, trimmed
        {"B1", "行内"},                   // inline string
        {"C1", "TRUE"},
        {"D1", "FALSE"},
        {"E1", "#DIV/0!"},                // error value
        {"F1", "公式结果"},               // cached text result of a formula
        {"G1", "2"},                      // cached number result of a formula
        {"H1", "甲\r乙"},                 // escaped control character
        {"I1", "_x000D_"},                // escaped escape
        {"J1", ""},                       // blanks only
        {"A2", "2024-03-15"},             // built-in date format
        {"B2", "2024-03-15 12:00:00"},    // custom date format with quoted text
        {"C2", "1.5"},                    // a "d" inside quotes is no date
        {"D2", "1234.5"},                 // colours and sections
        {"E2", "2024-03-15"},             // built-in Chinese date format (31)
        {"F2", ""},                       // formatted, no value
        {"G2", "2024-03-15 08:00:00"},    // ISO date cell
        {"H2", "18:00:00"},               // time format with locale prefix
        {"I2", "2024-03-16"},             // rounds to whole seconds, into the next day
        {"A3", "1"},                      // cells without references follow each other
        {"B3", "0.002"},
        {"E3", "7"},
        {"F3", "0.3"},                    // follows the referenced E3
        {"B4", "0"},                      // row without a number follows row 3
        {"C4", "1e+21"},
        {"D4", "100000000000000000"},     // 15 significant digits
    };
    // The data tag is the cell reference, which xlsxParts parses to find the cell.
    for (const Case &c : cases)
        QTest::newRow(c.ref) << path << QString::fromUtf8(c.expected);
}

// Cell kinds of the .xlsx format, read from a package laid out unlike the
// ones the usual writers make.
void TestSheetReader::xlsxParts()
{
    QFETCH(QString, cellRef);
    QFETCH(QString, expected);
    // Every row reads the same package that xlsxParts_data wrote.
    const QString path = tempFile(QStringLiteral("parts.xlsx"));
    SheetData data;
    QString error;
    QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(error));
    QCOMPARE(data.sheetName(), QStringLiteral("数据"));
    QCOMPARE(data.rowCount(), 4);
    QCOMPARE(data.columnCount(), 10);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Only the first letter is used for the column, which is enough for A to J. For example, "E3"
    // gives column 5 and row 3.
    const int column = tag.at(0).unicode() - 'A' + 1;
    const int row = tag.mid(1).toInt();
    QCOMPARE(data.cell(row, column), expected);
}

void TestSheetReader::usedRange_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("lastCell"); // text at (rows, columns)

    // An empty sheet has no used range: 0 rows, 0 columns and empty text at (0, 0).
    QTest::newRow("empty sheet") << writeZip(QStringLiteral("empty.xlsx"), SimplePackage(QString())) << 0 << 0
                                 << QString();
    QTest::newRow("titles only")
        << writeZip(QStringLiteral("titles.xlsx"),
                    SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>编号</t></is></c>"
                                                 "<c r=\"B1\" t=\"inlineStr\"><is><t>名称</t></is></c></row>")))
        << 1 << 2 << QStringLiteral("名称");
    // A formatted empty cell is part of the used range, as in the spreadsheet.
    QTest::newRow("formatted empty cell below")
        << writeZip(QStringLiteral("formatted.xlsx"),
                    SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                                 "<row r=\"9\"><c r=\"C9\" s=\"1\"/></row>")))
        << 9 << 3 << QString();
    // A row element without cells (a row height, say) is not.
    QTest::newRow("row without cells")
        << writeZip(QStringLiteral("rowonly.xlsx"),
                    SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"B1\"><v>5</v></c></row><row r=\"30\" ht=\"20\"/>")))
        << 1 << 2 << QStringLiteral("5");
    // Rows may come in any order; a later cell at the same place wins.
    QTest::newRow("unordered rows")
        << writeZip(QStringLiteral("unordered.xlsx"),
                    SimplePackage(QStringLiteral("<row r=\"3\"><c r=\"B3\"><v>1</v></c><c r=\"B3\"><v>2</v></c></row>"
                                                 "<row r=\"1\"><c r=\"A1\"><v>3</v></c></row>")))
        << 3 << 2 << QStringLiteral("2");
    // The 1904 date system shifts serials, so 43904 gives the same 2024-03-15 that serial 45366
    // gives in the 1900 system.
    QTest::newRow("1904 dates")
        << writeZip(QStringLiteral("d1904.xlsx"),
                    SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>43904</v></c></row>"), QString(),
                                  QStringLiteral("<workbookPr date1904=\"true\"/>")))
        << 1 << 1 << QStringLiteral("2024-03-15");
    // Besides the last cell, usedRange also checks that cell (2, 1) of this fixture shows
    // 2024-03-15.
    QTest::newRow("1904 dates (.xls)") << SourcePath(QStringLiteral("tests/platform/sheet/fixtures/dates1904.xls"))
                                       << 2 << 2 << QStringLiteral("42");
    // XFD is column 24 × 676 + 6 × 26 + 4 = 16,384. The last cell allowed sets both counts to
    // their limits.
    QTest::newRow("last cell at the sheet's limits")
        << writeZip(QStringLiteral("limits.xlsx"),
                    SimplePackage(QStringLiteral("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>")))
        << SheetReader::MaxRows << SheetReader::MaxColumns << QStringLiteral("1");
}

void TestSheetReader::usedRange()
{
    QFETCH(QString, path);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, lastCell);
    SheetData data;
    QString error;
    QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(error));
    QCOMPARE(data.rowCount(), rows);
    QCOMPARE(data.columnCount(), columns);
    QCOMPARE(data.cell(rows, columns), lastCell);
    // Only the .xls 1904 fixture gets this further check of its date cell.
    if (path.endsWith(QLatin1String("1904.xls")))
        QCOMPARE(data.cell(2, 1), QStringLiteral("2024-03-15"));
}

// Many rows: the parts are read in many pieces, shared strings included.
void TestSheetReader::largeSheet()
{
    // 20,000 rows are enough for the reader to take the parts in many pieces. The large.xlsx
    // written here is read again by cancel and by cancelFromProgressWindow.
    const QString path = tempFile(QStringLiteral("large.xlsx"));
    const int rows = 20000;
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    QVERIFY(book);
    lxw_worksheet *sheet = workbook_add_worksheet(book, "大表");
    // Zero-based rows: data row r holds "商品{r-1}" and r - 1 + 0.25. For example, row 12345 is
    // "商品12344" with "12344.25".
    for (int r = 0; r < rows; ++r) {
        worksheet_write_string(sheet, lxw_row_t(r), 0, QStringLiteral("商品%1").arg(r).toUtf8().constData(), nullptr);
        worksheet_write_number(sheet, lxw_row_t(r), 1, r + 0.25, nullptr);
    }
    QCOMPARE(workbook_close(book), LXW_NO_ERROR);

    SheetData data;
    QString error;
    QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(error));
    QCOMPARE(data.rowCount(), rows);
    QCOMPARE(data.columnCount(), 2);
    for (int r : {1, 2, 5000, 12345, rows}) {
        QCOMPARE(data.cell(r, 1), QStringLiteral("商品%1").arg(r - 1));
        QCOMPARE(data.cell(r, 2), QStringLiteral("%1.25").arg(r - 1));
    }
}

// Messages ending in '!' concern the path and are compared whole. All others must follow the
// report's head that names the file.
void TestSheetReader::refuses_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message"); // the error is exactly this, or starts with the file's report

    const QString damaged = QStringLiteral("文件已损坏或不是Excel工作簿。");
    const QString goodsXls = SourcePath(QStringLiteral("tests/platform/sheet/fixtures/goods.xls"));
    const QByteArray xls = readFile(goodsXls);
    const QByteArray xlsx = readFile(tempFile(QStringLiteral("商品信息.xlsx")));
    QVERIFY(!xls.isEmpty() && !xlsx.isEmpty());

    // An empty path, a missing file and a folder are turned away by their path alone, before any
    // content is read.
    QTest::newRow("empty path") << QString() << QStringLiteral("文件所在路径不能为空!");
    QTest::newRow("missing file") << tempFile(QStringLiteral("无此文件.xls")) << QStringLiteral("路径所指向的文件不存在!");
    // A folder with a workbook's extension counts as a missing file.
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.xlsx"));
    QTest::newRow("folder") << tempFile(QStringLiteral("folder.xlsx")) << QStringLiteral("路径所指向的文件不存在!");
    QTest::newRow("csv") << writeFile(QStringLiteral("data.csv"), "a,b\n1,2\n")
                         << QStringLiteral("路径所指向的文件不是Excel表!");
    // A real workbook under another extension, or under no extension, is still refused, so the
    // extension is checked before the content.
    QTest::newRow("workbook with another extension") << writeFile(QStringLiteral("goods.xls.bak"), xls)
                                                     << QStringLiteral("路径所指向的文件不是Excel表!");
    QTest::newRow("no extension") << writeFile(QStringLiteral("xlsx"), xlsx)
                                  << QStringLiteral("路径所指向的文件不是Excel表!");

    // From here on the extension is one the reader accepts, and it is the content that fails.
    QTest::newRow("text named .xlsx") << writeFile(QStringLiteral("notes.xlsx"), "just some text\n") << damaged;
    QTest::newRow("text named .xls") << writeFile(QStringLiteral("notes.xls"), "<html><table></table></html>")
                                     << damaged;
    QTest::newRow("empty .xlsx") << writeFile(QStringLiteral("zero.xlsx"), QByteArray()) << damaged;
    QTest::newRow("empty .xls") << writeFile(QStringLiteral("zero.xls"), QByteArray()) << damaged;
    // Half of a valid workbook, to be refused as damaged.
    QTest::newRow("truncated .xlsx") << writeFile(QStringLiteral("cut.xlsx"), xlsx.left(xlsx.size() / 2))
                                     << damaged;
    QTest::newRow("truncated .xls") << writeFile(QStringLiteral("cut.xls"), xls.left(xls.size() / 2)) << damaged;
    QTest::newRow("zip without a workbook")
        << writeZip(QStringLiteral("archive.xlsx"), {{QStringLiteral("readme.txt"), "hello"}}) << damaged;

    // Index 2 is the workbook's relationships in SimplePackage. With them replaced, the only
    // relationship left points to a chart sheet.
    Parts chartOnly = SimplePackage(QString());
    chartOnly[2].second = Xml(QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                             "relationships\"><Relationship Id=\"rId1\" Type=\"%1/chartsheet\" "
                                             "Target=\"chartsheets/sheet1.xml\"/></Relationships>")
                                  .arg(RelNs));
    QTest::newRow("chart sheet only") << writeZip(QStringLiteral("chart.xlsx"), chartOnly)
                                      << QStringLiteral("工作簿中没有工作表。");
    // Removes the worksheet part, the last one SimplePackage adds, while its relationship still
    // names it.
    Parts missingSheet = SimplePackage(QString());
    missingSheet.removeLast();
    QTest::newRow("worksheet part missing") << writeZip(QStringLiteral("nosheet.xlsx"), missingSheet) << damaged;

    Parts unclosed = SimplePackage(QString());
    // The XML ends inside an open row.
    unclosed.last().second = Xml(QStringLiteral("<worksheet xmlns=\"%1\"><sheetData><row r=\"1\">").arg(MainNs));
    QTest::newRow("unfinished sheet xml") << writeZip(QStringLiteral("unclosed.xlsx"), unclosed)
                                          << QStringLiteral("文件内容已损坏");
    Parts dtd = SimplePackage(QString());
    // A document type declaration with nested entities must be refused, not expanded.
    dtd.last().second = QByteArrayLiteral("<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaa\">"
                                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><worksheet><sheetData><row>"
                                          "<c t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData></worksheet>");
    QTest::newRow("sheet with a DTD") << writeZip(QStringLiteral("dtd.xlsx"), dtd) << QStringLiteral("文件内容已损坏");
    // Index 1 points past a table that has only index 0.
    QTest::newRow("shared string beyond the table")
        << writeZip(QStringLiteral("sst.xlsx"),
                    SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>"),
                                  QStringLiteral("<si><t>只有一个</t></si>")))
        << QStringLiteral("文件内容已损坏");
    // A reference that begins with its row digits.
    QTest::newRow("bad cell reference")
        << writeZip(QStringLiteral("badref.xlsx"), SimplePackage(QStringLiteral("<row><c r=\"1A\"><v>1</v></c></row>")))
        << QStringLiteral("文件内容已损坏");
    // One row past 1,048,576, with its own message naming the limit.
    QTest::newRow("row beyond the limit")
        << writeZip(QStringLiteral("rows.xlsx"),
                    SimplePackage(QStringLiteral("<row r=\"1048577\"><c r=\"A1048577\"><v>1</v></c></row>")))
        << QStringLiteral("工作表超过1048576行。");
    QTest::newRow("column beyond the limit")
        << writeZip(QStringLiteral("cols.xlsx"), SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")))
        << QStringLiteral("工作表超过16384列。");

    // Old binary workbooks that cannot be read, each with its reason.
    const QString password = QStringLiteral("工作簿设有密码保护,请在电子表格程序中取消密码后再导入。");
    // Built as the case's name calls it: the record with its header fields and 48 filler bytes,
    // then 200 more bytes in the globals. It must be refused with the password message.
    QTest::newRow("encrypted .xls")
        << writeFile(QStringLiteral("locked.xls"),
                     InCompound(Workbook(true, Rec(0x002F, U16(1) + U16(1) + U16(1) + QByteArray(48, '\x5A'))
                                                   + QByteArray(200, '\x33'),
                                         {SheetPart{QStringLiteral("表"), Number(0, 0, 0, 1)}})))
        << password;
    // A compound file with only these two streams and no Workbook stream gets the same password
    // message as the .xls.
    QTest::newRow("encrypted .xlsx")
        << writeFile(QStringLiteral("locked.xlsx"),
                     Compound({Stream{QStringLiteral("EncryptionInfo"), QByteArray(300, '\x01')},
                               Stream{QStringLiteral("EncryptedPackage"), QByteArray(5000, '\x02')}})
                         .bytes)
        << password;
    // The workbook's only sheet is a chart, as in the .xlsx case above.
    QTest::newRow("only a chart sheet")
        << writeFile(QStringLiteral("chartonly.xls"),
                     InCompound(Workbook(true, {}, {SheetPart{QStringLiteral("图"), {}, DtChart}})))
        << QStringLiteral("工作簿中没有工作表。");
    // A bare stream of the oldest record form, refused with the message asking for a newer format.
    QTest::newRow("Excel 4.0 worksheet")
        << writeFile(QStringLiteral("old.xls"), Rec(0x0409, U16(0) + U16(0x10) + U16(0)) + Eof())
        << QStringLiteral("工作簿的格式太旧(Excel 4.0或更早),请在电子表格程序中另存为较新的格式后再导入。");
    // A compound file with no workbook stream in it is reported as damaged.
    QTest::newRow("no workbook stream")
        << writeFile(QStringLiteral("other.xls"), Compound({Stream{QStringLiteral("WordDocument"), "x"}}).bytes)
        << damaged;
    // Cutting the last four bytes leaves the sheet without its closing record; the message says
    // the sheet did not end.
    QTest::newRow("sheet without its end")
        << writeFile(QStringLiteral("noend.xls"), InCompound(Biff8Sheet({}, Number(0, 0, 0, 1)).chopped(4)))
        << QStringLiteral("文件内容已损坏(工作表未结束)");
    // The table holds one string, and the cell asks for index 9; the message names the index.
    QTest::newRow("shared string beyond the table (.xls)")
        << writeFile(QStringLiteral("sst.xls"),
                     InCompound(Biff8Sheet(Rec(0x00FC, U32(1) + U32(1) + U16(1) + U8(0) + "a"),
                                           Rec(0x00FD, Cell(0, 0, 0) + U32(9)))))
        << QStringLiteral("文件内容已损坏(共享文本编号 9)");
    {
        // a sector chain that runs round in a loop, and one that leaves the file
        QByteArray big;
        // 800 number records make the stream span several sectors, so the chain edits below fall
        // inside it.
        for (int i = 0; i < 800; ++i)
            big += Number(i, 0, 0, i);
        const CompoundLayout layout = Compound({Stream{QStringLiteral("Workbook"), Biff8Sheet({}, big)}});
        QByteArray loop = layout.bytes;
        // The stream's fourth sector points back to its second, so following the chain would go
        // round forever.
        SetFat(&loop, layout.starts[0] + 3, layout.starts[0] + 1);
        QTest::newRow("sector chain in a loop") << writeFile(QStringLiteral("loop.xls"), loop) << damaged;
        QByteArray away = layout.bytes;
        // The third sector points to a sector number far past the end of the file.
        SetFat(&away, layout.starts[0] + 2, 0x00FFFFFF);
        QTest::newRow("sector chain leaving the file") << writeFile(QStringLiteral("away.xls"), away) << damaged;
        QByteArray dirLoop = layout.bytes;
        // The directory's first sector points to itself.
        SetFat(&dirLoop, quint32(layout.firstDirectorySector), quint32(layout.firstDirectorySector));
        QTest::newRow("directory in a loop") << writeFile(QStringLiteral("dirloop.xls"), dirLoop) << damaged;
    }

    // A part that inflates past the limit is never read to its end.
    QTest::newRow("part too large") << writeBomb(QStringLiteral("bomb.xlsx")) << QStringLiteral("文件解压后过大。");
}

void TestSheetReader::refuses()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    SheetData data;
    QString error;
    QVERIFY(!SheetReader::ReadFirstSheet(path, &data, &error));
    // A failed read leaves SheetData empty, even when part of the file was read.
    QCOMPARE(data.rowCount(), 0);
    QCOMPARE(data.cell(1, 1), QString());
    if (message.endsWith(u'!')) {
        QCOMPARE(error, message);
    } else {
        // A file that could not be read is named in the report, with the reason.
        const QString head = QStringLiteral("无法读取Excel表“%1”:").arg(QFileInfo(path).fileName());
        QVERIFY2(error.startsWith(head + message), qPrintable(error));
    }
}

void TestSheetReader::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("integer") << 12.0 << "12";
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero reads as "0", not "-0".
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative") << -3.25 << "-3.25";
    QTest::newRow("many decimals") << 3.14159265358979 << "3.14159265358979";
    QTest::newRow("thousands") << 1500000.0 << "1500000";
    QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    // Beyond 15 significant digits the value rounds to 123456789012346, and the remaining places
    // are written as zeros.
    QTest::newRow("beyond fifteen digits") << 1234567890123456789.0 << "1234567890123460000";
    QTest::newRow("small") << 0.000125 << "0.000125";
    // Small numbers are written out in full down to this size, while 1.5e-12 gets an exponent. At
    // the large end, 1e20 is written out and 2e25 is not.
    QTest::newRow("smallest written out") << 1.25e-10 << "0.000000000125";
    QTest::newRow("tiny") << 1.5e-12 << "1.5e-12";
    QTest::newRow("largest written out") << 1e20 << "100000000000000000000";
    QTest::newRow("huge") << 2e25 << "2e+25";
    QTest::newRow("negative huge") << -2.5e25 << "-2.5e+25";
}

void TestSheetReader::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(SheetReader::NumberText(value), expected);
}

void TestSheetReader::serialDateText_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("expected");
    // In the 1900 system, serial 60 is the 29 February 1900 that the spreadsheet counts. Serial 61
    // is therefore 1 March.
    QTest::newRow("first day") << 1.0 << false << "1900-01-01";
    QTest::newRow("before the phantom day") << 59.0 << false << "1900-02-28";
    QTest::newRow("phantom 29 February") << 60.0 << false << "1900-02-29";
    QTest::newRow("after the phantom day") << 61.0 << false << "1900-03-01";
    QTest::newRow("ordinary date") << 45366.0 << false << "2024-03-15";
    QTest::newRow("leap day") << 45351.0 << false << "2024-02-29";
    QTest::newRow("date and time") << 45366.4375 << false << "2024-03-15 10:30:00";
    QTest::newRow("time only") << 0.5 << false << "12:00:00";
    // 0.99998 of a day is 86,398.27 seconds, which rounds down to 23:59:58. 0.999999 is 86,399.91
    // seconds, which rounds up to a whole day: the next date, with no time shown.
    QTest::newRow("just before midnight") << 45366.99998 << false << "2024-03-15 23:59:58";
    QTest::newRow("rounds into the next day") << 45366.999999 << false << "2024-03-16";
    QTest::newRow("last day") << 2958465.0 << false << "9999-12-31";
    // Serials past 9999-12-31 and negative serials give empty text.
    QTest::newRow("past the last day") << 2958466.0 << false << "";
    QTest::newRow("negative") << -1.0 << false << "";
    // In the 1904 system, serial 1 is the day after 1 January 1904.
    QTest::newRow("1904 first day") << 1.0 << true << "1904-01-02";
    QTest::newRow("1904 ordinary date") << 43904.0 << true << "2024-03-15";
}

void TestSheetReader::serialDateText()
{
    QFETCH(double, serial);
    QFETCH(bool, date1904);
    QFETCH(QString, expected);
    QCOMPARE(SheetReader::SerialDateText(serial, date1904), expected);
}

void TestSheetReader::xlsCells_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");

    const QString fixtures = SourcePath(QStringLiteral("tests/platform/sheet/fixtures/"));
    // The BIFF5 workbook is stored under the stream name "Book". xlsShape_data reads this same
    // file later through tempFile.
    const QString biff5 = writeFile(QStringLiteral("biff5.xls"), InCompound(Biff5Workbook(), QStringLiteral("Book")));
    const QString split = writeFile(QStringLiteral("split.xls"), InCompound(SplitStringsWorkbook()));
    // the same stream without its container, and with a sheet list that
    // points nowhere (the sheet is found by counting)
    const QString bare = writeFile(QStringLiteral("bare.xls"), SplitStringsWorkbook());
    QByteArray lost = SplitStringsWorkbook();
    // Finds the first sheet-list entry by its leading bytes. It then overwrites the four bytes
    // after the entry's four-byte header with a position far past the end of the stream, so the
    // sheet has to be found by counting.
    const qsizetype list = lost.indexOf(QByteArray::fromHex("8500"));
    lost.replace(list + 4, 4, U32(0x7FFFFFF0));
    const QString lostList = writeFile(QStringLiteral("lostlist.xls"), InCompound(lost));
    const QString formats = writeFile(QStringLiteral("formats.xls"), InCompound(FormatsWorkbook()));

    struct Case {
        const char *what;
        QString path;
        int row;
        int column;
        const char *expected;
    };
    const QString kinds = fixtures + QStringLiteral("kinds.xls");
    const QString prices8 = fixtures + QStringLiteral("prices8.xls");
    const QString prices5 = fixtures + QStringLiteral("prices5.xls");
    // Rows and columns are one-based, as SheetData gives them.
    const QList<Case> cases = {
        // written by Perl's Spreadsheet::WriteExcel (BIFF8)
        {"kinds: padded code", kinds, 2, 1, "007"},
        {"kinds: text result of a formula", kinds, 2, 2, "apple"},
        {"kinds: amount computed by a formula", kinds, 2, 5, "37.5"},
        {"kinds: error result", kinds, 2, 6, "#DIV/0!"},
        {"kinds: five-digit padded code", kinds, 3, 1, "00123"},
        {"kinds: boolean result TRUE", kinds, 3, 2, "TRUE"},
        {"kinds: boolean result FALSE", kinds, 3, 3, "FALSE"},
        {"kinds: #N/A result", kinds, 3, 4, "#N/A"},
        {"kinds: binary noise of a result", kinds, 3, 5, "0.3"},
        {"kinds: Chinese date format", kinds, 3, 6, "2024-03-15"},
        {"kinds: literal prefix", kinds, 4, 1, "SP0042"},
        {"kinds: wider than its padding", kinds, 4, 2, "123456"},
        {"kinds: padded format on a fraction", kinds, 4, 3, "2.5"},
        {"kinds: empty text result", kinds, 4, 4, ""},
        {"kinds: continued wide string", kinds, 44, 1, nullptr},
        {"kinds: continued narrow string", kinds, 45, 2, nullptr},
        // written by a second program (BIFF8 and its BIFF5 form)
        {"gnumeric 8: padded code", prices8, 2, 1, "001024"},
        {"gnumeric 8: text", prices8, 2, 2, "大米 5kg"},
        {"gnumeric 8: computed amount", prices8, 2, 5, "171.2"},
        {"gnumeric 8: date", prices8, 2, 6, "2024-03-15"},
        {"gnumeric 8: text result", prices8, 3, 2, "食油"},
        {"gnumeric 8: boolean", prices8, 3, 3, "TRUE"},
        {"gnumeric 8: boolean result", prices8, 3, 4, "FALSE"},
        {"gnumeric 8: error result", prices8, 3, 5, "#DIV/0!"},
        {"gnumeric 8: date result", prices8, 3, 6, "2023-12-31"},
        {"gnumeric 8: trimmed", prices8, 4, 2, "酱油"},
        {"gnumeric 8: #N/A result", prices8, 4, 3, "#N/A"},
        {"gnumeric 8: negative", prices8, 4, 4, "-0.5"},
        {"gnumeric 8: noise dropped", prices8, 4, 5, "0.3"},
        {"gnumeric 8: last row", prices8, 6, 3, "末行"},
        {"gnumeric 5: padded code", prices5, 2, 1, "001024"},
        {"gnumeric 5: computed amount", prices5, 2, 5, "171.2"},
        {"gnumeric 5: date", prices5, 2, 6, "2024-03-15"},
        {"gnumeric 5: boolean result", prices5, 3, 4, "FALSE"},
        {"gnumeric 5: error result", prices5, 3, 5, "#DIV/0!"},
        {"gnumeric 5: #N/A result", prices5, 4, 3, "#N/A"},
        // (this writer's BIFF5 keeps no Chinese: it stores "?" for each character)
        {"gnumeric 5: last row", prices5, 6, 3, "??"},
        {"gnumeric tiny 8", fixtures + QStringLiteral("tiny8.xls"), 1, 1, "ok"},
        {"gnumeric tiny 5", fixtures + QStringLiteral("tiny5.xls"), 1, 1, "ok"},
        // hand-built BIFF5 in GBK
        {"biff5: GBK title", biff5, 1, 2, "名称"},
        {"biff5: padded code", biff5, 2, 1, "007"},
        {"biff5: GBK text", biff5, 2, 2, "苹果（红富士）"},
        {"biff5: number", biff5, 2, 3, "2.5"},
        {"biff5: date", biff5, 2, 4, "2024-03-15"},
        {"biff5: empty text", biff5, 2, 5, ""},
        {"biff5: wider than its padding", biff5, 3, 1, "12345"},
        {"biff5: GBK text result", biff5, 3, 2, "香蕉"},
        {"biff5: boolean TRUE", biff5, 3, 3, "TRUE"},
        {"biff5: error value", biff5, 3, 4, "#N/A"},
        {"biff5: boolean FALSE", biff5, 3, 5, "FALSE"},
        {"biff5: MULRK first", biff5, 4, 1, "1"},
        {"biff5: MULRK last", biff5, 4, 3, "3"},
        {"biff5: boolean result", biff5, 4, 4, "TRUE"},
        {"biff5: error result", biff5, 4, 5, "#DIV/0!"},
        {"biff5: blanks", biff5, 5, 1, ""},
        {"biff5: the inner chart's cell is not the sheet's", biff5, 10, 10, ""},
        {"biff5: noise dropped", biff5, 6, 1, "0.3"},
        {"biff5: empty text result", biff5, 6, 2, ""},
        {"biff5: trimmed", biff5, 6, 3, "两端空格"},
        // hand-built BIFF8 with split strings
        {"split: narrow", split, 1, 1, "abc"},
        {"split: narrow then wide", split, 1, 2, "ABCD中文字符测试"},
        {"split: empty shared string", split, 1, 3, ""},
        {"split: rich text", split, 1, 4, "ok"},
        {"split: shared string again", split, 2, 1, "ABCD中文字符测试"},
        {"split: continued text result", split, 2, 2, "hello!"},
        {"split: plain label", split, 2, 3, "直接文本"},
        {"bare stream", bare, 2, 2, "hello!"},
        {"sheet list pointing nowhere", lostList, 1, 2, "ABCD中文字符测试"},
        // hand-built BIFF8 with custom formats
        {"formats: time with AM/PM", formats, 1, 1, "18:00:00"},
        {"formats: A/P alone is a time", formats, 1, 2, "18:00:00"},
        {"formats: AM/PM alone on a date and time", formats, 1, 3, "2024-03-15 18:00:00"},
        {"formats: condition leaves the padded section", formats, 1, 4, "050"},
        {"formats: condition met by the general section", formats, 1, 5, "7"},
    };
    // A null expectation stands for the long strings of kinds.xls. Column 1 of row r holds
    // "品名{r-6}" followed by 300 copies of one wide character; column 2 holds "name{r-6}" followed
    // by 700 'x'. For example, row 45, column 2 is "name39" with 700 'x'.
    for (const Case &c : cases) {
        QString expected = QString::fromUtf8(c.expected);
        if (!c.expected) // the long strings of kinds.xls, rows 6 to 45
            expected = c.column == 1 ? QStringLiteral("品名%1").arg(c.row - 6) + QString(300, QChar(0x957F))
                                     : QStringLiteral("name%1").arg(c.row - 6) + QString(700, u'x');
        QTest::newRow(c.what) << c.path << c.row << c.column << expected;
    }
}

// Cells of .xls workbooks from several writers, BIFF8 and BIFF5.
void TestSheetReader::xlsCells()
{
    QFETCH(QString, path);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, expected);
    SheetData data;
    QString error;
    QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(error));
    QCOMPARE(data.cell(row, column), expected);
}

void TestSheetReader::xlsShape_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    const QString fixtures = SourcePath(QStringLiteral("tests/platform/sheet/fixtures/"));
    QTest::newRow("kinds") << fixtures + QStringLiteral("kinds.xls") << QStringLiteral("种类") << 45 << 6;
    QTest::newRow("gnumeric 8") << fixtures + QStringLiteral("prices8.xls") << QStringLiteral("价目表") << 6 << 6;
    QTest::newRow("gnumeric 5") << fixtures + QStringLiteral("prices5.xls") << QStringLiteral("???") << 6 << 6;
    QTest::newRow("tiny") << fixtures + QStringLiteral("tiny8.xls") << QStringLiteral("Sheet1") << 1 << 1;
    // biff5.xls is the file xlsCells_data wrote, so this row depends on that data function having
    // run first. It does, being declared earlier.
    QTest::newRow("biff5") << tempFile(QStringLiteral("biff5.xls")) << QStringLiteral("商品") << 8 << 6;
    // one empty text cell is a sheet of one cell
    QTest::newRow("one empty text cell")
        << writeFile(QStringLiteral("oneempty.xls"),
                     InCompound(Biff8Sheet(Rec(0x00FC, U32(1) + U32(1) + U16(0) + U8(0)),
                                           Rec(0x00FD, Cell(0, 0, 0) + U32(0)))))
        << QStringLiteral("表") << 1 << 1;
    // No cells at all gives a used range of 0 by 0.
    QTest::newRow("empty sheet") << writeFile(QStringLiteral("nocells.xls"), InCompound(Biff8Sheet({}, {})))
                                 << QStringLiteral("表") << 0 << 0;
}

// Sheet names (in the file's code page) and used ranges: the last row and
// column holding a cell, formatted blanks included, declarations ignored.
void TestSheetReader::xlsShape()
{
    QFETCH(QString, path);
    QFETCH(QString, sheet);
    QFETCH(int, rows);
    QFETCH(int, columns);
    SheetData data;
    QString error;
    QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(error));
    QCOMPARE(data.sheetName(), sheet);
    QCOMPARE(data.rowCount(), rows);
    QCOMPARE(data.columnCount(), columns);
}

// Damaged workbooks: bytes changed or cut anywhere. Each read ends, with
// the cells or with a refusal, and no read takes long.
void TestSheetReader::xlsDamagedInput()
{
    // The two fixtures and the hand-built workbook with split strings are each damaged 150 times.
    const QList<QByteArray> originals = {
        readFile(SourcePath(QStringLiteral("tests/platform/sheet/fixtures/kinds.xls"))),
        readFile(SourcePath(QStringLiteral("tests/platform/sheet/fixtures/tiny5.xls"))),
        InCompound(SplitStringsWorkbook()),
    };
    // A fixed seed makes every run apply the same damage, so a failing read can be repeated.
    QRandomGenerator random(35);
    QElapsedTimer clock;
    clock.start();
    int refused = 0, reads = 0;
    for (const QByteArray &original : originals) {
        QVERIFY(!original.isEmpty());
        for (int i = 0; i < 150; ++i) {
            QByteArray bytes = original;
            // One damage in three cuts the file at a random length. The others overwrite one to
            // eight random bytes with random values.
            if (i % 3 == 0) {
                bytes.truncate(random.bounded(qint64(bytes.size())));
            } else {
                for (int k = 0, n = 1 + random.bounded(8); k < n; ++k)
                    bytes[random.bounded(qint64(bytes.size()))] = char(random.bounded(256));
            }
            // The same file name is written again each time, replacing the previous damaged copy.
            const QString path = writeFile(QStringLiteral("damaged.xls"), bytes);
            SheetData data;
            QString error;
            QElapsedTimer one;
            one.start();
            // A refusal must carry a message and leave no rows behind. A read that succeeds may
            // return whatever cells it found.
            if (!SheetReader::ReadFirstSheet(path, &data, &error)) {
                ++refused;
                QVERIFY(!error.isEmpty());
                QCOMPARE(data.rowCount(), 0);
            }
            ++reads;
            QVERIFY2(one.elapsed() < 2000, qPrintable(QStringLiteral("read %1 took %2 ms").arg(i).arg(one.elapsed())));
        }
    }
    // Both outcomes must occur: some damage the reader gets past, some it refuses.
    QVERIFY(refused > 0 && refused < reads);
    QVERIFY(clock.elapsed() < 20000);
}

void TestSheetReader::xlsxFormats_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cellRef");
    QTest::addColumn<QString>("expected");

    // Cell formats: 0 general, 1 "000", 2 "\"No.\"0000", 3 a date, 4 "0.00",
    // 5 "000" with a colour and a second section.
    Parts parts = SimplePackage(QStringLiteral(
        "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>7</v></c><c r=\"B1\" s=\"2\"><v>42</v></c><c r=\"C1\" s=\"3\"><v>43904</v></c>"
        "<c r=\"D1\" s=\"4\"><v>7</v></c><c r=\"E1\" s=\"5\"><v>7</v></c><c r=\"F1\" s=\"1\"><v>1234</v></c>"
        "<c r=\"G1\" s=\"1\"><v>7.5</v></c><c r=\"H1\" s=\"1\"><v>-7</v></c><c r=\"I1\" s=\"1\" t=\"s\"><v>0</v></c>"
        "<c r=\"J1\" s=\"6\"><v>0.75</v></c><c r=\"K1\" s=\"7\"><v>0.75</v></c><c r=\"L1\" s=\"8\"><v>43904.75</v></c>"
        "<c r=\"M1\" s=\"9\"><v>0.25</v></c><c r=\"N1\" s=\"10\"><v>0.25</v></c><c r=\"O1\" s=\"11\"><v>50</v></c>"
        "<c r=\"P1\" s=\"11\"><v>7</v></c><c r=\"Q1\" s=\"11\"><v>-50</v></c><c r=\"R1\" s=\"12\"><v>7</v></c>"
        "<c r=\"S1\" s=\"12\"><v>150</v></c><c r=\"T1\" s=\"12\"><v>5000</v></c><c r=\"U1\" s=\"13\"><v>7</v></c>"
        "<c r=\"V1\" s=\"13\"><v>700</v></c></row>"),
        QStringLiteral("<si><t>012</t></si>"),
        QStringLiteral("<workbookPr date1904=\"1\"/><x15ac:absPath xmlns:x15ac=\"x\" url=\"c:\\\"/>"
                       "<x15:workbookPr xmlns:x15=\"http://schemas.microsoft.com/office/spreadsheetml/2010/11/main\" "
                       "chartTrackingRefBase=\"1\"/>"));
    // Replaces SimplePackage's two-format styles with 14 cell formats, whose indices match the s
    // attributes in the row above.
    for (auto &[name, data] : parts)
        if (name == QLatin1String("xl/styles.xml"))
            data = Xml(QStringLiteral(
                           "<styleSheet xmlns=\"%1\"><numFmts count=\"4\"><numFmt numFmtId=\"164\" formatCode=\"000\"/>"
                           "<numFmt numFmtId=\"165\" formatCode=\"&quot;No.&quot;0000\"/>"
                           "<numFmt numFmtId=\"166\" formatCode=\"[Blue]000;[Red]\\-000\"/>"
                           "<numFmt numFmtId=\"167\" formatCode=\"h:mm AM/PM\"/><numFmt numFmtId=\"168\" formatCode=\"A/P\"/>"
                           "<numFmt numFmtId=\"169\" formatCode=\"AM/PM\"/><numFmt numFmtId=\"170\" formatCode=\"a/p\"/>"
                           "<numFmt numFmtId=\"171\" formatCode=\"上午/下午\"/>"
                           "<numFmt numFmtId=\"172\" formatCode=\"[Red][&lt;&gt;50]General;[Blue]000\"/>"
                           "<numFmt numFmtId=\"173\" formatCode=\"[&gt;=1000]General;[&gt;=100]00000;000\"/>"
                           "<numFmt numFmtId=\"174\" formatCode=\"[=0]&quot;-&quot;;[&lt;100]&quot;[&quot;00&quot;;&quot;;@\"/>"
                           "</numFmts>"
                           "<cellXfs count=\"14\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
                           "<xf numFmtId=\"14\"/><xf numFmtId=\"2\"/><xf numFmtId=\"166\"/><xf numFmtId=\"167\"/>"
                           "<xf numFmtId=\"168\"/><xf numFmtId=\"169\"/><xf numFmtId=\"170\"/><xf numFmtId=\"171\"/>"
                           "<xf numFmtId=\"172\"/><xf numFmtId=\"173\"/><xf numFmtId=\"174\"/></cellXfs></styleSheet>")
                           .arg(MainNs));
    const QString path = writeZip(QStringLiteral("formats.xlsx"), parts);
    QTest::newRow("padded code") << path << "A1" << "007";
    QTest::newRow("literal prefix") << path << "B1" << "No.0042";
    // The 1904 setting comes in the first workbookPr. A later-version element with the same local
    // name in another namespace follows and must not reset it.
    QTest::newRow("1904 date with a later workbookPr") << path << "C1" << "2024-03-15";
    QTest::newRow("two decimals: the stored value") << path << "D1" << "7";
    QTest::newRow("padded with colour sections") << path << "E1" << "007";
    QTest::newRow("wider than its padding") << path << "F1" << "1234";
    QTest::newRow("padded format on a fraction") << path << "G1" << "7.5";
    // -7 in "000" reads as "-007", with the sign before the padding.
    QTest::newRow("negative padded") << path << "H1" << "-007";
    QTest::newRow("text in a padded format") << path << "I1" << "012";
    QTest::newRow("time with AM/PM") << path << "J1" << "18:00:00";
    QTest::newRow("A/P alone is a time") << path << "K1" << "18:00:00";
    QTest::newRow("AM/PM alone on a date and time") << path << "L1" << "2024-03-15 18:00:00";
    QTest::newRow("a/p in small letters") << path << "M1" << "06:00:00";
    QTest::newRow("上午/下午 alone is a time") << path << "N1" << "06:00:00";
    // 50 fails [<>50] and takes "000", giving "050"; -50 meets it and shows as general, "-50".
    QTest::newRow("condition leaves the padded section") << path << "O1" << "050";
    QTest::newRow("condition met by the general section") << path << "P1" << "7";
    QTest::newRow("negative meeting the condition") << path << "Q1" << "-50";
    // In "[>=1000]General;[>=100]00000;000", 7 meets neither condition and falls to the third
    // section, giving "007". 150 gives "00150" and 5000 gives "5000".
    QTest::newRow("both conditions unmet: third section") << path << "R1" << "007";
    QTest::newRow("second condition met") << path << "S1" << "00150";
    QTest::newRow("first condition met") << path << "T1" << "5000";
    // In format 174, the ; and [ inside quotes are text, not section or condition marks. So 7 <
    // 100 shows as "[07;", and 700 meets no section and shows as "700".
    QTest::newRow("quoted ; and [ inside a conditional section") << path << "U1" << "[07;";
    QTest::newRow("no section meets the number") << path << "V1" << "700";
}

// Number formats of .xlsx cells: zero-padded codes as shown, also in the
// section a condition chooses; morning/afternoon markers as times; the 1904
// date system stated before a later version's own workbookPr.
void TestSheetReader::xlsxFormats()
{
    QFETCH(QString, path);
    QFETCH(QString, cellRef);
    QFETCH(QString, expected);
    SheetData data;
    QString error;
    QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(error));
    // Every case is in row 1, and the column is the letter's place in the alphabet.
    QCOMPARE(data.cell(1, cellRef.at(0).unicode() - 'A' + 1), expected);
}

void TestSheetReader::shownTextAndValue_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");
    // Both workbooks come from the same ShownCells table. Row n is entry n - 1 in each.
    const QString xlsx = tempFile(QStringLiteral("shown.xlsx"));
    QVERIFY(WriteShownXlsx(xlsx));
    const QString xls = writeFile(QStringLiteral("shown.xls"), InCompound(ShownXlsWorkbook()));
    for (const QString &path : {xlsx, xls}) {
        int row = 0;
        for (const ShownCell &c : ShownCells)
            QTest::newRow(qPrintable(QFileInfo(path).suffix() + QStringLiteral(": ") + QString::fromUtf8(c.what)))
                << path << ++row << QString::fromUtf8(c.shown) << QString::fromUtf8(c.value);
    }
}

// A number cell reads as the user sees it, with the section of its format
// that shows it and never a sign twice, and keeps its number for the
// columns of numbers; a text cell reads as its text both ways.
void TestSheetReader::shownTextAndValue()
{
    QFETCH(QString, path);
    QFETCH(int, row);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    SheetData data;
    QString error;
    QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(error));
    QCOMPARE(data.cell(row, 1), shown);
    QCOMPARE(data.value(row, 1), value);
    // Column 2 lies outside the data, so its value is empty.
    QCOMPARE(data.value(row, 2), QString());
}

void TestSheetReader::cellContent_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("content");

    QString rows;
    int row = 0;
    // %2 appears only in the Thai entry. It is replaced as text, and arg then fills %1 with
    // A{row}.
    for (const auto &entry : XlsxContentCells()) {
        ++row;
        rows += QStringLiteral("<row r=\"%1\">%2</row>")
                    .arg(row)
                    .arg(QString(entry.first).replace(QLatin1String("%2"), QString::number(ThaiDateXf))
                             .arg(QStringLiteral("A%1").arg(row)));
    }
    // The default styles give way to the content styles, whose cell formats the s attributes refer
    // to.
    Parts parts = SimplePackage(rows);
    for (auto &[name, data] : parts)
        if (name == QLatin1String("xl/styles.xml"))
            data = XlsxContentStyles();
    const QString xlsx = writeZip(QStringLiteral("contents.xlsx"), parts);
    row = 0;
    // The second pass runs in the same order as the first, so ++row gives each entry the row it
    // was written in.
    for (const auto &[xml, c] : XlsxContentCells())
        QTest::addRow("xlsx: %s", c.what) << xlsx << ++row << 1 << QString::fromUtf8(c.shown)
                                           << QString::fromUtf8(c.value) << int(c.content);

    const QString xls = writeFile(QStringLiteral("contents.xls"), InCompound(XlsContentWorkbook()));
    row = 0;
    for (const auto &[records, c] : XlsContentCells())
        QTest::addRow("xls: %s", c.what) << xls << ++row << 1 << QString::fromUtf8(c.shown)
                                          << QString::fromUtf8(c.value) << int(c.content);

    // written by Perl's Spreadsheet::WriteExcel
    using C = SheetData::Content;
    // A fixture of two rows and four columns. Its formulas, without given results, sit beside real
    // results, so their placeholders count as what they show.
    const QString written = SourcePath(QStringLiteral("tests/platform/sheet/fixtures/uncomputed.xls"));
    const ContentCell cells[2][4] = {
        // beside the results given: the results the placeholders show
        {{"formula without a given result", "0", "0", C::Plain},
         {"formula with its result", "6", "6", C::Plain},
         {"formula with an empty text result", "", "", C::Plain},
         {"formula with the result 0", "0", "0", C::Plain}},
        {{"built-in date", "2024-03-15", "45366", C::DateTime},
         {"time", "12:00:00", "0.5", C::DateTime},
         {"elapsed time", "1900-01-01 12:00:00", "1.5", C::DateTime},
         {"date letters in quotes", "3 days", "3", C::Plain}},
    };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            QTest::addRow("written .xls: %s", cells[r][c].what)
                << written << r + 1 << c + 1 << QString::fromUtf8(cells[r][c].shown)
                << QString::fromUtf8(cells[r][c].value) << int(cells[r][c].content);
}

// What a cell's text does not tell: a number in a date or time format (by
// the section that shows it; date letters, era and Buddhist years among
// them, quoted, escaped or in a colour's name make no date, nor do an
// exponent and the general format), and a formula the file holds without its
// result.
void TestSheetReader::cellContent()
{
    QFETCH(QString, path);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    QFETCH(int, content);
    SheetData data;
    QString error;
    QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(error));
    QCOMPARE(data.cell(row, column), shown);
    QCOMPARE(data.value(row, column), value);
    QCOMPARE(int(data.content(row, column)), content);
}

void TestSheetReader::storedResults_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("content");
    using C = SheetData::Content;
    // Each tuple is one column of row 1, numbered from 1 in list order. The data tag joins the
    // writer's label and the case.
    const auto rows = [](const QString &path, const QString &writer,
                         const QList<std::tuple<const char *, const char *, C>> &cells) {
        int column = 0;
        for (const auto &[what, shown, content] : cells)
            QTest::addRow("%s: %s", qPrintable(writer), what) << path << ++column << QString::fromUtf8(shown)
                                                              << int(content);
    };

    // .xlsx as XlsxWriter writes it (its C library here): 0 for the result
    // of a formula written without one, the workbook marked to be calculated
    // in full when loaded; a result given beside them makes them results.
    for (const bool given : {false, true}) {
        const QString path = tempFile(given ? QStringLiteral("given.xlsx") : QStringLiteral("placeholders.xlsx"));
        lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
        QVERIFY(book);
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        // No result is given for these two formulas. The comment above says this library stores 0
        // in that case and marks the workbook to be calculated in full.
        worksheet_write_formula(sheet, 0, 0, "=3*4", nullptr);
        worksheet_write_formula(sheet, 0, 1, "=\"G\"&\"53\"", nullptr);
        worksheet_write_number(sheet, 0, 2, 7, nullptr);
        // Only the second workbook has a real result beside the placeholders, and that turns them
        // into plain 0s.
        if (given)
            worksheet_write_formula_num(sheet, 0, 3, "=2*3", nullptr, 6);
        QCOMPARE(workbook_close(book), LXW_NO_ERROR);
        if (given)
            rows(path, QStringLiteral("XlsxWriter, a result given"),
                 {{"0", "0", C::Plain}, {"0 for a text", "0", C::Plain}, {"number", "7", C::Plain},
                  {"given result", "6", C::Plain}});
        else
            rows(path, QStringLiteral("XlsxWriter"),
                 {{"0", "", C::NoResult}, {"0 for a text", "", C::NoResult}, {"number", "7", C::Plain}});
    }
    // .xlsx as Excel writes it: no such mark, an empty text result as an
    // empty value of a text cell.
    rows(writeZip(QStringLiteral("excel.xlsx"),
                  SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"A1\"><f>2-2</f><v>0</v></c>"
                                               "<c r=\"B1\" t=\"str\"><f>\"\"</f><v></v></c>"
                                               "<c r=\"C1\"><f>2*3</f></c></row>"),
                                QString(), QString(), QStringLiteral("<calcPr calcId=\"191029\"/>"))),
         QStringLiteral("Excel"),
         {{"result 0", "0", C::Plain}, {"empty text", "", C::Plain}, {"formula without a value", "", C::NoResult}});
    // Marked to be calculated when loaded, with its empty text result alone:
    // that result is the writer's, and the 0 beside it too.
    rows(writeZip(QStringLiteral("marked.xlsx"),
                  SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"str\"><f>\"\"</f><v></v></c>"
                                               "<c r=\"B1\"><f>2-2</f><v>0</v></c></row>"),
                                QString(), QString(), QStringLiteral("<calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/>"))),
         QStringLiteral("marked, an empty text"), {{"empty text", "", C::Plain}, {"0", "0", C::Plain}});
    // .xlsx as PhpSpreadsheet writes it without calculating: a text result
    // "0" for every formula; beside a real result, the 0 it shows.
    const QString phpCalc = QStringLiteral("<calcPr calcId=\"999999\" calcMode=\"auto\" calcCompleted=\"0\" "
                                           "fullCalcOnLoad=\"1\" forceFullCalc=\"1\"/>");
    // Every formula here has the text result "0" under PhpSpreadsheet's calculation marks, so both
    // count as formulas without results.
    rows(writeZip(QStringLiteral("phpspreadsheet.xlsx"),
                  SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"str\"><f>3*4</f><v>0</v></c>"
                                               "<c r=\"B1\" t=\"str\"><f>\"G\"&amp;\"53\"</f><v>0</v></c>"
                                               "<c r=\"C1\"><v>7</v></c></row>"),
                                QString(), QString(), phpCalc)),
         QStringLiteral("PhpSpreadsheet .xlsx"),
         {{"text 0", "", C::NoResult}, {"text 0 for a text", "", C::NoResult}, {"number", "7", C::Plain}});
    // The real text result "ab" beside it makes the text "0" a result too.
    rows(writeZip(QStringLiteral("textzero.xlsx"),
                  SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"str\"><f>3*4</f><v>0</v></c>"
                                               "<c r=\"B1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c></row>"),
                                QString(), QString(), phpCalc)),
         QStringLiteral("marked, a text result"), {{"text 0", "0", C::Plain}, {"text", "ab", C::Plain}});
    // A text result kept among the shared strings: the index is no 0, its
    // text is the result (and a real one, so the 0 beside it is 0).
    rows(writeZip(QStringLiteral("sharedresult.xlsx"),
                  SimplePackage(QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"s\"><f>IF(D1&gt;100,\"大单\",\"小单\")</f>"
                                               "<v>0</v></c><c r=\"B1\"><f>2-2</f><v>0</v></c></row>"),
                                QStringLiteral("<si><t>大单</t></si><si><t>小单</t></si>"), QString(), phpCalc)),
         QStringLiteral("marked, a shared text result"), {{"shared text", "大单", C::Plain}, {"0", "0", C::Plain}});

    // .xls as xlwt writes every formula: an empty text result, kept apart
    // from the formulas without a result (the sheet shows an empty cell).
    rows(writeFile(QStringLiteral("xlwt.xls"),
                   InCompound(Biff8Sheet(QByteArray(), Formula(0, 0, 0, TypedResult(3, 0))
                                                           + Formula(0, 1, 0, TypedResult(3, 0)) + Number(0, 2, 0, 7)))),
         QStringLiteral("xlwt"),
         {{"empty text", "", C::EmptyTextPlaceholder}, {"empty text for a text", "", C::EmptyTextPlaceholder},
          {"number", "7", C::Plain}});
    // .xls as Spreadsheet::WriteExcel writes formulas without given results
    // (the 0 marked "calculate when opened", an empty STRING record).
    rows(SourcePath(QStringLiteral("tests/platform/sheet/fixtures/placeholders.xls")),
         QStringLiteral("Spreadsheet::WriteExcel"),
         {{"0", "", C::NoResult}, {"0 for a text", "", C::NoResult}, {"empty text", "", C::EmptyTextPlaceholder},
          {"number", "7", C::Plain}});
    // .xls with a text result whose STRING record is missing beside an
    // empty text: the one has no result, the other is a placeholder.
    rows(writeFile(QStringLiteral("nostring.xls"),
                   InCompound(Biff8Sheet(QByteArray(), Formula(0, 0, 0, TypedResult(0, 0))
                                                           + Formula(0, 1, 0, TypedResult(3, 0))))),
         QStringLiteral("no STRING record"),
         {{"text result without its text", "", C::NoResult}, {"empty text", "", C::EmptyTextPlaceholder}});
    // .xls as Excel writes it: an empty text result beside others.
    rows(writeFile(QStringLiteral("excel.xls"),
                   InCompound(Biff8Sheet(QByteArray(), Formula(0, 0, 0, TypedResult(3, 0)) + Formula(0, 1, 0, F64(0))
                                                           + Formula(0, 2, 0, F64(6))
                                                           + Formula(0, 3, 0, TypedResult(0, 0))))),
         QStringLiteral("Excel .xls"),
         {{"empty text", "", C::Plain}, {"result 0", "0", C::Plain}, {"result", "6", C::Plain},
          {"text result without its text", "", C::NoResult}});
    // .xls as PhpSpreadsheet writes it: every formula marked "calculate when
    // opened", beside its result.
    rows(writeFile(QStringLiteral("phpspreadsheet.xls"),
                   InCompound(Biff8Sheet(QByteArray(), Formula(0, 0, 0, F64(0), 3) + Formula(0, 1, 0, F64(6), 3)
                                                           + Formula(0, 2, 0, TypedResult(3, 0), 3)
                                                           + Formula(0, 3, 0, TypedResult(0, 0), 3)
                                                           + Rec(0x0207, U16(2) + U8(0) + "ab")))),
         QStringLiteral("PhpSpreadsheet"),
         {{"result 0", "0", C::Plain}, {"result", "6", C::Plain}, {"empty text", "", C::Plain},
          {"text", "ab", C::Plain}});
}

// A formula's stored result is its result, unless the writer left only
// placeholders (.xlsx the 0 or text "0" of a workbook to be calculated in
// full when loaded, .xls an empty text or a 0 marked "calculate when
// opened"): in a sheet where every formula holds one they are formulas
// without results (the empty text marked as such), beside a real result
// they are what they show. No result stays none, an .xlsx empty text result
// is an empty cell, and a shared string result its text.
void TestSheetReader::storedResults()
{
    QFETCH(QString, path);
    QFETCH(int, column);
    QFETCH(QString, shown);
    QFETCH(int, content);
    SheetData data;
    QString error;
    QVERIFY2(SheetReader::ReadFirstSheet(path, &data, &error), qPrintable(error));
    // For these cells, the shown text and the value must be the same.
    QCOMPARE(data.cell(1, column), shown);
    QCOMPARE(data.value(1, column), shown);
    QCOMPARE(int(data.content(1, column)), content);
}

void TestSheetReader::cellLimit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("read");
    // 3 rows of 4 cells, one row of them blanks
    QByteArray cells;
    // Row 1 (zero-based) is blanks, so the three rows hold 8 cells with data and 4 without.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            cells += r == 1 ? Blank(r, c) : Number(r, c, 0, c);
    const QString xlsPath = writeFile(QStringLiteral("limit.xls"), InCompound(Biff8Sheet({}, cells)));
    QString rows;
    for (int r = 1; r <= 3; ++r) {
        rows += QStringLiteral("<row r=\"%1\">").arg(r);
        for (int c = 0; c < 4; ++c)
            rows += r == 2 ? QStringLiteral("<c r=\"%1%2\" s=\"1\"/>").arg(QChar(u'A' + c)).arg(r)
                           : QStringLiteral("<c r=\"%1%2\"><v>%3</v></c>").arg(QChar(u'A' + c)).arg(r).arg(c);
        rows += QStringLiteral("</row>");
    }
    const QString xlsxPath = writeZip(QStringLiteral("limit.xlsx"), SimplePackage(rows));
    for (const auto &[kind, path] : {qMakePair(QStringLiteral("xls"), xlsPath), qMakePair(QStringLiteral("xlsx"), xlsxPath)}) {
        // A limit of 8 admits exactly the 8 data cells, and 7 is one too few.
        QTest::addRow("%s: at the limit", qPrintable(kind)) << path << 8 << true; // blanks do not count
        QTest::addRow("%s: one over", qPrintable(kind)) << path << 7 << false;
    }
}

// A sheet with more cells holding data than the limit is refused with a
// message that says so.
void TestSheetReader::cellLimit()
{
    QFETCH(QString, path);
    QFETCH(int, limit);
    QFETCH(bool, read);
    SheetData data;
    QString error;
    // The empty progress argument means no progress is reported; the last argument replaces the
    // default cell limit.
    QCOMPARE(SheetReader::ReadFirstSheet(path, &data, &error, {}, limit), read);
    if (read) {
        QCOMPARE(data.rowCount(), 3);
        QCOMPARE(data.cell(3, 4), QStringLiteral("3"));
    } else {
        // The refusal message carries the limit it was given, here 7, in place of the default.
        QCOMPARE(error, QStringLiteral("无法读取Excel表“%1”:工作表中有数据的单元格超过%2个,请分成几个文件导入。")
                            .arg(QFileInfo(path).fileName())
                            .arg(limit));
        QCOMPARE(data.rowCount(), 0);
    }
    // The message for the default limit names 5,000,000 cells.
    QCOMPARE(SheetReader::TooManyCellsMessage(), QStringLiteral("工作表中有数据的单元格超过5000000个,请分成几个文件导入。"));
}

// A read is told its progress and stops when told to: no data, no error
// message.
void TestSheetReader::cancel()
{
    // large.xlsx comes from largeSheet, which runs before this test.
    for (const QString &path : {tempFile(QStringLiteral("large.xlsx")),
                                SourcePath(QStringLiteral("tests/platform/sheet/fixtures/kinds.xls"))}) {
        QVERIFY(QFileInfo::exists(path));
        for (int stopAt : {1, 2}) {
            int calls = 0;
            SheetData data;
            QString error = QStringLiteral("unchanged");
            // The callback returns false to stop. With stopAt 1 the first call already returns
            // false; with 2, the second does. Equal counts afterwards show that no call comes
            // after a false.
            const bool ok = SheetReader::ReadFirstSheet(path, &data, &error, [&](qint64 done, qint64 total) {
                if (done < 0 || done > total)
                    qFatal("progress out of range");
                return ++calls < stopAt;
            });
            QVERIFY(!ok);
            QCOMPARE(calls, stopAt);
            // The error starts as "unchanged" and must come back empty, so a cancelled read clears
            // it and gives no message.
            QVERIFY(error.isEmpty());
            QCOMPARE(data.rowCount(), 0);
        }
        int calls = 0;
        SheetData data;
        QString error;
        // Returning true every time lets the read finish; it reports at least its first and its
        // last progress.
        QVERIFY(SheetReader::ReadFirstSheet(path, &data, &error, [&](qint64, qint64) { return ++calls > 0; }));
        QVERIFY(calls >= 2); // the first and the last
    }
}

// Under the progress window: 中断 stops the read; a read left alone ends
// with the window gone.
void TestSheetReader::cancelFromProgressWindow()
{
    const QString path = tempFile(QStringLiteral("large.xlsx"));
    SheetData data;
    QString error;
    // The timer fires when events are next processed, which happens while the first read's
    // progress window is shown. It then clicks the window's button to stop the read.
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("sp_jdt_frm"))
                static_cast<Tsp_jdt_frm *>(w)->BitBtn1->click();
    });
    QVERIFY(!SheetReader::ReadFirstSheetWithProgress(path, &data, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(data.rowCount(), 0);

    // The timer fired only once, so this read goes to its end.
    QVERIFY2(SheetReader::ReadFirstSheetWithProgress(path, &data, &error), qPrintable(error));
    QCOMPARE(data.rowCount(), 20000);
    // No visible progress window may remain after a finished read.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!(w->isVisible() && w->objectName() == QLatin1String("sp_jdt_frm")));
}

QTEST_MAIN(TestSheetReader)
#include "tst_sheetreader.moc"
