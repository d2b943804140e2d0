#pragma once
// The print preview of a prepared report: one page at a time, page
// navigation, zoom, printing, saving as PDF.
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
    double zoom() const { return m_zoom; }
    void setZoom(double zoom); // 1.0 = actual size on screen
    QString pageLabelText() const;

public Q_SLOTS:
    void firstPage() { setCurrentPage(0); }
    void priorPage() { setCurrentPage(m_page - 1); }
    void nextPage() { setCurrentPage(m_page + 1); }
    void lastPage() { setCurrentPage(pageCount() - 1); }
    void printReport();
    void saveAsPdf();

private:
    void refresh();

    TfrReport *m_report;
    TfrPageView *m_view;
    QScrollArea *m_scroll;
    QLabel *m_pageLabel;
    QComboBox *m_zoomBox;
    int m_page = 0;
    double m_zoom = 1.0;
};
