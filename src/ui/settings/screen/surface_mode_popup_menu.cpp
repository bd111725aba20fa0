/*
 * Builds the settings row for the surface blend mode and the popup that chooses it. Three static
 * tables map each FlexSurfaceMode to two-line menu text, a subtitle giving the surface and
 * scaffold blend multipliers, and an icon name. The row keeps an integer index and repaints its
 * trailing box from the current colour scheme whenever the index or the theme changes. openMenu
 * builds one entry per mode, marks the current one, and passes the chosen index to the callback
 * without storing it, so the owner must call setIndex to move the row.
 */
#include "ui/settings/screen/surface_mode_popup_menu.h"

#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/color_scheme_box.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace quillary;
using M = FlexSurfaceMode;

namespace {
// A word and its multiplier are kept together by a narrow no-break space.
QString times(const char *word, const char *factor)
{
    return QString::fromLatin1(word) + QChar(0x202F) + QString::fromLatin1(factor);
}
QString surfacesAndScaffold(const char *surfaceWord, const char *surfaces, const char *scaffold)
{
    // Two ordinary spaces separate the pairs, so a line can break only between them. For example
    // ("Surfaces", "2x", "1/2x") reads as Surfaces 2x, then Scaffold 1/2x.
    return times(surfaceWord, surfaces) + QStringLiteral("  ") + times("Scaffold", scaffold);
}
// Only the two variant-dialog modes return true. Their icons take the scheme's tertiary colour
// instead of primary, both as an unselected accent and in the selected entry.
bool usesTertiary(M mode)
{
    return mode == M::levelSurfacesLowScaffoldVariantDialog
        || mode == M::highScaffoldLowSurfacesVariantDialog;
}
} // namespace

QString SurfaceModePopupMenu::menuText(M mode)
{
    // custom and any integer outside the listed enumerators fall out of the switch and get an
    // empty string.
    switch (mode) {
    case M::level:
        return QStringLiteral("Level blend\nAll at same level");
    case M::highBackgroundLowScaffold:
        return QStringLiteral("Very high surfaces\nLow scaffold");
    case M::highSurfaceLowScaffold:
        return QStringLiteral("High surfaces\nLow scaffold");
    case M::highScaffoldLowSurface:
        return QStringLiteral("Low surfaces\nHigh scaffold");
    case M::highScaffoldLevelSurface:
        return QStringLiteral("Level surfaces\nHigh scaffold");
    case M::levelSurfacesLowScaffold:
        return QStringLiteral("Level surfaces\nLow scaffold");
    case M::highScaffoldLowSurfaces:
        return QStringLiteral("Low surfaces\nHigh scaffold");
    case M::levelSurfacesLowScaffoldVariantDialog:
        return QStringLiteral("Level surfaces, low scaffold\nLevel tertContainer dialog");
    case M::highScaffoldLowSurfacesVariantDialog:
        return QStringLiteral("Low surfaces, very hi scaffold\nLow tertContainer dialog");
    case M::custom:
        break;
    }
    return QString();
}

QString SurfaceModePopupMenu::description(M mode)
{
    const QString nl = QStringLiteral("\n");
    // Each text is a heading line, the multipliers line and a newline. The two variant-dialog
    // modes follow the newline with a third line for the tertiary container dialog blend, with no
    // newline after it.
    switch (mode) {
    case M::level:
        return QStringLiteral("Level blends\n") + surfacesAndScaffold("Surfaces", "1x", "1x") + nl;
    case M::highBackgroundLowScaffold:
        return QStringLiteral("Very high surfaces, low scaffold\n")
            + surfacesAndScaffold("Surfaces", "2x", "1/2x") + nl;
    case M::highSurfaceLowScaffold:
        return QStringLiteral("High surfaces, low scaffold\n")
            + surfacesAndScaffold("Surface", "3/2x", "1/2x") + nl;
    case M::highScaffoldLowSurface:
        return QStringLiteral("Low surfaces, high scaffold\n")
            + surfacesAndScaffold("Surfaces", "1/2x", "3x") + nl;
    case M::highScaffoldLevelSurface:
        return QStringLiteral("Level surfaces, high scaffold\n")
            + surfacesAndScaffold("Surfaces", "1x", "3x") + nl;
    case M::levelSurfacesLowScaffold:
        return QStringLiteral("Level surfaces, low scaffold\n")
            + surfacesAndScaffold("Surfaces", "1x", "1/2x") + nl;
    case M::highScaffoldLowSurfaces:
        return QStringLiteral("Low surfaces, high scaffold\n")
            + surfacesAndScaffold("Surfaces", "1/2x", "3x") + nl;
    case M::levelSurfacesLowScaffoldVariantDialog:
        return QStringLiteral("Level surfaces, low scaffold, level tertiary container dialog\n")
            + surfacesAndScaffold("Surfaces", "1x", "1/2x") + nl + times("Dialog", "1x")
            + QStringLiteral(" blend of tertiary container color");
    case M::highScaffoldLowSurfacesVariantDialog:
        return QStringLiteral("Low surfaces, high scaffold, low tertiary container dialog\n")
            + surfacesAndScaffold("Surfaces", "1/2x", "3x") + nl + times("Dialog", "1/2x")
            + QStringLiteral(" blend of tertiary container color");
    case M::custom:
        break;
    }
    return QString();
}

// Unlike the two text tables, custom and any unlisted value get the tune icon rather than an empty
// name.
QString SurfaceModePopupMenu::iconName(M mode)
{
    switch (mode) {
    case M::level:
        return QStringLiteral("check_box_outline_blank");
    case M::highBackgroundLowScaffold:
        return QStringLiteral("layers");
    case M::highSurfaceLowScaffold:
        return QStringLiteral("flip_to_front");
    case M::highScaffoldLowSurface:
        return QStringLiteral("flip_to_back");
    case M::highScaffoldLevelSurface:
        return QStringLiteral("vertical_align_top");
    case M::levelSurfacesLowScaffold:
        return QStringLiteral("vertical_align_bottom");
    case M::highScaffoldLowSurfaces:
        return QStringLiteral("layers_clear");
    case M::levelSurfacesLowScaffoldVariantDialog:
        return QStringLiteral("wysiwyg");
    case M::highScaffoldLowSurfacesVariantDialog:
        return QStringLiteral("web_stories");
    case M::custom:
        break;
    }
    return QStringLiteral("tune");
}

// The trailing box is created here and handed to the row. The initial updateView makes the
// subtitle and icon match index 0 before any setIndex call.
SurfaceModePopupMenu::SurfaceModePopupMenu(QWidget *parent)
    : ListTileReveal(parent)
    , m_box(new ColorSchemeBox(ColorSchemeBox::View::chooser))
{
    setTitle(QStringLiteral("Surface colors blend mode"));
    setTrailing(m_box);
    setOnTap([this] { openMenu(); });
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &SurfaceModePopupMenu::updateView);
    updateView();
}

// Only repaints; it never calls m_onChanged, so writing a stored value here does not report back
// as a change.
void SurfaceModePopupMenu::setIndex(int index)
{
    m_index = index;
    updateView();
}

void SurfaceModePopupMenu::setOnChanged(std::function<void(int)> onChanged)
{
    m_onChanged = std::move(onChanged);
}

void SurfaceModePopupMenu::updateView()
{
    // The index is cast straight to the enum, so it should be in 0..kModeCount-1. The tooltip
    // shows the enumerator name that enumName returns.
    const auto mode = static_cast<M>(m_index);
    setSubtitle(description(mode));
    const auto &scheme = Theme::current().colorScheme;
    m_box->setIconName(iconName(mode));
    m_box->setBackgroundColor(scheme.primary());
    m_box->setBorderColor(Qt::transparent);
    // 229/255 is about 0.9, so the icon draws onPrimary at roughly 90 % opacity over the primary
    // fill.
    m_box->setIconColor(PaintUtil::withAlpha(scheme.onPrimary(), 229 / 255.0));
    m_box->setToolTip(QString::fromLatin1(enumName(mode).data(), qsizetype(enumName(mode).size())));
}

// Returns null and opens nothing when the row is disabled. Otherwise returns the popup, already
// opened, created with tile() as its constructor argument.
ChoicePopup *SurfaceModePopupMenu::openMenu()
{
    if (!isEnabled())
        return nullptr;
    const auto &scheme = Theme::current().colorScheme;
    auto *popup = new ChoicePopup(tile());
    // Entries are added in enum order, so an entry's position equals its mode's integer value.
    // That is why the index reported by chosen can be passed on unchanged.
    for (int i = 0; i < kModeCount; ++i) {
        const auto mode = static_cast<M>(i);
        auto *box = new ColorSchemeBox(ColorSchemeBox::View::chooser);
        box->setIconName(iconName(mode));
        const std::string_view id = enumName(mode);
        box->setToolTip(QString::fromLatin1(id.data(), qsizetype(id.size())));
        const QColor accent
            = usesTertiary(mode) ? QColor(scheme.tertiary()) : QColor(scheme.primary());
        // The current entry copies the row's filled primary box. The unselected entries are
        // transparent with a primary outline.
        if (i == m_index) {
            box->setBackgroundColor(scheme.primary());
            box->setBorderColor(Qt::transparent);
            box->setIconColor(usesTertiary(mode)
                                  ? accent
                                  : PaintUtil::withAlpha(scheme.onPrimary(), 229 / 255.0));
        } else {
            box->setBackgroundColor(Qt::transparent);
            box->setBorderColor(scheme.primary());
            box->setIconColor(accent);
        }
        auto *texts = new QWidget();
        auto *col = new QVBoxLayout(texts);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        col->addWidget(new ThemedLabel(menuText(mode), TextStyleRole::labelMedium));
        // The identifier line reuses the tooltip just set, wrapped in parentheses and shrunk to 9
        // pixels, under the two-line menu text.
        auto *idLabel = new ThemedLabel(QStringLiteral("(%1)").arg(box->toolTip()),
                                        TextStyleRole::labelSmall);
        QFont f = idLabel->font();
        f.setPixelSize(9);
        idLabel->setFont(f);
        col->addWidget(idLabel);
        auto *entry = new QWidget();
        auto *row = new QHBoxLayout(entry);
        row->setContentsMargins(0, 0, 12, 0);
        row->setSpacing(12);
        row->addWidget(box);
        row->addWidget(texts, 1);
        popup->addEntry(entry);
    }
    popup->setCurrentIndex(m_index);
    popup->setMaxPanelHeight(560);
    // The chosen index is only passed on; m_index stays as it is until the owner calls setIndex.
    connect(popup, &ChoicePopup::chosen, this, [this](int index) {
        if (m_onChanged)
            m_onChanged(index);
    });
    popup->open();
    return popup;
}
