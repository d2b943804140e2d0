#pragma once
// Document lines read from a spreadsheet (the first worksheet of an .xlsx or
// .xls workbook) and appended to the line dataset of an entry or edit
// dialog: the window half. The reading and checking of the rows, the sheet
// layout and the lines they give are the engine's (engine/ImportedLines.h);
// money documents' settlement lines have a layout of their own
// (money/SettlementImport.h).
//
// ImportDocumentLines, in order:
//  1. path checks (CheckImportPath), each ending the run with its message;
//  2. a line being edited in the target is posted first; then N := the
//     number of lines the target holds;
//  3. the sheet is read (its own message when it cannot be); a sheet of the
//     heading row only appends nothing and says nothing;
//  4. the rows are read into lines (AppendSheetGoodsLines) under the
//     progress window;
//  5. a refused row shows "Excel表的第<row>行:" + its reason, any other error
//     "导入数据时出现错误!"; either way every line this run appended is
//     removed again (TruncateDataSet to N);
//  6. success says "数据导入成功!".
// Nothing is written to the database: the lines are saved by the dialog.
#include <QString>

#include "common/DocumentKind.h"
#include "engine/ImportedLines.h"

class DataSet;
class QWidget;
class SheetData;

// The start every line import shares (steps 1 to 3 above): false when the
// run ends there, with `outcome` saying how; else `sheet` holds a sheet of
// more than its heading row and `keep` the lines the target had.
bool StartLineImport(const QString &path, DataSet *target, SheetData *sheet, int *keep, LineImportOutcome *outcome,
                     QWidget *progressParent = nullptr);

// Steps 4 to 6 for rows read by StartLineImport: `appendLines` reads them
// into the target (AppendSheetGoodsLines, AppendSheetSettlementLines) with
// the progress window stepping after every line; then the message, and the
// lines taken away again after a failure.
LineImportOutcome FinishLineImport(
    const SheetData &sheet, int keep, DataSet *target, QWidget *progressParent,
    const std::function<LineImportOutcome(const SheetRows &rows, QString *failure,
                                          const std::function<void()> &lineDone)> &appendLines);

LineImportOutcome ImportDocumentLines(const DocumentKind &kind, const QString &path, const LineImportOptions &options,
                                      DataSet *target, QWidget *progressParent = nullptr);
