#pragma once
// A buffered dataset: the rows of a SELECT (or rows defined in memory) with a
// current row, fields read by name, and editing that writes back to one table
// by an update key. Grids, exports and reports read it; lists and dialogs
// write through it.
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
#include <QVector>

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
    QString lastError() const { return m_lastError; }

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
    int recordCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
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
    const QVector<QVariant> &rowAt(int row) const { return m_rows.at(row); }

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
    struct RowInfo {
        qint64 serial = 0;  // identity of the row while in memory
        bool inserted = false;
        bool modified = false;
    };
    bool runQuery(QString *error, QVector<QVector<QVariant>> *out);
    // Puts a new set of rows in place (stored, unsorted, nothing pending)
    // and tells the views.
    void replaceRows(QVector<QVector<QVariant>> rows, State state);
    void setCurrent(int row);
    void fail(QString *error, const QString &text);
    bool writeRow(int row, bool insert, QString *error);
    bool deleteStoredRow(const QVector<QVariant> &original, QString *error);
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
    QString m_lastError;
    BeforePostHook m_beforePost;
};
