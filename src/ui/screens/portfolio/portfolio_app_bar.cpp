/*
 * Paints a 64-high bar in the dark primary colour holding a drawer button, a title, six link
 * buttons and a call-now button. Texts arrive later through setTexts. A WindowSizeWatcher calls
 * arrange when the window is resized, which shows the links and call-now on wide windows and only
 * the drawer button otherwise. Clicks leave the bar as signals: drawerRequested, or linkChosen
 * with the link's index.
 */
#include "ui/screens/portfolio/portfolio_app_bar.h"

#include "ui/screens/portfolio/portfolio_style.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/responsive/window_size_watcher.h"
#include "ui/widgets/single_page/solid_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int kLinkCount = 6;

} // namespace

PortfolioAppBar::PortfolioAppBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(64);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 0, 0);
    row->setSpacing(8);
    m_drawerButton = new QToolButton(this);
    CatalogueName::setName(m_drawerButton, QStringLiteral("a11y.common.menu"));
    m_drawerButton->setIcon(
        MaterialIcon::icon(QStringLiteral("menu"), MaterialIcon::Variant::filled, Qt::white));
    m_drawerButton->setIconSize(QSize(24, 24));
    connect(m_drawerButton, &QToolButton::clicked, this, &PortfolioAppBar::drawerRequested);
    row->addWidget(m_drawerButton);
    m_title = PortfolioStyle::text(QString(), this, 1.0, 24, true);
    static_cast<QLabel *>(m_title)->setWordWrap(false);
    row->addWidget(m_title);
    row->addStretch(1);
    for (int i = 0; i < kLinkCount; ++i) {
        auto *link = new SolidButton(QString(), this);
        link->setColors({}, [] { return QColor(Qt::white); });
        link->setPadding(12, 8);
        // Each link carries its own index, 0 to 5, into linkChosen.
        connect(link, &QPushButton::clicked, this, [this, i] { emit linkChosen(i); });
        row->addWidget(link);
        m_links << link;
    }
    row->addSpacing(20);
    m_callNow = PortfolioStyle::callNowButton(this);
    row->addWidget(m_callNow);
    row->addSpacing(20);

    auto *watcher = new WindowSizeWatcher(this);
    connect(watcher, &WindowSizeWatcher::windowResized, this, &PortfolioAppBar::arrange);
    // Arranged once with the current window size, so visibility is right before any resize is
    // reported.
    arrange(watcher->windowSize());
}

void PortfolioAppBar::setTexts(const QString &title, const QStringList &links,
                               const QString &callNow)
{
    static_cast<QLabel *>(m_title)->setText(title);
    // Extra link texts are ignored and missing ones leave a link's text as it was, e.g. four texts
    // set links 0 to 3 only.
    for (int i = 0; i < m_links.size() && i < links.size(); ++i)
        m_links[i]->setText(links[i]);
    m_callNow->setText(callNow);
}

void PortfolioAppBar::arrange(QSize windowSize)
{
    // A window exactly kWideWindow wide already counts as wide.
    m_wide = windowSize.width() >= kWideWindow;
    for (QPushButton *link : std::as_const(m_links))
        link->setVisible(m_wide);
    m_callNow->setVisible(m_wide);
    m_drawerButton->setVisible(!m_wide);
}

void PortfolioAppBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), PortfolioStyle::primaryDark());
}
