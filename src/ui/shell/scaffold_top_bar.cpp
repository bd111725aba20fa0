/*
 * Draws the scaffold's top bar: a drawer button (hidden at first), the title, an optional trailing
 * widget placed right after the title, a stretch, and a row of actions. The title font, the
 * colours and the menu icon come from the current theme's app bar data and are applied again on
 * every ThemeNotifier change. The height comes from the theme's toolbar height.
 */
#include "ui/shell/scaffold_top_bar.h"

#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

using namespace quillary;

ScaffoldTopBar::ScaffoldTopBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_drawerButton(new QToolButton(this))
    , m_title(new QLabel(this))
    , m_actions(new QHBoxLayout)
{
    setObjectName(QStringLiteral("scaffoldTopBar"));
    // The fixed vertical policy means the bar's height is always its sizeHint height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_layout->setContentsMargins(4, 0, 8, 0);
    m_layout->setSpacing(0);
    m_drawerButton->setObjectName(QStringLiteral("drawerButton"));
    CatalogueName::setName(m_drawerButton, QStringLiteral("a11y.shell.openNavigation"));
    m_drawerButton->setIconSize(QSize(24, 24));
    m_drawerButton->hide();
    connect(m_drawerButton, &QToolButton::clicked, this, &ScaffoldTopBar::drawerButtonClicked);
    m_title->setObjectName(QStringLiteral("topBarTitle"));
    // Plain text, so the title is never read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setContentsMargins(12, 0, 12, 0);
    m_actions->setContentsMargins(0, 0, 0, 0);
    m_actions->setSpacing(4);
    m_layout->addWidget(m_drawerButton);
    m_layout->addWidget(m_title);
    m_layout->addStretch(1);
    m_layout->addLayout(m_actions);
    connect(Theme::notifier(), &ThemeNotifier::changed, this, &ScaffoldTopBar::applyTheme);
    applyTheme();
}

void ScaffoldTopBar::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString ScaffoldTopBar::title() const
{
    return m_title->text();
}

void ScaffoldTopBar::setTitleVisible(bool visible)
{
    m_title->setVisible(visible);
}

bool ScaffoldTopBar::isTitleVisible() const
{
    // isHidden() reports the flag set by setTitleVisible(), even while the bar itself is not
    // shown.
    return !m_title->isHidden();
}

void ScaffoldTopBar::setTrailing(QWidget *trailing)
{
    // Setting the same widget again does nothing, so the current trailing widget is not deleted.
    if (trailing == m_trailing)
        return;
    if (m_trailing) {
        m_layout->removeWidget(m_trailing);
        m_trailing->deleteLater();
    }
    m_trailing = trailing;
    if (trailing)
        m_layout->insertWidget(m_layout->indexOf(m_title) + 1, trailing, 0, Qt::AlignVCenter);
}

void ScaffoldTopBar::setActions(const QList<QWidget *> &actions)
{
    // Only the layout items are deleted here; the action widgets themselves are not.
    while (QLayoutItem *item = m_actions->takeAt(0))
        delete item;
    for (QWidget *action : actions)
        m_actions->addWidget(action, 0, Qt::AlignVCenter);
}

void ScaffoldTopBar::setDrawerButtonVisible(bool visible)
{
    m_drawerButton->setVisible(visible);
}

QSize ScaffoldTopBar::sizeHint() const
{
    const double h = Theme::current().appBarTheme.toolbarHeight;
    // A toolbar height of 0 or less falls back to 56. A fractional height is cut down, so 56.9
    // gives 56.
    return QSize(QWidget::sizeHint().width(), h > 0 ? int(h) : 56);
}

QSize ScaffoldTopBar::minimumSizeHint() const
{
    // The minimum width of 0 lets the bar shrink to any width while keeping its full height.
    return QSize(0, sizeHint().height());
}

void ScaffoldTopBar::applyTheme()
{
    const AppBarThemeData &bar = Theme::current().appBarTheme;
    m_title->setFont(PaintUtil::font(TextStyleRole::titleLarge));
    QPalette p = m_title->palette();
    p.setColor(QPalette::WindowText, bar.foregroundColor.toQColor());
    m_title->setPalette(p);
    // Colours alone leave the layout as it is (a change of sizes relayouts every widget); a new
    // icon would ask for a new layout, so it is made only when its colour changed.
    if (bar.iconColor.toQColor() != m_drawerIconColor) {
        m_drawerIconColor = bar.iconColor.toQColor();
        m_drawerButton->setIcon(MaterialIcon::icon(
            QStringLiteral("menu"), MaterialIcon::Variant::filled, m_drawerIconColor));
    }
    update();
}

void ScaffoldTopBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Theme::current().appBarTheme.backgroundColor.toQColor());
}
