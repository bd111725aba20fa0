#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#ifndef Q_MOC_RUN
#include "theme/data/edge_padding.h"
#endif

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

// A Material list row: leading element, a title over a subtitle, a trailing element. It takes
// its padding, gaps and heights from the theme's list-tile theme unless given its own padding,
// shows hover and press layers when it has a tap action, and greys out when disabled.
class ListTile : public QWidget
{
    Q_OBJECT

public:
    explicit ListTile(QWidget *parent = nullptr);

    // Each slot holds at most one widget; passing another replaces (and deletes) the old one.
    void setLeading(QWidget *widget);
    void setTitle(QWidget *widget);
    void setSubtitle(QWidget *widget);
    void setTrailing(QWidget *widget);
    QWidget *leading() const { return m_leading; }
    QWidget *title() const { return m_title; }
    QWidget *subtitle() const { return m_subtitle; }
    QWidget *trailing() const { return m_trailing; }

#ifndef Q_MOC_RUN
    // None: the theme's padding.
    void setContentPadding(std::optional<quillary::EdgePadding> padding);
#endif
    // None: not dense.
    void setDense(std::optional<bool> dense);
    bool isDense() const
    {
        return m_dense.value_or(false);
    }

    // Called on a click, Space or Enter while enabled; none makes the row inert.
    void setOnTap(std::function<void()> onTap);
    bool isTappable() const
    {
        return bool(m_onTap);
    }
    // What a tap does (tests and keyboard use this too).
    void tap();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();
    void replace(QWidget *&slot, QWidget *widget, QBoxLayout *layout, int index);

    QHBoxLayout *m_row;
    QVBoxLayout *m_texts;
    QWidget *m_leading = nullptr;
    QWidget *m_title = nullptr;
    QWidget *m_subtitle = nullptr;
    QWidget *m_trailing = nullptr;
#ifndef Q_MOC_RUN
    std::optional<quillary::EdgePadding> m_padding;
#endif
    std::optional<bool> m_dense;
    std::function<void()> m_onTap;
    bool m_hovered = false;
    bool m_pressed = false;
};
