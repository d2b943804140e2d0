/*
 * A QTableView over a DataSetModel that shows a DataSet as rows, keeps the view's current row and
 * the dataset's current record in step, and adds frozen columns, footer lines, two-level titles,
 * sort markers, saved layouts and export. The frozen columns are a second view that shares the
 * model and the selection model; it lies over the left of the viewport and scrolls vertically with
 * it. GridFooterStrip fills a bottom viewport margin, and GridHeader paints "upper|lower" titles.
 * Column state lives in the model's columns; applyColumnState pushes it to the header under the
 * m_applying counter, so those pushes are not stored back as user changes. The m_syncing counter
 * marks current-row changes made to follow the dataset, so they do not move the dataset again, and
 * m_visDirty invalidates the cached list of visible columns.
 */
#include "platform/grid/DBGridEh.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTextStream>
#include <QTimer>

#include "platform/dialogs/ColumnWidths.h"
#include "platform/db/AppDir.h"

namespace {
// Version 2 adds whether the user chose the width; version 1 files are read
// as widths the user chose.
const QString LayoutHeader = QStringLiteral("DBGridEh layout 2");
const QString LayoutHeaderV1 = QStringLiteral("DBGridEh layout 1");
const qint64 LayoutMaxBytes = 256 * 1024; // a layout is a line per column
} // namespace

// The editor of a cell of a text field holds what the field holds: the size
// the dataset declares for it, else the width of its column in the
// dataset's table.
class ColumnWidthDelegate : public QStyledItemDelegate {
public:
    explicit ColumnWidthDelegate(DBGridEh *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // The base editor is made first and returned unchanged for no dataset, an unknown column
        // or a field that is not text.
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        const DataSetModel *model = m_grid->dataModel();
        const DataSet *ds = m_grid->dataSource();
        if (!ds || index.column() < 0 || index.column() >= model->columns().size())
            return editor;
        const QString name = model->columns().at(index.column()).fieldName;
        const int f = ds->fieldIndex(name);
        if (f < 0 || ds->field(f).kind != DataSet::FieldKind::Text)
            return editor;
        auto *line = qobject_cast<QLineEdit *>(editor);
        // A declared field size limits a line edit directly. When the editor is not a line edit,
        // or the field declares no size, the limit comes from the column of the dataset's update
        // table. With no update table the editor stays unlimited.
        if (line && ds->field(f).size > 0)
            line->setMaxLength(ds->field(f).size);
        else if (!ds->updateTable().isEmpty())
            LimitToColumn(editor, ds->updateTable(), name);
        return editor;
    }

private:
    DBGridEh *m_grid;
};

// The footer lines under the rows. Each column's footer cells sit under the
// column and scroll sideways with it; the frozen columns' cells stay put.
class GridFooterStrip : public QWidget {
public:
    explicit GridFooterStrip(DBGridEh *grid) : QWidget(grid), m_grid(grid) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QPalette &pal = m_grid->palette();
        // The background is filled before the early return, so a strip without lines still paints
        // as a plain button-coloured band.
        p.fillRect(rect(), pal.color(QPalette::Button));
        const int lines = m_grid->footerLineCount();
        if (lines == 0)
            return;
        // Each footer line is one data row high; updateGeometries sizes the strip as the number of
        // lines times this same height.
        const int rowH = m_grid->verticalHeader()->defaultSectionSize();
        const QHeaderView *h = m_grid->horizontalHeader();
        const QVector<int> frozen = m_grid->frozenColumns();
        const int fw = m_grid->frozenWidth();
        const DataSetModel *model = m_grid->dataModel();

        if (m_grid->footerBold()) {
            QFont f = p.font();
            f.setBold(true);
            p.setFont(f);
        }
        const QColor textColor =
            m_grid->footerTextColor().isValid() ? m_grid->footerTextColor() : pal.color(QPalette::ButtonText);
        // Each cell draws only its right and bottom edge, so neighbouring cells share one line;
        // the edges are drawn even when the text is empty.
        auto paintColumn = [&](int col, int x, int w) {
            for (int line = 0; line < lines; ++line) {
                const Qt::Alignment align = m_grid->footerAlignment(line, col) | Qt::AlignVCenter;
                const QRect r(x, line * rowH, w, rowH);
                p.setPen(pal.color(QPalette::Mid));
                p.drawLine(r.topRight(), r.bottomRight());
                p.drawLine(r.bottomLeft(), r.bottomRight());
                const QString text = m_grid->footerText(line, col);
                if (text.isEmpty())
                    continue;
                p.setPen(textColor);
                // The text sits 3 px in from the left and 4 px from the right and is elided with
                // an ellipsis when it is wider.
                const QRect tr = r.adjusted(3, 0, -4, 0);
                p.drawText(tr, int(align), p.fontMetrics().elidedText(text, Qt::ElideRight, tr.width()));
            }
        };

        p.save();
        // Scrolled columns are painted first, clipped to the right of the frozen width, and the
        // frozen columns are then painted from x = 0. With frozen widths 60 and 80, the frozen
        // cells start at 0 and 60 and scrolled text is clipped at 140.
        p.setClipRect(QRect(fw, 0, width() - fw, height()));
        for (int col : m_grid->visibleColumns()) {
            if (frozen.contains(col))
                continue;
            const int x = h->sectionViewportPosition(col);
            const int w = h->sectionSize(col);
            // Columns lying wholly under the frozen part or beyond the right edge are skipped.
            if (x + w < fw || x > width())
                continue;
            paintColumn(col, x, w);
        }
        p.restore();
        int x = 0;
        for (int col : frozen) {
            const int w = h->sectionSize(col);
            paintColumn(col, x, w);
            x += w;
        }
    }

private:
    DBGridEh *m_grid;
};

// The column titles. A title "upper|lower" has two levels: the lower part
// over its own column, the upper part once over every neighbouring visible
// column with the same upper part ("采购额|全年", "采购额|01月" … share one
// "采购额"). As soon as one title has two levels the header is two lines
// high; one-level titles then take both lines.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

    // Only the first '|' splits: "a|b|c" has the upper part "a" and the lower part "b|c".
    static int split(const QString &title) { return title.indexOf(QLatin1Char('|')); }

    bool twoLevel() const
    {
        if (!model())
            return false;
        // Every section counts, hidden ones too, so a single hidden two-level column still makes
        // the header two lines high.
        for (int c = 0; c < count(); ++c)
            if (split(titleOf(c)) >= 0)
                return true;
        return false;
    }

    // The visible sections around `logical`, in display order, that share
    // its upper title (display order is the column order in these grids).
    QVector<int> group(int logical) const
    {
        const QString upper = upperOf(logical);
        // A one-level title belongs to no group and gives an empty list.
        if (upper.isNull())
            return {};
        QVector<int> out;
        auto same = [&](int c) { return upperOf(c) == upper; };
        int first = logical;
        // Walks left to the first visible section with the same upper title, skipping hidden
        // sections rather than ending the group there, then collects rightwards from it. Example:
        // titles "A|x", "A|y", "B" give group(0) = group(1) = {0, 1}.
        for (int v = visualIndex(logical) - 1; v >= 0; --v) {
            const int c = logicalIndex(v);
            if (isSectionHidden(c))
                continue;
            if (!same(c))
                break;
            first = c;
        }
        for (int v = visualIndex(first); v < count(); ++v) {
            const int c = logicalIndex(v);
            if (isSectionHidden(c))
                continue;
            if (!same(c))
                break;
            out << c;
        }
        return out;
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        // Two stacked title lines: a one-line hint of 24 px becomes 46.
        if (twoLevel())
            s.setHeight(s.height() * 2 - 2);
        return s;
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logical) const override
    {
        const QString title = titleOf(logical);
        const int at = split(title);
        // One-level titles and invalid rects are painted by the base class, which uses the whole
        // section height.
        if (at < 0 || !rect.isValid()) {
            QHeaderView::paintSection(painter, rect, logical);
            return;
        }
        // An odd height gives the extra pixel to the lower part: 45 splits into 22 and 23.
        const QRect top(rect.left(), rect.top(), rect.width(), rect.height() / 2);
        const QRect bottom(rect.left(), top.bottom() + 1, rect.width(), rect.height() - top.height());
        // The upper band spans the group; each section paints its own slice.
        const QVector<int> g = group(logical);
        int left = rect.left(), width = rect.width();
        // The upper rect starts at the group's first section and is as wide as all its sections,
        // while the clip keeps drawing inside this section's own top half. Each section therefore
        // draws its own slice of one centred text, and together the slices read as a single cell.
        if (!g.isEmpty()) {
            left = sectionViewportPosition(g.first());
            width = 0;
            for (int c : g)
                width += sectionSize(c);
        }
        painter->save();
        painter->setClipRect(top, Qt::IntersectClip);
        paintPart(painter, QRect(left, top.top(), width, top.height()), logical, title.left(at));
        painter->restore();
        paintPart(painter, bottom, logical, title.mid(at + 1));
    }

private:
    QString titleOf(int logical) const
    {
        return model() ? model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    }
    // Null for a one-level title.
    QString upperOf(int logical) const
    {
        const QString t = titleOf(logical);
        const int at = split(t);
        return at < 0 ? QString() : t.left(at);
    }

    void paintPart(QPainter *painter, const QRect &r, int logical, const QString &text) const
    {
        QStyleOptionHeader opt;
        // The option takes the header's own state, then this part's rect and text, always centred
        // and as a middle section; the model's foreground and background roles for the section are
        // applied when they hold a brush.
        initStyleOption(&opt);
        opt.rect = r;
        opt.section = logical;
        opt.text = text;
        opt.textAlignment = Qt::AlignCenter;
        opt.position = QStyleOptionHeader::Middle;
        opt.orientation = Qt::Horizontal;
        const QVariant fg = model()->headerData(logical, Qt::Horizontal, Qt::ForegroundRole);
        if (fg.canConvert<QBrush>())
            opt.palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(fg));
        const QVariant bg = model()->headerData(logical, Qt::Horizontal, Qt::BackgroundRole);
        if (bg.canConvert<QBrush>()) {
            opt.palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(bg));
            opt.palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(bg));
            // The brush origin follows the part, so a patterned background lines up with it.
            painter->setBrushOrigin(r.topLeft());
        }
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    }
};

namespace {
// The current row is always the one selected row: no click or key can
// deselect it or select another without making it current.
QItemSelectionModel::SelectionFlags rowSelection(const QModelIndex &index)
{
    // An invalid index, such as a click below the last row, gives NoUpdate and leaves the
    // selection as it is.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::NoUpdate;
}

// Shares the main view's selection model, so it applies the same one-row selection rule.
class FrozenView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *) const override
    {
        return rowSelection(index);
    }
};
} // namespace

DBGridEh::DBGridEh(QWidget *parent)
    : QTableView(parent), m_model(new DataSetModel(this)), m_frozen(nullptr), m_footer(nullptr)
{
    // The highlight colours go into both the active and the inactive groups, so the current row
    // keeps its colours when the grid loses focus.
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, currentRowBackground());
        pal.setColor(group, QPalette::HighlightedText, currentRowText());
    }
    setPalette(pal);
    setItemDelegate(new ColumnWidthDelegate(this));

    setHorizontalHeader(new GridHeader(this));
    setModel(m_model);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setWordWrap(false);
    setEditTriggers(NoEditTriggers);

    // Uniform row heights: the view never measures rows.
    const int rowH = fontMetrics().height() + 6;
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowH);
    QHeaderView *h = horizontalHeader();
    h->setSectionsClickable(true);
    // Movable sections let the user drag titles; headerSectionMoved turns such a drag into a new
    // column order.
    h->setSectionsMovable(true);
    h->setHighlightSections(false);
    h->setStretchLastSection(false);
    h->setDefaultAlignment(Qt::AlignCenter);
    // The filter records the keyboard modifiers of title clicks for titleClick.
    h->viewport()->installEventFilter(this);

    // The frozen columns: a second view over the same model and selection,
    // lying over the left part of the rows, scrolled vertically in step.
    m_frozen = new FrozenView(this);
    m_frozen->setObjectName(QStringLiteral("frozenColumns"));
    m_frozen->setHorizontalHeader(new GridHeader(m_frozen));
    m_frozen->setModel(m_model);
    // The selection model is shared after setModel, because setModel gives the view a new
    // selection model; both views then show the same selected row.
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setSelectionBehavior(SelectRows);
    m_frozen->setSelectionMode(SingleSelection);
    // The frozen view never takes focus; eventFilter hands focus to the main grid when the frozen
    // rows are pressed.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setEditTriggers(NoEditTriggers);
    m_frozen->setWordWrap(false);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setHorizontalScrollMode(ScrollPerPixel);
    m_frozen->setVerticalScrollMode(ScrollPerPixel);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->verticalHeader()->setMinimumSectionSize(1);
    m_frozen->verticalHeader()->setDefaultSectionSize(rowH);
    m_frozen->horizontalHeader()->setSectionsClickable(true);
    m_frozen->horizontalHeader()->setHighlightSections(false);
    m_frozen->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_frozen->horizontalHeader()->viewport()->installEventFilter(this);
    m_frozen->viewport()->installEventFilter(this);
    // The main viewport is stacked under the overlay, so the frozen view covers the left part of
    // the rows.
    viewport()->stackUnder(m_frozen);
    // The overlay stays hidden until updateFrozen finds frozen columns.
    m_frozen->hide();

    m_footer = new GridFooterStrip(this);
    m_footer->hide();

    // The vertical scroll bars follow each other both ways; setting a slider to the value it
    // already has emits nothing, so the pair does not loop.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // The footer strip repaints on every sideways scroll, because its cells follow the columns'
    // viewport positions.
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(h, &QHeaderView::sectionResized, this, &DBGridEh::sectionResized);
    connect(h, &QHeaderView::sectionMoved, this, &DBGridEh::headerSectionMoved);
    // sectionClicked carries no modifiers, so the modifiers that eventFilter recorded on the press
    // are passed along.
    connect(h, &QHeaderView::sectionClicked, this, [this](int l) { titleClick(l, m_clickModifiers); });
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int l) { titleClick(l, m_clickModifiers); });
    // A width dragged in the frozen header is applied to the main view, whose sectionResized
    // stores it. m_applying skips the echo when updateFrozen sets these widths itself, and a size
    // of 0 (a hide) is ignored.
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int l, int, int size) {
        if (!m_applying && size > 0)
            setColumnWidth(l, size);
    });
    // After the views have taken the reset themselves.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGridEh::afterModelReset);
    // Inserted and removed rows re-sync the current row with the dataset's record; inserted and
    // changed rows may widen the columns.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &DBGridEh::syncFromDataSet);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { fitRows(first, last); });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &tl, const QModelIndex &br) { fitRows(tl.row(), br.row()); });
    // Changed titles re-measure with no rows: fitRows(0, -1) measures only the titles and footers.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, [this] { fitRows(0, -1); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &DBGridEh::syncFromDataSet);
    connect(m_model, &DataSetModel::footersChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_model, &DataSetModel::editRefused, this, [this](const QModelIndex &index) {
        // m_refused tells currentChanged that the value was already refused, so the line is not
        // posted a second time.
        m_refused = true;
        const int row = index.row(), column = index.column();
        // After the editor that gave the value has closed.
        QTimer::singleShot(0, this, [this, row, column] { reopenRefused(row, column); });
    });
}

DBGridEh::~DBGridEh() = default;

// ---------------------------------------------------------------- data

void DBGridEh::setDataSource(DataSet *ds)
{
    // Every connection from the old dataset to this grid is dropped before the new dataset is
    // connected.
    if (DataSet *old = m_model->dataSet())
        disconnect(old, nullptr, this, nullptr);
    m_model->setDataSet(ds);
    if (ds)
        connect(ds, &DataSet::currentChanged, this, &DBGridEh::syncFromDataSet);
    // Syncs at once, so the view shows the new dataset's current record.
    syncFromDataSet();
}

DataSet *DBGridEh::dataSource() const
{
    return m_model->dataSet();
}

void DBGridEh::syncFromDataSet()
{
    // Re-entry guard: setCurrentIndex below runs currentChanged, which must not move the dataset
    // back.
    if (m_syncing)
        return;
    DataSet *ds = dataSource();
    // Nothing happens without a dataset or when the record number lies outside the model's rows,
    // as with recNo -1.
    const int row = ds ? ds->recNo() : -1;
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The current column is kept; when there is none or it is hidden, the first visible column (or
    // 0) is used.
    int col = currentIndex().column();
    if (col < 0 || isColumnHidden(col)) {
        const QVector<int> vis = visibleColumns();
        col = vis.isEmpty() ? 0 : vis.first();
    }
    if (col >= m_model->columnCount())
        return;
    const QModelIndex idx = m_model->index(row, col);
    // When the cell is already current and selected, the method returns without scrolling, so
    // following the dataset does not jump the view.
    if (idx == currentIndex() && selectionModel()->isRowSelected(row, QModelIndex()))
        return;
    ++m_syncing;
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
    --m_syncing;
}

void DBGridEh::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The flag is cleared before the base call, because committing the open editor there may emit
    // editRefused and set it again; it then speaks only about this commit.
    m_refused = false;
    QTableView::currentChanged(current, previous); // commits an open editor
    // Changes made by syncFromDataSet or reopenRefused, changes during the model's row changes,
    // and moves to no cell do not move the dataset.
    if (m_syncing || m_model->rowsChanging() || !current.isValid())
        return;
    DataSet *ds = dataSource();
    if (ds && current.row() != ds->recNo()) {
        const bool editing = ds->state() == DataSet::State::Insert || ds->state() == DataSet::State::Edit;
        // The open editor's value was refused just now, or the line's post
        // is refused now: either way once, with the check's message.
        if (editing && m_model->keepsRefusedEdits() && (m_refused || !ds->post())) {
            // The line being corrected keeps the current row.
            const int row = ds->recNo();
            // The column the user left is reopened, so the editor returns to the refused cell.
            const int column = previous.isValid() ? previous.column() : current.column();
            // Deferred so the view first finishes its own change of current index; reopenRefused
            // then puts the current index back on the record's row.
            QTimer::singleShot(0, this, [this, row, column] { reopenRefused(row, column); });
            return;
        }
        ++m_syncing;
        // Done under m_syncing, so the dataset's currentChanged coming back into syncFromDataSet
        // returns at once.
        ds->moveTo(current.row());
        --m_syncing;
    }
}

void DBGridEh::reopenRefused(int row, int column)
{
    DataSet *ds = dataSource();
    if (!ds || (ds->state() != DataSet::State::Insert && ds->state() != DataSet::State::Edit))
        return; // corrected, cancelled or removed meanwhile
    // The model may have shrunk meanwhile, so positions out of range are dropped.
    if (row < 0 || row >= m_model->rowCount() || column < 0 || column >= m_model->columnCount())
        return;
    const QModelIndex index = m_model->index(row, column);
    // Done under m_syncing, so currentChanged neither posts nor moves the dataset.
    ++m_syncing;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    --m_syncing;
    scrollTo(index);
    // The editor opens only on an editable cell; otherwise the row is just made current again.
    if (m_model->flags(index) & Qt::ItemIsEditable)
        edit(index);
}

void DBGridEh::afterModelReset()
{
    // Order matters here. Widths are measured and applied before the sync, so scrollTo works on
    // final widths. Geometries are updated last, so the footer strip fits the new number of footer
    // lines.
    m_visDirty = true;
    measureContent(0, FitRows - 1);
    applyColumnState();
    syncFromDataSet();
    updateGeometries();
    m_footer->update();
}

// ---------------------------------------------------------------- columns

void DBGridEh::setColumns(const QVector<DBGridColumn> &columns)
{
    m_model->setColumns(columns);
}

int DBGridEh::columnCount() const
{
    return m_model->columnCount();
}

DBGridColumn DBGridEh::column(int index) const
{
    if (index < 0 || index >= m_model->columnCount())
        return {};
    return m_model->columns().at(index);
}

int DBGridEh::columnIndex(const QString &fieldName) const
{
    const auto &cols = m_model->columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols.at(i).fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DBGridEh::setColumnVisible(int index, bool visible)
{
    if (index < 0 || index >= m_model->columnCount())
        return;
    // The column's own state is updated first, then the header is changed under m_applying, so
    // sectionResized does not store the hide as a user change.
    m_model->storeColumnState(index, 0, visible);
    ++m_applying;
    setColumnHidden(index, !visible);
    --m_applying;
    m_visDirty = true;
    updateFrozen();
    m_footer->update();
}

bool DBGridEh::isColumnVisible(int index) const
{
    return index >= 0 && index < m_model->columnCount() && m_model->columns().at(index).visible;
}

void DBGridEh::setColumnTitle(int index, const QString &title)
{
    if (index < 0 || index >= m_model->columnCount())
        return;
    // A title change goes through a copy of all the columns and rearrange, the same path that
    // reordering takes.
    QVector<DBGridColumn> cols = m_model->columns();
    cols[index].title = title;
    m_model->rearrange(cols);
}

void DBGridEh::moveColumn(int from, int to)
{
    const int n = m_model->columnCount();
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    QVector<DBGridColumn> cols;
    for (int i = 0; i < n; ++i)
        cols << column(i);
    // Example: moving 0 to 2 turns a, b, c into b, c, a.
    cols.move(from, to);
    m_model->rearrange(cols);
}

QVector<int> DBGridEh::visibleColumns() const
{
    // m_visDirty is set by every change of visibility, order or width and by a model reset; the
    // mutable cache is refilled on the first call after that.
    if (m_visDirty) {
        // From the columns' own state: while the header hides a section it
        // reports the resize before the section counts as hidden.
        m_visCache.clear();
        const auto &cols = m_model->columns();
        for (int c = 0; c < cols.size(); ++c)
            if (cols.at(c).visible)
                m_visCache << c;
        m_visDirty = false;
    }
    return m_visCache;
}

void DBGridEh::applyColumnState()
{
    // Every column's shown width and visibility go to the header under m_applying, so
    // sectionResized does not store them as the user's choice.
    ++m_applying;
    const auto &cols = m_model->columns();
    for (int c = 0; c < cols.size(); ++c) {
        setColumnWidth(c, cols.at(c).shownWidth());
        setColumnHidden(c, !cols.at(c).visible);
    }
    --m_applying;
    m_visDirty = true;
    // The frozen view then follows the new widths and visibility.
    updateFrozen();
}

// Widens the columns that do not keep the user's width to their title, to
// the rows firstRow..lastRow among the first FitRows rows, and to their
// footers. Widths only grow: a column does not jump back when a later query
// shows shorter texts. True when a shown width changed.
bool DBGridEh::measureContent(int firstRow, int lastRow)
{
    const auto &cols = m_model->columns();
    if (cols.isEmpty())
        return false;
    // Clamped to the first FitRows rows and to the rows present. Example: with 3 rows,
    // measureContent(0, FitRows - 1) measures rows 0..2, while fitRows(0, -1) leaves lastRow at
    // -1, so only the title and footers are measured.
    lastRow = qMin(lastRow, qMin(FitRows, m_model->rowCount()) - 1);
    const int focusMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    // Example: with a focus frame margin of 2 px, a cell needs its text width plus 2 × 3 + 1 + 4 =
    // 11 px.
    const int cellPad = 2 * (focusMargin + 1) + 1 + 4;  // text margins, grid line, a little air
    // With a header margin of 4 px, a title needs 2 × 4 + 1 + 6 = 15 px beyond its text.
    const int titlePad = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 1 + 6;
    const QFontMetrics cellMetrics(font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics boldMetrics(boldFont);
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    const QFontMetrics &footerMetrics = m_footerBold ? boldMetrics : cellMetrics;
    const int footerLines = m_model->footerLineCount();
    bool changed = false;
    for (int c = 0; c < cols.size(); ++c) {
        const DBGridColumn &col = cols.at(c);
        // Columns whose width the user chose are never widened.
        if (col.keepWidth)
            continue;
        // A two-level title "upper|lower": the column carries the lower part;
        // the upper one spans the group.
        QString title = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (const int at = title.indexOf(QLatin1Char('|')); at >= 0)
            title = title.mid(at + 1);
        int need = titleMetrics.horizontalAdvance(title) + titlePad;
        const QFontMetrics &fm = col.bold ? boldMetrics : cellMetrics;
        // Cells of a bold column are measured in the bold font.
        for (int r = qMax(0, firstRow); r <= lastRow; ++r)
            need = qMax(need, fm.horizontalAdvance(m_model->displayText(r, c)) + cellPad);
        for (int line = 0; line < footerLines; ++line)
            need = qMax(need, footerMetrics.horizontalAdvance(m_model->footerText(line, c)) + cellPad);
        // The need is capped at MaxFitWidth and ignored unless it exceeds the width already
        // measured, so measured widths only grow.
        need = qMin(need, MaxFitWidth);
        if (need <= col.contentWidth)
            continue;
        const int before = col.shownWidth();
        m_model->storeContentWidth(c, need);
        // changed reports whether a width on screen moved, which decides whether fitRows applies
        // the column state again.
        changed = changed || cols.at(c).shownWidth() != before;
    }
    return changed;
}

// Rows added or changed (or the titles changed, with no rows): the columns
// grow to them at once when they are among the first rows.
void DBGridEh::fitRows(int firstRow, int lastRow)
{
    // Rows past the first FitRows never widen the columns.
    if (firstRow >= FitRows)
        return;
    // The header is touched only when a shown width changed.
    if (measureContent(firstRow, lastRow))
        applyColumnState();
}

void DBGridEh::sectionResized(int logical, int, int newSize)
{
    // Any resize, hide or show invalidates the visible-column cache.
    m_visDirty = true;
    if (!m_applying) {
        // Hiding a section shows as a resize to 0; showing it, as a resize
        // back to its width.
        m_model->storeColumnState(logical, newSize, newSize > 0);
        // A user's resize, hide or show is stored in the column, and the frozen view then follows
        // it.
        updateFrozen();
    } else if (m_frozenCount > 0 && !m_frozen->isColumnHidden(logical) && newSize > 0) {
        m_frozen->setColumnWidth(logical, newSize);
        updateOverlayGeometry();
    }
    m_footer->update();
}

void DBGridEh::headerSectionMoved(int, int, int)
{
    // Moves made while applying belong to the grid itself. Other moves are handled queued, so the
    // header finishes its drag before its sections are moved back.
    if (m_applying)
        return;
    // A title dragged to another place: the columns take the new order, so
    // that column order and display order stay one and the same.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QHeaderView *h = horizontalHeader();
            const int n = h->count();
            QVector<DBGridColumn> cols;
            // The new order is read by visual position: cols[v] is the column now shown at
            // position v.
            for (int v = 0; v < n; ++v)
                cols << column(h->logicalIndex(v));
            ++m_applying;
            // Each section is moved back to its own visual position, under m_applying so that this
            // method ignores those moves, which makes logical and visual index equal again;
            // rearrange then reorders the model. Example: dragging column 2 to the front gives c2,
            // c0, c1 as the model's column order.
            for (int v = 0; v < n; ++v) {
                const int from = h->visualIndex(v);
                if (from != v)
                    h->moveSection(from, v);
            }
            --m_applying;
            m_model->rearrange(cols);
        },
        Qt::QueuedConnection);
}

int DBGridEh::titleLevels() const
{
    // Asks the main header, which holds every column.
    return static_cast<const GridHeader *>(horizontalHeader())->twoLevel() ? 2 : 1;
}

QVector<int> DBGridEh::titleGroup(int column) const
{
    if (column < 0 || column >= m_model->columnCount())
        return {};
    return static_cast<const GridHeader *>(horizontalHeader())->group(column);
}

// ---------------------------------------------------------------- frozen columns

QVector<int> DBGridEh::frozenColumns() const
{
    const QVector<int> vis = visibleColumns();
    // Example: with m_frozenCount 2 and visible columns 0, 3, 4, the frozen columns are 0 and 3; a
    // count above the number of visible columns freezes all of them.
    return vis.mid(0, qMin(m_frozenCount, int(vis.size())));
}

int DBGridEh::frozenWidth() const
{
    int w = 0;
    for (int c : frozenColumns())
        w += columnWidth(c);
    return w;
}

void DBGridEh::setFrozenCols(int count)
{
    // A negative count means no frozen columns.
    m_frozenCount = qMax(0, count);
    updateFrozen();
    m_footer->update();
}

void DBGridEh::updateFrozen()
{
    if (!m_frozen)
        return;
    const QVector<int> frozen = frozenColumns();
    // With nothing frozen the overlay is hidden and its columns are left as they were.
    if (frozen.isEmpty()) {
        m_frozen->hide();
        return;
    }
    ++m_applying;
    // The overlay shows only the frozen columns, at the main view's widths; m_applying keeps its
    // resize signals from going back into setColumnWidth.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const bool shown = frozen.contains(c);
        m_frozen->setColumnHidden(c, !shown);
        if (shown)
            m_frozen->setColumnWidth(c, columnWidth(c));
    }
    --m_applying;
    m_frozen->show();
    updateOverlayGeometry();
}

void DBGridEh::updateOverlayGeometry()
{
    if (!m_frozen || m_frozen->isHidden())
        return;
    // The overlay reaches up over the header by the header's height, so the frozen titles cover
    // the main ones; its width never exceeds the viewport's.
    const int headerH = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    m_frozen->horizontalHeader()->setFixedHeight(headerH);
    m_frozen->horizontalHeader()->setVisible(headerH > 0);
    const QRect vp = viewport()->geometry();
    m_frozen->setGeometry(vp.x(), vp.y() - headerH, qMin(frozenWidth(), vp.width()), vp.height() + headerH);
    // The vertical position is copied at once, because the overlay may just have been shown or
    // moved.
    m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void DBGridEh::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int fw = m_frozenCount > 0 ? frozenWidth() : 0;
    if (fw > 0 && frozenColumns().contains(index.column())) {
        // A frozen cell is always in view sideways: only scroll the rows.
        const int x = horizontalScrollBar()->value();
        // The base scroll may also move sideways, so the saved horizontal position is put back
        // after it.
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(x);
        return;
    }
    QTableView::scrollTo(index, hint);
    // A cell scrolled into view may still lie under the overlay, so it is scrolled further by the
    // overlap. Example: with fw 140 and the cell's left edge at 100, the scroll value drops by 40
    // and the cell then starts at 140.
    if (fw > 0) {
        const QRect r = visualRect(index);
        if (r.left() < fw)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.left() - fw);
    }
}

// ---------------------------------------------------------------- footers

int DBGridEh::footerLineCount() const
{
    return m_model->footerLineCount();
}

QString DBGridEh::footerText(int line, int column) const
{
    return m_model->footerText(line, column);
}

QWidget *DBGridEh::footerStrip() const
{
    return m_footer;
}

void DBGridEh::setFooterStyle(const QColor &text, bool bold, FooterTexts texts)
{
    m_footerColor = text;
    m_footerBold = bold;
    m_footerTexts = texts;
    // Bold footers measure wider, so the columns are measured again for titles and footers.
    fitRows(0, -1);
    m_footer->update();
}

Qt::Alignment DBGridEh::footerAlignment(int line, int column) const
{
    if (column < 0 || column >= m_model->columnCount())
        return Qt::AlignLeft;
    const DBGridColumn &col = m_model->columns().at(column);
    // A column without this footer line counts as having no footer.
    const DBGridFooter *footer = line >= 0 && line < col.footers.size() ? &col.footers.at(line) : nullptr;
    // Order of choice: the footer's own horizontal alignment first, then centre for text and count
    // footers under FooterTexts::Centred, then right for a sum in a column without its own
    // alignment, and finally the column's alignment from the model.
    if (footer && (footer->alignment & Qt::AlignHorizontal_Mask))
        return footer->alignment & Qt::AlignHorizontal_Mask;
    if (footer && m_footerTexts == FooterTexts::Centred
        && (footer->kind == DBGridFooter::Kind::Text || footer->kind == DBGridFooter::Kind::Count))
        return Qt::AlignHCenter;
    // A sum is a number, right-aligned as the column's numbers are, also
    // while no row tells the kind of a computed column.
    if (footer && footer->kind == DBGridFooter::Kind::Sum && !(col.alignment & Qt::AlignHorizontal_Mask))
        return Qt::AlignRight;
    return m_model->alignmentOf(column) & Qt::AlignHorizontal_Mask;
}

void DBGridEh::updateGeometries()
{
    QTableView::updateGeometries();
    if (!m_footer) // still being built
        return;
    const int lines = footerLineCount();
    // The strip is as high as its lines of rows: 2 lines of 22 px take a 44 px bottom margin.
    const int fh = lines > 0 ? lines * verticalHeader()->defaultSectionSize() : 0;
    QMargins m = viewportMargins();
    // The bottom margin changes only when the line count or the row height did.
    if (m.bottom() != fh) {
        m.setBottom(fh);
        setViewportMargins(m); // the footer strip takes the space under the rows
    }
    const QRect vp = viewport()->geometry();
    // The strip lies right under the viewport and is as wide as it; it hides when there are no
    // footer lines.
    m_footer->setGeometry(vp.x(), vp.bottom() + 1, vp.width(), fh);
    m_footer->setVisible(fh > 0);
    updateOverlayGeometry();
}

void DBGridEh::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // The overlay follows the viewport's new size.
    updateOverlayGeometry();
}

// ---------------------------------------------------------------- sorting

void DBGridEh::setSortMarkers(const QVector<SortMarker> &markers)
{
    m_markers = markers;
    m_model->setSortMarkers(markers);
}

void DBGridEh::titleClick(int column, Qt::KeyboardModifiers modifiers)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    // With automatic marking, each click moves the column through the cycle: not marked, then
    // ascending, then descending, then not marked again.
    if (m_autoSortMarking) {
        const QString field = m_model->columns().at(column).fieldName;
        auto find = [&field](const QVector<SortMarker> &list) {
            for (int i = 0; i < list.size(); ++i)
                if (list.at(i).fieldName.compare(field, Qt::CaseInsensitive) == 0)
                    return i;
            return -1;
        };
        // Only Ctrl with multi marking keeps the other columns' markers; otherwise at most this
        // column's marker survives. Example: with markers A ascending and B descending, a plain
        // click on B removes B and leaves no markers, while a Ctrl click on C gives A, B and C
        // ascending appended.
        const bool adding = m_multiSortMarking && (modifiers & Qt::ControlModifier);
        QVector<SortMarker> list;
        if (adding)
            list = m_markers;
        else if (const int at = find(m_markers); at >= 0)
            list << m_markers.at(at);
        const int at = find(list);
        if (at < 0)
            list << SortMarker{field, false};
        else if (!list.at(at).descending)
            list[at].descending = true;
        else
            list.remove(at);
        setSortMarkers(list);
    }
    // The signal goes out after the markers changed; a title handler, when one is set, replaces
    // the default sort by markers.
    Q_EMIT titleClicked(column);
    if (m_titleHandler)
        m_titleHandler(this, column);
    else
        SortByGridMarkers(this);
}

void SortByGridMarkers(DBGridEh *grid)
{
    if (!grid || !grid->dataSource())
        return;
    // Example: A ascending and B descending build "A, B DESC, ", and chop(2) leaves "A, B DESC";
    // with no markers the order is empty.
    QString order;
    for (const auto &m : grid->sortMarkers())
        order += m.fieldName + (m.descending ? QStringLiteral(" DESC, ") : QStringLiteral(", "));
    order.chop(2);
    grid->dataSource()->setSort(order);
}

// ---------------------------------------------------------------- colours, editing

void DBGridEh::setRowFontColorRule(RowColorRule rule)
{
    m_model->setFontColorRule(std::move(rule));
    // Both viewports repaint, because the frozen one shows the same rows.
    viewport()->update();
    m_frozen->viewport()->update();
}

void DBGridEh::setRowBackgroundRule(RowColorRule rule)
{
    m_model->setBackgroundRule(std::move(rule));
    viewport()->update();
    m_frozen->viewport()->update();
}

void DBGridEh::setReadOnly(bool readOnly)
{
    m_model->setReadOnly(readOnly);
    // When writable, any key press also starts an edit.
    setEditTriggers(readOnly ? NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

// ---------------------------------------------------------------- keys and mouse

QItemSelectionModel::SelectionFlags DBGridEh::selectionCommand(const QModelIndex &index, const QEvent *) const
{
    return rowSelection(index);
}

QWidget *DBGridEh::hostWindow() const
{
    // Finds the nearest top-level window or MDI sub-window; the grid itself is returned only when
    // neither lies above it.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w))
            return w;
    return const_cast<DBGridEh *>(this);
}

void DBGridEh::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the host window instead of being handled by the view.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (QWidget *w = hostWindow())
            w->close();
        return;
    }
    DataSet *ds = dataSource();
    // Printable keys are swallowed when there is no row; navigation and other keys still reach the
    // view.
    if ((!ds || ds->isEmpty()) && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept(); // nothing to type into
        return;
    }
    QTableView::keyPressEvent(event);
}

void DBGridEh::keyboardSearch(const QString &)
{
    // Typing does not jump between rows.
}

void DBGridEh::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handling runs first; a double click outside the cells reports -1, -1.
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex idx = indexAt(event->position().toPoint());
    Q_EMIT cellDoubleClicked(idx.isValid() ? idx.row() : -1, idx.isValid() ? idx.column() : -1);
}

bool DBGridEh::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_frozen) // still being built
        return QTableView::eventFilter(watched, event);
    const QEvent::Type t = event->type();
    if (watched == horizontalHeader()->viewport() || watched == m_frozen->horizontalHeader()->viewport()) {
        // The modifiers of presses and releases on either header are kept for the sectionClicked
        // handlers.
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease)
            m_clickModifiers = static_cast<QMouseEvent *>(event)->modifiers();
    } else if (watched == m_frozen->viewport()) {
        if (t == QEvent::MouseButtonPress) {
            // The frozen view takes no focus, so a press there gives focus to the grid; its double
            // clicks are reported just like the main view's.
            setFocus(Qt::MouseFocusReason);
        } else if (t == QEvent::MouseButtonDblClick) {
            const QModelIndex idx = m_frozen->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            Q_EMIT cellDoubleClicked(idx.isValid() ? idx.row() : -1, idx.isValid() ? idx.column() : -1);
        }
    }
    return QTableView::eventFilter(watched, event);
}

// ---------------------------------------------------------------- layouts

QString DBGridEh::LayoutPath(const QString &name)
{
    return AppPath(QStringLiteral("table/") + name);
}

bool DBGridEh::SaveLayout(const QString &name) const
{
    // The folder is created first; QSaveFile replaces the layout file only on commit.
    QDir().mkpath(AppPath(QStringLiteral("table")));
    QSaveFile file(LayoutPath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << LayoutHeader << '\n';
    for (int c = 0; c < columnCount(); ++c) {
        const DBGridColumn col = column(c);
        // One line per column in model order: the field name, the width (80 when none is set), and
        // the visible and keep-width flags as 0 or 1, separated by tabs.
        out << col.fieldName << '\t' << (col.width > 0 ? col.width : 80) << '\t' << (col.visible ? 1 : 0) << '\t'
            << (col.keepWidth ? 1 : 0) << '\n';
    }
    out.flush();
    return file.commit();
}

bool DBGridEh::LoadLayout(const QString &name)
{
    QFile file(LayoutPath(name));
    // Files over LayoutMaxBytes are rejected without being read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > LayoutMaxBytes)
        return false;
    // Empty lines are skipped; trimmed later drops a CR left before a line end.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return false;
    // Lines have four fields in version 2 and three in version 1.
    int fieldsPerLine = 0;
    if (lines.first().trimmed() == LayoutHeader)
        fieldsPerLine = 4;
    else if (lines.first().trimmed() == LayoutHeaderV1)
        fieldsPerLine = 3;
    else
        return false;
    struct Entry {
        QString field;
        int width;
        bool visible;
        bool keepWidth;
    };
    auto isFlag = [](const QString &s) { return s == QLatin1String("0") || s == QLatin1String("1"); };
    QVector<Entry> entries;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList parts = lines.at(i).trimmed().split('\t');
        bool ok = false;
        // A wrong field count leaves ok false and rejects the line. Widths must be 1..10000 and
        // flags exactly 0 or 1. One bad line rejects the whole file before anything changes.
        const int width = parts.size() == fieldsPerLine ? parts.at(1).toInt(&ok) : 0;
        if (!ok || parts.at(0).isEmpty() || width <= 0 || width > 10000 || !isFlag(parts.at(2))
            || (fieldsPerLine == 4 && !isFlag(parts.at(3))))
            return false; // not a layout of ours: keep the grid as it is
        // A version 1 line keeps its width as the user's choice.
        entries << Entry{parts.at(0), width, parts.at(2) == QLatin1String("1"),
                         fieldsPerLine == 3 || parts.at(3) == QLatin1String("1")};
    }
    // The columns named in the file in its order, then any others as they were.
    const int n = columnCount();
    QVector<DBGridColumn> cols;
    QVector<bool> used(n, false);
    // Each file entry takes the first unused grid column of that name, ignoring letter case.
    // Entries naming no column are ignored. A name repeated in the file matches a further column
    // of that name when one exists.
    for (const Entry &e : entries) {
        for (int c = 0; c < n; ++c) {
            if (used.at(c) || m_model->columns().at(c).fieldName.compare(e.field, Qt::CaseInsensitive) != 0)
                continue;
            DBGridColumn col = column(c);
            col.width = e.width;
            col.visible = e.visible;
            col.keepWidth = e.keepWidth;
            cols << col;
            used[c] = true;
            break;
        }
    }
    // Columns not named in the file keep their state and follow in their current order.
    for (int c = 0; c < n; ++c)
        if (!used.at(c))
            cols << column(c);
    m_model->rearrange(cols);
    return true;
}

// ---------------------------------------------------------------- export

QVector<ExportSource::Column> DBGridEh::exportColumns() const
{
    QVector<ExportSource::Column> out;
    // Export columns are the visible columns in column order: export column i is
    // visibleColumns()[i], and exportText and exportFooterText map it back the same way.
    for (int c : visibleColumns()) {
        const DBGridColumn &col = m_model->columns().at(c);
        out << ExportSource::Column{col.title, col.fieldName, m_model->kindOf(c)};
    }
    return out;
}

int DBGridEh::exportRowCount() const
{
    const DataSet *ds = dataSource();
    // The dataset's record count, or zero without a dataset.
    return ds ? ds->recordCount() : 0;
}

QString DBGridEh::exportText(int row, int column) const
{
    const QVector<int> vis = visibleColumns();
    // An export column out of range gives an empty text.
    return column >= 0 && column < vis.size() ? m_model->displayText(row, vis.at(column)) : QString();
}

int DBGridEh::exportFooterLineCount() const
{
    return footerLineCount();
}

QString DBGridEh::exportFooterText(int line, int column) const
{
    const QVector<int> vis = visibleColumns();
    return column >= 0 && column < vis.size() ? footerText(line, vis.at(column)) : QString();
}
