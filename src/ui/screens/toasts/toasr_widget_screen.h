#pragma once

#include "ui/screens/common/showcase_screen.h"

class ToastPreview;

// Name fixed by the route table ("ToasrWidgetRoute"): the class and file keep that spelling.
// "Toast Widget": three cards of toast pictures ("Simple Toast", "Light Background Toast",
// "Blur background tost"), one per style; tapping a picture shows that toast through the
// application's toast service.
class ToasrWidgetScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit ToasrWidgetScreen(QWidget *parent = nullptr);

    static QString toastText();
    QList<ToastPreview *> previews() const;
};
