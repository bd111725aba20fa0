/*
 * Lays out one text-kind button at the left of a margin-free row. Each press opens an alert
 * dialog, and its callback writes the returned result into m_result, which lastResult() reports.
 */
#include "ui/widgets/samples/alert_dialog_showcase.h"

#include "ui/style/material_kind.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/alert_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

AlertDialogShowcase::AlertDialogShowcase(QWidget *parent)
    : QWidget(parent)
    , m_show(new QPushButton(QStringLiteral("Show AlertDialog"), this))
{
    Material::setButtonKind(m_show, Material::ButtonKind::text);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_show);
    layout->addStretch(1);
    connect(m_show, &QPushButton::clicked, this, [this] {
        // The theme is read on every press, not once at construction, so switching between
        // Material 2 and 3 changes the action labels of the next dialog.
        const bool m3 = Theme::current().useMaterial3;
        AlertDialog::open(
            this, QStringLiteral("Allow location services"),
            QStringLiteral("Let us help determine location. This means sending anonymous "
                           "location data to us"),
            {m3 ? QStringLiteral("Cancel") : QStringLiteral("CANCEL"),
             m3 ? QStringLiteral("Allow") : QStringLiteral("ALLOW")},
            [this](int result) { m_result = result; });
    });
}
