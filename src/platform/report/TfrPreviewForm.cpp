#include "platform/report/TfrPreviewForm.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/dialogs/Messages.h"
#include "platform/report/TfrReport.h"

// Paints one page of the report on a white sheet.
class TfrPageView : public QWidget {
public:
    explicit TfrPageView(TfrReport *report, QWidget *parent) : QWidget(parent), m_report(report) {}
    static constexpr int kGap = 12;
    void setPage(int page, double pixelsPerMm)
    {
        m_page = page;
        m_pxPerMm = pixelsPerMm;
        setFixedSize(qCeil(m_report->paperWidth() * m_pxPerMm) + 2 * kGap,
                     qCeil(m_report->paperHeight() * m_pxPerMm) + 2 * kGap);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        const QRectF sheet(kGap, kGap, m_report->paperWidth() * m_pxPerMm,
                           m_report->paperHeight() * m_pxPerMm);
        p.fillRect(sheet, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(sheet);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(kGap, kGap);
        m_report->paintPage(&p, m_page, m_pxPerMm);
    }

private:
    TfrReport *m_report;
    int m_page = 0;
    double m_pxPerMm = 4;
};

TfrPreviewForm::TfrPreviewForm(TfrReport *report, QWidget *parent)
    : QDialog(parent), m_report(report)
{
    setObjectName(QStringLiteral("frPreviewForm"));
    setWindowTitle(QStringLiteral("打印预览"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 700); // when no longer maximised
    setWindowState(windowState() | Qt::WindowMaximized);

    auto *bar = new QHBoxLayout;
    auto addButton = [this, bar](const char *name, const QString &caption, void (TfrPreviewForm::*slot)()) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    addButton("FirstButton", QStringLiteral("首页"), &TfrPreviewForm::firstPage);
    addButton("PriorButton", QStringLiteral("上一页"), &TfrPreviewForm::priorPage);
    addButton("NextButton", QStringLiteral("下一页"), &TfrPreviewForm::nextPage);
    addButton("LastButton", QStringLiteral("末页"), &TfrPreviewForm::lastPage);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("PageLabel"));
    bar->addWidget(m_pageLabel);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("ZoomBox"));
    m_zoomBox->addItem(QStringLiteral("页宽"), 0.0);
    for (int z : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    m_zoomBox->setCurrentIndex(0);
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) {
        const double z = m_zoomBox->itemData(i).toDouble();
        if (z > 0)
            setZoom(z);
        else
            setPageWidthZoom();
    });
    bar->addWidget(m_zoomBox);
    addButton("PrintButton", QStringLiteral("打印"), &TfrPreviewForm::printReport);
    addButton("PdfButton", QStringLiteral("保存为PDF"), &TfrPreviewForm::saveAsPdf);
    bar->addStretch();
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setText(QStringLiteral("关闭"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    bar->addWidget(close);

    m_view = new TfrPageView(report, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setWidget(m_view);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);
    refresh();
}

int TfrPreviewForm::pageCount() const
{
    return m_report->pageCount();
}

void TfrPreviewForm::setCurrentPage(int index)
{
    m_page = qBound(0, index, qMax(0, pageCount() - 1));
    refresh();
}

void TfrPreviewForm::setZoom(double zoom)
{
    m_zoomMode = ZoomMode::Fixed;
    m_zoom = qBound(0.1, zoom, 8.0);
    m_zoomBox->setCurrentIndex(m_zoomBox->findData(m_zoom));
    refresh();
}

void TfrPreviewForm::setPageWidthZoom()
{
    m_zoomMode = ZoomMode::PageWidth;
    m_zoomBox->setCurrentIndex(0);
    refresh();
}

double TfrPreviewForm::pixelsPerMm(double zoom) const
{
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    return zoom * dpi / 25.4;
}

// The zoom at which the page and its margins fill the width the scroll area
// gives, leaving room for the vertical scroll bar a page taller than the
// window brings.
double TfrPreviewForm::pageWidthZoom() const
{
    const int bar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const int frame = 2 * m_scroll->frameWidth();
    const double room = m_scroll->width() - frame - bar - 2 * TfrPageView::kGap - 1;
    const double perZoom = m_report->paperWidth() * pixelsPerMm(1.0);
    return perZoom > 0 ? qBound(0.1, room / perZoom, 8.0) : 1.0;
}

void TfrPreviewForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_zoomMode == ZoomMode::PageWidth)
        refresh();
}

void TfrPreviewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_zoomMode == ZoomMode::PageWidth)
        refresh();
}

QString TfrPreviewForm::pageLabelText() const
{
    return m_pageLabel->text();
}

void TfrPreviewForm::refresh()
{
    if (m_zoomMode == ZoomMode::PageWidth)
        m_zoom = pageWidthZoom();
    m_view->setPage(m_page, pixelsPerMm(m_zoom));
    m_pageLabel->setText(QStringLiteral("第 %1 页 / 共 %2 页").arg(m_page + 1).arg(pageCount()));
}

void TfrPreviewForm::printReport()
{
    m_report->Print(this);
}

void TfrPreviewForm::saveAsPdf()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("保存为PDF"), QString(),
                                                QStringLiteral("PDF(*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    if (!m_report->ExportToPdf(path))
        Msg::Info(QStringLiteral("保存PDF文件失败!"));
}
