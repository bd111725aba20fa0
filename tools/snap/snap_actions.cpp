/*
 * Finds widgets under a window by the text a user would read, or by accessible name, and acts on
 * them as a user would: a click, a tab switch, typed text, a scroll, Tab-style focus or keys. Each
 * search walks root->findChildren in its order and acts on the first match only, skipping hidden
 * widgets. Visible text is compared after plain() strips markers, while accessible names must
 * match exactly. key() acts on whatever holds the focus, so it depends on an earlier focus() or
 * type().
 */
#include "snap_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

namespace {

// For example "&Save", a line break and "all " become "Save all".
QString plain(QString text)
{
    // Mnemonic markers and line breaks do not count as part of a label.
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

bool named(const QWidget *widget, const QString &text, const QString &label)
{
    return plain(text) == label || widget->accessibleName() == label;
}

// Widgets other than buttons and labels give empty text, so only their accessible name can match.
QString textOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return {};
}

} // namespace

namespace SnapActions {

bool press(QWidget *root, const QString &label)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // Tabs are matched one by one inside the bar. A match selects the tab rather than
                // clicking anything.
                if (tabs->isTabEnabled(i) && tabs->isTabVisible(i)
                    && (plain(tabs->tabText(i)) == label || tabs->accessibleTabName(i) == label)) {
                    tabs->setCurrentIndex(i);
                    return true;
                }
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (named(button, button->text(), label)) {
                // click() emits the button's signals, so the page reacts before the next wait.
                button->click();
                return true;
            }
        }
    }
    return false;
}

bool scrollTo(QWidget *root, const QString &label)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !named(widget, textOf(widget), label))
            continue;
        for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            auto *area = qobject_cast<QScrollArea *>(up);
            if (area && area->widget() && area->widget()->isAncestorOf(widget)) {
                // The widget at the top of the view, or as near as the page's length allows.
                const int top = widget->mapTo(area->widget(), QPoint(0, 0)).y();
                area->verticalScrollBar()->setValue(top - 8);
                area->ensureWidgetVisible(widget, 0, 0);
                return true;
            }
        }
        return true; // shown without scrolling
    }
    return false;
}

bool type(QWidget *root, const QString &label, const QString &text)
{
    for (auto *field : root->findChildren<QLineEdit *>()) {
        if (field->isVisible() && field->isEnabled()
            && (field->placeholderText() == label || field->accessibleName() == label)) {
            field->setFocus();
            // setText replaces the whole contents at once; no key events are sent.
            field->setText(text);
            return true;
        }
    }
    return false;
}

bool focus(QWidget *root, const QString &label)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && named(widget, textOf(widget), label)) {
            // Activating the window and flagging a keyboard focus change lets the style draw the
            // focus ring as it does for Tab. Each enclosing scroll area, innermost first, is then
            // asked to bring the widget into view.
            QApplication::setActiveWindow(widget->window());
            widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            widget->setFocus(Qt::TabFocusReason);
            for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
                if (auto *area = qobject_cast<QScrollArea *>(up))
                    area->ensureWidgetVisible(widget);
            return true;
        }
    }
    return false;
}

bool key(const QString &keys)
{
    const QKeySequence sequence(keys);
    QWidget *target = QApplication::focusWidget();
    if (!target || sequence.isEmpty())
        return false;
    // "Ctrl+K, Ctrl+S" gives two combinations, each sent as a press then a release. The focus
    // widget is looked up again for each event, because a key such as Tab may move it.
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers());
        QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    return true;
}

} // namespace SnapActions
