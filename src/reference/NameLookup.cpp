/*
 * A drop-down of existing names under a line edit, driven by the edit's key and focus events
 * caught in eventFilter. F1 queries the table for up to MaxNames names containing the text, places
 * the list in the edit's window just below the field and shows it. F2, a press on the window or
 * the focus leaving hides it. While the list is visible, Enter, Up and Down in the field act on
 * the list, and takeCurrent copies the chosen name back and emits taken.
 */
#include "reference/NameLookup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTimer>

#include "platform/db/Database.h"

namespace {

// The typed text as a literal contains-pattern ('\' escapes).
QString ContainsPattern(QString text)
{
    // Backslash is escaped first, or the backslashes added for % and _ would be doubled. Example:
    // "5%_a" becomes "%5\%\_a%", which matches that literal text anywhere in a name.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('%'), QLatin1String("\\%"));
    text.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + text + QLatin1Char('%');
}

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Starts as a hidden child of the edit's window at construction time; placeUnderField reparents it
// if the field's window later differs.
NameLookup::NameLookup(QLineEdit *edit, const QString &table, const QString &nameColumn)
    : QListWidget(edit->window()),
      m_edit(edit),
      m_table(table),
      m_nameColumn(nameColumn)
{
    hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->installEventFilter(this);
    connect(this, &QListWidget::itemDoubleClicked, this, &NameLookup::takeCurrent);
}

void NameLookup::setSource(const QString &table, const QString &nameColumn)
{
    m_table = table;
    m_nameColumn = nameColumn;
}

void NameLookup::showMatches()
{
    clear();
    const QString text = m_edit ? m_edit->text() : QString();
    if (!text.isEmpty()) {
        bool ok = false;
        // The query uses the same backslash escape as ContainsPattern. A failed query adds no
        // names, which hides the list.
        QSqlQuery q = Db::Exec(
            QStringLiteral("select %1 from %2 where %1 like ? escape '\\' limit %3")
                .arg(m_nameColumn, m_table)
                .arg(MaxNames),
            {ContainsPattern(text)}, &ok);
        while (ok && q.next())
            addItem(q.value(0).toString());
    }
    // An empty field or no match hides the list rather than showing an empty box.
    if (count() == 0) {
        hide();
        return;
    }
    // The first match is preselected so Enter takes it at once.
    setCurrentRow(0);
    placeUnderField();
    show();
    raise();
}

void NameLookup::hideList()
{
    hide();
}

void NameLookup::takeCurrent()
{
    // Does nothing without a current item or once the edit is gone, since m_edit is a QPointer.
    QListWidgetItem *item = currentItem();
    if (!item || !m_edit)
        return;
    const QString name = item->text();
    m_edit->setText(name);
    hide();
    m_edit->setFocus();
    emit taken(name);
}

void NameLookup::placeUnderField()
{
    QWidget *window = m_edit->window();
    if (window != m_edit && parentWidget() != window)
        setParent(window);
    // Watches the window so that a mouse press delivered to it hides the list.
    window->installEventFilter(this);
    const QPoint topLeft = m_edit->mapTo(window, QPoint(0, m_edit->height()));
    const int rowHeight = qMax(sizeHintForRow(0), fontMetrics().height());
    // The height fits MaxNames rows whatever the number of matches. With 20 px rows and a 1 px
    // frame it is 5 × 20 + 2 = 102 px.
    setGeometry(topLeft.x(), topLeft.y(), m_edit->width(),
                rowHeight * MaxNames + 2 * frameWidth());
}

void NameLookup::hideUnlessFocusInside()
{
    // Runs queued from FocusOut, after the focus change has settled, so focusWidget is the new
    // holder. Focus in the list or its children keeps the list shown.
    QWidget *focus = QApplication::focusWidget();
    if (focus == this || (focus && isAncestorOf(focus)))
        return;
    hide();
}

bool NameLookup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // F1 and F2 are consumed even while the list is hidden; the other keys act on the list
            // only while it is visible.
            if (key->key() == Qt::Key_F1) {
                showMatches();
                return true;
            }
            if (key->key() == Qt::Key_F2) {
                hideList();
                return true;
            }
            if (!isVisible())
                break;
            if (IsEnter(key->key())) {
                takeCurrent();
                return true;
            }
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                // Up on the first row or Down on the last leaves the selection where it is, but
                // the key is still consumed so the field's cursor does not move.
                const int row = currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
                if (row >= 0 && row < count())
                    setCurrentRow(row);
                return true;
            }
            break;
        }
        case QEvent::ShortcutOverride: {
            // A dialog's Enter shortcut must not fire while the list is shown:
            // the key then comes to the field as a key press (above).
            const int k = static_cast<QKeyEvent *>(event)->key();
            // Accepting the override makes Qt deliver the key to the field as a key press instead
            // of firing a shortcut.
            if (isVisible() && (IsEnter(k) || k == Qt::Key_Up || k == Qt::Key_Down))
                event->accept();
            break;
        }
        case QEvent::FocusOut:
            if (isVisible())
                QTimer::singleShot(0, this, &NameLookup::hideUnlessFocusInside);
            break;
        default:
            break;
        }
    } else if (m_edit && watched == m_edit->window() && event->type() == QEvent::MouseButtonPress) {
        hideList();
    }
    // Events are passed on, so the edit still receives the keys not consumed above.
    return QListWidget::eventFilter(watched, event);
}

void NameLookup::keyPressEvent(QKeyEvent *event)
{
    // Enter with focus inside the list takes the current name, just as Enter in the field does.
    if (IsEnter(event->key())) {
        takeCurrent();
        return;
    }
    QListWidget::keyPressEvent(event);
}
