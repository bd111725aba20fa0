#pragma once

#include "core/screen_type.h"

#include <QWidget>

class FieldPairs;
class FormGroup;
class QCheckBox;
class QPushButton;

// The registration-style form of the validation page: name, username, e-mail, mobile number,
// state and zip in pairs (stacked on mobile), the terms box and "Submit". Submitting checks
// every field; when all pass it reports success only if the terms were accepted.
class ValidationFormWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ValidationFormWidget(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);
    FormGroup *form() const { return m_form; }
    QCheckBox *terms() const { return m_terms; }
    QPushButton *submitButton() const { return m_submit; }
    void submit();

    static QStringList states();

private:
    FormGroup *m_form;
    FieldPairs *m_pairs;
    QCheckBox *m_terms;
    QPushButton *m_submit;
};
