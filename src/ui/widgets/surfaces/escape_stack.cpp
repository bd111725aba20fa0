/*
 * Keeps one list of open surfaces for the whole process, each entry holding the control to refocus
 * and a close callback, and one event filter on the application that sees every key press and
 * every hide. push appends an entry, moving a surface that is pushed again to the end. Esc or
 * closeTop runs the close callback of the last entry in the window that is not already closing.
 * The surface's later non-spontaneous Hide removes its entry and may give the focus back to its
 * opener. Entries whose surface was destroyed are purged before each lookup and push.
 */
#include "ui/widgets/surfaces/escape_stack.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <vector>

namespace {

// The QPointer fields become null when their widget is destroyed, which is how purge and the
// opener check find dead widgets. closing marks an entry whose close has already started, so topOf
// skips it until its Hide arrives.
struct Entry
{
    QPointer<QWidget> surface;
    QPointer<QWidget> opener;
    std::function<void()> close;
    bool closing = false;
};

// Watches the application's key presses for Esc and the registered surfaces for their closing.
class Watcher : public QObject
{
public:
    static Watcher &instance()
    {
        // Created on first use and never deleted. Installing it on qApp lets it see the events of
        // every object, so a QApplication must already exist at the first call.
        static auto *watcher = [] {
            auto *w = new Watcher;
            qApp->installEventFilter(w);
            return w;
        }();
        return *watcher;
    }

    std::vector<Entry> entries;

    void purge()
    {
        std::erase_if(entries, [](const Entry &e) { return e.surface.isNull(); });
    }

    Entry *topOf(const QWidget *window)
    {
        purge();
        // Walks from the end so that the surface pushed most recently in this window wins;
        // surfaces in other windows are passed over.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (!it->closing && it->surface->window() == window)
                return &*it;
        return nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Esc with any modifier, and events sent to non-widget objects, are left alone for
            // both event types.
            if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier
                || !watched->isWidgetType())
                break;
            Entry *entry = topOf(static_cast<QWidget *>(watched)->window());
            if (!entry)
                break;
            if (event->type() == QEvent::ShortcutOverride) {
                // Esc belongs to the surface, not to a shortcut of the window.
                event->accept();
                return true;
            }
            entry->closing = true;
            // The callback is copied before it is called because closing may push or erase
            // entries, which can move the vector's storage and leave entry dangling.
            const std::function<void()> close = entry->close;
            close();
            return true;
        }
        case QEvent::Hide:
            // Only hides that the application makes itself, such as hide() or close(), end an
            // entry; spontaneous hides from the window system, such as minimizing, keep it on the
            // stack.
            if (!event->spontaneous())
                surfaceHidden(watched);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void surfaceHidden(QObject *watched)
    {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [watched](const Entry &e) { return e.surface == watched; });
        if (it == entries.end())
            return;
        // Copied before the erase, which invalidates the iterator.
        const Entry entry = *it;
        entries.erase(it);
        QWidget *focus = QApplication::focusWidget();
        // The focus counts as inside when nothing has it, when it is in the surface, or when it
        // has fallen back to the window; only then does the opener get it back, and only if it is
        // visible and enabled.
        const bool focusInside = !focus || focus == entry.surface
            || entry.surface->isAncestorOf(focus) || focus == entry.surface->window();
        if (focusInside && entry.opener && entry.opener->isVisible() && entry.opener->isEnabled())
            entry.opener->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

namespace EscapeStack {

void push(QWidget *surface, QWidget *opener, std::function<void()> close)
{
    if (!surface)
        return;
    Watcher &watcher = Watcher::instance();
    std::erase_if(watcher.entries, [surface](const Entry &e) { return e.surface == surface; });
    watcher.purge();
    watcher.entries.push_back({surface, opener, std::move(close)});
}

QWidget *openerFor(QWidget *anchor)
{
    // An anchor that takes the focus by Tab is its own opener; otherwise the current focus widget
    // is used, and the anchor only when nothing has the focus.
    if (anchor && (anchor->focusPolicy() & Qt::TabFocus))
        return anchor;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return anchor;
}

QWidget *top(const QWidget *window)
{
    const Entry *entry = Watcher::instance().topOf(window);
    return entry ? entry->surface.data() : nullptr;
}

bool closeTop(const QWidget *window)
{
    Entry *entry = Watcher::instance().topOf(window);
    if (!entry)
        return false;
    entry->closing = true;
    const std::function<void()> close = entry->close;
    close();
    return true;
}

} // namespace EscapeStack
