/*
 * Draws a rounded grey border around a frameless combo box whose first item is a hint. The hint is
 * shown again after every choice. The outer margin sets both where the border is drawn and, with
 * the fixed padding added, the layout margins. So the combo sits inside the border.
 */
#include "ui/widgets/form/filter_dropdown.h"

#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr QRgb kGrey300 = 0xFFE0E0E0;
constexpr QRgb kGrey600 = 0xFF757575;
constexpr int kPadH = 12;
constexpr int kPadV = 4;
} // namespace

FilterDropdown::FilterDropdown(const QString &icon, const QString &hint, const QStringList &entries,
                               std::function<void(const QString &)> onChanged, QWidget *parent)
    : QWidget(parent)
    , m_margin(kPadH, kPadV, kPadH, kPadV)
    , m_hint(hint)
{
    auto *row = new QHBoxLayout(this);
    // With the default margin this is 24 pixels left and right and 8 top and bottom: the outer
    // margin plus the padding inside the border.
    row->setContentsMargins(m_margin + QMargins(kPadH, kPadV, kPadH, kPadV));
    m_combo = new QComboBox(this);
    Material::setComboKind(m_combo, Material::ComboKind::dropdownButton);
    m_combo->setFrame(false); // no underline
    // The hint is what the box shows; the entries are only offered.
    if (icon.isEmpty())
        m_combo->addItem(hint);
    else
        m_combo->addItem(
            MaterialIcon::icon(icon, MaterialIcon::Variant::filled, QColor::fromRgba(kGrey600)),
            hint);
    m_combo->addItems(entries);
    // QComboBox's standard model keeps item flags in role `Qt::UserRole - 1`, so flags of 0 leave
    // the hint row disabled.
    m_combo->setItemData(0, 0, Qt::UserRole - 1); // the hint row cannot be chosen
    m_combo->setIconSize(QSize(20, 20));
    row->addWidget(m_combo, 1);
    connect(m_combo, &QComboBox::activated, this, [this, onChanged](int index) {
        // The text is read before the reset below, which would otherwise change what index 0 means
        // here.
        const QString entry = m_combo->itemText(index);
        m_combo->setCurrentIndex(0);
        // Choosing the hint row, or passing no callback, calls nothing.
        if (index > 0 && onChanged)
            onChanged(entry);
    });
}

void FilterDropdown::setOuterMargin(const QMargins &margin)
{
    m_margin = margin;
    // The inner padding is added again so the combo stays inside the redrawn border.
    layout()->setContentsMargins(m_margin + QMargins(kPadH, kPadV, kPadH, kPadV));
    update();
}

void FilterDropdown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(kGrey300), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel line sharp inside the margin rectangle.
    painter.drawRoundedRect(QRectF(rect().marginsRemoved(m_margin)).adjusted(0.5, 0.5, -0.5, -0.5),
                            8, 8);
}
