#pragma once
// What a document list shows of a kind: the grid columns of its headers and
// lines, and the report objects its print fills. Derived from the kind and
// the columns its tables have, so every kind follows one rule.
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include "common/DocumentKind.h"
#include "platform/grid/DataSetModel.h"

class TfrReport;

// Header columns the list dataset never holds: the settled amount and the
// follow-on flags belong to the money documents and the follow-on saves.
const QStringList &HiddenHeaderColumns();

// The header grid DBGridEh1: the shown columns of the kind among `fields`
// (the header dataset's fields), titled and masked; footer "记录数" under
// the first column, the row count under the second, the sum under ze.
QVector<DBGridColumn> DocumentHeaderColumns(const DocumentKind &kind, const QStringList &fields);

// The lines grid DBGridEh2, two footer rows: "记录数" and the row count under
// the first column, "总计" and the sum under quantities, "总额" and the sum
// under amounts.
QVector<DBGridColumn> DocumentLineColumns(const DocumentKind &kind);

// Report objects of the print and the header field each one takes.
QVector<QPair<QString, QString>> DocumentPrintObjects(const DocumentKind &kind);
// Fills the report objects the kind's print takes from elsewhere than the
// header (KindDefinition::printExtras); a missing object is skipped.
void FillPrintExtras(const DocumentKind &kind, TfrReport *report);
// The line field whose total "Memo88" spells in capitals ("je"; "pdje" for
// stocktaking, "bckje" for money documents).
QString DocumentCapitalsField(const DocumentKind &kind);
