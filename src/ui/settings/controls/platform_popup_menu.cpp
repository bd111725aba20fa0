/*
 * Implements the platform chooser row on top of ListTileReveal. updateView recomputes the row's
 * title, help text and trailing icon from a single stored value: either a mocked platform, or none
 * for the actual one. A tap opens a ChoicePopup. Its entries are indexed like the platforms' enum
 * positions, with one extra entry for the actual platform. A choice goes to the onChanged callback
 * only; the row shows it once the owner calls setPlatform.
 */
#include "ui/settings/controls/platform_popup_menu.h"

#include "theme/data/platform_info.h"
#include "ui/settings/controls/choice_popup.h"
#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace quillary;

// An icon at a fixed size drawn in primary (or in a given colour).
class PlatformIcon : public QWidget
{
public:
    explicit PlatformIcon(int size)
        : m_size(size)
    {
        setFixedSize(size, size);
        // Clicks pass through to the row or menu entry underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setIcon(const QString &name, bool highlighted = true)
    {
        m_name = name;
        m_highlighted = highlighted;
        update();
    }
    QString iconName() const { return m_name; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const auto &scheme = Theme::current().colorScheme;
        // Colours are read from the current theme at paint time, so a theme change needs only a
        // repaint.
        MaterialIcon::paint(painter, QRectF(rect()), m_name,
                            m_highlighted ? scheme.primary() : scheme.onSurfaceVariant());
    }

private:
    int m_size;
    QString m_name;
    bool m_highlighted = true;
};

namespace {
// Platforms take indices 0 to 5; index 6 stands for the actual platform in the menu.
constexpr int kPlatformCount = 6;

QString fixedHelp()
{
    return QStringLiteral(
        "With a mocked platform you can see how the platform adaptive parts of the theme look "
        "and behave on other platforms, without running the application on them. The mock "
        "changes only this application's theme.\n");
}
} // namespace

PlatformPopupMenu::PlatformPopupMenu(QWidget *parent)
    : ListTileReveal(parent)
    , m_icon(new PlatformIcon(40))
{
    setDense(true);
    setRevealDense(true);
    auto *end = new QWidget();
    auto *row = new QHBoxLayout(end);
    // A 5-pixel right margin insets the icon from the row's trailing edge.
    row->setContentsMargins(0, 0, 5, 0);
    row->addWidget(m_icon);
    // A plain container, not a button, so the base class does not name it after the title.
    setTrailing(end);
    setOnTap([this] { openMenu(); });
    // The row icon reads its colours from the theme, so it repaints on each theme change.
    connect(Theme::notifier(), &ThemeNotifier::changed, m_icon, qOverload<>(&QWidget::update));
    updateView();
}

QString PlatformPopupMenu::displayName(TargetPlatform platform)
{
    switch (platform) {
    case TargetPlatform::android:
        return QStringLiteral("Google Android");
    case TargetPlatform::fuchsia:
        return QStringLiteral("Google Fuchsia");
    case TargetPlatform::iOS:
        return QStringLiteral("Apple iOS");
    case TargetPlatform::linux:
        return QStringLiteral("Linux");
    case TargetPlatform::macOS:
        return QStringLiteral("Apple macOS");
    case TargetPlatform::windows:
        return QStringLiteral("Microsoft Windows");
    }
    // Reached only for a value outside the listed enumerators, giving an empty name.
    return QString();
}

QString PlatformPopupMenu::iconName(TargetPlatform platform)
{
    // The Material icon font has no glyphs for Fuchsia, Linux, macOS and Windows: the nearest
    // Material icons stand in for them.
    switch (platform) {
    case TargetPlatform::android:
        return QStringLiteral("android");
    case TargetPlatform::fuchsia:
        return QStringLiteral("blur_on");
    case TargetPlatform::iOS:
        return QStringLiteral("phone_iphone");
    case TargetPlatform::linux:
        return QStringLiteral("terminal");
    case TargetPlatform::macOS:
        return QStringLiteral("laptop_mac");
    case TargetPlatform::windows:
        return QStringLiteral("window");
    }
    return QString();
}

QString PlatformPopupMenu::actualName()
{
    const std::string_view name = enumName(actualPlatform());
    // The enum's name is read as Latin-1 and lower-cased for display.
    return QString::fromLatin1(name.data(), qsizetype(name.size())).toLower();
}

void PlatformPopupMenu::setPlatform(Value platform)
{
    // Does not call m_onChanged; only a menu choice does.
    m_platform = platform;
    updateView();
}

void PlatformPopupMenu::setOnChanged(std::function<void(Value)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

QString PlatformPopupMenu::label() const
{
    // For example, no mock on a Linux host gives "Actual platform (linux)", and a mocked iOS gives
    // "Mock Apple iOS".
    if (!m_platform)
        return QStringLiteral("Actual platform (") + actualName() + QLatin1Char(')');
    return QStringLiteral("Mock ") + displayName(*m_platform);
}

QString PlatformPopupMenu::statusLine() const
{
    if (!m_platform)
        return QStringLiteral("Now using actual platform ") + actualName() + QStringLiteral(".\n");
    return QStringLiteral("Mock and used platform now set to ") + displayName(*m_platform)
        + QStringLiteral(", actual platform is ") + actualName() + QStringLiteral(".\n");
}

void PlatformPopupMenu::updateView()
{
    setTitle(label());
    // The fixed help ends in a line break, so the extra one leaves a blank line before the status
    // line. The text is never empty, so the info button shows whenever the row is enabled.
    setReveal(fixedHelp() + QLatin1Char('\n') + statusLine());
    // With no mock, the icon falls back to the Windows one, whatever the actual platform is.
    m_icon->setIcon(iconName(m_platform.value_or(TargetPlatform::windows)));
}

ChoicePopup *PlatformPopupMenu::openMenu()
{
    // A disabled row opens nothing and returns null.
    if (!isEnabled())
        return nullptr;
    auto *popup = new ChoicePopup(tile());
    // With no mock the last entry is current: current becomes 6.
    const int current = m_platform ? enumPosition(*m_platform) : kPlatformCount;
    // Seven entries: indices 0 to 5 for the platforms and 6 for the actual platform.
    for (int i = 0; i <= kPlatformCount; ++i) {
        auto *icon = new PlatformIcon(24);
        QString text;
        if (i < kPlatformCount) {
            const auto p = static_cast<TargetPlatform>(i);
            // Only the current entry's icon is drawn in primary.
            icon->setIcon(iconName(p), i == current);
            text = displayName(p);
        } else {
            icon->setIcon(QStringLiteral("devices"), i == current);
            text = QStringLiteral("Actual platform (") + actualName() + QLatin1Char(')');
        }
        popup->addEntry(choiceEntry(icon, text, TextStyleRole::bodyMedium));
    }
    popup->setCurrentIndex(current);
    popup->setPadding(10);
    popup->setMaxPanelHeight(540);
    // For example, choosing index 2 passes the platform at enum position 2, and choosing 6 passes
    // an empty Value. The row itself is not updated here.
    connect(popup, &ChoicePopup::chosen, this, [this](int index) {
        if (m_onChanged)
            m_onChanged(index < kPlatformCount ? Value(static_cast<TargetPlatform>(index))
                                               : Value());
    });
    popup->open();
    // Returned so the caller can reach the open popup.
    return popup;
}
