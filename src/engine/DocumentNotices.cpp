/*
 * Turns committed document changes into signals of the single notifier. Announce wraps the change
 * in a DocumentNotice and hands a callback to Db::AfterCommit, which later calls send on the
 * instance. Send emits the signal that matches the change and then changed for every notice, so a
 * listener may connect to either kind.
 */
#include "engine/DocumentNotices.h"

#include "platform/db/Database.h"

DocumentNotice::Change ChangeOf(ApprovalAction action)
{
    switch (action) {
    case ApprovalAction::Approve: return DocumentNotice::Change::Approved;
    case ApprovalAction::Unapprove: return DocumentNotice::Change::Unapproved;
    case ApprovalAction::Void: return DocumentNotice::Change::Voided;
    }
    // Reached only for a value outside the three actions; such a value is announced as an
    // approval.
    return DocumentNotice::Change::Approved;
}

DocumentNotices &DocumentNotices::instance()
{
    static DocumentNotices notices;
    return notices;
}

void DocumentNotices::announce(const DocumentNotice &notice)
{
    // The notice is captured by value, so the deferred callback still holds it after the caller's
    // variables are gone.
    Db::AfterCommit([notice] { instance().send(notice); });
}

void DocumentNotices::announce(DocumentNotice::Change change, const QString &kindCode, const QString &number,
                               bool created)
{
    DocumentNotice notice;
    notice.change = change;
    notice.kindCode = kindCode;
    notice.number = number;
    notice.created = created;
    announce(notice);
}

void DocumentNotices::send(const DocumentNotice &notice)
{
    switch (notice.change) {
    case DocumentNotice::Change::Saved: Q_EMIT saved(notice.kindCode, notice.number, notice.created); break;
    case DocumentNotice::Change::Approved: Q_EMIT approved(notice.kindCode, notice.number); break;
    case DocumentNotice::Change::Unapproved: Q_EMIT unapproved(notice.kindCode, notice.number); break;
    case DocumentNotice::Change::Voided: Q_EMIT voided(notice.kindCode, notice.number); break;
    case DocumentNotice::Change::Deleted: Q_EMIT deleted(notice.kindCode, notice.number); break;
    }
    Q_EMIT changed(notice);
}
