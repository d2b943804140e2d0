#pragma once
// A document kind's windows as the program opens them: made by the window
// factories of the kind's registered definition (documents/KindDefinition.h),
// so a test sees the window the menu and the list would open, under its form
// name (sp_<doc>gl_frm …). The caller owns what it gets; a dialog made for a
// list has the list as parent, so it is freed before the list.
//
//   auto list = KindWindows::List("cgzh");                 // sp_cgzhgl_frm
//   auto add = KindWindows::Entry("cgzh", list.get());      // sp_cgzhgladd_frm
//   auto report = KindWindows::Detail("cgzh");              // sp_cgzhmx_frm
//   CriteriaDialog find(report.get());                      // sp_cgzhmxfind_frm
//
// A test that keeps a window on its stack makes the framework's class from
// the registered definition (the same window, where the kind names no class
// of its own):
//
//   DocumentListWindow list(KindWindows::Kind("cgzh"));
//   ReportWindow report(KindWindows::DetailReport("cgzh"));
//
// Header-only: the tests that use it link the shell (the areas and their
// registration).
#include <QAction>
#include <QBrush>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "DrawnInk.h"
#include "documents/DocumentEditForm.h"
#include "documents/DocumentForm.h"
#include "documents/DocumentEntryForm.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/EntrySettingsDialog.h"
#include "documents/KindDefinition.h"
#include "documents/LineImportDialog.h"
#include "documents/SourcePicker.h"
#include "platform/db/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "reports/CriteriaDialog.h"
#include "reports/ReportPair.h"
#include "shell/RegisterWindows.h"

namespace KindWindows {

// The column titles of a grid, left to right.
inline QStringList Titles(DBGridEh *grid)
{
    QStringList t;
    for (int c = 0; c < grid->columnCount(); ++c)
        t << grid->column(c).title;
    return t;
}

// What a grid's footers show, one entry per column with a footer:
// "title: first line|second line".
inline QStringList Footers(DBGridEh *grid)
{
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c) {
        QStringList lines;
        bool any = false;
        for (int line = 0; line < grid->footerLineCount(); ++line) {
            lines << grid->footerText(line, c);
            any = any || !lines.last().isEmpty();
        }
        if (any)
            out << grid->column(c).title + QStringLiteral(": ") + lines.join(QLatin1Char('|'));
    }
    return out;
}

// How a grid draws the footers under its first `columns` visible columns:
// pixels of blue and of black ink, and the weight of the text in the colour
// it is drawn in (DrawnInk::Covered).
struct FooterInk {
    int blue = 0;
    int black = 0;
    int weight = 0;
};

inline FooterInk DrawnFooters(DBGridEh *grid, int columns)
{
    const QImage strip = DrawnInk::Drawn(grid->footerStrip());
    int width = 0;
    const QVector<int> shown = grid->visibleColumns();
    for (int i = 0; i < columns && i < shown.size(); ++i)
        width += grid->columnWidth(shown.at(i));
    const QRect area(0, 0, width, strip.height());
    const QColor ink =
        grid->footerTextColor().isValid() ? grid->footerTextColor() : grid->palette().color(QPalette::ButtonText);
    FooterInk drawn;
    drawn.blue = DrawnInk::Count(strip, DrawnInk::Blue, area);
    drawn.black = DrawnInk::Count(strip, DrawnInk::Black, area);
    drawn.weight = DrawnInk::Covered(strip, ink, grid->palette().color(QPalette::Button), area);
    return drawn;
}

// Where the footers stand in their cells, read from the drawn strip: a label
// ("记录数", "总计", "总额") and the row count centred (their blue ink as far
// from the cell's left edge as from its right, within `slack` pixels), a sum
// against the right edge (its ink within the cell's right padding). Only
// cells wholly in sight are read, the grid not scrolled sideways. One fault
// per misplaced cell ("DBGridEh2 数量 line 0 总计: 4 left, 37 right"), and
// one when no label or count is in sight at all.
inline QStringList FooterPlacementFaults(DBGridEh *grid, int slack = 2)
{
    const QImage strip = DrawnInk::Drawn(grid->footerStrip());
    const int lineHeight = grid->footerLineCount() > 0 ? strip.height() / grid->footerLineCount() : 0;
    const QHeaderView *titles = grid->horizontalHeader();
    QStringList faults;
    int centredSeen = 0;
    for (int c : grid->visibleColumns()) {
        const int x = titles->sectionViewportPosition(c);
        const int width = grid->columnWidth(c);
        if (x < 0 || x + width > strip.width())
            continue;
        const DBGridColumn column = grid->column(c);
        for (int line = 0; line < grid->footerLineCount(); ++line) {
            const DBGridFooter::Kind kind = column.footers.value(line).kind;
            if (kind == DBGridFooter::Kind::None || grid->footerText(line, c).isEmpty())
                continue;
            int first = -1, last = -1;
            for (int px = x; px < x + width; ++px)
                for (int y = line * lineHeight; y < (line + 1) * lineHeight; ++y)
                    if (DrawnInk::Blue(strip.pixelColor(px, y))) {
                        if (first < 0)
                            first = px;
                        last = px;
                        break;
                    }
            const QString where = grid->objectName() + QLatin1Char(' ') + column.title
                                  + QStringLiteral(" line %1 ").arg(line) + grid->footerText(line, c);
            if (first < 0) {
                faults << where + QStringLiteral(": no blue ink");
                continue;
            }
            const int left = first - x;
            const int right = x + width - 1 - last;
            const bool centred = kind != DBGridFooter::Kind::Sum;
            centredSeen += centred ? 1 : 0;
            if (centred ? qAbs(left - right) > slack : right > 4 + slack)
                faults << where + QStringLiteral(": %1 left, %2 right").arg(left).arg(right);
        }
    }
    if (centredSeen == 0)
        faults << grid->objectName() + QStringLiteral(": no label or count in sight");
    return faults;
}

// The document numbers (djbh) of a header dataset, in row order.
inline QStringList Numbers(const DataSet *headers)
{
    QStringList out;
    for (int r = 0; r < headers->recordCount(); ++r)
        out << headers->valueAt(r, QStringLiteral("djbh")).toString();
    return out;
}

// The text colour a grid gives a row by its rule (invalid: the grid's own).
inline QColor RowColour(DBGridEh *grid, int row)
{
    const QVariant brush = grid->dataModel()->index(row, 0).data(Qt::ForegroundRole);
    return brush.isValid() ? brush.value<QBrush>().color() : QColor();
}

// The entries of a document form's line menu: "object name" "caption".
inline QStringList PopupItems(DocumentForm *form)
{
    QStringList items;
    for (QAction *a : form->PopupMenu4->actions())
        items << a->objectName() + QLatin1Char(' ') + a->text();
    return items;
}

// A registered kind; a test that has not registered its kinds gets all of
// them, as the program registers them at start-up.
inline const KindDefinition &Kind(const QString &code)
{
    if (!FindKindDefinition(code))
        RegisterAllDocumentKinds();
    const KindDefinition *kind = FindKindDefinition(code);
    if (!kind)
        qFatal("kind %s is not registered", qPrintable(code));
    return *kind;
}

// The kind's detail and summary report definitions.
inline ReportDefinition DetailReport(const QString &code)
{
    return Kind(code).report(KindReport::Detail);
}

inline ReportDefinition SummaryReport(const QString &code)
{
    return Kind(code).report(KindReport::Summary);
}

// Takes a made window as W; a window of another class is a failure of the
// registration, reported and freed.
template <class W>
std::unique_ptr<W> As(QObject *made, const QString &what)
{
    W *window = qobject_cast<W *>(made);
    if (made && !window) {
        qWarning("%s is a %s", qPrintable(what), made->metaObject()->className());
        delete made;
    }
    return std::unique_ptr<W>(window);
}

template <class W = DocumentListWindow>
std::unique_ptr<W> List(const QString &code)
{
    const DocumentWindowFactory &make = Kind(code).windows.list;
    return As<W>(make ? make() : nullptr, code + QStringLiteral(" list"));
}

template <class D = DocumentEntryForm>
std::unique_ptr<D> Entry(const QString &code, DocumentListWindow *list)
{
    const DocumentDialogFactory &make = Kind(code).windows.add;
    return As<D>(make ? make(list) : nullptr, code + QStringLiteral(" entry"));
}

template <class D = DocumentEditForm>
std::unique_ptr<D> Edit(const QString &code, DocumentListWindow *list)
{
    const DocumentDialogFactory &make = Kind(code).windows.edit;
    return As<D>(make ? make(list) : nullptr, code + QStringLiteral(" edit"));
}

template <class D = EntrySettingsDialog>
std::unique_ptr<D> Settings(const QString &code, QWidget *opener = nullptr)
{
    const DocumentDialogFactory &make = Kind(code).windows.settings;
    return As<D>(make ? make(opener) : nullptr, code + QStringLiteral(" settings"));
}

inline std::unique_ptr<DocumentSearchDialog> Search(const QString &code, DocumentListWindow *list)
{
    const DocumentDialogFactory &make = Kind(code).windows.search;
    return As<DocumentSearchDialog>(make ? make(list) : nullptr, code + QStringLiteral(" search"));
}

template <class D = DocumentLineImportDialog>
std::unique_ptr<D> Import(const QString &code, QWidget *opener = nullptr)
{
    const DocumentDialogFactory &make = Kind(code).windows.import;
    return As<D>(make ? make(opener) : nullptr, code + QStringLiteral(" import"));
}

template <class W = ReportWindow>
std::unique_ptr<W> Detail(const QString &code)
{
    const DocumentWindowFactory &make = Kind(code).windows.detailReport;
    return As<W>(make ? make() : nullptr, code + QStringLiteral(" detail report"));
}

template <class W = ReportWindow>
std::unique_ptr<W> Summary(const QString &code)
{
    const DocumentWindowFactory &make = Kind(code).windows.summaryReport;
    return As<W>(make ? make() : nullptr, code + QStringLiteral(" summary report"));
}

// The picker of the route by which `code` takes over documents of `source`.
inline std::unique_ptr<SourceDocumentPicker> Picker(const QString &code, const QString &source,
                                                    QWidget *parent = nullptr)
{
    const SourceRoute *route = Kind(code).routeFrom(source);
    if (!route)
        qFatal("kind %s has no route from %s", qPrintable(code), qPrintable(source));
    if (const auto own = Kind(code).windows.sourcePickers.value(source))
        return std::unique_ptr<SourceDocumentPicker>(own(parent));
    return std::make_unique<SourceDocumentPicker>(Kind(source), parent);
}

} // namespace KindWindows
