/*
 * Builds the two progress dialogs and centres them on the program's main window whenever the
 * program shows them. Tsp_jd_frm places a looping busy bar above a row holding the label and a
 * StepProgressBar. Tsp_jdt_frm adds a centred row with the cancel button to that same vertical
 * layout, and its cast of layout() depends on this. Close requests from the window system and Esc
 * leave both dialogs open, so only the program closes them.
 */
#include "platform/dialogs/ProgressWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs/WindowRegistry.h"

StepProgressBar::StepProgressBar(QWidget *parent) : QProgressBar(parent)
{
    QPalette colours = palette();
    // HighlightedText takes the Text colour in each colour group, so the percentage is drawn in
    // one colour over both the filled and the empty part.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
    setPalette(colours);
}

void StepProgressBar::StepIt()
{
    // qBound keeps the value in range: at 98 of 100 with a step of 5, the bar stops at 100.
    setValue(qBound(minimum(), value() + m_step, maximum()));
}

namespace {
// Looks for a visible top-level named sp_main_frm first, then any visible QMainWindow, then the
// active window. `except` is never returned, so a window is not centred on itself.
QWidget *mainWindow(const QWidget *except)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops)
        if (w != except && w->isVisible() && w->objectName() == QLatin1String("sp_main_frm"))
            return w;
    for (QWidget *w : tops)
        if (w != except && w->isVisible() && qobject_cast<QMainWindow *>(w))
            return w;
    QWidget *active = QApplication::activeWindow();
    return active != except ? active : nullptr;
}
} // namespace

void CenterOnMainWindow(QWidget *window)
{
    // A window with a parent centres on its parent's top-level window, and one without a parent
    // centres on the main window found above. A missing or hidden host passes a null rect, which
    // PlaceOnScreen treats as the screen's whole available area.
    QWidget *host = window->parentWidget() ? window->parentWidget()->window() : mainWindow(window);
    PlaceOnScreen(window, host && host->isVisible() ? host->frameGeometry() : QRect());
}

Tsp_jd_frm::Tsp_jd_frm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("sp_jd_frm"));
    setWindowTitle(QStringLiteral("进度"));

    Animate1 = new QProgressBar(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setRange(0, 0); // busy: loops by itself
    Animate1->setTextVisible(false);
    Animate1->setMaximumHeight(12);

    Label1 = new QLabel(QStringLiteral("进度"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    ProgressBar1 = new StepProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    auto *bar = new QHBoxLayout;
    bar->addWidget(Label1);
    bar->addWidget(ProgressBar1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Animate1);
    layout->addLayout(bar);
    setMinimumWidth(360);
}

void Tsp_jd_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous showings from the window system leave the position as it is.
    if (!event->spontaneous())
        CenterOnMainWindow(this);
}

void Tsp_jd_frm::closeEvent(QCloseEvent *event)
{
    // No close box: only the program closes the window. (QDialog's own
    // handling would go through reject(), which does nothing here.)
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

void Tsp_jd_frm::reject()
{
}

Tsp_jdt_frm::Tsp_jdt_frm(QWidget *parent) : Tsp_jd_frm(parent)
{
    setObjectName(QStringLiteral("sp_jdt_frm"));
    BitBtn1 = new QPushButton(QStringLiteral("中断&Q"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // The cancel button is not auto-default, so it does not become the dialog's default button.
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { CancelFlag = QStringLiteral("Y"); });

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(BitBtn1);
    row->addStretch();
    // Relies on the base constructor having put a QVBoxLayout on this dialog; the button row goes
    // below the bar row.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}
