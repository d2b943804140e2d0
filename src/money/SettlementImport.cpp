#include "money/SettlementImport.h"

#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "documents/LineImport.h"
#include "money/SettlementLines.h"
#include "platform/db/DataSet.h"
#include "platform/sheet/SheetReader.h"

LineImportOutcome ImportSettlementLines(const DocumentKind &kind, const QString &path, DataSet *target,
                                        QWidget *progressParent)
{
    const QString word = SettlementLines::NumberWord(kind) + QStringLiteral(":");
    const QString amountWord = QStringLiteral("本次") + kind.settlingWord + QStringLiteral("款金额");
    return RunLineImport(path, target, progressParent, [&](LineImportRun &run, const SheetData &sheet, int r) {
        const QString number = sheet.cell(r, 1);
        if (number.isEmpty())
            return LineImportRow::Passed;
        const QString amount = sheet.cell(r, 2);
        const QString remark = sheet.cell(r, 3);
        const auto refuse = [&run](const QString &reason) {
            run.refuse(reason);
            return LineImportRow::Stop;
        };
        if (SettlementLines::HasLineFor(*target, number))
            return refuse(word + number + QStringLiteral("已经在") + kind.name + QStringLiteral("中存在了!"));
        SettledDocument doc;
        bool found = false;
        if (!SettlementLines::Find(kind, number, &doc, &found)) {
            run.fail();
            return LineImportRow::Stop;
        }
        if (!found)
            return refuse(word + number + QStringLiteral("不存在!"));
        if (doc.sfsh == QLatin1String("N"))
            return refuse(word + number + QStringLiteral("还没有审核!"));
        if (doc.sfzf == QLatin1String("Y"))
            return refuse(word + number + QStringLiteral("已经被作废!"));
        double bckje = 0;
        if (!amount.isEmpty()) {
            if (!ParseDecimal(amount, &bckje))
                return refuse(amountWord + QStringLiteral("不是小数类型!"));
            if (bckje < 0)
                return refuse(amountWord + QStringLiteral("不能小于零!"));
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
            run.fail();
            return LineImportRow::Stop;
        }
        return LineImportRow::Appended;
    });
}

// ------------------------------------------------------------------ the dialog

LineImportOutcome SettlementImportDialog::RunImport(const QString &path)
{
    return ImportSettlementLines(kind(), path, target().lines, this);
}
