/*
 * Builds the FAQ body as one centred column: an introduction, an ExpansionPanelList with a panel
 * per FaqItem, and a support card. The widget's copy of the items is kept in step with the panels,
 * so items() reports which answers are open.
 */
#include "ui/screens/faq/faq_widget.h"

#include "ui/screens/faq/support_avatars.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/extra/centred_label.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/header_card.h"
#include "ui/widgets/surfaces/expansion_panel_list.h"
#include "ui/widgets/surfaces/expansion_tile.h"

#include <QPushButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

FaqWidget::FaqWidget(QWidget *parent)
    : QWidget(parent)
    , m_items(FaqItem::items())
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(24);
    column->addWidget(centredLabel(
        QStringLiteral("Get to know more about ready-to-use admin dashboard templates"),
        TextStyleRole::titleMedium, this));
    column->addSpacing(48);

    m_panels = new ExpansionPanelList(this);
    // The panels and the support card share the 800 limit, so their edges line up.
    m_panels->setMaximumWidth(kMaxWidth);
    // As wide as the page allows up to its limit, centred.
    m_panels->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_panels->setElevation(1);
    for (int i = 0; i < m_items.size(); ++i) {
        auto *answer = new ThemedLabel(m_items[i].answer, TextStyleRole::bodyMedium);
        answer->setWordWrap(true);
        // Margins of 20 at the sides and bottom, and none on top, inset the answer under its
        // question.
        answer->setContentsMargins(20, 0, 20, 20);
        ExpansionTile *panel = m_panels->addPanel(m_items[i].question, answer);
        panel->setExpanded(m_items[i].expanded, false);
        // i is captured by value, so each panel writes back to its own item. This relies on panels
        // being added in item order and never reordered.
        connect(panel, &ExpansionTile::expansionChanged, this,
                [this, i](bool expanded) { m_items[i].expanded = expanded; });
    }
    column->addWidget(m_panels);
    // With the maximum width set, centring leaves equal space on both sides once the page is wider
    // than 800.
    column->setAlignment(m_panels, Qt::AlignHCenter);
    column->addSpacing(48);
    column->addWidget(supportCard(), 0, Qt::AlignHCenter);
    column->addSpacing(24);
}

QWidget *FaqWidget::supportCard()
{
    auto *card = new HeaderCard(this);
    card->setMaximumWidth(kMaxWidth);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    card->setElevation(0);
    // The primary colour at 5 %, following the theme.
    auto tint = [card] {
        card->setColor(
            PaintUtil::withAlpha(Theme::current().colorScheme.primary().toQColor(), 0.05));
    };
    tint();
    // The card is the connection's context, so the tint stops following the theme once the card is
    // destroyed.
    connect(Theme::notifier(), &ThemeNotifier::changed, card, tint);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    // The three pictures are given as asset names without extensions.
    column->addWidget(
        new SupportAvatars({QStringLiteral("avatars/avatar-1"), QStringLiteral("avatars/avatar-2"),
                            QStringLiteral("avatars/avatar-3")},
                           body),
        0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto *title
        = centredLabel(QStringLiteral("Still have questions"), TextStyleRole::headlineSmall, body);
    title->setWeight(QFont::Bold);
    column->addWidget(title);
    column->addSpacing(8);
    column->addWidget(
        centredLabel(QStringLiteral("Can't find the answer you're looking for? Please chat "
                                    "to our friendly team."),
                     TextStyleRole::titleMedium, body));
    column->addSpacing(24);
    auto *chat = new QPushButton(QStringLiteral("Chat with us"), body);
    Material::setButtonKind(chat, Material::ButtonKind::elevated);
    column->addWidget(chat, 0, Qt::AlignHCenter);
    card->setChild(body);
    return card;
}
