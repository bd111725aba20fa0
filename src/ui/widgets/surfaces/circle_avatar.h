#pragma once

#include <QWidget>

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#endif

// A round avatar with initials: the primary container colour with its on-colour unless given
// scheme roles of its own, the initials in a title style scaled to the radius.
class CircleAvatar : public QWidget
{
    Q_OBJECT

public:
    explicit CircleAvatar(const QString &initials, qreal radius = 20, QWidget *parent = nullptr);

#ifndef Q_MOC_RUN
    // Background and foreground from these scheme roles.
    void setColors(quillary::SchemeColor background, quillary::SchemeColor foreground);
#endif
    QString initials() const
    {
        return m_initials;
    }
    qreal radius() const
    {
        return m_radius;
    }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_initials;
    qreal m_radius;
    int m_background = -1;
    int m_foreground = -1;
};
