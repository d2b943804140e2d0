/*
 * Imports settlement lines from a sheet file into a target DataSet, using the shared line-import
 * start and finish steps with a settlement-specific append of the sheet rows.
 */
#include "money/SettlementImport.h"

#include "common/sp_public_unit.h"
#include "platform/sheet/SheetReader.h"

LineImportOutcome ImportSettlementLines(const DocumentKind &kind, const QString &path, DataSet *target,
                                        QWidget *progressParent)
{
    LineImportOutcome outcome;
    SheetData sheet;
    int keep = 0;
    // When the start step fails, its outcome is returned unchanged; keep is filled here and handed
    // on to FinishLineImport.
    if (!StartLineImport(path, target, &sheet, &keep, &outcome, progressParent))
        return outcome;
    return FinishLineImport(sheet, keep, target, progressParent,
                            [&](const SheetRows &rows, QString *failure, const std::function<void()> &lineDone) {
                                return AppendSheetSettlementLines(kind, rows, target, failure, lineDone);
                            });
}

// ------------------------------------------------------------------ the dialog

LineImportOutcome SettlementImportDialog::RunImport(const QString &path)
{
    return ImportSettlementLines(kind(), path, target().lines, this);
}
