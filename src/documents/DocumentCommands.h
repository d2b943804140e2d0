#pragma once
// The approve, unapprove and void commands as a window runs them on its
// header dataset: the tests on the current row, the tests on the stored
// header (ApprovalService::Check), the question, the command
// (ApprovalService::Run) and its messages. The document lists and the
// source-document pickers share them.
//
// The row is then changed in place to what was stored, so the grid shows the
// new state and colour at once; the dataset is not reloaded.
#include <QVariantMap>

#include "common/DocumentKind.h"

class DataSet;

// True when the command ran; false when it was refused, not confirmed or
// failed (after its message).
bool RunApprovalCommand(const DocumentKind &kind, ApprovalAction action, DataSet *headers);
inline bool ApproveDocument(const DocumentKind &kind, DataSet *headers)
{
    return RunApprovalCommand(kind, ApprovalAction::Approve, headers);
}
inline bool UnapproveDocument(const DocumentKind &kind, DataSet *headers)
{
    return RunApprovalCommand(kind, ApprovalAction::Unapprove, headers);
}
inline bool VoidDocument(const DocumentKind &kind, DataSet *headers)
{
    return RunApprovalCommand(kind, ApprovalAction::Void, headers);
}

// Shows values already stored in the database in the current row of a
// dataset that writes directly, without writing them again.
void ShowStoredValues(DataSet *ds, const QVariantMap &values);
// Drops the current row of such a dataset (already deleted in the database).
void DropStoredRow(DataSet *ds);
