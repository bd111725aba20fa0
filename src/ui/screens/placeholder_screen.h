#pragma once

#include <QWidget>

// A page not built yet: shows its page name in the middle.
class PlaceholderScreen : public QWidget
{
    Q_OBJECT

public:
    explicit PlaceholderScreen(const QString &pageName, QWidget *parent = nullptr);
};
