/*
 * Fills a bottom sheet with a centred heading and a wrapped note above a stretch, at the fixed
 * surface height kHeight and with a close-look handle. The public constructor is the non-modal
 * case of the protected one. The title also serves as the accessible name.
 */
#include "ui/widgets/surfaces/bottom_sheet_showcase.h"

#include "ui/widgets/material/themed_label.h"

#include <QVBoxLayout>

using quillary::TextStyleRole;

BottomSheetShowcase::BottomSheetShowcase(QWidget *parent)
    : BottomSheetShowcase(QStringLiteral("BottomSheet"), false, parent)
{ }

BottomSheetShowcase::BottomSheetShowcase(const QString &title, bool modal, QWidget *parent)
    : BottomSheet(parent)
{
    setModal(modal);
    setAccessibleName(title);
    setHandle(SheetDragHandle::Look::close);
    // A fixed height makes sizeHint use it and turns off height-for-width.
    setSurfaceHeight(kHeight);
    QVBoxLayout *column = contentLayout();
    column->setContentsMargins(16, 0, 16, 8);
    column->setSpacing(8);
    auto *heading = new ThemedLabel(title, TextStyleRole::titleMedium, body());
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    auto *text
        = new ThemedLabel(QStringLiteral("Uses Material of type canvas as default background.\n"
                                         "ColorScheme background in M2, but surface in M3."),
                          TextStyleRole::bodyMedium, body());
    text->setAlignment(Qt::AlignHCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    // The stretch keeps the heading and note at the top of the 150-high surface.
    column->addStretch(1);
}
