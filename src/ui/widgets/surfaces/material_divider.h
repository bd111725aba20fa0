#pragma once

#include <QWidget>

// A Material divider: a line in the divider theme's colour and thickness, centred in the
// theme's space (the Material 2 colour in Material 3 where the theme asks for it). Indents are
// measured from the reading direction's start and end.
class MaterialDivider : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialDivider(Qt::Orientation orientation = Qt::Horizontal,
                             QWidget *parent = nullptr);

    void setIndent(qreal start, qreal end = 0);
    // Extent across the line: the theme's space, or this when set.
    void setSpace(qreal space);
    // Without the line the divider is only space.
    void setLineShown(bool shown);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal space() const;

    Qt::Orientation m_orientation;
    qreal m_indent = 0;
    qreal m_endIndent = 0;
    qreal m_space = -1;
    bool m_lineShown = true;
};
