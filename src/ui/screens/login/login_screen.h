#pragma once

#include "ui/widgets/auth/auth_page_frame.h"

// The sign-in page: the login form in its mobile, tablet or desktop layout.
class LoginScreen : public AuthPageFrame
{
    Q_OBJECT

public:
    explicit LoginScreen(QWidget *parent = nullptr);
};
