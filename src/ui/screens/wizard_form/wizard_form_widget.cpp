/*
 * Builds a four-step seller registration wizard whose steps are pages of a stacked widget, each
 * with its own FormGroup of validated fields. The first three steps are generated from kStepFields
 * and laid out two per row by a FieldPairs that stacks them on mobile. The last step holds only
 * the terms check box. setCurrentStep keeps the step bar, the shown page and the control row in
 * agreement, and next() validates before it moves or finishes.
 */
#include "ui/screens/wizard_form/wizard_form_widget.h"

#include "ui/style/material_kind.h"
#include "ui/widgets/form/check_field.h"
#include "ui/widgets/form/field_pairs.h"
#include "ui/widgets/form/form_group.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/form/step_bar.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/surfaces/snack_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

namespace {

// One generated field: its label and placeholder hint as UTF-8 text. An empty hint gives an empty
// placeholder.
struct StepField
{
    const char *label;
    const char *hint;
};

// The text fields of the first three steps, in pairs; a null label is the card type drop-down.
const QList<QList<StepField>> kStepFields = {
    {{"Seller Name", "Enter your name"},
     {"Mobile No.", "Enter your number"},
     {"Address 1", "Enter Your address"},
     {"Address 2", "Enter Work address"},
     {"Company Name", "Enter your company name"},
     {"Live Market A/C", "Enter A/C number"},
     {"Product Category", ""},
     {"Product Sub Category", ""}},
    {{"PAN Card", "Enter pancard number"},
     {"VAT/TIN No.", "Enter tin number"},
     {"CST No.", "Enter cst number"},
     {"Service Tax No.", "Service tax number"},
     {"Company UIN", "Enter uin pin"},
     {"Declaration", ""}},
    {{"Name on Card", "Enter card name"},
     {nullptr, nullptr},
     {"Credit Card Number", "Enter credit card number"},
     {"Card Verification Number", "Enter verification number"},
     {"Expiration Date", "DD/MM/YYYY"}},
};

} // namespace

// One label per step, in order, so the list has kSteps entries for the StepBar.
QStringList WizardFormWidget::stepLabels()
{
    return {QStringLiteral("Seller Details"), QStringLiteral("Company Document"),
            QStringLiteral("Bank Details"), QStringLiteral("Confirm Details")};
}

WizardFormWidget::WizardFormWidget(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_bar(new StepBar(stepLabels(), screenType == ScreenType::mobile, this))
    , m_pages(new QStackedWidget(this))
    , m_previous(new QPushButton(QStringLiteral("Previous"), this))
    , m_next(new QPushButton(this))
{
    // Each FormGroup is appended before its page is built, because the builders add fields to
    // m_forms.at(step).
    for (int step = 0; step < kSteps; ++step) {
        m_forms << new FormGroup(this);
        m_pages->addWidget(step < kSteps - 1 ? buildTextStep(step) : buildTermsStep());
    }
    // Called after the loop, so m_pairs already holds the FieldPairs of every step it has to
    // switch.
    setScreenType(screenType);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);
    column->addWidget(m_bar);
    column->addWidget(m_pages);
    auto *controls = new QHBoxLayout();
    controls->setSpacing(12);
    controls->addStretch(1);
    Material::setButtonKind(m_previous, Material::ButtonKind::text);
    controls->addWidget(m_previous);
    controls->addWidget(m_next);
    column->addLayout(controls);

    connect(m_bar, &StepBar::stepClicked, this, &WizardFormWidget::setCurrentStep);
    connect(m_next, &QPushButton::clicked, this, &WizardFormWidget::next);
    connect(m_previous, &QPushButton::clicked, this, &WizardFormWidget::previous);
    // Shows the first page, hides Previous and labels the other button "Next".
    setCurrentStep(0);

    // Tab order top to bottom: the step bar, the fields (of the step shown), the controls.
    QList<QWidget *> order;
    for (StepChip *chip : m_bar->chips())
        order << chip;
    for (FormGroup *form : std::as_const(m_forms))
        order << form->focusTargets();
    FormFocus::chain(order << m_previous << m_next);
}

QWidget *WizardFormWidget::buildTextStep(int step)
{
    // Created without a parent; addWidget in the constructor reparents it into the stacked widget.
    auto *pairs = new FieldPairs(true, FormMetrics::kFieldPadding, FormMetrics::kPairGap);
    m_pairs << pairs;
    const QList<StepField> &fields = kStepFields.at(step);
    // Every generated field is required. The null-label entry makes the card type drop-down and
    // keeps it in m_cardType, so that pointer is set only once step 2 has been built, which the
    // constructor does.
    const auto build = [&](const StepField &f) -> FormField * {
        if (!f.label) {
            m_cardType = new LabeledDropdown(QStringLiteral("Card Type"),
                                             {QStringLiteral("Visa"), QStringLiteral("Mastercard"),
                                              QStringLiteral("American Express")});
            CatalogueName::setName(m_cardType->comboBox(), QStringLiteral("a11y.forms.cardType"));
            m_cardType->setHint(QStringLiteral("--Please Select--"));
            m_cardType->setRules({Rules::required(QStringLiteral("Please select a card type"))});
            return m_cardType;
        }
        return LabeledTextField::create(
            {.label = QString::fromUtf8(f.label),
             .hint = QString::fromUtf8(f.hint),
             .rules = {Rules::required(QStringLiteral("This field is required"))}});
    };
    // Fields go two per row in table order, and an odd one out fills a row alone. Step 2's five
    // entries give (Name on Card, Card Type), (Credit Card Number, Card Verification Number), then
    // Expiration Date alone.
    for (int i = 0; i < fields.size(); i += 2) {
        FormField *first = build(fields.at(i));
        m_forms.at(step)->add(first);
        if (i + 1 < fields.size()) {
            FormField *second = build(fields.at(i + 1));
            m_forms.at(step)->add(second);
            pairs->addPair(first, second);
        } else {
            pairs->addFull(first);
        }
    }
    return pairs;
}

QWidget *WizardFormWidget::buildTermsStep()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    m_terms = new CheckField(QStringLiteral("By proceeding, you agree to Terms and privacy"),
                             QStringLiteral("You must agree to the terms"), page);
    // The terms box is the only field in the last step's form.
    m_forms.at(kSteps - 1)->add(m_terms);
    column->addWidget(m_terms);
    // The stretch keeps the check box at the top of the page.
    column->addStretch(1);
    return page;
}

void WizardFormWidget::setScreenType(ScreenType screenType)
{
    // Mobile lets the step bar flow and stacks each pair; any other type puts the pairs side by
    // side.
    m_bar->setFlowing(screenType == ScreenType::mobile);
    for (FieldPairs *pairs : std::as_const(m_pairs))
        pairs->setSideBySide(screenType != ScreenType::mobile);
}

void WizardFormWidget::setCurrentStep(int step)
{
    // Clamping keeps any request in range: 7 gives 3, -1 gives 0. The step bar calls this
    // directly, so jumping between steps skips validation.
    m_current = std::clamp(step, 0, kSteps - 1);
    m_bar->setCurrent(m_current);
    m_pages->setCurrentIndex(m_current);
    m_previous->setVisible(m_current > 0);
    m_next->setText(m_current == kSteps - 1 ? QStringLiteral("Finish") : QStringLiteral("Next"));
}

void WizardFormWidget::next()
{
    // The current step must pass before moving; its own validate() shows its errors.
    if (!m_forms.at(m_current)->validate())
        return;
    if (m_current < kSteps - 1) {
        setCurrentStep(m_current + 1);
        return;
    }
    // Finishing needs every step complete: check them all and show the first that is not.
    int firstInvalid = -1;
    // Every earlier step is validated, not only up to the first failure, so each incomplete step
    // shows its errors; only the lowest failing index is kept. With steps 1 and 2 invalid, step 1
    // is shown.
    for (int step = 0; step < kSteps - 1; ++step) {
        if (!m_forms.at(step)->validate() && firstInvalid < 0)
            firstInvalid = step;
    }
    if (firstInvalid >= 0) {
        setCurrentStep(firstInvalid);
        m_forms.at(firstInvalid)->validate(); // focus its first invalid field, now shown
        return;
    }
    SnackBar::showOn(this, QStringLiteral("Form submitted successfully!"));
}

void WizardFormWidget::previous()
{
    // Going back never validates.
    if (m_current > 0)
        setCurrentStep(m_current - 1);
}
