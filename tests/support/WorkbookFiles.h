#pragma once
// Workbooks for the import tests: the first worksheet holds the rows given,
// from its first row. An .xlsx is written with the export's library, an .xls
// (BIFF8) record by record (XlsFixture.h).
#include <QFile>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

#include <xlsxwriter.h>
#include <unzip.h>
#include <zip.h>

#include "XlsFixture.h"
#include "engine/ImportedCells.h"
#include "platform/sheet/SheetReader.h"

// A number as a user's sheet shows it through a number format: 12 in
// "0\"箱\"" shows "12箱"; a built-in format by its number (14 a date).
struct ShownNumber {
    double value = 0;
    QString format;
    int builtIn = 0;
};
Q_DECLARE_METATYPE(ShownNumber)

// A formula and the result the file stores with it: a number, a text, or
// none (an invalid QVariant) as programs that do not calculate leave it:
// .xlsx a formula without a value, .xls the 0 marked "calculate when opened"
// (Spreadsheet::WriteExcel). An .xlsx workbook is marked to be calculated in
// full when loaded, as XlsxWriter marks it: a 0 there (a number or a text)
// is its placeholder. An
// empty text is stored as such (in .xls as the empty result xlwt stores for
// every formula). Marked: an .xls result marked "calculate when opened" too,
// as PhpSpreadsheet marks every formula.
struct FormulaCell {
    QString formula;
    QVariant result;
    bool marked = false;
};
Q_DECLARE_METATYPE(FormulaCell)

// A cell of a row: a double is a number, a ShownNumber a number in its
// format, a FormulaCell a formula, any other value a text (an empty one no
// cell).
using WorkbookRow = QVector<QVariant>;

inline QVariant Shown(double value, const QString &format)
{
    return QVariant::fromValue(ShownNumber{value, format});
}

inline QVariant Shown(double value, int builtInFormat)
{
    return QVariant::fromValue(ShownNumber{value, QString(), builtInFormat});
}

inline QVariant Formula(const QString &formula, const QVariant &result = QVariant())
{
    return QVariant::fromValue(FormulaCell{formula, result});
}

inline QVariant MarkedFormula(const QString &formula, const QVariant &result)
{
    return QVariant::fromValue(FormulaCell{formula, result, true});
}

// The cells a column of numbers refuses, in a file of the kind named
// (".xlsx", ".xls"), as the only formula of its sheet: numbers in a date or
// time format (era and Buddhist years too), refused as a text is, and
// formulas saved without their results, refused for the formula (in .xls
// also the empty text xlwt stores for every formula; in .xlsx an empty text
// result is an empty cell). Each column of numbers is tried with those
// marked `everyColumn`, one column of each layout with all of them.
struct RefusedNumber {
    const char *what;
    QVariant cell;
    bool formula;
    bool everyColumn;
};

inline QList<RefusedNumber> RefusedNumbers(const QString &file)
{
    QList<RefusedNumber> cells = {
        {"built-in date", Shown(45366, 14), false, true},
        {"date", Shown(45366, QStringLiteral("yyyy-mm-dd")), false, false},
        {"time", Shown(0.5, QStringLiteral("h:mm")), false, false},
        {"elapsed time", Shown(1.5, QStringLiteral("[h]:mm")), false, false},
        {"built-in date and time", Shown(45366.5, 22), false, false},
        {"era year", Shown(45366, QStringLiteral("e\"年\"")), false, false},
        {"era name and year", Shown(45366, QStringLiteral("[$-411]ggge\"年\"")), false, false},
        {"Buddhist year", Shown(45366, QStringLiteral("bbbb")), false, false},
        {"built-in Thai date", Shown(45366, 71), false, false},
        {"formula without its result", Formula(QStringLiteral("2*3")), true, true},
    };
    if (file.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        cells << RefusedNumber{"formula with an empty text", Formula(QStringLiteral("\"\""), QStringLiteral("")),
                               true, false};
    return cells;
}

// A formula's stored result as writers leave it, tried in a column of a
// row, with another formula holding a real result elsewhere in the sheet
// (beside, past the layout's columns in another row) or without: what the
// column then reads. An empty text reads as an empty cell, a 0 as 0, a
// formula without a result is refused. The empty text of a sheet without a
// real result (EmptyUnlessRequired) is an empty cell in a text column a row
// may leave empty (a remark), and refused in a number, a code or a name.
struct StoredResult {
    const char *what;
    const char *file; // ".xlsx" or ".xls"
    QVariant cell;
    QVariant beside; // none: no other formula in the sheet
    enum Reads { Empty, Zero, NoResult, EmptyUnlessRequired } reads;

    // The case in a text column a row may leave empty.
    StoredResult inOptionalText() const
    {
        StoredResult c = *this;
        if (c.reads == EmptyUnlessRequired)
            c.reads = Empty;
        return c;
    }

    // The refusal of the row with the cell in column (after prefix): the
    // formula's, or the column's for an empty cell or a 0; none: imported.
    QString refusal(const QString &prefix, int column, const QString &ofEmpty = QString(),
                    const QString &ofZero = QString()) const
    {
        const QString reason = reads == NoResult || reads == EmptyUnlessRequired ? ImportMsg::NoFormulaResult(column)
                               : reads == Empty                                  ? ofEmpty
                                                                                 : ofZero;
        return reason.isEmpty() ? QString() : prefix + reason;
    }
};

// The rows of such a case: a good row with beside past the layout's
// columns, then the row tried with the cell in its column.
inline QVector<WorkbookRow> StoredResultRows(WorkbookRow good, WorkbookRow tried, int column, const QVariant &cell,
                                             const QVariant &beside)
{
    good << QVariant() << beside;
    tried[column - 1] = cell;
    return {good, tried};
}

inline const QList<StoredResult> &StoredResults()
{
    const QVariant given = Formula(QStringLiteral("1+2"), 3.0);
    static const QList<StoredResult> cases = {
        {"Excel's empty text", ".xlsx", Formula(QStringLiteral("\"\""), QStringLiteral("")), QVariant(),
         StoredResult::Empty},
        {"XlsxWriter's 0 alone", ".xlsx", Formula(QStringLiteral("\"G\"&\"53\""), 0.0), QVariant(),
         StoredResult::NoResult},
        {"XlsxWriter's 0 beside a given result", ".xlsx", Formula(QStringLiteral("3*4"), 0.0), given,
         StoredResult::Zero},
        // as PhpSpreadsheet writes a formula it does not calculate: a text
        // result "0" in a workbook to be calculated in full when loaded
        {"PhpSpreadsheet's text 0 alone", ".xlsx", Formula(QStringLiteral("3*4"), QStringLiteral("0")), QVariant(),
         StoredResult::NoResult},
        {"a text 0 beside a given result", ".xlsx", Formula(QStringLiteral("3*4"), QStringLiteral("0")), given,
         StoredResult::Zero},
        {"xlwt's empty text alone", ".xls", Formula(QStringLiteral("\"G\"&\"53\""), QStringLiteral("")), QVariant(),
         StoredResult::EmptyUnlessRequired},
        {"an empty text beside a result", ".xls", Formula(QStringLiteral("\"\""), QStringLiteral("")), given,
         StoredResult::Empty},
        {"PhpSpreadsheet's marked 0 beside a marked result", ".xls", MarkedFormula(QStringLiteral("2-2"), 0.0),
         MarkedFormula(QStringLiteral("1+2"), 3.0), StoredResult::Zero},
    };
    return cases;
}

// A row of texts with the texts in a number's shortest form ("12", "2.5")
// as numbers, as a user's sheet holds them ("00000" stays a text).
inline WorkbookRow TypedCells(const QStringList &texts)
{
    WorkbookRow row;
    for (const QString &text : texts) {
        bool number = false;
        const double v = text.toDouble(&number);
        row << (number && SheetReader::NumberText(v) == text ? QVariant(v) : QVariant(text));
    }
    return row;
}

namespace workbook_detail {

// Rewrites one part of a zip archive in place.
inline bool RewritePart(const QString &path, const char *part, const std::function<QByteArray(QByteArray)> &change)
{
    QList<QPair<QByteArray, QByteArray>> parts;
    unzFile in = unzOpen64(QFile::encodeName(path).constData());
    if (!in)
        return false;
    bool ok = unzGoToFirstFile(in) == UNZ_OK;
    while (ok) {
        char name[512];
        unz_file_info64 info{};
        ok = unzGetCurrentFileInfo64(in, &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK
             && unzOpenCurrentFile(in) == UNZ_OK;
        QByteArray data(qsizetype(info.uncompressed_size), '\0');
        ok = ok && unzReadCurrentFile(in, data.data(), unsigned(data.size())) == int(data.size());
        ok = unzCloseCurrentFile(in) == UNZ_OK && ok;
        if (!ok)
            break;
        parts.append({QByteArray(name), qstrcmp(name, part) == 0 ? change(data) : data});
        const int step = unzGoToNextFile(in);
        if (step == UNZ_END_OF_LIST_OF_FILE)
            break;
        ok = step == UNZ_OK;
    }
    unzClose(in);
    if (!ok)
        return false;
    zipFile out = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!out)
        return false;
    for (const auto &[name, data] : parts) {
        zip_fileinfo info{};
        ok = ok
             && zipOpenNewFileInZip64(out, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 1)
                    == ZIP_OK
             && zipWriteInFileInZip(out, data.constData(), unsigned(data.size())) == ZIP_OK
             && zipCloseFileInZip(out) == ZIP_OK;
    }
    return zipClose(out, nullptr) == ZIP_OK && ok;
}

inline bool WriteXlsx(const QString &path, const QVector<WorkbookRow> &rows)
{
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    QStringList withoutResult; // cells whose formula is to lose its value
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant &v = rows[r][c];
            const auto row = lxw_row_t(r);
            const auto col = lxw_col_t(c);
            if (v.userType() == qMetaTypeId<ShownNumber>()) {
                const ShownNumber shown = v.value<ShownNumber>();
                lxw_format *format = workbook_add_format(book);
                if (shown.format.isEmpty())
                    format_set_num_format_index(format, uint8_t(shown.builtIn));
                else
                    format_set_num_format(format, shown.format.toUtf8().constData());
                worksheet_write_number(sheet, row, col, shown.value, format);
            } else if (v.userType() == qMetaTypeId<FormulaCell>()) {
                const FormulaCell f = v.value<FormulaCell>();
                const QByteArray formula = f.formula.toUtf8();
                if (f.result.typeId() == QMetaType::Double) {
                    worksheet_write_formula_num(sheet, row, col, formula.constData(), nullptr, f.result.toDouble());
                } else {
                    if (!f.result.isValid()) {
                        char ref[LXW_MAX_CELL_NAME_LENGTH];
                        lxw_rowcol_to_cell(ref, row, col);
                        withoutResult << QString::fromLatin1(ref);
                    }
                    worksheet_write_formula_str(sheet, row, col, formula.constData(), nullptr,
                                                f.result.toString().toUtf8().constData());
                }
            } else if (v.typeId() == QMetaType::Double) {
                worksheet_write_number(sheet, row, col, v.toDouble(), nullptr);
            } else if (!v.toString().isEmpty()) {
                worksheet_write_string(sheet, row, col, v.toString().toUtf8().constData(), nullptr);
            }
        }
    if (workbook_close(book) != LXW_NO_ERROR)
        return false;
    if (withoutResult.isEmpty())
        return true;
    // The library stores every formula with a result; a formula left
    // without one is written as an empty text result and loses the text's
    // type here: <c r="D2"><f>…</f><v></v></c>, as programs that do not
    // calculate write it.
    return RewritePart(path, "xl/worksheets/sheet1.xml", [&](QByteArray xml) {
        for (const QString &ref : std::as_const(withoutResult))
            xml.replace(QStringLiteral("<c r=\"%1\" t=\"str\">").arg(ref).toUtf8(),
                        QStringLiteral("<c r=\"%1\">").arg(ref).toUtf8());
        return xml;
    });
}

inline bool WriteXls(const QString &path, const QVector<WorkbookRow> &rows)
{
    using namespace xls;
    QByteArray formats, xfs = Xf(true, 0), cells;
    QHash<QString, int> xfOf; // format (code, or built-in number) -> cell format
    int customFormats = 0;
    const auto xfFor = [&](const ShownNumber &shown) {
        const QString key = shown.format.isEmpty() ? QString::number(shown.builtIn) : u'"' + shown.format;
        if (!xfOf.contains(key)) {
            int id = shown.builtIn;
            if (!shown.format.isEmpty()) {
                id = 164 + customFormats++;
                formats += Rec(0x041E, U16(id) + String8(shown.format));
            }
            xfs += Xf(true, id);
            xfOf.insert(key, int(xfOf.size()) + 1);
        }
        return xfOf.value(key);
    };
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant &v = rows[r][c];
            if (v.userType() == qMetaTypeId<ShownNumber>()) {
                const ShownNumber shown = v.value<ShownNumber>();
                cells += Number(r, c, xfFor(shown), shown.value);
            } else if (v.userType() == qMetaTypeId<FormulaCell>()) {
                const FormulaCell f = v.value<FormulaCell>();
                const QVariant &result = f.result;
                const int flags = f.marked ? 3 : 0;
                if (!result.isValid())
                    cells += Formula(r, c, 0, F64(0), 2);
                else if (result.typeId() == QMetaType::Double)
                    cells += Formula(r, c, 0, F64(result.toDouble()), flags);
                else if (result.toString().isEmpty())
                    cells += Formula(r, c, 0, TypedResult(3, 0), flags);
                else
                    cells += Formula(r, c, 0, TypedResult(0, 0), flags) + Rec(0x0207, String8(result.toString()));
            } else if (v.typeId() == QMetaType::Double) {
                cells += Number(r, c, 0, v.toDouble());
            } else if (!v.toString().isEmpty()) {
                cells += Rec(0x0204, Cell(r, c, 0) + String8(v.toString()));
            }
        }
    QFile file(path);
    const QByteArray bytes =
        Compound({Stream{QStringLiteral("Workbook"),
                         Workbook(true, formats + xfs, {SheetPart{QStringLiteral("Sheet1"), cells}})}})
            .bytes;
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace workbook_detail

// Writes the rows into a workbook of the kind the path's extension names.
inline bool WriteWorkbook(const QString &path, const QVector<WorkbookRow> &rows)
{
    return path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ? workbook_detail::WriteXls(path, rows)
                                                                        : workbook_detail::WriteXlsx(path, rows);
}
