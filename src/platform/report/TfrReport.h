#pragma once
// The report engine: a template (ReportTemplate.h) laid out over bound
// datasets into pages, shown in a print preview, printed, saved as PDF, and
// edited in the designer.
//
// Use from a window:
//   TfrReport rep;
//   if (!rep.LoadFromFile(AppDir() + "report/sp_xxx.frf")) return;  // silently
//   rep.setDataSet("frDBDataSet1", &query);
//   SetReportCompanyName(&rep, companyName);
//   if (auto *o = rep.FindObject("Memo18")) o->SetText(operatorName);
//   rep.ShowReport();
//
// Layout: the report title on the first page, the page header at the top of
// every page, then one master band per row of the master band's dataset and,
// after each, one detail band per row of the detail band's dataset (the
// onMasterRow hook runs first, so the caller can reload the detail rows for
// that master row), the report summary after the last row, and the page
// footer at the bottom of every page. A band that does not fit on the rest of
// the page starts a new page.
//
// Text is never set smaller than its object's font, nor cut off: a text wider
// than its object wraps onto further lines (between words, between Chinese
// characters, and inside a word only when the word alone is too wide), and
// its object grows in height to hold them. The objects below it in the band
// move down by as much, the objects that end on the same line stretch with
// it (the framed cells of a row keep one height), and the band grows.
//
// Lists: when the cells of the one data band stand side by side, they are
// columns. Each column is widened to its widest text among its title (the
// page-header object over it), the first FitRows rows and its total (the
// summary object under it), as a grid's columns fit on screen. When the
// columns then no longer fit the page, the columns whose texts need less
// than they have give up the difference, and after that the widened ones
// give back part of their gain; their texts then wrap. The objects of the
// page header, page footer and summary that start and end on column edges
// (the titles over the columns, the totals under them) move with those
// edges; the report title's (a document's header, a list's title) never do.
//
// Text expressions in brackets:
//   [field]          the field of the band's dataset for the row being printed;
//                    in the detail band a field missing there is taken from the
//                    master row; in other bands from the current master row
//   [name.field]     the field of the dataset bound as name
//   [SUM(field)]     sum over the printed rows (the page's rows in the page
//                    footer, all rows so far elsewhere); detail rows when the
//                    detail dataset has the field, else master rows
//   [COUNT]          master rows printed (on the page, in the page footer)
//   [PAGE#] [TOTALPAGES] [DATE]
// Anything else in brackets is printed as written. An object's number mask
// (Format) applies to every numeric value it prints.
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>
#include <functional>

#include "platform/db/DataSet.h"
#include "platform/report/ReportTemplate.h"

class QPaintDevice;
class QPainter;
class QPrintDialog;
class QPrinter;
class QWidget;
class TfrPreviewForm;
class TfrDesignerForm;
struct TfrZoom;
enum class PreparedReportStatus;

// One text item of a prepared page, in millimetres from the paper's corner.
struct TfrRenderedItem {
    QString objectName;
    TfrBandType band = TfrBandType::MasterData;
    QRectF rect;
    QString text;
    QString fontFamily;
    double fontSize = 10;
    bool bold = false;
    TfrObject::Align align = TfrObject::AlignLeft;
    bool frame = false;
    QStringList lines; // the text as broken into printed lines
};

struct TfrPreparedPage {
    QVector<TfrRenderedItem> items;
    QStringList texts() const; // the item texts in drawing order
};

// A piece of an item's text marked on the page (a text found).
struct TfrTextMark {
    int item = -1;  // index in the page's items; -1: nothing marked
    int from = 0;   // in the item's text
    int length = 0;
};

// Where a page of a prepared report starts: the band that comes first and
// the totals of the rows before it.
struct TfrPageStart {
    int masterRow = 0;  // the master row whose band or detail rows come next; the row count: the summary
    int detailRow = -1; // the detail row that comes next; -1: the master row's own band
    int reportCount = 0;
    QHash<QString, double> reportSums;
};

class TfrReport {
public:
    TfrReport();
    ~TfrReport();
    TfrReport(const TfrReport &) = delete;
    TfrReport &operator=(const TfrReport &) = delete;

    // ---- template
    // Reads a template file; false (and an empty template) when the file is
    // missing or not a template.
    bool LoadFromFile(const QString &path);
    bool SaveToFile(const QString &path);
    QString fileName() const { return m_fileName; }
    QString lastError() const { return m_error; }
    TfrTemplate &reportTemplate() { return m_template; }
    const TfrTemplate &reportTemplate() const { return m_template; }

    // The named object (letter case ignored), or nullptr when the template has
    // none (the caller skips that step). Valid until objects are added or
    // removed.
    TfrObject *FindObject(const QString &name);

    // ---- data
    void setDataSet(const QString &name, DataSet *dataSet);
    DataSet *dataSet(const QString &name) const;
    // Runs before the detail rows of each master row (row number from 0).
    std::function<void(int masterRow)> onMasterRow;

    // ---- layout
    // Lays out the pages from the template and the datasets as they are now.
    // The rows are walked once; a report of up to EagerPages pages has them
    // all made then. The pages of a longer one are made when they are asked
    // for (page, paintPage, printing), from the same datasets and with the
    // onMasterRow hook as it was when prepared, and only a few are kept.
    static constexpr int EagerPages = 50;
    // Columns of a list are fitted to their first rows only, and never
    // widened beyond ReportMaxFitWidth.
    static constexpr int FitRows = 100;
    // A report opened from a prepared report file has nothing to prepare:
    // it keeps the pages it was opened with.
    void PrepareReport();
    int pageCount() const { return int(m_starts.size()); }
    // A prepared page. The reference holds until PrepareReport, and for a page
    // past EagerPages until several other such pages were asked for.
    const TfrPreparedPage &page(int index) const;
    // Every page, all made and held (meant for short reports).
    const QVector<TfrPreparedPage> &pages() const;
    double paperWidth() const { return m_template.page.paperWidth(); }
    double paperHeight() const { return m_template.page.paperHeight(); }
    // Paints one prepared page with the paper's corner at the painter's
    // origin, at pixelsPerMm device pixels per millimetre; the marked text,
    // if any, on a yellow ground.
    void paintPage(QPainter *painter, int index, double pixelsPerMm, const TfrTextMark *mark = nullptr) const;
    // Where paintPage puts the marked text on the painter's device: one
    // rectangle for each line it is on; none when the page has no such text.
    QVector<QRectF> markRects(int index, const TfrTextMark &mark, double pixelsPerMm,
                              const QPaintDevice *device) const;

    // ---- prepared report files (PreparedReportFile.h)
    // Writes every prepared page, as the preview shows it, with the zoom it
    // shows it at, to a new file that replaces `path` only once complete;
    // false (lastError) when it cannot.
    bool SavePrepared(const QString &path, const TfrZoom &zoom);
    // Reads such a file: its pages become this report's pages, which show,
    // print and export as they were saved (the template and the datasets
    // no longer count), and *zoom the zoom they were saved at. On any other
    // status the report is left as it was.
    PreparedReportStatus OpenPrepared(const QString &path, TfrZoom *zoom);
    bool isOpenedFile() const { return m_openedFile; }
    // The report's title: the name 保存 proposes and the title of every PDF
    // and print job made of it. An opened file's is the one it was saved
    // with; a template's is the fixed text of its report title's largest
    // object other than the company name (商品信息, 采购进货单 …), or the
    // template's file name when it has none.
    QString documentName() const;
    // The title as a file's name: without the characters a file name cannot
    // hold (\ / : * ? " < > |, each made "_"), so that it never names a
    // folder. 保存 and the print dialog's PDF file propose it.
    QString proposedFileName() const;

    // ---- output
    // Prepares and shows the modal print preview. Under the offscreen platform
    // (tests) it never blocks: with a preview hook set, the hook receives the
    // preview window instead of the user; without one nothing is shown.
    void ShowReport(QWidget *parent = nullptr);
    // Prepares and prints through the print dialog, the pages and copies
    // chosen there (PrintedPages); false when cancelled or when no dialog can
    // be shown (offscreen, without a print dialog hook). The dialog starts on
    // every page and proposes proposedFileName() for a PDF file. A range
    // given from its larger number to its smaller ("从 5 到 3") prints the
    // pages between the two (3 to 5).
    bool Print(QWidget *parent = nullptr);
    // Prepares and prints to a configured printer, without a dialog: the
    // pages and copies it is set to (PrintedPages).
    bool PrintTo(QPrinter *printer);
    // Prepares and writes a PDF file.
    bool ExportToPdf(const QString &path);
    // Opens the designer on this report's template (modal; same offscreen
    // rule as ShowReport, with the designer hook).
    void DesignReport(QWidget *parent = nullptr);

    using PreviewHook = std::function<void(TfrPreviewForm *)>;
    using DesignerHook = std::function<void(TfrDesignerForm *)>;
    // Takes the user's place in the print dialog (offscreen): it gets the
    // dialog as the user would see it; the print goes ahead when it accepted
    // the dialog.
    using PrintDialogHook = std::function<void(QPrintDialog *)>;
    static void setPreviewHook(PreviewHook hook);
    static void setDesignerHook(DesignerHook hook);
    static void setPrintDialogHook(PrintDialogHook hook);

    // The QPrinter setup for this report: paper size, orientation,
    // full-page coordinates, and the report's title as the document's name.
    void setupPrinter(QPrinter *printer) const;

private:
    friend class TfrLayout;
    void clearPages();
    bool printPages(QPrinter *printer);

    TfrTemplate m_template;
    QVector<TfrObject> m_printed; // the template's objects as laid out when prepared
    QString m_fileName;
    QString m_error;
    bool m_openedFile = false; // pages opened from a prepared report file
    QString m_documentName;    // of an opened file
    QHash<QString, QPointer<DataSet>> m_dataSets; // by lower-case name
    QVector<TfrPageStart> m_starts;               // every page of the prepared report
    mutable QVector<TfrPreparedPage> m_pages;     // the pages made so far from the first
    struct RenderedPage {
        int index = -1;
        quint64 used = 0;
        TfrPreparedPage page;
    };
    mutable QVector<RenderedPage> m_cache; // pages further on, made when asked for
    mutable quint64 m_clock = 0;
    std::function<void(int)> m_preparedHook;
};

// The pages a print of a report of pageCount pages puts out, in the order
// they come out (indexes from 0), as the printer is set (by the print
// dialog): the page range chosen (pages counted from 1; beyond the report's
// pages none), and the copies when the printer leaves them to the program
// (a PDF file): collated, the whole range again for each copy, else each
// page that many times. A printer that makes its copies itself gets one.
QVector<int> PrintedPages(const QPrinter &printer, int pageCount);

// Puts the company name into the object "Memo100" when the report has it.
// Never fails: a null report or a template without the object is skipped.
void SetReportCompanyName(TfrReport *report, const QString &companyName);

// The font of an object's text at pixelsPerMm device pixels per millimetre.
QFont ReportFont(const QString &family, double pointSize, bool bold, double pixelsPerMm);

// Text is drawn this far (mm) inside its object, clear of the frame lines.
inline constexpr double ReportTextMarginX = 1.0;
inline constexpr double ReportTextMarginY = 0.5;
// A column of a list is never widened beyond this (mm) to fit its content.
inline constexpr double ReportMaxFitWidth = 95.0;
// The lines an object prints this text on at its own font and width. They
// are measured a little narrower than printed, so that no printer or screen
// needs more room than measured.
QStringList ReportTextLines(const TfrObject &object, const QString &text);
// The height (mm) an object needs for this text: its own height, or more when
// the text wraps onto more lines than that holds.
double ReportTextHeight(const TfrObject &object, const QString &text);
// The least width (mm) with which the object prints every line of this text
// without wrapping it.
double ReportTextWidth(const TfrObject &object, const QString &text);
