/*
 * Builds a contact form whose phone section grows and shrinks at run time, and keeps one FormGroup
 * and one focus chain in step with it. Each phone row is a plain QWidget that holds the field,
 * found again by its object name, plus an add icon and a remove icon. addPhone and removePhone
 * change m_phoneRows, the FormGroup and the column layout together, then call relink. Submit
 * validates the group and shows summary() in a snack bar only when validation succeeds.
 */
#include "ui/screens/nested_form/nested_field_form_widget.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/form/form_group.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/form/labeled_text_area.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/snack_bar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Rules;

namespace {
// Object name given to every phone field, so phones() and relink() can find the field inside its
// row widget.
constexpr const char *kPhoneField = "phoneField";

ThemedLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new ThemedLabel(text, quillary::TextStyleRole::bodyMedium, parent);
    // Plain text keeps the heading from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QToolButton *blueIcon(const QString &icon, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(MaterialIcon::icon(icon, MaterialIcon::Variant::filled, FormMetrics::blue()));
    button->setAutoRaise(true);
    // The button shows only an icon, so the accessible name is what screen readers announce.
    button->setAccessibleName(name);
    return button;
}
} // namespace

NestedFieldFormWidget::NestedFieldFormWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(new FormGroup(this))
    , m_name(
          LabeledTextField::create({.label = QStringLiteral("Name"),
                                    .hint = QStringLiteral("Enter your Name..."),
                                    .rules = {required(QStringLiteral("Please enter your name"))}},
                                   this))
    , m_email(LabeledTextField::create(
          {.label = QStringLiteral("Email"),
           .hint = QStringLiteral("Enter your Email..."),
           .keyboard = Qt::ImhEmailCharactersOnly,
           .rules
           = {containsAll({QStringLiteral("@")}, QStringLiteral("Please enter a valid email"))}},
          this))
    , m_phoneColumn(new QVBoxLayout())
    , m_gender(new QButtonGroup(this))
    , m_message(new LabeledTextArea(QStringLiteral("Message"), 4, this))
    , m_submit(new QPushButton(QStringLiteral("Submit"), this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(FormMetrics::kPairGap);
    m_form->add(m_name);
    m_form->add(m_email);
    column->addWidget(m_name);
    column->addWidget(m_email);

    auto *phones = new QVBoxLayout();
    phones->setSpacing(8);
    phones->addWidget(heading(QStringLiteral("Phone no"), this));
    m_phoneColumn->setSpacing(8);
    phones->addLayout(m_phoneColumn);
    column->addLayout(phones);
    // The form opens with two phone fields, and each addPhone call already relinks the focus
    // chain.
    addPhone();
    addPhone();

    auto *genderRow = new QHBoxLayout();
    genderRow->addWidget(heading(QStringLiteral("Gender"), this));
    for (const QString &g : {QStringLiteral("Male"), QStringLiteral("Female")}) {
        auto *radio = new QRadioButton(g, this);
        m_gender->addButton(radio);
        genderRow->addWidget(radio);
    }
    genderRow->addStretch(1);
    // Male, the first radio, starts checked, so gender() has a checked button to read from the
    // start.
    m_gender->buttons().constFirst()->setChecked(true);
    column->addLayout(genderRow);

    m_message->setHint(QStringLiteral("Type text..."));
    m_message->setRules({required(QStringLiteral("Please enter a message"))});
    m_form->add(m_message);
    column->addWidget(m_message);
    // No layout spacing is added beside the spacer, but kPairGap is still added before Submit, so
    // the gap above Submit comes to 24 in all.
    column->addSpacing(24 - FormMetrics::kPairGap);
    column->addWidget(m_submit, 0, Qt::AlignLeading);
    connect(m_submit, &QPushButton::clicked, this, &NestedFieldFormWidget::submit);
    // Relinked once more because the radios were created after the two addPhone calls had linked
    // the chain.
    relink();
}

QList<LabeledTextField *> NestedFieldFormWidget::phones() const
{
    QList<LabeledTextField *> out;
    // Rows are kept in screen order, so the list runs from top to bottom.
    for (QWidget *row : m_phoneRows)
        out << row->findChild<LabeledTextField *>(QLatin1String(kPhoneField));
    return out;
}

QString NestedFieldFormWidget::gender() const
{
    // Returns the text of whichever radio is checked, e.g. "Female" after setGender("Female").
    return m_gender->checkedButton()->text();
}

void NestedFieldFormWidget::setGender(const QString &gender)
{
    // Matching is exact and case-sensitive; each button is set checked when its text matches and
    // unchecked otherwise.
    for (QAbstractButton *button : m_gender->buttons())
        button->setChecked(button->text() == gender);
}

LabeledTextField *NestedFieldFormWidget::addPhone()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    LabeledTextField *field = LabeledTextField::create(
        {.label = QStringLiteral("Phone no"),
         .hint = QStringLiteral("Enter your phone no..."),
         .keyboard = Qt::ImhDialableCharactersOnly,
         .digitsOnly = true,
         .rules = {required(QStringLiteral("Please enter a phone number"))}},
        row);
    field->setObjectName(QLatin1String(kPhoneField));
    field->label()->hide(); // the "Phone no" heading above all of them labels them
    QToolButton *add = blueIcon(QStringLiteral("add_circle"), QStringLiteral("Add phone"), row);
    QToolButton *remove
        = blueIcon(QStringLiteral("remove_circle"), QStringLiteral("Remove phone"), row);
    layout->addWidget(field, 1);
    layout->addWidget(add, 0, Qt::AlignTop);
    layout->addWidget(remove, 0, Qt::AlignTop);
    // Every add icon appends the new row at the bottom, not below its own row.
    connect(add, &QToolButton::clicked, this, &NestedFieldFormWidget::addPhone);
    // The lambda holds the field, whose parent is the row, so removePhone can find which row to
    // drop.
    connect(remove, &QToolButton::clicked, this, [this, field] { removePhone(field); });
    m_form->add(field);
    m_phoneRows << row;
    m_phoneColumn->addWidget(row);
    // Shows the new row at once, so it appears in the same pass when the form is already visible.
    row->show();
    relink();
    return field;
}

bool NestedFieldFormWidget::removePhone(LabeledTextField *field)
{
    QWidget *row = field->parentWidget();
    // Refuses when only one row is left, and when the row is no longer tracked, e.g. on a second
    // click of a remove icon whose row is already waiting to be deleted.
    if (m_phoneRows.size() <= 1 || !m_phoneRows.contains(row))
        return false;
    m_phoneRows.removeAll(row);
    // The field leaves the FormGroup right away, so the group no longer holds it.
    m_form->remove(field);
    // Hidden at once because the deletion itself is deferred.
    row->hide();
    m_phoneColumn->removeWidget(row);
    row->deleteLater(); // after the click on its own remove icon has returned
    relink();
    return true;
}

void NestedFieldFormWidget::relink()
{
    // Tab order: name, e-mail, then for each phone row its line edit followed by its add and
    // remove icons, then the gender radios, the message and Submit.
    QList<QWidget *> order {m_name->lineEdit(), m_email->lineEdit()};
    for (QWidget *row : std::as_const(m_phoneRows)) {
        order << row->findChild<LabeledTextField *>(QLatin1String(kPhoneField))->lineEdit();
        for (QToolButton *button : row->findChildren<QToolButton *>())
            order << button;
    }
    for (QAbstractButton *radio : m_gender->buttons())
        order << radio;
    order << m_message->focusTarget() << m_submit;
    FormFocus::chain(order);
}

QString NestedFieldFormWidget::summary() const
{
    QStringList numbers;
    for (LabeledTextField *phone : phones())
        numbers << phone->text();
    // With two phones the result reads like "Submitted: Name: A, Email: a@b, Phones: [123, 456],
    // Gender: Male".
    return QStringLiteral("Submitted: Name: ") + m_name->text() + QStringLiteral(", Email: ")
        + m_email->text() + QStringLiteral(", Phones: [") + numbers.join(QStringLiteral(", "))
        + QStringLiteral("], Gender: ") + gender();
}

void NestedFieldFormWidget::submit()
{
    // Nothing is shown when validation fails. The group holds the name, the e-mail, each phone
    // field and the message, but never the radios.
    if (!m_form->validate())
        return;
    SnackBar::showOn(this, summary());
}
