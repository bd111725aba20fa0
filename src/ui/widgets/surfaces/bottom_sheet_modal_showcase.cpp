/*
 * Builds the modal sample by passing its title and the modal flag to BottomSheetShowcase.
 */
#include "ui/widgets/surfaces/bottom_sheet_modal_showcase.h"

BottomSheetModalShowcase::BottomSheetModalShowcase(QWidget *parent)
    : BottomSheetShowcase(QStringLiteral("Modal BottomSheet"), true, parent)
{ }
