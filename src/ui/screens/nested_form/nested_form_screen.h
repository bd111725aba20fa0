#pragma once

#include "ui/screens/common/showcase_screen.h"

class NestedFieldFormWidget;
class NestedFormWidget;

// "Nested Form": repeatable user rows, then a form with repeatable phone fields.
class NestedFormScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit NestedFormScreen(QWidget *parent = nullptr);

    NestedFormWidget *users() const { return m_users; }
    NestedFieldFormWidget *contact() const { return m_contact; }

private:
    NestedFormWidget *m_users;
    NestedFieldFormWidget *m_contact;
};
