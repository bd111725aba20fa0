/*
 * Assembles a section card on HeaderCard: a word-wrapping title label, and a body widget whose
 * vertical layout callers fill through addWidget() and addSpacing(). The padding is split. The
 * vertical value is stored in m_verticalPadding, and the horizontal value lives only in the
 * layout's left and right margins.
 */
#include "ui/screens/common/showcase_card.h"

#include "ui/widgets/material/themed_label.h"

#include <QVBoxLayout>

ShowcaseCard::ShowcaseCard(const QString &title, QWidget *parent)
    : HeaderCard(parent)
{
    auto *label = new ThemedLabel(title, quillary::TextStyleRole::bodyLarge);
    label->setWordWrap(true);
    m_title = label;
    setTitleWidget(label);
    setElevation(2);
    setMargin({});
    setAccessibleName(title);

    auto *body = new QWidget;
    // A sample wider than a narrow page is cut off at the card's edge instead of pushing the
    // card (and the page) wider than the screen.
    body->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_body = new QVBoxLayout(body);
    // With no size constraint, the body's minimum size does not follow its children.
    m_body->setSizeConstraint(QLayout::SetNoConstraint);
    m_body->setSpacing(0);
    m_body->setContentsMargins(0, kVerticalPadding, 0, kVerticalPadding);
    setChild(body);
}

void ShowcaseCard::addWidget(QWidget *widget, int stretch, Qt::Alignment alignment)
{
    m_body->addWidget(widget, stretch, alignment);
}

void ShowcaseCard::addSpacing(int spacing)
{
    m_body->addSpacing(spacing);
}

void ShowcaseCard::setTitleText(const QString &title)
{
    // m_title is a QPointer, so it is null once the label is destroyed; the accessible name is
    // updated either way.
    if (m_title)
        m_title->setText(title);
    setAccessibleName(title);
}

void ShowcaseCard::setHorizontalPadding(int padding)
{
    m_body->setContentsMargins(padding, m_verticalPadding, padding, m_verticalPadding);
}

void ShowcaseCard::setVerticalPadding(int padding)
{
    m_verticalPadding = padding;
    // Re-applies the current left margin, so only the top and bottom margins change.
    setHorizontalPadding(horizontalPadding());
}

int ShowcaseCard::horizontalPadding() const
{
    return m_body->contentsMargins().left();
}
