#include "ui/settings/controls/color_picker_ink_well_dialog.h"

#include "ui/settings/controls/color_picker_dialog.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/alert_dialog.h"

#include <QMouseEvent>
#include <QVBoxLayout>

ColorPickerInkWellDialog::ColorPickerInkWellDialog(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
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

AlertDialog *ColorPickerInkWellDialog::openDialog()
{
    if (!isEnabled() || m_picker)
        return nullptr;
    if (m_onOpened)
        m_onOpened();
    auto *picker = new ColorPickerDialog(m_color, m_recent, Theme::current().colorScheme.isDark());
    m_picker = picker;
    connect(picker, &ColorPickerDialog::colorPicked, this, [this](const QColor &c) {
        if (m_onChanged)
            m_onChanged(c);
    });
    connect(picker, &ColorPickerDialog::recentColorsChanged, this,
            [this](const QList<QColor> &colors) {
                m_recent = colors;
                if (m_onRecentChanged)
                    m_onRecentChanged(colors);
            });
    return ColorPickerDialog::open(this, picker, [this](bool ok) {
        m_picker = nullptr;
        if (m_onWasCancelled)
            m_onWasCancelled(!ok);
    });
}

void ColorPickerInkWellDialog::mousePressEvent(QMouseEvent *event)
{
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
