#pragma once

#include "ui/widgets/auth/auth_page_frame.h"

// The forgotten-password page: the reset request form in its mobile, tablet or desktop layout.
class ForgetPasswordScreen : public AuthPageFrame
{
    Q_OBJECT

public:
    explicit ForgetPasswordScreen(QWidget *parent = nullptr);
};
