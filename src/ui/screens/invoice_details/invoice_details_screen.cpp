/*
 * Hosts the invoice document in a centred showcase card whose title row holds the Download and
 * Print buttons. Only Print is connected. Printing fetches the invoice again from
 * demoInvoiceDetails() rather than reading it from the widget on screen.
 */
#include "ui/screens/invoice_details/invoice_details_screen.h"

#include "core/app_routes.h"
#include "model/invoice_details_data.h"
#include "ui/print/invoice_details_pdf.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/invoice_details/invoice_details_v2.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"

#include <QHBoxLayout>
#include <QPushButton>

InvoiceDetailsScreen::InvoiceDetailsScreen(QWidget *parent)
    : ShowcaseScreen(InvoiceDetailsRoute().pageName, QStringLiteral("Invoice Details"), parent)
    , m_document(new InvoiceDetailsV2(demoInvoiceDetails()))
{
    // The page column is at most 1000 wide, centred in wider pages.
    inside()->widget()->setMaximumWidth(kMaximumWidth);
    // The column is centred horizontally and stays at the top when the page is taller than its
    // content.
    inside()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_download = new QPushButton(MaterialIcon::icon(QStringLiteral("download")),
                                 QStringLiteral("Download"));
    Material::setButtonKind(m_download, Material::ButtonKind::elevated);
    m_print = new QPushButton(
        MaterialIcon::icon(QStringLiteral("print"), MaterialIcon::Variant::outlined),
        QStringLiteral("Print"));
    Material::setButtonKind(m_print, Material::ButtonKind::filled);
    row->addWidget(m_download);
    row->addWidget(m_print);
    // The stretch keeps both buttons at the start of the title row.
    row->addStretch(1);
    // Download is left unconnected, so clicking it does nothing.
    connect(m_print, &QPushButton::clicked, this, &InvoiceDetailsScreen::_onPrint);

    ShowcaseCard *card = inside()->addCard(inside()->card(QStringLiteral("Invoice Details")));
    card->setTitleWidget(buttons);
    card->addWidget(m_document);
}

// The data is fetched again here, so the printout matches the screen only while
// demoInvoiceDetails() returns the same invoice that the constructor received.
void InvoiceDetailsScreen::_onPrint()
{
    // Hands the document over and returns; the print service reports a failure itself.
    printInvoiceDetailsPdf(demoInvoiceDetails(), this);
}
