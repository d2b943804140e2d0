/*
 * Implements the customer staff block and the order dates block of the sales headers. The staff
 * block shows names in five boxes and keeps the matching codes in m_codes; both follow kStaff's
 * order and are written only through set. The staff come from the saved row on load, and from the
 * customer's sp_wldwb record both on a partner lookup and at checkEntries. values writes each code
 * and name column. The order dates block copies a source document's kdrq and fkqx into the panel's
 * date pickers.
 */
#include "sales/SalesHeaderBlocks.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QSqlQuery>

#include "common/DateFormats.h"
#include "common/TypedValues.h"
#include "documents/DocumentHeaderBlocks.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/Database.h"

namespace {

// Each entry gives a box's object name, its caption, and the code and name columns that feed it.
struct StaffField {
    const char *control;
    const char *caption;
    const char *codeColumn;
    const char *nameColumn;
};

// In the order of the boxes.
const StaffField kStaff[5] = {
    {"Edit31", "主任", "zrbh", "zrxm"},
    {"Edit32", "开发员", "kfybh", "kfyxm"},
    {"Edit33", "跟单员", "gdybh", "gdyxm"},
    {"Edit34", "业务员", "ywybh", "ywyxm"},
    {"Edit35", "所属部门", "bmbh", "bmmc"},
};

QString Text(const QVariantMap &row, const char *column)
{
    // A missing column gives an empty string.
    return row.value(QString::fromLatin1(column)).toString();
}

} // namespace

// ================================================================== customer staff

QLineEdit *CustomerStaffBlock::box(int i) const
{
    // i must lie between 0 and 4, in kStaff's order.
    QLineEdit *const boxes[5] = {Edit31, Edit32, Edit33, Edit34, Edit35};
    return boxes[i];
}

void CustomerStaffBlock::build()
{
    DocumentHeaderBlocks &p = panel();
    // A partly filled row is closed first, so the five staff boxes begin a row of their own.
    if (p.column() > 0)
        p.nextRow();
    QLineEdit **boxes[5] = {&Edit31, &Edit32, &Edit33, &Edit34, &Edit35};
    for (int i = 0; i < 5; ++i) {
        *boxes[i] = HeaderUi::Box(&p, kStaff[i].control, true);
        p.place(p.addCaption(QString::fromLatin1(kStaff[i].control), QString::fromUtf8(kStaff[i].caption)),
                *boxes[i]);
    }
}

void CustomerStaffBlock::set(int i, const QString &code, const QString &name)
{
    // The code and the shown name are changed together, which keeps m_codes in step with the
    // boxes.
    m_codes[i] = code;
    box(i)->setText(name);
}

void CustomerStaffBlock::clear()
{
    for (int i = 0; i < 5; ++i)
        set(i, QString(), QString());
}

void CustomerStaffBlock::load(const QVariantMap &row)
{
    for (int i = 0; i < 5; ++i)
        set(i, Text(row, kStaff[i].codeColumn), Text(row, kStaff[i].nameColumn));
}

bool CustomerStaffBlock::readFromCustomer(QString *error)
{
    // Without an Edit3 the customer counts as empty.
    const QString customer = panel().Edit3 ? panel().Edit3->text() : QString();
    if (!customer.isEmpty()) {
        bool ok = false;
        // The columns come in code/name pairs in kStaff's order, so staff i reads values 2i and
        // 2i+1; i=3 reads 6 and 7, ywybh and ywyxm.
        QSqlQuery q = Db::Exec(QStringLiteral("select zrbh, zrxm, kfybh, kfyxm, gdybh, gdyxm, ywybh, ywyxm, bmbh, bmmc "
                                              "from sp_wldwb where wldwbh=? limit 1"),
                               {customer}, &ok, error);
        if (ok && q.next()) {
            for (int i = 0; i < 5; ++i)
                set(i, q.value(2 * i).toString(), q.value(2 * i + 1).toString());
            return true;
        }
    }
    // No customer, no record, or a failed query all leave the staff empty.
    clear();
    return false;
}

void CustomerStaffBlock::partnerLookedUp(const QString &taxRate, const QString &settlement)
{
    Q_UNUSED(taxRate);
    Q_UNUSED(settlement);
    // Errors are dropped here; only checkEntries reports them.
    readFromCustomer(nullptr);
}

bool CustomerStaffBlock::checkEntries()
{
    // The partner block has accepted the customer (or its emptiness): the
    // staff are those his record holds now.
    QString error;
    // An empty customer or a missing record returns false without an error, and the save goes on
    // with empty staff; only a reported error refuses the save.
    if (!readFromCustomer(&error) && !error.isEmpty()) {
        refuse(error, nullptr);
        return false;
    }
    return true;
}

void CustomerStaffBlock::values(QVariantMap &v) const
{
    for (int i = 0; i < 5; ++i) {
        v.insert(QString::fromLatin1(kStaff[i].codeColumn), StoredText(m_codes[i]));
        v.insert(QString::fromLatin1(kStaff[i].nameColumn), StoredText(box(i)->text()));
    }
}

// ================================================================== order dates

void OrderDatesBlock::copySource(const QVariantMap &source)
{
    DocumentHeaderBlocks &p = panel();
    // Only the first 10 characters of kdrq are parsed; an unparsable date leaves DateTimePicker1
    // as it was.
    const QDate date = QDate::fromString(Text(source, "kdrq").left(10), DateFormats::ShortDate);
    if (p.DateTimePicker1 && date.isValid())
        p.DateTimePicker1->setDate(date);
    if (p.DateTimePicker3)
        p.DateTimePicker3->setValue(source.value(QStringLiteral("fkqx")));
}
