/*
 * Stands in for a page by naming itself after the page and showing that name centred in a larger,
 * medium-weight font.
 */
#include "ui/screens/placeholder_screen.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderScreen::PlaceholderScreen(const QString &pageName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(pageName);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(pageName, this);
    label->setObjectName(QStringLiteral("pageName"));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    // The font is 1.6 times the default size, e.g. 9 pt becomes 14.4 pt.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    layout->addWidget(label);
}
