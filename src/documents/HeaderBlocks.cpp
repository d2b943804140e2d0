/*
 * Provides the shared helpers of header blocks: access to the panel's kind and entry settings,
 * painting an item's captions from its setting row, reading back whether a caption is red,
 * refusing with a message and a focus change, and running a callback when a watched box is left.
 * Each block is a child QObject of its panel and installs itself as an event filter on every box
 * given to callOnExit, keeping the callbacks in a hash keyed by widget. HeaderUi builds line
 * edits, combos and drop buttons with one common look.
 */
#include "documents/HeaderBlocks.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "documents/DocumentHeaderBlocks.h"
#include "platform/dialogs/Messages.h"

// Parenting to the panel lets Qt delete the block with the panel; m_panel is a reference, so the
// block must not outlive it.
HeaderBlock::HeaderBlock(DocumentHeaderBlocks &panel) : QObject(&panel), m_panel(panel) {}

HeaderBlock::~HeaderBlock() = default;

const DocumentKind &HeaderBlock::kind() const
{
    return m_panel.kind();
}

const EntrySettings &HeaderBlock::settings() const
{
    return m_panel.settings();
}

void HeaderBlock::paintItem(const QString &item, const QStringList &controls, bool redOnly) const
{
    const EntrySetting row = settings().item(item);
    if (!row.exists)
        return; // a missing row keeps the colour the caption has
    // With redOnly, an item that is not required leaves its captions untouched, so only required
    // items get painted.
    if (redOnly && !row.required)
        return;
    for (const QString &control : controls)
        PaintRequiredCaption(m_panel.caption(control), row.required);
}

bool HeaderBlock::required(const QString &controlName) const
{
    // Whether a box is required is read back from its caption's colour, so it follows whatever
    // last painted the caption rather than the setting row itself.
    return DocumentHeaderBlocks::CaptionColor(m_panel.caption(controlName)) == DocumentHeaderBlocks::Red();
}

void HeaderBlock::refuse(const QString &message, QWidget *focus) const
{
    Msg::Info(message);
    // A disabled widget cannot take the focus, so it is left as it is.
    if (focus && focus->isEnabled())
        focus->setFocus();
}

void HeaderBlock::callOnExit(QWidget *box, std::function<void()> onExit)
{
    // Registering the same box again replaces its callback in the hash.
    m_exits.insert(box, std::move(onExit));
    box->installEventFilter(this);
}

bool HeaderBlock::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a box looks up what it holds; a box losing the focus only
    // because a message or another window came up is not left.
    if (event->type() == QEvent::FocusOut && m_exits.contains(watched)) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_exits.value(watched)();
    }
    // The event is never consumed here, so the box still handles its own focus-out.
    return QObject::eventFilter(watched, event);
}

namespace HeaderUi {

QString ReadOnlyStyle()
{
    return QStringLiteral("background-color: aqua;");
}

QLineEdit *Box(QWidget *parent, const char *name, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (readOnly) {
        e->setReadOnly(true);
        e->setStyleSheet(ReadOnlyStyle());
        // ClickFocus keeps read-only boxes out of the Tab order.
        e->setFocusPolicy(Qt::ClickFocus);
    }
    return e;
}

QComboBox *Combo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    // NoInsert keeps typed text from being added to the list as a new item.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    return c;
}

QPushButton *DropButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(QStringLiteral("▼"), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setFixedWidth(24);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace HeaderUi
