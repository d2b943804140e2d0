#pragma once
// A buffered dataset: the rows of a SELECT (or rows defined in memory) with a
// current row, fields read by name, and editing that writes back to one table
// by an update key. Grids, exports and reports read it; lists and dialogs
// write through it.
//
// Windowed reading (setWindowed, for the big read-only lists and reports):
// open() copies the result into a snapshot table of the connection's
// temporary database. A result of no more than windowThreshold() rows is then
// loaded as always; a bigger one stays there, and only the pages of rows
// being read are held in memory (fetched as they are read, the least
// recently read dropped). The snapshot of a big result replaced by a small
// one is dropped only with the next big result or close(), so that a quick
// search after a list of everything does not wait for it. Every reading call works the same either way:
// navigation, values of any row, locate, sort (by SQL on the snapshot) and
// column totals (by SQL). The first change (append, edit, setValue, remove)
// loads the whole result into memory and goes on as an ordinary dataset.
// Inside a transaction, where a snapshot would share the transaction's fate,
// a windowed dataset loads its rows as always.
//
// Two ways of writing:
//  - direct (default): post() and remove() write the row to the update table
//    at once;
//  - cached (setCachedUpdates(true), the line datasets of entry dialogs):
//    post() and remove() only change the rows in memory and keep a change log;
//    applyUpdates() writes the log to the table, meant to run inside the
//    caller's save transaction.
#include <QHash>
#include <functional>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <memory>

class DataSet : public QObject {
    Q_OBJECT
public:
    enum class FieldKind { Text, Integer, Float, Date, DateTime, Other };
    struct Field {
        QString name;
        FieldKind kind = FieldKind::Text;
        int size = 0; // characters for text fields when known, else 0
    };
    enum class State { Inactive, Browse, Insert, Edit };

    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    // ---- query
    void setSql(const QString &sql);
    QString sql() const { return m_sql; }
    void setParams(const QVariantList &params) { m_params = params; }
    QVariantList params() const { return m_params; }
    // Runs the query and loads all its rows. The current row is the first.
    bool open(QString *error = nullptr);
    // Runs the query again, keeping the current row number where possible.
    bool requery(QString *error = nullptr);
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    // The kind a column of the query has when the database declares none (an
    // expression such as a sum): a column whose first value is empty would
    // otherwise be read as text. Set before open().
    void setFieldKind(const QString &name, FieldKind kind) { m_kindOfUndeclared.insert(name.toLower(), kind); }
    QString lastError() const { return m_lastError; }

    // ---- windowed reading (see above); off by default
    static constexpr int DefaultWindowThreshold = 10000;
    void setWindowed(bool on) { m_windowed = on; }
    bool windowed() const { return m_windowed; }
    // Results of more rows than this stay in the snapshot (at least 1).
    void setWindowThreshold(int rows) { m_windowThreshold = qMax(1, rows); }
    int windowThreshold() const { return m_windowThreshold; }
    // True while the current result is held in its snapshot.
    bool isWindowActive() const { return m_win != nullptr; }
    // Rows the pages in memory hold now (all rows when not windowed).
    int rowsInMemory() const;

    // ---- in-memory datasets (no query): define the fields, then createDataSet
    void setFields(const QVector<Field> &fields);
    void createDataSet();
    // Replaces all rows by the rows of a query whose columns are matched by
    // name; the change log is cleared (the rows count as stored).
    bool loadFromQuery(const QString &sql, const QVariantList &params, QString *error = nullptr);
    // Removes every row without logging (a fresh empty dataset).
    void emptyDataSet();

    // ---- fields
    int fieldCount() const { return m_fields.size(); }
    const QVector<Field> &fields() const { return m_fields; }
    const Field &field(int index) const { return m_fields.at(index); }
    int fieldIndex(const QString &name) const; // case-insensitive, -1 when missing
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    QStringList fieldNames() const;

    // ---- rows and navigation (row numbers from 0)
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { return m_current; }
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    bool moveTo(int row);

    // ---- values of the current row
    QVariant value(const QString &fieldName) const;
    QVariant value(int fieldIdx) const;
    QString text(const QString &fieldName) const { return value(fieldName).toString(); }
    double number(const QString &fieldName) const { return value(fieldName).toDouble(); }
    // values of any row, for grids and exports
    QVariant valueAt(int row, int fieldIdx) const;
    QVariant valueAt(int row, const QString &fieldName) const;
    // The stored values of a row. On a windowed result the reference holds
    // until the next row is read.
    const QVector<QVariant> &rowAt(int row) const;
    // The first row (in the order shown) whose field holds exactly this text;
    // -1 when none does.
    int locate(const QString &fieldName, const QString &text) const;
    // The sums of the fields over every row, as a footer shows them: each
    // value read as a number (no number counts 0), added in row order. On a
    // windowed result one SQL pass over the snapshot.
    QVector<double> columnTotals(const QVector<int> &fieldIndexes) const;

    // ---- editing
    // The table that post() and remove() write to and the fields that
    // identify a row. An autonumber key (autoKey) is read back after insert.
    void setUpdateTable(const QString &table, const QStringList &keyFields,
                        const QString &autoKey = QString());
    QString updateTable() const { return m_table; }
    void setCachedUpdates(bool cached) { m_cached = cached; }
    bool cachedUpdates() const { return m_cached; }

    State state() const { return m_state; }
    void append();                 // new empty row at the end, becomes current
    bool edit();                   // edit the current row
    void setValue(const QString &fieldName, const QVariant &v);
    void setValue(int fieldIdx, const QVariant &v);
    bool post(QString *error = nullptr);
    void cancel();
    bool remove(QString *error = nullptr); // deletes the current row

    // Hook run by post() before it writes (BeforePost). Return false and set
    // the error text to refuse the post.
    using BeforePostHook = std::function<bool(DataSet &, QString *)>;
    void setBeforePost(BeforePostHook hook) { m_beforePost = std::move(hook); }

    // ---- commands writing the table themselves (big lists)
    // A list that must not load a windowed result writes its rows straight
    // to the update table and then shows what the table holds: storeRow or
    // deleteStored write (inside the caller's transaction), storedRow reads
    // a row back, and the shown rows follow with setShownValues,
    // appendShownRow and removeShownRow once the transaction is committed
    // (a snapshot shares its transaction's fate). Showing writes and logs
    // nothing, and a windowed result stays in its snapshot.
    QStringList keyFields() const { return m_keys; }
    // Inserts a row of these values (by field name; fields the table lacks
    // are left out, empty values left to the table's defaults), or with
    // insert false changes the current row's stored row, found by the update
    // key, to them. The shown rows stay as they are.
    bool storeRow(const QVariantMap &values, bool insert, QString *error = nullptr);
    // Deletes the current row's stored row, found by the update key.
    bool deleteStored(QString *error = nullptr);
    // The update table's row with these key values (in keyFields() order),
    // by field name; empty when there is none or the read fails.
    QVariantMap storedRow(const QVariantList &keyValues, QString *error = nullptr) const;
    // Puts values (by field name) into the current row as the table now
    // holds them. False without a current row or while a row is being
    // edited.
    bool setShownValues(const QVariantMap &values) { return setShownValuesAt(m_current, values); }
    // The same for any row shown; the current row stays where it is.
    bool setShownValuesAt(int row, const QVariantMap &values);
    // Shows a stored row after the last one (whatever the sort), as the
    // current row; fields the values lack are empty. False while a row is
    // being edited.
    bool appendShownRow(const QVariantMap &values);
    // Takes the current row out of the rows shown; the next row (or the
    // last) becomes current. False without a current row or while a row is
    // being edited.
    bool removeShownRow() { return removeShownRowAt(m_current); }
    // Takes any row shown out; another row than the current one leaves the
    // same row current.
    bool removeShownRowAt(int row);

    // ---- cached updates
    bool hasChanges() const;
    // Writes the logged inserts, changes and deletions to the update table;
    // runs inside the caller's transaction. Columns written are the dataset's
    // fields that the table has, except the autonumber key on insert.
    bool applyUpdates(QString *error = nullptr);
    void mergeChangeLog(); // forget the log (after a committed save)

    // ---- sorting of the loaded rows ("spbh DESC, spmc"); empty = query order
    bool setSort(const QString &order);
    QString sort() const { return m_sort; }

    // ---- views
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disable > 0; }

Q_SIGNALS:
    void reset();                 // rows reloaded, re-sorted or emptied
    void rowChanged(int row);     // values of one row changed
    void rowInserted(int row);
    void rowRemoved(int row);
    void currentChanged(int row);
    void stateChanged();

private:
    struct Window;
    struct RowInfo {
        qint64 serial = 0;  // identity of the row while in memory
        bool inserted = false;
        bool modified = false;
    };
    bool runQuery(QString *error, QVector<QVector<QVariant>> *out);
    // Opens through a snapshot; false (nothing changed) when the query cannot
    // go that way and must be opened as always.
    bool openWindowed(QString *error, bool *failed);
    void dropWindow();
    void dropRetired();
    // Loads the rows of the snapshot in the order shown and drops it.
    void leaveWindow();
    const QVector<QVariant> *windowRow(int row) const;
    bool windowSort(const QString &order);
    bool buildWindowOrder(Window &w, const QString &order, QString *error) const;
    // A table of the snapshot's rowids in the order shown, leaving out the
    // row at `skip` (a position from 0; -1 none). Null on failure.
    QString windowPositions(const Window &w, int skip, QString *error) const;
    QVariantList keyValues(const QVector<QVariant> &row) const;
    // Puts a new set of rows in place (stored, unsorted, nothing pending)
    // and tells the views.
    void replaceRows(QVector<QVector<QVariant>> rows, State state, std::unique_ptr<Window> window = {});
    void setCurrent(int row);
    void fail(QString *error, const QString &text);
    bool writeRow(int row, bool insert, QString *error);
    bool deleteStoredRow(const QVector<QVariant> &original, QString *error);
    // The update table's columns; none, with the reason, when it cannot be read or is missing.
    QStringList tableColumns(QString *error) const;
    void applySort();

    QString m_sql;
    QVariantList m_params;
    QVector<Field> m_fields;
    QHash<QString, int> m_index;
    QVector<QVector<QVariant>> m_rows;
    QVector<RowInfo> m_info;
    bool m_sorted = false; // rows re-ordered by a sort
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    State m_state = State::Inactive;
    QVector<QVariant> m_editBuffer;
    int m_editRow = -1;
    QString m_table;
    QStringList m_keys;
    QString m_autoKey;
    bool m_cached = false;
    QVector<QVector<QVariant>> m_deleted; // original values of deleted stored rows
    QHash<qint64, QVector<QVariant>> m_originals; // stored values before a cached edit
    qint64 m_nextSerial = 1;
    QString m_sort;
    int m_disable = 0;
    bool m_pendingReset = false;
    mutable QString m_lastError;
    BeforePostHook m_beforePost;
    QHash<QString, FieldKind> m_kindOfUndeclared;
    bool m_windowed = false;
    int m_windowThreshold = DefaultWindowThreshold;
    std::unique_ptr<Window> m_win; // set while the result is held in a snapshot
    // The snapshot of the result before, when the result now is small:
    // dropping a big snapshot takes longer than a small search, so it waits
    // for the next big result or close().
    std::unique_ptr<Window> m_retired;
};
