#pragma once

#include <QWidget>
#include <functional>

// Builds its content for the width it is given: `builder(isRow)` with isRow true from
// `breakpoint` (550) available pixels on. The content is built again only when isRow flips.
class ResponsiveTwoWidgets : public QWidget
{
    Q_OBJECT

public:
    using Builder = std::function<QWidget *(bool isRow)>;

    explicit ResponsiveTwoWidgets(Builder builder, double breakpoint = 550,
                                  QWidget *parent = nullptr);
    // Two widgets in equal halves side by side from 550 on, else one above the other, `spacing`
    // apart. The same two widgets move between the arrangements, so their state survives.
    static ResponsiveTwoWidgets *pair(QWidget *first, QWidget *second, int spacing,
                                      QWidget *parent = nullptr);

    bool isRow() const { return m_isRow; }
    QWidget *content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(bool isRow);

    Builder m_builder;
    double m_breakpoint;
    bool m_isRow = false;
    QWidget *m_content = nullptr;
};
