/*
 * Builds the registration form. Six labelled inputs are registered in a FormGroup for validation
 * and placed two per row in FieldPairs, followed by a terms checkbox and a Submit button. Submit
 * runs the group's validate() first; if that fails, nothing is shown. If it passes, a snack bar
 * confirms success when the terms box is ticked and asks for agreement when it is not. The pairs
 * sit side by side except on mobile, set at construction and again through setScreenType.
 */
#include "ui/screens/validation_form/validation_form_widget.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/form/field_pairs.h"
#include "ui/widgets/form/form_group.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/surfaces/snack_bar.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Rules;

// The state dropdown's choices, in this order.
QStringList ValidationFormWidget::states()
{
    return {QStringLiteral("California"), QStringLiteral("Florida"), QStringLiteral("New York"),
            QStringLiteral("Texas")};
}

ValidationFormWidget::ValidationFormWidget(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_form(new FormGroup(this))
    , m_pairs(new FieldPairs(screenType != ScreenType::mobile, FormMetrics::kFieldPadding, 0, this))
    , m_terms(new QCheckBox(QStringLiteral("Agree to terms and conditions"), this))
    , m_submit(new QPushButton(QStringLiteral("Submit"), this))
{
    // Every text field goes through this helper, so it is both created and added to the validating
    // group. The dropdown is added by hand below.
    const auto field = [this](const FieldSetup &setup) {
        LabeledTextField *f = LabeledTextField::create(setup, this);
        m_form->add(f);
        return f;
    };
    LabeledTextField *fullName
        = field({.label = QStringLiteral("Full Name"),
                 .rules = {required(QStringLiteral("Please enter your full name"))}});
    LabeledTextField *username
        = field({.label = QStringLiteral("Username"),
                 .rules = {required(QStringLiteral("Please enter a username"))}});
    username->field()->setPrefixIcon(MaterialIcon::icon(QStringLiteral("alternate_email")));
    // Pairs are filled in row order: name with username, email with mobile, then state with zip.
    m_pairs->addPair(fullName, username);
    LabeledTextField *email
        = field({.label = QStringLiteral("Email ID"),
                 .keyboard = Qt::ImhEmailCharactersOnly,
                 .rules = Rules::email(QStringLiteral("Please enter a valid email"))});
    // Mobile uses a dialable keyboard hint with digitsOnly, and its only rule is required.
    LabeledTextField *mobile
        = field({.label = QStringLiteral("Mobile No"),
                 .keyboard = Qt::ImhDialableCharactersOnly,
                 .digitsOnly = true,
                 .rules = {required(QStringLiteral("Please enter your mobile number"))}});
    m_pairs->addPair(email, mobile);
    auto *state = new LabeledDropdown(QStringLiteral("State"), states(), this);
    state->setHint(QStringLiteral("Choose..."));
    state->setRules({required(QStringLiteral("Please select a state"))});
    // Added to the group so validate() checks the dropdown as well as the text fields.
    m_form->add(state);
    LabeledTextField *zip
        = field({.label = QStringLiteral("Zip"),
                 .keyboard = Qt::ImhDigitsOnly,
                 .digitsOnly = true,
                 .rules = {required(QStringLiteral("Please enter your zip code"))}});
    m_pairs->addPair(state, zip);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pairs);
    // The checkbox gets the field padding on all sides so it lines up with the fields above.
    auto *termsRow = new QVBoxLayout();
    termsRow->setContentsMargins(FormMetrics::kFieldPadding, FormMetrics::kFieldPadding,
                                 FormMetrics::kFieldPadding, FormMetrics::kFieldPadding);
    termsRow->addWidget(m_terms);
    column->addLayout(termsRow);
    column->addSpacing(16);
    m_submit->setFixedWidth(FormMetrics::kSubmitWidth);
    column->addWidget(m_submit, 0, Qt::AlignLeading);
    connect(m_submit, &QPushButton::clicked, this, &ValidationFormWidget::submit);
    // Passes the group's focus targets, then the checkbox, then Submit, in that order.
    FormFocus::chain(m_form->focusTargets() << m_terms << m_submit);
}

void ValidationFormWidget::setScreenType(ScreenType screenType)
{
    // Only the pairs change here; the outer column is the same on every screen type.
    m_pairs->setSideBySide(screenType != ScreenType::mobile);
}

void ValidationFormWidget::submit()
{
    // The terms box is checked only after validation passes, so an invalid form shows neither
    // message.
    if (!m_form->validate())
        return;
    SnackBar::showOn(this,
                     m_terms->isChecked()
                         ? QStringLiteral("Form submitted successfully!")
                         : QStringLiteral("You must agree to the terms and conditions"));
}
