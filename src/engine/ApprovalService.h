#pragma once
// Approving, unapproving and voiding a document of any kind.
//
// A document is saved Unapproved (sfsh 'N', sfzf 'N'); approving makes it
// take effect (Approved: sfsh 'Y'), unapproving takes the effect back and
// makes it editable again, voiding takes the effect back for good (Void:
// sfsh 'Y', sfzf 'Y'). What "the effect" is depends on the kind:
//   StatusOnly          nothing but the header;
//   WarehouseStock      each line's quantity into or out of the header's
//                       warehouse ckbh (ApplyStockMovement);
//   WarehouseTransfer   each line out of ckckbh, then into rkckbh;
//   StocktakingReplace  the counted quantities replace the warehouse's stock
//                       (unapproval and void put back the rows the
//                       approval replaced, only while the warehouse holds
//                       what the approval wrote: StocktakingRestore);
//   SettlementPaid      each line's settled amount bckje added to (taken off)
//                       yje of the shipment or purchase receipt it names.
//
// The stored document decides, never what a grid shows: Run reads the header
// and the lines from the database inside its one transaction, and writes the
// new state only from the state it read ("update … where djbh=? and sfsh='N'
// and sfzf='N'" must change exactly one row), so a second approval of the
// same document is refused however it is reached.
//
// The service shows no message and asks nothing: it returns the texts, the
// caller (DocumentCommands.h) shows them.
#include <QString>
#include <QVariantMap>

#include "common/DocumentKind.h"

struct ApprovalCheck {
    bool allowed = false;
    QString message;  // why not, when not allowed
    QString question; // what to ask before Run, when allowed
};

class ApprovalService {
public:
    // "没有要审核的数据!", "没有要反审的数据!", "没有要作废的数据!".
    static QString EmptyMessage(ApprovalAction action);
    // The state tests of a command on a header's flags, in their order; the
    // first refusal, or empty when the command may run. Approve is refused
    // by sfsh 'Y'; unapprove and void by sfsh 'N', then by sfzf 'Y'.
    static QString StateRefusal(ApprovalAction action, const QString &sfsh, const QString &sfzf);

    // Everything a command tests before its question, on the stored header:
    // it exists, its state allows the command, and no warehouse it moves has
    // an unapproved stocktaking (a stocktaking's approval is not tested; its
    // unapproval and void are, against the other stocktakings of its
    // warehouse, and are refused with StocktakingRestoreRefusedMessage once
    // its warehouse no longer holds what the approval wrote). A failed read
    // refuses with
    // "保存数据时出现错误!". When allowed, `question` is the kind's question
    // (money documents without lines ask the plain one).
    static ApprovalCheck Check(const DocumentKind &kind, ApprovalAction action, const QString &djbh);

    // Runs the command in one transaction: the header and the lines are read
    // again inside it and tested as Check does; then the effect, line by line
    // from the first to the last in id order, then the header's flag and
    // audit columns (approve: sfsh 'Y', shrbh, shrxm, shrq; unapprove: sfsh
    // 'N' and the approval columns emptied; void: sfzf 'Y', zfrbh, zfrxm,
    // zfrq), then the commit. The operator is CurrentOperator.
    // On failure everything is rolled back and `message` says why: a refusal
    // of the tests, the kind's line error ("保存商品编号" + spbh +
    // "时出现错误!") when a line's effect failed, "保存数据时出现错误!" for
    // anything else. `written` receives the header columns as now stored.
    // The change is announced (DocumentNotices) once it is committed.
    static bool Run(const DocumentKind &kind, ApprovalAction action, const QString &djbh, QString *message,
                    QVariantMap *written = nullptr);

    static const QString SaveFailed; // "保存数据时出现错误!"
};
