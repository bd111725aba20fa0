#pragma once

#include "ui/screens/common/showcase_screen.h"

class ShowcaseMaterial;

// "Material Widget": every Material component sample under the current theme, in one long column
// of sections below the title line (reached through the search field).
class MaterialWidgetScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit MaterialWidgetScreen(QWidget *parent = nullptr);

    ShowcaseMaterial *showcase() const { return m_showcase; }

private:
    ShowcaseMaterial *m_showcase;
};
