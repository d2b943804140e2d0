#pragma once
// The one notifier of committed document changes. The engine announces every
// change it has committed - a document saved (new or edited), approved,
// unapproved, voided or deleted - with the kind's code and the document's
// number; windows showing documents (the kinds' lists, the source pickers)
// listen and read again or move to the document. No window reads or writes
// another window's rows to learn of a change.
//
// A notice is sent only once the change is committed (Db::AfterCommit): a
// change made inside a caller's larger transaction is announced when that
// transaction commits, and never when it is rolled back. Notices are sent on
// the thread of the database connection, the program's main thread.
#include <QMetaType>
#include <QObject>
#include <QString>

#include "common/DocumentKind.h"

struct DocumentNotice {
    enum class Change { Saved, Approved, Unapproved, Voided, Deleted };
    Change change = Change::Saved;
    QString kindCode; // DocumentKind::code: "cgzh"
    QString number;   // djbh
    bool created = false; // Saved: a new document (else an edited one)
};
Q_DECLARE_METATYPE(DocumentNotice)

// What an approval command is announced as.
DocumentNotice::Change ChangeOf(ApprovalAction action);

class DocumentNotices : public QObject {
    Q_OBJECT
public:
    // The program's notifier.
    static DocumentNotices &instance();

    // Sends `notice` once the change is committed (at once outside a
    // transaction). Called by the engine's services after their commit.
    static void announce(const DocumentNotice &notice);
    static void announce(DocumentNotice::Change change, const QString &kindCode, const QString &number,
                         bool created = false);

Q_SIGNALS:
    // Every notice, whatever it says.
    void changed(const DocumentNotice &notice);
    // The same notices by what happened.
    void saved(const QString &kindCode, const QString &number, bool created);
    void approved(const QString &kindCode, const QString &number);
    void unapproved(const QString &kindCode, const QString &number);
    void voided(const QString &kindCode, const QString &number);
    void deleted(const QString &kindCode, const QString &number);

private:
    DocumentNotices() = default;
    void send(const DocumentNotice &notice);
};
