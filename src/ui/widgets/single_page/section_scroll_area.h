#pragma once

#include "ui/style/value_animator.h"

#include <QEasingCurve>
#include <QHash>
#include <QScrollArea>

class QVBoxLayout;

// The scrolling column of a long single page: full-width sections one below the other, some of
// them marked by an anchor name. Scrolling to an anchor brings its section to the top of the view
// (as far as the page reaches) smoothly, over one second with an ease-in-out curve.
class SectionScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit SectionScrollArea(QWidget *parent = nullptr);

    void addSection(QWidget *section, const QString &anchor = QString());
    // Space between sections.
    void setSectionSpacing(int spacing);
    QWidget *section(const QString &anchor) const { return m_anchors.value(anchor); }

    void scrollToAnchor(const QString &anchor);
    // Where the scroll bar ends up for an anchor (clamped to the page's reach); -1 when unknown.
    int targetFor(const QString &anchor) const;
    bool isScrolling() const;

    static constexpr int kScrollMs = 1000;
    static QEasingCurve easeInOut();

private:
    QWidget *m_page;
    QVBoxLayout *m_column;
    QHash<QString, QWidget *> m_anchors;
    // Progress of the current scroll, 0 to 1, eased by easeInOut() into the scroll bar's value.
    ValueAnimator m_progress;
    int m_from = 0;
    int m_to = 0;
};
