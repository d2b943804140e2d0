#include "money/SettlementImport.h"

#include <QCoreApplication>
#include <memory>

#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "documents/LineImport.h"
#include "money/SettlementLines.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/sheet/SheetReader.h"
#include "reference/MasterImport.h"

LineImportOutcome ImportSettlementLines(const DocumentKind &kind, const QString &path, DataSet *target,
                                        QWidget *progressParent)
{
    LineImportOutcome outcome;
    SheetData sheet;
    int keep = 0;
    if (!StartLineImport(path, target, &sheet, &keep, &outcome, progressParent))
        return outcome;
    const int rows = sheet.rowCount();

    auto progress = std::make_unique<Tsp_jd_frm>(progressParent);
    progress->ProgressBar1->setRange(0, rows - 1);
    progress->ProgressBar1->setValue(0);
    progress->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const QString word = SettlementLines::NumberWord(kind) + QStringLiteral(":");
    const QString amountWord = QStringLiteral("本次") + kind.settlingWord + QStringLiteral("款金额");
    QString failure;
    int appended = 0;
    for (int r = 2; r <= rows; ++r) {
        const QString number = sheet.cell(r, 1);
        if (number == ImportMsg::StopRow)
            break;
        if (number.isEmpty())
            continue;
        const QString amount = sheet.cell(r, 2);
        const QString remark = sheet.cell(r, 3);
        const auto refuse = [&](const QString &reason) {
            failure = LineImportMsg::RowMessage(r, reason);
            outcome.status = LineImportOutcome::Refused;
            outcome.failedRow = r;
        };
        if (SettlementLines::HasLineFor(*target, number)) {
            refuse(word + number + QStringLiteral("已经在") + kind.name + QStringLiteral("中存在了!"));
            break;
        }
        SettledDocument doc;
        bool found = false;
        if (!SettlementLines::Find(kind, number, &doc, &found)) {
            failure = ImportMsg::Failed;
            outcome.status = LineImportOutcome::Failed;
            outcome.failedRow = r;
            break;
        }
        if (!found) {
            refuse(word + number + QStringLiteral("不存在!"));
            break;
        }
        if (doc.sfsh == QLatin1String("N")) {
            refuse(word + number + QStringLiteral("还没有审核!"));
            break;
        }
        if (doc.sfzf == QLatin1String("Y")) {
            refuse(word + number + QStringLiteral("已经被作废!"));
            break;
        }
        double bckje = 0;
        if (!amount.isEmpty()) {
            if (!ParseDecimal(amount, &bckje)) {
                refuse(amountWord + QStringLiteral("不是小数类型!"));
                break;
            }
            if (bckje < 0) {
                refuse(amountWord + QStringLiteral("不能小于零!"));
                break;
            }
        }
        const double wje = SettlementLines::OpenAmount(doc.ze, doc.yje);
        target->append();
        target->setValue(QStringLiteral("dh"), doc.djbh);
        target->setValue(QStringLiteral("rq"), doc.kdrq);
        target->setValue(QStringLiteral("ze"), RoundAmount(doc.ze));
        target->setValue(QStringLiteral("yje"), RoundAmount(doc.yje));
        target->setValue(QStringLiteral("wje"), wje);
        target->setValue(QStringLiteral("bckje"), bckje);
        target->setValue(QStringLiteral("hsje"), RoundAmount(wje - bckje));
        target->setValue(QStringLiteral("bz"), remark);
        if (!target->post()) {
            target->cancel();
            failure = ImportMsg::Failed;
            outcome.status = LineImportOutcome::Failed;
            outcome.failedRow = r;
            break;
        }
        ++appended;
        progress->ProgressBar1->StepIt();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    progress.reset();
    if (!failure.isEmpty()) {
        Msg::Info(failure);
        TruncateDataSet(keep, target);
        return outcome;
    }
    outcome.status = LineImportOutcome::Imported;
    outcome.appended = appended;
    Msg::Info(ImportMsg::Succeeded);
    return outcome;
}

// ------------------------------------------------------------------ the dialog

LineImportOutcome SettlementImportDialog::RunImport(const QString &path)
{
    return ImportSettlementLines(kind(), path, TargetLineDataSet, this);
}
