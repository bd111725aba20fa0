#pragma once

#include "ui/style/value_animator.h"

#include <QColor>
#include <QWidget>
#include <optional>

// A small rounded swatch. The chooser view (adaptive response and scaffold base choosers) is
// 16 wider than the toggle-button theme's minimum width and as high as its minimum height
// (61x35 when the theme sets none) and holds an icon; the colour-role view (54x34 by default)
// shows the palette icon, or the texture icon for a default value. Fill changes animate.
class ColorSchemeBox : public QWidget
{
    Q_OBJECT

public:
    enum class View { chooser, colorRole };

    explicit ColorSchemeBox(View view, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // None: black or white at 80 % by the fill's brightness (chooser view), onSurface otherwise.
    void setIconColor(std::optional<QColor> color);
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }
    void setBorderColor(const QColor &color);
    QColor borderColor() const { return m_border; }
    void setIsDefault(bool isDefault);
    bool isDefault() const { return m_isDefault; }
    // The icon shown in the chooser view instead of the palette icon (empty: none).
    void setIconName(const QString &name);
    QString iconName() const { return m_iconName; }
    // The glyph painted now.
    QString shownIconName() const;
    QColor shownIconColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    View m_view;
    bool m_selected = false;
    std::optional<QColor> m_iconColor;
    QColor m_background = Qt::transparent;
    QColor m_previousBackground = Qt::transparent;
    QColor m_border = Qt::transparent;
    bool m_isDefault = false;
    QString m_iconName;
    ValueAnimator m_fade;
};
