#pragma once

#include "ui/screens/common/showcase_screen.h"

class QPushButton;

// "ModelWidget": the bottom sheet samples drawn in place, buttons that show them as a persistent
// sheet of the page and as a modal sheet, and the snack bar and banner buttons.
class ModelWidgetScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit ModelWidgetScreen(QWidget *parent = nullptr);

    QPushButton *showSheetButton() const { return m_showSheet; }
    QPushButton *showModalSheetButton() const { return m_showModalSheet; }

private:
    QPushButton *m_showSheet;
    QPushButton *m_showModalSheet;
};
