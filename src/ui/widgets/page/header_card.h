#pragma once

#include "ui/style/value_animator.h"

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QVBoxLayout;
class QHBoxLayout;

namespace quillary {
struct ThemeData;
}

// The card of almost every content section: an optional header row (title, subtitle, trailing
// element) over a body. Its colour, corner radius and outline follow the installed theme: a card
// that would not stand out from the page background gets a thin outline. Replacing the body grows
// or shrinks the card in place over 200 ms. Assistive technology sees a grouping named by the
// title, and the title as a heading.
class HeaderCard : public QWidget
{
    Q_OBJECT

public:
    explicit HeaderCard(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setTitleWidget(QWidget *title);
    // The title (a heading for assistive technology when it is a text), null without one.
    QWidget *titleWidget() const { return m_titleWidget; }
    void setSubtitle(const QString &subtitle);
    void setTrailing(QWidget *trailing);
    // Outer margin around the card (none by default).
    void setMargin(const QMargins &margin);
    // Card colour; without one it comes from the theme.
    void setColor(std::optional<QColor> color);
    void setElevation(qreal elevation);
    // The body. A body replacing another resizes the card over 200 ms; the old one is deleted.
    void setChild(QWidget *child);
    QWidget *child() const { return m_child; }

    bool hasHeader() const;

    // What the card paints with under `theme` (exposed for the layout rules' tests).
    QColor cardColor(const quillary::ThemeData &theme) const;
    static QColor headerColor(const quillary::ThemeData &theme);
    static qreal cornerRadius(const quillary::ThemeData &theme);
    bool hasOutline(const quillary::ThemeData &theme) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyTheme();
    void updateHeaderVisibility();
    void layoutBody();
    QRect surfaceRect() const;
    int shadowRoom() const;

    QMargins m_margin;
    std::optional<QColor> m_color;
    qreal m_elevation = 2;
    QWidget *m_header = nullptr;
    QHBoxLayout *m_headerLayout = nullptr;
    QWidget *m_titleWidget = nullptr;
    QLabel *m_subtitle = nullptr;
    QPointer<QWidget> m_trailing;
    QWidget *m_bodyHost = nullptr;
    QPointer<QWidget> m_child;
    QVBoxLayout *m_column = nullptr;
    // Body height during a size transition (from the old body's height to the new one's).
    ValueAnimator m_bodyHeight;
    bool m_bodyAnimating = false;
    QColor m_headerFrom;
    QColor m_headerTo;
    ValueAnimator m_headerFade;
};
