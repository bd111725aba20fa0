#pragma once

#include <QLayout>

// Two items side by side in halves of exactly the same width, `spacing` apart, each aligned at
// the top at its own height. Where the width does not split evenly the spare pixel goes to the
// gap, so a nested switch that measures its half sees the same width in both halves (a box
// layout would hand the spare pixel to one of them). Mirrored in right-to-left layouts.
class EqualHalvesLayout : public QLayout
{
public:
    explicit EqualHalvesLayout(QWidget *parent = nullptr);
    ~EqualHalvesLayout() override;

    // The width each half gets out of `width`.
    static int halfOf(int width, int spacing);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    int heightOf(const QLayoutItem *item, int width) const;
    QSize combine(QSize (QLayoutItem::*size)() const) const;

    QList<QLayoutItem *> m_items;
};
