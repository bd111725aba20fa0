/*
 * Builds the scrolling settings page as one vertical column. The column holds the screen header,
 * the theme tools bar, the search field, the text contrast panel, and a box layout with the
 * "Components Shape" and "App Bar" cards, separated by fixed gaps and followed by a stretch. One
 * SettingBinder is created here and passed to both cards, so their rows refresh together.
 * setScreenType switches the cards between side by side and stacked. setPagePadding sets the page
 * margins and the gaps to one value and passes it on to the binder. The constructor builds the
 * column before calling either setter, because setPagePadding finds the gaps by their item
 * positions.
 */
#include "ui/settings/screen/setting_inside_widget.h"

#include "theme/theme_controller.h"
#include "ui/settings/screen/app_bar_panel.h"
#include "ui/settings/screen/components_shape_card.h"
#include "ui/settings/screen/setting_binder.h"
#include "ui/settings/screen/setting_search.h"
#include "ui/settings/screen/slider_drag_steps.h"
#include "ui/settings/screen/text_contrast_panel.h"
#include "ui/settings/screen/theme_tools_bar.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/page/header_card.h"
#include "ui/widgets/page/screen_top_header.h"

#include <QBoxLayout>

using namespace quillary;

namespace {
const QString kTitle = QStringLiteral("Change Theme Settings");

// A card with a title over `body`, elevation 2 and no margin.
QWidget *card(const QString &title, QWidget *body)
{
    auto *c = new HeaderCard();
    c->setTitle(title);
    c->setElevation(2);
    c->setChild(body);
    return c;
}

QWidget *header(ScreenType type)
{
    return new ScreenTopHeader(kTitle, type);
}
} // namespace

SettingInsideWidget::SettingInsideWidget(ThemeController &controller, ScreenType screenType,
                                         QWidget *parent)
    : QScrollArea(parent)
    , m_binder(new SettingBinder(controller, this))
    , m_screenType(screenType)
    , m_page(new QWidget())
    , m_column(new QVBoxLayout(m_page))
    , m_cards(new QBoxLayout(QBoxLayout::LeftToRight))
    , m_header(header(screenType))
{
    setObjectName(QStringLiteral("SettingInsideWidget"));
    setFrameShape(QFrame::NoFrame);
    // The page follows the viewport's width, and with the horizontal bar off, content never
    // scrolls sideways.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_column->setSpacing(0);
    // The item order here is fixed: 0 header, 1 gap, 2 tools, 3 gap, 4 search, 5 gap, 6 contrast,
    // 7 gap, 8 cards, 9 gap, 10 stretch. setPagePadding depends on it.
    m_column->addWidget(m_header);
    m_column->addSpacing(12);
    m_column->addWidget(new ThemeToolsBar(controller, true, m_page));
    m_column->addSpacing(12);
    m_search = new SettingSearch(m_page, this, m_page);
    m_column->addWidget(m_search);
    m_column->addSpacing(12);
    m_column->addWidget(new TextContrastPanel(controller, m_page));
    m_column->addSpacing(12);
    m_shapeCard = card(QStringLiteral("Components Shape"), new ComponentsShapeCard(*m_binder));
    m_appBarCard = card(QStringLiteral("App Bar"), new AppBarPanel(*m_binder));
    // Only the shape card gets an 8-pixel margin box; the App Bar card is added bare.
    m_shapeCardBox = new QWidget();
    auto *box = new QVBoxLayout(m_shapeCardBox);
    box->setContentsMargins(8, 8, 8, 8);
    box->addWidget(m_shapeCard);
    m_cards->setSpacing(0);
    // Equal stretch factors give both cards the same width in a row, and AlignTop keeps a shorter
    // card from being stretched to the taller one's height.
    m_cards->addWidget(m_shapeCardBox, 1, Qt::AlignTop);
    m_cards->addWidget(m_appBarCard, 1, Qt::AlignTop);
    m_column->addLayout(m_cards);
    m_column->addSpacing(12);
    m_column->addStretch(1);
    setWidget(m_page);
    SliderDragSteps::attach(m_page, controller.history());
    // Called after the layout exists so it can set the cards' direction and the header's screen
    // type.
    setScreenType(screenType);
    // Called last because it looks up the gap items by position, and they must all be in place
    // first.
    setPagePadding(12);
}

void SettingInsideWidget::setScreenType(ScreenType screenType)
{
    m_screenType = screenType;
    m_cards->setDirection(screenType == ScreenType::mobile ? QBoxLayout::TopToBottom
                                                           : QBoxLayout::LeftToRight);
    // m_header is always the ScreenTopHeader made by header(), which is what makes this cast
    // valid.
    static_cast<ScreenTopHeader *>(m_header)->setScreenType(screenType);
}

void SettingInsideWidget::setPagePadding(int padding)
{
    m_column->setContentsMargins(padding, padding, padding, padding);
    // The gaps after the header, the theme tools, the search field, the contrast panel and the
    // cards are as high as the page padding.
    for (const int gap : {1, 3, 5, 7, 9})
        m_column->itemAt(gap)->spacerItem()->changeSize(0, padding, QSizePolicy::Minimum,
                                                        QSizePolicy::Fixed);
    // changeSize does not relayout by itself, so the layout is invalidated to apply the new gap
    // heights.
    m_column->invalidate();
    m_binder->setPagePadding(padding);
}
