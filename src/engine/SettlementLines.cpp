/*
 * Handles the lines of a money document, each naming one settled document. Fields sets the dataset
 * layout. Find reads the settled document, HasLineFor guards against adding it twice, and
 * AppendLine fills a new line from it. PostRule normalises and checks a line before each post, and
 * the message helpers build texts from the kind's words.
 */
#include "engine/SettlementLines.h"

#include <QSqlQuery>

#include "common/sp_public_unit.h"
#include "platform/db/Database.h"

namespace SettlementLines {

QVector<DataSet::Field> Fields(bool withId)
{
    using K = DataSet::FieldKind;
    QVector<DataSet::Field> f = {{QStringLiteral("djbh"), K::Text, 100}, {QStringLiteral("dh"), K::Text, 250},
                                 {QStringLiteral("rq"), K::Text, 0},     {QStringLiteral("ze"), K::Float, 0},
                                 {QStringLiteral("yje"), K::Float, 0},   {QStringLiteral("wje"), K::Float, 0},
                                 {QStringLiteral("bckje"), K::Float, 0}, {QStringLiteral("hsje"), K::Float, 0},
                                 {QStringLiteral("bz"), K::Text, 250}};
    // id goes last, only for the edit dialog's working copy.
    if (withId)
        f.push_back({QStringLiteral("id"), K::Integer, 0});
    return f;
}

bool Find(const DocumentKind &kind, const QString &number, SettledDocument *doc, bool *found, QString *error)
{
    *found = false;
    bool ok = false;
    // The table comes from kind.settledHeaderTable(); the number is bound, not spliced.
    QSqlQuery q = Db::Exec(QStringLiteral("select djbh, kdrq, ze, yje, sfsh, sfzf from %1 where djbh=? limit 1")
                               .arg(kind.settledHeaderTable()),
                           {number}, &ok, error);
    if (!ok)
        return false;
    // No row is not a failure: the function returns true with *found false and doc untouched.
    if (!q.next())
        return true;
    *found = true;
    doc->djbh = q.value(0).toString();
    doc->kdrq = q.value(1).toString();
    doc->ze = q.value(2).toDouble();
    doc->yje = q.value(3).toDouble();
    doc->sfsh = q.value(4).toString();
    doc->sfzf = q.value(5).toString();
    return true;
}

bool HasLineFor(const DataSet &lines, const QString &number)
{
    const int dh = lines.fieldIndex(QStringLiteral("dh"));
    // With no dh field the loop never runs and the answer is false. Case is ignored, so "cj01"
    // matches "CJ01".
    for (int row = 0; dh >= 0 && row < lines.recordCount(); ++row)
        if (lines.valueAt(row, dh).toString().compare(number, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

double OpenAmount(double ze, double yje)
{
    // Rounding each amount before subtracting makes the open amount the difference of the amounts
    // as the line shows them. The outer round clears floating-point remainders from the
    // subtraction.
    return RoundAmount(RoundAmount(ze) - RoundAmount(yje));
}

bool AppendLine(DataSet *lines, const SettledDocument &doc, QString *error)
{
    // wje can be negative: ze 100 and yje 120 give wje -20, and bckje is then set to 0.
    const double wje = OpenAmount(doc.ze, doc.yje);
    lines->append();
    lines->setValue(QStringLiteral("dh"), doc.djbh);
    lines->setValue(QStringLiteral("rq"), doc.kdrq);
    lines->setValue(QStringLiteral("ze"), RoundAmount(doc.ze));
    lines->setValue(QStringLiteral("yje"), RoundAmount(doc.yje));
    lines->setValue(QStringLiteral("wje"), wje);
    lines->setValue(QStringLiteral("bckje"), wje < 0 ? 0.0 : wje);
    lines->setValue(QStringLiteral("hsje"), 0.0);
    lines->setValue(QStringLiteral("bz"), QStringLiteral(""));
    // A refused post is cancelled, so lines does not keep a half-filled appended record.
    if (lines->post(error))
        return true;
    lines->cancel();
    return false;
}

QString PostRule(DataSet &line, const DocumentKind &kind, const QString &djbh)
{
    // These values are written before any refusal, so a refused line still carries the document's
    // number and the clamped amounts.
    line.setValue(QStringLiteral("djbh"), djbh);
    for (const char *field : {"ze", "yje", "wje"}) {
        const QString name = QString::fromLatin1(field);
        const double v = RoundAmount(line.value(name).toDouble());
        // Clamped rather than refused: -5 becomes 0.
        line.setValue(name, v < 0 ? 0.0 : v);
    }
    const double bckje = RoundAmount(line.value(QStringLiteral("bckje")).toDouble());
    if (bckje < 0)
        return NegativeAmountMessage(kind);
    line.setValue(QStringLiteral("bckje"), bckje);
    // Uses the already clamped wje. With wje 50, bckje 20 gives hsje 30, and bckje 80 gives -30,
    // stored as 0.
    const double hsje = RoundAmount(line.value(QStringLiteral("wje")).toDouble() - bckje);
    line.setValue(QStringLiteral("hsje"), hsje < 0 ? 0.0 : hsje);
    return QString();
}

QString NumberWord(const DocumentKind &kind)
{
    // For a settled word of "出货", this gives "出货单号".
    return kind.settledWord + QStringLiteral("单号");
}

QString NegativeAmountMessage(const DocumentKind &kind)
{
    return QStringLiteral("必须为不能小于零的小数类型的本次") + kind.settlingWord + QStringLiteral("款金额!");
}

QString DuplicateMessage(const DocumentKind &kind)
{
    // Joins the kind's name, the fixed text and NumberWord, for example "收款单中已经添加了这个出货单号,不能重复添加!".
    return kind.name + QStringLiteral("中已经添加了这个") + NumberWord(kind) + QStringLiteral(",不能重复添加!");
}

} // namespace SettlementLines
