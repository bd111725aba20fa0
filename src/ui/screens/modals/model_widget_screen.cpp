#include "model_widget_screen.h"

#include "bottom_sheet_modal_showcase.h"
#include "bottom_sheet_showcase.h"
#include "material_banner_snack_bar_showcase.h"
#include "material_kind.h"
#include "modal_bottom_sheet.h"
#include "persistent_bottom_sheet.h"
#include "showcase_card.h"
#include "showcase_inside_widget.h"

#include <QPushButton>

namespace {

constexpr int kGap = 25;

// A bold text button, centred in the card.
QPushButton *boldTextButton(const QString &text)
{
    auto *button = new QPushButton(text);
    Material::setButtonKind(button, Material::ButtonKind::text);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

ModelWidgetScreen::ModelWidgetScreen(QWidget *parent)
    : ShowcaseScreen(QStringLiteral("ModelWidgetRoute"), QStringLiteral("ModelWidget"), parent)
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
    snackBars->setBannerHost(this);
    card->addWidget(snackBars);

    connect(m_showSheet, &QPushButton::clicked, this,
            [this] { PersistentBottomSheet::show(this, new BottomSheetShowcase); });
    connect(m_showModalSheet, &QPushButton::clicked, this,
            [this] { ModalBottomSheet::open(this, new BottomSheetModalShowcase); });
}
