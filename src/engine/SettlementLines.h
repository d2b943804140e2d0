#pragma once
// The lines of a money receipt or payment (SettlementLine): each names one
// shipment (receipts) or purchase receipt (payments) - the settled
// document - with copies of its date, total, settled and open amounts taken
// when the line was added, the amount this document settles on it (bckje)
// and what stays open after it (hsje). Approving the money document adds
// bckje to the settled document's yje (ApprovalService.h, SettlementPaid).
//
// A line from a settled document (增行&Y, the open-amount picker): dh := its
// djbh as stored, rq := kdrq, ze and yje rounded by the amount mask, wje :=
// round(ze - yje), bckje := wje (0 when negative), hsje := 0, bz empty. The
// line import takes bckje from its sheet instead.
//
// Every post of a line (PostRule): djbh := the document's number; ze, yje,
// wje rounded, a negative one becomes 0; bckje rounded, a negative one is
// refused ("必须为不能小于零的小数类型的本次收款金额!", payments 付款) and the
// line stays in edit; hsje := round(wje - bckje), 0 when negative. bckje has
// no upper bound: above wje it leaves hsje 0.
//
// Nothing here compares the settled document's partner with the money
// document's, or keeps yje within the total: a document settled in full (or
// over) gives a line of 0.
#include <QString>
#include <QVector>

#include "common/DocumentKind.h"
#include "platform/db/DataSet.h"

// The settled document as a line needs it.
struct SettledDocument {
    QString djbh;
    QString kdrq;
    double ze = 0;
    double yje = 0;
    QString sfsh;
    QString sfzf;
};

namespace SettlementLines {

// The fields of the line dataset; the edit dialog's working copy adds id.
QVector<DataSet::Field> Fields(bool withId);

// Looks the settled document up by its number (letter case ignored).
// False when the read failed; *found tells whether there is one.
bool Find(const DocumentKind &kind, const QString &number, SettledDocument *doc, bool *found,
          QString *error = nullptr);

// Whether the lines already name this settled document (letter case ignored).
bool HasLineFor(const DataSet &lines, const QString &number);

// Appends and posts a line from the settled document (bckje := the open
// amount); false when the post was refused (the line is cancelled).
bool AppendLine(DataSet *lines, const SettledDocument &doc, QString *error = nullptr);

// The post rule; an empty text when the line may be posted, else the
// refusal.
QString PostRule(DataSet &line, const DocumentKind &kind, const QString &djbh);

// The open amount of a settled document as a line takes it: round(round(ze) -
// round(yje)).
double OpenAmount(double ze, double yje);

// Texts naming the settled documents ("出货单号" / "进货单号").
QString NumberWord(const DocumentKind &kind);
// "必须为不能小于零的小数类型的本次收款金额!"
QString NegativeAmountMessage(const DocumentKind &kind);
// "收款单中已经添加了这个出货单号,不能重复添加!"
QString DuplicateMessage(const DocumentKind &kind);

} // namespace SettlementLines
