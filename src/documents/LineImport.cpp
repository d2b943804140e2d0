/*
 * Imports document lines from the first sheet of a spreadsheet file into a line data set in two
 * phases. StartLineImport checks the path, posts a line still being edited, records how many lines
 * already exist and reads the sheet; only when it returns true does FinishLineImport run the
 * caller's append function under a progress window, cutting the data set back to the recorded
 * count on failure. ImportDocumentLines chains the two with AppendSheetGoodsLines for a given
 * kind.
 */
#include "documents/LineImport.h"

#include <QCoreApplication>
#include <memory>

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/sheet/SheetReader.h"
#include "reference/MasterImport.h"

bool StartLineImport(const QString &path, DataSet *target, SheetData *sheet, int *keep, LineImportOutcome *outcome,
                     QWidget *progressParent)
{
    const QString refused = CheckImportPath(path);
    if (!refused.isEmpty()) {
        Msg::Info(refused);
        // An empty path gets its own status, so callers can tell it apart from a refused one.
        outcome->status = refused == ImportMsg::EmptyPath ? LineImportOutcome::EmptyPath
                                                           : LineImportOutcome::PathRefused;
        return false;
    }
    if (!target) {
        Msg::Info(ImportMsg::Failed);
        // Without a data set the outcome's status is left unchanged.
        return false;
    }
    // A line the user is still editing is posted by its own rules before the
    // run counts the lines it must keep.
    if (target->state() == DataSet::State::Insert || target->state() == DataSet::State::Edit) {
        QString error;
        if (!target->post(&error)) {
            Msg::Failure(error, ImportMsg::Failed);
            outcome->status = LineImportOutcome::ReadFailed;
            return false;
        }
    }
    *keep = target->recordCount();

    QString readError;
    // Read under the progress window; the user may stop a long read.
    if (!SheetReader::ReadFirstSheetWithProgress(path, sheet, &readError, progressParent)) {
        // A false return with no error text means the user stopped the read.
        if (readError.isEmpty()) {
            outcome->status = LineImportOutcome::Cancelled;
            return false;
        }
        Msg::Info(readError);
        outcome->status = LineImportOutcome::ReadFailed;
        return false;
    }
    // One row or none yields NothingToRead; with 11 rows the progress bar later runs from 0 to 10.
    if (sheet->rowCount() <= 1) {
        outcome->status = LineImportOutcome::NothingToRead;
        return false;
    }
    return true;
}

LineImportOutcome FinishLineImport(
    const SheetData &sheet, int keep, DataSet *target, QWidget *progressParent,
    const std::function<LineImportOutcome(const SheetRows &rows, QString *failure,
                                          const std::function<void()> &lineDone)> &appendLines)
{
    const int rows = sheet.rowCount();
    auto progress = std::make_unique<Tsp_jd_frm>(progressParent);
    progress->ProgressBar1->setRange(0, rows - 1);
    progress->ProgressBar1->setValue(0);
    progress->show();
    // User input is excluded while events are processed, so the window repaints but nothing can be
    // clicked during the import.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The accessors capture the sheet by reference and are valid only while appendLines runs.
    const SheetRows sheetRows{rows, [&sheet](int row, int column) { return sheet.cell(row, column); },
                              [&sheet](int row, int column) { return sheet.value(row, column); },
                              [&sheet](int row, int column) { return ImportedCellKind(sheet, row, column); }};
    QString failure;
    // lineDone steps the bar by one and repaints; the append function decides when to call it.
    const LineImportOutcome outcome = appendLines(sheetRows, &failure, [&progress] {
        progress->ProgressBar1->StepIt();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });

    // The progress window is closed before any message appears.
    progress.reset();
    if (!failure.isEmpty()) {
        Msg::Failure(failure, ImportMsg::Failed);
        // Failure is signalled by the text, not by a status; the outcome from appendLines is still
        // returned after truncating.
        TruncateDataSet(keep, target);
        return outcome;
    }
    Msg::Info(ImportMsg::Succeeded);
    return outcome;
}

LineImportOutcome ImportDocumentLines(const DocumentKind &kind, const QString &path, const LineImportOptions &options,
                                      DataSet *target, QWidget *progressParent)
{
    LineImportOutcome outcome;
    SheetData sheet;
    int keep = 0;
    if (!StartLineImport(path, target, &sheet, &keep, &outcome, progressParent))
        return outcome;
    return FinishLineImport(sheet, keep, target, progressParent,
                            [&](const SheetRows &rows, QString *failure, const std::function<void()> &lineDone) {
                                // kind, options and target are captured by reference, which holds
                                // because FinishLineImport runs the lambda before it returns.
                                return AppendSheetGoodsLines(kind, rows, options, target, failure, lineDone);
                            });
}
