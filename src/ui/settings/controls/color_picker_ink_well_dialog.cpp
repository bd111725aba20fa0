/*
 * Wraps a row in a focusable, clickable widget that opens a ColorPickerDialog inside an
 * AlertDialog. It forwards each picked colour and each change to the recent list to the owner's
 * callbacks, and on close reports whether the picker was cancelled. An accessibility factory,
 * installed once, gives the well a button interface whose press opens the picker and whose name
 * comes from accessibleText(). Only one picker is open at a time: m_picker is set when the picker
 * opens and cleared in the close callback.
 */
#include "ui/settings/controls/color_picker_ink_well_dialog.h"

#include "core/localization.h"
#include "ui/settings/controls/color_picker_dialog.h"
#include "ui/settings/controls/list_tile_reveal.h"
#include "ui/style/focus_ring.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/pressable_widget_accessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

class InkWellAccessible : public PressableWidgetAccessible
{
public:
    // The accessible press action calls openDialog(), so it follows the same rules as a click.
    explicit InkWellAccessible(ColorPickerInkWellDialog *well)
        : PressableWidgetAccessible(well, QAccessible::Button, [well] { well->openDialog(); },
                                    {QStringLiteral("Space"), QStringLiteral("Return")})
    { }

    QString text(QAccessible::Text t) const override
    {
        // The generated name is used only when the widget has no accessible name of its own.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return well()->accessibleText();
        return PressableWidgetAccessible::text(t);
    }

private:
    ColorPickerInkWellDialog *well() const
    {
        return static_cast<ColorPickerInkWellDialog *>(widget());
    }
};

// The factory is matched by class name. It returns null for every other class, so other factories
// handle them.
QAccessibleInterface *inkWellFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ColorPickerInkWellDialog"))
        return new InkWellAccessible(static_cast<ColorPickerInkWellDialog *>(object));
    return nullptr;
}

} // namespace

ColorPickerInkWellDialog::ColorPickerInkWellDialog(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    // The function-local static runs the installation exactly once, however many wells are built.
    static const bool installed = [] {
        QAccessible::installFactory(inkWellFactory);
        return true;
    }();
    Q_UNUSED(installed)
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With zero margins the well covers exactly the row it wraps.
    layout->addWidget(child);
    setCursor(Qt::PointingHandCursor);
}

void ColorPickerInkWellDialog::setOnChanged(std::function<void(const QColor &)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

void ColorPickerInkWellDialog::setOnWasCancelled(std::function<void(bool)> onWasCancelled)
{
    m_onWasCancelled = std::move(onWasCancelled);
}

void ColorPickerInkWellDialog::setOnRecentColorsChanged(
    std::function<void(const QList<QColor> &)> onChanged)
{
    m_onRecentChanged = std::move(onChanged);
}

QString ColorPickerInkWellDialog::accessibleText() const
{
    // The subject is a ListTileReveal's title, or else the child's accessible name, or else empty.
    QString subject;
    if (auto *row = qobject_cast<ListTileReveal *>(m_child))
        subject = row->titleText();
    else if (m_child)
        subject = m_child->accessibleName();
    return trKey("common.pickColorFor", {subject});
}

AlertDialog *ColorPickerInkWellDialog::openDialog()
{
    // Returns null while the well is disabled or a picker is already open, so a repeated click
    // cannot open a second dialog.
    if (!isEnabled() || m_picker)
        return nullptr;
    if (m_onOpened)
        m_onOpened();
    // The picker opens on the colour and recent list last stored here. Picks do not change
    // m_color, so the owner must call setColor().
    auto *picker = new ColorPickerDialog(m_color, m_recent, Theme::current().colorScheme.isDark());
    m_picker = picker;
    connect(picker, &ColorPickerDialog::colorPicked, this, [this](const QColor &c) {
        if (m_onChanged)
            m_onChanged(c);
    });
    connect(picker, &ColorPickerDialog::recentColorsChanged, this,
            [this](const QList<QColor> &colors) {
                // The stored list is kept current, so the next picker opens with it.
                m_recent = colors;
                if (m_onRecentChanged)
                    m_onRecentChanged(colors);
            });
    return ColorPickerDialog::open(this, picker, [this](bool ok) {
        // Clearing the pointer allows the picker to be opened again. The callback gets true for
        // any close except OK.
        m_picker = nullptr;
        if (m_onWasCancelled)
            m_onWasCancelled(!ok);
    });
}

void ColorPickerInkWellDialog::mousePressEvent(QMouseEvent *event)
{
    // Only a left press is recorded. The release then opens the picker only if it is a left
    // release inside the widget, so dragging off first cancels.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ColorPickerInkWellDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        openDialog();
    m_pressed = false;
}

void ColorPickerInkWellDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // The keypad modifier is allowed because keypad Enter carries it. Auto-repeat is ignored, and
    // other keys go to QWidget.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        openDialog();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ColorPickerInkWellDialog::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    // The widget paints nothing but its focus ring: a 4-pixel inset with radius 12, drawn only
    // while FocusRing says it is visible.
    if (!FocusRing::isVisible(&option, this))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    FocusRing::paint(painter, box.adjusted(4, 4, -4, -4), 12, box,
                     Theme::current().colorScheme.secondary());
}
