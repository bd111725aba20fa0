// The wizard: "Next" checks the current step only, the step bar moves freely, "Previous" goes
// back, texts survive moving between steps, and "Finish" reports success only when every step
// is complete (otherwise it shows the first incomplete step).

#include "tests/ui/screens/form_screen_support.h"
#include "ui/screens/wizard_form/wizard_form_screen.h"
#include "ui/screens/wizard_form/wizard_form_widget.h"
#include "ui/widgets/form/check_field.h"
#include "ui/widgets/form/form_group.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/form/step_bar.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Each test starts with the wizard screen opened at 1300 by 900; screen and wizard stay set for
// the test's whole run.
class Wizard : public FormScreenTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs before open() is called.
        FormScreenTest::SetUp();
        screen = open<WizardFormScreen>(QSize(1300, 900));
        wizard = screen->wizard();
    }

    // Fills every text field of a step (and the card type on the bank step).
    void fillStep(int step)
    {
        // setText fills fields directly, without typing, so steps that are not shown can be filled
        // without moving the wizard.
        for (FormField *field : wizard->stepForm(step)->fields()) {
            if (auto *text = qobject_cast<LabeledTextField *>(field))
                text->setText(QStringLiteral("x1")); // also on steps not shown
        }
        // Step 2 is the only step with a card type to choose, and its dropdown is not among the
        // text fields filled above.
        if (step == 2)
            wizard->cardType()->select(QStringLiteral("Visa"));
    }

    WizardFormScreen *screen = nullptr;
    WizardFormWidget *wizard = nullptr;
};

TEST_F(Wizard, NextChecksOnlyTheCurrentStep)
{
    EXPECT_FALSE(wizard->previousButton()->isVisible());
    EXPECT_EQ(wizard->nextButton()->text(), QStringLiteral("Next"));
    wizard->nextButton()->click();
    // An empty step 0 keeps the wizard on step 0, with eight invalid fields. Step 1 staying free
    // of errors shows that Next validated only the current step.
    EXPECT_EQ(wizard->currentStep(), 0);
    const QList<FormField *> invalid = wizard->stepForm(0)->invalidFields();
    ASSERT_EQ(invalid.size(), 8);
    EXPECT_EQ(invalid.first()->errorText(), QStringLiteral("This field is required"));
    EXPECT_TRUE(wizard->stepForm(1)->invalidFields().isEmpty());

    fillStep(0);
    wizard->nextButton()->click();
    EXPECT_EQ(wizard->currentStep(), 1);
    EXPECT_TRUE(wizard->previousButton()->isVisible());
}

TEST_F(Wizard, TheCardTypeMustBeChosen)
{
    wizard->setCurrentStep(2);
    fillStep(2);
    // Index -1 clears the "Visa" that fillStep chose, so the card type is the only thing missing
    // on the step.
    wizard->cardType()->comboBox()->setCurrentIndex(-1);
    wizard->nextButton()->click();
    EXPECT_EQ(wizard->currentStep(), 2);
    EXPECT_EQ(wizard->cardType()->errorText(), QStringLiteral("Please select a card type"));
}

TEST_F(Wizard, TheStepBarAndPreviousMoveWithoutCheckingAndTextsStay)
{
    type(fieldIn(screen, QStringLiteral("Seller Name")), QStringLiteral("Ada"));
    // Jumping from step 0 straight to step 3 with the step bar checks nothing. Step 3 is the last
    // step, so the button reads "Finish".
    wizard->stepBar()->chips().at(3)->click();
    EXPECT_EQ(wizard->currentStep(), 3);
    EXPECT_EQ(wizard->nextButton()->text(), QStringLiteral("Finish"));
    EXPECT_TRUE(wizard->stepForm(0)->invalidFields().isEmpty());
    wizard->previousButton()->click();
    EXPECT_EQ(wizard->currentStep(), 2);
    wizard->stepBar()->chips().at(0)->click();
    // Going back to step 0 through the step bar shows the typed text was kept.
    EXPECT_EQ(fieldIn(screen, QStringLiteral("Seller Name"))->text(), QStringLiteral("Ada"));
}

TEST_F(Wizard, FinishOverEmptyStepsShowsTheFirstIncompleteStep)
{
    wizard->stepBar()->chips().at(3)->click();
    // Finish over empty steps first reports the unchecked terms and stays on step 3.
    wizard->nextButton()->click();
    EXPECT_EQ(wizard->terms()->errorText(), QStringLiteral("You must agree to the terms"));
    EXPECT_EQ(wizard->currentStep(), 3);

    wizard->terms()->setChecked(true);
    EXPECT_TRUE(wizard->terms()->errorText().isEmpty());
    fillStep(0);
    // With the terms checked and step 0 filled, Finish moves to step 1, marks its fields invalid
    // and shows no snack.
    wizard->nextButton()->click(); // Finish
    EXPECT_EQ(wizard->currentStep(), 1) << "step 0 is complete, step 1 is the first that is not";
    EXPECT_EQ(snack(), QString());
    EXPECT_FALSE(wizard->stepForm(1)->invalidFields().isEmpty());
}

TEST_F(Wizard, FinishWithEveryStepCompleteReportsSuccessAndStays)
{
    // Steps 0 to 2 hold the text fields and the card type; step 3 holds only the terms box checked
    // below.
    for (int step = 0; step < 3; ++step)
        fillStep(step);
    wizard->setCurrentStep(3);
    wizard->terms()->setChecked(true);
    wizard->nextButton()->click();
    EXPECT_EQ(snack(), QStringLiteral("Form submitted successfully!"));
    // After a successful Finish the wizard stays on step 3 and the terms stay checked; nothing is
    // reset.
    EXPECT_EQ(wizard->currentStep(), 3);
    EXPECT_TRUE(wizard->terms()->isChecked());
}

TEST_F(Wizard, TheStepBarFlowsOnMobile)
{
    // At desktop width the step bar does not flow; it starts flowing at 390 wide.
    EXPECT_FALSE(wizard->stepBar()->isFlowing());
    resizeWindow(QSize(390, 844));
    EXPECT_TRUE(wizard->stepBar()->isFlowing());
}

} // namespace
