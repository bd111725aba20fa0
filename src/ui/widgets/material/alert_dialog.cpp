/*
 * Builds and runs a modal dialog inside a window. open installs an accessibility factory once,
 * registers the dialog on the escape stack, starts a fade-in and focuses the last action. The
 * dialog widget covers the whole parent window and paints the scrim. A child DialogSurface paints
 * the themed card and holds the title, the content column and the action row. finish latches the
 * result and runs a fade-out whose length scales with how far the fade had come; fadeEnded then
 * emits finished at most once and closes the dialog, while event filters keep the card centred.
 */
#include "ui/widgets/material/alert_dialog.h"

#include "ui/style/elevation.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/material_metrics.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/escape_stack.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quillary;
using Metrics = MaterialMetrics::AlertDialog;

namespace {

// Colours and metrics of the surface, read from whichever theme section the surface kind selects.
struct SurfaceLook
{
    QColor background;
    qreal radius;
    qreal elevation;
    QColor tint;
};

// datePicker and timePicker read their picker themes; dialog leaves the switch and reads the
// dialog theme.
SurfaceLook surfaceLook(const ThemeData &theme, AlertDialog::Surface kind)
{
    switch (kind) {
    case AlertDialog::Surface::datePicker: {
        const DatePickerThemeData &t = theme.datePickerTheme;
        return {t.backgroundColor, t.radius, t.elevation, t.surfaceTintColor};
    }
    case AlertDialog::Surface::timePicker: {
        const TimePickerThemeData &t = theme.timePickerTheme;
        return {t.backgroundColor, t.radius, t.elevation, t.surfaceTintColor};
    }
    case AlertDialog::Surface::dialog:
        break;
    }
    const DialogThemeData &t = theme.dialogTheme;
    return {t.backgroundColor, t.radius, t.elevation, t.surfaceTintColor};
}

// The dialog's surface: the colour, radius and tint of the dialog's (or its picker's) theme and,
// where the theme brings shadows back, a shadow.
class DialogSurface : public QWidget
{
public:
    explicit DialogSurface(AlertDialog *dialog)
        : QWidget(dialog)
        , m_dialog(dialog)
    { }

protected:
    // The theme is read on every paint, so a theme change shows on the next repaint. The shadow is
    // drawn before the fill so the card covers it, and its colour comes from the dialog theme for
    // every kind.
    void paintEvent(QPaintEvent *) override
    {
        const ThemeData &theme = Theme::current();
        const SurfaceLook l = surfaceLook(theme, m_dialog->surfaceKind());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        if (Elevation::flatComponentHasShadow(theme))
            Elevation::paintShadow(painter, r, l.radius, l.elevation,
                                   theme.dialogTheme.shadowColor);
        Shape::fill(painter, Shape::roundedRect(r, l.radius),
                    Elevation::surfaceColor(theme, l.background, l.tint, l.elevation));
    }

private:
    // The owning dialog, asked on each paint for its surface kind.
    AlertDialog *m_dialog;
};

// Gives widgets whose class name is AlertDialog the Dialog role; returning nullptr for other
// classes leaves them to the other accessibility factories.
QAccessibleInterface *dialogAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("AlertDialog") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

AlertDialog *AlertDialog::open(QWidget *anchor, const QString &title, const QString &content,
                               const QStringList &actions, std::function<void(int)> done)
{
    // The function-local static runs the lambda on the first open only, so the factory is
    // installed once per process.
    static const bool accessible = [] {
        QAccessible::installFactory(dialogAccessible);
        return true;
    }();
    Q_UNUSED(accessible)
    QWidget *opener = EscapeStack::openerFor(anchor);
    // Parented to the anchor's top-level window, so the scrim covers that whole window and not
    // just the anchor.
    auto *dialog = new AlertDialog(anchor->window(), title, content, actions);
    // The escape-stack handler dismisses with -1, the same result as Esc or a tap on the scrim.
    EscapeStack::push(dialog, opener, [dialog] { dialog->finish(-1); });
    if (done)
        connect(dialog, &AlertDialog::finished, dialog, std::move(done));
    // The constructor has already applied opacity 0, so the dialog appears faded out and then
    // fades up to 1.
    dialog->m_shown.run(0.0, 1.0, Metrics::fadeMs, QEasingCurve::OutSine);
    dialog->show();
    dialog->raise();
    // The last action gets focus, which matches the Enter shortcut in keyPressEvent (a picker's
    // OK).
    if (!dialog->m_actions.isEmpty())
        dialog->m_actions.constLast()->setFocus(Qt::OtherFocusReason);
    return dialog;
}

// m_shown starts at 0 with applyOpacity as its update callback, so the scrim and surface follow
// every step of either fade.
AlertDialog::AlertDialog(QWidget *window, const QString &title, const QString &content,
                         const QStringList &actions)
    : QWidget(window)
    , m_title(title)
    , m_surface(new DialogSurface(this))
    , m_shown(0.0, [this] { applyOpacity(); })
{
    // Fires at the end of the fade-in too, where fadeEnded returns at once because finish has not
    // set m_finished.
    m_shown.setOnFinished([this] { fadeEnded(); });
    setObjectName(QStringLiteral("AlertDialog"));
    setAccessibleName(title);
    // close in fadeEnded deletes the dialog, so callers of open must not use the returned pointer
    // after finished.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    // Window resizes and surface layout requests reach eventFilter, which re-places the surface.
    window->installEventFilter(this);
    m_surface->installEventFilter(this);

    auto *column = new QVBoxLayout(m_surface);
    column->setContentsMargins(Metrics::padding, Metrics::padding, Metrics::padding,
                               Metrics::padding);
    column->setSpacing(16);
    // An empty title adds no heading, so the column starts with the content.
    if (!title.isEmpty()) {
        auto *heading = new ThemedLabel(title, TextStyleRole::headlineSmall, m_surface);
        heading->setColor([](const ThemeData &t) { return t.dialogTheme.titleColor.toQColor(); });
        heading->setWordWrap(true);
        column->addWidget(heading);
    }
    // Kept so addContentWidget can append picker controls below the text inside the same column.
    m_content = new QVBoxLayout();
    m_content->setSpacing(16);
    if (!content.isEmpty()) {
        auto *text = new ThemedLabel(content, TextStyleRole::bodyMedium, m_surface);
        text->setColor([](const ThemeData &t) { return t.dialogTheme.contentColor.toQColor(); });
        text->setWordWrap(true);
        m_content->addWidget(text);
    }
    column->addLayout(m_content);
    column->addSpacing(8);
    auto *row = new QHBoxLayout();
    m_actionRow = row;
    row->setSpacing(8);
    // The stretch pushes the buttons to the end of the row; addLeadingWidget inserts at index 0,
    // before it, so such a widget sits at the start.
    row->addStretch(1);
    for (int i = 0; i < actions.size(); ++i) {
        auto *button = new QPushButton(actions.at(i), m_surface);
        Material::setButtonKind(button, Material::ButtonKind::text);
        // Each button captures its index, so clicking action i finishes with i, in the order of
        // actions.
        connect(button, &QPushButton::clicked, this, [this, i] { finish(i); });
        row->addWidget(button);
        m_actions << button;
    }
    column->addLayout(row);
    // Sizing and fading happen before open shows the dialog, so its first paint is laid out and
    // transparent.
    place();
    applyOpacity();
}

// Only repaints the surface; the layout and size are unchanged.
void AlertDialog::setSurfaceKind(Surface kind)
{
    m_kind = kind;
    m_surface->update();
}

// Reparents into the surface and re-places the dialog, because the surface's size hint grows.
void AlertDialog::addContentWidget(QWidget *widget)
{
    widget->setParent(m_surface);
    m_content->addWidget(widget);
    widget->show();
    place();
}

void AlertDialog::addLeadingWidget(QWidget *widget)
{
    widget->setParent(m_surface);
    m_actionRow->insertWidget(0, widget);
    widget->show();
    place();
}

// The dialog covers the window; the surface's width is its size hint clamped between minWidth and
// maxWidth, both capped by the window width less 40 px per side. Its height is the height for that
// width when the layout has one, otherwise the hint, capped at the window height less 24 px per
// side. Example: a 600 px window leaves 520 available, so a wider hint is cut to min(maxWidth,
// 520).
void AlertDialog::place()
{
    QWidget *window = parentWidget();
    setGeometry(window->rect());
    // std::max keeps available at 0 in windows narrower than 80 px; capping both clamp bounds by
    // it keeps them ordered.
    const int available = std::max(0, window->width() - 2 * 40);
    const int width
        = std::clamp(m_surface->sizeHint().width(), std::min(Metrics::minWidth, available),
                     std::min(Metrics::maxWidth, available));
    // Activating first makes heightForWidth and sizeHint include widgets added since the last
    // layout pass.
    m_surface->layout()->activate();
    const int height
        = std::min(m_surface->heightForWidth(width) > 0 ? m_surface->heightForWidth(width)
                                                        : m_surface->sizeHint().height(),
                   window->height() - 2 * 24);
    m_surface->setGeometry((window->width() - width) / 2, (window->height() - height) / 2, width,
                           height);
}

void AlertDialog::finish(int result)
{
    // After an accepted result, later calls such as a second click or Esc during the fade-out are
    // ignored.
    if (m_finished)
        return;
    // The guard sees only actions (result 0 or more); dismissal with -1 always goes through.
    if (result >= 0 && m_guard && !m_guard(result))
        return;
    m_finished = true;
    m_result = result;
    // The fade-out takes the share of the full fade that the dialog has faded in.
    const double from = m_shown.value();
    // Example: with fadeMs 200 and the fade-in at 0.5, the fade-out runs from 0.5 to 0 over 100
    // ms.
    m_shown.run(from, 0.0, qRound(Metrics::fadeMs * from), QEasingCurve::InSine);
    // When the animator is not running after run, fadeEnded is called here so the result is still
    // delivered.
    if (!m_shown.isRunning())
        fadeEnded();
}

// Fully shown and open: the effect is removed so the surface paints directly. During either fade,
// including a fade-out that starts at 1, the effect is created on demand and set to the value.
// update repaints the scrim, whose alpha also follows the value.
void AlertDialog::applyOpacity()
{
    const double opacity = m_shown.value();
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_surface->graphicsEffect());
    if (opacity >= 1.0 && !m_finished) {
        if (effect)
            m_surface->setGraphicsEffect(nullptr);
    } else {
        if (!effect) {
            effect = new QGraphicsOpacityEffect(m_surface);
            m_surface->setGraphicsEffect(effect);
        }
        effect->setOpacity(opacity);
    }
    update();
}

void AlertDialog::fadeEnded()
{
    // Ignores the end of the fade-in and any repeat after the result was delivered.
    if (!m_finished || m_delivered)
        return;
    m_delivered = true;
    // Hidden before emitting, so handlers see it gone; close then deletes it through
    // WA_DeleteOnClose.
    hide();
    emit finished(m_result);
    close();
}

void AlertDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Scrim alpha is scrimOpacity times the fade, reaching the full scrimOpacity only when fully
    // shown.
    painter.fillRect(rect(),
                     PaintUtil::withAlpha(Theme::current().colorScheme.scrim(),
                                          Metrics::scrimOpacity * m_shown.value()));
}

void AlertDialog::mousePressEvent(QMouseEvent *event)
{
    // Presses on the surface's empty area are not accepted and travel up to this widget, so only
    // points outside the surface's rectangle dismiss.
    if (!m_surface->geometry().contains(event->position().toPoint()))
        finish(-1);
}

void AlertDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        finish(-1);
        return;
    }
    // Enter outside the buttons confirms with the last action (a picker's "OK").
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_actions.isEmpty()
        && !qobject_cast<QAbstractButton *>(QApplication::focusWidget())) {
        // The last action's index is size - 1; with Cancel and OK that is 1.
        finish(int(m_actions.size()) - 1);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The chain holds the surface's visible, enabled, tab-focusable descendants in findChildren order.
// Returning true stops Qt from moving focus outside the dialog.
bool AlertDialog::focusNextPrevChild(bool next)
{
    // Focus cycles through the dialog's own controls only.
    QList<QWidget *> chain;
    for (QWidget *w : m_surface->findChildren<QWidget *>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain << w;
    }
    // An empty chain still returns true, so Tab does nothing instead of leaving the dialog.
    if (chain.isEmpty())
        return true;
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype n = chain.size();
    // Steps by one with wraparound, and starts at 0 when focus is outside the chain. Example: 3
    // entries, focus on 0, Shift+Tab gives (0 + 2) % 3 = 2.
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
    chain.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool AlertDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Follow the window's size, and the content's when it changes.
    if ((watched == parentWidget() && event->type() == QEvent::Resize)
        || (watched == m_surface && event->type() == QEvent::LayoutRequest))
        place();
    return QWidget::eventFilter(watched, event);
}
