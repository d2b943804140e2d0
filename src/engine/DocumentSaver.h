#pragma once
// Writing a document from its entry or edit dialog: the one transaction of
// "保存&S". The dialogs check what the user entered first; these functions
// only write, and either everything is stored or nothing is.
//
// A new document (SaveNewDocument):
//   lines naming a source of another partner refused (OtherPartnerSource),
//   the number drawn from the kind's series (NextDocumentNumber), the header
//   row inserted, then for each line from the first: the sources it names
//   marked as used (MarkSourceUsed), the line row inserted; commit. The
//   series row is updated inside the same transaction, so a failure gives
//   the number back.
// An edited document (SaveEditedDocument):
//   lines naming a source of another partner refused, the change log of the dialog's cached line dataset written back by id
//   (DataSet::applyUpdates), the sources named by the remaining lines marked,
//   the header row rewritten (only while the stored document is still
//   unapproved and not void); commit, and only then the change log is
//   forgotten. After a failure the log is kept whole, so that the next save
//   writes every change again.
//
// Every save, and a deletion, is announced (DocumentNotices) once it is
// committed.
//
// The header values are column -> value of the kind's header table; columns
// the table lacks are left out. czrq is set here; czybh and czyxm are the
// caller's (CurrentOperator).
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include "common/DocumentKind.h"

class DataSet;

struct DocumentSaveResult {
    bool ok = false;
    QString number;  // the document's number (drawn for a new document)
    QString message; // why not, shown by the caller: "生成单据编号时出现错误!", …
    QString error;   // technical reason
};

// How the save of a follow-on kind marks the documents its lines came from:
// a line whose `lineField` begins with `prefix` runs
// "update <table> set <flag>='Y' where djbh=<the line's value>".
struct SourceMark {
    QString lineField;
    QString prefix;
    QString table;
    QString flag;
};
// The kind's marks, one per route of its definition (none for the kinds that name
// no source).
QVector<SourceMark> SourceMarks(const DocumentKind &kind);

namespace DocumentSaver {

inline const QString SaveFailed = QStringLiteral("保存数据时出现错误!");
inline const QString Saved = QStringLiteral("数据保存成功!");

// "保存商品编号" + spbh + "时出现错误!"
QString LineSaveError(const QString &spbh);

// The refusal of a document whose lines name a source of another partner
// than `partner` (letter case ignored), on the routes that keep to the
// partner (SourceRoute::samePartner): for the first such line in line order
// the link's title, the source's number and "的供应商与本单据的供应商不一致!"
// ("进货单号CJ2405060001的供应商与本单据的供应商不一致!"). Empty when every line
// passes; a source that no longer exists names no partner and passes. A
// failed read refuses with SaveFailed and its technical reason in *error.
QString OtherPartnerSource(const DocumentKind &kind, const QString &partner, const DataSet &lines,
                           QString *error = nullptr);

// Marks the sources named by the line (row `row` of `lines`) inside the
// running transaction; false when a statement failed.
bool MarkSourceUsed(const DocumentKind &kind, const DataSet &lines, int row, QString *error = nullptr);

// Saves a new document: `header` without djbh and czrq, `lines` the dialog's
// lines (every row is inserted; quantities, prices and amounts - sl, dj, je
// and the count fields qcsl kcsl pdsl sysl, qcje kcje pdje syje - rounded by
// the display masks).
// saveDate overrides today's date for the number (tests).
DocumentSaveResult SaveNewDocument(const DocumentKind &kind, QVariantMap header, const DataSet &lines,
                                   const QDate &saveDate = QDate());

// Saves an edited document `djbh`: `lines` is the dialog's working copy with
// cached updates over the kind's line table (key id).
DocumentSaveResult SaveEditedDocument(const DocumentKind &kind, const QString &djbh, QVariantMap header,
                                      DataSet &lines);

// Deletes the unapproved document `djbh`: its lines and its header in one
// transaction, the header only while it is still unapproved. The number is
// not given back to the series. False when nothing was deleted.
bool DeleteDocument(const DocumentKind &kind, const QString &djbh);

} // namespace DocumentSaver
