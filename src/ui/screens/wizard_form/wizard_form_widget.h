#pragma once

#include "core/screen_type.h"

#include <QList>
#include <QWidget>

class CheckField;
class FieldPairs;
class FormGroup;
class LabeledDropdown;
class QPushButton;
class QStackedWidget;
class StepBar;

// The four-step seller registration wizard: the step bar, the current step's form and the
// control row ("Previous", then "Next" or "Finish"). "Next" checks the current step only;
// "Finish" checks the last step and then every earlier one, and shows the first step that is
// not complete instead of reporting success over empty steps. The step bar moves to any step
// at once. What is typed survives moving between steps.
class WizardFormWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSteps = 4;

    explicit WizardFormWidget(ScreenType screenType, QWidget *parent = nullptr);

    void setScreenType(ScreenType screenType);
    int currentStep() const { return m_current; }
    void setCurrentStep(int step);
    FormGroup *stepForm(int step) const { return m_forms.at(step); }
    StepBar *stepBar() const { return m_bar; }
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }
    LabeledDropdown *cardType() const { return m_cardType; }
    CheckField *terms() const { return m_terms; }

    // What "Next" / "Finish" and "Previous" do.
    void next();
    void previous();

    static QStringList stepLabels();

private:
    QWidget *buildTextStep(int step);
    QWidget *buildTermsStep();

    StepBar *m_bar;
    QStackedWidget *m_pages;
    QList<FormGroup *> m_forms;
    QList<FieldPairs *> m_pairs;
    LabeledDropdown *m_cardType = nullptr;
    CheckField *m_terms = nullptr;
    QPushButton *m_previous;
    QPushButton *m_next;
    int m_current = 0;
};
