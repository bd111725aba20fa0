/*
 * Shows the controller's colour scheme as a settings row: name and description texts on a
 * ListTile, with a trailing SchemePreview of the current theme's six main colours. updateView runs
 * on controller changes and theme changes; it rereads the scheme from shownIndex and rebuilds the
 * preview whenever the corner radius changes. openMenu lists every AppColor scheme with a smaller
 * preview in the light or dark set that matches the theme's brightness, and rings the current one
 * with the outline colour. A pick writes the index to the controller, and the row follows through
 * the controller's changed signal.
 */
#include "ui/settings/controls/input_colors_popup_menu.h"

#include "theme/data/app_color.h"
#include "theme/theme_controller.h"
#include "ui/settings/controls/choice_popup.h"
#include "ui/settings/controls/list_tile.h"
#include "ui/settings/controls/tile_text.h"
#include "ui/style/shape.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace quillary;

namespace {
// Six colours on a surface: the main colours over their containers, in three columns.
class SchemePreview : public QWidget
{
public:
    SchemePreview(int width, QSize cell, double radius)
        : m_cell(cell)
        , m_radius(radius)
    {
        // Two cells high plus 4 leaves room for the 2-pixel surface frame above and below. For
        // example, cells 30 high give a height of 64.
        setFixedSize(width, cell.height() * 2 + 4);
        // Clicks pass through to the tile underneath, so the preview never swallows a tap.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setColors(const std::array<QColor, 6> &colors, const QColor &surface)
    {
        m_colors = colors;
        m_surface = surface;
        update();
    }
    void setSelectedBorder(const QColor &border) { m_border = border; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal w = m_cell.width() * 3.0;
        const qreal h = m_cell.height() * 2.0;
        // The 3x2 grid is centred in the widget. For example, a height of 64 with 30-high cells
        // gives h = 60 and a top of 2.
        const QRectF area((width() - w) / 2, (height() - h) / 2, w, h);
        // The surface is filled first as a rounded frame 2 pixels larger than the grid, with the
        // cells drawn over it.
        Shape::fill(painter, Shape::roundedRect(area.adjusted(-2, -2, 2, 2), m_radius), m_surface);
        QPainterPath clip = Shape::roundedRect(area, m_radius);
        // The clip rounds the outer corners of the corner cells to the same radius.
        painter.setClipPath(clip);
        for (int i = 0; i < 6; ++i) {
            // Index i goes to column i / 2 and row i % 2. So i = 0 (primary) is top left and i = 1
            // (its container) sits below it, putting each main colour above its container.
            const int col = i / 2;
            const int row = i % 2;
            painter.fillRect(QRectF(area.left() + col * m_cell.width(),
                                    area.top() + row * m_cell.height(), m_cell.width(),
                                    m_cell.height()),
                             m_colors[std::size_t(i)]);
        }
        // Clipping is turned off so the selection ring, which lies 3 pixels outside the grid, is
        // not cut.
        painter.setClipping(false);
        // m_border is invalid until setSelectedBorder is called, so only the current menu entry
        // gets a ring. Its radius is grown by 3 so it stays concentric with the grid.
        if (m_border.isValid())
            Shape::stroke(painter, area.adjusted(-3, -3, 3, 3), m_radius + 3, 3, m_border);
    }

private:
    QSize m_cell;
    double m_radius;
    std::array<QColor, 6> m_colors;
    QColor m_surface;
    QColor m_border;
};

QColor argb(Argb c)
{
    // Argb is read as a packed ARGB value, so alpha is kept.
    return QColor::fromRgba(c);
}
} // namespace

InputColorsPopupMenu::InputColorsPopupMenu(ThemeController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_tile(new ListTile(this))
    , m_name(new TileText(QString(), TextStyleRole::bodyLarge,
                          [](const ThemeData &t) { return t.listTileTheme.textColor.toQColor(); }))
    , m_description(new TileText(QString(), TextStyleRole::bodyMedium, [](const ThemeData &t) {
        return t.colorScheme.onSurfaceVariant().toQColor();
    }))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tile);
    m_description->setWordWrap(true);
    m_tile->setTitle(m_name);
    m_tile->setSubtitle(m_description);
    m_tile->setOnTap([this] { openMenu(); });
    connect(&controller, &ThemeController::changed, this, &InputColorsPopupMenu::updateView);
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &InputColorsPopupMenu::updateView);
    updateView();
}

int InputColorsPopupMenu::shownIndex() const
{
    const int index = m_controller.schemeIndex();
    // Any index outside [0, size) falls back to 0. For example, -1 shows the first scheme.
    return index >= 0 && index < int(AppColor::schemes().size()) ? index : 0;
}

QString InputColorsPopupMenu::shownName() const
{
    // Reads back the text that updateView last set.
    return m_name->text();
}

double InputColorsPopupMenu::previewRadius() const
{
    const ThemeController &c = m_controller;
    // With sub-themes and FlexColorScheme, the card radius is used, then the default radius, then
    // 12. Otherwise the radius is 12 in Material 3 and 4 in Material 2.
    if (c.useSubThemes() && c.useFlexColorScheme())
        return c.cardBorderRadius().value_or(c.defaultRadius().value_or(12.0));
    return Theme::current().useMaterial3 ? 12.0 : 4.0;
}

void InputColorsPopupMenu::updateView()
{
    const FlexSchemeData &scheme = AppColor::schemes().at(std::size_t(shownIndex()));
    m_name->setTextIfChanged(scheme.name);
    m_description->setTextIfChanged(scheme.description);
    const auto &cs = Theme::current().colorScheme;
    // m_tile is private and its trailing is set only below, so the widget is either null or a
    // SchemePreview.
    auto *preview = static_cast<SchemePreview *>(m_tile->trailing());
    // The radius is kept as a dynamic property. When it differs, a new preview replaces the old
    // one, which setTrailing deletes.
    if (!preview || !qFuzzyCompare(preview->property("radius").toDouble(), previewRadius())) {
        preview = new SchemePreview(68, QSize(24, 30), previewRadius());
        preview->setProperty("radius", previewRadius());
        m_tile->setTrailing(preview);
    }
    preview->setColors({cs.primary().toQColor(), cs.primaryContainer().toQColor(),
                        cs.secondary().toQColor(), cs.secondaryContainer().toQColor(),
                        cs.tertiary().toQColor(), cs.tertiaryContainer().toQColor()},
                       cs.surface().toQColor());
}

ChoicePopup *InputColorsPopupMenu::openMenu()
{
    auto *popup = new ChoicePopup(m_tile);
    const bool dark = Theme::current().colorScheme.isDark();
    const auto &outline = Theme::current().colorScheme.outline();
    const auto &schemes = AppColor::schemes();
    const int current = shownIndex();
    for (int i = 0; i < int(schemes.size()); ++i) {
        // Each entry's colours and name come from schemeAtIndex given the controller, not from the
        // raw list entry.
        const FlexSchemeData data = AppColor::schemeAtIndex(i, m_controller);
        const SchemeColors &s = dark ? data.dark : data.light;
        auto *preview = new SchemePreview(52, QSize(18, 26), previewRadius());
        if (i == current)
            preview->setSelectedBorder(outline);
        preview->setColors({argb(s.primary), argb(s.primaryContainer), argb(s.secondary),
                            argb(s.secondaryContainer), argb(s.tertiary),
                            argb(s.tertiaryContainer)},
                           Theme::current().colorScheme.surface().toQColor());
        popup->addEntry(choiceEntry(preview, data.name, TextStyleRole::bodyMedium));
    }
    popup->setCurrentIndex(current);
    popup->setMaxPanelHeight(560);
    // There is no default entry, so the chosen index maps straight to the scheme index.
    connect(popup, &ChoicePopup::chosen, this,
            [this](int index) { m_controller.setSchemeIndex(index); });
    popup->open();
    return popup;
}
