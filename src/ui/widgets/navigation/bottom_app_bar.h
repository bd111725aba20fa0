#pragma once

#include <QWidget>

class BarIconButton;

// The Material bottom app bar: a row of action icon buttons from the start edge on a surface of
// the bottom app bar theme's colour, elevation (tint and shadow) and height.
class BottomAppBar : public QWidget
{
    Q_OBJECT

public:
    explicit BottomAppBar(QWidget *parent = nullptr);

    BarIconButton *addAction(const QString &iconName, const QString &name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Room above the bar for its shadow.
    static constexpr int kShadowRoom = 6;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layoutActions();

    QList<BarIconButton *> m_actions;
};
