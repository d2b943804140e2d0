#include "platform/dialogs/FlatTabs.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The application's style for a tab bar, with its tabs drawn as flat
// buttons and nothing drawn under them.
class FlatButtonTabStyle : public QProxyStyle {
public:
    FlatButtonTabStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element != CE_TabBarTabShape) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        if (!(option->state & State_Selected))
            return; // flat: the caption alone
        QStyleOptionButton pressed;
        pressed.QStyleOption::operator=(*option);
        pressed.state = (option->state & State_Enabled) | State_Sunken | State_On;
        proxy()->drawPrimitive(PE_PanelButtonCommand, &pressed, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameTabBarBase)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

void SetFlatButtonTabs(QTabWidget *tabs)
{
    tabs->setDocumentMode(true); // no frame around the pages
    QTabBar *bar = tabs->tabBar();
    bar->setDrawBase(false);
    auto *style = new FlatButtonTabStyle;
    style->setParent(tabs); // freed after the bar, which the tab widget made first
    bar->setStyle(style);
}
