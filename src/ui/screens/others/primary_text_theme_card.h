#pragma once

#include <QWidget>

// A card filled with the primary colour, padded by 16, holding the heading "PrimaryTextTheme" in
// the primary text theme's medium title and the primary text theme's fifteen styles.
class PrimaryTextThemeCard : public QWidget
{
    Q_OBJECT

public:
    explicit PrimaryTextThemeCard(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
