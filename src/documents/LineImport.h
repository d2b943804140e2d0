#pragma once
// Document lines read from a spreadsheet (the first worksheet of an .xlsx or
// .xls workbook) and appended to the line dataset of an entry or edit
// dialog. One engine for the goods document kinds with priced lines (sl, dj,
// je), with unpriced lines (sl only) and with count lines (a stocktaking's
// pdsl, dj and amounts); money documents' settlement lines have a layout of
// their own.
//
// Sheet layout: row 1 holds the headings and is never read; data rows run
// from row 2 to the last used row. Columns: 1 goods code, 2 goods name,
// 3 not used, 4 quantity (empty means 0), then for priced and count kinds 5
// unit price (empty means 0) and 6 remark, for unpriced kinds 5 remark. A row whose
// first cell is "记录数" ends the data (the footer of an exported lines
// grid); a row without code and name is skipped.
//
// ImportDocumentLines, in order:
//  1. path checks (CheckImportPath), each ending the run with its message;
//  2. a line being edited in the target is posted first; then N := the
//     number of lines the target holds;
//  3. the sheet is read (its own message when it cannot be); a sheet of the
//     heading row only appends nothing and says nothing;
//  4. per row, under the progress window: the goods found by code or by name
//     (the first match), the quantity and, when taken from the sheet, the
//     price checked, then one line appended and posted: the seven goods
//     texts, sl, dj and je rounded by the display masks (je = the rounded
//     quantity times the rounded price), bz. Without the sheet's price the
//     goods price by PriceSourceCode (the goods pickers' rule). A count line
//     takes the quantity as counted pdsl and difference sysl, book and
//     opening quantities and amounts 0, pdje = syje = the rounded quantity
//     times the rounded price; a goods already on the count sheet (or on an
//     earlier row of the sheet) is passed over without a message;
//  5. a refused row shows "Excel表的第<row>行:" + its reason, any other error
//     (a goods price that is no number, the target refusing a line, the
//     database) "导入数据时出现错误!"; either way every line this run
//     appended is removed again (TruncateDataSet to N);
//  6. success says "数据导入成功!".
// Nothing is written to the database: the lines are saved by the dialog.
#include <QString>
#include <functional>

#include "common/DocumentKind.h"

class DataSet;
class QWidget;
class SheetData;

namespace LineImportMsg {
inline const QString RowPrefix = QStringLiteral("Excel表的第");
inline const QString RowSuffix = QStringLiteral("行:");
inline const QString QuantityNotNumber = QStringLiteral("数量不是小数类型!");
inline const QString QuantityNegative = QStringLiteral("数量不能小于零!");
inline const QString PriceNotNumber = QStringLiteral("单价不是小数类型!");
inline const QString PriceNegative = QStringLiteral("单价不能小于零!");
// "商品信息中没有商品编号为:" + code + "的信息,请先将它加入到商品信息界面中!"
QString NoGoodsWithCode(const QString &code);
// "商品信息中没有商品名称为:" + name + "的信息,请先将它加入到商品信息界面中!"
QString NoGoodsWithName(const QString &name);
// "Excel表的第" + row + "行:" + reason
QString RowMessage(int row, const QString &reason);
} // namespace LineImportMsg

struct LineImportOptions {
    bool byCode = false;        // 以商品编号导入 (else by name)
    bool priceFromSheet = true; // 单价从Excel表导入 (priced kinds only)
    QString priceSourceCode;    // the PriceSourceCode of the opening dialog
};

struct LineImportOutcome {
    enum Status {
        EmptyPath,     // refused by the path checks (the dialog focuses its path box)
        PathRefused,
        ReadFailed,    // the workbook could not be read, or a pending line not posted
        NothingToRead, // heading row only
        Imported,
        Refused,       // a row was refused: the target is as before the run
        Failed,        // an error: the target is as before the run
        Cancelled,     // the user stopped the reading of the workbook
    };
    Status status = Failed;
    int appended = 0;  // lines added by a successful run
    int failedRow = 0; // sheet row of a refusal or error
};

// Whether the kind's import reads a price (column 5) at all.
bool LineImportHasPrice(const DocumentKind &kind);

// A running line import, as its row function sees it.
struct LineImportRun {
    LineImportOutcome outcome;
    QString failure; // the message of a refusal or an error
    int row = 0;     // the sheet row at hand
    // The row is refused: "Excel表的第<row>行:" + reason.
    void refuse(const QString &reason);
    // Any other error: "导入数据时出现错误!".
    void fail();
};

// What became of a row: a line appended, passed over, or the run ended by
// refuse() or fail().
enum class LineImportRow { Appended, Passed, Stop };
using LineImportRowFunction = std::function<LineImportRow(LineImportRun &run, const SheetData &sheet, int row)>;

// The run every line import shares: steps 1 to 3 above, then the rows from
// 2 under the progress window, each handed to `row`, until the row "记录数"
// (column 1) or a row that stops the run; then step 5 or 6.
LineImportOutcome RunLineImport(const QString &path, DataSet *target, QWidget *progressParent,
                                const LineImportRowFunction &row);

LineImportOutcome ImportDocumentLines(const DocumentKind &kind, const QString &path, const LineImportOptions &options,
                                      DataSet *target, QWidget *progressParent = nullptr);
