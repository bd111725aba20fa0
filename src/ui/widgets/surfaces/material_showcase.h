#pragma once

#include <QWidget>

// Material surfaces of the types canvas and card at elevations 0, 1 and 6, with the default or
// an assigned tint and shadow, each labelled with what it shows.
class MaterialShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialShowcase(QWidget *parent = nullptr);
};
