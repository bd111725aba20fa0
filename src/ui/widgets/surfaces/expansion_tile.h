#pragma once

#include "ui/style/value_animator.h"

#include <QWidget>

class MaterialListTile;

// A list tile that expands to show its body below it: the header is a MaterialListTile with an
// arrow (trailing or leading, the expand icon or one of its own) that turns as the body opens and
// closes over 200 ms. Pressing the header (or Space/Enter on it) toggles the tile.
class ExpansionTile : public QWidget
{
    Q_OBJECT

public:
    enum class ArrowPosition { trailing, leading };

    explicit ExpansionTile(const QString &title, QWidget *body, QWidget *parent = nullptr);

    MaterialListTile *header() const { return m_header; }
    QWidget *body() const { return m_body; }
    // Where the arrow sits and which Material icon it is (turned half a circle when expanded).
    void setArrow(ArrowPosition position, const QString &icon = QStringLiteral("expand_more"));

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded, bool animate = true);
    void toggle() { setExpanded(!m_expanded); }
    // 0 collapsed .. 1 expanded, animated.
    qreal progress() const { return m_progress.value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    static constexpr int kDurationMs = 200;

    // A body of one padded text in the medium body style.
    static QWidget *textBody(const QString &text);

signals:
    void expansionChanged(bool expanded);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    int bodyHeight(int width) const;
    void layoutParts();

    MaterialListTile *m_header;
    QWidget *m_body;
    QWidget *m_arrow = nullptr;
    bool m_expanded = false;
    ValueAnimator m_progress;
};
