/*
 * Builds a row made of a previous chevron, one PageNumberButton per page and a next chevron, with
 * a stretch on each side. Every click goes through setCurrentPage, which clamps the page. sync
 * then checks only the current number and enables the chevrons. currentPageChanged is emitted only
 * when the page really changes. The end padding is left out of the minimum size and shrinks in
 * resizeEvent when space runs short.
 */
#include "ui/widgets/pager/pager.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/pager/page_number_button.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

namespace {
constexpr int kNumberMargin = 4;
constexpr int kPadH = 16;
constexpr int kPadV = 8;

QToolButton *chevron(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(MaterialIcon::icon(name));
    button->setAutoRaise(true);
    return button;
}
} // namespace

Pager::Pager(int pageCount, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    m_row = row;
    // The widget's minimum comes from minimumSizeHint(), which leaves the end padding out.
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->setContentsMargins(kPadH, kPadV, kPadH, kPadV);
    row->setSpacing(0);
    row->addStretch(1);
    // The chevrons point the way the pages run, so they turn with the reading direction.
    m_previous = chevron(layoutDirection() == Qt::RightToLeft ? QStringLiteral("chevron_right")
                                                              : QStringLiteral("chevron_left"),
                         this);
    row->addWidget(m_previous);
    // At least one number is created, so pageCount() is never below 1 and the clamp range in
    // setCurrentPage stays valid for a count of 0 or less.
    for (int page = 1; page <= std::max(1, pageCount); ++page) {
        auto *number = new PageNumberButton(page, this);
        // 4 on each side of a number, so neighbouring numbers sit 8 apart.
        row->addSpacing(kNumberMargin);
        row->addWidget(number);
        row->addSpacing(kNumberMargin);
        connect(number, &QAbstractButton::clicked, this, [this, page] { setCurrentPage(page); });
        m_numbers << number;
    }
    m_next = chevron(layoutDirection() == Qt::RightToLeft ? QStringLiteral("chevron_left")
                                                          : QStringLiteral("chevron_right"),
                     this);
    row->addWidget(m_next);
    row->addStretch(1);
    CatalogueName::setName(m_previous, QStringLiteral("a11y.tables.previousPage"));
    CatalogueName::setName(m_next, QStringLiteral("a11y.tables.nextPage"));
    connect(m_previous, &QToolButton::clicked, this, [this] { setCurrentPage(m_current - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { setCurrentPage(m_current + 1); });
    // Checks page 1 and disables previous before the first show.
    sync();
}

QAbstractButton *Pager::numberButton(int page) const
{
    // Pages count from 1; an out-of-range page gives null.
    return m_numbers.value(page - 1, nullptr);
}

int Pager::buttonsWidth() const
{
    const QMargins m = m_row->contentsMargins();
    // The layout's minimum width without its current side margins, which leaves the chevrons,
    // numbers and spacings.
    return m_row->minimumSize().width() - m.left() - m.right();
}

QSize Pager::minimumSizeHint() const
{
    return {buttonsWidth(), m_row->minimumSize().height()};
}

void Pager::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Half the spare width, kept between 0 and 16. A 100-wide pager with 90 of buttons gets 5 on
    // each side; at 200 wide it keeps 16.
    const int pad = std::clamp((width() - buttonsWidth()) / 2, 0, kPadH);
    // Margins are set only when they differ, because every set invalidates the layout.
    if (pad != m_row->contentsMargins().left())
        m_row->setContentsMargins(pad, kPadV, pad, kPadV);
}

void Pager::setCurrentPage(int page)
{
    page = std::clamp(page, 1, pageCount());
    // An unchanged page still re-syncs. A click on the already-current number has toggled it off,
    // and sync checks it again.
    if (page == m_current) {
        sync();
        return;
    }
    m_current = page;
    sync();
    emit currentPageChanged(page);
}

void Pager::sync()
{
    for (int i = 0; i < m_numbers.size(); ++i)
        m_numbers[i]->setChecked(i + 1 == m_current);
    m_previous->setEnabled(m_current > 1);
    m_next->setEnabled(m_current < pageCount());
}
