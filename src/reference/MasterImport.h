#pragma once
// Bulk loading of persons, trading partners and goods from the first
// worksheet of a spreadsheet (.xlsx or .xls) filled in from a template in the
// folder "excel". One engine serves the three imports; a layout gives it
// what differs between them.
//
// ImportMasterSheet, in order:
//  1. path checks, each ending the import with its message: empty path,
//     missing file, a name not ending in ".xls" or ".xlsx" (any letter case);
//  2. the sheet is read; a sheet of one row (titles only) or less does
//     nothing and says nothing;
//  3. a progress window runs over rows 2..N while one transaction holds them
//     all; a row whose first cell is "记录数" (the footer an exported grid
//     ends with) ends the rows; a row without code and name is skipped;
//  4. per row: a formula without its result in a column the row reads
//     fails the row (ImportMsg::NoFormulaResult; a code or name formula
//     makes the row no empty one; the empty text of an uncalculated sheet
//     is an empty cell in a column the layout lets be empty, see
//     FirstColumnWithoutResult); the code checks (typed codes: not empty, not taken, not
//     "00000" where the layout reserves it), the name check, the duplicate
//     name question ("Yes" skips the row), the drawn code (automatic
//     numbering), the layout's own checks and references, then the row is
//     appended to the host list and posted;
//  5. the first failing row rolls back every row of the file and every code
//     drawn for it, shows the row's message and re-reads the host list;
//     success commits and says "数据导入成功!".
// Rows are named in messages by their name or code, never by row number
// (but for a row whose name and code are formulas without their results).
#include <QString>
#include <QVariantHash>
#include <QVector>
#include <functional>

#include "engine/ImportMessages.h"
#include "engine/ImportedCells.h"
#include "engine/NextMasterCode.h"

class DataSet;
class QWidget;
class SheetData;

// The open-file dialog's filter of the import dialogs.
inline const QString ImportFileFilter = QStringLiteral("Microsoft Excel(*.xlsx;*.xls)|*.xlsx;*.xls");

// One sheet row being imported.
struct MasterImportRow {
    const SheetData *sheet = nullptr;
    int row = 0;
    QString code; // the final code (typed or drawn)
    QString name;
    QString cell(int column) const;  // trimmed text, as the user sees it (codes, names)
    QString value(int column) const; // the stored value (numbers: SheetData::value)
    SheetCellKind kind(int column) const;
};

// What a cell holds beyond its text (SheetData::content), for the engines
// of the imports.
SheetCellKind ImportedCellKind(const SheetData &sheet, int row, int column);

struct MasterImportLayout {
    QString entityWord;  // "人员", "往来单位", "商品"
    QString nameWord;    // "姓名" (persons), "名称"
    QString table;       // "sp_ryb"
    QString codeField;   // "rybh"
    QString nameField;   // "ryxm"
    QString activeField; // "ryty": written "N"
    MasterSeries series;
    bool refuseAdminCode = false; // persons: "00000" belongs to the administrator
    int columnCount = 2;          // the columns of the layout, from column 1
    // The texts a row may leave empty (ImportColumn::mayBeEmpty); the code,
    // the name, the numbers and any text a row must fill are not listed.
    QVector<int> mayBeEmpty;
    // The layout's own checks, references and values of the row, run inside
    // the transaction once code and name are final. Puts the other columns of
    // the master row into values (field -> value). It may write dependent
    // rows itself (a partner's contact). Returns false to fail the import,
    // with the row's message in failure (empty: the general import failure).
    std::function<bool(const MasterImportRow &row, QVariantHash *values, QString *failure)> prepareRow;

    // "人员姓名为:" — the start of a row's messages that name it by its name.
    QString rowPrefix() const { return entityWord + nameWord + QStringLiteral("为:"); }
    QString emptyCodeMessage(const QString &name) const;
    QString codeTakenMessage(const QString &code) const;
    QString emptyNameMessage(const QString &code) const;
    // The row's formula without its result in a column: the row named by its
    // name, else its code, else its sheet row.
    QString noResultMessage(const MasterImportRow &row, int column) const;
    QString duplicateNameQuestion(const QString &name) const;
};

struct MasterImportOptions {
    bool autoNumbering = true;       // "自动生成编号": column 1 is ignored, codes are drawn
    bool duplicateNamePrompt = true; // "姓名重复提示" / "名称重复提示"
};

struct MasterImportOutcome {
    enum Status {
        EmptyPath,     // refused by the path checks (the dialog focuses its path box)
        PathRefused,
        ReadFailed,    // the workbook could not be read
        NothingToRead, // titles only
        Imported,
        Failed,        // a row or the database failed; nothing stored
        Cancelled,     // the user stopped the reading of the workbook
    };
    Status status = Failed;
    int imported = 0; // rows appended and committed
};

// The path checks of step 1: empty when the path may be read, else the
// message to show.
QString CheckImportPath(const QString &path);

// Runs the import into the host list (a query of the layout's table, which
// must stay open). Every message goes through the message boxes.
MasterImportOutcome ImportMasterSheet(const MasterImportLayout &layout, const QString &path,
                                      const MasterImportOptions &options, DataSet *host,
                                      QWidget *progressParent = nullptr);
