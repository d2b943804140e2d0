#include "platform/dialogs/BarButton.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

static void LoadBarPictures()
{
    // The pictures are a resource of this static library: it is brought in
    // where it is first needed.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(bar_pictures);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {

// One picture per command meaning; captions without their accelerators.
// The names are those of the icon set the build takes them from; the build
// reads them from this table (cmake/BarPictures.cmake: one row a line,
// {"caption", "picture"},) and resources/pictures-licence.txt names each.
// Each is told apart from the others at 24 pixels on the bar's grey: 导入's
// clipboard from 保存's drive, 增行 and 删行 as rows going in and out, 展开
// and 收缩 as a tree's plus and minus boxes.
struct CommandPictureName {
    const char *caption;
    const char *picture;
};

constexpr CommandPictureName Pictures[] = {
    {"全部", "view-refresh"},
    {"添加", "list-add"},
    {"修改", "accessories-text-editor"},
    {"删除", "edit-delete"},
    {"查询", "edit-find"},
    {"审核", "changes-prevent"},
    {"反审", "changes-allow"},
    {"作废", "process-stop"},
    {"打印", "document-print"},
    {"导出", "document-revert-rtl"},
    {"导入", "edit-paste"},
    {"网格列", "preferences-desktop"},
    {"设置", "preferences-system"},
    {"退出", "application-exit"},
    {"确定", "emblem-default"},
    {"取消", "edit-undo"},
    {"保存", "document-save"},
    {"选中", "insert-object"},
    {"选中全部", "edit-select-all"},
    {"全选", "starred"},
    {"全空", "non-starred"},
    {"增行", "format-indent-more"},
    {"删行", "format-indent-less"},
    {"删除全部", "user-trash"},
    {"清空", "user-trash-full"},
    {"商品信息", "emblem-package"},
    {"其它信息", "dialog-information"},
    {"最近", "document-open-recent"},
    {"开新单", "document-new"},
    {"盘仓库", "system-file-manager"},
    {"采购进货", "emblem-documents"},
    {"销售出货", "emblem-documents"},
    {"展开", "zoom-in"},
    {"收缩", "zoom-out"},
    {"添加同极", "tab-new"},
    {"添加子极", "folder-new"},
    {"修改密码", "dialog-password"},
    {"分配", "object-rotate-left"},
};

// "查询&F" → "查询"; a caption without an accelerator stays as it is.
QString Command(const QString &caption)
{
    QString c = caption.trimmed();
    const int amp = c.indexOf(QLatin1Char('&'));
    if (amp >= 0 && amp + 2 == c.size())
        c.truncate(amp);
    return c.remove(QLatin1Char('&'));
}

const QHash<QString, QString> &PictureNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        for (const CommandPictureName &p : Pictures)
            h.insert(QString::fromUtf8(p.caption), QString::fromLatin1(p.picture));
        return h;
    }();
    return names;
}

constexpr int Margin = 3;     // round the picture and the caption
constexpr int Gap = 1;        // between them

} // namespace

// ------------------------------------------------------------------ pictures

QIcon CommandPicture(const QString &caption)
{
    const QString name = PictureNames().value(Command(caption));
    if (name.isEmpty())
        return QIcon();
    LoadBarPictures();
    static QHash<QString, QIcon> made;
    auto it = made.find(name);
    if (it == made.end()) {
        QIcon icon;
        const QString file = QStringLiteral(":/bar/%1.png").arg(name);
        if (QFile::exists(file))
            icon.addFile(file, QSize(CommandPictureSize, CommandPictureSize));
        it = made.insert(name, icon);
    }
    return *it;
}

QStringList CommandsWithPictures()
{
    QStringList out;
    for (const CommandPictureName &p : Pictures)
        out << QString::fromUtf8(p.caption);
    return out;
}

// ------------------------------------------------------------------ button

BarButton::BarButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setFlat(true);
    setAutoDefault(false);
    setDefault(false);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    syncPicture();
    setIconSize(QSize(CommandPictureSize, CommandPictureSize));
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::ButtonText, captionColour());
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, captionColour());
    setPalette(pal);
}

QColor BarButton::captionColour()
{
    return QColor(0, 0, 255);
}

void BarButton::syncPicture() const
{
    // A caption set after the making (a window that gives a button another
    // command) brings its own picture.
    if (m_pictureFor == text() && !m_pictureFor.isNull())
        return;
    m_pictureFor = text();
    const_cast<BarButton *>(this)->setIcon(CommandPicture(m_pictureFor));
}

QSize BarButton::sizeHint() const
{
    ensurePolished();
    syncPicture();
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    const int pictureHeight = icon().isNull() ? 0 : iconSize().height() + Gap;
    const int w = qMax(text.width(), icon().isNull() ? 0 : iconSize().width()) + 2 * Margin + 4;
    const int h = pictureHeight + text.height() + 2 * Margin;
    return QSize(w, h);
}

QSize BarButton::minimumSizeHint() const
{
    return sizeHint();
}

void BarButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    update();
}

void BarButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    update();
}

void BarButton::paintEvent(QPaintEvent *)
{
    syncPicture();
    QPainter p(this);
    const QRect r = rect();
    const bool enabled = isEnabled();
    const bool down = isDown() || isChecked();
    const bool over = enabled && underMouse();

    // Flat: a frame only under the mouse (raised) or while pressed (sunken).
    if (down || over)
        qDrawShadePanel(&p, r, palette(), down, 1);

    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    const bool hasPicture = !icon().isNull();
    const int pictureHeight = hasPicture ? iconSize().height() + Gap : 0;
    const int contentHeight = pictureHeight + text.height();
    int top = r.top() + qMax(Margin, (r.height() - contentHeight) / 2);
    const int shift = down ? 1 : 0;

    if (hasPicture) {
        const QSize ps = iconSize();
        const QPixmap pm = icon().pixmap(ps, devicePixelRatio(), enabled ? QIcon::Normal : QIcon::Disabled);
        const QRect pr(r.left() + (r.width() - ps.width()) / 2 + shift, top + shift, ps.width(), ps.height());
        p.drawPixmap(pr, pm);
        top += pictureHeight;
    }

    QStyleOptionButton opt;
    initStyleOption(&opt);
    int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this))
        flags |= Qt::TextHideMnemonic;
    const QRect tr(r.left() + shift, top + shift, r.width(), r.bottom() - top + 1);
    // The palette's caption colour: blue while enabled, the style's grey
    // when disabled.
    style()->drawItemText(&p, tr, flags, palette(), enabled, this->text(), QPalette::ButtonText);

    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = r.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
    }
}

// ------------------------------------------------------------------ makers

QPushButton *NewBarButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new BarButton(caption, parent);
    b->setObjectName(name);
    return b;
}

void GiveDrawnBarSize(QPushButton *button)
{
    const QString command = Command(button->text());
    const bool wide = command == QStringLiteral("网格列") || command == QStringLiteral("设置");
    button->setFixedSize(wide ? 60 : 50, BarHeight);
}

QHBoxLayout *NewDrawnBar(QWidget *panel)
{
    auto *bar = new QHBoxLayout(panel);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    return bar;
}
