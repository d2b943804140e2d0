/*
 * Imports master rows from the first worksheet of a spreadsheet. CheckImportPath vets the path,
 * the sheet is read under a progress window, and ImportMasterSheet then walks rows 2 onward inside
 * one database transaction. For each row it runs the checks, draws or checks the code, and stores
 * the row through the host DataSet. MasterImportRow reaches its cells through a pointer to
 * ImportMasterSheet's local SheetData, so it is only meaningful during the import.
 * MasterImportLayout builds the row messages from its entity and name words. Stored codes are
 * shown in the host list only after the commit; any failure rolls back, shows its message and
 * re-queries the host.
 */
#include "reference/MasterImport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <memory>

#include "engine/ImportedLines.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/sheet/SheetReader.h"
#include "reference/DialogParts.h"

QString MasterImportRow::cell(int column) const
{
    // A row not bound to a sheet reads as empty text in every column.
    return sheet ? sheet->cell(row, column) : QString();
}

QString MasterImportRow::value(int column) const
{
    return sheet ? sheet->value(row, column) : QString();
}

SheetCellKind MasterImportRow::kind(int column) const
{
    // An unbound row reports every column as Plain.
    return sheet ? ImportedCellKind(*sheet, row, column) : SheetCellKind::Plain;
}

SheetCellKind ImportedCellKind(const SheetData &sheet, int row, int column)
{
    // Maps the sheet's content kind one to one onto SheetCellKind; Plain leaves the switch, so it
    // and any value not listed end as Plain.
    switch (sheet.content(row, column)) {
    case SheetData::Content::DateTime:
        return SheetCellKind::DateTime;
    case SheetData::Content::NoResult:
        return SheetCellKind::NoResult;
    case SheetData::Content::EmptyTextPlaceholder:
        return SheetCellKind::EmptyTextPlaceholder;
    case SheetData::Content::Plain:
        break;
    }
    return SheetCellKind::Plain;
}

QString MasterImportLayout::emptyCodeMessage(const QString &name) const
{
    // Example: entityWord "人员", nameWord "姓名" and name "A" give "人员姓名为:A的人员编号不能为空!".
    return rowPrefix() + name + QStringLiteral("的") + entityWord + QStringLiteral("编号不能为空!");
}

QString MasterImportLayout::codeTakenMessage(const QString &code) const
{
    return QStringLiteral("系统已经存在一个") + entityWord + QStringLiteral("编号为:") + code
           + QStringLiteral("的信息了!");
}

QString MasterImportLayout::emptyNameMessage(const QString &code) const
{
    return entityWord + QStringLiteral("编号为:") + code + QStringLiteral("的") + entityWord + nameWord
           + QStringLiteral("不能为空!");
}

QString MasterImportLayout::noResultMessage(const MasterImportRow &row, int column) const
{
    // Names the row by its name first, then its code, and only when both are empty by its sheet
    // row number through LineImportMsg::RowMessage.
    const QString reason = ImportMsg::NoFormulaResult(column);
    if (!row.name.isEmpty())
        return rowPrefix() + row.name + QStringLiteral("的") + reason;
    if (!row.code.isEmpty())
        return entityWord + QStringLiteral("编号为:") + row.code + QStringLiteral("的") + reason;
    return LineImportMsg::RowMessage(row.row, reason);
}

QString MasterImportLayout::duplicateNameQuestion(const QString &name) const
{
    return QStringLiteral("系统已经存在一个") + entityWord + nameWord + QStringLiteral("为:") + name
           + QStringLiteral("的信息了,系统将省略这条") + entityWord + QStringLiteral("信息,确定吗?");
}

QString CheckImportPath(const QString &path)
{
    // Checks run in order and the first failure wins. A directory fails isFile with the same
    // message as a missing file. The extension test is on the path text, ignoring case, so
    // "A.XLSX" passes while "a.csv" gives NotSpreadsheet.
    if (path.isEmpty())
        return ImportMsg::EmptyPath;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return ImportMsg::FileMissing;
    if (!path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)
        && !path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return ImportMsg::NotSpreadsheet;
    // An empty string means the path is accepted; callers test isEmpty().
    return QString();
}

namespace {

// A row that fails: its message for the user.
struct RowFailure {
    QString message;
};

// Asks whether any row of table has field equal to value. A query error sets *ok to false and
// returns false, so callers must read *ok before trusting the answer. ok must not be null. Table
// and field are spliced into the SQL text, while value is bound.
bool ValueTaken(const QString &table, const QString &field, const QString &value, bool *ok)
{
    QSqlQuery q = Db::Exec(QStringLiteral("select 1 from %1 where %2 = ? limit 1").arg(table, field), {value}, ok);
    return *ok && q.next();
}

} // namespace

MasterImportOutcome ImportMasterSheet(const MasterImportLayout &layout, const QString &path,
                                      const MasterImportOptions &options, DataSet *host,
                                      QWidget *progressParent)
{
    MasterImportOutcome outcome;
    const QString refused = CheckImportPath(path);
    if (!refused.isEmpty()) {
        Msg::Info(refused);
        // EmptyPath is told apart by comparing the message text, so the dialog can focus its path
        // box; every other refusal is PathRefused.
        outcome.status = refused == ImportMsg::EmptyPath ? MasterImportOutcome::EmptyPath
                                                          : MasterImportOutcome::PathRefused;
        return outcome;
    }

    SheetData sheet;
    QString readError;
    // Read under the progress window; the user may stop a long read.
    if (!SheetReader::ReadFirstSheetWithProgress(path, &sheet, &readError, progressParent)) {
        // A false return with no error text means the user stopped the read, so no message is
        // shown and the status is Cancelled.
        if (readError.isEmpty()) {
            outcome.status = MasterImportOutcome::Cancelled;
            return outcome;
        }
        Msg::Info(readError);
        outcome.status = MasterImportOutcome::ReadFailed;
        return outcome;
    }
    const int rows = sheet.rowCount();
    // Row 1 holds titles, so a sheet of one row or none does nothing and shows no message.
    if (rows <= 1) {
        outcome.status = MasterImportOutcome::NothingToRead;
        return outcome;
    }

    auto progress = std::make_unique<Tsp_jd_frm>(progressParent);
    // The bar counts data rows. For rows = 10 the range is 0..9, and it steps once per stored row;
    // skipped rows do not step it.
    progress->ProgressBar1->setRange(0, rows - 1);
    progress->ProgressBar1->setValue(0);
    progress->show();
    // Paints the progress window before the loop without letting user input reach the dialog.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // Ends a failed import: nothing of the file stays, the list shows what
    // the database holds.
    auto fail = [&](const QString &message) {
        progress.reset();
        outcome.status = MasterImportOutcome::Failed;
        outcome.imported = 0;
        return message;
    };

    QString failure;
    {
        // One transaction spans every row, so rolling it back undoes all rows this file stored.
        Db::TransactionGuard tx;
        if (!tx.started()) {
            failure = fail(ImportMsg::Failed);
        } else {
            // Codes stored in this run, in sheet order; they are shown in the host list only after
            // the commit.
            QStringList appendedCodes;
            // The columns a row reads: the code only when it is typed.
            const QVector<ImportColumn> readColumns =
                ImportColumns(options.autoNumbering ? 2 : 1, layout.columnCount, layout.mayBeEmpty);
            // Rows are 1-based: row 1 holds titles and the loop runs through the last row
            // inclusive.
            for (int r = 2; r <= rows && failure.isEmpty(); ++r) {
                // A first cell equal to ImportMsg::StopRow ends the import of rows; filled rows
                // after it are ignored.
                if (sheet.cell(r, 1) == ImportMsg::StopRow)
                    break;
                MasterImportRow row;
                row.sheet = &sheet;
                row.row = r;
                row.code = sheet.cell(r, 1);
                row.name = sheet.cell(r, 2);
                const int withoutResult = FirstColumnWithoutResult([&row](int c) { return row.kind(c); },
                                                                   readColumns);
                // A row with empty code and name is skipped unless its first column without a
                // result is 1 or 2. A code or name formula without its result keeps the row, which
                // then fails below. Example: empty code and name with withoutResult 2 is not
                // skipped and fails with noResultMessage, while withoutResult 5 is skipped.
                if (row.code.isEmpty() && row.name.isEmpty() && (withoutResult == 0 || withoutResult > 2))
                    continue;
                if (withoutResult != 0) {
                    failure = fail(layout.noResultMessage(row, withoutResult));
                    break;
                }

                bool ok = true;
                // Typed codes must be non-empty, absent from the table and, where the layout
                // reserves it, not "00000". The database lookup runs before the reserved-code
                // test.
                if (!options.autoNumbering) {
                    if (row.code.isEmpty()) {
                        failure = fail(layout.emptyCodeMessage(row.name));
                        break;
                    }
                    const bool taken = ValueTaken(layout.table, layout.codeField, row.code, &ok);
                    if (!ok) {
                        failure = fail(ImportMsg::Failed);
                        break;
                    }
                    if (taken) {
                        failure = fail(layout.codeTakenMessage(row.code));
                        break;
                    }
                    if (layout.refuseAdminCode && row.code == QLatin1String("00000")) {
                        failure = fail(ImportMsg::AdminCode);
                        break;
                    }
                }
                if (row.name.isEmpty()) {
                    failure = fail(layout.emptyNameMessage(row.code));
                    break;
                }
                // With the prompt on, a name already in the table asks the user: Yes skips the row
                // without stepping the bar, No stores it anyway. With the prompt off, duplicate
                // names are stored without asking.
                if (options.duplicateNamePrompt) {
                    const bool duplicate = ValueTaken(layout.table, layout.nameField, row.name, &ok);
                    if (!ok) {
                        failure = fail(ImportMsg::Failed);
                        break;
                    }
                    if (duplicate && Msg::Ask(layout.duplicateNameQuestion(row.name)))
                        continue;
                }
                if (options.autoNumbering) {
                    // The code is drawn only after every check that can skip the row, so a skipped
                    // row takes no number. A failed draw shows the series' own message only when
                    // firstDrawFailed is set.
                    const NumberDraw draw = NextMasterCode(layout.series);
                    if (!draw.ok) {
                        failure = fail(draw.firstDrawFailed ? layout.series.failureMessage : ImportMsg::Failed);
                        break;
                    }
                    row.code = draw.code;
                }

                QVariantHash values;
                QString rowFailure;
                // prepareRow is optional. When set, it fills values with the other fields and may
                // fail the whole import; an empty rowFailure means the general message.
                if (layout.prepareRow && !layout.prepareRow(row, &values, &rowFailure)) {
                    failure = fail(rowFailure.isEmpty() ? ImportMsg::Failed : rowFailure);
                    break;
                }

                QVariantMap stored;
                stored.insert(layout.codeField, row.code);
                stored.insert(layout.nameField, row.name);
                // The layout's values go in after code and name, so a key equal to codeField or
                // nameField would replace them.
                for (auto it = values.constBegin(); it != values.constEnd(); ++it)
                    stored.insert(it.key(), it.value());
                // Layouts with an activeField get "N" written in it for every imported row.
                if (!layout.activeField.isEmpty())
                    stored.insert(layout.activeField, QStringLiteral("N"));
                // Stores the row while the transaction is open; a false return fails the whole
                // import.
                if (!host->storeRow(stored, true)) {
                    failure = fail(ImportMsg::Failed);
                    break;
                }
                appendedCodes << row.code;
                progress->ProgressBar1->StepIt();
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            if (failure.isEmpty()) {
                // A failed commit becomes the general failure and falls through to the rollback
                // below.
                if (tx.commit()) {
                    // The list shows the new rows as stored, after its own.
                    for (const QString &code : appendedCodes)
                        ShowStoredRow(host, HostRow::Append, {code});
                    progress.reset();
                    outcome.status = MasterImportOutcome::Imported;
                    outcome.imported = int(appendedCodes.size());
                    Msg::Info(ImportMsg::Succeeded);
                    return outcome;
                }
                failure = fail(ImportMsg::Failed);
            }
            // Reached on any row failure and on a failed commit.
            tx.rollback();
        }
    }
    // Every failure ends here after the transaction block, including a transaction that never
    // started. The message is shown and the host is re-queried, so it lists only what the database
    // holds.
    Msg::Failure(failure, ImportMsg::Failed);
    host->requery();
    return outcome;
}
