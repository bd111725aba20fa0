#pragma once

#include "ui/style/value_animator.h"

#include <QPointer>
#include <QWidget>

class BarIconButton;
class QAbstractScrollArea;

// The Material top app bar in the small, medium and large sizes, with a leading icon button,
// a title, action icon buttons and an optional bottom widget (a tab bar). Its colours,
// elevation, centred title and height come from the app bar theme. When the content it is
// attached to scrolls under it, it rises to the theme's scrolled-under elevation (and its
// surface takes the matching tint); the theme turns that off by making both elevations equal.
class AppBar : public QWidget
{
    Q_OBJECT

public:
    enum class Size { small, medium, large };

    explicit AppBar(const QString &title, Size size = Size::small, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    BarIconButton *setLeading(const QString &iconName, const QString &name);
    BarIconButton *addAction(const QString &iconName, const QString &name);
    // A widget under the toolbar (tab bar); the bar owns it.
    void setBottom(QWidget *bottom);

    // Whether content is scrolled under the bar (animates the elevation).
    bool isScrolledUnder() const { return m_scrolledUnder; }
    void setScrolledUnder(bool scrolledUnder);
    // Follows a scroll area: scrolled under while its content is not at the top.
    void followScrollArea(QAbstractScrollArea *area);
    // The elevation painted now.
    qreal currentElevation() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Room left under the bar for its shadow.
    static constexpr int kShadowRoom = 6;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    qreal toolbarHeight() const;
    qreal barHeight() const;
    void layoutChildren();

    QString m_title;
    Size m_size;
    BarIconButton *m_leading = nullptr;
    QList<BarIconButton *> m_actions;
    QPointer<QWidget> m_bottom;
    bool m_scrolledUnder = false;
    ValueAnimator m_scroll {0.0};
};
