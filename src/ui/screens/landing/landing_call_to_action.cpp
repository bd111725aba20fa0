/*
 * Builds the call-to-action section on the surface-tint background with a pattern over it. It
 * stacks a white heading, a centred line in white at 70% opacity and a large rounded button in the
 * section's column, with gaps of 20 and 40.
 */
#include "ui/screens/landing/landing_call_to_action.h"

#include "ui/style/paint_util.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/single_page/solid_button.h"

#include <QVBoxLayout>

using quillary::TextStyleRole;

LandingCallToAction::LandingCallToAction(QWidget *parent)
    : LandingSection(scheme(quillary::SchemeColor::surfaceTint), 40, 80, parent)
{
    setPattern(QStringLiteral("patterns/pattern"), 0.6);
    auto *title = heading(QStringLiteral("Build Faster with Our Premium Admin Template"), this);
    // The colours in this section are fixed and do not change with the theme.
    title->setColor([](const quillary::ThemeData &) { return QColor(Qt::white); });
    column()->addWidget(title);
    column()->addSpacing(20);
    // The \n splits the text into two lines, and word wrap can break them further on a narrow
    // window.
    auto *line = new ThemedLabel(
        QStringLiteral("Kickstart your project with a modern, responsive, and developer-friendly "
                       "admin dashboard.\nTry it free for 14 days — no credit card needed."),
        TextStyleRole::bodyLarge, this);
    line->setPixelSize(18);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    line->setColor(
        [](const quillary::ThemeData &) { return PaintUtil::withAlpha(Qt::white, 0.7); });
    column()->addWidget(line);
    column()->addSpacing(40);
    auto *buy = new SolidButton(QStringLiteral("Buy Our Template"), this);
    buy->setColors([] { return QColor(Qt::white); }, [] { return QColor(Qt::black); });
    buy->setTextStyle(TextStyleRole::bodyLarge, 18, QFont::Bold);
    buy->setPadding(40, 20);
    buy->setRadius(8);
    column()->addWidget(buy, 0, Qt::AlignHCenter);
}
