/*
 * Hosts a BottomSheet modally. open() creates a full-window overlay as a child of the anchor's
 * window, registers it with EscapeStack, and animates m_shown from 0 to 1; every step of that
 * animation re-runs place() and repaints the scrim. place() sizes the sheet and slides it up by
 * the shown fraction, adjusted by the sheet's drag offset, and the event filter re-places it when
 * the window is resized or the sheet requests a layout. dismiss() animates back to 0; when that
 * finishes, focus is restored, closed() is emitted and the overlay closes, which deletes it and
 * its child sheet.
 */
#include "ui/widgets/surfaces/modal_bottom_sheet.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/surfaces/accessible_state.h"
#include "ui/widgets/surfaces/bottom_sheet.h"
#include "ui/widgets/surfaces/escape_stack.h"
#include "ui/widgets/surfaces/surface_metrics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QtMath>

using Metrics = SurfaceMetrics::ModalBottomSheet;

ModalBottomSheet *ModalBottomSheet::open(QWidget *anchor, BottomSheet *sheet)
{
    QWidget *opener = EscapeStack::openerFor(anchor);
    // The overlay is parented to the top-level window, not the anchor, so that it can cover the
    // whole window.
    auto *modal = new ModalBottomSheet(anchor->window(), sheet);
    // This replaces the focus widget captured in the constructor with EscapeStack's opener, which
    // gets the focus back on close.
    modal->m_previousFocus = opener;
    // EscapeStack runs this callback to dismiss the overlay, with the opener recorded alongside
    // it.
    EscapeStack::push(modal, opener, [modal] { modal->dismiss(); });
    modal->show();
    modal->raise();
    // The sheet must already be shown and placed at value 0 (off the bottom edge) before the
    // slide-in starts.
    modal->m_shown.animateTo(1.0, kEnterMs);
    // Focus moves into the sheet: its handle, else its first focusable control.
    QWidget *first = sheet->handle();
    if (!first) {
        // findChildren walks all descendants, nested ones included, and the first one that accepts
        // Tab focus wins.
        for (QWidget *w : sheet->findChildren<QWidget *>())
            if (w->focusPolicy() & Qt::TabFocus) {
                first = w;
                break;
            }
    }
    if (first)
        first->setFocus(Qt::PopupFocusReason);
    else
        sheet->setFocus(Qt::PopupFocusReason);
    return modal;
}

ModalBottomSheet::ModalBottomSheet(QWidget *window, BottomSheet *sheet)
    : QWidget(window)
    , m_sheet(sheet)
    , m_previousFocus(QApplication::focusWidget())
    , m_shown(0.0, [this] {
        place();
        update();
    })
{
    AccessibleState::setRole(this, QAccessible::Dialog);
    // Named by the sheet's title: the name the sheet was given, else its first text; the sheet
    // (a pane that takes the focus on a click) carries the same name.
    if (sheet->accessibleName().isEmpty())
        for (const QLabel *label : sheet->findChildren<QLabel *>())
            if (!label->text().trimmed().isEmpty()) {
                // Giving the sheet this label's text means the dialog and the sheet announce the
                // same title.
                sheet->setAccessibleName(label->text());
                break;
            }
    if (sheet->accessibleName().isEmpty()) {
        // This catalogue name is the fallback when the sheet has neither a name nor any non-blank
        // label.
        CatalogueName::setName(this, QStringLiteral("a11y.surfaces.bottomSheet"));
        CatalogueName::setName(sheet, QStringLiteral("a11y.surfaces.bottomSheet"));
    } else {
        setAccessibleName(sheet->accessibleName());
    }
    // Closing the overlay deletes it, and the sheet with it once the sheet has been reparented
    // below.
    setAttribute(Qt::WA_DeleteOnClose);
    // The overlay itself never takes focus, so focus stays among the sheet's controls.
    setFocusPolicy(Qt::NoFocus);
    // The sheet becomes the overlay's child, so it is painted above the scrim and its presses
    // never reach the overlay's mousePressEvent.
    sheet->setParent(this);
    sheet->setModal(true);
    sheet->setHosted(true);
    sheet->setFocusPolicy(Qt::ClickFocus);
    sheet->show();
    connect(sheet, &BottomSheet::closeRequested, this, &ModalBottomSheet::dismiss);
    connect(sheet, &BottomSheet::dragOffsetChanged, this, &ModalBottomSheet::place);
    // The window's resizes and the sheet's layout requests reach eventFilter, which re-places the
    // sheet.
    window->installEventFilter(this);
    sheet->installEventFilter(this);
    // This runs when either animation ends. Only a closing run restores focus and closes; the
    // opening run does nothing.
    m_shown.setOnFinished([this] {
        if (m_closing) {
            // The QPointer is null if the widget that had the focus was deleted while the sheet
            // was open.
            if (m_previousFocus)
                m_previousFocus->setFocus(Qt::OtherFocusReason);
            emit closed();
            QWidget::close();
        }
    });
    place();
}

void ModalBottomSheet::place()
{
    QWidget *window = parentWidget();
    // The overlay covers the whole window, so the scrim catches every press outside the sheet.
    setGeometry(window->rect());
    const int room = BottomSheet::kShadowRoom;
    // The width includes shadow room on both sides: at most kMaxWidth + 2 * kShadowRoom, or the
    // window's width if that is narrower.
    const int width = std::min(window->width(), kMaxWidth + 2 * room);
    const int wanted = m_sheet->hasHeightForWidth() ? m_sheet->heightForWidth(width)
                                                    : m_sheet->sizeHint().height();
    // The height is capped at 9/16 of the window plus the shadow room. For example, an 800-high
    // window caps the sheet at 450 + room, and a shorter wanted height is kept as is.
    const int height = std::min(wanted, window->height() * 9 / 16 + room);
    const qreal shown = m_shown.value();
    // At shown 0 the sheet's top sits at the window's bottom edge, fully hidden; at 1 it sits a
    // full height above that edge. A positive drag offset pushes the sheet down.
    const int y = window->height() - qRound(height * shown) + qRound(m_sheet->dragOffset());
    m_sheet->setGeometry((window->width() - width) / 2, y, width, height);
}

void ModalBottomSheet::dismiss()
{
    // Repeated dismiss calls, from the scrim, Esc or the handle, do not restart the exit
    // animation.
    if (m_closing)
        return;
    m_closing = true;
    // InCubic starts slowly and speeds up as the sheet leaves the view.
    m_shown.animateTo(0.0, kExitMs, QEasingCurve::InCubic);
}

void ModalBottomSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The scrim's opacity scales with m_shown, so it fades in and out together with the slide.
    painter.fillRect(rect(),
                     PaintUtil::withAlpha(Theme::current().colorScheme.scrim(),
                                          Metrics::scrimOpacity * m_shown.value()));
}

void ModalBottomSheet::mousePressEvent(QMouseEvent *)
{
    // Presses on the sheet never reach here: the rest is the scrim.
    dismiss();
}

void ModalBottomSheet::keyPressEvent(QKeyEvent *event)
{
    // An Esc press that reaches the overlay itself also dismisses it.
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ModalBottomSheet::focusNextPrevChild(bool next)
{
    // Focus cycles through the sheet's own controls.
    QList<QWidget *> chain;
    // Only visible, enabled descendants of the sheet that accept Tab focus form the cycle, so Tab
    // never leaves the sheet.
    for (QWidget *w : m_sheet->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain << w;
    // Returning true even when the chain is empty stops Qt from moving focus outside the sheet.
    if (chain.isEmpty())
        return true;
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype n = chain.size();
    // Adding n - 1 modulo n steps back without going negative: for n = 3 and at = 0, going
    // backwards gives 2. A focus widget outside the chain restarts the cycle at the first entry.
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
    chain.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool ModalBottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == parentWidget() && event->type() == QEvent::Resize)
        || (watched == m_sheet && event->type() == QEvent::LayoutRequest))
        place();
    // Events are only observed, never consumed, so the window and the sheet still handle them.
    return QWidget::eventFilter(watched, event);
}
