#pragma once

#include <QWidget>

// Cards: the three kinds (elevated, filled, outlined), then elevated cards at elevations 0, 1, 4
// and 10 with the default or an assigned surface tint and the default or a transparent shadow,
// each labelled with what it shows.
class CardShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit CardShowcase(QWidget *parent = nullptr);
};
