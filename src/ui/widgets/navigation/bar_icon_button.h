#pragma once

#include <QAbstractButton>
#include <functional>

namespace quillary {
struct ThemeData;
}

// An icon button inside a bar (app bar, bottom app bar, search bar): a Material icon in a colour
// that the bar reads from its own component theme at paint time, a round state layer, the
// keyboard focus ring, and its name as tooltip and accessible name.
class BarIconButton : public QAbstractButton
{
    Q_OBJECT

public:
    using ColorFn = std::function<QColor(const quillary::ThemeData &)>;

    BarIconButton(const QString &iconName, const QString &name, ColorFn color,
                  QWidget *parent = nullptr);

    QString iconName() const { return m_iconName; }
    void setIconName(const QString &name);
    // The colour the icon is painted in under the current theme.
    QColor iconColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_iconName;
    ColorFn m_color;
};
