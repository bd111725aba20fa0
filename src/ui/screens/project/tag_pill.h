#pragma once

#include <QColor>
#include <QWidget>

// A task's tag: a pill in the tag colour at 20 %, radius 12, padded 8 × 4, holding a dot of
// radius 4 in the tag colour, a gap of 6 and the text in the tag colour (size 12, weight 500).
class TagPill : public QWidget
{
    Q_OBJECT

public:
    TagPill(const QString &text, const QColor &color, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;

    QString m_text;
    QColor m_color;
};
