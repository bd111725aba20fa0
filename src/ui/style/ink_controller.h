#pragma once

#include "ui/style/state_layer.h"
#include "ui/style/value_animator.h"

#include <QObject>
#include <QPointF>
#include <memory>
#include <vector>

class QPainter;
class QPainterPath;
class QStyleOption;
class QWidget;

// The interaction feedback of one widget: hover, focus and pressed levels that fade, and the ink
// splashes of presses in the theme's splash kind (splash, ripple, instant or none; sparkle
// draws as ripple). Watches the widget's events; painters read it at paint time.
class InkController : public QObject
{
public:
    // The controller of `widget`, created on first use (a child of the widget).
    static InkController *attach(QWidget *widget);
    // The controller of `widget`, or null.
    static InkController *of(const QWidget *widget);
    // The levels for a paint: from the widget's controller, or from the option's state.
    static StateLayerLevels levelsFor(const QWidget *widget, const QStyleOption *option);

    ~InkController() override;

    StateLayerLevels levels() const;
    bool hasSplashes() const { return !m_splashes.empty(); }

    // Paints the splashes inside `clip` in `content` at the pressed opacity.
    void paintSplashes(QPainter &painter, const QPainterPath &clip, const QColor &content) const;

    // A press at `pos` (widget coordinates) and its end; keyboard presses start at the centre.
    void press(const QPointF &pos);
    void release();
    // Ends every effect at once (disabled, hidden).
    void reset();

    // Timings, in milliseconds.
    static constexpr int kHoverFadeMs = 50;
    static constexpr int kPressedFadeMs = 200;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Splash;
    explicit InkController(QWidget *widget);
    void repaint();
    void prune();

    QWidget *m_widget;
    ValueAnimator m_hover;
    ValueAnimator m_focus;
    ValueAnimator m_pressed;
    std::vector<std::unique_ptr<Splash>> m_splashes;
};
