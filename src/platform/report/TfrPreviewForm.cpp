#include "platform/report/TfrPreviewForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <utility>

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/Messages.h"
#include "platform/report/PreparedReportFile.h"

namespace {

const QString ReportFileFilter = QStringLiteral("报表文件(*.spr)|*.spr");
const QString SaveFilter = ReportFileFilter + QStringLiteral("|PDF文件(*.pdf)|*.pdf");

QString OpenFailure(PreparedReportStatus status)
{
    switch (status) {
    case PreparedReportStatus::NotAReport:
        return QStringLiteral("所选文件不是报表文件,不能打开!");
    case PreparedReportStatus::Newer:
        return QStringLiteral("这个报表文件是较新版本的程序保存的,请升级程序后再打开!");
    case PreparedReportStatus::Unreadable:
        return QStringLiteral("读取报表文件时出现错误!");
    default:
        return QStringLiteral("报表文件不完整或已损坏,不能打开!");
    }
}

// The name with the extension of its type added when it has none of it.
QString WithExtension(const QString &name, const QString &extension)
{
    return name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive) ? name
                                                                            : name + QLatin1Char('.') + extension;
}

} // namespace

// The zoom box. It tells a zoom chosen from its list (with the mouse, or
// with the keys in the open list) from one stepped to with the arrows or the
// wheel in the closed box: the list closes before the choice is announced,
// while a step comes within the box's own key or wheel event.
class TfrZoomBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Whether the zoom being announced was chosen from the list; asked once
    // for each announcement.
    bool takeChosenFromList() { return std::exchange(m_listClosed, false); }
    void hidePopup() override
    {
        const bool open = view()->isVisible();
        QComboBox::hidePopup();
        m_listClosed = open;
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        m_listClosed = false;
        QComboBox::keyPressEvent(event);
    }
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent *event) override
    {
        m_listClosed = false;
        QComboBox::wheelEvent(event);
    }
#endif

private:
    bool m_listClosed = false;
};

// Paints one page of the report on a white sheet.
class TfrPageView : public QWidget {
public:
    explicit TfrPageView(TfrReport *report, QWidget *parent) : QWidget(parent), m_report(report)
    {
        setObjectName(QStringLiteral("PageView"));
    }
    static constexpr int kGap = 12;
    void setReport(TfrReport *report) { m_report = report; }
    void setMark(const TfrTextMark &mark) { m_mark = mark; }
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
        m_report->paintPage(&p, m_page, m_pxPerMm, &m_mark);
    }

private:
    TfrReport *m_report;
    TfrTextMark m_mark;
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
    // A button of the bar; a key given also runs it from anywhere in the
    // window and is named in its tip.
    auto addButton = [this, bar](const char *name, const QString &caption, void (TfrPreviewForm::*slot)(),
                                 const QKeySequence &key = QKeySequence()) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(b, &QToolButton::clicked, this, slot);
        if (!key.isEmpty()) {
            auto *shortcut = new QShortcut(key, this);
            shortcut->setObjectName(QLatin1String(name) + QStringLiteral("Key"));
            connect(shortcut, &QShortcut::activated, this, slot);
            b->setToolTip(QStringLiteral("%1 (%2)").arg(caption, key.toString(QKeySequence::NativeText)));
        }
        bar->addWidget(b);
        return b;
    };
    addButton("FirstButton", QStringLiteral("首页"), &TfrPreviewForm::firstPage, QKeySequence(Qt::Key_Home));
    addButton("PriorButton", QStringLiteral("上一页"), &TfrPreviewForm::priorPage, QKeySequence(Qt::Key_PageUp));
    addButton("NextButton", QStringLiteral("下一页"), &TfrPreviewForm::nextPage, QKeySequence(Qt::Key_PageDown));
    addButton("LastButton", QStringLiteral("末页"), &TfrPreviewForm::lastPage, QKeySequence(Qt::Key_End));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("PageLabel"));
    bar->addWidget(m_pageLabel);
    m_zoomBox = new TfrZoomBox(this);
    m_zoomBox->setObjectName(QStringLiteral("ZoomBox"));
    m_zoomBox->setToolTip(QStringLiteral("缩放"));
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
        // The click that opened the list took the keys from the page: a
        // zoom chosen there gives them back, so that the arrows scroll the
        // page again. A zoom stepped to in the box (reached with Tab) keeps
        // them in the box for the next step.
        if (m_zoomBox->takeChosenFromList())
            m_scroll->setFocus(Qt::OtherFocusReason);
    });
    bar->addWidget(m_zoomBox);
    addButton("OpenButton", QStringLiteral("打开"), &TfrPreviewForm::openReport);
    addButton("SaveButton", QStringLiteral("保存"), &TfrPreviewForm::saveReport);
    addButton("PrintButton", QStringLiteral("打印"), &TfrPreviewForm::printReport, QKeySequence(QStringLiteral("Ctrl+P")));
    addButton("FindButton", QStringLiteral("查找"), &TfrPreviewForm::findText, QKeySequence(QStringLiteral("Ctrl+F")));
    addButton("FindNextButton", QStringLiteral("查找下一个"), &TfrPreviewForm::findNextText, QKeySequence(Qt::Key_F3));
    addButton("HelpButton", QStringLiteral("帮助"), &TfrPreviewForm::showHelp);
    bar->addStretch();
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setText(QStringLiteral("关闭"));
    close->setToolTip(QStringLiteral("关闭 (Esc)"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    bar->addWidget(close);

    m_view = new TfrPageView(report, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setWidget(m_view);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);
    // The page has the keys from the start: the arrows scroll it (and never
    // walk the bar's buttons into the zoom box), PgUp/PgDn turn it.
    m_scroll->setFocus();
    refresh();
}

TfrPreviewForm::~TfrPreviewForm() = default;

int TfrPreviewForm::pageCount() const
{
    return m_report->pageCount();
}

void TfrPreviewForm::setCurrentPage(int index)
{
    const int page = qBound(0, index, qMax(0, pageCount() - 1));
    const bool turned = page != m_page;
    m_page = page;
    refresh();
    if (turned)
        toTop();
}

void TfrPreviewForm::toTop()
{
    m_scroll->verticalScrollBar()->setValue(0);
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
    m_view->setMark(m_markPage == m_page ? m_mark : TfrTextMark());
    m_view->setPage(m_page, pixelsPerMm(m_zoom));
    m_pageLabel->setText(QStringLiteral("第 %1 页 / 共 %2 页").arg(m_page + 1).arg(pageCount()));
}

TfrZoom TfrPreviewForm::currentZoom() const
{
    TfrZoom zoom;
    zoom.pageWidth = m_zoomMode == ZoomMode::PageWidth;
    zoom.factor = m_zoom;
    return zoom;
}

// ---------------------------------------------------------------- files

void TfrPreviewForm::openReport()
{
    const FileDlg::SaveResult chosen =
        FileDlg::GetOpenFileName(QStringLiteral("打开报表"), ReportFileFilter, 1, this);
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return;
    // Read into a report of its own: what the window shows stays until the
    // file has been read whole.
    auto opened = std::make_unique<TfrReport>();
    TfrZoom zoom;
    const PreparedReportStatus status = opened->OpenPrepared(chosen.fileName, &zoom);
    if (status != PreparedReportStatus::Ok) {
        Msg::Info(OpenFailure(status));
        return;
    }
    m_report = opened.get();
    m_view->setReport(m_report);
    m_opened = std::move(opened);
    m_findText.clear();
    m_markPage = -1;
    m_page = 0;
    if (zoom.pageWidth)
        setPageWidthZoom();
    else
        setZoom(zoom.factor);
    toTop();
}

void TfrPreviewForm::saveReport()
{
    const FileDlg::SaveResult chosen =
        FileDlg::GetSaveFileName(QStringLiteral("保存报表"), m_report->proposedFileName(), SaveFilter, 1, this);
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return;
    // The type typed wins over the type chosen.
    const QString typed = QFileInfo(chosen.fileName).suffix();
    const bool pdf = typed.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                     || (typed.compare(PreparedReportExtension, Qt::CaseInsensitive) != 0 && chosen.filterIndex == 2);
    const QString path = WithExtension(chosen.fileName, pdf ? QStringLiteral("pdf") : PreparedReportExtension);
    if (QFileInfo::exists(path) && !Msg::Ask(QStringLiteral("这个文件名已经存在,要覆盖吗?"), Msg::ConfirmCaption))
        return;
    if (pdf) {
        if (!m_report->ExportToPdf(path))
            Msg::Info(QStringLiteral("保存PDF文件失败!"));
    } else if (!m_report->SavePrepared(path, currentZoom())) {
        Msg::Info(QStringLiteral("保存报表文件失败!"));
    }
}

void TfrPreviewForm::printReport()
{
    m_report->Print(this);
}

// ---------------------------------------------------------------- find

void TfrPreviewForm::findText()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("frFindDialog"));
    dialog.setWindowTitle(QStringLiteral("查找"));
    auto *edit = new QLineEdit(m_findText, &dialog);
    edit->setObjectName(QStringLiteral("FindEdit"));
    edit->selectAll();
    auto *caseBox = new QCheckBox(QStringLiteral("区分大小写"), &dialog);
    caseBox->setObjectName(QStringLiteral("CaseBox"));
    caseBox->setChecked(m_findCase);
    auto *ok = new QPushButton(QStringLiteral("查找"), &dialog);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消"), &dialog);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("查找内容:"), &dialog));
    row->addWidget(edit, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(caseBox);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addLayout(buttons);
    dialog.resize(360, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted || edit->text().isEmpty())
        return;
    find(edit->text(), caseBox->isChecked());
}

bool TfrPreviewForm::find(const QString &text, bool caseSensitive)
{
    m_findText = text;
    m_findCase = caseSensitive;
    m_markPage = -1;
    return findFrom(m_page, 0, 0);
}

bool TfrPreviewForm::findNext()
{
    if (m_findText.isEmpty()) {
        findText();
        return m_markPage >= 0;
    }
    if (m_markPage != m_page) // nothing marked, or another page turned to since
        return findFrom(m_page, 0, 0);
    return findFrom(m_markPage, m_mark.item, m_mark.from + qMax(1, m_mark.length));
}

// Looks from that item and place of that page on to the last page, then
// from the first page round to where it started.
bool TfrPreviewForm::findFrom(int page, int item, qsizetype from)
{
    const int pages = pageCount();
    const Qt::CaseSensitivity cs = m_findCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int k = 0; k <= pages && pages > 0 && !m_findText.isEmpty(); ++k) {
        const int p = (page + k) % pages;
        const QVector<TfrRenderedItem> &items = m_report->page(p).items;
        const bool start = k == 0, round = k == pages; // the first page again: only what lies before
        for (int i = start ? item : 0; i < items.size() && (!round || i <= item); ++i) {
            const qsizetype at = items.at(i).text.indexOf(m_findText, start && i == item ? from : 0, cs);
            if (at < 0 || (round && i == item && at >= from))
                continue;
            m_markPage = p;
            m_mark.item = i;
            m_mark.from = int(at);
            m_mark.length = int(m_findText.size());
            setCurrentPage(p);
            showMark();
            return true;
        }
    }
    m_markPage = -1;
    refresh();
    Msg::Info(QStringLiteral("没有找到“%1”!").arg(m_findText));
    return false;
}

// Scrolls the marked text into the window, with room round it.
void TfrPreviewForm::showMark()
{
    constexpr int Room = 50;
    QRectF marked;
    for (const QRectF &part : m_report->markRects(m_markPage, m_mark, pixelsPerMm(m_zoom), m_view))
        marked |= part;
    if (marked.isEmpty())
        return;
    const QRect shown = marked.translated(TfrPageView::kGap, TfrPageView::kGap).toAlignedRect();
    m_scroll->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + Room,
                            shown.height() / 2 + Room);
}

// ---------------------------------------------------------------- help

QString TfrPreviewForm::helpText()
{
    return QStringLiteral(
        "首页、上一页、下一页、末页:翻到第一页、前一页、后一页、最后一页(键 Home、PgUp、PgDn、End)。\n"
        "缩放:选择页面的显示比例,“页宽”使页面与窗口同宽。\n"
        "打开:打开以前保存的报表文件(*.spr),照保存时的样子显示、打印。\n"
        "保存:把预览的报表存为报表文件(*.spr),以后可以用“打开”再看;也可以选择存为PDF文件。\n"
        "打印:选择打印机打印报表(键 Ctrl+P)。\n"
        "查找:输入要找的文字,可选“区分大小写”,从当前页起找到后翻到那一页并标出文字(键 Ctrl+F)。\n"
        "查找下一个:找同一文字的下一处(键 F3)。\n"
        "帮助:显示这个说明。\n"
        "关闭:关闭预览(键 Esc)。");
}

void TfrPreviewForm::showHelp()
{
    Msg::Info(helpText(), QStringLiteral("帮助"));
}
