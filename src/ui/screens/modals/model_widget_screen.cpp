/*
 * Fills one card with the bottom sheet samples, the buttons that show them as a persistent or a
 * modal sheet of this screen, and the snack bar and banner samples. The banners are hosted on this
 * screen itself.
 */
#include "ui/screens/modals/model_widget_screen.h"

#include "core/app_routes.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/surfaces/bottom_sheet_modal_showcase.h"
#include "ui/widgets/surfaces/bottom_sheet_showcase.h"
#include "ui/widgets/surfaces/material_banner_snack_bar_showcase.h"
#include "ui/widgets/surfaces/modal_bottom_sheet.h"
#include "ui/widgets/surfaces/persistent_bottom_sheet.h"

#include <QPushButton>

namespace {

// Space between the three sample groups in the card.
constexpr int kGap = 25;

// A bold text button, centred in the card.
QPushButton *boldTextButton(const QString &text)
{
    // Made without a parent; the caller places it in the card.
    auto *button = new QPushButton(text);
    Material::setButtonKind(button, Material::ButtonKind::text);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

ModelWidgetScreen::ModelWidgetScreen(QWidget *parent)
    : ShowcaseScreen(ModelWidgetRoute().pageName, QStringLiteral("ModelWidget"), parent)
{
    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("ModelWidget")));
    card->addWidget(new BottomSheetShowcase);
    m_showSheet = boldTextButton(QStringLiteral("Show Bottom Sheet"));
    card->addWidget(m_showSheet, 0, Qt::AlignHCenter);
    card->addSpacing(kGap);
    card->addWidget(new BottomSheetModalShowcase);
    m_showModalSheet = boldTextButton(QStringLiteral("Show Bottom Sheet Model"));
    card->addWidget(m_showModalSheet, 0, Qt::AlignHCenter);
    card->addSpacing(kGap);
    auto *snackBars = new MaterialBannerSnackBarShowcase;
    // Banners from these samples are shown on this screen rather than inside the card.
    snackBars->setBannerHost(this);
    card->addWidget(snackBars);

    connect(m_showSheet, &QPushButton::clicked, this,
            [this] { PersistentBottomSheet::show(this, new BottomSheetShowcase); });
    connect(m_showModalSheet, &QPushButton::clicked, this,
            [this] { ModalBottomSheet::open(this, new BottomSheetModalShowcase); });
}
