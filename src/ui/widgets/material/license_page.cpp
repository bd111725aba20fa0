/*
 * Shows a licence page as a child of the anchor's top-level window, covering it and following its
 * size through an event filter. open() builds the page, shows and raises it above its siblings,
 * registers it on the escape stack and focuses the back button. The constructor lays out a
 * fixed-height bar and a scroll area. The scroll area's content column holds the application name,
 * an optional version line and one heading/text pair per registry entry. Closing by the back
 * button, by Esc or Back, or through the escape stack deletes the page, because of
 * WA_DeleteOnClose.
 */
#include "ui/widgets/material/license_page.h"

#include "core/license_registry.h"
#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/escape_stack.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
constexpr int kLicenseBarHeight = 56;
constexpr int kLicenseTextWidth = 720;

// Every label on the page comes from here. Plain text format shows licence texts with markup
// characters literally, and word wrap breaks long lines inside the width-limited column.
ThemedLabel *licenseLabel(const QString &text, TextStyleRole role, QWidget *parent)
{
    auto *label = new ThemedLabel(text, role, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setColor([](const quillary::ThemeData &t) { return t.colorScheme.onSurface(); });
    return label;
}
} // namespace

LicensePage *LicensePage::open(QWidget *anchor, const QString &applicationName,
                               const QString &version)
{
    QWidget *window = anchor->window();
    QWidget *opener = EscapeStack::openerFor(anchor);
    auto *page = new LicensePage(window, applicationName, version);
    // This covers the window as it is now; later window resizes are followed by eventFilter.
    page->setGeometry(window->rect());
    page->show();
    page->raise();
    // Closing through the escape stack runs close(), which deletes the page like the other close
    // paths.
    EscapeStack::push(page, opener, [page] { page->close(); });
    // Putting focus inside the page lets an Escape or Back key that the button does not handle
    // propagate up to keyPressEvent.
    page->m_back->setFocus(Qt::OtherFocusReason);
    return page;
}

LicensePage::LicensePage(QWidget *window, const QString &applicationName, const QString &version)
    : QWidget(window)
    , m_back(new QToolButton(this))
    , m_list(new QScrollArea(this))
{
    setObjectName(QStringLiteral("licensePage"));
    // Every close deletes the page, so the pointer returned by open() must not be used after the
    // page closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // eventFilter compares against parentWidget(), which is this same window.
    window->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QWidget(this);
    bar->setFixedHeight(kLicenseBarHeight);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(4, 0, 16, 0);
    barRow->setSpacing(8);
    m_back->setIcon(MaterialIcon::icon(QStringLiteral("arrow_back")));
    m_back->setIconSize(QSize(24, 24));
    CatalogueName::setName(m_back, QStringLiteral("a11y.common.back"));
    connect(m_back, &QToolButton::clicked, this, &QWidget::close);
    barRow->addWidget(m_back);
    barRow->addWidget(licenseLabel(QStringLiteral("Licenses"), TextStyleRole::titleLarge, bar), 1);
    layout->addWidget(bar);

    m_list->setFrameShape(QFrame::NoFrame);
    // A resizable widget makes the content track the viewport width, capped at kLicenseTextWidth.
    // With the horizontal bar off, labels wrap instead of scrolling sideways.
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent viewport and content let the surface colour from paintEvent show through.
    m_list->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(m_list);
    content->setAutoFillBackground(false);
    content->setMaximumWidth(kLicenseTextWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(8);
    auto *name = licenseLabel(applicationName, TextStyleRole::headlineSmall, content);
    name->setAlignment(Qt::AlignHCenter);
    column->addWidget(name);
    // With an empty version, the 16px spacing follows the name directly.
    if (!version.isEmpty()) {
        auto *versionLabel = licenseLabel(version, TextStyleRole::bodyMedium, content);
        versionLabel->setAlignment(Qt::AlignHCenter);
        column->addWidget(versionLabel);
    }
    column->addSpacing(16);
    addEntries(column);
    column->addStretch(1);
    m_list->setWidget(content);
    // Centres the capped-width column once the viewport is wider than 720px.
    m_list->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_list, 1);
}

// Asks the registry only here, at construction. Each entry's packages are joined, e.g. {"a","b"}
// gives "a, b", and the result is recorded in m_packageLines in display order, so packageLines()
// matches the headings.
void LicensePage::addEntries(QVBoxLayout *column)
{
    QWidget *content = column->parentWidget();
    for (const LicenseEntry &entry : LicenseRegistry::collect()) {
        const QString packages = entry.packages.join(QStringLiteral(", "));
        m_packageLines << packages;
        column->addSpacing(12);
        column->addWidget(licenseLabel(packages, TextStyleRole::titleMedium, content));
        // Trimming drops leading and trailing blank lines, and selection lets the licence text be
        // copied.
        auto *text = licenseLabel(entry.text.trimmed(), TextStyleRole::bodySmall, content);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(text);
    }
}

void LicensePage::paintEvent(QPaintEvent *)
{
    // The page overlays its siblings, so it paints an opaque surface.
    QPainter(this).fillRect(rect(), Theme::current().colorScheme.surface().toQColor());
}

void LicensePage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool LicensePage::eventFilter(QObject *watched, QEvent *event)
{
    // Re-covers the window after each resize; the base call still lets the event pass on to the
    // window.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
