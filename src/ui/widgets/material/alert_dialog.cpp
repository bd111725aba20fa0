#include "alert_dialog.h"

#include "elevation.h"
#include "material_kind.h"
#include "paint_util.h"
#include "shape.h"
#include "theme.h"
#include "themed_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quillary;

namespace {

constexpr int kPadding = 24;
constexpr int kMinWidth = 280;
constexpr int kMaxWidth = 560;
constexpr qreal kScrimOpacity = 0.32;

// The dialog's surface: the theme's dialog colour, radius, tint and (where the theme brings
// shadows back) a shadow.
class DialogSurface : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeData &theme = Theme::current();
        const DialogThemeData &t = theme.dialogTheme;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        if (Elevation::flatComponentHasShadow(theme))
            Elevation::paintShadow(painter, r, t.radius, t.elevation, t.shadowColor);
        Shape::fill(
            painter, Shape::roundedRect(r, t.radius),
            Elevation::surfaceColor(theme, t.backgroundColor, t.surfaceTintColor, t.elevation));
    }
};

QAccessibleInterface *dialogAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("AlertDialog") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

AlertDialog *AlertDialog::open(QWidget *anchor, const QString &title, const QString &content,
                               const QStringList &actions, std::function<void(int)> done)
{
    static const bool accessible = [] {
        QAccessible::installFactory(dialogAccessible);
        return true;
    }();
    Q_UNUSED(accessible)
    auto *dialog = new AlertDialog(anchor->window(), title, content, actions);
    if (done)
        connect(dialog, &AlertDialog::finished, dialog, std::move(done));
    dialog->show();
    dialog->raise();
    if (!dialog->m_actions.isEmpty())
        dialog->m_actions.constLast()->setFocus(Qt::OtherFocusReason);
    return dialog;
}

AlertDialog::AlertDialog(QWidget *window, const QString &title, const QString &content,
                         const QStringList &actions)
    : QWidget(window)
    , m_title(title)
    , m_surface(new DialogSurface(this))
{
    setObjectName(QStringLiteral("AlertDialog"));
    setAccessibleName(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    window->installEventFilter(this);

    auto *column = new QVBoxLayout(m_surface);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(16);
    if (!title.isEmpty()) {
        auto *heading = new ThemedLabel(title, TextStyleRole::headlineSmall, m_surface);
        heading->setColor([](const ThemeData &t) { return t.dialogTheme.titleColor.toQColor(); });
        heading->setWordWrap(true);
        column->addWidget(heading);
    }
    m_content = new QVBoxLayout();
    m_content->setSpacing(16);
    if (!content.isEmpty()) {
        auto *text = new ThemedLabel(content, TextStyleRole::bodyMedium, m_surface);
        text->setColor([](const ThemeData &t) { return t.dialogTheme.contentColor.toQColor(); });
        text->setWordWrap(true);
        m_content->addWidget(text);
    }
    column->addLayout(m_content);
    column->addSpacing(8);
    auto *row = new QHBoxLayout();
    row->setSpacing(8);
    row->addStretch(1);
    for (int i = 0; i < actions.size(); ++i) {
        auto *button = new QPushButton(actions.at(i), m_surface);
        Material::setButtonKind(button, Material::ButtonKind::text);
        connect(button, &QPushButton::clicked, this, [this, i] { finish(i); });
        row->addWidget(button);
        m_actions << button;
    }
    column->addLayout(row);
    place();
}

void AlertDialog::addContentWidget(QWidget *widget)
{
    widget->setParent(m_surface);
    m_content->addWidget(widget);
    place();
}

void AlertDialog::place()
{
    QWidget *window = parentWidget();
    setGeometry(window->rect());
    const int available = std::max(0, window->width() - 2 * 40);
    const int width = std::clamp(m_surface->sizeHint().width(), std::min(kMinWidth, available),
                                 std::min(kMaxWidth, available));
    m_surface->layout()->activate();
    const int height
        = std::min(m_surface->heightForWidth(width) > 0 ? m_surface->heightForWidth(width)
                                                        : m_surface->sizeHint().height(),
                   window->height() - 2 * 24);
    m_surface->setGeometry((window->width() - width) / 2, (window->height() - height) / 2, width,
                           height);
}

void AlertDialog::finish(int result)
{
    if (m_finished)
        return;
    m_finished = true;
    hide();
    emit finished(result);
    close();
}

void AlertDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(),
                     PaintUtil::withAlpha(Theme::current().colorScheme.scrim(), kScrimOpacity));
}

void AlertDialog::mousePressEvent(QMouseEvent *event)
{
    if (!m_surface->geometry().contains(event->position().toPoint()))
        finish(-1);
}

void AlertDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        finish(-1);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AlertDialog::focusNextPrevChild(bool next)
{
    // Focus cycles through the dialog's own controls only.
    QList<QWidget *> chain;
    for (QWidget *w : m_surface->findChildren<QWidget *>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain << w;
    }
    if (chain.isEmpty())
        return true;
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype n = chain.size();
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
    chain.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool AlertDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}
