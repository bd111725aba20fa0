/*
 * Shows, in a grid, the contrast ratio of each text role pair in the light and the dark theme,
 * with a summary line and a button that applies a computed settings fix. A controller change only
 * marks the figures stale and starts a zero-interval single-shot timer. A burst of changes in one
 * event-loop pass therefore ends in one measure, and a hidden panel waits until it is shown.
 * measure rewrites each figure through FigureLabel, which resizes only when its size hint changes,
 * and it restyles a label only when that label's pass or fail state flips.
 */
#include "ui/settings/screen/text_contrast_panel.h"

#include "core/localization.h"
#include "theme/data/text_contrast.h"
#include "theme/data/theme_data.h"
#include "theme/theme_controller.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/elided_label.h"
#include "ui/widgets/material/themed_label.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

using namespace quillary;

namespace {

QColor roleColor(const ThemeData &theme, bool fails)
{
    // Failing text takes the error colour; passing text takes onSurface.
    return (fails ? theme.colorScheme.error() : theme.colorScheme.onSurface()).toQColor();
}

QString pairName(const TextContrastRoles &roles)
{
    return QStringLiteral("%1 / %2").arg(
        QString::fromLatin1(engine::schemeColorName(roles.foreground)),
        QString::fromLatin1(engine::schemeColorName(roles.background)));
}

// Two decimals; a failing ratio never reads as 4.50:1.
QString figure(double ratio)
{
    // For example, a failing 4.497 would round to 4.50 but is clamped and reads 4.49:1. A passing
    // 7.0 prints as 7.00:1.
    const double shown = ratio < kMinimumTextContrast ? std::min(ratio, 4.49) : ratio;
    return QString::number(shown, 'f', 2) + QStringLiteral(":1");
}

// A figure keeps the size of its text: a new figure of the same width (every measurement after a
// colour change) lays nothing out again; a wider or taller one (a flag added, a larger font) does.
class FigureLabel : public ThemedLabel
{
public:
    FigureLabel()
        : ThemedLabel(QString(), TextStyleRole::bodyMedium)
    {
        // The label starts empty, fixed at the size hint of empty text.
        fitText();
    }

    void showText(const QString &text)
    {
        // Identical text returns early, so a repeat measurement touches neither the text nor the
        // size.
        if (this->text() == text)
            return;
        setText(text);
        fitText();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        ThemedLabel::changeEvent(event);
        // A font change alters the size hint, so the fixed size is worked out again.
        if (event->type() == QEvent::FontChange)
            fitText();
    }

private:
    void fitText()
    {
        const QSize hint = sizeHint();
        // Fixing both minimum and maximum pins the label to its text. Comparing both first skips
        // the call when the size is already right.
        if (hint != minimumSize() || hint != maximumSize())
            setFixedSize(hint);
    }
};

} // namespace

TextContrastPanel::TextContrastPanel(ThemeController &controller, QWidget *parent)
    : HeaderCard(parent)
    , m_controller(controller)
    , m_measureTimer(new QTimer(this))
    , m_summary(new ThemedLabel(QString(), TextStyleRole::bodyMedium))
    , m_fix(new QPushButton())
    , m_lightHeading(new ThemedLabel(QString(), TextStyleRole::labelLarge))
    , m_darkHeading(new ThemedLabel(QString(), TextStyleRole::labelLarge))
{
    setObjectName(QStringLiteral("TextContrastPanel"));
    setElevation(2);
    auto *body = new QWidget();
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(8);

    auto *top = new QHBoxLayout();
    m_summary->setWordWrap(true);
    m_summary->setMinimumWidth(80);
    top->addWidget(m_summary, 1);
    Material::setButtonKind(m_fix, Material::ButtonKind::filledTonal);
    m_fix->setFocusPolicy(Qt::StrongFocus);
    top->addWidget(m_fix, 0, Qt::AlignVCenter);
    column->addLayout(top);

    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_lightHeading, 0, 1);
    grid->addWidget(m_darkHeading, 0, 2);
    // Rows follow textContrastRoles() order, shifted down one for the headings. Each row pushes
    // its light label, then its dark label, so figures(dark)[i] belongs to role i.
    const auto &roles = textContrastRoles();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const int row = int(i) + 1;
        // Names give way to an ellipsis on narrow pages; the whole name is in the tooltip.
        auto *name = new ElidedLabel(pairName(roles[i]), TextStyleRole::bodyMedium);
        name->setToolTip(pairName(roles[i]));
        name->setColor(
            [](const ThemeData &t) { return t.colorScheme.onSurfaceVariant().toQColor(); });
        grid->addWidget(name, row, 0);
        for (const bool dark : {false, true}) {
            auto *label = new FigureLabel();
            // Every figure starts in the passing colour to match the all-false fail flags assigned
            // below. measure restyles a label only when its flag flips, so these two starting
            // states must agree.
            label->setColor([](const ThemeData &t) { return roleColor(t, false); });
            grid->addWidget(label, row, dark ? 2 : 1, Qt::AlignLeading | Qt::AlignVCenter);
            (dark ? m_darkFigures : m_lightFigures).push_back(label);
        }
    }
    m_lightFails.assign(roles.size(), false);
    m_darkFails.assign(roles.size(), false);
    // The stretch on the empty fourth column keeps the three used columns at their natural widths.
    grid->setColumnStretch(3, 1);
    column->addLayout(grid);
    setChild(body);

    // One measurement after a burst of changes (a slider drag sends many).
    m_measureTimer->setSingleShot(true);
    // An interval of zero fires on a later event-loop pass, after the signals already queued in
    // the current burst.
    m_measureTimer->setInterval(0);
    connect(m_measureTimer, &QTimer::timeout, this, &TextContrastPanel::measure);
    connect(&controller, &ThemeController::changed, this, &TextContrastPanel::scheduleMeasure);
    connect(m_fix, &QPushButton::clicked, this, &TextContrastPanel::applyFix);
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &TextContrastPanel::retranslate);
    // retranslate marks the panel stale and measures only if it is visible. While the panel is
    // still hidden here, the first measure waits for showEvent.
    retranslate();
}

void TextContrastPanel::showEvent(QShowEvent *event)
{
    HeaderCard::showEvent(event);
    // Changes received while hidden only set m_stale, so showing the panel measures at once
    // instead of waiting for the timer.
    if (m_stale)
        measure();
}

void TextContrastPanel::scheduleMeasure()
{
    m_stale = true;
    if (isVisible())
        m_measureTimer->start();
}

void TextContrastPanel::measure()
{
    m_stale = false;
    // The report's light and dark lists are indexed like the label and flag vectors, so they must
    // hold one pair per role in textContrastRoles() order.
    const TextContrastReport report = textContrastReport(m_controller);
    const QString below = trKey("themeTools.contrastBelow");
    const auto show = [&](const std::vector<TextContrastPair> &pairs,
                          std::vector<ThemedLabel *> &labels, std::vector<bool> &fails) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const bool failing = !pairs[i].passes();
            // The flag goes under the figure so that the columns stay narrow.
            const QString text = failing ? figure(pairs[i].ratio) + QLatin1Char('\n') + below
                                         : figure(pairs[i].ratio);
            // Every label in these vectors was created as a FigureLabel in the constructor, which
            // this cast depends on.
            static_cast<FigureLabel *>(labels[i])->showText(text);
            // Bold and colour change only when the pass or fail state flips, so a figure whose
            // state is unchanged keeps its style.
            if (fails[i] != failing) {
                fails[i] = failing;
                labels[i]->setBold(failing);
                labels[i]->setColor(
                    [failing](const ThemeData &t) { return roleColor(t, failing); });
            }
        }
    };
    show(report.light, m_lightFigures, m_lightFails);
    show(report.dark, m_darkFigures, m_darkFails);
    const bool pass = report.allPass();
    const QString summary = pass ? trKey("themeTools.contrastAllPass")
                                 : QStringLiteral("%1: %2").arg(below).arg(report.failingCount());
    m_summary->setText(summary);
    m_summary->setColor([pass](const ThemeData &t) { return roleColor(t, !pass); });
    // The button shows and is enabled again only while some pair fails. Enabling it here undoes
    // the disable that applyFix sets when no fix is found.
    m_fix->setVisible(!pass);
    m_fix->setEnabled(!pass);
}

void TextContrastPanel::applyFix()
{
    // A found fix goes to the controller in one applySettings call. The panel itself is updated
    // later through the measure path, not here.
    const auto fix = textContrastFix(m_controller);
    if (!fix) {
        // Nothing tried makes every pair pass; the button waits for the next change.
        m_fix->setEnabled(false);
        return;
    }
    m_controller.applySettings(*fix);
}

void TextContrastPanel::retranslate()
{
    setTitle(trKey("themeTools.contrastTitle"));
    m_lightHeading->setText(trKey("themeTools.contrastLight"));
    m_darkHeading->setText(trKey("themeTools.contrastDark"));
    m_fix->setText(trKey("themeTools.contrastFix"));
    m_fix->setAccessibleName(trKey("themeTools.contrastFix"));
    m_fix->setToolTip(trKey("themeTools.contrastFixTip"));
    m_fix->setAccessibleDescription(trKey("themeTools.contrastFixTip"));
    // The summary and the failure flags use translated text, so every figure is rebuilt; a hidden
    // panel leaves that to showEvent.
    m_stale = true;
    if (isVisible())
        measure();
}
