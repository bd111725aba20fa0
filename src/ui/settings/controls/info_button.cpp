/*
 * A round, checkable help button. It paints a hover, press and focus state layer on a circle, and
 * draws the info glyph filled while checked and outlined otherwise. Its accessible name is rebuilt
 * from the subject on every subject change and every locale change.
 */
#include "ui/settings/controls/info_button.h"

#include "core/localization.h"
#include "ui/style/material_icon.h"
#include "ui/style/state_layer.h"
#include "ui/style/theme.h"

#include <QPainter>

InfoButton::InfoButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // Being checkable is what makes isChecked pick the filled glyph while the help is open.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &InfoButton::retranslate);
    retranslate();
}

void InfoButton::setSubject(const QString &subject)
{
    m_subject = subject;
    retranslate();
}

void InfoButton::retranslate()
{
    // The subject is passed as the argument of the localized key, so the name updates when either
    // changes.
    setAccessibleName(trKey("common.informationAbout", {m_subject}));
}

QSize InfoButton::sizeHint() const
{
    return QSize(28, 28);
}

void InfoButton::paintEvent(QPaintEvent *)
{
    const auto &scheme = Theme::current().colorScheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    StateLayerLevels levels;
    // Hover comes from m_hovered, which enterEvent and leaveEvent keep in step.
    levels.hovered = m_hovered ? 1 : 0;
    levels.pressed = isDown() ? 1 : 0;
    levels.focused = hasFocus() ? 1 : 0;
    QPainterPath circle;
    circle.addEllipse(r);
    StateLayer::paint(painter, circle, scheme.onSurfaceVariant(), levels);
    // Centres an 18x18 square; for the 28x28 hint, that is a 5-pixel inset on each side.
    const QRectF icon(r.center().x() - 9, r.center().y() - 9, 18, 18);
    MaterialIcon::paint(painter, icon, QStringLiteral("info"), scheme.onSurfaceVariant(),
                        isChecked() ? MaterialIcon::Variant::filled
                                    : MaterialIcon::Variant::outlined);
}

void InfoButton::enterEvent(QEnterEvent *event)
{
    // Repaints so the hover layer appears at once.
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void InfoButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
