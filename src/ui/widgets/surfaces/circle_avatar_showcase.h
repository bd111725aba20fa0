#pragma once

#include <QWidget>

// Round avatars with the initials "CA": the default colours and three scheme colour pairs, and
// a larger one.
class CircleAvatarShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit CircleAvatarShowcase(QWidget *parent = nullptr);
};
