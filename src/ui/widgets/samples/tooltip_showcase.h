#pragma once

#include <QWidget>

// Texts with tooltips of one, two and three lines.
class TooltipShowcase : public QWidget
{
public:
    explicit TooltipShowcase(QWidget *parent = nullptr);
};
