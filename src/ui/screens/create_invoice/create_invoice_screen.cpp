/*
 * Builds the Create Invoice page: a borderless scroll area holding a column capped in width, with
 * the title header, a fixed gap, the invoice form inside a padded card, and then a stretch. The
 * screen type is first taken from the width at construction. measure later recomputes it on every
 * resize and show, resetting the column's page padding and passing the new type to both the header
 * and the form.
 */
#include "ui/screens/create_invoice/create_invoice_screen.h"

#include "core/app_routes.h"
#include "ui/screens/create_invoice/create_invoice_form.h"
#include "ui/widgets/page/header_card.h"
#include "ui/widgets/page/screen_top_header.h"
#include "ui/widgets/responsive/page_padding.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kMaxWidth = 1000;
constexpr int kHeaderGap = 16;
constexpr int kFormPadding = 24;
} // namespace

CreateInvoiceScreen::CreateInvoiceScreen(QWidget *parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
{
    setObjectName(CreateInvoiceRoute().pageName);
    // The widget has no final size yet, so this type can differ from the real one; measure
    // replaces it on the first show or resize.
    const ScreenType type = screenTypeOf(width());
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // The page scrolls only vertically; with widget resizing on, it takes the viewport's width and
    // is never wider than it.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);

    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *centre = new QHBoxLayout(page);
    centre->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    // However wide the viewport, the content column stops growing at 1000.
    content->setMaximumWidth(kMaxWidth);
    centre->addWidget(content);
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);
    m_header = new ScreenTopHeader(QStringLiteral("Create Invoice"), type);
    m_column->addWidget(m_header);
    m_column->addSpacing(kHeaderGap);

    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(kFormPadding, kFormPadding, kFormPadding, kFormPadding);
    m_form = new CreateInvoiceForm(type);
    bodyLayout->addWidget(m_form);
    auto *card = new HeaderCard;
    card->setChild(body);
    m_column->addWidget(card);
    // When the page is taller than its content, the stretch takes the extra height and the card
    // keeps its natural height.
    m_column->addStretch(1);
    m_scroll->setWidget(page);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void CreateInvoiceScreen::measure()
{
    // Runs on every resize and show, so the padding and the screen type always follow the current
    // width.
    const int padding = PagePadding::of(this);
    m_column->setContentsMargins(padding, padding, padding, padding);
    const ScreenType type = screenTypeOf(width());
    m_header->setScreenType(type);
    m_form->setScreenType(type);
}

void CreateInvoiceScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    measure();
}

void CreateInvoiceScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    measure();
}
