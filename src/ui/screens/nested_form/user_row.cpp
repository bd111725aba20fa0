/*
 * Builds one user entry: three labelled fields in a box whose direction flips between stacked and
 * side by side, plus an optional remove icon. The fields are registered with a FormGroup owned by
 * the caller. The row never removes itself; it emits removeRequested and leaves the choice to its
 * owner.
 */
#include "ui/screens/nested_form/user_row.h"

#include "ui/style/material_icon.h"
#include "ui/widgets/form/form_group.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

UserRow::UserRow(bool removable, bool sideBySide, FormGroup *form, QWidget *parent)
    : QWidget(parent)
    , m_fields(new QBoxLayout(QBoxLayout::TopToBottom))
{
    // Each field joins the shared form group and the box with stretch 1, so side by side the three
    // fields share the width equally.
    const auto make = [&](const char *label, Qt::InputMethodHints keyboard, FieldRule rule) {
        LabeledTextField *f = LabeledTextField::create(
            {.label = QString::fromLatin1(label), .keyboard = keyboard, .rules = {rule}}, this);
        f->setLabelGap(FormMetrics::kCompactLabelGap);
        form->add(f);
        m_fields->addWidget(f, 1);
        return f;
    };
    // One message is shared by both name rules.
    const QString required = QStringLiteral("Required");
    m_first = make("First Name", Qt::ImhNone, Rules::required(required));
    m_last = make("Last Name", Qt::ImhNone, Rules::required(required));
    m_email = make("Email", Qt::ImhEmailCharactersOnly,
                   Rules::containsAll({QStringLiteral("@")}, QStringLiteral("Invalid email")));
    m_fields->setSpacing(8);
    setSideBySide(sideBySide);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // m_fields has no parent until here, where it is placed inside this row's layout next to the
    // remove icon.
    row->addLayout(m_fields, 1);
    if (removable) {
        m_remove = new QToolButton(this);
        m_remove->setIcon(MaterialIcon::icon(QStringLiteral("remove_circle_outline"),
                                             MaterialIcon::Variant::filled, FormMetrics::red()));
        m_remove->setAutoRaise(true);
        CatalogueName::setName(m_remove, QStringLiteral("a11y.common.remove"));
        row->addWidget(m_remove, 0, Qt::AlignVCenter);
        connect(m_remove, &QToolButton::clicked, this, [this] { emit removeRequested(this); });
    }
}

void UserRow::setSideBySide(bool sideBySide)
{
    m_fields->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

QList<QWidget *> UserRow::focusOrder() const
{
    QList<QWidget *> order {m_first->lineEdit(), m_last->lineEdit(), m_email->lineEdit()};
    // Rows without a remove icon end the chain at the e-mail field.
    if (m_remove)
        order << m_remove;
    return order;
}
