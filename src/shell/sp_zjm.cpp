/*
 * Builds the tile page: one left-side tab per menu group, each holding a grid of picture tiles and
 * a grid of bold text tiles for that group's menu entries. Tabs() lists the tabs and their picture
 * tiles. BuildTab matches them with MainMenuEntries() by the entry's number, makes each tile a
 * ClickableLabel that dispatches its entry's handler, and wraps the page in a scroll area. The
 * constructor builds every tab in its colour from kTabColors and then calls TrackMenuEntries. The
 * first show gates the tiles and maximises the page, and closing the page is always refused.
 */
#include "shell/sp_zjm.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/dialogs/WindowRegistry.h"
#include "shell/sp_mainmenu.h"

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler runs first. The signal fires only for the left button and only when the
    // release point is still inside the label, so pressing and then dragging out cancels the
    // click.
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QPixmap DrawTilePicture(const QString &glyph, const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, color.lighter(135));
    fill.setColorAt(1, color.darker(115));
    p.setPen(QPen(color.darker(140), qMax(1, size / 24)));
    p.setBrush(fill);
    // Worked for size 56: margin 3.5, corner radius 11.2, border pen max(1, 56/24) = 2 and glyph
    // size max(8, 56*9/16) = 31 pixels. For the 24-pixel tab icons the pen is 1 and the glyph is
    // 13. The transparent fill leaves the corners outside the rounded rectangle see-through.
    const qreal m = size / 16.0;
    p.drawRoundedRect(QRectF(m, m, size - 2 * m, size - 2 * m), size / 5.0, size / 5.0);
    QFont font;
    font.setBold(true);
    font.setPixelSize(qMax(8, size * 9 / 16));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
    return pixmap;
}

namespace {

// The tabs in order with their picture tiles ("id:glyph"). A tile is named by
// the entry's number, or by the number and a two-digit suffix where the same
// entry has a picture on several tabs ("64601"); every other entry of the
// tab's menu (but "退出") gets a text-only tile.
struct TabDef {
    const char *caption;
    QStringList pictures;
};

const QList<TabDef> &Tabs()
{
    // Built once on the first call and kept for the run. The order here is the tab order, and the
    // i-th tab takes the i-th colour of kTabColors, so the two lists must stay the same length.
    static const QList<TabDef> tabs = {
        {"基础信息",
         {"300:部", "301:人", "302:仓", "305:付", "306:账", "307:结", "308:地", "309:行", "316:源", "310:类",
          "311:往", "312:分", "313:单", "314:商"}},
        {"采购管理", {"400:申", "403:订", "406:进", "409:退", "412:换", "64601:存"}},
        {"销售管理", {"500:订", "505:出", "510:退", "513:换", "542:报", "64602:存"}},
        {"库存管理",
         {"606:借", "609:还", "612:贷", "615:归", "618:获", "621:赠", "600:领", "603:退", "624:调", "627:损",
          "630:溢", "633:入", "638:出", "643:盘", "64603:存"}},
        {"应收应付", {"700:收", "703:付"}},
        {"系统设置", {"800:清", "801:司", "802:初", "803:权", "804:压", "805:备", "806:恢", "807:志"}},
        {"辅助设置", {"900:登", "901:密", "903:算", "904:记", "905:帮", "906:关", "907:网"}},
    };
    return tabs;
}

const QColor kTabColors[] = {QColor(0x2e, 0x7d, 0x32), QColor(0x15, 0x65, 0xc0), QColor(0xc6, 0x28, 0x28),
                             QColor(0xef, 0x6c, 0x00), QColor(0x6a, 0x1b, 0x9a), QColor(0x00, 0x83, 0x8f),
                             QColor(0x45, 0x5a, 0x64)};

QString HandlerOfTile(const QString &tileId)
{
    // The handler is "N" plus the first three characters of the id. "406" gives N406, while
    // "64601" and "64602" both give N646, so several tiles can run the same entry.
    return QStringLiteral("N") + tileId.left(3);
}

QString TileCaption(const QString &tileId, const MainMenuEntry &entry)
{
    // Tile 307 shows its own caption in place of the entry's; every other tile uses entry.caption.
    if (tileId == QLatin1String("307"))
        return QStringLiteral("结账方式");
    return entry.caption;
}

ClickableLabel *MakeTileLabel(QWidget *parent, const QString &objectName, const MainMenuEntry &entry)
{
    auto *label = new ClickableLabel(parent);
    label->setObjectName(objectName);
    // The tile keeps its entry's handler name and permission code as widget properties.
    label->setProperty("handlerName", entry.handlerName);
    label->setProperty("permissionCode", entry.permissionCode);
    label->setCursor(Qt::PointingHandCursor);
    // The handler is copied into the lambda, so the click does not depend on the entry object. The
    // connection ends with the label.
    const QString handler = entry.handlerName;
    QObject::connect(label, &ClickableLabel::clicked, label, [handler] { DispatchMenuEntry(handler); });
    return label;
}

QLabel *MakeTileText(QWidget *parent, const QString &tileId, const MainMenuEntry &entry)
{
    ClickableLabel *text = MakeTileLabel(parent, QStringLiteral("Label") + tileId, entry);
    text->setText(TileCaption(tileId, entry));
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    return text;
}

QWidget *BuildTab(const TabDef &tab, const QColor &color)
{
    const QString tabCaption = QString::fromUtf8(tab.caption);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(28);

    QStringList pictureIds;
    for (const QString &p : tab.pictures)
        pictureIds << p.section(QLatin1Char(':'), 0, 0);
    QList<const MainMenuEntry *> texts;
    // Text tiles are the entries of this tab's menu, except N43 and any entry whose number (the
    // handler without its "N") already has a picture tile on this tab.
    for (const MainMenuEntry &e : MainMenuEntries())
        if (e.menuCaption == tabCaption && e.handlerName != QLatin1String("N43")
            && !pictureIds.contains(e.handlerName.mid(1)))
            texts << &e;

    auto *pictureGrid = new QGridLayout;
    pictureGrid->setHorizontalSpacing(36);
    pictureGrid->setVerticalSpacing(20);
    const int pictureColumns = 7;
    // Tiles fill seven columns row by row. The 15 stock tiles take rows 0 and 1 and the first cell
    // of row 2 (i = 14 gives row 2, column 0). An id with no menu entry is skipped, but its index
    // is still used, which leaves an empty cell.
    for (int i = 0; i < tab.pictures.size(); ++i) {
        const QString id = pictureIds.at(i);
        const MainMenuEntry *entry = FindMainMenuEntry(HandlerOfTile(id));
        if (!entry)
            continue;
        ClickableLabel *image = MakeTileLabel(page, QStringLiteral("Image") + id, *entry);
        image->setPixmap(DrawTilePicture(tab.pictures.at(i).section(QLatin1Char(':'), 1), color, 56));
        image->setAlignment(Qt::AlignCenter);
        QLabel *text = MakeTileText(page, id, *entry);
        text->setAlignment(Qt::AlignCenter);
        auto *tile = new QVBoxLayout;
        tile->setSpacing(4);
        tile->addWidget(image);
        tile->addWidget(text);
        pictureGrid->addLayout(tile, i / pictureColumns, i % pictureColumns);
    }
    // The stretch on the column after the last one keeps the tiles packed to the left.
    pictureGrid->setColumnStretch(pictureColumns, 1);
    layout->addLayout(pictureGrid);

    if (!texts.isEmpty()) {
        auto *textGrid = new QGridLayout;
        textGrid->setHorizontalSpacing(40);
        textGrid->setVerticalSpacing(10);
        const int textColumns = 6;
        // Filled the same way with six columns. Each text tile is named "Label" plus the entry's
        // number.
        for (int i = 0; i < texts.size(); ++i) {
            const MainMenuEntry *e = texts.at(i);
            textGrid->addWidget(MakeTileText(page, e->handlerName.mid(1), *e), i / textColumns, i % textColumns);
        }
        textGrid->setColumnStretch(textColumns, 1);
        layout->addLayout(textGrid);
    }
    layout->addStretch();

    // The page scrolls when the window is too small for its tiles; widgetResizable lets the page
    // widen with the window.
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

} // namespace

Tsp_zjm_frm::Tsp_zjm_frm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sp_zjm_frm"));
    setWindowTitle(QStringLiteral("主界面"));
    // In the child area: a title without caption buttons.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("cxPageControl1"));
    pages->setTabPosition(QTabWidget::West);
    pages->setIconSize(QSize(24, 24));
    // Seven side tabs share the height that a 1366×768 desktop with its
    // taskbar leaves the maximised main window's child area (about 650
    // pixels): each is as long as its picture and caption need, with a
    // pixel to spare at either end, and no tab ever hides behind scroll
    // arrows.
    pages->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 1px 6px; }"));
    pages->setUsesScrollButtons(false);
    const QList<TabDef> &tabs = Tabs();
    for (int i = 0; i < tabs.size(); ++i) {
        const QString caption = QString::fromUtf8(tabs.at(i).caption);
        // The tab's colour is used both for the page's picture tiles and for the tab icon, which
        // shows the caption's first character.
        QWidget *page = BuildTab(tabs.at(i), kTabColors[i]);
        page->setObjectName(QStringLiteral("cxTabSheet%1").arg(i + 1));
        // The tab bar turns its tabs; the icon is drawn turned the other way
        // so that it stands upright.
        const QPixmap icon = DrawTilePicture(caption.left(1), kTabColors[i], 24).transformed(QTransform().rotate(90));
        pages->addTab(page, QIcon(icon), caption);
    }
    pages->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);

    TrackMenuEntries(this);
}

void Tsp_zjm_frm::GateTiles()
{
    GateMenuEntries(this);
}

void Tsp_zjm_frm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show gates the tiles and maximises the page; later shows just run QWidget's
    // handler.
    if (m_shown)
        return;
    m_shown = true;
    GateTiles();
    MaximizeInHost(this);
}

void Tsp_zjm_frm::closeEvent(QCloseEvent *event)
{
    // The tile page stays for the whole run: neither the user nor
    // "关闭全部子窗体" can close it.
    event->ignore();
}

Tsp_zjm_frm *ShowTilePage()
{
    return SingletonChildWindow<Tsp_zjm_frm>(QStringLiteral("sp_zjm_frm"));
}
