/*
 * Writes documents of any kind, each in one transaction. A new document gets the next number, and
 * its header and lines are inserted. An edited one has its pending line changes applied and its
 * header rewritten, only while still unapproved and not void. A deletion removes the lines and the
 * unapproved header. Before writing, OtherPartnerSource refuses lines taken from another partner's
 * source document, and each saved line marks its source documents used through SourceMarks. A
 * failure returns a user message plus the technical reason for the fault log; a success is
 * announced through DocumentNotices after the commit.
 */
#include "engine/DocumentSaver.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "common/DateFormats.h"
#include "common/sp_public_unit.h"
#include "engine/KindData.h"
#include "engine/DocumentNotices.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/faults/Faults.h"
#include "engine/NextDocumentNumber.h"

namespace {

QStringList TableColumns(const QString &table)
{
    QStringList columns;
    // The condition 1=2 never holds, so no rows are read and only the column names come back.
    const QSqlRecord rec = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(table)).record();
    for (int i = 0; i < rec.count(); ++i)
        columns << rec.fieldName(i);
    return columns;
}

// The header values the table has, in a fixed order.
void KeepTableColumns(const QString &table, QVariantMap *header)
{
    const QStringList columns = TableColumns(table);
    // Keys are matched to columns without regard to case, so dialog-only values are dropped and
    // the statements built from the map name only columns the table has.
    for (auto it = header->begin(); it != header->end();) {
        if (columns.contains(it.key(), Qt::CaseInsensitive))
            ++it;
        else
            it = header->erase(it);
    }
}

bool Run(QSqlQuery &q, const QVariantList &values, QString *error)
{
    // Binds by position, so values must follow the order of the statement's placeholders; on
    // failure error receives the driver's text.
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (q.exec())
        return true;
    if (error)
        *error = Db::ErrorText(q);
    return false;
}

// A line value as it is stored: quantities, prices and amounts rounded by
// their display masks, texts never null.
QVariant LineValue(const DataSet &lines, int row, const QString &field, DataSet::FieldKind kind)
{
    static const QStringList quantities = {QStringLiteral("sl"), QStringLiteral("qcsl"), QStringLiteral("kcsl"),
                                           QStringLiteral("pdsl"), QStringLiteral("sysl")};
    static const QStringList amounts = {QStringLiteral("je"), QStringLiteral("qcje"), QStringLiteral("kcje"),
                                        QStringLiteral("pdje"), QStringLiteral("syje")};
    const QVariant v = lines.valueAt(row, field);
    if (quantities.contains(field))
        return RoundQuantity(v.toDouble());
    if (field == QLatin1String("dj"))
        return RoundPrice(v.toDouble());
    if (amounts.contains(field))
        return RoundAmount(v.toDouble());
    // Only fields outside the numeric lists get here: a null text becomes an empty string, and
    // other kinds pass through unchanged, nulls included.
    if (kind == DataSet::FieldKind::Text)
        return v.isNull() ? QVariant(QStringLiteral("")) : QVariant(v.toString());
    return v;
}

DocumentSaveResult Failure(const QString &message, const QString &error)
{
    DocumentSaveResult r;
    r.message = message;
    // The technical reason goes to the fault log; the user sees the message.
    r.error = Fault::Technical(error);
    return r;
}

} // namespace

QVector<SourceMark> SourceMarks(const DocumentKind &kind)
{
    // One mark per route: the line's link to the source names a document of
    // the source's series.
    QVector<SourceMark> marks;
    // A kind without definition data has no marks, and a route whose source kind is unknown adds
    // none.
    const KindData *definition = FindKindData(kind.code);
    if (!definition)
        return marks;
    for (const SourceRoute &r : definition->routes) {
        const KindData *source = FindKindData(r.sourceKind);
        if (source)
            marks.push_back({r.linkField, source->series, source->headerTable(), r.flag});
    }
    return marks;
}

namespace DocumentSaver {

QString LineSaveError(const QString &spbh)
{
    return QStringLiteral("保存商品编号") + spbh + QStringLiteral("时出现错误!");
}

QString OtherPartnerSource(const DocumentKind &kind, const QString &partner, const DataSet &lines, QString *error)
{
    // Returns the first mismatch as a user message, or SaveFailed with error set when the look-up
    // itself fails, or empty when every checked line agrees or the kind has no definition.
    const KindData *definition = FindKindData(kind.code);
    if (!definition)
        return QString();
    const QString word = kind.partnerCodeTitle().chopped(2); // "供应商编号" -> "供应商"
    for (const SourceRoute &r : definition->routes) {
        const KindData *source = FindKindData(r.sourceKind);
        // Only routes that require the same partner, with a known source kind and a link field
        // present in the lines, are checked.
        if (!r.samePartner || !source || !lines.hasField(r.linkField))
            continue;
        // One statement per route, prepared once and run for each line that links to that source.
        QSqlQuery q(Db::Connection());
        if (!q.prepare(QStringLiteral("select wldwbh from %1 where djbh=?").arg(source->headerTable()))) {
            if (error)
                *error = q.lastError().text();
            return SaveFailed;
        }
        for (int row = 0; row < lines.recordCount(); ++row) {
            const QString number = lines.valueAt(row, r.linkField).toString();
            // Lines whose link does not begin with the source's series name no document of that
            // source and are skipped.
            if (!number.startsWith(source->series))
                continue;
            QString reason;
            if (!Run(q, {number}, &reason)) {
                if (error)
                    *error = reason;
                return SaveFailed;
            }
            // A source number with no stored header passes; partner codes are compared without
            // regard to case.
            if (q.next() && q.value(0).toString().compare(partner, Qt::CaseInsensitive) != 0)
                return definition->linkTitle(r.linkField) + number + QStringLiteral("的") + word + QStringLiteral("与本单据的")
                       + word + QStringLiteral("不一致!");
            // Releases the result so the same prepared statement can run for the next line.
            q.finish();
        }
    }
    return QString();
}

bool MarkSourceUsed(const DocumentKind &kind, const DataSet &lines, int row, QString *error)
{
    for (const SourceMark &m : SourceMarks(kind)) {
        const QString source = lines.valueAt(row, m.lineField).toString();
        if (!source.startsWith(m.prefix))
            continue;
        // Sets the route's flag to 'Y' on the source header this row names; an update changing no
        // row is not a failure, only a negative count is.
        if (Db::Change(QStringLiteral("update %1 set %2='Y' where djbh=?").arg(m.table, m.flag), {source}, error) < 0)
            return false;
    }
    return true;
}

DocumentSaveResult SaveNewDocument(const DocumentKind &kind, QVariantMap header, const DataSet &lines,
                                   const QDate &saveDate)
{
    // Any return before the commit leaves the guard uncommitted, so the header and any lines
    // already inserted are not kept.
    Db::TransactionGuard tx;
    if (!tx.started())
        return Failure(SaveFailed, Db::Connection().lastError().text());

    QString error;
    // The partner check runs before a number is drawn, so a refused save draws no number.
    const QString otherPartner = OtherPartnerSource(kind, header.value(QStringLiteral("wldwbh")).toString(), lines, &error);
    if (!otherPartner.isEmpty())
        return Failure(otherPartner, error);

    const NumberDraw draw = NextDocumentNumber(kind, saveDate);
    // firstDrawFailed picks the numbering message; any other draw failure reports the generic save
    // failure, both with the draw's technical error.
    if (!draw.ok)
        return Failure(draw.firstDrawFailed ? DocumentNumberFailureMessage : SaveFailed, draw.error);

    header.insert(QStringLiteral("djbh"), draw.code);
    // The save time is set here rather than taken from the dialog; both keys go in before
    // KeepTableColumns, so each survives only if the table has that column.
    header.insert(QStringLiteral("czrq"), QDateTime::currentDateTime().toString(DateFormats::DateTime));
    KeepTableColumns(kind.headerTable(), &header);
    QStringList names, marks;
    QVariantList values;
    // QVariantMap iterates in key order, so names, marks and values stay aligned entry by entry.
    for (auto it = header.cbegin(); it != header.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    {
        QSqlQuery q(Db::Connection());
        if (!q.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(kind.headerTable(), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))))
            || !Run(q, values, &error))
            return Failure(SaveFailed, error.isEmpty() ? q.lastError().text() : error);
    }

    // The lines: every field of the dialog's lines the table has, but its id.
    const QStringList tableColumns = TableColumns(kind.lineTable());
    QStringList lineFields;
    QVector<DataSet::FieldKind> lineKinds;
    for (const DataSet::Field &f : lines.fields()) {
        // The dialog's id and djbh are never written: id is left to the table and djbh is bound
        // first from the drawn number; fields the table lacks are dropped.
        if (f.name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0
            || f.name.compare(QLatin1String("djbh"), Qt::CaseInsensitive) == 0
            || !tableColumns.contains(f.name, Qt::CaseInsensitive))
            continue;
        lineFields << f.name;
        lineKinds << f.kind;
    }
    // One placeholder more than fields, for djbh: with fields sl and dj this gives insert into …
    // (djbh,sl,dj) values (?,?,?).
    QStringList lineMarks(lineFields.size() + 1, QStringLiteral("?"));
    QSqlQuery insertLine(Db::Connection());
    if (!insertLine.prepare(QStringLiteral("insert into %1 (djbh,%2) values (%3)")
                                .arg(kind.lineTable(), lineFields.join(QLatin1Char(',')),
                                     lineMarks.join(QLatin1Char(',')))))
        return Failure(SaveFailed, insertLine.lastError().text());
    for (int row = 0; row < lines.recordCount(); ++row) {
        // The line's key field value names the failing line in the message.
        const QString key = lines.valueAt(row, kind.lineKeyField()).toString();
        QVariantList lineValues{draw.code};
        for (int i = 0; i < lineFields.size(); ++i)
            lineValues << LineValue(lines, row, lineFields.at(i), lineKinds.at(i));
        // The row's sources are marked before the row is inserted; a failure of either aborts the
        // whole save with that line's error.
        if (!MarkSourceUsed(kind, lines, row, &error) || !Run(insertLine, lineValues, &error))
            return Failure(kind.lineSaveError(key), error);
    }

    if (!tx.commit(&error))
        return Failure(SaveFailed, error.isEmpty() ? Db::Connection().lastError().text() : error);
    // Announced only after a successful commit, with created true because the document is new.
    DocumentNotices::announce(DocumentNotice::Change::Saved, kind.code, draw.code, true);
    DocumentSaveResult r;
    r.ok = true;
    r.number = draw.code;
    return r;
}

DocumentSaveResult SaveEditedDocument(const DocumentKind &kind, const QString &djbh, QVariantMap header,
                                      DataSet &lines)
{
    Db::TransactionGuard tx;
    if (!tx.started())
        return Failure(SaveFailed, Db::Connection().lastError().text());

    QString error;
    const QString otherPartner = OtherPartnerSource(kind, header.value(QStringLiteral("wldwbh")).toString(), lines, &error);
    if (!otherPartner.isEmpty())
        return Failure(otherPartner, error);
    // Pending line changes are written inside this transaction; the change log is merged only
    // after the commit, further below, so a failed save does not merge it.
    if (!lines.applyUpdates(&error))
        return Failure(kind.linesSaveError(), error);
    // Every row is marked again, not only new ones.
    for (int row = 0; row < lines.recordCount(); ++row)
        if (!MarkSourceUsed(kind, lines, row, &error))
            return Failure(SaveFailed, error);

    // The header keeps its number; it is rewritten only while the stored
    // document is still unapproved and not void.
    header.remove(QStringLiteral("djbh"));
    // The header keeps its number, and czrq becomes the time of this edit.
    header.insert(QStringLiteral("czrq"), QDateTime::currentDateTime().toString(DateFormats::DateTime));
    KeepTableColumns(kind.headerTable(), &header);
    QStringList sets;
    QVariantList values;
    for (auto it = header.cbegin(); it != header.cend(); ++it) {
        sets << it.key() + QStringLiteral("=?");
        values << it.value();
    }
    values << djbh;
    QSqlQuery q(Db::Connection());
    if (!q.prepare(QStringLiteral("update %1 set %2 where djbh=? and sfsh='N' and sfzf='N'")
                       .arg(kind.headerTable(), sets.join(QLatin1Char(','))))
        || !Run(q, values, &error))
        return Failure(SaveFailed, error.isEmpty() ? q.lastError().text() : error);
    // The where clause changes no row when the stored document has been approved or voided
    // meanwhile; that counts as a failure, and the line changes above go back with the
    // transaction.
    if (q.numRowsAffected() != 1)
        return Failure(SaveFailed, QStringLiteral("document %1 is no longer an unapproved document").arg(djbh));

    if (!tx.commit(&error))
        return Failure(SaveFailed, error.isEmpty() ? Db::Connection().lastError().text() : error);
    lines.mergeChangeLog();
    DocumentNotices::announce(DocumentNotice::Change::Saved, kind.code, djbh);
    DocumentSaveResult r;
    r.ok = true;
    r.number = djbh;
    return r;
}

bool DeleteDocument(const DocumentKind &kind, const QString &djbh)
{
    bool done = false;
    {
        Db::TransactionGuard tx;
        // Lines go first and any count is accepted; exactly one unapproved header row must then be
        // deleted, or there is no commit and nothing is removed.
        done = tx.started()
               && Db::Change(QStringLiteral("delete from %1 where djbh=?").arg(kind.lineTable()), {djbh}) >= 0
               && Db::Change(QStringLiteral("delete from %1 where djbh=? and sfsh='N'").arg(kind.headerTable()),
                             {djbh})
                      == 1
               && tx.commit();
    }
    // The guard's scope has ended, and the announcement follows only a successful commit.
    if (done)
        DocumentNotices::announce(DocumentNotice::Change::Deleted, kind.code, djbh);
    return done;
}

} // namespace DocumentSaver
