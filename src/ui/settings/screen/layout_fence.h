#pragma once

#include <QWidget>

// Keeps the relayouts of one child to itself: when the child asks to be laid out again (a text in
// it changed), the fence places it again at the fence's size and asks its own parent for a new
// layout only when the child's size hints have changed. A long page is then not laid out again
// for figures that change without changing the size of their panel. The fence is hidden while
// its child is.
class LayoutFence : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutFence(QWidget *child, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Hints
    {
        QSize hint;
        QSize minimum;
        int height = -1;
        bool operator==(const Hints &other) const = default;
    };
    Hints hints() const;

    QWidget *m_child;
    Hints m_reported;
};
