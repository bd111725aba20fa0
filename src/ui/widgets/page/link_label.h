#pragma once

#include "ui/widgets/material/themed_label.h"

#include <functional>

// A label that acts like a link: a left click, Return, Enter or Space (it takes Tab focus) runs
// its action. For assistive technology it is a link named by its text whose press action does
// what a click does.
class LinkLabel : public ThemedLabel
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    LinkLabel(const QString &text, quillary::TextStyleRole role, std::function<void()> onActivate,
              QWidget *parent = nullptr);
#endif

    // Runs the link's action, as a click does.
    void activate();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_onActivate;
};
