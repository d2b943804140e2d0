#pragma once
// The print preview of a prepared report: one page at a time, page
// navigation, zoom, opening and saving prepared reports (a report file of
// the program's own, PreparedReportFile.h; a PDF as the save's second file
// type), printing, finding a text, a short help, and closing. It opens
// maximised with the page as wide as the window (zoom "页宽"), so that a
// landscape page needs no sideways scrolling; the page then follows the
// window's width until another zoom is chosen. A page turned to shows from
// its top; scrolling within a page (the wheel, the arrow keys) is the user's.
// The page has the focus when the window opens, and again once a zoom is
// chosen from the zoom box's list; Tab reaches the box, whose arrows then
// step the zoom.
//
// Keys: PgUp/PgDn the page before and after, Home/End the first and last
// page, Ctrl+F find, F3 find the next, Ctrl+P print, Esc close.
#include <QDialog>
#include <memory>

#include "platform/report/TfrReport.h"

class QLabel;
class QScrollArea;
class QToolButton;
class TfrPageView;
class TfrZoomBox;

class TfrPreviewForm : public QDialog {
    Q_OBJECT
public:
    // The report must be prepared and outlive the window.
    explicit TfrPreviewForm(TfrReport *report, QWidget *parent = nullptr);
    ~TfrPreviewForm() override;

    // The report shown: the one given, or the one opened from a file.
    const TfrReport *report() const { return m_report; }
    int currentPage() const { return m_page; } // from 0
    int pageCount() const;
    // Turns to that page (kept within the pages), shown from its top.
    void setCurrentPage(int index);
    enum class ZoomMode { Fixed, PageWidth };
    ZoomMode zoomMode() const { return m_zoomMode; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom); // 1.0 = actual size on screen
    void setPageWidthZoom();
    QString pageLabelText() const;

    // Finds the text from the start of the current page on, through the last
    // page and round from the first; the page that holds it is shown with
    // the text marked and scrolled into the window. A text found nowhere
    // gets a message. false: not found.
    bool find(const QString &text, bool caseSensitive);
    // The next place of the text last found: after the mark, or from the
    // start of the current page when another page was turned to since;
    // without a text it asks for one, as findText does.
    bool findNext();
    // The marked text: its page (-1 none) and place on the page.
    int markedPage() const { return m_markPage; }
    TfrTextMark mark() const { return m_mark; }

    // The help of the buttons and keys shown by 帮助.
    static QString helpText();

public Q_SLOTS:
    void firstPage() { setCurrentPage(0); }
    void priorPage() { setCurrentPage(m_page - 1); }
    void nextPage() { setCurrentPage(m_page + 1); }
    void lastPage() { setCurrentPage(pageCount() - 1); }
    void openReport();
    void saveReport();
    void printReport();
    void findText();
    void findNextText() { findNext(); }
    void showHelp();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void toTop();
    void showMark();
    double pixelsPerMm(double zoom) const;
    double pageWidthZoom() const;
    bool findFrom(int page, int item, qsizetype from);
    TfrZoom currentZoom() const;

    TfrReport *m_report;
    std::unique_ptr<TfrReport> m_opened; // a report opened from a file
    TfrPageView *m_view;
    QScrollArea *m_scroll;
    QLabel *m_pageLabel;
    TfrZoomBox *m_zoomBox;
    int m_page = 0;
    double m_zoom = 1.0;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    QString m_findText;
    bool m_findCase = false;
    int m_markPage = -1;
    TfrTextMark m_mark;
};
