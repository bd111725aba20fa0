/*
 * Places the FileDropzoneWidget, created without a parent, as the only content of a single card
 * titled "File Dropzone".
 */
#include "ui/screens/file_dropzone/file_dropzone_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/file_dropzone/file_dropzone_widget.h"

FileDropzoneScreen::FileDropzoneScreen(QWidget *parent)
    : ShowcaseScreen(FileDropzoneRoute().pageName, QStringLiteral("File Dropzone"), parent)
    , m_dropzone(new FileDropzoneWidget)
{
    inside()->addCard(inside()->card(QStringLiteral("File Dropzone")))->addWidget(m_dropzone);
}
