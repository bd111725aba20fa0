#pragma once

#include <QColor>
#include <QToolButton>

// An icon button of the top bar: a Material icon in the app bar theme's action icon colour,
// repainted in the new colour whenever the theme changes.
class TopBarIconButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TopBarIconButton(const QString &iconName, bool outlined = true,
                              QWidget *parent = nullptr);

    QString iconName() const { return m_iconName; }
    void setIconName(const QString &name);

    // The top bar's icon colour: the app bar theme's, else onSurface.
    static QColor iconColor();

private:
    void applyIcon();

    QString m_iconName;
    bool m_outlined;
    QColor m_iconColor; // the colour the icon was last made in
};
