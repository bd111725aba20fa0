/*
 * Wraps a DecoratedLineEdit child in a painted input decoration. geometry() derives every
 * rectangle from the theme, border override, label, icons and support text on each call.
 * relayout() places the line edit from that result, and paintEvent() draws the container, icons,
 * label and support line from the same result. The label's position is a ValueAnimator value
 * running from 0 (resting) to 1 (floated), driven by refreshFloat() on focus changes, which arrive
 * through an event filter on the edit, and on text edits. Each text change reruns any validator;
 * its message, or a fixed error that overrides it, puts the field into its error state.
 */
#include "ui/widgets/material/text_field.h"

#include "ui/style/input_metrics.h"
#include "ui/style/input_painter.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/decorated_line_edit.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace quillary;
using PaintUtil::withAlpha;

using M = InputMetrics;

// Rectangles in widget coordinates, recomputed by geometry() on every use rather than cached. A
// null rectangle means that part is absent.
struct TextField::Geometry
{
    QRectF container;
    QRectF text; // the line edit
    QRectF prefix;
    QRectF suffix;
    QRectF support; // helper or error line
    qreal labelLeft = 0; // start of the label, left-to-right coordinates
    qreal labelRestY = 0; // vertical centre of the label at rest
    qreal labelFloatY = 0; // and floated
};

TextField::TextField(QWidget *parent)
    : QWidget(parent)
    , m_edit(new DecoratedLineEdit(this))
{
    // Without hover events, HoverEnter and HoverLeave never reach event(), and m_hovered would
    // stay false.
    setAttribute(Qt::WA_Hover);
    // Focusing the field focuses the line edit, whose hasFocus() drives the label float and the
    // focused state.
    setFocusProxy(m_edit);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The line edit holds the focus itself, so its FocusIn and FocusOut are only seen through this
    // filter.
    m_edit->installEventFilter(this);
    // Repaints on each animation frame so the label moves smoothly between its rest and float
    // positions.
    m_float.setOnFrame([this] { update(); });
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_validator) {
            m_validationError = m_validator(text);
            // A message appearing or clearing adds or removes the support line, which changes the
            // size hint's height.
            updateGeometry();
        }
        refreshFloat(true);
        emit textChanged(text);
        update();
    });
    connect(Theme::notifier(), &ThemeNotifier::changed, this, [this] {
        relayout();
        // Lay the page out again only when the field's size changed.
        if (sizeHint() != size() && sizeHint().height() != height())
            updateGeometry();
    });
    // Sets the starting float state without animation. With no label yet, the field counts as
    // floated, so the hint can show as the placeholder.
    refreshFloat(false);
}

QLineEdit *TextField::lineEdit() const
{
    return m_edit;
}

QString TextField::text() const
{
    return m_edit->text();
}

void TextField::setText(const QString &text)
{
    m_edit->setText(text);
}

void TextField::setLabelText(const QString &text)
{
    m_label = text;
    // Named by its label, else by its hint (a field whose caption is drawn above it).
    m_edit->setAccessibleName(text.isEmpty() ? m_hint : text);
    refreshFloat(false);
    relayout();
}

void TextField::setHintText(const QString &text)
{
    // A name given from outside (a caption beside the field) stays.
    const QString name = m_edit->accessibleName();
    // The comparison uses the old hint, because m_hint is replaced only after it. For example,
    // with no label and the name taken from hint "Search", setting hint "Find" renames the field
    // to "Find".
    if (m_label.isEmpty() && (name.isEmpty() || name == m_hint))
        m_edit->setAccessibleName(text);
    m_hint = text;
    // The placeholder depends on the hint, so it has to be set again.
    refreshFloat(false);
}

void TextField::setHelperText(const QString &text)
{
    m_helper = text;
    m_edit->setAccessibleDescription(text);
    // The helper line changes the height only when it appears or disappears. updateGeometry() lets
    // the layout pick that up.
    updateGeometry();
    relayout();
}

void TextField::setErrorText(const QString &text)
{
    m_fixedError = text;
    updateGeometry();
    relayout();
}

void TextField::setValidator(std::function<QString(const QString &)> validator)
{
    m_validator = std::move(validator);
    // Validates the current text immediately, so an error shows before the next keystroke.
    // Clearing the validator clears its message.
    m_validationError = m_validator ? m_validator(text()) : QString();
    updateGeometry();
    relayout();
}

QString TextField::errorText() const
{
    // A fixed error always wins over the validator's message.
    return m_fixedError.isEmpty() ? m_validationError : m_fixedError;
}

void TextField::setPrefixIcon(const QIcon &icon)
{
    m_prefix = icon;
    relayout();
}

void TextField::setSuffixIcon(const QIcon &icon)
{
    m_suffix = icon;
    relayout();
}

void TextField::setBorder(Border border)
{
    m_border = border;
    updateGeometry();
    relayout();
}

void TextField::setFilled(std::optional<bool> filled)
{
    // std::nullopt returns to the theme's filled setting.
    m_filled = filled;
    update();
}

bool TextField::outlined() const
{
    // An explicit border kind wins; otherwise the theme decides.
    if (m_border != Border::theme)
        return m_border == Border::outline;
    return InputPainter::isOutlined(Theme::current());
}

bool TextField::filled() const
{
    return m_filled.value_or(Theme::current().inputDecorationTheme.filled);
}

TextField::Geometry TextField::geometry() const
{
    const ThemeData &theme = Theme::current();
    const EdgePadding pad = theme.inputDecorationTheme.contentPadding;
    Geometry g;
    // An outlined field with a label floats the label centred on its top border. Half the floating
    // label size is reserved above the container so the upper half of the label stays inside the
    // widget.
    const qreal top = outlined() && !m_label.isEmpty() ? M::floatingLabelSize / 2 : 0;
    // When the border kind differs from the theme's, the height changes by borderKindHeightChange:
    // it shrinks for an outline override on an underline theme and grows for the reverse.
    const qreal height = InputPainter::fieldHeight(theme)
        + (outlined() == InputPainter::isOutlined(theme)
               ? 0
               : (outlined() ? -M::borderKindHeightChange : M::borderKindHeightChange));
    g.container = QRectF(0, top, width(), height);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    qreal start = pad.start;
    qreal end = pad.end;
    // An icon replaces the content padding on its side with the icon inset, the icon itself and a
    // gap.
    if (!m_prefix.isNull()) {
        g.prefix = QRectF(M::iconInset, g.container.center().y() - M::iconSize / 2, M::iconSize,
                          M::iconSize);
        start = M::iconInset + M::iconSize + M::iconToTextGap;
    }
    if (!m_suffix.isNull()) {
        g.suffix = QRectF(width() - M::iconInset - M::iconSize,
                          g.container.center().y() - M::iconSize / 2, M::iconSize, M::iconSize);
        end = M::iconInset + M::iconSize + M::iconToTextGap;
    }
    // Only filled or underlined fields keep the floated label inside the container. The text line
    // then sits below it, instead of being centred vertically.
    const bool labelInside = !outlined() && !m_label.isEmpty();
    const qreal lineTop = labelInside
        ? g.container.top() + pad.top + M::floatingLabelSize + M::labelToTextGap
        : g.container.center().y() - M::textLineHeight / 2;
    g.text = QRectF(start, lineTop, std::max(0.0, width() - start - end), M::textLineHeight);
    g.labelLeft = start;
    g.labelRestY = labelInside ? g.container.center().y() : g.text.center().y();
    // Outlined fields float the label onto the top border line; the others float it just inside
    // the container's top padding.
    g.labelFloatY
        = outlined() ? g.container.top() : g.container.top() + pad.top + M::floatingLabelSize / 2;
    // sizeHint() adds the support height under the same condition, so the reserved space matches
    // what is laid out here.
    if (!errorText().isEmpty() || !m_helper.isEmpty())
        g.support = QRectF(pad.start, g.container.bottom() + M::supportGap,
                           width() - pad.start - pad.end, M::supportLineHeight);
    // Everything is computed left-to-right and then mirrored. labelLeft stays unmirrored because
    // paintEvent() mirrors the label rectangle itself. Null rectangles are skipped, so absent
    // icons stay null.
    if (rtl) {
        auto mirror = [this](QRectF &r) {
            if (!r.isNull())
                r.moveLeft(width() - r.right());
        };
        mirror(g.text);
        mirror(g.prefix);
        mirror(g.suffix);
        mirror(g.support);
    }
    return g;
}

QSize TextField::sizeHint() const
{
    const Geometry g = geometry();
    const qreal support = (!errorText().isEmpty() || !m_helper.isEmpty())
        ? M::supportGap + M::supportLineHeight
        : 0;
    // Width is the fixed preferred width. Height includes the outlined label's top room through
    // container.bottom().
    return QSize(M::preferredWidth, qCeil(g.container.bottom() + support));
}

QSize TextField::minimumSizeHint() const
{
    return QSize(M::minimumWidth, sizeHint().height());
}

void TextField::relayout()
{
    // toAlignedRect() grows to whole pixels, so the edit covers at least the computed text line.
    m_edit->setGeometry(geometry().text.toAlignedRect());
    update();
}

void TextField::refreshFloat(bool animate)
{
    // The hint is only shown as placeholder when floated, so it never overlaps a resting label.
    const bool floated = m_label.isEmpty() || m_edit->hasFocus() || !m_edit->text().isEmpty();
    m_edit->setPlaceholderText(floated ? m_hint : QString());
    // A duration of 0 jumps straight to the target.
    m_float.animateTo(floated ? 1.0 : 0.0, animate ? M::labelFloatMs : 0, QEasingCurve::OutCubic);
}

void TextField::resizeEvent(QResizeEvent *)
{
    relayout();
}

void TextField::changeEvent(QEvent *event)
{
    // Each of these changes the mirroring or the metrics used by geometry().
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::FontChange)
        relayout();
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

bool TextField::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        m_hovered = event->type() == QEvent::HoverEnter;
        update();
    }
    // The suffix icon is a button: a press on it is taken, its release clicks.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        && !m_suffix.isNull()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // geometry().suffix is already mirrored for right-to-left, so the hit test matches what is
        // drawn.
        if (mouse->button() == Qt::LeftButton && geometry().suffix.contains(mouse->position())) {
            if (event->type() == QEvent::MouseButtonRelease)
                emit suffixClicked();
            // Returning true for the press too keeps it from reaching the default mouse handling.
            return true;
        }
    }
    return QWidget::event(event);
}

bool TextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        refreshFloat(true);
        update();
    }
    // The event is not consumed, so the line edit still handles its own focus changes.
    return QWidget::eventFilter(watched, event);
}

void TextField::paintEvent(QPaintEvent *)
{
    const ThemeData &theme = Theme::current();
    const InputDecorationThemeData &t = theme.inputDecorationTheme;
    const Geometry g = geometry();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    InputPainter::FieldState state;
    state.enabled = isEnabled();
    state.focused = m_edit->hasFocus();
    state.hovered = m_hovered;
    state.error = hasError();

    // The floating label and the gap it cuts into an outlined border.
    const QFont rest = PaintUtil::font(theme, TextStyleRole::bodyLarge);
    QFont floated = rest;
    floated.setPixelSize(int(M::floatingLabelSize));
    const qreal f = m_float.value();
    QFont labelFont = rest;
    // The size is interpolated by f and rounded. At f = 0.5 it lies midway between the resting and
    // floating label sizes.
    labelFont.setPixelSize(
        qRound(M::restingLabelSize + (M::floatingLabelSize - M::restingLabelSize) * f));
    const QFontMetricsF labelMetrics(labelFont);
    const qreal labelWidth = labelMetrics.horizontalAdvance(m_label);
    // In an outlined field the label slides from the text start to the notch start as it floats.
    // Otherwise it keeps the text start.
    const qreal labelStart = outlined()
        ? g.labelLeft + (t.contentPadding.start - M::notchStartInset - g.labelLeft) * f
        : g.labelLeft;
    std::optional<std::pair<qreal, qreal>> gap;
    // The notch widens with f and is measured with the floated font, so at f = 1 it fits the final
    // label. Below 0.01 no notch is cut.
    if (outlined() && !m_label.isEmpty() && f > 0.01) {
        const qreal floatedWidth = QFontMetricsF(floated).horizontalAdvance(m_label);
        qreal a = t.contentPadding.start - M::notchStartInset;
        qreal b = a + (floatedWidth + M::notchExtraWidth) * f;
        if (rtl) {
            const qreal w = width();
            // In right-to-left the notch is mirrored with its ends swapped. For example, at width
            // 200, the notch 12..60 becomes 140..188.
            std::tie(a, b) = std::pair(w - b, w - a);
        }
        gap = std::pair(a, b);
    }

    // A per-widget border kind or fill paints from a modified copy of the theme.
    if (m_border != Border::theme || m_filled) {
        ThemeData local = theme;
        local.inputDecorationTheme.borderType
            = outlined() ? FlexInputBorderType::outline : FlexInputBorderType::underline;
        local.inputDecorationTheme.filled = filled();
        InputPainter::paintContainer(painter, local, g.container, state, gap);
    } else {
        InputPainter::paintContainer(painter, g.container, state, gap);
    }

    const QColor disabledText = theme.disabledColor;
    if (!m_prefix.isNull())
        PaintUtil::drawIcon(painter, g.prefix, m_prefix,
                            state.enabled ? t.prefixIconColor.toQColor() : disabledText,
                            state.enabled);
    if (!m_suffix.isNull())
        PaintUtil::drawIcon(painter, g.suffix, m_suffix,
                            !state.enabled    ? disabledText
                                : state.error ? t.errorColor.toQColor()
                                              : t.suffixIconColor.toQColor(),
                            state.enabled);

    if (!m_label.isEmpty()) {
        QColor color = t.labelColor;
        if (!state.enabled)
            color = disabledText;
        else if (state.error)
            color = t.errorColor;
        else if (state.focused)
            color = t.focusedLabelColor;
        // Moves from the rest centre to the float centre as f goes from 0 to 1. The 2 px of extra
        // width guards against clipping the measured text.
        const qreal y = g.labelRestY + (g.labelFloatY - g.labelRestY) * f;
        QRectF r(labelStart, y - labelMetrics.height() / 2, labelWidth + 2, labelMetrics.height());
        if (rtl)
            r.moveLeft(width() - r.right());
        painter.setFont(labelFont);
        painter.setPen(color);
        PaintUtil::drawText(painter, r, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                            m_label);
    }

    // An error replaces the helper text. g.support is null when neither text exists.
    const QString support = hasError() ? errorText() : m_helper;
    if (!support.isEmpty() && !g.support.isNull()) {
        painter.setFont(PaintUtil::font(theme, TextStyleRole::bodySmall));
        painter.setPen(!state.enabled   ? disabledText
                           : hasError() ? t.errorColor.toQColor()
                                        : theme.colorScheme.onSurfaceVariant().toQColor());
        const QFontMetrics fm(painter.font());
        PaintUtil::drawText(painter, g.support,
                            Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                            fm.elidedText(support, Qt::ElideRight, int(g.support.width())));
    }
}
