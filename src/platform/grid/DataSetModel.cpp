/*
 * Adapts a DataSet to a Qt table: one row per dataset record and one column per DBGridColumn, with
 * each column's field index, kind and alignment worked out by resolveFields whenever the dataset
 * or the columns change. The dataset's reset, rowChanged, rowInserted and rowRemoved signals
 * become model resets, dataChanged or single-row inserts and removes, and any change that is out
 * of step falls back to a full reset. Cells are read through displayText, which applies the
 * column's mask. setData moves the dataset to the row and runs edit, setValue and post. Every
 * change marks the footer cache dirty, and the footers are only recomputed the next time
 * footerText is called.
 */
#include "platform/grid/DataSetModel.h"

#include <QBrush>

#include "platform/values/NumberMasks.h"

namespace {
bool isNumberType(const QVariant &v)
{
    // Only these built-in numeric types count as numbers; a number held as a string is handled
    // separately by the callers.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isNumberKind(DataSet::FieldKind k)
{
    return k == DataSet::FieldKind::Integer || k == DataSet::FieldKind::Float;
}
} // namespace

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent)
{
    m_boldFont.setBold(true);
}

void DataSetModel::setDataSet(DataSet *ds)
{
    // The reset starts before the old dataset is let go, so views never read the new pointer
    // against the old row count.
    beginResetModel();
    // Drops every connection from the old dataset to this model, so its signals cannot reach a
    // model that has moved on.
    if (m_ds)
        disconnect(m_ds, nullptr, this, nullptr);
    m_ds = ds;
    if (ds) {
        connect(ds, &DataSet::reset, this, &DataSetModel::dataSetReset);
        connect(ds, &DataSet::rowChanged, this, &DataSetModel::dataSetRowChanged);
        connect(ds, &DataSet::rowInserted, this, &DataSetModel::dataSetRowInserted);
        connect(ds, &DataSet::rowRemoved, this, &DataSetModel::dataSetRowRemoved);
        // When the dataset is destroyed, the model empties itself: no rows, and in auto mode no
        // columns; defined columns stay but lose their field index.
        connect(ds, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_ds = nullptr; // the dataset part is already gone
            m_rows = 0;
            resolveFields();
            endResetModel();
            invalidateFooters();
        });
    }
    m_rows = ds ? ds->recordCount() : 0;
    resolveFields();
    endResetModel();
    invalidateFooters();
}

void DataSetModel::setColumns(const QVector<DBGridColumn> &columns)
{
    beginResetModel();
    // An empty list switches to auto mode, where resolveFields builds one column per dataset
    // field.
    m_auto = columns.isEmpty();
    m_columns = columns;
    resolveFields();
    endResetModel();
    invalidateFooters();
}

void DataSetModel::rearrange(const QVector<DBGridColumn> &columns)
{
    // m_auto is left alone: in auto mode the given order is kept for the fields that still exist,
    // and any field not listed is appended.
    beginResetModel();
    m_columns = columns;
    resolveFields();
    endResetModel();
    invalidateFooters();
}

void DataSetModel::storeColumnState(int column, int width, bool visible)
{
    if (column < 0 || column >= m_columns.size())
        return;
    // A width of 0 or less keeps the stored width and only changes visibility; no model signal is
    // sent, so the views are not touched.
    if (width > 0) {
        m_columns[column].width = width;
        m_columns[column].keepWidth = true;
    }
    m_columns[column].visible = visible;
}

void DataSetModel::storeContentWidth(int column, int width)
{
    if (column >= 0 && column < m_columns.size())
        m_columns[column].contentWidth = width;
}

void DataSetModel::resolveFields()
{
    if (m_auto) {
        // Every field of the dataset: the fields already shown keep their
        // place, width and visibility; new fields follow in query order.
        QVector<DBGridColumn> cols;
        if (m_ds) {
            const auto &fields = m_ds->fields();
            // Marks fields already given a column, so two columns on the same field keep only the
            // first. Example: columns [B, A] over fields [A, B, C] give [B, A, C], and a column
            // whose field is gone is dropped.
            QVector<bool> taken(fields.size(), false);
            for (const auto &old : m_columns) {
                const int f = m_ds->fieldIndex(old.fieldName);
                if (f >= 0 && !taken.at(f)) {
                    taken[f] = true;
                    cols << old;
                }
            }
            for (int f = 0; f < fields.size(); ++f) {
                if (taken.at(f))
                    continue;
                DBGridColumn c;
                c.fieldName = fields.at(f).name;
                c.title = c.fieldName;
                cols << c;
            }
        }
        m_columns = cols;
    }
    const int n = m_columns.size();
    m_fieldIndex.resize(n);
    m_kind.resize(n);
    m_align.resize(n);
    // Runs in both modes, so the three per-column vectors always have exactly one entry per
    // column.
    for (int c = 0; c < n; ++c) {
        const DBGridColumn &col = m_columns.at(c);
        const int f = m_ds ? m_ds->fieldIndex(col.fieldName) : -1;
        m_fieldIndex[c] = f;
        // A column whose field is missing gets index -1 and is treated as text.
        m_kind[c] = f >= 0 ? m_ds->field(f).kind : DataSet::FieldKind::Text;
        Qt::Alignment a = col.alignment;
        // Alignment bits the column sets are kept, and only a missing direction is filled in.
        // Example: AlignTop on an Integer column becomes AlignRight | AlignTop; an empty alignment
        // on a Text column becomes AlignLeft | AlignVCenter.
        if (!(a & Qt::AlignHorizontal_Mask))
            a |= isNumberKind(m_kind[c]) ? Qt::AlignRight : Qt::AlignLeft;
        if (!(a & Qt::AlignVertical_Mask))
            a |= Qt::AlignVCenter;
        // Stored as an int QVariant, so data() returns it for TextAlignmentRole without building a
        // value on each call.
        m_align[c] = QVariant::fromValue(int(a));
    }
}

int DataSetModel::fieldIndexOf(int column) const
{
    return column >= 0 && column < m_fieldIndex.size() ? m_fieldIndex.at(column) : -1;
}

DataSet::FieldKind DataSetModel::kindOf(int column) const
{
    return column >= 0 && column < m_kind.size() ? m_kind.at(column) : DataSet::FieldKind::Text;
}

Qt::Alignment DataSetModel::alignmentOf(int column) const
{
    if (column < 0 || column >= m_align.size())
        return Qt::AlignLeft | Qt::AlignVCenter;
    return Qt::Alignment(m_align.at(column).toInt());
}

void DataSetModel::setTitleColors(const QColor &text, const QColor &background)
{
    m_titleText = text;
    m_titleBack = background;
    // With no columns the last section would be -1, so no signal is sent.
    if (!m_columns.isEmpty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

void DataSetModel::setSortMarkers(const QVector<SortMarker> &markers)
{
    m_markers = markers;
    if (!m_columns.isEmpty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

// ---------------------------------------------------------------- dataset signals

void DataSetModel::dataSetReset()
{
    // rowsChanging() is true from here to the decrement, covering the moves of the current row
    // that views make during the reset.
    ++m_changing;
    beginResetModel();
    m_rows = m_ds ? m_ds->recordCount() : 0;
    resolveFields();
    endResetModel();
    --m_changing;
    // Called after the counter is back down, so handlers of footersChanged see rowsChanging() as
    // false.
    invalidateFooters();
}

void DataSetModel::dataSetRowChanged(int row)
{
    // Rows outside the model's count are ignored for the views, but the footers are still marked
    // dirty.
    if (row >= 0 && row < m_rows && !m_columns.isEmpty())
        Q_EMIT dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    invalidateFooters();
}

void DataSetModel::dataSetRowInserted(int row)
{
    const int count = m_ds ? m_ds->recordCount() : 0;
    // The insert is taken as one step only if the dataset grew by exactly one and row lies in
    // 0..m_rows. Example: m_rows 5, row 5 and count 6 is an append; a count of 7 means rows were
    // missed, so the model resets.
    if (row < 0 || row > m_rows || count != m_rows + 1) {
        dataSetReset(); // out of step: start over
        return;
    }
    ++m_changing;
    beginInsertRows(QModelIndex(), row, row);
    m_rows = count;
    endInsertRows();
    --m_changing;
    invalidateFooters();
}

void DataSetModel::dataSetRowRemoved(int row)
{
    const int count = m_ds ? m_ds->recordCount() : 0;
    // Same check for a removal: row must be an existing row and the count must have dropped by
    // exactly one.
    if (row < 0 || row >= m_rows || count != m_rows - 1) {
        dataSetReset();
        return;
    }
    ++m_changing;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows = count;
    endRemoveRows();
    --m_changing;
    invalidateFooters();
}

// ---------------------------------------------------------------- cells

QString DataSetModel::displayText(int row, int column) const
{
    if (!m_ds || column < 0 || column >= m_columns.size())
        return QString();
    const QVariant v = m_ds->valueAt(row, m_fieldIndex.at(column));
    const QString &mask = m_columns.at(column).displayFormat;
    // With a mask, a null value shows as a masked 0, a numeric type is formatted directly, and a
    // string is formatted only if the whole of it parses as a double. Otherwise the string is
    // shown unchanged.
    if (!mask.isEmpty()) {
        if (v.isNull())
            return FormatByMask(0.0, mask);
        if (isNumberType(v))
            return FormatByMask(v.toDouble(), mask);
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? FormatByMask(d, mask) : v.toString();
    }
    // Without a mask, only doubles go through FormatByMask; every other type is shown as its
    // toString text.
    if (v.typeId() == QMetaType::Double)
        return FormatByMask(v.toDouble(), QString()); // no exponent, shortest exact text
    return v.toString();
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int col = index.column();
    // Any cell outside the current rows and columns, or any cell when there is no dataset, gives
    // an empty QVariant for every role.
    if (!m_ds || row < 0 || row >= m_rows || col < 0 || col >= m_columns.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, col);
    case Qt::EditRole: {
        // Edited as text: a number editor would cut the decimals.
        const QVariant v = m_ds->valueAt(row, m_fieldIndex.at(col));
        return v.typeId() == QMetaType::Double ? FormatByMask(v.toDouble(), QString()) : v.toString();
    }
    case Qt::TextAlignmentRole:
        return m_align.at(col);
    case Qt::ForegroundRole:
        if (m_fontRule) {
            const QColor c = m_fontRule(row);
            if (c.isValid())
                return QBrush(c);
        }
        return QVariant();
    case Qt::BackgroundRole: {
        // The row rule comes first. Only when it gives no valid colour does the column's own
        // colour apply.
        if (m_backRule) {
            const QColor c = m_backRule(row);
            if (c.isValid())
                return QBrush(c);
        }
        const QColor &c = m_columns.at(col).color;
        return c.isValid() ? QVariant(QBrush(c)) : QVariant();
    }
    case Qt::FontRole:
        return m_columns.at(col).bold ? QVariant(m_boldFont) : QVariant();
    default:
        return QVariant();
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Row headers are numbered from 1.
        if (role == Qt::DisplayRole)
            return section + 1;
        return QVariant();
    }
    if (section < 0 || section >= m_columns.size())
        return QVariant();
    const DBGridColumn &col = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole: {
        // The first marker whose field matches the column, ignoring case, decides the arrow. Its
        // 1-based position is added only when there are several markers. Example: the second of
        // two markers, descending, shows "Title ▼2".
        for (int i = 0; i < m_markers.size(); ++i) {
            if (m_markers.at(i).fieldName.compare(col.fieldName, Qt::CaseInsensitive) != 0)
                continue;
            QString t = col.title + (m_markers.at(i).descending ? QStringLiteral(" ▼") : QStringLiteral(" ▲"));
            if (m_markers.size() > 1)
                t += QString::number(i + 1);
            return t;
        }
        return col.title;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(int(Qt::AlignCenter));
    case Qt::ForegroundRole:
        return m_titleText.isValid() ? QVariant(QBrush(m_titleText)) : QVariant();
    case Qt::BackgroundRole:
        return m_titleBack.isValid() ? QVariant(QBrush(m_titleBack)) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int col = index.column();
    // Editable only if the whole model is editable, the column is not read-only and its field
    // exists in the dataset.
    if (!m_readOnly && col < m_columns.size() && !m_columns.at(col).readOnly && m_fieldIndex.at(col) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The flags check also rejects invalid indexes and the cases that cannot be edited, before the
    // dataset is touched.
    if (role != Qt::EditRole || !m_ds || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = index.row();
    if (m_ds->recNo() != row && !m_ds->moveTo(row))
        return false;
    QVariant stored = value;
    // Number fields take the trimmed text: empty becomes null, Integer is parsed as a long long
    // and Float as a double. A parse failure returns before edit(), so the dataset is never put
    // into editing.
    if (isNumberKind(m_kind.at(index.column()))) {
        const QString text = value.toString().trimmed();
        bool ok = true;
        if (text.isEmpty())
            stored = QVariant();
        else if (m_kind.at(index.column()) == DataSet::FieldKind::Integer)
            stored = text.toLongLong(&ok);
        else
            stored = text.toDouble(&ok);
        if (!ok)
            return false; // not a number: the cell keeps its value
    }
    if (!m_ds->edit())
        return false;
    m_ds->setValue(m_fieldIndex.at(index.column()), stored);
    if (!m_ds->post()) {
        if (m_keepRefused) {
            // The row stays in editing with what was typed, to be corrected.
            Q_EMIT editRefused(index);
            return false;
        }
        // A refused post (BeforePost, a failed write) leaves the row as stored.
        m_ds->cancel();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- footers

void DataSetModel::invalidateFooters()
{
    m_footersDirty = true;
    Q_EMIT footersChanged();
}

int DataSetModel::footerLineCount() const
{
    int n = 0;
    for (const auto &c : m_columns)
        n = qMax(n, int(c.footers.size()));
    return n;
}

void DataSetModel::computeFooters() const
{
    // Once per change of the rows, not per paint: a sum runs over every row
    // (of a windowed dataset in SQL, all sums in one pass).
    m_footersDirty = false;
    m_footerCache.resize(m_columns.size());
    const int rows = m_ds ? m_ds->recordCount() : 0;
    QVector<int> summed;
    for (int c = 0; c < m_columns.size(); ++c)
        for (const DBGridFooter &f : m_columns.at(c).footers)
            if (f.kind == DBGridFooter::Kind::Sum && m_fieldIndex.at(c) >= 0 && !summed.contains(m_fieldIndex.at(c)))
                summed << m_fieldIndex.at(c);
    // One columnTotals call covers each distinct summed field; totals[i] belongs to summed[i].
    const QVector<double> totals = m_ds && !summed.isEmpty() ? m_ds->columnTotals(summed) : QVector<double>();
    for (int c = 0; c < m_columns.size(); ++c) {
        const DBGridColumn &col = m_columns.at(c);
        QStringList &lines = m_footerCache[c];
        lines.clear();
        for (const DBGridFooter &f : col.footers) {
            switch (f.kind) {
            case DBGridFooter::Kind::None:
                lines << QString();
                break;
            case DBGridFooter::Kind::Text:
                lines << f.text;
                break;
            case DBGridFooter::Kind::Count:
                // Count shows the dataset's record count at the time of computing.
                lines << QString::number(rows);
                break;
            case DBGridFooter::Kind::Sum: {
                const int at = summed.indexOf(m_fieldIndex.at(c));
                // A Sum on a missing field shows a masked 0.
                lines << FormatByMask(at >= 0 ? totals.value(at) : 0.0, col.displayFormat);
                break;
            }
            }
        }
    }
}

QString DataSetModel::footerText(int line, int column) const
{
    if (column < 0 || column >= m_columns.size() || line < 0)
        return QString();
    // The size check also recomputes the cache when the columns have changed since it was built.
    if (m_footersDirty || m_footerCache.size() != m_columns.size())
        computeFooters();
    const QStringList &lines = m_footerCache.at(column);
    // A column with fewer footer lines than footerLineCount() shows empty text on the lines it
    // lacks.
    return line < lines.size() ? lines.at(line) : QString();
}
