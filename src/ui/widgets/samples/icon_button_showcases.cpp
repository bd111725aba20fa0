/*
 * Builds two icon button samples from iconButton(), which makes an auto-raised QToolButton whose
 * tooltip is also its accessible name. IconButtonShowcase adds four plain buttons, one of them
 * disabled, then a checkable lock whose toggled signal runs a lambda that swaps its icon and
 * tooltip. IconButtonVariantsShowcase makes one checkable button per style kind, each in its own
 * cell above a caption kept in step with the check state.
 */
#include "ui/widgets/samples/icon_button_showcases.h"

#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using Material::IconButtonKind;

namespace {

QToolButton *iconButton(const QString &icon, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(MaterialIcon::icon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    // Auto-raise draws the button flat until the pointer hovers over it.
    button->setAutoRaise(true);
    return button;
}

const char *const kOpenLock = "This is an IconButton\nIn M3 tap to open lock";
const char *const kCloseLock = "This is an IconButton\nIn M3 tap to close lock";

} // namespace

IconButtonShowcase::IconButtonShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this);
    layout->addWidget(
        iconButton(QStringLiteral("accessibility"), QStringLiteral("Accessibility"), this));
    layout->addWidget(iconButton(QStringLiteral("info"), QStringLiteral("Info"), this));
    layout->addWidget(iconButton(QStringLiteral("settings"), QStringLiteral("Settings"), this));
    auto *disabled = iconButton(QStringLiteral("delete"), QStringLiteral("Delete"), this);
    disabled->setEnabled(false);
    layout->addWidget(disabled);

    m_lock = iconButton(QStringLiteral("lock"), QString::fromLatin1(kOpenLock), this);
    m_lock->setCheckable(true);
    auto refresh = [this] {
        const bool open = m_lock->isChecked();
        m_lock->setIcon(
            MaterialIcon::icon(open ? QStringLiteral("lock_open") : QStringLiteral("lock")));
        // The tooltip names what the next tap does: a closed lock says tap to open, and an open
        // lock says tap to close.
        m_lock->setToolTip(QString::fromLatin1(open ? kCloseLock : kOpenLock));
    };
    connect(m_lock, &QToolButton::toggled, this, refresh);
    // Run once so the icon and tooltip match the unchecked start state without waiting for a
    // toggle.
    refresh();
    layout->addWidget(m_lock);
}

IconButtonVariantsShowcase::IconButtonVariantsShowcase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new WrapLayout(this, 16, 8);
    const struct
    {
        IconButtonKind kind;
        const char *name;
    } variants[] = {{IconButtonKind::standard, "Default"},
                    {IconButtonKind::filled, "Filled"},
                    {IconButtonKind::filledTonal, "Tonal"},
                    {IconButtonKind::outlined, "Outlined"}};
    for (const auto &v : variants) {
        auto *cell = new QWidget(this);
        auto *column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        auto *button = iconButton(QStringLiteral("settings"), QString::fromLatin1(v.name), cell);
        Material::setIconButtonKind(button, v.kind);
        button->setCheckable(true);
        auto *caption = new ThemedLabel(QString(), quillary::TextStyleRole::bodyMedium, cell);
        caption->setAlignment(Qt::AlignHCenter);
        // The name is copied into the lambda because v only lives for this loop. Button and
        // caption are captured as pointers, since both are children of cell.
        auto refresh = [button, caption, name = QString::fromLatin1(v.name)] {
            caption->setText(name
                             + (button->isChecked() ? QStringLiteral("\n(selected)")
                                                    : QStringLiteral("\n(not selected)")));
        };
        // Using cell as the context ties the connection to the cell's lifetime, so the slot never
        // runs after its caption is gone.
        connect(button, &QToolButton::toggled, cell, refresh);
        refresh();
        column->addWidget(button, 0, Qt::AlignHCenter);
        column->addWidget(caption);
        layout->addWidget(cell);
    }
}
