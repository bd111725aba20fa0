#pragma once

#include <QLabel>

#ifndef Q_MOC_RUN
#include "theme_enums.h"
#endif

// A label in one of the theme's text styles; it follows theme changes.
class ThemedLabel : public QLabel
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    explicit ThemedLabel(const QString &text, quillary::TextStyleRole role,
                         QWidget *parent = nullptr);
#endif

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();
    void alignToReadingDirection();

    int m_role;
};
