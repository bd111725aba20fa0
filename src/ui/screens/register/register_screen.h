#pragma once

#include "ui/widgets/auth/auth_page_frame.h"

// The registration page: the sign-up form in its mobile, tablet or desktop layout.
class RegisterScreen : public AuthPageFrame
{
    Q_OBJECT

public:
    explicit RegisterScreen(QWidget *parent = nullptr);
};
