#pragma once

#include <QAbstractButton>
#include <functional>

namespace quillary {
struct ThemeData;
}

// A one-line list tile of the mail screen that does nothing when tapped: a leading part drawn by
// its owner, a title and an optional bold trailing text, on an optional background, all
// mirrored in right-to-left layouts.
class EmailTile : public QAbstractButton
{
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter &, const QRectF &)>;
    using ColorFn = std::function<QColor(const quillary::ThemeData &)>;

    static constexpr int kHeight = 56;
    static constexpr int kLeading = 24;

    explicit EmailTile(const QString &title, QWidget *parent = nullptr);

    // Draws the leading part into its 24-square.
    void setLeading(Paint leading) { m_leading = std::move(leading); }

    void setTrailing(const QString &trailing) { m_trailing = trailing; }
    void setTextColor(ColorFn color) { m_color = std::move(color); }
    void setBackground(ColorFn background) { m_background = std::move(background); }
    void setTitleBold(bool bold) { m_bold = bold; }
    bool isTitleBold() const { return m_bold; }
    QString trailing() const { return m_trailing; }
    // The text colour under the current theme.
    QColor textColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    Paint m_leading;
    QString m_trailing;
    ColorFn m_color;
    ColorFn m_background;
    bool m_bold = false;
};
