#pragma once
// The table model behind a DBGridEh: one row per dataset row, one column per
// grid column. It follows the dataset's signals (reloads, changed, inserted
// and removed rows) and computes the footer lines of the columns.
//
// Reading a cell is constant time: the column's field index is resolved once
// per reload, the value read straight from the dataset's row buffer.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

#include "platform/db/DataSet.h"

// One footer line of a column: a label, the number of rows, or the sum of
// the column over the rows (shown with the column's mask; see
// DataSet::columnTotals).
struct DBGridFooter {
    enum class Kind { None, Text, Count, Sum };
    Kind kind = Kind::None;
    QString text;
    Qt::Alignment alignment = {}; // horizontal; empty: the column's own

    static DBGridFooter label(const QString &text) { return {Kind::Text, text}; }
    static DBGridFooter count() { return {Kind::Count, QString()}; }
    static DBGridFooter sum() { return {Kind::Sum, QString()}; }
    static DBGridFooter none() { return {}; }
    // The same footer drawn centred in its cell.
    DBGridFooter centred() const
    {
        DBGridFooter f = *this;
        f.alignment = Qt::AlignHCenter;
        return f;
    }
};

// A grid column as the owning window defines it.
//
// The width a window gives is the least the column is shown with: the grid
// widens the column to its title, to the widest text of the first rows loaded
// and to its footers (contentWidth). A width the user chose (by dragging the
// title's border, or kept in a saved layout) is shown exactly as it is.
struct DBGridColumn {
    QString fieldName;
    QString title;
    int width = 80;                // the least width; the user's own width when keepWidth
    bool visible = true;
    Qt::Alignment alignment = {};  // empty: numbers right, everything else left
    QString displayFormat;         // "0.##" and the like; empty: the value as stored
    QVector<DBGridFooter> footers; // footer line 0, 1, ...
    bool readOnly = false;         // only matters when the grid is editable
    bool bold = false;
    QColor color;                  // cell background; invalid: the grid's own
    bool keepWidth = false;        // width was chosen by the user: not widened
    int contentWidth = 0;          // measured by the grid; 0 until measured

    int shownWidth() const
    {
        const int w = width > 0 ? width : 80;
        return keepWidth ? w : qMax(w, contentWidth);
    }
};

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using RowColorRule = std::function<QColor(int row)>;
    struct SortMarker {
        QString fieldName;
        bool descending = false;
    };

    explicit DataSetModel(QObject *parent = nullptr);

    void setDataSet(DataSet *ds);
    DataSet *dataSet() const { return m_ds; }

    // An empty list shows every field of the dataset, titled by its name.
    void setColumns(const QVector<DBGridColumn> &columns);
    const QVector<DBGridColumn> &columns() const { return m_columns; }
    bool autoColumns() const { return m_auto; }
    // Keeps width and visibility of a column without touching the views; a
    // width given here is the user's own (kept as it is from now on).
    void storeColumnState(int column, int width, bool visible);
    // Keeps the measured width of a column's content.
    void storeContentWidth(int column, int width);
    // Replaces the columns but keeps the mode (defined or every field).
    void rearrange(const QVector<DBGridColumn> &columns);
    int fieldIndexOf(int column) const;
    DataSet::FieldKind kindOf(int column) const;
    Qt::Alignment alignmentOf(int column) const;

    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    // A typed value whose post the dataset refuses (its before-post check)
    // stays in the row, which stays in editing (editRefused), so that the
    // user corrects it; otherwise the edit is cancelled and the row keeps
    // what was stored.
    void setKeepRefusedEdits(bool keep) { m_keepRefused = keep; }
    bool keepsRefusedEdits() const { return m_keepRefused; }
    void setFontColorRule(RowColorRule rule) { m_fontRule = std::move(rule); }
    void setBackgroundRule(RowColorRule rule) { m_backRule = std::move(rule); }
    void setSortMarkers(const QVector<SortMarker> &markers);
    void setTitleColors(const QColor &text, const QColor &background);

    // True while rows are being added, removed or reloaded: the views then
    // move their current row on their own, which must not move the dataset.
    bool rowsChanging() const { return m_changing > 0; }

    // The cell as the grid shows it (masked numbers, empty masked numbers as 0).
    QString displayText(int row, int column) const;

    int footerLineCount() const;
    QString footerText(int line, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // The footer values may have changed (rows reloaded, changed, added, removed).
    void footersChanged();
    // A typed value was refused and kept in the row being edited (setKeepRefusedEdits).
    void editRefused(const QModelIndex &index);

private:
    void dataSetReset();
    void dataSetRowChanged(int row);
    void dataSetRowInserted(int row);
    void dataSetRowRemoved(int row);
    void resolveFields();
    void invalidateFooters();
    void computeFooters() const;

    QPointer<DataSet> m_ds;
    QVector<DBGridColumn> m_columns;
    QVector<int> m_fieldIndex;            // per column, -1 when the field is missing
    QVector<DataSet::FieldKind> m_kind;   // per column
    QVector<QVariant> m_align;            // per column, ready for TextAlignmentRole
    QVector<SortMarker> m_markers;
    QColor m_titleText;
    QColor m_titleBack;
    bool m_auto = true;
    bool m_readOnly = true;
    bool m_keepRefused = false;
    int m_rows = 0;
    int m_changing = 0;
    QFont m_boldFont;
    RowColorRule m_fontRule;
    RowColorRule m_backRule;
    mutable bool m_footersDirty = true;
    mutable QVector<QStringList> m_footerCache; // per column, per line
};
