#pragma once

#include <QWidget>

// A line in the theme's divider colour: 1 high across its width, or 1 wide when vertical.
class ThemedDivider : public QWidget
{
public:
    explicit ThemedDivider(QWidget *parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

protected:
    void paintEvent(QPaintEvent *event) override;
};
