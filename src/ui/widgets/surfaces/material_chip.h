#pragma once

#include <QAbstractButton>

// A Material 3 chip in one of its five kinds. Assist and suggestion chips act when pressed;
// filter chips toggle and show a check mark when selected; choice chips toggle in the theme's
// secondary selected colour; input chips carry a delete icon that removes them (a click on it,
// or Delete/Backspace while focused). Colours, radius, font and icon size and padding come from
// the chip theme at paint time.
class MaterialChip : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Kind { assist, filter, input, choice, suggestion };

    explicit MaterialChip(Kind kind, const QString &text, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    bool isDeletable() const { return m_kind == Kind::input; }
    // A Material icon name shown before the label (none when empty).
    void setLeadingIcon(const QString &name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Where the delete icon is painted (empty when the chip has none).
    QRectF deleteIconRect() const;

signals:
    // The delete icon was used; the owner removes the chip.
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool hasLeading() const;
    qreal chipHeight() const;

    Kind m_kind;
    QString m_leadingIcon;
    bool m_deletePressed = false;
};
