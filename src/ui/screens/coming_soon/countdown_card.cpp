/*
 * A MaterialCard holding a column of two centred labels, the number in bold primary colour above
 * its caption. The screen writes both through the setters, and number() reads back the text
 * currently shown.
 */
#include "ui/screens/coming_soon/countdown_card.h"

#include "ui/style/paint_util.h"
#include "ui/widgets/material/themed_label.h"

#include <QVBoxLayout>

using quillary::TextStyleRole;

CountdownCard::CountdownCard(QWidget *parent)
    : MaterialCard(qreal(2), parent)
{
    auto *column = new QVBoxLayout(this);
    const int pad = 20; // inside the room the card keeps for its shadow
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(0);
    m_number = new ThemedLabel(QString(), TextStyleRole::displaySmall, this);
    m_number->setWeight(QFont::Bold);
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setColor([](const quillary::ThemeData &theme) {
        return PaintUtil::scheme(theme, quillary::SchemeColor::primary);
    });
    m_label = new ThemedLabel(QString(), TextStyleRole::bodyMedium, this);
    m_label->setAlignment(Qt::AlignCenter);
    column->addWidget(m_number);
    column->addWidget(m_label);
}

void CountdownCard::setNumber(const QString &number)
{
    m_number->setText(number);
}

void CountdownCard::setLabel(const QString &label)
{
    m_label->setText(label);
}

// Returns the label's text, so it gives back exactly the padded string the screen last set.
QString CountdownCard::number() const
{
    return m_number->text();
}
