#pragma once
// Reads the first worksheet of a spreadsheet workbook for the imports.
//
// `.xlsx` workbooks are unzipped with minizip and parsed with
// QXmlStreamReader; old binary `.xls` workbooks (BIFF5 and BIFF8, the
// formats of every spreadsheet program since 1993) are read by our own
// compound-file and record reader. The file is parsed as data only: formulas
// are not evaluated (their stored results are read), links and macros are
// ignored. Both readers stream the sheet: memory follows the cells present,
// not the size a file declares.
//
// Every cell comes back as trimmed text, as the user sees it (cell()):
//   - text as it stands (shared, inline and rich text alike), at most
//     MaxCellChars characters;
//   - numbers in their shortest form: "12", "0.1", "-3.25" (never "12.0"),
//     with Excel's 15 significant digits, so 0.1+0.2 reads as "0.3";
//   - whole numbers in a format of digits between literal texts as shown:
//     7 in "000" reads "007", 12 in "0\"箱\"" reads "12箱"; the section of the
//     format that shows the number decides: without conditions the second
//     section shows negative numbers and the third zero, with conditions
//     the first section whose condition the number meets (50 in
//     "[Red][<>50]General;[Blue]000" reads "050"). A section that shows no
//     positive number gives the sign itself, so a negative number is shown
//     without its minus: -5 in "[<0]\"欠\"0;0" reads "欠5", in
//     "[>0]\"+\"0;[<0]\"-\"0;0" reads "-5";
//   - numbers in a date or time format (a morning/afternoon marker alone,
//     "AM/PM" or "A/P", is a time format too) as the program's date text:
//     'yyyy-MM-dd', 'yyyy-MM-dd HH:mm:ss' when there is a time of day, or
//     'HH:mm:ss' for a time without a date;
//   - booleans as "TRUE" / "FALSE", error values as their code ("#N/A").
//
// A number cell also keeps its stored number (value()): a column of numbers
// (a quantity, a price, a rate) reads "12" from 12 shown as "12箱", "-5" from
// -5 shown as "欠5", where a column of texts (a code, a name) reads what the
// user sees.
//
// What the text does not tell is kept beside it (content()): a number shown
// as a date or a time, which no column of numbers takes for a number, and a
// formula the file holds without its result, which reads as empty but is no
// empty cell.
//
// A formula's stored result is its result, unless its writer left only
// placeholders: programs that do not calculate store an empty text (.xls),
// a 0 marked "calculate when opened" (.xls) or a 0 or a text "0" in a
// workbook marked to be calculated in full when it is loaded (.xlsx) for
// every formula. Those are formulas without their results when every
// formula of the sheet holds one (the empty text kept apart, as
// EmptyTextPlaceholder: the sheet shows it as an empty cell); where any
// formula of the sheet holds a real result, the writer calculated, and each
// reads as what it shows (the empty text as an empty cell, the 0 as 0). An
// .xlsx text result that is empty is always an empty cell, and one of the
// workbook's shared strings always its text.
//
// Rows and columns are numbered from 1, as in the spreadsheet: row 1 is the
// title row of an import layout, column 1 is column A.
#include <QString>
#include <QVector>

#include <functional>

class QWidget;

class SheetData {
public:
    // What a cell holds beyond its text.
    enum class Content : quint8 {
        Plain,    // a text, a number, a boolean or an error value; or no cell
        DateTime, // a number in a date or time format: cell() its date text,
                  // value() its serial number ("45366", "0.5")
        // A formula saved without its result: .xlsx a formula without a
        // value (or an empty one where the result is no text); .xls a text
        // result whose text is missing; the placeholders of a sheet no
        // formula of which holds a real result. cell() and value() are empty.
        NoResult,
        // The empty text result of an .xls formula in a sheet no formula of
        // which holds a real result: the writer may not have calculated it,
        // yet the sheet shows an empty cell. Where an empty cell will do (a
        // remark) it is one; elsewhere it is NoResult. cell() and value()
        // are empty.
        EmptyTextPlaceholder,
    };

    // Rows 1..rowCount() make up the used range: rowCount() is the last row
    // holding any cell (a formatted empty cell counts, as it does for the
    // spreadsheet's own used range). 0 for an empty sheet.
    int rowCount() const { return m_rowCount; }
    // The last column holding any cell.
    int columnCount() const { return m_columnCount; }
    // Trimmed text of a cell; empty for an empty or missing cell and for any
    // position outside the sheet.
    QString cell(int row, int column) const;
    // The stored value of a cell as text: a number in its shortest form
    // ("12", "-5", "45366" for a date), whatever its format shows; any other
    // cell as cell() gives it.
    QString value(int row, int column) const;
    Content content(int row, int column) const;
    // Name of the worksheet that was read.
    QString sheetName() const { return m_sheetName; }
    // Cells holding text (or a formula without a text).
    qsizetype filledCellCount() const { return m_cells.size(); }

    void clear();

private:
    friend class SheetBuilder;
    // One cell: its position and its text, a slice of m_text. Texts that
    // many cells share (a workbook's shared strings) are stored once. A
    // number shown otherwise than in its shortest form keeps that form in
    // the valueLength characters after its text.
    struct Entry {
        quint64 key; // row * 32768 + column
        quint32 offset;
        quint16 length;     // at most MaxCellChars
        quint8 valueLength; // 0: the value is the text (a number's shortest form is at most 30 characters)
        Content content;
    };
    const Entry *find(int row, int column) const;
    QVector<Entry> m_cells; // cells with text or a content, sorted by key
    QString m_text;
    int m_rowCount = 0;
    int m_columnCount = 0;
    QString m_sheetName;
};

class SheetReader {
public:
    // Limits of a worksheet; a file claiming more is refused.
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;
    // Most cells holding text that one read keeps; a sheet with more is
    // refused with TooManyCellsMessage() (a shop's price list or stock count
    // has far fewer; memory stays within a few hundred megabytes).
    static constexpr qsizetype MaxCells = 5'000'000;
    // Most characters of all cell texts together.
    static constexpr qsizetype MaxTextChars = 200'000'000;
    // A cell's text is cut after this many characters (the most a
    // spreadsheet cell holds).
    static constexpr int MaxCellChars = 32767;
    // Largest uncompressed part of an `.xlsx` package that is read (guards
    // against packages that inflate to absurd sizes).
    static constexpr qint64 MaxPartBytes = 256LL * 1024 * 1024;

    // Told how far the read is (done of total, in bytes of the sheet's data)
    // every so often; returns false to cancel the read.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // Reads the first worksheet of the workbook at path into out. The file
    // type is decided by the extension (`.xlsx` or `.xls`, any letter case);
    // a file whose content is of the other of the two kinds is still read.
    // On failure returns false, leaves out empty and puts a message for the
    // user into error; when progress cancelled the read, error is empty.
    // maxCells lowers the cell limit (never raises it beyond MaxCells).
    static bool ReadFirstSheet(const QString &path, SheetData *out, QString *error,
                               const Progress &progress = {}, qsizetype maxCells = MaxCells);

    // The same under the progress window with 中断&Q (Tsp_jdt_frm, modal to
    // the program while it reads). A cancel returns false with an empty
    // error.
    static bool ReadFirstSheetWithProgress(const QString &path, SheetData *out, QString *error,
                                           QWidget *parent = nullptr);

    // The reason given when a sheet holds more than the cell limit.
    static QString TooManyCellsMessage(qsizetype limit = MaxCells);

    // The text of a number as the reader gives it ("12", "0.1", "1500000").
    static QString NumberText(double value);
    // The text of a serial date-time (days since the workbook's epoch, time
    // of day as the fraction): 'yyyy-MM-dd', 'yyyy-MM-dd HH:mm:ss' or
    // 'HH:mm:ss' (no whole days). Follows the 1900 system's phantom
    // 1900-02-29 (serial 60). Empty when the value is no date (negative or
    // past 9999-12-31).
    static QString SerialDateText(double serial, bool date1904);
};
