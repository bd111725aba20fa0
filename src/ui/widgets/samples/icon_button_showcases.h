#pragma once

#include <QWidget>

class QToolButton;

// Icon buttons: standard ones and a lock that opens and closes, with its tooltip following.
class IconButtonShowcase : public QWidget
{
public:
    explicit IconButtonShowcase(QWidget *parent = nullptr);

    QToolButton *lockButton() const { return m_lock; }

private:
    QToolButton *m_lock;
};

// The icon button variants ("Default", "Filled", "Tonal", "Outlined") as toggles, each captioned
// with its selection state.
class IconButtonVariantsShowcase : public QWidget
{
public:
    explicit IconButtonVariantsShowcase(QWidget *parent = nullptr);
};
