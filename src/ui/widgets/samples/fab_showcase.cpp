/*
 * Builds the floating action button sample. fab() makes each button with the add icon, a tooltip
 * that doubles as its accessible name, and a 500 ms tooltip delay. The third button is kept as
 * m_extended; its clicks flip m_isExtended, and refreshExtended() rewrites its size, text, tooltip
 * and name from that flag.
 */
#include "ui/widgets/samples/fab_showcase.h"

#include "ui/style/material_icon.h"
#include "ui/style/tooltip_timing.h"
#include "ui/widgets/material/floating_action_button.h"
#include "ui/widgets/material/wrap_layout.h"

namespace {
constexpr int kTooltipWaitMs = 500;

FloatingActionButton *fab(FloatingActionButton::Size size, const QString &tip, QWidget *parent)
{
    auto *button = new FloatingActionButton(size, parent);
    button->setIcon(MaterialIcon::icon(QStringLiteral("add")));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    ToolTipTiming::setWaitDuration(button, kTooltipWaitMs);
    return button;
}
} // namespace

FabShowcase::FabShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this, 16, 8);
    using Size = FloatingActionButton::Size;
    layout->addWidget(fab(Size::small, QStringLiteral("FloatingActionButton.small"), this));
    layout->addWidget(fab(Size::regular, QStringLiteral("FloatingActionButton"), this));
    // Created with an empty tip because refreshExtended() sets it. Its add icon is replaced by the
    // accessibility icon.
    m_extended = fab(Size::extended, QString(), this);
    m_extended->setIcon(MaterialIcon::icon(QStringLiteral("accessibility")));
    connect(m_extended, &FloatingActionButton::clicked, this, [this] {
        m_isExtended = !m_isExtended;
        refreshExtended();
    });
    // Called once here so the button's first look matches the initial m_isExtended of true before
    // any click.
    refreshExtended();
    layout->addWidget(m_extended);
    layout->addWidget(fab(Size::large, QStringLiteral("FloatingActionButton.large"), this));
}

void FabShowcase::refreshExtended()
{
    m_extended->setFabSize(m_isExtended ? FloatingActionButton::Size::extended
                                        : FloatingActionButton::Size::regular);
    m_extended->setText(m_isExtended ? QStringLiteral("Extended") : QString());
    const QString tip = QStringLiteral("FloatingActionButton.extended(isExtended: %1)")
                            .arg(m_isExtended ? QStringLiteral("true") : QStringLiteral("false"));
    m_extended->setToolTip(tip);
    // When extended, the visible text serves as the name. When collapsed there is no text, so the
    // tooltip is used instead.
    m_extended->setAccessibleName(m_isExtended ? QStringLiteral("Extended") : tip);
}
