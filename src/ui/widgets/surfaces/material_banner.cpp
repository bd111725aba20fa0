/*
 * Shows a banner across the top of a host widget. showOn dismisses any banner already on the host,
 * creates the new one, records it in a dynamic property of the host and shows it. The banner is a
 * row of an optional icon, word-wrapped text and text buttons; each button emits actionTriggered
 * with its index and then dismisses the banner. The banner follows the host's resizes to keep its
 * full width, keeps room below for its shadow, and deletes itself when closed.
 */
#include "ui/widgets/surfaces/material_banner.h"

#include "ui/style/elevation.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quillary;

namespace {
constexpr char kProperty[] = "_q_materialBanner";

// The banner's leading icon, in the theme's on-surface-variant colour.
class BannerIcon : public QWidget
{
public:
    BannerIcon(const QString &name, QWidget *parent)
        : QWidget(parent)
        , m_name(name)
    {
        setFixedSize(24, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        MaterialIcon::paint(painter, QRectF(rect()), m_name,
                            Theme::current().colorScheme.onSurfaceVariant());
    }

private:
    QString m_name;
};
} // namespace

MaterialBanner *MaterialBanner::showOn(QWidget *host, const QString &text,
                                       const QStringList &actions, qreal elevation,
                                       const QString &icon)
{
    // A host has one live banner at a time: the old one is dismissed, and so emits dismissed,
    // before the new one appears.
    if (MaterialBanner *current = of(host))
        current->dismiss();
    auto *banner = new MaterialBanner(host, text, actions, elevation, icon);
    // Stored as a QObject pointer so that of() can read it back; the qobject_cast there yields
    // null for anything that is not a banner.
    host->setProperty(kProperty, QVariant::fromValue<QObject *>(banner));
    banner->show();
    banner->raise();
    AccessibleState::announceShown(banner);
    return banner;
}

MaterialBanner *MaterialBanner::of(const QWidget *host)
{
    auto *banner = qobject_cast<MaterialBanner *>(host->property(kProperty).value<QObject *>());
    // A banner that is already dismissing counts as absent, so of() returns null once dismiss has
    // started.
    return banner && !banner->m_closing ? banner : nullptr;
}

MaterialBanner::MaterialBanner(QWidget *host, const QString &text, const QStringList &actions,
                               qreal elevation, const QString &icon)
    : QWidget(host)
    , m_text(text)
    , m_elevation(elevation)
{
    AccessibleState::setRole(this, QAccessible::AlertMessage);
    setAccessibleName(text);
    // Because of this flag, the close() in dismiss deletes the banner, so callers must not use the
    // pointer after a dismissal.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *row = new QHBoxLayout(this);
    // The bottom margin adds kShadowRoom so that the content stays above the strip kept for the
    // shadow.
    row->setContentsMargins(16, 12, 8, 8 + kShadowRoom);
    row->setSpacing(16);
    if (!icon.isEmpty())
        row->addWidget(new BannerIcon(icon, this), 0, Qt::AlignVCenter);
    auto *label = new ThemedLabel(text, TextStyleRole::bodyMedium, this);
    label->setColor([](const ThemeData &t) { return t.colorScheme.onSurface().toQColor(); });
    label->setWordWrap(true);
    row->addWidget(label, 1);
    for (int i = 0; i < actions.size(); ++i) {
        auto *button = new QPushButton(actions.at(i), this);
        Material::setButtonKind(button, Material::ButtonKind::text);
        // i is captured by value, so each button reports its own index in actions.
        connect(button, &QPushButton::clicked, this, [this, i] {
            emit actionTriggered(i);
            dismiss();
        });
        row->addWidget(button, 0, Qt::AlignVCenter);
        m_actions << button;
    }
    host->installEventFilter(this);
    place();
}

void MaterialBanner::place()
{
    QWidget *host = parentWidget();
    const int width = host->width();
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    // The banner always takes the host's full width and is at least 52 + kShadowRoom high, even
    // when its own hint is smaller.
    setGeometry(0, 0, width, std::max(height, 52 + kShadowRoom));
}

void MaterialBanner::dismiss()
{
    if (m_closing)
        return;
    // Set before the signal is emitted, so a dismissed handler that calls dismiss or of() already
    // sees the banner as closing.
    m_closing = true;
    emit dismissed();
    close();
}

void MaterialBanner::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = QRectF(rect()).adjusted(0, 0, 0, -kShadowRoom);
    // The shadow is painted first, so the surface fill drawn after it covers its inner part.
    Elevation::paintShadow(painter, surface, 0, m_elevation, theme.shadowColor);
    // Material 3 themes use surface-container-low and others use surface; Elevation::surfaceColor
    // then adjusts it with the surface tint for the elevation.
    const QColor background = theme.useMaterial3 ? theme.colorScheme.surfaceContainerLow()
                                                 : theme.colorScheme.surface();
    painter.fillRect(
        surface,
        Elevation::surfaceColor(theme, background, theme.colorScheme.surfaceTint(), m_elevation));
    // A flat banner gets a 1 px line in the divider colour along the bottom edge of its surface.
    if (m_elevation <= 0)
        painter.fillRect(QRectF(surface.left(), surface.bottom() - 1, surface.width(), 1),
                         theme.dividerColor.toQColor());
}

bool MaterialBanner::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the host are acted on; every event is still passed on to
    // QWidget::eventFilter.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}
