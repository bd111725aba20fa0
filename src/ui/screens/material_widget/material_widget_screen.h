#pragma once

#include <QScrollArea>

// "Material Widget": every Material component sample under the current theme, in one scrolling
// column (reached through the search field).
class MaterialWidgetScreen : public QScrollArea
{
    Q_OBJECT

public:
    explicit MaterialWidgetScreen(QWidget *parent = nullptr);
};
