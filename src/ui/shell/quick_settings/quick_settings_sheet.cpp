#include "quick_settings_sheet.h"

#include "bottom_sheet.h"
#include "bottom_sheet_settings.h"
#include "modal_bottom_sheet.h"

#include <QVBoxLayout>

ModalBottomSheet *QuickSettingsSheet::open(QWidget *anchor, ThemeController &controller)
{
    auto *sheet = new BottomSheet();
    sheet->setModal(true);
    auto *settings = new BottomSheetSettings(controller, sheet);
    sheet->contentLayout()->addWidget(settings);
    ModalBottomSheet *modal = ModalBottomSheet::open(anchor, sheet);
    QObject::connect(settings, &BottomSheetSettings::closeRequested, modal,
                     &ModalBottomSheet::dismiss);
    return modal;
}
