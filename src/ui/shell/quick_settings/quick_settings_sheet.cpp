/*
 * Puts BottomSheetSettings into a modal BottomSheet named by its title, opens it over `anchor`,
 * and routes the content's closeRequested to the modal's dismiss; the caller gets the
 * ModalBottomSheet back.
 */
#include "ui/shell/quick_settings/quick_settings_sheet.h"

#include "ui/shell/quick_settings/bottom_sheet_settings.h"
#include "ui/widgets/surfaces/bottom_sheet.h"
#include "ui/widgets/surfaces/modal_bottom_sheet.h"

#include <QVBoxLayout>

ModalBottomSheet *QuickSettingsSheet::open(QWidget *anchor, ThemeController &controller)
{
    auto *sheet = new BottomSheet();
    sheet->setModal(true);
    sheet->setAccessibleName(BottomSheetSettings::title());
    auto *settings = new BottomSheetSettings(controller, sheet);
    sheet->contentLayout()->addWidget(settings);
    ModalBottomSheet *modal = ModalBottomSheet::open(anchor, sheet);
    QObject::connect(settings, &BottomSheetSettings::closeRequested, modal,
                     &ModalBottomSheet::dismiss);
    return modal;
}
