#pragma once

#include "ui/screens/common/showcase_screen.h"

class FaqWidget;
class FloatingActionButton;

// The FAQ page inside the dashboard frame: "Frequently Asked Questions" over the questions, with
// a settings button floating at the page's bottom end (it does nothing).
class FaqScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit FaqScreen(QWidget *parent = nullptr);

    FaqWidget *faq() const { return m_faq; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButton();

    FaqWidget *m_faq;
    FloatingActionButton *m_button;
};
