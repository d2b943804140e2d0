#include "platform/report/TfrReport.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSpinBox>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

#include "platform/faults/Faults.h"
#include "platform/report/PreparedReportFile.h"
#include "platform/report/TfrDesignerForm.h"
#include "platform/report/TfrPreviewForm.h"

namespace {

TfrReport::PreviewHook &previewHook()
{
    static TfrReport::PreviewHook hook;
    return hook;
}

TfrReport::DesignerHook &designerHook()
{
    static TfrReport::DesignerHook hook;
    return hook;
}

TfrReport::PrintDialogHook &printDialogHook()
{
    static TfrReport::PrintDialogHook hook;
    return hook;
}

// Windows cannot be shown modally without a screen (tests run offscreen).
bool headless()
{
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

// Stands for the page count until the last page is known.
const QChar kTotalPagesMark(0xE000);

bool numericValue(const QVariant &v, double *out)
{
    if (!v.isValid() || v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::Long:
        *out = v.toDouble();
        return true;
    default:
        break;
    }
    if (v.typeId() != QMetaType::QString)
        return false;
    bool ok = false;
    *out = v.toString().trimmed().toDouble(&ok);
    return ok;
}

const QRegularExpression &sumPattern()
{
    static const QRegularExpression re(QStringLiteral("^SUM\\(\\s*([^()\\s]+)\\s*\\)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

namespace {

// Text is measured finely and a little narrower than printed, so that a
// printer or screen of another resolution never needs more room than
// measured.
constexpr double kMeasurePxPerMm = 20.0;
constexpr double kMeasureShare = 0.97;

struct TextMeasure {
    QFont font;
    QFontMetricsF metrics;
};

const TextMeasure &MeasureFor(const TfrObject &object)
{
    static QHash<QString, TextMeasure> measures; // a long report asks row after row
    const QString key = object.fontFamily + QLatin1Char('/') + QString::number(object.fontSize)
                        + (object.bold ? QLatin1String("/b") : QLatin1String(""));
    auto it = measures.constFind(key);
    if (it == measures.constEnd()) {
        const QFont font = ReportFont(object.fontFamily, object.fontSize, object.bold, kMeasurePxPerMm);
        it = measures.insert(key, TextMeasure{font, QFontMetricsF(font)});
    }
    return *it;
}

// The height (mm) an object needs for that many lines of text. One line
// always fits as the template is drawn; only further lines add.
double LinesHeight(const TfrObject &object, qsizetype lines)
{
    if (lines <= 1)
        return object.height;
    const double lineHeight = MeasureFor(object).metrics.lineSpacing() / kMeasurePxPerMm;
    return qMax(object.height, lines * lineHeight + 2 * ReportTextMarginY);
}

// The widest piece of the text that cannot be broken onto two lines (a
// word, a code, a number; a single character of Chinese text), as a width
// of the object (mm) like ReportTextWidth.
double UnbreakableWidth(const TfrObject &object, const QString &text)
{
    const TextMeasure &m = MeasureFor(object);
    double widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at > from)
            widest = qMax(widest, m.metrics.horizontalAdvance(text.mid(from, at - from).trimmed()));
        from = at;
    }
    return widest / (kMeasurePxPerMm * kMeasureShare) + 2 * ReportTextMarginX + 0.05;
}

} // namespace

QStringList TfrPreparedPage::texts() const
{
    QStringList out;
    for (const TfrRenderedItem &i : items)
        out << i.text;
    return out;
}

// Lays out the report into pages. Preparing walks every row once: it notes
// where each page starts (the band that comes first and the totals so far)
// and makes the items of the first pages. Any later page is made on its own
// from its start, so a long report never holds all its pages.
class TfrLayout {
public:
    TfrLayout(TfrReport &report, std::function<void(int)> hook);
    void prepare(int eagerPages, QVector<TfrPageStart> *starts, QVector<TfrPreparedPage> *pages);
    TfrPreparedPage render(int index, const TfrPageStart &start, int totalPages);

    void fitColumns();

private:
    static void putTotalPages(TfrPreparedPage *page, const QString &total);
    enum class Mode { Prepare, RenderPage };
    // An object of a band as it prints this time: its text broken into lines,
    // its top and height inside the band once grown texts moved it.
    struct Placed {
        const TfrObject *object = nullptr;
        QString text;
        QStringList lines;
        double top = 0, height = 0;
    };
    struct PlacedBand {
        QVector<Placed> objects;
        double height = 0;
    };
    void walk(const TfrPageStart &from, int firstPage);
    void startPage(const TfrPageStart &start);
    void endPage();
    bool ensureRoom(double height, int row, int detailRowNext);
    PlacedBand placeBand(const TfrBand *band) const;
    PlacedBand placeRow(const TfrBand *band, DataSet *ds, int row, bool fromDetail);
    void printBand(const PlacedBand &band);
    void accumulate(DataSet *ds, int row, bool fromDetail);
    QString evaluate(const TfrObject &o, TfrBandType band) const;
    bool token(const QString &tok, TfrBandType band, QVariant *value) const;
    QVariant fieldValue(const QString &field, TfrBandType band, bool *found) const;

    TfrReport &r;
    const TfrTemplate &t;
    QVector<TfrObject> &objects; // as printed: the template's, columns fitted
    std::function<void(int)> hook; // onMasterRow as it was when prepared
    const TfrBand *masterBand = nullptr;
    const TfrBand *detailBand = nullptr;
    Mode mode = Mode::Prepare;
    int eager = 0;                          // Prepare: pages that get their items
    QVector<TfrPageStart> *starts = nullptr; // Prepare: every page's start
    QVector<TfrPreparedPage> *pages = nullptr;
    TfrPreparedPage *current = nullptr;     // the page being filled, or null
    int pageIndex = -1;
    double y = 0;
    double bodyTop = 0;      // first line below the page header
    double contentBottom = 0; // first line of the page footer
    bool titleDone = false;
    DataSet *master = nullptr;
    DataSet *detail = nullptr;
    int masterRow = -1;
    int detailRow = -1;
    QSet<QString> sumFields; // lower case
    bool rowsShowTotals = false; // a data band prints [SUM(..)] or [COUNT]
    QHash<QString, double> reportSums, pageSums;
    int reportCount = 0, pageCountRows = 0;
};

TfrLayout::TfrLayout(TfrReport &report, std::function<void(int)> onMasterRow)
    : r(report), t(report.m_template), objects(report.m_printed), hook(std::move(onMasterRow))
{
    masterBand = t.band(TfrBandType::MasterData);
    detailBand = t.band(TfrBandType::DetailData);
    const TfrBand *footer = t.band(TfrBandType::PageFooter);
    master = masterBand ? r.dataSet(masterBand->dataSet) : nullptr;
    detail = detailBand ? r.dataSet(detailBand->dataSet) : nullptr;
    contentBottom = t.page.paperHeight() - t.page.marginBottom - (footer ? footer->height : 0);

    // The fields summed anywhere: their values are added up as rows print.
    static const QRegularExpression tokenRe(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    for (const TfrObject &o : t.objects) {
        auto it = tokenRe.globalMatch(o.text);
        const bool rowBand = o.band == TfrBandType::MasterData || o.band == TfrBandType::DetailData;
        while (it.hasNext()) {
            const QString token = it.next().captured(1).trimmed();
            const auto m = sumPattern().match(token);
            if (m.hasMatch())
                sumFields.insert(m.captured(1).toLower());
            if (rowBand && (m.hasMatch() || token.compare(QLatin1String("COUNT"), Qt::CaseInsensitive) == 0))
                rowsShowTotals = true;
        }
    }
}

// A list's columns fit their content (see TfrReport.h): the cells of the
// master band, when they stand side by side and no detail rows print, are
// widened to their title, their first rows and their total, within the page.
void TfrLayout::fitColumns()
{
    if (!masterBand || !master)
        return;
    for (const TfrObject &o : std::as_const(objects))
        if (o.band == TfrBandType::DetailData && detailBand && detail)
            return;
    constexpr double eps = 0.01;
    QVector<int> cols;
    for (int i = 0; i < objects.size(); ++i)
        if (objects.at(i).band == TfrBandType::MasterData && objects.at(i).width > eps)
            cols << i;
    std::stable_sort(cols.begin(), cols.end(),
                     [this](int a, int b) { return objects.at(a).left < objects.at(b).left; });
    for (int k = 1; k < cols.size(); ++k) {
        const TfrObject &prev = objects.at(cols.at(k - 1));
        if (objects.at(cols.at(k)).left < prev.left + prev.width - eps)
            return; // cells over one another: a form, not columns
    }
    const int n = int(cols.size());
    if (n == 0)
        return;
    auto columnOf = [&](const TfrObject &o) {
        for (int k = 0; k < n; ++k) {
            const TfrObject &c = objects.at(cols.at(k));
            if (qAbs(o.left - c.left) <= eps && qAbs(o.width - c.width) <= eps)
                return k;
        }
        return -1;
    };

    // What each column needs: its cells over the first rows, then the
    // objects of the other bands that stand exactly over or under it (its
    // title, its total over all the rows).
    QVector<double> need(n, 0.0), word(n, 0.0);
    auto measure = [&](int k, const TfrObject &o, const QString &text) {
        const double w = ReportTextWidth(o, text);
        need[k] = qMax(need.at(k), w);
        // What cannot wrap is worth knowing only when the text does not fit.
        if (w > objects.at(cols.at(k)).width)
            word[k] = qMax(word.at(k), UnbreakableWidth(o, text));
    };
    const int rows = qMin(TfrReport::FitRows, master->recordCount());
    for (int row = 0; row < rows; ++row) {
        masterRow = row;
        reportCount = row + 1;
        for (int k = 0; k < n; ++k) {
            const TfrObject &o = objects.at(cols.at(k));
            measure(k, o, evaluate(o, TfrBandType::MasterData));
        }
    }
    QVector<int> sumIndexes;
    const QStringList summed(sumFields.cbegin(), sumFields.cend());
    for (const QString &f : summed)
        sumIndexes << master->fieldIndex(f);
    const QVector<double> totals = master->columnTotals(sumIndexes);
    for (int i = 0; i < summed.size(); ++i)
        reportSums.insert(summed.at(i), totals.value(i));
    reportCount = master->recordCount();
    masterRow = master->recordCount() - 1;
    for (const TfrObject &o : std::as_const(objects)) {
        if (o.band == TfrBandType::MasterData || o.band == TfrBandType::PageFooter)
            continue;
        if (const int k = columnOf(o); k >= 0)
            measure(k, o, evaluate(o, o.band));
    }
    masterRow = -1;
    reportCount = 0;
    reportSums.clear();

    // The widths: grown to the need (not beyond ReportMaxFitWidth). When the
    // row then no longer fits the page, the room that columns do not use
    // goes first, then what was gained beyond the longest word (names and
    // remarks wrap between words and Chinese characters; codes, numbers and
    // dates keep one line), then what remains of the gains; each step in
    // proportion.
    QVector<double> width(n), gaps(n, 0.0);
    QVector<double> unused(n), beyondWord(n), gained(n); // the floors of the three steps
    double total = 0, designed = 0;
    for (int k = 0; k < n; ++k) {
        const TfrObject &o = objects.at(cols.at(k));
        width[k] = qMax(o.width, qMin(need.at(k), ReportMaxFitWidth));
        const bool grew = width.at(k) > o.width + eps;
        unused[k] = grew ? width.at(k) : need.at(k);
        beyondWord[k] = grew ? qBound(o.width, word.at(k), width.at(k)) : unused.at(k);
        gained[k] = grew ? o.width : unused.at(k);
        if (k > 0) {
            const TfrObject &prev = objects.at(cols.at(k - 1));
            gaps[k] = o.left - (prev.left + prev.width);
        }
        total += width.at(k) + gaps.at(k);
        designed += o.width + gaps.at(k);
    }
    if (total <= designed + eps)
        return;
    const double first = objects.at(cols.first()).left;
    const double room = qMax(designed, t.page.paperWidth() - t.page.marginLeft - t.page.marginRight - first);
    double excess = total - room;
    for (const QVector<double> *floor : {&unused, &beyondWord, &gained}) {
        double spare = 0;
        for (int k = 0; k < n; ++k)
            spare += qMax(0.0, width.at(k) - floor->at(k));
        if (excess <= eps || spare <= eps)
            continue;
        const double share = qMin(1.0, excess / spare);
        for (int k = 0; k < n; ++k)
            width[k] -= qMax(0.0, width.at(k) - floor->at(k)) * share;
        excess -= spare * share;
    }

    // The new edges, and the lines band's cells with the titles over them
    // and the totals under them (objects of the page header, the page footer
    // and the summary standing on column edges) moved to them. The report
    // title is a document's header: its boxes keep their place, wherever
    // they stand.
    QVector<double> oldEdge, newEdge;
    double x = first;
    for (int k = 0; k < n; ++k) {
        const TfrObject &o = objects.at(cols.at(k));
        x += gaps.at(k);
        oldEdge << o.left << o.left + o.width;
        newEdge << x << x + width.at(k);
        x += width.at(k);
    }
    auto edge = [&](double at, double *to) {
        for (int e = 0; e < oldEdge.size(); ++e)
            if (qAbs(oldEdge.at(e) - at) <= eps) {
                *to = newEdge.at(e);
                return true;
            }
        return false;
    };
    for (TfrObject &o : objects) {
        if (o.band == TfrBandType::ReportTitle)
            continue;
        double left = 0, right = 0;
        if (edge(o.left, &left) && edge(o.left + o.width, &right) && right > left) {
            o.left = left;
            o.width = right - left;
        }
    }
}

// The page count, known once the last page is, into the page's texts.
void TfrLayout::putTotalPages(TfrPreparedPage *page, const QString &total)
{
    for (TfrRenderedItem &i : page->items) {
        if (!i.text.contains(kTotalPagesMark))
            continue;
        i.text.replace(kTotalPagesMark, total);
        for (QString &line : i.lines)
            line.replace(kTotalPagesMark, total);
    }
}

void TfrLayout::prepare(int eagerPages, QVector<TfrPageStart> *startsOut, QVector<TfrPreparedPage> *pagesOut)
{
    mode = Mode::Prepare;
    eager = eagerPages;
    starts = startsOut;
    pages = pagesOut;
    starts->clear();
    pages->clear();
    walk(TfrPageStart(), 0);
    const QString total = QString::number(starts->size());
    for (TfrPreparedPage &p : *pages)
        putTotalPages(&p, total);
}

TfrPreparedPage TfrLayout::render(int index, const TfrPageStart &start, int totalPages)
{
    mode = Mode::RenderPage;
    QVector<TfrPreparedPage> one;
    pages = &one;
    walk(start, index);
    TfrPreparedPage page = one.value(0);
    putTotalPages(&page, QString::number(totalPages));
    return page;
}

void TfrLayout::walk(const TfrPageStart &from, int firstPage)
{
    const int rows = masterBand && master ? master->recordCount() : 0;
    reportCount = from.reportCount;
    reportSums = from.reportSums;
    titleDone = firstPage > 0;
    pageIndex = firstPage - 1;
    detailRow = from.detailRow;
    masterRow = -1;
    if (firstPage > 0 && rows > 0) {
        // A page further on: its master row (the last one before the
        // summary) as the bands met it, its detail rows loaded.
        masterRow = qMin(from.masterRow, rows - 1);
        if (hook)
            hook(masterRow);
    }
    startPage(from);
    int row = masterBand && master ? from.masterRow : rows;
    for (; row < rows; ++row) {
        const bool resume = firstPage > 0 && row == from.masterRow;
        masterRow = row;
        detailRow = -1;
        if (hook && !resume)
            hook(row);
        if (!resume || from.detailRow < 0) {
            const PlacedBand placed = placeRow(masterBand, master, row, false);
            if (!ensureRoom(placed.height, row, -1))
                return;
            accumulate(master, row, false);
            printBand(placed);
        }
        if (detailBand && detail) {
            const int drows = detail->recordCount();
            for (int d = resume && from.detailRow >= 0 ? from.detailRow : 0; d < drows; ++d) {
                detailRow = d;
                const PlacedBand placed = placeRow(detailBand, detail, d, true);
                if (!ensureRoom(placed.height, row, d))
                    return;
                accumulate(detail, d, true);
                printBand(placed);
            }
            detailRow = -1;
        }
    }
    if (const TfrBand *summary = t.band(TfrBandType::ReportSummary)) {
        const PlacedBand placed = placeBand(summary);
        if (!ensureRoom(placed.height, rows, -1))
            return;
        printBand(placed);
    }
    endPage();
}

void TfrLayout::startPage(const TfrPageStart &start)
{
    ++pageIndex;
    current = nullptr;
    if (mode == Mode::Prepare) {
        TfrPageStart s = start;
        s.reportCount = reportCount;
        s.reportSums = reportSums;
        starts->append(s);
        if (pageIndex < eager) {
            pages->append(TfrPreparedPage());
            current = &pages->last();
        }
    } else {
        pages->append(TfrPreparedPage());
        current = &pages->last();
    }
    pageSums.clear();
    pageCountRows = 0;
    y = t.page.marginTop;
    if (!titleDone) {
        titleDone = true;
        printBand(placeBand(t.band(TfrBandType::ReportTitle)));
    }
    printBand(placeBand(t.band(TfrBandType::PageHeader)));
    bodyTop = y;
}

void TfrLayout::endPage()
{
    if (const TfrBand *footer = t.band(TfrBandType::PageFooter)) {
        // A footer grown by its text rises into the room left at the
        // bottom of the page, never over the rows.
        const PlacedBand placed = placeBand(footer);
        y = qMax(qMin(y, contentBottom), t.page.paperHeight() - t.page.marginBottom - placed.height);
        printBand(placed);
    }
}

// False when the band starts a new page and the one page being made is done.
bool TfrLayout::ensureRoom(double height, int row, int detailRowNext)
{
    // A band taller than an empty page prints where it is (cut off) rather
    // than starting page after page.
    if (y + height > contentBottom + 1e-6 && y > bodyTop + 1e-6) {
        endPage();
        if (mode == Mode::RenderPage)
            return false;
        TfrPageStart next;
        next.masterRow = row;
        next.detailRow = detailRowNext;
        startPage(next);
    }
    return true;
}

// Lays out a band as it prints now. An object whose text needs more lines
// than it holds grows downwards by the difference; every object that starts
// on or below the bottom of a grown one moves down by its growth (and by what
// moved that one), an object ends where its bottom line moved to, so the
// objects ending on one line (the framed cells of a row, a label beside its
// value) keep one bottom, and the band grows with its bottom line.
TfrLayout::PlacedBand TfrLayout::placeBand(const TfrBand *band) const
{
    PlacedBand out;
    if (!band)
        return out;
    out.height = band->height;
    QVector<double> grow;
    bool grown = false;
    for (const TfrObject &o : objects) {
        if (o.band != band->type)
            continue;
        Placed p;
        p.object = &o;
        p.text = evaluate(o, band->type);
        p.lines = ReportTextLines(o, p.text);
        p.top = o.top;
        p.height = o.height;
        const double g = LinesHeight(o, p.lines.size()) - o.height;
        grow << qMax(0.0, g);
        grown = grown || g > 1e-9;
        out.objects << p;
    }
    if (!grown)
        return out;

    constexpr double eps = 0.01;
    const int n = int(out.objects.size());
    auto bottom = [&](int i) { return out.objects.at(i).object->top + out.objects.at(i).object->height; };
    // Objects by their bottom line: an object is moved only by objects that
    // end above it, so those are placed first.
    QVector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair(bottom(a), out.objects.at(a).object->top) < std::pair(bottom(b), out.objects.at(b).object->top);
    });
    QVector<double> shift(n, 0.0);
    QVector<bool> done(n, false);
    // How far a line of the band at y moves down.
    auto moved = [&](double lineY) {
        double m = 0;
        for (int i = 0; i < n; ++i)
            if (done.at(i) && bottom(i) <= lineY + eps)
                m = qMax(m, shift.at(i) + grow.at(i));
        return m;
    };
    for (int i : std::as_const(order)) {
        shift[i] = moved(out.objects.at(i).object->top);
        done[i] = true;
    }
    for (int i = 0; i < n; ++i) {
        Placed &p = out.objects[i];
        const double b = p.object->top + p.object->height;
        p.top = p.object->top + shift.at(i);
        p.height = qMax(p.height + grow.at(i), b + moved(b) - p.top);
        out.height = qMax(out.height, p.top + p.height);
    }
    out.height = qMax(out.height, band->height + moved(band->height));
    return out;
}

// A row of a data band laid out as it prints: its texts show the totals with
// the row itself counted.
TfrLayout::PlacedBand TfrLayout::placeRow(const TfrBand *band, DataSet *ds, int row, bool fromDetail)
{
    if (!rowsShowTotals)
        return placeBand(band);
    const int count = reportCount, countOnPage = pageCountRows;
    const QHash<QString, double> sums = reportSums, sumsOnPage = pageSums;
    accumulate(ds, row, fromDetail);
    PlacedBand placed = placeBand(band);
    reportCount = count;
    pageCountRows = countOnPage;
    reportSums = sums;
    pageSums = sumsOnPage;
    return placed;
}

// Prints a laid-out band at y.
void TfrLayout::printBand(const PlacedBand &band)
{
    if (current) {
        for (const Placed &p : band.objects) {
            const TfrObject &o = *p.object;
            TfrRenderedItem item;
            item.objectName = o.name;
            item.band = o.band;
            item.text = p.text;
            item.lines = p.lines;
            item.rect = QRectF(t.page.marginLeft + o.left, y + p.top, o.width, p.height);
            item.fontFamily = o.fontFamily;
            item.fontSize = o.fontSize;
            item.bold = o.bold;
            item.align = o.align;
            item.frame = o.frame;
            current->items.append(item);
        }
    }
    y += band.height;
}

void TfrLayout::accumulate(DataSet *ds, int row, bool fromDetail)
{
    if (!fromDetail) {
        ++reportCount;
        ++pageCountRows;
    }
    for (const QString &f : std::as_const(sumFields)) {
        if (!ds->hasField(f))
            continue;
        // Detail rows carry the sum when the detail dataset has the field.
        if (!fromDetail && detail && t.band(TfrBandType::DetailData) && detail->hasField(f))
            continue;
        double v = 0;
        if (numericValue(ds->valueAt(row, f), &v)) {
            reportSums[f] += v;
            pageSums[f] += v;
        }
    }
}

QVariant TfrLayout::fieldValue(const QString &field, TfrBandType band, bool *found) const
{
    *found = true;
    const int dot = field.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        if (DataSet *ds = r.dataSet(field.left(dot))) {
            const QString f = field.mid(dot + 1);
            if (ds->hasField(f)) {
                const int row = ds == detail && detailRow >= 0 ? detailRow
                                : ds == master && masterRow >= 0 ? masterRow
                                                                 : qMax(0, ds->recNo());
                return ds->valueAt(row, f);
            }
        }
    }
    if (band == TfrBandType::DetailData && detail && detailRow >= 0 && detail->hasField(field))
        return detail->valueAt(detailRow, field);
    if (master && master->hasField(field))
        return masterRow >= 0 ? master->valueAt(masterRow, field) : QVariant();
    *found = false;
    return {};
}

bool TfrLayout::token(const QString &raw, TfrBandType band, QVariant *value) const
{
    const QString tok = raw.trimmed();
    const QString upper = tok.toUpper();
    const bool pageScope = band == TfrBandType::PageFooter;
    if (upper == QLatin1String("PAGE#")) {
        *value = pageIndex + 1;
    } else if (upper == QLatin1String("TOTALPAGES")) {
        *value = QString(kTotalPagesMark);
    } else if (upper == QLatin1String("DATE")) {
        *value = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    } else if (upper == QLatin1String("COUNT")) {
        *value = pageScope ? pageCountRows : reportCount;
    } else if (const auto m = sumPattern().match(tok); m.hasMatch()) {
        *value = (pageScope ? pageSums : reportSums).value(m.captured(1).toLower(), 0.0);
    } else {
        bool found = false;
        *value = fieldValue(tok, band, &found);
        return found;
    }
    return true;
}

QString TfrLayout::evaluate(const TfrObject &o, TfrBandType band) const
{
    const QString &text = o.text;
    QString out;
    int i = 0;
    while (i < text.size()) {
        const int open = text.indexOf(QLatin1Char('['), i);
        if (open < 0) {
            out += text.mid(i);
            break;
        }
        const int close = text.indexOf(QLatin1Char(']'), open + 1);
        const int nextOpen = text.indexOf(QLatin1Char('['), open + 1);
        if (close < 0 || (nextOpen >= 0 && nextOpen < close)) {
            // A lone '[' is plain text.
            out += text.mid(i, open + 1 - i);
            i = open + 1;
            continue;
        }
        out += text.mid(i, open - i);
        QVariant v;
        if (!token(text.mid(open + 1, close - open - 1), band, &v)) {
            out += text.mid(open, close - open + 1);
        } else if (v.isValid() && !v.isNull()) {
            double num = 0;
            const bool isText = v.typeId() == QMetaType::QString;
            if (v.typeId() == QMetaType::QDate)
                out += v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
            else if (v.typeId() == QMetaType::QDateTime)
                out += v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            else if (numericValue(v, &num) && (!o.format.isEmpty() || !isText))
                out += FormatNumberMask(num, o.format);
            else
                out += v.toString();
        } else if (o.emptyAsZero && !o.format.isEmpty()) {
            out += FormatNumberMask(0.0, o.format);
        }
        i = close + 1;
    }
    return out;
}

// ---------------------------------------------------------------- TfrReport

TfrReport::TfrReport() = default;
TfrReport::~TfrReport() = default;

bool TfrReport::LoadFromFile(const QString &path)
{
    clearPages();
    m_openedFile = false;
    m_error.clear();
    m_fileName = path;
    return m_template.load(path, &m_error);
}

bool TfrReport::SaveToFile(const QString &path)
{
    m_error.clear();
    if (!m_template.save(path, &m_error))
        return false;
    m_fileName = path;
    return true;
}

TfrObject *TfrReport::FindObject(const QString &name)
{
    return m_template.object(name);
}

void TfrReport::setDataSet(const QString &name, DataSet *dataSet)
{
    m_dataSets.insert(name.toLower(), dataSet);
}

DataSet *TfrReport::dataSet(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    return m_dataSets.value(name.toLower()).data();
}

void TfrReport::clearPages()
{
    m_starts.clear();
    m_pages.clear();
    m_cache.clear();
    m_preparedHook = nullptr;
}

void TfrReport::PrepareReport()
{
    if (m_openedFile)
        return;
    clearPages();
    m_preparedHook = onMasterRow;
    m_printed = m_template.objects;
    TfrLayout layout(*this, m_preparedHook);
    layout.fitColumns();
    layout.prepare(EagerPages, &m_starts, &m_pages);
}

const TfrPreparedPage &TfrReport::page(int index) const
{
    if (index < m_pages.size())
        return m_pages.at(index);
    // A page further on in a long report, made from where it starts. The
    // last few made are kept, so that pages read together stay valid.
    constexpr int Kept = 8;
    if (m_cache.isEmpty())
        m_cache.resize(Kept);
    RenderedPage *slot = nullptr;
    for (RenderedPage &c : m_cache) {
        if (c.index == index) {
            c.used = ++m_clock;
            return c.page;
        }
        if (!slot || c.index < 0 || (slot->index >= 0 && c.used < slot->used))
            slot = &c;
    }
    TfrLayout layout(const_cast<TfrReport &>(*this), m_preparedHook);
    slot->page = layout.render(index, m_starts.at(index), int(m_starts.size()));
    slot->index = index;
    slot->used = ++m_clock;
    return slot->page;
}

const QVector<TfrPreparedPage> &TfrReport::pages() const
{
    for (int i = int(m_pages.size()); i < m_starts.size(); ++i) {
        TfrLayout layout(const_cast<TfrReport &>(*this), m_preparedHook);
        m_pages.append(layout.render(i, m_starts.at(i), int(m_starts.size())));
    }
    return m_pages;
}

QFont ReportFont(const QString &family, double pointSize, bool bold, double pixelsPerMm)
{
    QFont f(family.isEmpty() ? QStringLiteral("WenQuanYi Micro Hei") : family);
    f.setPixelSize(qMax(1, qRound(pointSize * 25.4 / 72.0 * pixelsPerMm)));
    f.setBold(bold);
    return f;
}


QStringList ReportTextLines(const TfrObject &object, const QString &text)
{
    if (text.isEmpty())
        return {};
    const TextMeasure &m = MeasureFor(object);
    const double width = qMax(1.0, (object.width - 2 * ReportTextMarginX) * kMeasurePxPerMm * kMeasureShare);
    QStringList out;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        // Most cells (codes, numbers, dates) are short: no glyph is wider
        // than the font's height, so a short enough text cannot wrap.
        if (paragraph.size() * m.metrics.height() <= width || m.metrics.horizontalAdvance(paragraph) <= width) {
            out << paragraph;
            continue;
        }
        // Broken between words and between Chinese characters; a word wider
        // than the line is broken where the line ends.
        QTextLayout layout(paragraph, m.font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (piece.size() > 1 && piece.back().isSpace()) // the blank the line ends at
                piece.chop(1);
            out << piece;
        }
        layout.endLayout();
    }
    return out;
}

double ReportTextHeight(const TfrObject &object, const QString &text)
{
    return LinesHeight(object, ReportTextLines(object, text).size());
}

double ReportTextWidth(const TfrObject &object, const QString &text)
{
    const TextMeasure &m = MeasureFor(object);
    double widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, m.metrics.horizontalAdvance(line));
    // A hair over, so that the text measures as one line in that width.
    return widest / (kMeasurePxPerMm * kMeasureShare) + 2 * ReportTextMarginX + 0.05;
}

namespace {

// An item as paintPage paints it on a device at pixelsPerMm: its box, its
// font and its lines, as a block centred in the box.
struct PaintedItem {
    QRectF rect;
    QRectF textRect; // clear of the frame lines
    QFont font;
    double lineHeight = 0;
    double top = 0; // of the first line
    int halign = Qt::AlignLeft;
};

QRectF ItemRect(const TfrRenderedItem &item, double pixelsPerMm)
{
    return QRectF(item.rect.x() * pixelsPerMm, item.rect.y() * pixelsPerMm, item.rect.width() * pixelsPerMm,
                  item.rect.height() * pixelsPerMm);
}

PaintedItem Painted(const TfrRenderedItem &item, double pixelsPerMm, const QPaintDevice *device)
{
    PaintedItem p;
    p.rect = ItemRect(item, pixelsPerMm);
    p.halign = item.align == TfrObject::AlignCenter  ? Qt::AlignHCenter
               : item.align == TfrObject::AlignRight ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    p.font = ReportFont(item.fontFamily, item.fontSize, item.bold, pixelsPerMm);
    const double padX = ReportTextMarginX * pixelsPerMm;
    const double padY = ReportTextMarginY * pixelsPerMm;
    p.textRect = p.rect.adjusted(padX, padY, -padX, -padY);
    p.lineHeight = QFontMetricsF(p.font, device).lineSpacing();
    p.top = p.textRect.center().y() - item.lines.size() * p.lineHeight / 2;
    return p;
}

// The part of the marked text on each line of the item, measured from where
// the line's text starts as aligned.
QVector<QRectF> MarkedParts(const TfrRenderedItem &item, const PaintedItem &p, const TfrTextMark &mark,
                            const QPaintDevice *device)
{
    QVector<QRectF> out;
    if (mark.length <= 0)
        return out;
    const QFontMetricsF metrics(p.font, device);
    qsizetype lineStart = 0; // where the line starts in the item's text
    double top = p.top;
    for (const QString &line : item.lines) {
        lineStart = qMax(lineStart, item.text.indexOf(line, lineStart));
        const qsizetype from = qMax<qsizetype>(mark.from, lineStart);
        const qsizetype to = qMin<qsizetype>(mark.from + mark.length, lineStart + line.size());
        if (from < to) {
            const double width = metrics.horizontalAdvance(line);
            const double x = p.halign == Qt::AlignHCenter ? p.textRect.center().x() - width / 2
                             : p.halign == Qt::AlignRight ? p.textRect.right() - width
                                                          : p.textRect.left();
            const double before = metrics.horizontalAdvance(line.left(from - lineStart));
            const double part = metrics.horizontalAdvance(line.mid(from - lineStart, to - from));
            out << QRectF(x + before, top, part, p.lineHeight);
        }
        lineStart += line.size();
        top += p.lineHeight;
    }
    return out;
}

} // namespace

void TfrReport::paintPage(QPainter *painter, int index, double pixelsPerMm, const TfrTextMark *mark) const
{
    if (index < 0 || index >= pageCount())
        return;
    painter->save();
    QPen pen(Qt::black);
    pen.setWidthF(qMax(1.0, 0.2 * pixelsPerMm));
    const QVector<TfrRenderedItem> &items = page(index).items;
    for (int itemIndex = 0; itemIndex < items.size(); ++itemIndex) {
        const TfrRenderedItem &item = items.at(itemIndex);
        if (item.frame) {
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(ItemRect(item, pixelsPerMm));
        }
        if (item.lines.isEmpty())
            continue;
        const PaintedItem p = Painted(item, pixelsPerMm, painter->device());
        painter->setPen(Qt::black);
        painter->setFont(p.font);
        painter->save();
        // Clear of the side frame lines; a line taller than the padded box
        // may still use the whole height of the object.
        painter->setClipRect(QRectF(p.textRect.left(), p.rect.top(), p.textRect.width(), p.rect.height()));
        if (mark && mark->item == itemIndex)
            for (const QRectF &part : MarkedParts(item, p, *mark, painter->device()))
                painter->fillRect(part, QColor(255, 230, 0));
        double top = p.top;
        for (const QString &line : item.lines) {
            painter->drawText(QRectF(p.textRect.left(), top, p.textRect.width(), p.lineHeight),
                              p.halign | Qt::AlignVCenter | Qt::TextDontClip, line);
            top += p.lineHeight;
        }
        painter->restore();
    }
    painter->restore();
}

QVector<QRectF> TfrReport::markRects(int index, const TfrTextMark &mark, double pixelsPerMm,
                                     const QPaintDevice *device) const
{
    if (index < 0 || index >= pageCount())
        return {};
    const QVector<TfrRenderedItem> &items = page(index).items;
    if (mark.item < 0 || mark.item >= items.size())
        return {};
    const TfrRenderedItem &item = items.at(mark.item);
    return MarkedParts(item, Painted(item, pixelsPerMm, device), mark, device);
}

void TfrReport::setupPrinter(QPrinter *printer) const
{
    const TfrPage &p = m_template.page;
    const double w = p.landscape ? p.paperHeight() : p.paperWidth();
    const double h = p.landscape ? p.paperWidth() : p.paperHeight();
    printer->setPageSize(QPageSize(QSizeF(w, h), QPageSize::Millimeter));
    printer->setPageOrientation(p.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer->setDocName(documentName());
}

QVector<int> PrintedPages(const QPrinter &printer, int pageCount)
{
    const QPageRanges ranges = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    QVector<int> run;
    for (int i = 0; i < pageCount; ++i)
        if (ranges.isEmpty() || ranges.contains(i + 1))
            run << i;
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    QVector<int> out;
    out.reserve(run.size() * copies);
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            out << run;
    } else {
        for (int page : std::as_const(run))
            out << QVector<int>(copies, page);
    }
    return out;
}

bool TfrReport::printPages(QPrinter *printer)
{
    const QVector<int> pages = PrintedPages(*printer, pageCount());
    if (pages.isEmpty()) {
        m_error = QStringLiteral("no page to print");
        return false;
    }
    QPainter painter;
    if (!painter.begin(printer)) {
        m_error = QStringLiteral("cannot start printing");
        return false;
    }
    const double pxPerMm = printer->resolution() / 25.4;
    for (int k = 0; k < pages.size(); ++k) {
        if (k > 0 && !printer->newPage()) {
            m_error = QStringLiteral("cannot start a new page");
            painter.end();
            return false;
        }
        paintPage(&painter, pages.at(k), pxPerMm);
    }
    return painter.end();
}

bool TfrReport::PrintTo(QPrinter *printer)
{
    PrepareReport();
    return printPages(printer);
}

bool TfrReport::Print(QWidget *parent)
{
    if (headless() && !printDialogHook())
        return false;
    PrepareReport();
    QPrinter printer(QPrinter::HighResolution);
    setupPrinter(&printer);
    // The dialog's 页数 from the first page to the last.
    printer.setFromTo(1, qMax(1, pageCount()));
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, qMax(1, pageCount()));
    // The dialog's own proposal for a PDF file is the raw title, where a "/"
    // names a folder; it gets the title as 保存 proposes it, in the folder
    // the dialog would propose (the current one within the home folder,
    // else the home folder).
    if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")); file && printer.outputFileName().isEmpty()) {
        const QString home = QDir::homePath();
        const QString current = QDir::currentPath();
        const QString folder = current == home || current.startsWith(home + QLatin1Char('/')) ? current : home;
        file->setText(QDir(folder).filePath(proposedFileName() + QStringLiteral(".pdf")));
    }
    if (printDialogHook()) {
        dialog.show();
        printDialogHook()(&dialog);
    } else {
        dialog.exec();
    }
    if (dialog.result() != QDialog::Accepted)
        return false;
    // The dialog makes "从 5 到 3" the range 5 to 5; the user meant the pages
    // between the two.
    const auto *range = dialog.findChild<QRadioButton *>(QStringLiteral("printRange"));
    const auto *from = dialog.findChild<QSpinBox *>(QStringLiteral("from"));
    const auto *to = dialog.findChild<QSpinBox *>(QStringLiteral("to"));
    if (range && range->isChecked() && from && to && printer.printRange() == QPrinter::PageRange
        && from->value() > to->value())
        printer.setFromTo(to->value(), from->value());
    return printPages(&printer);
}

bool TfrReport::ExportToPdf(const QString &path)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        m_error = QStringLiteral("no folder for %1").arg(path);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setupPrinter(&printer);
    return PrintTo(&printer) && QFileInfo(path).size() > 0;
}

QString TfrReport::documentName() const
{
    if (m_openedFile)
        return m_documentName;
    // The title is the largest fixed text of the report title; the company
    // name above it is filled in by the window.
    const TfrObject *title = nullptr;
    for (const TfrObject &o : m_template.objects)
        if (o.band == TfrBandType::ReportTitle && !o.text.simplified().isEmpty() && !o.text.contains(QLatin1Char('['))
            && o.name.compare(QLatin1String("Memo100"), Qt::CaseInsensitive) != 0
            && (!title || o.fontSize > title->fontSize))
            title = &o;
    return title ? title->text.simplified() : QFileInfo(m_fileName).completeBaseName();
}

QString TfrReport::proposedFileName() const
{
    static const QRegularExpression notInNames(QStringLiteral("[\\\\/:*?\"<>|]"));
    return documentName().replace(notInNames, QStringLiteral("_"));
}

bool TfrReport::SavePrepared(const QString &path, const TfrZoom &zoom)
{
    m_error.clear();
    if (pageCount() == 0) {
        m_error = QStringLiteral("nothing prepared");
        return false;
    }
    PreparedReportHeader header;
    header.documentName = documentName();
    header.paperWidth = paperWidth();
    header.paperHeight = paperHeight();
    header.landscape = m_template.page.landscape;
    header.zoom = zoom;
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
                         && WritePreparedReport(&file, header, pageCount(),
                                                [this](int i) -> const TfrPreparedPage & { return page(i); })
                         && file.commit();
    if (!written)
        m_error = Fault::Technical(file.errorString(), path);
    return written;
}

PreparedReportStatus TfrReport::OpenPrepared(const QString &path, TfrZoom *zoom)
{
    // A whole file is read; one that is too big to be ours is not.
    constexpr qint64 kMaxSize = qint64(1) << 30;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PreparedReportStatus::Unreadable;
    PreparedReport read;
    const QByteArray head = file.read(8);
    PreparedReportStatus status = ReadPreparedReport(head, &read);
    if (status == PreparedReportStatus::NotAReport)
        return status;
    if (file.size() > kMaxSize)
        return PreparedReportStatus::Damaged;
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return PreparedReportStatus::Unreadable;
    status = ReadPreparedReport(head + rest, &read);
    if (status != PreparedReportStatus::Ok)
        return status;

    clearPages();
    m_template.clear();
    m_template.page.size = QStringLiteral("Custom");
    m_template.page.landscape = read.landscape;
    m_template.page.width = read.landscape ? read.paperHeight : read.paperWidth;
    m_template.page.height = read.landscape ? read.paperWidth : read.paperHeight;
    m_printed.clear();
    m_pages = std::move(read.pages);
    m_starts.resize(m_pages.size());
    m_fileName = path;
    m_documentName = read.documentName;
    m_openedFile = true;
    m_error.clear();
    if (zoom)
        *zoom = read.zoom;
    return PreparedReportStatus::Ok;
}

void TfrReport::ShowReport(QWidget *parent)
{
    PrepareReport();
    if (headless() && !previewHook())
        return;
    TfrPreviewForm preview(this, parent);
    if (previewHook())
        previewHook()(&preview);
    else
        preview.exec();
}

void TfrReport::DesignReport(QWidget *parent)
{
    if (headless() && !designerHook())
        return;
    TfrDesignerForm designer(parent);
    designer.openReport(this);
    if (designerHook())
        designerHook()(&designer);
    else
        designer.exec();
}

void TfrReport::setPreviewHook(PreviewHook hook)
{
    previewHook() = std::move(hook);
}

void TfrReport::setDesignerHook(DesignerHook hook)
{
    designerHook() = std::move(hook);
}

void TfrReport::setPrintDialogHook(PrintDialogHook hook)
{
    printDialogHook() = std::move(hook);
}

void SetReportCompanyName(TfrReport *report, const QString &companyName)
{
    if (!report)
        return;
    if (TfrObject *o = report->FindObject(QStringLiteral("Memo100")))
        o->SetText(companyName);
}
