#pragma once

#include "ui/screens/landing/landing_section.h"

class RowOrColumnMultiChild;

// "Get in Touch with Our Team": the contact details beside (wide) or above the message form.
class LandingContact : public LandingSection
{
    Q_OBJECT

public:
    explicit LandingContact(QWidget *parent = nullptr);
};
