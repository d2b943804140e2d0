#pragma once
// The reading and checking half of the line imports: the data rows of a
// worksheet turned into lines appended to the line dataset of an entry or
// edit dialog. The window half (documents/LineImport.h, the money
// documents' money/SettlementImport.h) checks the path, reads the workbook,
// runs the progress window and shows the messages; nothing here shows or
// asks anything, and nothing is written to the database.
//
// Goods lines (AppendSheetGoodsLines), one engine for the goods document
// kinds with priced lines (sl, dj, je), with unpriced lines (sl only) and
// with count lines (a stocktaking's pdsl, dj and amounts). Sheet layout: row
// 1 holds the headings and is never read; data rows run from row 2 to the
// last used row. Columns: 1 goods code, 2 goods name, 3 not used, 4 quantity
// (empty means 0), then for priced and count kinds 5 unit price (empty means
// 0) and 6 remark, for unpriced kinds 5 remark. A row whose first cell is
// "记录数" ends the data (the footer of an exported lines grid); a row
// without code and name is skipped (a code or name that is a formula
// without its result is not empty). A row holding a formula without its
// result in a column it reads is refused ("D列是没有计算结果的公式,…"); a
// formula's empty text result is an empty cell (in a sheet of placeholders
// only in the remark: FirstColumnWithoutResult). Per row: the
// goods found by code or by name (the first match), the quantity and, when
// taken from the sheet, the price checked (a date or a time is no number),
// then one line appended and posted: the seven goods texts, sl, dj and je
// rounded by the display masks (je = the rounded quantity times the rounded
// price), bz. Without the sheet's price the goods price by
// PriceSourceCode (the goods pickers' rule, GoodsPrices.h). A count line
// takes the quantity as counted pdsl and difference sysl, book and opening
// quantities and amounts 0, pdje = syje = the rounded quantity times the
// rounded price; a goods already on the count sheet (or on an earlier row of
// the sheet) is passed over without a message.
//
// Settlement lines (AppendSheetSettlementLines): see money/SettlementImport.h.
//
// Both stop at the first refused row ("Excel表的第<row>行:" + its reason) or
// error (a goods price that is no number, the target refusing a line, the
// database: "导入数据时出现错误!") with its message in *failure; the lines
// appended until then are left for the caller to take away once it has
// shown the message (TruncateDataSet).
#include <QString>
#include <functional>

#include "common/DocumentKind.h"
#include "engine/ImportMessages.h"
#include "engine/ImportedCells.h"

class DataSet;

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

// The rows of the worksheet read: the last used row, the trimmed text of a
// cell as the user sees it (empty outside the sheet), read by the columns of
// texts (codes, names, remarks), its stored value, read by the columns of
// numbers (a number in its shortest form whatever its format shows, "12" for
// 12 shown as "12箱"; any other cell as its text), and what its text does not
// tell (a date, a formula without its result).
struct SheetRows {
    int rowCount = 0;
    std::function<QString(int row, int column)> cell;
    std::function<QString(int row, int column)> value;
    std::function<SheetCellKind(int row, int column)> kind;
};

// Appends the goods lines of rows 2 .. rowCount to `target` (open, not being
// edited). Imported with the number appended, or Refused / Failed with the
// row and *failure. `lineDone` runs after every appended line.
LineImportOutcome AppendSheetGoodsLines(const DocumentKind &kind, const SheetRows &rows,
                                        const LineImportOptions &options, DataSet *target, QString *failure,
                                        const std::function<void()> &lineDone = {});

// The same for the settlement lines of a money receipt or payment.
LineImportOutcome AppendSheetSettlementLines(const DocumentKind &kind, const SheetRows &rows, DataSet *target,
                                             QString *failure, const std::function<void()> &lineDone = {});
