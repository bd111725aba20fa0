/*
 * Places a fixed-size, auto-raised tool button with a Material icon at the leading edge of a cell,
 * indented so its glyph lines up with the neighbouring cells' text.
 */
#include "ui/widgets/table/table_cell_button.h"

#include <QHBoxLayout>
#include <QToolButton>

TableCellButton::TableCellButton(const QString &iconName, const QString &accessibleName,
                                 MaterialIcon::Variant variant, int startInset, QWidget *parent)
    : QWidget(parent)
    , m_button(new QToolButton(this))
{
    auto *line = new QHBoxLayout(this);
    // The icon lines up with the texts of the cells above and below it.
    const int inset = (kButtonSize - kIconSize) / 2;
    // With the defaults the inset is (40 − 20) / 2 = 10 and the margin is 16 − 10 = 6, so the
    // glyph starts at 16. qMax stops a startInset under 10 from giving a negative margin.
    line->setContentsMargins(qMax(0, startInset - inset), 0, 0, 0);
    m_button->setAutoRaise(true);
    m_button->setFixedSize(kButtonSize, kButtonSize);
    m_button->setIconSize(QSize(kIconSize, kIconSize));
    m_button->setIcon(MaterialIcon::icon(iconName, variant));
    m_button->setAccessibleName(accessibleName);
    line->addWidget(m_button, 0, Qt::AlignLeading | Qt::AlignVCenter);
    // The stretch holds the button at the start of a wide cell instead of centring it.
    line->addStretch(1);
}
