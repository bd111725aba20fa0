#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in rows like words in a paragraph: left to right (or right to left), wrapping
// to a new row when the width runs out, with fixed spacing between items and rows.
class WrapLayout : public QLayout
{
public:
    explicit WrapLayout(QWidget *parent = nullptr, int spacing = 8, int runSpacing = 8);
    ~WrapLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

    // How items sit in their row: vertically (centred by default), and with Qt::AlignHCenter
    // each row centred in the width.
    void setRowAlignment(Qt::Alignment alignment) { m_rowAlignment = alignment; }

private:
    int doLayout(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_spacing;
    int m_runSpacing;
    Qt::Alignment m_rowAlignment = Qt::AlignVCenter;
};
