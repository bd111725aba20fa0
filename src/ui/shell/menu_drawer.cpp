/*
 * Runs the modal drawer as one animated value, m_position, from 0 (hidden) to 1 (open). Every
 * change moves the panel and repaints the scrim, and settling at 0 hides the drawer and frees its
 * menu. open, close and endDrag animate that value, while dragTo sets it directly. Before any
 * movement, ensureShown builds the menu if there is none and stretches the drawer over the parent.
 */
#include "ui/shell/menu_drawer.h"

#include "ui/shell/app_menu.h"
#include "ui/style/elevation.h"
#include "ui/style/theme.h"
#include "ui/widgets/surfaces/escape_stack.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace quillary;

MenuDrawer::MenuDrawer(std::function<AppMenu *()> menuFactory, QWidget *parent)
    : QWidget(parent)
    , m_menuFactory(std::move(menuFactory))
    , m_position(0, [this] {
        place();
        update();
    })
{
    setObjectName(QStringLiteral("menuDrawer"));
    setFocusPolicy(Qt::StrongFocus);
    m_position.setOnFinished([this] { finished(); });
    hide();
}

void MenuDrawer::ensureShown()
{
    // m_menu is null only before the first opening or after finished(), so each opening from fully
    // closed gets a new menu.
    if (!m_menu) {
        m_menu = m_menuFactory();
        m_menu->setParent(this);
        m_menu->setAvailableWidth(m_menuWidth);
        m_menu->show();
    }
    setGeometry(parentWidget()->rect());
    raise();
    show();
    place();
}

void MenuDrawer::open()
{
    // The opener is read before the drawer shows and takes focus; close() is pushed on EscapeStack
    // only when the opener lies outside the drawer.
    QWidget *opener = EscapeStack::openerFor(nullptr);
    ensureShown();
    m_open = true;
    if (opener != this && !isAncestorOf(opener))
        EscapeStack::push(this, opener, [this] { close(); });
    setFocus(Qt::PopupFocusReason);
    m_position.animateTo(1, kSlideMs);
}

void MenuDrawer::close()
{
    if (!m_open && isHidden())
        return;
    m_open = false;
    m_position.animateTo(0, kSlideMs);
    emit closed();
}

void MenuDrawer::dragTo(double shown)
{
    ensureShown();
    m_position.setValue(std::clamp(shown, 0.0, 1.0));
}

void MenuDrawer::endDrag(bool flingOpen)
{
    // The test is strictly more than half, so at exactly 0.5 without a fling the drawer slides
    // shut.
    if (flingOpen || m_position.value() > 0.5)
        open();
    else {
        m_open = false;
        m_position.animateTo(0, kSlideMs);
    }
}

void MenuDrawer::finished()
{
    // The opening animation also ends here, at 1; only a finish at 0 hides the drawer and frees
    // the menu.
    if (m_position.value() > 0)
        return;
    hide();
    if (m_menu) {
        m_menu->deleteLater();
        m_menu = nullptr;
    }
}

void MenuDrawer::place()
{
    if (!m_menu)
        return;
    const int w = int(m_menuWidth);
    // With w = 280 and value 0.25, shown is 70, so x is -210 left to right and width() - 70 right
    // to left.
    const int shown = int(std::round(w * m_position.value()));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int x = rtl ? width() - shown : shown - w;
    m_menu->setGeometry(x, 0, w, height());
}

void MenuDrawer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void MenuDrawer::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    // The scrim's alpha runs from 0 to 138 with the shown share, so a half-open drawer paints
    // alpha 69.
    painter.fillRect(rect(), QColor(0, 0, 0, int(138 * m_position.value())));
    if (!m_menu)
        return;
    const QRectF panel = m_menu->geometry();
    Elevation::paintShadow(painter, panel, 0, theme.drawerTheme.elevation, theme.shadowColor);
    QColor background = theme.drawerTheme.backgroundColor.toQColor();
    if (!theme.drawerTheme.backgroundIsThemed)
        background = theme.colorScheme.surfaceContainerLow().toQColor();
    painter.fillRect(panel, background);
}

void MenuDrawer::mousePressEvent(QMouseEvent *event)
{
    if (!m_menu || !m_menu->geometry().contains(event->position().toPoint()))
        close();
}

void MenuDrawer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
