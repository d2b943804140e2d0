#include "documents/DocumentCommands.h"

#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "engine/ApprovalService.h"

bool RunApprovalCommand(const DocumentKind &kind, ApprovalAction action, DataSet *headers)
{
    if (!headers || !headers->isOpen() || headers->isEmpty() || headers->recNo() < 0) {
        Msg::Info(ApprovalService::EmptyMessage(action));
        return false;
    }
    // The row as the grid shows it first, then the stored header.
    const QString refusal = ApprovalService::StateRefusal(action, headers->text(QStringLiteral("sfsh")),
                                                          headers->text(QStringLiteral("sfzf")));
    if (!refusal.isEmpty()) {
        Msg::Info(refusal);
        return false;
    }
    const QString djbh = headers->text(QStringLiteral("djbh"));
    const ApprovalCheck check = ApprovalService::Check(kind, action, djbh);
    if (!check.allowed) {
        Msg::Info(check.message);
        return false;
    }
    if (!Msg::Ask(check.question))
        return false;
    QString message;
    QVariantMap written;
    if (!ApprovalService::Run(kind, action, djbh, &message, &written)) {
        Msg::Failure(message, ApprovalService::SaveFailed);
        return false;
    }
    ShowStoredValues(headers, written);
    return true;
}

// The dataset keeps its change in memory for a moment (cached) and then
// forgets the log, so nothing is written a second time.
void ShowStoredValues(DataSet *ds, const QVariantMap &values)
{
    if (!ds || ds->recNo() < 0)
        return;
    if (ds->isWindowActive()) { // a big list stays out of memory
        ds->setShownValues(values);
        return;
    }
    const bool cached = ds->cachedUpdates();
    ds->setCachedUpdates(true);
    ds->edit();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ds->setValue(it.key(), it.value());
    ds->post();
    if (!cached) {
        ds->mergeChangeLog();
        ds->setCachedUpdates(false);
    }
}

void DropStoredRow(DataSet *ds)
{
    if (!ds || ds->recNo() < 0)
        return;
    const bool cached = ds->cachedUpdates();
    ds->setCachedUpdates(true);
    ds->remove();
    if (!cached) {
        ds->mergeChangeLog();
        ds->setCachedUpdates(false);
    }
}
