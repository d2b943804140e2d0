/*
 * Arranges a picker's toolbar from two part layouts, the commands and the quick search, either
 * side by side or with the search wrapped onto a line under the commands, and sets a line edit's
 * least width from a sample text. wrapsAt decides the arrangement from the parts' minimum widths
 * plus the spacing. sizeHint, minimumSize, heightForWidth and setGeometry all follow that
 * decision, so the height the parent asks for matches the geometry it later gets. The layout owns
 * both parts: takeAt hands one out and forgets it, and the destructor deletes whatever remains.
 */
#include "platform/dialogs/WrappingToolbar.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

WrappingToolbar::WrappingToolbar(QLayout *commands, QLayout *search) : m_commands(commands), m_search(search)
{
    setContentsMargins(0, 0, 0, 0);
    // addChildLayout makes each part a child of this layout, which is why both must arrive without
    // a parent.
    addChildLayout(commands);
    addChildLayout(search);
}

WrappingToolbar::~WrappingToolbar()
{
    delete m_commands;
    delete m_search;
}

void WrappingToolbar::addItem(QLayoutItem *item)
{
    // The two parts are all there is: what is added goes into one of them.
    qWarning("WrappingToolbar: add %p to its commands or its quick search", static_cast<void *>(item));
    // Only the layout item is freed; the caller must not use that pointer again.
    delete item;
}

QLayoutItem *WrappingToolbar::itemAt(int index) const
{
    // Taken parts are null and skipped, so indexes stay 0..count()-1; after takeAt(0) removes the
    // commands, index 0 is the search.
    QLayoutItem *parts[] = {m_commands, m_search};
    int at = 0;
    for (QLayoutItem *part : parts)
        if (part && at++ == index)
            return part;
    return nullptr;
}

QLayoutItem *WrappingToolbar::takeAt(int index)
{
    QLayoutItem *taken = itemAt(index);
    if (!taken)
        return nullptr;
    (taken == m_commands ? m_commands : m_search) = nullptr;
    if (QLayout *layout = taken->layout(); layout && layout->parent() == this)
        layout->setParent(nullptr);
    invalidate();
    return taken;
}

int WrappingToolbar::count() const
{
    return (m_commands ? 1 : 0) + (m_search ? 1 : 0);
}

bool WrappingToolbar::hasSearch() const
{
    // Without the commands part, the search is laid out as the only part and never wraps.
    return m_commands && m_search && !m_search->isEmpty();
}

int WrappingToolbar::rowHeight(const QLayoutItem *part) const
{
    // A part's minimum height can exceed its hint, so the row takes the larger.
    return qMax(part->sizeHint().height(), part->minimumSize().height());
}

bool WrappingToolbar::wrapsAt(int width) const
{
    if (!hasSearch())
        return false;
    const QMargins margins = contentsMargins();
    const int inside = width - margins.left() - margins.right();
    // Example: inside 600, commands minimum 420, spacing 6 and search minimum 200 need 626, so the
    // search wraps; a negative style spacing counts as 0.
    return inside < m_commands->minimumSize().width() + qMax(0, spacing()) + m_search->minimumSize().width();
}

QSize WrappingToolbar::sizeHint() const
{
    QSize hint;
    if (hasSearch())
        hint = QSize(m_commands->sizeHint().width() + qMax(0, spacing()) + m_search->sizeHint().width(),
                     qMax(rowHeight(m_commands), rowHeight(m_search)));
    else if (QLayoutItem *part = m_commands ? m_commands : m_search)
        hint = part->sizeHint();
    return hint.grownBy(contentsMargins());
}

// As narrow as the wider part on a line of its own.
QSize WrappingToolbar::minimumSize() const
{
    QSize least;
    if (hasSearch())
        least = QSize(qMax(m_commands->minimumSize().width(), m_search->minimumSize().width()),
                      qMax(m_commands->minimumSize().height(), m_search->minimumSize().height()));
    else if (QLayoutItem *part = m_commands ? m_commands : m_search)
        least = part->minimumSize();
    return least.grownBy(contentsMargins());
}

Qt::Orientations WrappingToolbar::expandingDirections() const
{
    // Only horizontal, so spare height goes to the parent's other items rather than the toolbar.
    return Qt::Horizontal;
}

bool WrappingToolbar::hasHeightForWidth() const
{
    return hasSearch();
}

int WrappingToolbar::heightForWidth(int width) const
{
    if (!hasSearch())
        return sizeHint().height();
    const QMargins margins = contentsMargins();
    const int commands = rowHeight(m_commands), search = rowHeight(m_search);
    // Wrapped rows stack: commands 24 + gap 6 + search 22 give 52, against 24 on one line.
    const int rows = wrapsAt(width) ? commands + qMax(0, spacing()) + search : qMax(commands, search);
    return rows + margins.top() + margins.bottom();
}

void WrappingToolbar::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect r = rect.marginsRemoved(contentsMargins());
    if (!hasSearch()) {
        if (QLayoutItem *part = m_commands ? m_commands : m_search)
            part->setGeometry(r);
        // An empty search part still gets a zero-width rect at the right edge instead of keeping
        // an older geometry.
        if (m_commands && m_search)
            m_search->setGeometry(QRect(r.topRight(), QSize(0, r.height())));
        return;
    }
    const int gap = qMax(0, spacing());
    // The full rect width is passed because wrapsAt subtracts the margins itself, as
    // heightForWidth's call does.
    if (wrapsAt(rect.width())) {
        const int commands = rowHeight(m_commands);
        m_commands->setGeometry(QRect(r.x(), r.y(), r.width(), commands));
        // The search takes the height left over, clamped at 0 when the parent gives less than
        // heightForWidth asked.
        m_search->setGeometry(QRect(r.x(), r.y() + commands + gap, r.width(), qMax(0, r.height() - commands - gap)));
        return;
    }
    // The commands at their preferred width where the quick search keeps its
    // least; the quick search takes the rest.
    const int commands = qMax(m_commands->minimumSize().width(),
                              qMin(m_commands->sizeHint().width(), r.width() - gap - m_search->minimumSize().width()));
    // Example: r 800 wide, gap 6, search minimum 200 cap the commands at 594; a 500 hint gives
    // them 500 and the search 294.
    m_commands->setGeometry(QRect(r.x(), r.y(), commands, r.height()));
    m_search->setGeometry(QRect(r.x() + commands + gap, r.y(), r.width() - commands - gap, r.height()));
}

namespace {
// The least width of a box whose text area is `advance` pixels wide.
void KeepTextRoom(QLineEdit *box, int advance)
{
    const QFontMetrics metrics = box->fontMetrics();
    const QMargins text = box->textMargins();
    // A line edit keeps 2 pixels each side of its text; the style adds the frame.
    const int inside = advance + 2 * 2 + text.left() + text.right();
    QStyleOptionFrame option;
    option.initFrom(box);
    // The option describes a sunken line-edit frame, so sizeFromContents adds the style's frame
    // and padding around the text area.
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QSize size = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                      QSize(inside, metrics.height()), box);
    // Only the minimum width changes; the height and maximum width stay as they were.
    box->setMinimumWidth(size.width());
}
} // namespace

void KeepRoomForCode(QLineEdit *box)
{
    const QFontMetrics metrics = box->fontMetrics();
    // Two average character widths are added to the sample code's advance.
    KeepTextRoom(box, metrics.horizontalAdvance(QStringLiteral("SP100018")) + 2 * metrics.averageCharWidth());
}

void KeepRoomForText(QLineEdit *box, const QString &text)
{
    KeepTextRoom(box, box->fontMetrics().horizontalAdvance(text));
}
