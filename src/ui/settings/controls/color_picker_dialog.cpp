/*
 * Builds the colour picker widget: a segmented tab row chooses between three swatch grids
 * (primary, accent, custom) and a hue wheel, and below it sit a shade row, a code field with copy
 * and paste, and a row of recent colours. Every colour change goes through select(), which stores
 * the colour, updates the code field and rebuilds the swatch grid (except on the wheel page) and
 * the shade row. pick() also moves the wheel marker and moves the colour to the front of the
 * recent list. The rows are rebuilt from scratch by deleting their dots and creating new ones. The
 * static open() puts a picker into an AlertDialog with Cancel and OK.
 */
#include "ui/settings/controls/color_picker_dialog.h"

#include "ui/settings/controls/color_names.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/connected_buttons.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace quillary;

namespace {
// The picker is narrower than the dialog by the padding on both sides: 450 - 2 * 24 = 402 pixels.
constexpr int kDialogWidth = 450;
// open() derives the picker's minimum height from this: 570 - 48 - 80 = 442 pixels.
constexpr int kMinDialogHeight = 570;
constexpr int kSurfacePadding = 24;

// A round colour swatch; the selected one carries a check.
class ColorDot : public QAbstractButton
{
public:
    // The dot is a fixed square, and its accessible name is its hex code, so assistive technology
    // reads out each dot's colour code.
    ColorDot(const QColor &color, int size, bool selected)
        : m_color(color)
        , m_size(size)
        , m_selected(selected)
    {
        setFixedSize(size, size);
        setCursor(Qt::PointingHandCursor);
        // Tab reaches the dot, but a mouse click does not give it focus.
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(ColorNames::hexCode(color));
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The one-pixel inset keeps the one-pixel outline from being clipped at the widget's edge.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(QPen(PaintUtil::withAlpha(Theme::current().colorScheme.outline(), 0.5), 1));
        painter.setBrush(m_color);
        painter.drawEllipse(r);
        if (m_selected) {
            // The check contrasts with the fill. Above lightness 0.55 it is black at alpha 204,
            // otherwise white. A yellow of lightness 0.6 gets a black check.
            const QColor check
                = m_color.lightnessF() > 0.55 ? QColor(0, 0, 0, 204) : QColor(255, 255, 255, 204);
            // The check is 60% of the dot and centred on it, so a 36-pixel dot gets a 21.6-pixel
            // check.
            const qreal s = m_size * 0.6;
            MaterialIcon::paint(painter,
                                QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s),
                                QStringLiteral("check"), check);
        }
    }

private:
    QColor m_color;
    int m_size;
    bool m_selected;
};

} // namespace

// A hue and saturation wheel at full value: the angle is the hue, the distance from the centre
// the saturation. A drag picks continuously.
class HueWheel : public QWidget
{
public:
    // Called for each colour chosen by a press or a drag. It is not called by setColor().
    std::function<void(const QColor &)> onPicked;

    // The fixed 200 x 200 size gives a wheel radius of 98 (see radius()).
    HueWheel() { setFixedSize(200, 200); }
    void setColor(const QColor &c)
    {
        m_color = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The image is rendered again only when the device-pixel size changes, for example on a
        // screen with a different scale. Other paints reuse it.
        if (m_wheel.size() != size() * devicePixelRatioF())
            renderWheel();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(rect(), m_wheel);
        const QPointF at = pointOf(m_color);
        // A white ring inside a black ring keeps the marker visible on every hue.
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, 7, 7);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(at, 8.5, 8.5);
    }
    // A press of any button picks, but a move picks only while the left button is held.
    void mousePressEvent(QMouseEvent *e) override { pickAt(e->position()); }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (e->buttons() & Qt::LeftButton)
            pickAt(e->position());
    }

private:
    // The radius leaves a 2-pixel margin: 200 / 2 - 2 = 98.
    qreal radius() const { return std::min(width(), height()) / 2.0 - 2; }
    QPointF pointOf(const QColor &c) const
    {
        // hsvHueF() is -1 for achromatic colours. Clamping it to 0 puts greys on the zero angle.
        // Their saturation is 0, so they sit at the centre anyway.
        const qreal hue = std::max(0.0f, c.hsvHueF()) * 2 * M_PI;
        const qreal r = c.hsvSaturationF() * radius();
        // The angle runs counter-clockwise from the right. The sine is subtracted because screen y
        // grows downward.
        return QPointF(width() / 2.0 + r * std::cos(hue), height() / 2.0 - r * std::sin(hue));
    }
    void pickAt(const QPointF &p)
    {
        const QPointF d = p - QPointF(width() / 2.0, height() / 2.0);
        // y is negated to match pointOf(), and the angle is wrapped into [0, 2π).
        qreal angle = std::atan2(-d.y(), d.x());
        if (angle < 0)
            angle += 2 * M_PI;
        // Saturation is the distance over the radius, capped at 1, so dragging outside the wheel
        // picks the rim. A point 49 pixels right of the centre gives hue 0 and saturation 0.5, a
        // light red.
        const qreal sat = std::min(1.0, std::hypot(d.x(), d.y()) / radius());
        // Value is always 1, so the wheel alone never yields a darker colour.
        m_color = QColor::fromHsvF(float(angle / (2 * M_PI)), float(sat), 1.0f);
        update();
        if (onPicked)
            onPicked(m_color);
    }
    // Fills the image pixel by pixel, sampling pixel centres. Hue and saturation are mapped as in
    // pickAt(), so the marker lands on the colour drawn under it. Pixels beyond the radius stay
    // transparent.
    void renderWheel()
    {
        const qreal dpr = devicePixelRatioF();
        // The image is sized in device pixels, and its device pixel ratio is set so that
        // drawImage() into rect() maps it back to logical pixels.
        m_wheel = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        m_wheel.setDevicePixelRatio(dpr);
        m_wheel.fill(Qt::transparent);
        const qreal cx = m_wheel.width() / 2.0;
        const qreal cy = m_wheel.height() / 2.0;
        const qreal r = radius() * dpr;
        for (int y = 0; y < m_wheel.height(); ++y) {
            // Each colour written here is opaque, so writing plain QRgb values into a
            // premultiplied format gives the same pixels.
            auto *line = reinterpret_cast<QRgb *>(m_wheel.scanLine(y));
            for (int x = 0; x < m_wheel.width(); ++x) {
                const qreal dx = x + 0.5 - cx;
                const qreal dy = cy - (y + 0.5);
                const qreal dist = std::hypot(dx, dy);
                if (dist > r)
                    continue;
                qreal angle = std::atan2(dy, dx);
                if (angle < 0)
                    angle += 2 * M_PI;
                line[x] = QColor::fromHsvF(float(angle / (2 * M_PI)), float(dist / r), 1.0f).rgba();
            }
        }
    }

    QColor m_color = Qt::red;
    QImage m_wheel;
};

// Uses the default Options: heading "Select Color", wheel tab "Any" and the application's custom
// colours.
ColorPickerDialog::ColorPickerDialog(const QColor &color, const QList<QColor> &recent, bool dark,
                                     QWidget *parent)
    : ColorPickerDialog(color, recent, dark, Options(), parent)
{ }

ColorPickerDialog::ColorPickerDialog(const QColor &color, const QList<QColor> &recent, bool dark,
                                     const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_recent(recent.mid(0, kMaxRecent))
    , m_custom(options.custom.isEmpty() ? ColorNames::customSwatches(dark) : options.custom)
    , m_tabs(new ConnectedButtons(ConnectedButtons::Kind::segmented, this))
    , m_mainArea(new QWidget(this))
    , m_main(new WrapLayout(m_mainArea, 6, 6))
    , m_shadeHeading(new ThemedLabel(QString(), TextStyleRole::titleSmall, this))
    , m_shadeArea(new QWidget(this))
    , m_shades(new WrapLayout(m_shadeArea, 6, 6))
    , m_wheel(new HueWheel())
    , m_code(new QLineEdit(this))
    , m_recentArea(new QWidget(this))
    , m_recentRow(new WrapLayout(m_recentArea, 6, 6))
{
    setObjectName(QStringLiteral("ColorPickerDialog"));
    // 402 pixels wide; see kDialogWidth.
    setFixedWidth(kDialogWidth - 2 * kSurfacePadding);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new ThemedLabel(options.heading, TextStyleRole::titleMedium));
    // The tab order must match the Page enum (primary, accent, custom, any), because tab indices
    // and Page values are cast into each other.
    for (const QString &tab : {QStringLiteral("Primary"), QStringLiteral("Accent"),
                               QStringLiteral("Custom"), options.wheelLabel})
        m_tabs->addButton(tab);
    column->addWidget(m_tabs, 0, Qt::AlignHCenter);
    column->addWidget(m_mainArea);
    column->addWidget(m_wheel, 0, Qt::AlignHCenter);
    column->addWidget(m_shadeHeading);
    column->addWidget(m_shadeArea);

    auto *codeRow = new QHBoxLayout();
    // Nine characters fit "#AARRGGBB".
    m_code->setMaxLength(9);
    CatalogueName::setName(m_code, QStringLiteral("a11y.settings.colorCode"));
    codeRow->addWidget(m_code, 1);
    auto *copy = new QToolButton(this);
    copy->setIcon(MaterialIcon::icon(QStringLiteral("content_copy")));
    copy->setToolTip(QStringLiteral("Copy"));
    auto *paste = new QToolButton(this);
    paste->setIcon(MaterialIcon::icon(QStringLiteral("content_paste")));
    paste->setToolTip(QStringLiteral("Paste"));
    codeRow->addWidget(copy);
    codeRow->addWidget(paste);
    column->addLayout(codeRow);
    column->addWidget(new ThemedLabel(QStringLiteral("Recent colors"), TextStyleRole::titleSmall));
    column->addWidget(m_recentArea);
    column->addStretch(1);

    connect(m_tabs, &ConnectedButtons::selectionChanged, this, [this] {
        const QList<int> s = m_tabs->selection();
        // The page is switched only when the selected tab differs from the current page. This
        // keeps the setSelected() call inside showPage() from starting the switch again.
        if (!s.isEmpty() && int(m_page) != s.constFirst())
            showPage(Page(s.constFirst()));
    });
    // Wheel picks go through select() rather than pick(), so a drag across the wheel does not fill
    // the recent list with every colour it passes.
    m_wheel->onPicked = [this](const QColor &c) {
        select(c, true);
    };
    connect(copy, &QToolButton::clicked, this,
            [this] { QApplication::clipboard()->setText(ColorNames::hexCode(m_color)); });
    connect(paste, &QToolButton::clicked, this, [this] {
        // Any text that QColor::fromString() parses is accepted, such as "#ff8800" or a colour
        // name. Unparsable text is ignored.
        const QColor c = QColor::fromString(QApplication::clipboard()->text().trimmed());
        if (c.isValid())
            pick(c);
    });
    connect(m_code, &QLineEdit::editingFinished, this, [this] {
        QString text = m_code->text().trimmed();
        // The '#' is added so that a bare "FF8800" parses.
        if (!text.startsWith(QLatin1Char('#')))
            text.prepend(QLatin1Char('#'));
        const QColor c = QColor::fromString(text);
        // Leaving the field with the code unchanged picks nothing, so it adds no recent entry.
        if (c.isValid() && c != m_color)
            pick(c);
    });

    // Open on the page that holds the colour, if any.
    Page start = Page::any;
    // Matches by rgb(), ignoring alpha.
    const auto holds = [&](const QList<ColorNames::Swatch> &list) {
        for (const auto &s : list)
            for (const QColor &c : s.shades)
                if (c.rgb() == color.rgb())
                    return true;
        return false;
    };
    // Primaries are checked first, then accents, then custom. A colour found in several lists
    // opens on the first of them, and a colour in none opens the wheel.
    if (holds(ColorNames::materialPrimaries()))
        start = Page::primary;
    else if (holds(ColorNames::materialAccents()))
        start = Page::accent;
    else if (holds(m_custom))
        start = Page::custom;
    showPage(start);
    rebuildRecent();
}

// Stores the page, syncs the tab, swaps the swatch grid for the wheel on the "any" page, and moves
// the wheel marker. select() is called without announcing, so opening the picker or switching tabs
// never emits colorPicked.
void ColorPickerDialog::showPage(Page page)
{
    m_page = page;
    m_tabs->setSelected(int(page), true);
    const bool any = page == Page::any;
    m_mainArea->setVisible(!any);
    m_wheel->setVisible(any);
    m_shadeHeading->setText(any ? QStringLiteral("Selected color and its shades")
                                : QStringLiteral("Select color shade"));
    m_wheel->setColor(m_color);
    rebuildMain();
    select(m_color, false);
}

namespace {
// Returns a copy of the page's swatch list. The wheel page has none, so it gets an empty list.
QList<ColorNames::Swatch> swatchesOf(ColorPickerDialog::Page page,
                                     const QList<ColorNames::Swatch> &custom)
{
    switch (page) {
    case ColorPickerDialog::Page::primary:
        return ColorNames::materialPrimaries();
    case ColorPickerDialog::Page::accent:
        return ColorNames::materialAccents();
    case ColorPickerDialog::Page::custom:
        return custom;
    case ColorPickerDialog::Page::any:
        break;
    }
    return {};
}

void clear(QLayout *layout)
{
    // takeAt(0) returns null once the layout is empty. Deleting the widget of a spacer item
    // deletes null, which does nothing.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}
} // namespace

void ColorPickerDialog::rebuildMain()
{
    clear(m_main);
    const QList<ColorNames::Swatch> swatches = swatchesOf(m_page, m_custom);
    // m_swatch becomes the last swatch that holds the current colour (by rgb). It stays -1 when
    // none does, including on the wheel page.
    m_swatch = -1;
    for (int i = 0; i < int(swatches.size()); ++i) {
        for (const QColor &c : swatches.at(i).shades)
            if (c.rgb() == m_color.rgb())
                m_swatch = i;
    }
    for (int i = 0; i < int(swatches.size()); ++i) {
        auto *dot = new ColorDot(swatches.at(i).main(), 36, i == m_swatch);
        dot->setToolTip(swatches.at(i).name);
        // The swatch list is captured by value, so the click works on the list as it was built. A
        // click picks the swatch's main colour.
        connect(dot, &QAbstractButton::clicked, this, [this, i, swatches] {
            m_swatch = i;
            pick(swatches.at(i).main());
        });
        m_main->addWidget(dot);
    }
}

void ColorPickerDialog::rebuildShades()
{
    clear(m_shades);
    QList<QColor> shades;
    // On the wheel page the shades come from the current colour. On the other pages they are the
    // shades of the swatch found by rebuildMain(), or none when no swatch holds the colour, and
    // then the heading hides.
    if (m_page == Page::any) {
        shades = ColorNames::shadesOf(m_color);
    } else {
        const QList<ColorNames::Swatch> swatches = swatchesOf(m_page, m_custom);
        if (m_swatch >= 0 && m_swatch < swatches.size())
            shades = swatches.at(m_swatch).shades;
    }
    for (const QColor &c : shades) {
        auto *dot = new ColorDot(c, 32, c.rgb() == m_color.rgb());
        connect(dot, &QAbstractButton::clicked, this, [this, c] { pick(c); });
        m_shades->addWidget(dot);
    }
    m_shadeHeading->setVisible(!shades.isEmpty());
}

// Rebuilds the recent row as 28-pixel dots. The dot whose rgb matches the current colour gets the
// check.
void ColorPickerDialog::rebuildRecent()
{
    clear(m_recentRow);
    for (const QColor &c : m_recent) {
        auto *dot = new ColorDot(c, 28, c.rgb() == m_color.rgb());
        connect(dot, &QAbstractButton::clicked, this, [this, c] { pick(c); });
        m_recentRow->addWidget(dot);
    }
}

void ColorPickerDialog::select(const QColor &color, bool announce)
{
    m_color = color;
    const QString code = ColorNames::hexCode(color);
    // The field is left alone when it already shows this code.
    if (m_code->text() != code)
        m_code->setText(code);
    // The grid is rebuilt to move its check and to find the swatch again. The shade row depends on
    // that swatch, so it is rebuilt after.
    if (m_page != Page::any)
        rebuildMain();
    rebuildShades();
    if (announce)
        emit colorPicked(color);
}

void ColorPickerDialog::pick(const QColor &color)
{
    m_wheel->setColor(color);
    select(color, true);
    // Here colours match by rgba, so alpha counts. Picking a colour that is already third in the
    // list moves it to the front instead of adding a second copy.
    m_recent.removeIf([&](const QColor &c) { return c.rgba() == color.rgba(); });
    m_recent.prepend(color);
    // The list is trimmed back to 9 after the new colour is prepended, so the oldest entry drops
    // off.
    if (m_recent.size() > kMaxRecent)
        m_recent.resize(kMaxRecent);
    rebuildRecent();
    emit recentColorsChanged(m_recent);
}

// The dialog's result is a button index, and "OK" is the second button, so `done` gets true for
// result 1.
AlertDialog *ColorPickerDialog::open(QWidget *anchor, ColorPickerDialog *picker,
                                     std::function<void(bool)> done)
{
    AlertDialog *dialog = AlertDialog::open(anchor, QString(), QString(),
                                            {QStringLiteral("Cancel"), QStringLiteral("OK")},
                                            [done = std::move(done)](int result) {
                                                if (done)
                                                    done(result == 1);
                                            });
    // 570 - 2 * 24 - 80 = 442 pixels.
    picker->setMinimumHeight(kMinDialogHeight - 2 * kSurfacePadding - 80);
    dialog->addContentWidget(picker);
    return dialog;
}
