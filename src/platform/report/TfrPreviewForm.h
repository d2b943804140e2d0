#pragma once
// The print preview of a prepared report: one page at a time, page
// navigation, zoom, printing, saving as PDF. It opens maximised with the page
// as wide as the window (zoom "页宽"), so that a landscape page needs no
// sideways scrolling; the page then follows the window's width until another
// zoom is chosen.
#include <QDialog>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TfrReport;
class TfrPageView;

class TfrPreviewForm : public QDialog {
    Q_OBJECT
public:
    // The report must be prepared and outlive the window.
    explicit TfrPreviewForm(TfrReport *report, QWidget *parent = nullptr);

    int currentPage() const { return m_page; } // from 0
    int pageCount() const;
    void setCurrentPage(int index);
    enum class ZoomMode { Fixed, PageWidth };
    ZoomMode zoomMode() const { return m_zoomMode; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom); // 1.0 = actual size on screen
    void setPageWidthZoom();
    QString pageLabelText() const;

public Q_SLOTS:
    void firstPage() { setCurrentPage(0); }
    void priorPage() { setCurrentPage(m_page - 1); }
    void nextPage() { setCurrentPage(m_page + 1); }
    void lastPage() { setCurrentPage(pageCount() - 1); }
    void printReport();
    void saveAsPdf();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    double pixelsPerMm(double zoom) const;
    double pageWidthZoom() const;

    TfrReport *m_report;
    TfrPageView *m_view;
    QScrollArea *m_scroll;
    QLabel *m_pageLabel;
    QComboBox *m_zoomBox;
    int m_page = 0;
    double m_zoom = 1.0;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
};
