#pragma once

#include "ui/widgets/auth/auth_page_frame.h"

// The two-step verification page: the code form in its mobile, tablet or desktop layout.
class TwoStepScreen : public AuthPageFrame
{
    Q_OBJECT

public:
    explicit TwoStepScreen(QWidget *parent = nullptr);
};
