#include "platform/report/TfrReport.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>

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

private:
    enum class Mode { Prepare, RenderPage };
    void walk(const TfrPageStart &from, int firstPage);
    void startPage(const TfrPageStart &start);
    void endPage();
    bool ensureRoom(double height, int row, int detailRowNext);
    double rowHeight(const TfrBand *band) const;
    void printBand(const TfrBand *band, double height = -1);
    void accumulate(DataSet *ds, int row, bool fromDetail);
    QString evaluate(const TfrObject &o, TfrBandType band) const;
    bool token(const QString &tok, TfrBandType band, QVariant *value) const;
    QVariant fieldValue(const QString &field, TfrBandType band, bool *found) const;

    TfrReport &r;
    const TfrTemplate &t;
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
    QHash<QString, double> reportSums, pageSums;
    int reportCount = 0, pageCountRows = 0;
};

TfrLayout::TfrLayout(TfrReport &report, std::function<void(int)> onMasterRow)
    : r(report), t(report.m_template), hook(std::move(onMasterRow))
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
        while (it.hasNext()) {
            const auto m = sumPattern().match(it.next().captured(1).trimmed());
            if (m.hasMatch())
                sumFields.insert(m.captured(1).toLower());
        }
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
        for (TfrRenderedItem &i : p.items)
            i.text.replace(kTotalPagesMark, total);
}

TfrPreparedPage TfrLayout::render(int index, const TfrPageStart &start, int totalPages)
{
    mode = Mode::RenderPage;
    QVector<TfrPreparedPage> one;
    pages = &one;
    walk(start, index);
    TfrPreparedPage page = one.value(0);
    const QString total = QString::number(totalPages);
    for (TfrRenderedItem &i : page.items)
        i.text.replace(kTotalPagesMark, total);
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
            const double masterHeight = rowHeight(masterBand);
            if (!ensureRoom(masterHeight, row, -1))
                return;
            accumulate(master, row, false);
            printBand(masterBand, masterHeight);
        }
        if (detailBand && detail) {
            const int drows = detail->recordCount();
            for (int d = resume && from.detailRow >= 0 ? from.detailRow : 0; d < drows; ++d) {
                detailRow = d;
                const double detailHeight = rowHeight(detailBand);
                if (!ensureRoom(detailHeight, row, d))
                    return;
                accumulate(detail, d, true);
                printBand(detailBand, detailHeight);
            }
            detailRow = -1;
        }
    }
    if (const TfrBand *summary = t.band(TfrBandType::ReportSummary)) {
        if (!ensureRoom(summary->height, rows, -1))
            return;
        printBand(summary);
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
        printBand(t.band(TfrBandType::ReportTitle));
    }
    printBand(t.band(TfrBandType::PageHeader));
    bodyTop = y;
}

void TfrLayout::endPage()
{
    if (const TfrBand *footer = t.band(TfrBandType::PageFooter)) {
        y = contentBottom;
        printBand(footer);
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

// The height a row of a data band needs: a text that wraps onto more lines
// than its object holds makes the object, and so the row, taller.
double TfrLayout::rowHeight(const TfrBand *band) const
{
    double height = band->height;
    for (const TfrObject &o : t.objects)
        if (o.band == band->type)
            height = qMax(height, o.top + ReportTextHeight(o, evaluate(o, band->type)));
    return height;
}

// Prints a band at y. A row grown to `height` stretches the objects that
// reach the band's bottom, so that the cells of a row keep one height.
void TfrLayout::printBand(const TfrBand *band, double height)
{
    if (!band)
        return;
    if (height < band->height)
        height = band->height;
    const double grown = height - band->height;
    if (current) {
        for (const TfrObject &o : t.objects) {
            if (o.band != band->type)
                continue;
            TfrRenderedItem item;
            item.objectName = o.name;
            item.band = o.band;
            item.text = evaluate(o, band->type);
            double h = o.height;
            if (grown > 0) {
                if (o.top + o.height >= band->height - 0.01)
                    h += grown;
                h = qMax(h, ReportTextHeight(o, item.text));
            }
            item.rect = QRectF(t.page.marginLeft + o.left, y + o.top, o.width, h);
            item.fontFamily = o.fontFamily;
            // A band that does not grow (title, headers, footers, summary): a
            // text wrapping beyond its object is set smaller until it fits.
            item.fontSize = ReportFittingFontSize(o, item.text, h);
            item.bold = o.bold;
            item.align = o.align;
            item.frame = o.frame;
            current->items.append(item);
        }
    }
    y += height;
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
    clearPages();
    m_preparedHook = onMasterRow;
    TfrLayout layout(*this, m_preparedHook);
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

double ReportFittingFontSize(const TfrObject &object, const QString &text, double height)
{
    constexpr double smallest = 5.0;
    if (ReportTextHeight(object, text) <= height + 1e-6)
        return object.fontSize;
    TfrObject smaller = object;
    while (smaller.fontSize - 0.5 >= smallest) {
        smaller.fontSize -= 0.5;
        smaller.height = height;
        if (ReportTextHeight(smaller, text) <= height + 1e-6)
            return smaller.fontSize;
    }
    return qMin(object.fontSize, smallest);
}

double ReportTextHeight(const TfrObject &object, const QString &text)
{
    if (text.isEmpty())
        return object.height;
    // Measured finely and a little narrower than printed, so that a printer
    // or screen of another resolution never needs more lines than measured.
    constexpr double pxPerMm = 20.0;
    static QHash<QString, QFontMetricsF> metrics; // a long report asks row after row
    const QString key = object.fontFamily + QLatin1Char('/') + QString::number(object.fontSize)
                        + (object.bold ? QLatin1String("/b") : QLatin1String(""));
    auto it = metrics.constFind(key);
    if (it == metrics.constEnd())
        it = metrics.insert(key, QFontMetricsF(ReportFont(object.fontFamily, object.fontSize, object.bold, pxPerMm)));
    const QFontMetricsF &fm = *it;
    const double width = qMax(1.0, (object.width - 2 * ReportTextMarginX) * pxPerMm * 0.97);
    // One line always fits as the template is drawn; only wrapped lines add.
    // Most cells (codes, numbers, dates) are short: no glyph is wider than
    // the font's height, so a short enough text cannot wrap.
    const bool oneLine = !text.contains(QLatin1Char('\n'));
    if (oneLine && (text.size() * fm.height() <= width || fm.horizontalAdvance(text) <= width))
        return object.height;
    const QRectF box = fm.boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, text);
    if (box.height() <= fm.lineSpacing() * 1.5)
        return object.height;
    return qMax(object.height, box.height() / pxPerMm + 2 * ReportTextMarginY);
}

void TfrReport::paintPage(QPainter *painter, int index, double pixelsPerMm) const
{
    if (index < 0 || index >= pageCount())
        return;
    painter->save();
    QPen pen(Qt::black);
    pen.setWidthF(qMax(1.0, 0.2 * pixelsPerMm));
    for (const TfrRenderedItem &item : page(index).items) {
        const QRectF rect(item.rect.x() * pixelsPerMm, item.rect.y() * pixelsPerMm,
                          item.rect.width() * pixelsPerMm, item.rect.height() * pixelsPerMm);
        if (item.frame) {
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(rect);
        }
        if (item.text.isEmpty())
            continue;
        int flags = Qt::AlignVCenter | Qt::TextWordWrap;
        flags |= item.align == TfrObject::AlignCenter ? Qt::AlignHCenter
                 : item.align == TfrObject::AlignRight ? Qt::AlignRight
                                                       : Qt::AlignLeft;
        painter->setPen(Qt::black);
        painter->setFont(ReportFont(item.fontFamily, item.fontSize, item.bold, pixelsPerMm));
        const double padX = ReportTextMarginX * pixelsPerMm;
        const double padY = ReportTextMarginY * pixelsPerMm;
        const QRectF textRect = rect.adjusted(padX, padY, -padX, -padY);
        painter->save();
        // Clear of the side frame lines; a line taller than the padded box
        // may still use the whole height of the object.
        painter->setClipRect(QRectF(textRect.left(), rect.top(), textRect.width(), rect.height()));
        painter->drawText(textRect, flags, item.text);
        painter->restore();
    }
    painter->restore();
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
}

bool TfrReport::PrintTo(QPrinter *printer)
{
    PrepareReport();
    QPainter painter;
    if (!painter.begin(printer)) {
        m_error = QStringLiteral("cannot start printing");
        return false;
    }
    const double pxPerMm = printer->resolution() / 25.4;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0 && !printer->newPage()) {
            m_error = QStringLiteral("cannot start a new page");
            painter.end();
            return false;
        }
        paintPage(&painter, i, pxPerMm);
    }
    return painter.end();
}

bool TfrReport::Print(QWidget *parent)
{
    if (headless())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    setupPrinter(&printer);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintTo(&printer);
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
    printer.setDocName(QFileInfo(m_fileName).completeBaseName());
    setupPrinter(&printer);
    return PrintTo(&printer) && QFileInfo(path).size() > 0;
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

void SetReportCompanyName(TfrReport *report, const QString &companyName)
{
    if (!report)
        return;
    if (TfrObject *o = report->FindObject(QStringLiteral("Memo100")))
        o->SetText(companyName);
}
