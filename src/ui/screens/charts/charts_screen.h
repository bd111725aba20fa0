#pragma once

#include "ui/screens/common/showcase_screen.h"

class ShowcaseCard;

// "Charts": eight cards of demonstration charts in four pairs, side by side on desktop. Titles,
// axis titles, series and category names follow the interface language.
class ChartsScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit ChartsScreen(QWidget *parent = nullptr);

private:
    void retranslate();

    QList<QPair<ShowcaseCard *, const char *>> m_titledCards;
};
