#pragma once

#include <QWidget>

// The long column of the Material Widget screen: section headings, each followed by its
// component samples.
class ShowcaseMaterial : public QWidget
{
public:
    explicit ShowcaseMaterial(QWidget *parent = nullptr);
};
