/*
 * Builds the time and date picker samples. makeShowButton() gives each one a text-kind button on a
 * margin-free row. Each click opens the picker at the current time or date and stores the
 * callback's optional value in m_result for lastResult().
 */
#include "ui/widgets/samples/picker_dialog_showcases.h"

#include "ui/style/material_kind.h"
#include "ui/widgets/material/date_picker.h"
#include "ui/widgets/material/time_picker.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
QPushButton *makeShowButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    Material::setButtonKind(button, Material::ButtonKind::text);
    // Installs the layout on parent, so it must be called at most once per widget.
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    layout->addStretch(1);
    return button;
}
} // namespace

TimePickerDialogShowcase::TimePickerDialogShowcase(QWidget *parent)
    : QWidget(parent)
    , m_show(makeShowButton(QStringLiteral("Show TimePickerDialog"), this))
{
    connect(m_show, &QPushButton::clicked, this, [this] {
        TimePickerDialog::open(this, QTime::currentTime(),
                               [this](std::optional<QTime> time) { m_result = time; });
    });
}

DatePickerDialogShowcase::DatePickerDialogShowcase(QWidget *parent)
    : QWidget(parent)
    , m_show(makeShowButton(QStringLiteral("Show DatePickerDialog"), this))
{
    connect(m_show, &QPushButton::clicked, this, [this] {
        DatePickerDialog::open(this, QDate::currentDate(),
                               [this](std::optional<QDate> date) { m_result = date; });
    });
}
