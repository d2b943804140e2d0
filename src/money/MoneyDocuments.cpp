/*
 * Gives the money list its print: after the standard fill, a print whose ClientDataSet1 holds no
 * records hides its settlement lines and spells the header total.
 */
#include "money/MoneyDocuments.h"

#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/report/TfrReport.h"

MoneyListWindow::MoneyListWindow(const DocumentKind &kind, QWidget *parent) : DocumentListWindow(kind, parent) {}

void MoneyListWindow::FillReport(TfrReport *report)
{
    DocumentListWindow::FillReport(report);
    if (ClientDataSet1->recordCount() > 0)
        return;
    HideSettlementLinesInPrint(report);
    // Memo88 gets the rounded ze of the current ADOQuery1 row only while that query is open and on
    // a row.
    if (TfrObject *o = report->FindObject(QStringLiteral("Memo88")))
        if (ADOQuery1->isOpen() && ADOQuery1->recNo() >= 0)
            o->SetText(AmountToChineseCapitals(RoundAmount(ADOQuery1->number(QStringLiteral("ze")))));
}
