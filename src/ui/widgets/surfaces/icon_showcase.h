#pragma once

#include <QStringList>
#include <QWidget>

// A row of Material icons in the theme's icon colour and size.
class IconShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit IconShowcase(QWidget *parent = nullptr);

    static QStringList iconNames();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
