#pragma once
// The line import of money receipts and payments ("导入", Tsp_djdr_skd_frm /
// Tsp_djdr_fkd_frm): settlement lines read from the first worksheet of a
// workbook and appended to the lines of the entry or edit dialog that opened
// the import (its target); nothing is written to the database.
//
// Sheet: row 1 headings (never read); rows 2 .. the last used row, column 1
// the settled document's number (empty: the row is passed over; "记录数" ends
// the data), column 2 the amount settled now (empty: 0), column 3 the
// remark. Per row, in order: a formula without its result in one of the
// three columns "B列是没有计算结果的公式,…" (an empty text result is an
// empty cell; in a sheet of placeholders only in the remark), a number
// already among the lines (also from an earlier row)
// "已经在收款单中存在了!", no such document "不存在!", unapproved
// "还没有审核!", void "已经被作废!" - each after "Excel表的第<r>行:出货单号:<n>";
// an amount that is no number, or a date or a time, "本次收款金额不是小数类型!",
// below zero "本次收款金额不能小于零!" after "Excel表的第<r>行:". A line
// takes the stored number, the document's date, total, settled and open
// amounts (as a line added by number) and the sheet's amount, and is posted
// by the dialog's line rule. The first refusal, or any error
// ("导入数据时出现错误!"), removes every line the run appended; success says
// "数据导入成功!". The partner of the settled documents is not compared, and
// settled documents are taken.
#include "documents/LineImport.h"
#include "documents/LineImportDialog.h"

class DataSet;
class QWidget;

LineImportOutcome ImportSettlementLines(const DocumentKind &kind, const QString &path, DataSet *target,
                                        QWidget *progressParent = nullptr);

// The import dialog of the document framework (LineImportDialog.h), reading
// settlement lines.
class SettlementImportDialog : public DocumentLineImportDialog {
    Q_OBJECT
public:
    explicit SettlementImportDialog(const DocumentKind &kind, QWidget *parent = nullptr)
        : DocumentLineImportDialog(kind, parent)
    {
    }

protected:
    LineImportOutcome RunImport(const QString &path) override;
};
