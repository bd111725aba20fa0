#pragma once

#include "ui/widgets/surfaces/bottom_sheet_showcase.h"

// The modal bottom sheet sample: as BottomSheetShowcase, in the modal colour and elevation of the
// theme, titled "Modal BottomSheet".
class BottomSheetModalShowcase : public BottomSheetShowcase
{
    Q_OBJECT

public:
    explicit BottomSheetModalShowcase(QWidget *parent = nullptr);
};
