#pragma once

#include "core/screen_type.h"

#include <QWidget>

class ThemedLabel;

// A dashboard that only names itself and the screen type of the width it is given: one centred
// line, the prefix followed by "mobile", "tablet" or "desktop", renewed on every resize that
// crosses a limit.
class DashboardPlaceholderScreen : public QWidget
{
    Q_OBJECT

public:
    ScreenType screenType() const { return m_screenType; }
    QString text() const;

protected:
    DashboardPlaceholderScreen(const QString &pageName, const QString &prefix, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;

private:
    void setScreenType(ScreenType screenType);

    QString m_prefix;
    ScreenType m_screenType;
    ThemedLabel *m_label;
};

// The lower-case name of a screen type.
QString screenTypeName(ScreenType screenType);
