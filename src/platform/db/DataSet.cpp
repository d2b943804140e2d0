/*
 * Holds the rows of one SQL query and lets views read, move through, edit, sort and write them
 * back. A result is either loaded into memory (m_rows, with one RowInfo per row holding a serial
 * and its inserted and modified flags) or, for a large windowed result, copied into a temporary
 * snapshot table and read in 200-row pages through Window. Moving through the rows keeps a current
 * row and the bof and eof flags. Edits go to an edit buffer; post then either writes to the update
 * table at once or, when cached, records the change in a change log that applyUpdates writes
 * later. append, edit and remove first turn a windowed result into loaded rows with leaveWindow,
 * and sorting reorders the loaded rows or builds an order table in SQL.
 */
#include "platform/db/DataSet.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <algorithm>
#include <numeric>

#include <sqlite3.h>

#include "platform/db/Database.h"
#include "platform/faults/Faults.h"

namespace {

// Puts the rows and their bookkeeping in the order `idx` gives (each index once).
template <class Info>
void TakeInOrder(QVector<QVector<QVariant>> &rows, QVector<Info> &info, const QVector<int> &idx)
{
    // Rows are moved out of the old vector, not copied, so each index must appear once. For
    // example, idx {2,0,1} puts the old row 2 first.
    QVector<QVector<QVariant>> orderedRows;
    QVector<Info> orderedInfo;
    orderedRows.reserve(idx.size());
    orderedInfo.reserve(idx.size());
    for (int i : idx) {
        orderedRows.push_back(std::move(rows[i]));
        orderedInfo.push_back(info.at(i));
    }
    rows = std::move(orderedRows);
    info = std::move(orderedInfo);
}

DataSet::FieldKind kindFromDeclared(const char *decl, QMetaType::Type qtType)
{
    if (decl) {
        // Declared types are matched without regard to case: DATE, DATETIME and TIMESTAMP only as
        // whole words, the others as parts of the name, in this order. So "BIGINT" gives Integer,
        // "VARCHAR(20)" gives Text, and "POINT" gives Integer because INT is checked first;
        // "DECIMAL" matches none of them and falls through to the Qt type.
        const QByteArray d = QByteArray(decl).toUpper();
        if (d == "DATE")
            return DataSet::FieldKind::Date;
        if (d == "DATETIME" || d == "TIMESTAMP")
            return DataSet::FieldKind::DateTime;
        if (d.contains("INT"))
            return DataSet::FieldKind::Integer;
        if (d.contains("REAL") || d.contains("FLOA") || d.contains("DOUB") || d.contains("NUMERIC"))
            return DataSet::FieldKind::Float;
        if (d.contains("CHAR") || d.contains("TEXT") || d.contains("CLOB"))
            return DataSet::FieldKind::Text;
    }
    // Used when there is no declared type or it is not recognised: Int and LongLong count as
    // Integer, Double as Float, and every other Qt type, including unknown, as Text.
    switch (qtType) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return DataSet::FieldKind::Integer;
    case QMetaType::Double:
        return DataSet::FieldKind::Float;
    default:
        return DataSet::FieldKind::Text;
    }
}

// Values as stored: numbers stay numbers, dates stay ISO text.
QVariant storedValue(const QVariant &v, DataSet::FieldKind kind)
{
    if (v.isNull())
        return v;
    switch (kind) {
    case DataSet::FieldKind::Integer:
        // Only text that parses as a number is converted. For an Integer field "12" becomes the
        // number 12, while "12a" stays text; Text, Date and DateTime values pass through
        // unchanged.
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const qlonglong n = v.toString().toLongLong(&ok);
            return ok ? QVariant(n) : v;
        }
        return v;
    case DataSet::FieldKind::Float:
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const double d = v.toString().toDouble(&ok);
            return ok ? QVariant(d) : v;
        }
        return v;
    default:
        return v;
    }
}

int compareValues(const QVariant &a, const QVariant &b)
{
    const bool an = a.isNull(), bn = b.isNull();
    // A null sorts before every non-null value, and two nulls compare equal.
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const auto numeric = [](const QVariant &v) {
        const int t = v.typeId();
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double
               || t == QMetaType::UInt || t == QMetaType::ULongLong;
    };
    // Two numbers compare as doubles, so 9 comes before 10. Any other pair compares as text
    // without regard to case, where "10" comes before "9".
    if (numeric(a) && numeric(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

// The Qt type a column without a declared type gets from its first value,
// as the driver decides it for a query's record.
QMetaType::Type typeOfFirstValue(const QVariant &v)
{
    // A null first value gives UnknownType, which kindFromDeclared turns into Text.
    if (v.isNull())
        return QMetaType::UnknownType;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QMetaType::Int;
    case QMetaType::Double:
        return QMetaType::Double;
    default:
        return QMetaType::QString;
    }
}

// "c3": the snapshot's column of field 3.
QString windowColumn(int field)
{
    return QStringLiteral("c%1").arg(field);
}

// A new table of snapshot rowids (column r) whose own rowid is the position
// shown (from 1), filled by `select` giving the rowids in that order. Its
// name, or empty on failure (nothing left behind).
QString NewOrderTable(const QString &select, const QVariantList &params, QString *error)
{
    // The counter is shared by every DataSet, so each order table gets a name not used before in
    // this process.
    static quint64 serial = 0;
    const QString table = QStringLiteral("sp_window_order_%1").arg(++serial);
    if (Db::Change(QStringLiteral("create temp table %1 (r integer)").arg(table), {}, error) < 0)
        return QString();
    // When the fill fails, the new table is dropped again and an empty name tells the caller to
    // stop.
    if (Db::Change(QStringLiteral("insert into temp.%1 (r) ").arg(table) + select, params, error) < 0) {
        Db::Change(QStringLiteral("drop table if exists temp.%1").arg(table));
        return QString();
    }
    return table;
}
} // namespace

// The snapshot of a windowed result: the rows in query order in a table of
// the connection's temporary database (rowid 1 is row 0), the sorted order
// as a second table of those rowids, and the pages read lately.
struct DataSet::Window {
    static constexpr int PageRows = 200;
    static constexpr int Pages = 8; // the rows on screen and a margin around them

    // Name of the snapshot table, without the temp. prefix.
    QString table;
    QString order; // empty: query order
    // The snapshot's rowids are the positions in query order (from 1); once
    // a row is taken out they are not, and an order table is always kept.
    bool dense = true;
    // Rows in the snapshot as shown. appendShownRow and removeShownRowAt keep it in step.
    int count = 0;
    int columns = 0;
    // ConnectionSerial at the time the snapshot was made; alive compares against it.
    quint64 connection = 0;

    // A cached page: index -1 marks a free slot, and used is the clock value of its last read, so
    // the slot with the lowest value is the one reused.
    struct Page {
        int index = -1;
        quint64 used = 0;
        QVector<QVector<QVariant>> rows;
    };
    QVector<Page> pages = QVector<Page>(Pages);
    quint64 clock = 0;
    int last = 0; // the slot read last: rows are mostly read near each other

    // The snapshot is gone with the connection that made it.
    bool alive() const { return Db::IsOpen() && Db::ConnectionSerial() == connection; }

    // The rows from..to (inclusive) in the order shown; with positions, also
    // each row's place in the query's order (from 0).
    bool read(int from, int to, QVector<QVector<QVariant>> *out, QString *error,
              QVector<qint64> *positions = nullptr) const
    {
        if (!alive()) {
            *error = QStringLiteral("the rows of this list are no longer available");
            return false;
        }
        // Rowids count from 1, so shown positions from..to are asked for as from+1..to+1. With an
        // order table, the order table's own rowid is the shown position and its r names the
        // snapshot row.
        const QString sql =
            order.isEmpty()
                ? QStringLiteral("select *, rowid from temp.%1 where rowid between ? and ? order by rowid").arg(table)
                : QStringLiteral("select t.*, t.rowid from temp.%1 o cross join temp.%2 t on t.rowid = o.r "
                                 "where o.rowid between ? and ? order by o.rowid")
                      .arg(order, table);
        bool ok = false;
        // The last column read is the snapshot rowid, which read turns into a place in query
        // order.
        QSqlQuery q = Db::Exec(sql, {from + 1, to + 1}, &ok, error);
        if (!ok)
            return false;
        out->clear();
        out->reserve(to - from + 1);
        if (positions) {
            positions->clear();
            positions->reserve(to - from + 1);
        }
        while (q.next()) {
            QVector<QVariant> row(columns);
            for (int i = 0; i < columns; ++i)
                row[i] = q.value(i);
            out->push_back(std::move(row));
            // The snapshot rowid less one. While the snapshot is dense this is the row's place in
            // query order.
            if (positions)
                positions->push_back(q.value(columns).toLongLong() - 1);
        }
        return true;
    }

    // Marks every page empty so the next read fetches it again. It is called whenever the shown
    // order or the set of rows changes.
    void forget()
    {
        for (Page &p : pages) {
            p.index = -1;
            p.rows.clear();
        }
    }

    int rowsInMemory() const
    {
        int n = 0;
        for (const Page &p : pages)
            n += p.index >= 0 ? int(p.rows.size()) : 0;
        return n;
    }

    // A snapshot whose connection has been replaced is not dropped here, because its temp tables
    // are not on the current connection.
    void drop()
    {
        if (!alive())
            return;
        if (!order.isEmpty())
            Db::Change(QStringLiteral("drop table if exists temp.%1").arg(order));
        Db::Change(QStringLiteral("drop table if exists temp.%1").arg(table));
    }
};

DataSet::DataSet(QObject *parent) : QObject(parent) {}

// Both the current snapshot and one kept by open are dropped.
DataSet::~DataSet()
{
    dropWindow();
    dropRetired();
}

void DataSet::setSql(const QString &sql)
{
    m_sql = sql;
}

void DataSet::fail(QString *error, const QString &text)
{
    m_lastError = text;
    if (error)
        *error = text;
}

bool DataSet::runQuery(QString *error, QVector<QVector<QVariant>> *out)
{
    bool ok = false;
    QString err;
    QSqlQuery q = Db::Exec(m_sql, m_params, &ok, &err);
    if (!ok) {
        fail(error, err);
        return false;
    }
    const QSqlRecord rec = q.record();
    QVector<Field> fields;
    fields.reserve(rec.count());
    sqlite3_stmt *stmt = nullptr;
    // The SQLite statement handle is used only when the driver hands one over; with any other
    // driver, decl stays null and the Qt type decides.
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
        stmt = *static_cast<sqlite3_stmt *const *>(h.data());
    for (int i = 0; i < rec.count(); ++i) {
        Field f;
        f.name = rec.fieldName(i);
        const char *decl = stmt ? sqlite3_column_decltype(stmt, i) : nullptr;
        const FieldKind driverKind = kindFromDeclared(decl, QMetaType::Type(rec.field(i).metaType().id()));
        // A column without a declared type, such as an expression, takes the kind set in
        // m_kindOfUndeclared under its lower-case name, or else the kind from the driver's Qt
        // type.
        f.kind = decl ? driverKind : m_kindOfUndeclared.value(f.name.toLower(), driverKind);
        fields << f;
    }
    QVector<QVector<QVariant>> rows;
    const int n = rec.count();
    while (q.next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i)
            row[i] = q.value(i);
        rows.push_back(std::move(row));
    }
    // Fields change only after the whole query has been read, so a failed query leaves the old
    // fields in place.
    setFields(fields);
    *out = std::move(rows);
    return true;
}

void DataSet::replaceRows(QVector<QVector<QVariant>> rows, State state, std::unique_ptr<Window> window)
{
    dropWindow();
    m_win = std::move(window);
    m_rows = std::move(rows);
    m_info.resize(m_rows.size());
    // Serials are handed out in row order, so the order of serials is the query's order;
    // setSort("") sorts by them to restore it.
    for (auto &info : m_info)
        info = RowInfo{m_nextSerial++, false, false};
    m_deleted.clear();
    m_originals.clear();
    m_editBuffer.clear();
    m_editRow = -1;
    m_sorted = false;
    m_state = state;
    // A stored sort is applied again to loaded rows only. A windowed result builds its own order
    // table in openWindowed.
    if (state != State::Inactive && !m_sort.isEmpty() && !m_win)
        applySort();
    setCurrent(recordCount() == 0 ? -1 : 0);
    // While controls are disabled, reset is only noted and is sent by enableControls; stateChanged
    // is always sent.
    if (m_disable > 0)
        m_pendingReset = true;
    else
        Q_EMIT reset();
    Q_EMIT stateChanged();
}

void DataSet::dropRetired()
{
    if (!m_retired)
        return;
    m_retired->drop();
    m_retired.reset();
}

void DataSet::dropWindow()
{
    if (!m_win)
        return;
    m_win->drop();
    m_win.reset();
}

// Returns false for "not handled, load the ordinary way" and true for "handled", with *failed set
// when that handling failed. There is no windowed open without a native SQLite handle or inside a
// transaction.
bool DataSet::openWindowed(QString *error, bool *failed)
{
    *failed = false;
    sqlite3 *handle = Db::NativeHandle();
    if (!handle || Db::InTransaction())
        return false;

    // The query's columns and declared types, read without running it. A
    // statement that is not one read-only query opens as always.
    const QByteArray utf8 = m_sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(handle, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        return false; // the ordinary open reports the error
    }
    const int n = sqlite3_column_count(stmt);
    const bool readOnly = sqlite3_stmt_readonly(stmt) != 0;
    QStringList names;
    QVector<QByteArray> declared;
    for (int i = 0; i < n; ++i) {
        // Double quotes are taken out of the column names the statement reports.
        names << QString::fromUtf8(sqlite3_column_name(stmt, i)).remove(QLatin1Char('"'));
        const char *decl = sqlite3_column_decltype(stmt, i);
        declared << (decl ? QByteArray(decl) : QByteArray());
    }
    sqlite3_finalize(stmt);
    // Text after the first statement, trailing semicolons aside, means several statements. Those,
    // and statements that write or give no columns, are loaded the ordinary way.
    QByteArray rest = tail ? QByteArray(tail).trimmed() : QByteArray();
    while (rest.startsWith(';'))
        rest = rest.mid(1).trimmed();
    if (n == 0 || !readOnly || !rest.isEmpty())
        return false;

    // The counter is shared by every DataSet, so the snapshot names do not collide on one
    // connection.
    static quint64 serial = 0;
    auto win = std::make_unique<Window>();
    win->table = QStringLiteral("sp_window_%1").arg(++serial);
    win->columns = n;
    win->connection = Db::ConnectionSerial();
    QStringList columns;
    for (int i = 0; i < n; ++i)
        columns << windowColumn(i); // no declared type: values are kept as the query gives them
    QString err;
    // The snapshot's columns are named c0, c1, … after the field positions, not after the query's
    // column names.
    if (Db::Change(QStringLiteral("create temp table %1 (%2)").arg(win->table, columns.join(QLatin1Char(','))), {},
                   &err)
        < 0)
        return false;
    bool ok = false;
    // The query's rows are copied into the snapshot with "insert into … select", bound with the
    // same parameters, so the query is not read row by row here.
    QSqlQuery copy = Db::Exec(QStringLiteral("insert into temp.%1 ").arg(win->table) + m_sql, m_params, &ok, &err);
    if (!ok) {
        win->drop();
        return false; // e.g. a query form an insert cannot take: opened as always
    }
    // The number of rows copied is the row count of the result.
    win->count = copy.numRowsAffected();
    copy.finish();

    // Small results are loaded as always; the first rows tell the types of
    // columns without a declared one, as the driver reads them.
    QVector<QVector<QVariant>> rows;
    // Given a threshold of 500 as an example: 300 rows are all read and loaded as an ordinary
    // result, while 5000 rows read only positions 0 to 199 to fill page 0 and to learn the column
    // types.
    const int first = win->count <= m_windowThreshold ? win->count : qMin(win->count, int(Window::PageRows));
    if (first > 0 && !win->read(0, first - 1, &rows, &err)) {
        win->drop();
        fail(error, err);
        *failed = true;
        return true;
    }
    QVector<Field> fields;
    for (int i = 0; i < n; ++i) {
        Field f;
        f.name = names.at(i);
        // Only the first row's value decides the type of a column without a declared type. A null
        // there gives Text unless m_kindOfUndeclared names the column.
        const QMetaType::Type t = rows.isEmpty() ? QMetaType::UnknownType : typeOfFirstValue(rows.first().at(i));
        const char *decl = declared.at(i).isNull() ? nullptr : declared.at(i).constData();
        f.kind = decl ? kindFromDeclared(decl, t) : m_kindOfUndeclared.value(f.name.toLower(), kindFromDeclared(nullptr, t));
        fields << f;
    }
    setFields(fields);
    // A result at or below the threshold leaves no snapshot behind.
    if (win->count <= m_windowThreshold) {
        win->drop();
        replaceRows(std::move(rows), State::Browse);
        return true;
    }
    // Page 0 starts out holding the rows already read, stamped as used.
    win->pages[0].index = 0;
    win->pages[0].used = ++win->clock;
    win->pages[0].rows = std::move(rows);
    if (!m_sort.isEmpty() && !buildWindowOrder(*win, m_sort, &err))
        m_sort.clear(); // as a sort of loaded rows drops what it cannot apply
    // m_rows stays empty, and every read goes through the window.
    replaceRows({}, State::Browse, std::move(win));
    return true;
}

const QVector<QVariant> *DataSet::windowRow(int row) const
{
    // Page = row / 200 and offset = the rest. For example, row 450 is page 2, offset 50. The
    // returned pointer points into the page cache and holds only until a later call reloads that
    // slot.
    Window &w = *m_win;
    if (row < 0 || row >= w.count)
        return nullptr;
    const int index = row / Window::PageRows;
    const int at = row - index * Window::PageRows;
    if (w.pages.at(w.last).index == index) {
        Window::Page &p = w.pages[w.last];
        p.used = ++w.clock;
        return at < p.rows.size() ? &p.rows.at(at) : nullptr;
    }
    Window::Page *slot = nullptr;
    for (int i = 0; i < w.pages.size(); ++i) {
        Window::Page &p = w.pages[i];
        if (p.index == index) {
            p.used = ++w.clock;
            w.last = i;
            return at < p.rows.size() ? &p.rows.at(at) : nullptr;
        }
        // The first slot starts as the candidate. Any free slot replaces it, and an older used
        // slot replaces it only while the candidate is itself in use, so a free slot is preferred
        // over the least recently used one.
        if (!slot || p.index < 0 || (slot->index >= 0 && p.used < slot->used))
            slot = &p;
    }
    w.last = int(slot - w.pages.data());
    const int from = index * Window::PageRows;
    const int to = qMin(w.count, from + Window::PageRows) - 1;
    QString err;
    if (!w.read(from, to, &slot->rows, &err)) {
        // Unreadable (the connection was replaced): the rows read empty.
        m_lastError = err;
        // When the snapshot cannot be read, blank rows of the right width stand in, so callers
        // still get a row; the error is kept in m_lastError.
        slot->rows = QVector<QVector<QVariant>>(to - from + 1, QVector<QVariant>(w.columns));
    }
    slot->index = index;
    slot->used = ++w.clock;
    return row - from < slot->rows.size() ? &slot->rows.at(row - from) : nullptr;
}

// Replaces the snapshot with loaded rows in the order shown. Each row's serial is m_nextSerial
// plus its place in query order, so setSort("") still restores query order. Example: m_nextSerial
// 100 and places 2, 0, 1 give serials 102, 100, 101, and m_nextSerial becomes 100 + 3 + 1 = 104.
void DataSet::leaveWindow()
{
    if (!m_win)
        return;
    QVector<QVector<QVariant>> rows;
    QVector<qint64> positions;
    QString err;
    // When the read fails, the list becomes empty and the error is kept in m_lastError.
    if (m_win->count > 0 && !m_win->read(0, m_win->count - 1, &rows, &err, &positions))
        m_lastError = err;
    const bool sorted = !m_win->order.isEmpty();
    // The rows take the place of the snapshot as one loaded result in the
    // order shown, each remembering its place in the query's order; the
    // views see the same rows and stay where they were.
    dropWindow();
    m_rows = std::move(rows);
    m_info.resize(m_rows.size());
    qint64 places = m_rows.size();
    for (int r = 0; r < m_info.size(); ++r) {
        const qint64 place = positions.value(r, r);
        m_info[r] = RowInfo{m_nextSerial + place, false, false};
        places = qMax(places, place + 1);
    }
    m_nextSerial += places + 1;
    // Any order table, including the one kept after a row was taken out, counts as a sorted state.
    m_sorted = sorted;
    // Only a current row beyond the new end is moved, to the last row or to -1.
    if (m_current >= m_rows.size())
        m_current = m_rows.isEmpty() ? -1 : int(m_rows.size()) - 1;
}

int DataSet::recordCount() const
{
    return m_win ? m_win->count : int(m_rows.size());
}

int DataSet::rowsInMemory() const
{
    return m_win ? m_win->rowsInMemory() : int(m_rows.size());
}

const QVector<QVariant> &DataSet::rowAt(int row) const
{
    if (m_win) {
        // For a position outside the snapshot, every caller gets the same shared empty row.
        static const QVector<QVariant> none;
        const QVector<QVariant> *r = windowRow(row);
        return r ? *r : none;
    }
    return m_rows.at(row);
}

// Gives the shown position of the first row whose field equals text exactly, or -1. A field that
// is not found gives -1.
int DataSet::locate(const QString &fieldName, const QString &text) const
{
    const int f = fieldIndex(fieldName);
    if (f < 0)
        return -1;
    if (m_win) {
        if (!m_win->alive())
            return -1;
        const QString column = windowColumn(f);
        const QString sql =
            m_win->order.isEmpty()
                ? QStringLiteral("select rowid from temp.%1 where %2 = ? order by rowid limit 1").arg(m_win->table, column)
                : QStringLiteral("select o.rowid from temp.%1 o cross join temp.%2 t on t.rowid = o.r "
                                 "where t.%3 = ? order by o.rowid limit 1")
                      .arg(m_win->order, m_win->table, column);
        bool ok = false;
        const QVariant at = Db::Scalar(sql, {text}, &ok);
        // The rowid found is the shown position plus one, from the order table or from the
        // snapshot when there is none.
        return ok && at.isValid() ? at.toInt() - 1 : -1;
    }
    const int rows = recordCount();
    for (int r = 0; r < rows; ++r) {
        const QVariant v = valueAt(r, f);
        // Loaded rows match only text values, so a number 5 is not found by the text "5".
        if (v.typeId() == QMetaType::QString && !v.isNull() && v.toString() == text)
            return r;
    }
    return -1;
}

QVector<double> DataSet::columnTotals(const QVector<int> &fieldIndexes) const
{
    QVector<double> sums(fieldIndexes.size(), 0.0);
    if (m_win) {
        QStringList parts;
        // A field index outside the snapshot's columns sums as the constant 0.
        for (int f : fieldIndexes)
            parts << (f >= 0 && f < m_win->columns ? QStringLiteral("sp_total(%1)").arg(windowColumn(f))
                                                   : QStringLiteral("0"));
        if (parts.isEmpty() || !m_win->alive())
            return sums;
        // Summed in the order shown, as the loaded rows are.
        const QString from = m_win->order.isEmpty()
                                 ? QStringLiteral("(select * from temp.%1 order by rowid)").arg(m_win->table)
                                 : QStringLiteral("(select t.* from temp.%1 o cross join temp.%2 t on t.rowid = o.r "
                                                  "order by o.rowid)")
                                       .arg(m_win->order, m_win->table);
        bool ok = false;
        QString err;
        QSqlQuery q = Db::Exec(QStringLiteral("select %1 from %2").arg(parts.join(QLatin1Char(',')), from), {}, &ok,
                               &err);
        // When the query fails, every total stays 0 and the error is kept in m_lastError.
        if (ok && q.next())
            for (int i = 0; i < sums.size(); ++i)
                sums[i] = q.value(i).toDouble();
        else
            m_lastError = err;
        return sums;
    }
    const int rows = recordCount();
    for (int i = 0; i < fieldIndexes.size(); ++i) {
        const int f = fieldIndexes.at(i);
        if (f < 0 || f >= m_fields.size())
            continue;
        double sum = 0;
        for (int r = 0; r < rows; ++r)
            sum += valueAt(r, f).toDouble();
        sums[i] = sum;
    }
    return sums;
}

bool DataSet::open(QString *error)
{
    m_lastError.clear();
    // The old snapshot is kept until the next open, a close or destruction, except that a new
    // windowed open drops it at once, as below.
    if (m_win) {
        dropRetired();
        m_retired = std::move(m_win);
    }
    bool opened = false;
    bool done = false;
    // The windowed path is tried first. When it declines, done stays false and the rows are loaded
    // the ordinary way.
    if (m_windowed) {
        bool failed = false;
        done = openWindowed(error, &failed);
        opened = done && !failed;
    }
    if (!done) {
        QVector<QVector<QVariant>> rows;
        opened = runQuery(error, &rows);
        if (opened)
            replaceRows(std::move(rows), State::Browse);
    }
    // On failure the set closes: no rows and the Inactive state.
    if (!opened)
        close();
    else if (m_win)
        dropRetired(); // a big result again: the snapshot before goes now
    return opened;
}

bool DataSet::requery(QString *error)
{
    // The current position is kept by number and clamped. For example, row 7 becomes row 4 when
    // the new result has 5 rows.
    const int keep = m_current;
    if (!open(error))
        return false;
    if (keep >= 0 && !isEmpty())
        moveTo(qMin(keep, recordCount() - 1));
    return true;
}

void DataSet::close()
{
    // replaceRows keeps the fields, so they survive the close.
    replaceRows({}, State::Inactive);
    dropRetired();
}

void DataSet::setFields(const QVector<Field> &fields)
{
    m_fields = fields;
    m_index.clear();
    for (int i = 0; i < m_fields.size(); ++i) {
        const QString key = m_fields.at(i).name.toLower();
        // Names are indexed in lower case, and a repeated name keeps its first column. With two
        // columns named "code", fieldIndex("Code") gives the first one.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

void DataSet::createDataSet()
{
    // Keeps the current fields and leaves no rows, in the Browse state.
    replaceRows({}, State::Browse);
}

bool DataSet::loadFromQuery(const QString &sql, const QVariantList &params, QString *error)
{
    bool ok = false;
    QString err;
    QSqlQuery q = Db::Exec(sql, params, &ok, &err);
    if (!ok) {
        fail(error, err);
        return false;
    }
    const QSqlRecord rec = q.record();
    // Each existing field takes the query column of the same name. Fields the query lacks stay
    // null, query columns that are not fields are dropped, and values are converted to the field's
    // kind.
    QVector<int> map(m_fields.size(), -1);
    for (int i = 0; i < m_fields.size(); ++i)
        map[i] = rec.indexOf(m_fields.at(i).name);
    QVector<QVector<QVariant>> rows;
    while (q.next()) {
        QVector<QVariant> row(m_fields.size());
        for (int i = 0; i < m_fields.size(); ++i)
            if (map[i] >= 0)
                row[i] = storedValue(q.value(map[i]), m_fields.at(i).kind);
        rows.push_back(std::move(row));
    }
    replaceRows(std::move(rows), State::Browse);
    return true;
}

void DataSet::emptyDataSet()
{
    createDataSet();
}

int DataSet::fieldIndex(const QString &name) const
{
    return m_index.value(name.toLower(), -1);
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const auto &f : m_fields)
        names << f.name;
    return names;
}

void DataSet::setCurrent(int row)
{
    const int old = m_current;
    m_current = row;
    m_bof = row <= 0;
    // eof is also true for current -1, and bof is true at row 0 or before it.
    m_eof = isEmpty() || row < 0;
    // currentChanged is sent only when the row really changes and controls are enabled.
    // enableControls sends it afterwards.
    if (old != row && m_disable == 0)
        Q_EMIT currentChanged(row);
}

void DataSet::first()
{
    // An open insert or edit is posted before the move.
    if (m_state == State::Insert || m_state == State::Edit)
        post();
    setCurrent(isEmpty() ? -1 : 0);
    m_bof = true;
    m_eof = isEmpty();
}

void DataSet::last()
{
    if (m_state == State::Insert || m_state == State::Edit)
        post();
    // On an empty set, recordCount() - 1 is -1, so there is no current row.
    setCurrent(recordCount() - 1);
    m_eof = true;
    m_bof = isEmpty();
}

void DataSet::next()
{
    if (m_state == State::Insert || m_state == State::Edit)
        post();
    if (isEmpty()) {
        m_bof = m_eof = true;
        return;
    }
    // At the last row the current row stays where it is and only eof becomes true.
    if (m_current + 1 < recordCount()) {
        setCurrent(m_current + 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_eof = true;
        m_bof = false;
    }
}

void DataSet::prior()
{
    if (m_state == State::Insert || m_state == State::Edit)
        post();
    if (isEmpty()) {
        m_bof = m_eof = true;
        return;
    }
    if (m_current > 0) {
        setCurrent(m_current - 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

// Clamps to the rows that exist. For example, at row 3 of 20, moveBy(-10) goes to row 0 with bof
// set, and moveBy(30) goes to row 19 with eof set.
void DataSet::moveBy(int distance)
{
    if (distance == 0 || isEmpty())
        return;
    const int target = m_current + distance;
    const int clamped = qBound(0, target, recordCount() - 1);
    setCurrent(clamped);
    m_bof = target < 0 || clamped == 0 && distance < 0 && target < 0;
    m_eof = target >= recordCount();
    if (target < 0)
        m_bof = true;
}

bool DataSet::moveTo(int row)
{
    // An out-of-range row is refused before any open edit is posted.
    if (row < 0 || row >= recordCount())
        return false;
    if (m_state == State::Insert || m_state == State::Edit)
        post();
    setCurrent(row);
    m_bof = false;
    m_eof = false;
    return true;
}

QVariant DataSet::value(const QString &fieldName) const
{
    return value(fieldIndex(fieldName));
}

QVariant DataSet::value(int idx) const
{
    if (idx < 0 || idx >= m_fields.size())
        return {};
    // While an insert or edit is open, reads of the current row come from the edit buffer.
    if ((m_state == State::Insert || m_state == State::Edit) && m_editBuffer.size() == m_fields.size())
        return m_editBuffer.at(idx);
    if (m_win)
        return valueAt(m_current, idx);
    if (m_current < 0 || m_current >= m_rows.size())
        return {};
    return m_rows.at(m_current).at(idx);
}

QVariant DataSet::valueAt(int row, int idx) const
{
    if (m_win) {
        if (idx < 0 || idx >= m_fields.size())
            return {};
        const QVector<QVariant> *r = windowRow(row);
        return r ? r->value(idx) : QVariant();
    }
    if (row < 0 || row >= m_rows.size() || idx < 0 || idx >= m_fields.size())
        return {};
    // Loaded rows show the edit buffer in place of the row being edited. A windowed result has no
    // open edit, since edit and append leave the window first.
    if ((m_state == State::Insert || m_state == State::Edit) && row == m_editRow)
        return m_editBuffer.at(idx);
    return m_rows.at(row).at(idx);
}

QVariant DataSet::valueAt(int row, const QString &fieldName) const
{
    return valueAt(row, fieldIndex(fieldName));
}

void DataSet::setUpdateTable(const QString &table, const QStringList &keyFields, const QString &autoKey)
{
    // The update table and its key are used by post, remove, storeRow, deleteStored and storedRow.
    // autoKey is left out of inserts and read back from lastInsertId.
    m_table = table;
    m_keys = keyFields;
    m_autoKey = autoKey;
}

void DataSet::append()
{
    // The new row is added to loaded rows, so a windowed result is loaded in full first.
    leaveWindow();
    if (m_state == State::Insert || m_state == State::Edit)
        post();
    if (m_state == State::Inactive)
        m_state = State::Browse;
    m_rows.push_back(QVector<QVariant>(m_fields.size()));
    // The new row goes at the end, is flagged as inserted and gets the next serial, which places
    // it after every existing row in query order.
    m_info.push_back(RowInfo{m_nextSerial++, true, false});
    m_editRow = int(m_rows.size()) - 1;
    m_editBuffer = QVector<QVariant>(m_fields.size());
    m_state = State::Insert;
    if (m_disable == 0)
        Q_EMIT rowInserted(m_editRow);
    setCurrent(m_editRow);
    m_bof = m_eof = false;
    Q_EMIT stateChanged();
}

bool DataSet::edit()
{
    if (m_state == State::Insert || m_state == State::Edit)
        return true;
    leaveWindow();
    if (m_current < 0 || m_current >= m_rows.size())
        return false;
    m_editRow = m_current;
    // The buffer starts as a copy of the current row; m_rows changes only when post succeeds.
    m_editBuffer = m_rows.at(m_current);
    m_state = State::Edit;
    Q_EMIT stateChanged();
    return true;
}

void DataSet::setValue(const QString &fieldName, const QVariant &v)
{
    setValue(fieldIndex(fieldName), v);
}

void DataSet::setValue(int idx, const QVariant &v)
{
    if (idx < 0 || idx >= m_fields.size())
        return;
    // Setting a value starts an edit of the current row by itself. With no current row, the value
    // is ignored.
    if (m_state != State::Insert && m_state != State::Edit && !edit())
        return;
    m_editBuffer[idx] = storedValue(v, m_fields.at(idx).kind);
    if (m_disable == 0)
        Q_EMIT rowChanged(m_editRow);
}

QStringList DataSet::tableColumns(QString *error) const
{
    QStringList cols;
    QSqlQuery q(Db::Connection());
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QString(m_table).replace('"', "\"\"")))) {
        if (error)
            *error = Db::ErrorText(q);
        return cols;
    }
    while (q.next())
        cols << q.value(1).toString();
    if (cols.isEmpty() && error)
        *error = Fault::Technical(QStringLiteral("table %1 not found").arg(m_table));
    return cols;
}

bool DataSet::writeRow(int row, bool insert, QString *error)
{
    if (m_table.isEmpty()) {
        fail(error, Fault::Technical(QStringLiteral("no update table"), m_table));
        return false;
    }
    QString err;
    const QStringList cols = tableColumns(&err);
    if (cols.isEmpty()) {
        fail(error, err);
        return false;
    }
    QStringList names;
    QVariantList values;
    const QVector<QVariant> &data = m_rows.at(row);
    for (int i = 0; i < m_fields.size(); ++i) {
        const QString &name = m_fields.at(i).name;
        if (!cols.contains(name, Qt::CaseInsensitive))
            continue;
        // On insert, the auto key column is left out so the table assigns it.
        if (insert && !m_autoKey.isEmpty() && name.compare(m_autoKey, Qt::CaseInsensitive) == 0)
            continue;
        // On insert, a null field is left out so the table's default applies.
        if (insert && data.at(i).isNull())
            continue; // let the table's default apply
        names << name;
        values << data.at(i);
    }
    QString sql;
    QVariantList params = values;
    if (insert) {
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        // With no columns to write, the insert uses the table's default values.
        sql = names.isEmpty() ? QStringLiteral("insert into %1 default values").arg(m_table)
                              : QStringLiteral("insert into %1 (%2) values (%3)")
                                    .arg(m_table, names.join(','), marks.join(','));
    } else {
        // An update sets every field that the table has, keys included, and finds the row by the
        // key values from before the edit.
        if (m_keys.isEmpty()) {
            fail(error, Fault::Technical(QStringLiteral("no update key"), m_table));
            return false;
        }
        QStringList sets, where;
        for (const auto &n : names)
            sets << n + QStringLiteral("=?");
        const RowInfo &info = m_info.at(row);
        // The values before the edit come from m_originals, falling back to the row itself. So a
        // key changed from A to B gives "set code=B … where code=A".
        const QVector<QVariant> original = m_originals.value(info.serial, data);
        for (const auto &k : m_keys) {
            where << k + QStringLiteral("=?");
            params << original.value(fieldIndex(k));
        }
        sql = QStringLiteral("update %1 set %2 where %3").arg(m_table, sets.join(','), where.join(QStringLiteral(" and ")));
    }
    QSqlQuery q(Db::Connection());
    bool ok = q.prepare(sql);
    if (ok) {
        for (int i = 0; i < params.size(); ++i)
            q.bindValue(i, params.at(i));
        ok = q.exec();
    }
    if (!ok) {
        fail(error, Db::ErrorText(q));
        return false;
    }
    // The key the table gave the new row is written into the loaded row.
    if (insert && !m_autoKey.isEmpty()) {
        const int k = fieldIndex(m_autoKey);
        if (k >= 0)
            m_rows[row][k] = q.lastInsertId();
    }
    return true;
}

// Deletes every stored row matching the key values given. Deleting no row at all still counts as
// success; only an SQL error fails.
bool DataSet::deleteStoredRow(const QVector<QVariant> &original, QString *error)
{
    if (m_table.isEmpty() || m_keys.isEmpty()) {
        fail(error, Fault::Technical(QStringLiteral("no update table or key"), m_table));
        return false;
    }
    QStringList where;
    QVariantList params;
    for (const auto &k : m_keys) {
        where << k + QStringLiteral("=?");
        params << original.value(fieldIndex(k));
    }
    QString err;
    const int n = Db::Change(QStringLiteral("delete from %1 where %2").arg(m_table, where.join(QStringLiteral(" and "))),
                             params, &err);
    if (n < 0) {
        fail(error, err);
        return false;
    }
    return true;
}

bool DataSet::post(QString *error)
{
    if (m_state != State::Insert && m_state != State::Edit)
        return true;
    // A beforePost hook can refuse. The edit then stays open and nothing changes.
    if (m_beforePost) {
        QString err;
        if (!m_beforePost(*this, &err)) {
            fail(error, err);
            return false;
        }
    }
    const int row = m_editRow;
    const bool insert = m_state == State::Insert;
    const QVector<QVariant> previous = m_rows.at(row);
    m_rows[row] = m_editBuffer;
    // Cached, or with no update table, the change is only recorded. The first edit of a stored row
    // keeps its stored values in m_originals, so applyUpdates can find it by its old key, and an
    // inserted row stays flagged as inserted.
    if (m_cached || m_table.isEmpty()) {
        RowInfo &info = m_info[row];
        if (!insert && !info.inserted && !info.modified) {
            info.modified = true;
            m_originals.insert(info.serial, previous);
        }
    } else {
        // The values before the edit are lent to writeRow through m_originals for the key, and
        // removed again whatever the result.
        if (!insert)
            m_originals.insert(m_info.at(row).serial, previous);
        const bool ok = writeRow(row, insert, error);
        m_originals.remove(m_info.at(row).serial);
        if (!ok) {
            m_rows[row] = previous; // the row keeps its stored values; the edit stays open
            return false;
        }
        // Once written, the row is no longer pending in the change log.
        m_info[row].inserted = false;
        m_info[row].modified = false;
    }
    m_state = State::Browse;
    m_editBuffer.clear();
    m_editRow = -1;
    if (m_disable == 0)
        Q_EMIT rowChanged(row);
    Q_EMIT stateChanged();
    return true;
}

void DataSet::cancel()
{
    // Cancelling an insert removes the appended row. The current row moves to the row at the same
    // index, or to the new last row.
    if (m_state == State::Insert) {
        const int row = m_editRow;
        m_rows.remove(row);
        m_info.remove(row);
        m_state = State::Browse;
        m_editRow = -1;
        m_editBuffer.clear();
        if (m_disable == 0)
            Q_EMIT rowRemoved(row);
        setCurrent(m_rows.isEmpty() ? -1 : qMin(row, int(m_rows.size()) - 1));
    } else if (m_state == State::Edit) {
        // Cancelling an edit only drops the buffer, because post had not written to m_rows.
        const int row = m_editRow;
        m_state = State::Browse;
        m_editRow = -1;
        m_editBuffer.clear();
        if (m_disable == 0)
            Q_EMIT rowChanged(row);
    }
    // stateChanged is sent even when no insert or edit was open.
    Q_EMIT stateChanged();
}

bool DataSet::remove(QString *error)
{
    leaveWindow();
    // An unposted insert is simply dropped, and an open edit is discarded before the delete.
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    if (m_state == State::Edit)
        cancel();
    if (m_current < 0 || m_current >= m_rows.size()) {
        fail(error, Fault::Technical(QStringLiteral("no current row"), m_table));
        return false;
    }
    const int row = m_current;
    const RowInfo info = m_info.at(row);
    // Cached, or with no update table, a stored row is queued in m_deleted with its values from
    // before any edit, so its delete uses the old key. A row inserted since the last apply is just
    // dropped. Otherwise the stored row is deleted first, and a failure keeps the row in the list.
    if (m_cached || m_table.isEmpty()) {
        if (!info.inserted)
            m_deleted.push_back(m_originals.value(info.serial, m_rows.at(row)));
        m_originals.remove(info.serial);
    } else if (!deleteStoredRow(m_rows.at(row), error)) {
        return false;
    }
    // After the removal, the row that took the deleted one's index becomes current; after the last
    // row, the new last row does.
    m_rows.remove(row);
    m_info.remove(row);
    if (m_disable == 0)
        Q_EMIT rowRemoved(row);
    // Setting -1 first makes setCurrent send currentChanged even when the same index now holds
    // another row.
    m_current = -1;
    setCurrent(m_rows.isEmpty() ? -1 : qMin(row, int(m_rows.size()) - 1));
    m_eof = m_rows.isEmpty();
    m_bof = m_rows.isEmpty() || m_current == 0;
    return true;
}

bool DataSet::setShownValuesAt(int row, const QVariantMap &values)
{
    // Changes only the shown values: nothing goes to the update table or the change log. Refused
    // while an insert or edit is open and for a row out of range.
    if (m_state == State::Insert || m_state == State::Edit || row < 0 || row >= recordCount())
        return false;
    if (m_win) {
        Window &w = *m_win;
        QStringList sets;
        QVariantList params;
        // Keys that name no field are skipped. When none match, the call succeeds without changing
        // anything.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const int f = fieldIndex(it.key());
            if (f < 0)
                continue;
            sets << windowColumn(f) + QStringLiteral("=?");
            params << storedValue(it.value(), m_fields.at(f).kind);
        }
        if (sets.isEmpty())
            return true;
        if (!w.alive())
            return false;
        params << row + 1;
        // With an order table, the shown position is turned into the snapshot rowid through that
        // table's r column.
        const QString at = w.order.isEmpty()
                               ? QStringLiteral("?")
                               : QStringLiteral("(select r from temp.%1 where rowid = ?)").arg(w.order);
        QString err;
        if (Db::Change(QStringLiteral("update temp.%1 set %2 where rowid = %3").arg(w.table, sets.join(','), at), params,
                       &err)
            != 1) {
            m_lastError = err;
            return false;
        }
        // Only the page holding the row is read again.
        for (Window::Page &p : w.pages)
            if (p.index == row / Window::PageRows)
                p.index = -1; // read again with the new values
    } else {
        // Loaded rows are changed in place, with no RowInfo flags set.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const int f = fieldIndex(it.key());
            if (f >= 0)
                m_rows[row][f] = storedValue(it.value(), m_fields.at(f).kind);
        }
    }
    if (m_disable == 0)
        Q_EMIT rowChanged(row);
    return true;
}

QVariantList DataSet::keyValues(const QVector<QVariant> &row) const
{
    QVariantList values;
    for (const QString &k : m_keys)
        values << row.value(fieldIndex(k));
    return values;
}

bool DataSet::storeRow(const QVariantMap &values, bool insert, QString *error)
{
    if (m_table.isEmpty() || (!insert && m_keys.isEmpty())) {
        fail(error, Fault::Technical(QStringLiteral("no update table or key"), m_table));
        return false;
    }
    // Writes the values straight to the update table: an insert of a new record, or an update of
    // the record of the current shown row. The shown rows themselves do not change.
    if (!insert && (m_current < 0 || m_current >= recordCount())) {
        fail(error, Fault::Technical(QStringLiteral("no current row"), m_table));
        return false;
    }
    QString err;
    const QStringList cols = tableColumns(&err);
    if (cols.isEmpty()) {
        fail(error, err);
        return false;
    }
    QStringList names;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!cols.contains(it.key(), Qt::CaseInsensitive))
            continue;
        if (insert && !m_autoKey.isEmpty() && it.key().compare(m_autoKey, Qt::CaseInsensitive) == 0)
            continue;
        const int f = fieldIndex(it.key());
        const QVariant v = f >= 0 ? storedValue(it.value(), m_fields.at(f).kind) : it.value();
        if (insert && v.isNull())
            continue; // the table's default applies
        names << it.key();
        params << v;
    }
    QString sql;
    if (insert) {
        const QStringList marks(names.size(), QStringLiteral("?"));
        sql = names.isEmpty() ? QStringLiteral("insert into %1 default values").arg(m_table)
                              : QStringLiteral("insert into %1 (%2) values (%3)")
                                    .arg(m_table, names.join(','), marks.join(','));
    } else {
        // An update with no columns that the table has writes nothing and succeeds.
        if (names.isEmpty())
            return true;
        QStringList where;
        for (const QString &k : m_keys)
            where << k + QStringLiteral("=?");
        // The key values come from the current row as shown, which also works for a windowed
        // result.
        params << keyValues(rowAt(m_current));
        // The names joined with "=?," and one more "=?" give "a=?,b=?" for the names a and b.
        sql = QStringLiteral("update %1 set %2=? where %3")
                  .arg(m_table, names.join(QStringLiteral("=?,")), where.join(QStringLiteral(" and ")));
    }
    if (Db::Change(sql, params, &err) < 0) {
        fail(error, err);
        return false;
    }
    return true;
}

bool DataSet::deleteStored(QString *error)
{
    if (m_current < 0 || m_current >= recordCount()) {
        fail(error, Fault::Technical(QStringLiteral("no current row"), m_table));
        return false;
    }
    // Only the stored record is deleted; the row stays in the list until removeShownRowAt takes it
    // out.
    const QVector<QVariant> row = rowAt(m_current);
    return deleteStoredRow(row, error);
}

QVariantMap DataSet::storedRow(const QVariantList &keyValues, QString *error) const
{
    QVariantMap row;
    if (m_table.isEmpty() || m_keys.isEmpty())
        return row;
    QStringList where;
    for (const QString &k : m_keys)
        where << k + QStringLiteral("=?");
    bool ok = false;
    QString err;
    QSqlQuery q = Db::Exec(QStringLiteral("select * from %1 where %2").arg(m_table, where.join(QStringLiteral(" and "))),
                           keyValues, &ok, &err);
    if (!ok) {
        m_lastError = err;
        if (error)
            *error = err;
        return row;
    }
    // The first stored row matching the key values is returned by column name. No table or key, no
    // match, or an error all give an empty map.
    if (q.next()) {
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i), q.value(i));
    }
    return row;
}

QString DataSet::windowPositions(const Window &w, int skip, QString *error) const
{
    // Builds a new order table of every shown row except the one at position skip, in the order
    // shown. For example, taking out shown row 0 of 3 keeps shown rows 1 and 2 as new positions 1
    // and 2.
    const QString select = w.order.isEmpty()
                               ? QStringLiteral("select rowid from temp.%1 where rowid <> ? order by rowid").arg(w.table)
                               : QStringLiteral("select r from temp.%1 where rowid <> ? order by rowid").arg(w.order);
    return NewOrderTable(select, {skip + 1}, error);
}

bool DataSet::appendShownRow(const QVariantMap &values)
{
    // Adds a row to the list without writing it anywhere, and only in the Browse state.
    if (m_state != State::Browse)
        return false;
    QVector<QVariant> row(m_fields.size());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int f = fieldIndex(it.key());
        if (f >= 0)
            row[f] = storedValue(it.value(), m_fields.at(f).kind);
    }
    int at = 0;
    if (m_win) {
        Window &w = *m_win;
        if (!w.alive())
            return false;
        QStringList columns;
        QVariantList params;
        for (int i = 0; i < w.columns; ++i) {
            columns << windowColumn(i);
            params << row.value(i);
        }
        const QStringList marks(columns.size(), QStringLiteral("?"));
        QString err;
        bool ok = false;
        // A snapshot without an order table gets the new row at rowid count + 1, so rowid and
        // position stay equal.
        if (w.order.isEmpty()) {
            // The rowid stays the position.
            params.prepend(w.count + 1);
            ok = Db::Change(QStringLiteral("insert into temp.%1 (rowid,%2) values (?,%3)")
                                .arg(w.table, columns.join(','), marks.join(',')),
                            params, &err)
                 == 1;
        } else {
            // With an order table, the row is added to the snapshot and the order table gets
            // position count + 1 pointing at the snapshot's highest rowid, the row just added.
            ok = Db::Change(QStringLiteral("insert into temp.%1 (%2) values (%3)")
                                .arg(w.table, columns.join(','), marks.join(',')),
                            params, &err)
                     == 1
                 && Db::Change(QStringLiteral("insert into temp.%1 (rowid, r) select ?, max(rowid) from temp.%2")
                                   .arg(w.order, w.table),
                               {w.count + 1}, &err)
                        == 1;
        }
        if (!ok) {
            m_lastError = err;
            return false;
        }
        // The new row's position is the old count.
        at = w.count++;
        // Only the page holding the new position is read again.
        for (Window::Page &p : w.pages)
            if (p.index == at / Window::PageRows)
                p.index = -1; // read again with the new row
    } else {
        m_rows.push_back(row);
        m_info.push_back(RowInfo{m_nextSerial++, false, false});
        at = int(m_rows.size()) - 1;
    }
    if (m_disable == 0)
        Q_EMIT rowInserted(at);
    setCurrent(at);
    m_bof = m_eof = false;
    return true;
}

bool DataSet::removeShownRowAt(int row)
{
    if (m_state != State::Browse || row < 0 || row >= recordCount())
        return false;
    const int current = m_current;
    if (m_win) {
        Window &w = *m_win;
        if (!w.alive())
            return false;
        QString err;
        // The snapshot rowid of the shown row: its position + 1 without an order table, or else
        // looked up in the order table.
        const QVariant stored =
            w.order.isEmpty() ? QVariant(row + 1)
                              : Db::Scalar(QStringLiteral("select r from temp.%1 where rowid = ?").arg(w.order), {row + 1});
        const QString positions = windowPositions(w, row, &err);
        // The new order table is built before the snapshot row is deleted. On any failure it is
        // dropped, and the snapshot and old order stay as they were.
        if (positions.isEmpty()
            || Db::Change(QStringLiteral("delete from temp.%1 where rowid = ?").arg(w.table), {stored}, &err) != 1) {
            if (!positions.isEmpty())
                Db::Change(QStringLiteral("drop table if exists temp.%1").arg(positions));
            m_lastError = err;
            return false;
        }
        // From now on the snapshot is not dense and always keeps an order table.
        if (!w.order.isEmpty())
            Db::Change(QStringLiteral("drop table if exists temp.%1").arg(w.order));
        w.order = positions;
        w.dense = false;
        --w.count;
        // Every page shifts after a removal, so every page is dropped.
        w.forget();
    } else {
        m_rows.remove(row);
        m_info.remove(row);
    }
    if (m_disable == 0)
        Q_EMIT rowRemoved(row);
    m_current = -1;
    // When the current row is removed, the row that took its index becomes current. A row removed
    // before it moves the current row back by one, so current 5 becomes 4 when row 2 goes.
    if (row == current)
        setCurrent(isEmpty() ? -1 : qMin(row, recordCount() - 1));
    else
        setCurrent(row < current ? current - 1 : current);
    m_eof = isEmpty();
    m_bof = isEmpty() || m_current == 0;
    return true;
}

bool DataSet::hasChanges() const
{
    if (!m_deleted.isEmpty())
        return true;
    for (const auto &i : m_info)
        if (i.inserted || i.modified)
            return true;
    return false;
}

bool DataSet::applyUpdates(QString *error)
{
    if (m_state == State::Insert || m_state == State::Edit) {
        if (!post(error))
            return false;
    }
    // Deletes are applied first, then inserts and updates in the order shown. The first failure
    // stops the rest, and rows already written stay flagged until mergeChangeLog.
    for (const auto &orig : m_deleted)
        if (!deleteStoredRow(orig, error))
            return false;
    for (int row = 0; row < m_rows.size(); ++row) {
        const RowInfo &info = m_info.at(row);
        if (info.inserted) {
            if (!writeRow(row, true, error))
                return false;
        } else if (info.modified) {
            if (!writeRow(row, false, error))
                return false;
        }
    }
    return true;
}

void DataSet::mergeChangeLog()
{
    // Clears the change log, so the rows as held count as stored.
    m_deleted.clear();
    m_originals.clear();
    for (auto &i : m_info)
        i.inserted = i.modified = false;
}

bool DataSet::setSort(const QString &order)
{
    const QString trimmed = order.trimmed();
    if (m_state == State::Insert || m_state == State::Edit)
        post();
    if (m_win)
        return windowSort(trimmed);
    // An empty order brings back query order by sorting on the serials, which is done only when
    // the rows were sorted.
    if (trimmed.isEmpty()) {
        m_sort.clear();
        if (m_sorted) {
            // Back to the query's own order: restore the serial order.
            QVector<int> idx(m_rows.size());
            std::iota(idx.begin(), idx.end(), 0);
            std::stable_sort(idx.begin(), idx.end(),
                             [this](int a, int b) { return m_info.at(a).serial < m_info.at(b).serial; });
            TakeInOrder(m_rows, m_info, idx);
            m_sorted = false;
        }
    } else {
        // Check the fields before changing anything.
        for (const QString &part : trimmed.split(',', Qt::SkipEmptyParts)) {
            // Each part's first word must name a field. An unknown one fails the call before the
            // sort or the rows change.
            const QString name = part.trimmed().section(' ', 0, 0);
            if (fieldIndex(name) < 0) {
                m_lastError = Fault::Technical(QStringLiteral("unknown sort field %1").arg(name));
                return false;
            }
        }
        m_sort = trimmed;
        applySort();
    }
    // After any sort, or return to query order, the current row is the first row.
    setCurrent(m_rows.isEmpty() ? -1 : 0);
    if (m_disable > 0)
        m_pendingReset = true;
    else
        Q_EMIT reset();
    return true;
}

void DataSet::applySort()
{
    struct Key {
        int field;
        bool desc;
    };
    QVector<Key> keys;
    // A second word of "desc", in any letter case, sorts that field descending; any other word
    // sorts it ascending. Fields that are not found are skipped.
    for (const QString &part : m_sort.split(',', Qt::SkipEmptyParts)) {
        const QStringList words = part.trimmed().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const int f = fieldIndex(words.first());
        if (f < 0)
            continue;
        keys << Key{f, words.size() > 1 && words.at(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0};
    }
    if (keys.isEmpty())
        return;
    m_sorted = true; // the rows no longer stand in query order
    QVector<int> idx(m_rows.size());
    std::iota(idx.begin(), idx.end(), 0);
    // The sort is stable, so rows equal on every key keep the order they had before this sort.
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        for (const Key &k : keys) {
            const int c = compareValues(m_rows.at(a).at(k.field), m_rows.at(b).at(k.field));
            if (c != 0)
                return k.desc ? c > 0 : c < 0;
        }
        return false;
    });
    TakeInOrder(m_rows, m_info, idx);
}

void DataSet::disableControls()
{
    // A counter, so calls nest. Only the call to enableControls that brings it back to 0 sends
    // reset and currentChanged, whether or not a reset was pending.
    ++m_disable;
}

void DataSet::enableControls()
{
    if (m_disable == 0)
        return;
    if (--m_disable == 0) {
        m_pendingReset = false;
        Q_EMIT reset();
        Q_EMIT currentChanged(m_current);
    }
}

// The sort of a windowed result, by SQL on its snapshot: a table of the
// snapshot's rowids in the new order. As with loaded rows, rows that compare
// equal keep the order they were shown in, nulls come first, and text
// compares without regard to letter case. An empty order gives back the
// query's order.
bool DataSet::buildWindowOrder(Window &w, const QString &order, QString *error) const
{
    // A field that is not found fails the sort at once, unlike applySort, which skips such a
    // field.
    QStringList keys;
    for (const QString &part : order.split(',', Qt::SkipEmptyParts)) {
        const QStringList words = part.trimmed().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const int f = fieldIndex(words.first());
        if (f < 0) {
            *error = QStringLiteral("unknown sort field %1").arg(words.first());
            return false;
        }
        const bool desc = words.size() > 1 && words.at(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        // Each key sorts column cN with NOCASE collation, and "desc" is added when the part asks
        // for it.
        keys << QStringLiteral("t.%1 collate nocase%2").arg(windowColumn(f), desc ? QStringLiteral(" desc") : QString());
    }
    if (!w.alive()) {
        *error = QStringLiteral("the rows of this list are no longer available");
        return false;
    }
    // Stays empty when there are no keys and the snapshot is dense, which means query order by
    // snapshot rowid.
    QString sortedTable;
    if (!keys.isEmpty()) {
        const QString shown = w.order.isEmpty()
                                  ? QStringLiteral("temp.%1 t").arg(w.table)
                                  : QStringLiteral("temp.%1 o cross join temp.%2 t on t.rowid = o.r").arg(w.order, w.table);
        // The shown position is added as the last key, so the SQL sort is stable, as with loaded
        // rows.
        const QString position = w.order.isEmpty() ? QStringLiteral("t.rowid") : QStringLiteral("o.rowid");
        sortedTable = NewOrderTable(QStringLiteral("select t.rowid from %1 order by %2, %3")
                                        .arg(shown, keys.join(QStringLiteral(", ")), position),
                                    {}, error);
        if (sortedTable.isEmpty())
            return false;
    } else if (!w.dense) {
        // Query order over a snapshot with rows taken out.
        sortedTable = NewOrderTable(QStringLiteral("select rowid from temp.%1 order by rowid").arg(w.table), {}, error);
        if (sortedTable.isEmpty())
            return false;
    }
    // The old order table is dropped only after the new one exists, so a failed build keeps the
    // order shown.
    if (!w.order.isEmpty())
        Db::Change(QStringLiteral("drop table if exists temp.%1").arg(w.order));
    w.order = sortedTable;
    w.forget();
    return true;
}

bool DataSet::windowSort(const QString &order)
{
    QString err;
    // A failed build leaves both the shown order and m_sort as they were.
    if (!buildWindowOrder(*m_win, order, &err)) {
        m_lastError = err;
        return false;
    }
    m_sort = m_win->order.isEmpty() ? QString() : order;
    // The sorted view starts at its first row, and views get reset, deferred while controls are
    // disabled.
    setCurrent(m_win->count == 0 ? -1 : 0);
    if (m_disable > 0)
        m_pendingReset = true;
    else
        Q_EMIT reset();
    return true;
}
