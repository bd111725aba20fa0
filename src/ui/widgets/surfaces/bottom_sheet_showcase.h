#pragma once

#include "ui/widgets/surfaces/bottom_sheet.h"

// A bottom sheet drawn in place, 150 high, with a close handle, the title "BottomSheet" and a
// note on its background. Given to PersistentBottomSheet (or, as the modal sample, to
// ModalBottomSheet) it is the sheet that shows and closes by its handle.
class BottomSheetShowcase : public BottomSheet
{
    Q_OBJECT

public:
    explicit BottomSheetShowcase(QWidget *parent = nullptr);

    static constexpr int kHeight = 150;

protected:
    BottomSheetShowcase(const QString &title, bool modal, QWidget *parent);
};
