/*
 * Implements the shared base of the landing bands: a padded column with no spacing, a background
 * callable read at each paint, an optional cover pattern and the wide flag. The flag is computed
 * once from the window size at construction and then kept up to date by a WindowSizeWatcher.
 * wideChanged is emitted only when the width crosses the app bar's wide threshold. Theme changes
 * only trigger a repaint, because paintEvent looks the background up again.
 */
#include "ui/screens/landing/landing_section.h"

#include "ui/screens/landing/landing_app_bar.h"
#include "ui/style/app_assets.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/responsive/window_size_watcher.h"

#include <QPainter>
#include <QVBoxLayout>

LandingSection::LandingSection(Background background, int horizontalPadding, int verticalPadding,
                               QWidget *parent)
    : QWidget(parent)
    , m_background(std::move(background))
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding,
                                 verticalPadding);
    m_column->setSpacing(0);
    connect(Theme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
    auto *watcher = new WindowSizeWatcher(this);
    // Sets the initial state without a signal; subclasses read isWide() while they build and rely
    // on wideChanged only for later changes.
    m_wide = watcher->windowSize().width() >= LandingAppBar::kWideWindow;
    connect(watcher, &WindowSizeWatcher::windowResized, this, [this](QSize size) {
        const bool wide = size.width() >= LandingAppBar::kWideWindow;
        // Resizes that stay on the same side of the threshold are dropped, so two resizes that
        // both stay wide emit nothing and listeners rearrange only on a real crossing.
        if (wide == m_wide)
            return;
        m_wide = wide;
        emit wideChanged(wide);
    });
}

ThemedLabel *LandingSection::heading(const QString &text, QWidget *parent)
{
    auto *label = new ThemedLabel(text, quillary::TextStyleRole::headlineMedium, parent);
    label->setPixelSize(36);
    label->setWeight(QFont::Bold);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

LandingSection::Background LandingSection::scheme(quillary::SchemeColor role)
{
    // Captures only the role, so each call of the returned callable reads whatever theme is
    // current at that moment.
    return [role] {
        return PaintUtil::scheme(Theme::current(), role);
    };
}

void LandingSection::setPattern(const QString &name, qreal opacity)
{
    m_pattern = name;
    m_patternOpacity = opacity;
    update();
}

void LandingSection::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background());
    // An empty pattern name means background only; otherwise the pattern is drawn over the fill at
    // its own opacity.
    if (m_pattern.isEmpty())
        return;
    painter.setOpacity(m_patternOpacity);
    AppAssets::paintCover(&painter, QRectF(rect()), m_pattern);
}

QColor LandingSection::primaryDark()
{
    // darker(140) divides the brightness by 1.4, so the result tracks whatever primary the current
    // theme has.
    return PaintUtil::scheme(Theme::current(), quillary::SchemeColor::primary).darker(140);
}
