#pragma once
// The program's data grid: a read-only (by default) table over a DataSet with
//  - columns defined by the owning window (field, title, width, visibility,
//    alignment, display mask, up to two footer lines); none defined shows
//    every field under its name;
//  - columns at least as wide as the window gives them, widened to their
//    title, to the widest text of the first rows loaded (FitRows) and to their
//    footers; a width the user chose, or a saved layout kept, is shown as is;
//  - the current row kept in step with the dataset's current row both ways,
//    drawn white on RGB(64,0,128);
//  - footer lines under the rows (labels, the row count, sums over all the
//    rows), scrolling sideways with their columns;
//  - title clicks that mark columns for sorting (Ctrl adds to the marked
//    list) and then sort the rows (SortByGridMarkers);
//  - titles of one or two levels ("采购额|01月");
//  - a windowed dataset (DataSet::setWindowed) for big results: the grid
//    reads only the rows it shows, the dataset fetching them as the user
//    scrolls; footers and sorting then run in SQL;
//  - frozen columns, row colours by a rule, layouts kept in table/<name>
//    beside the program;
//  - Esc closes the window the grid stands in.
// It is also what an export reads (ExportSource).
#include <QPointer>
#include <QTableView>
#include <functional>

#include "platform/db/DataSet.h"
#include "platform/grid/DataSetModel.h"
#include "platform/grid/ExportSource.h"

class GridFooterStrip;

class DBGridEh : public QTableView, public ExportSource {
    Q_OBJECT
public:
    using SortMarker = DataSetModel::SortMarker;
    using RowColorRule = DataSetModel::RowColorRule;
    using TitleClickHandler = std::function<void(DBGridEh *grid, int column)>;

    explicit DBGridEh(QWidget *parent = nullptr);
    ~DBGridEh() override;

    // The colours of the current row.
    static QColor currentRowBackground() { return QColor(0x40, 0x00, 0x80); }
    static QColor currentRowText() { return QColor(Qt::white); }

    // ---- data
    void setDataSource(DataSet *ds);
    DataSet *dataSource() const;
    DataSetModel *dataModel() const { return m_model; }

    // ---- columns (index = display order)
    void setColumns(const QVector<DBGridColumn> &columns);
    int columnCount() const;
    // The column with its current visibility; its width is the least width
    // the window gave, or the user's own (keepWidth). What is shown is
    // shownWidth(), the same as columnWidth(index).
    DBGridColumn column(int index) const;
    // Only the first rows loaded are measured when columns are widened to
    // their content, so that widening stays cheap for any number of rows.
    static constexpr int FitRows = 100;
    // A column is never widened beyond this to fit its content.
    static constexpr int MaxFitWidth = 360;
    int columnIndex(const QString &fieldName) const; // -1 when not shown
    void setColumnVisible(int index, bool visible);
    bool isColumnVisible(int index) const;
    void setColumnTitle(int index, const QString &title);
    // Two-level titles: a title "upper|lower" shows "lower" over its column
    // and "upper" once over the neighbouring visible columns that share it.
    // 2 when any column has such a title (the header is then two lines high).
    int titleLevels() const;
    // The visible columns, in display order, that share the upper title of
    // `column` (itself included); empty for a one-level title.
    QVector<int> titleGroup(int column) const;
    // Moves a column to another place in the display order.
    void moveColumn(int from, int to);
    // The first N visible columns stay in place when the grid scrolls sideways.
    void setFrozenCols(int count);
    int frozenCols() const { return m_frozenCount; }

    // ---- footers
    int footerLineCount() const;
    QString footerText(int line, int column) const;
    // Where the fixed texts of the footers (the labels and the row count)
    // stand when a footer gives no alignment of its own: as their column's
    // values, or centred in their cells. Sums always keep their column's.
    enum class FooterTexts { AsColumn, Centred };
    // Text colour and weight of every footer cell (the report windows write
    // their footers bold and blue), and the place of the fixed texts; an
    // invalid colour keeps the style's own.
    void setFooterStyle(const QColor &text, bool bold, FooterTexts texts = FooterTexts::AsColumn);
    QColor footerTextColor() const { return m_footerColor; }
    bool footerBold() const { return m_footerBold; }
    // Horizontal alignment of a footer cell: the footer's own, else centred
    // for a label or the row count when the style centres them, else the
    // column's; a sum in a column without an alignment of its own is right.
    Qt::Alignment footerAlignment(int line, int column) const;

    // ---- title sorting
    // Title clicks mark columns: none -> ascending -> descending -> none. With
    // multi-sort marking a click with Ctrl adds to (or changes within) the
    // marked list; a click without Ctrl makes the clicked column the only one.
    void setAutoSortMarking(bool on) { m_autoSortMarking = on; }
    bool autoSortMarking() const { return m_autoSortMarking; }
    void setMultiSortMarking(bool on) { m_multiSortMarking = on; }
    bool multiSortMarking() const { return m_multiSortMarking; }
    QVector<SortMarker> sortMarkers() const { return m_markers; }
    void setSortMarkers(const QVector<SortMarker> &markers);
    void clearSortMarkers() { setSortMarkers({}); }
    // What a title click does after the markers changed; by default the
    // rows are sorted by the markers (SortByGridMarkers). A window
    // with its own title-click handling replaces it.
    void setTitleClickHandler(TitleClickHandler handler) { m_titleHandler = std::move(handler); }
    // A title click as the mouse gives it (also used by the frozen part).
    void titleClick(int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // ---- colours
    // Text (and optionally background) colour of a row, decided from that
    // row's own values; an invalid colour keeps the default. The current row
    // is always white on RGB(64,0,128).
    void setRowFontColorRule(RowColorRule rule);
    void setRowBackgroundRule(RowColorRule rule);

    // Colours of the column titles (the lists use blue on sky blue,
    // RGB(166,202,240)); invalid colours keep the style's own.
    void setTitleColors(const QColor &text, const QColor &background) { m_model->setTitleColors(text, background); }

    // ---- editing (read-only by default; edits write through the dataset)
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_model->isReadOnly(); }
    // A typed value the dataset refuses stays in its cell, the cell is opened
    // again for the correction, and the current row does not leave the line
    // while its post is refused (DataSetModel::setKeepRefusedEdits). The
    // refusal's message is the dataset check's own.
    void setKeepRefusedEdits(bool keep) { m_model->setKeepRefusedEdits(keep); }

    // ---- layouts: column order, widths and visibility in table/<name>; a
    // width the user chose is kept as it is, other columns keep their least
    // width and are widened again to what they show
    static QString LayoutPath(const QString &name);
    bool SaveLayout(const QString &name) const;
    bool LoadLayout(const QString &name);

    // ---- ExportSource
    QVector<ExportSource::Column> exportColumns() const override;
    int exportRowCount() const override;
    QString exportText(int row, int column) const override;
    int exportFooterLineCount() const override;
    QString exportFooterText(int line, int column) const override;
    DataSet *exportDataSet() const override { return dataSource(); }

    // Visible columns in display order.
    QVector<int> visibleColumns() const;
    // The frozen part (null-safe to ignore; tests look at it).
    QTableView *frozenView() const { return m_frozen; }
    QWidget *footerStrip() const;
    // The window the grid stands in: its MDI sub-window or top-level window.
    QWidget *hostWindow() const;

    void keyboardSearch(const QString &search) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    void titleClicked(int column);
    // A double-click in the rows area; row and column are -1 off the cells.
    void cellDoubleClicked(int row, int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    // Back to the cell of the line being corrected, opened for typing.
    void reopenRefused(int row, int column);
    friend class GridFooterStrip;
    void syncFromDataSet();
    void afterModelReset();
    void applyColumnState();
    bool measureContent(int firstRow, int lastRow);
    void fitRows(int firstRow, int lastRow);
    void updateFrozen();
    void updateOverlayGeometry();
    int frozenWidth() const;
    QVector<int> frozenColumns() const;
    void sectionResized(int logical, int oldSize, int newSize);
    void headerSectionMoved(int logical, int oldVisual, int newVisual);
    void applyEditTriggers();

    DataSetModel *m_model;
    QTableView *m_frozen;
    GridFooterStrip *m_footer;
    int m_frozenCount = 0;
    bool m_autoSortMarking = true;
    bool m_multiSortMarking = true;
    QVector<SortMarker> m_markers;
    TitleClickHandler m_titleHandler;
    Qt::KeyboardModifiers m_clickModifiers;
    int m_applying = 0;  // column state being applied: header signals are ours
    int m_syncing = 0;   // current row being set from the dataset
    QColor m_footerColor;
    bool m_footerBold = false;
    FooterTexts m_footerTexts = FooterTexts::AsColumn;
    bool m_refused = false; // a typed value was just refused (kept for correction)
    mutable QVector<int> m_visCache;
    mutable bool m_visDirty = true;
};

// Sorts the grid's dataset by the columns marked in its titles, in marking
// order ("spbh DESC, spmc"); no marked column restores the query's order.
void SortByGridMarkers(DBGridEh *grid);
