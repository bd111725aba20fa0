/*
 * Builds a task card from a shared task record and handles its painting, dragging and keys. The
 * constructor lays out the child widgets once. retranslate rebuilds the tooltip and accessible
 * description; it runs at construction, on locale and layout-direction changes, and around move
 * announcements. Press-and-move starts a drag that carries the task pointer. Arrow keys are turned
 * into CardSteps by stepOf and emitted as signals, so acting on a move is left to whoever listens.
 */
#include "ui/screens/project/task_card.h"

#include "core/localization.h"
#include "ui/screens/project/avatar_stack.h"
#include "ui/screens/project/rounded_progress_bar.h"
#include "ui/screens/project/tag_pill.h"
#include "ui/screens/project/task_card_accessible.h"
#include "ui/screens/project/task_mime_data.h"
#include "ui/style/app_assets.h"
#include "ui/style/focus_ring.h"
#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/drag/drag_launcher.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleOption>
#include <QVBoxLayout>

using quillary::TextStyleRole;

namespace {
// Fixed grey for secondary text and icons, and green for the progress fill. kVerticalSpace is the
// unpainted band above and below the card.
constexpr QRgb kGrey = 0xFF9E9E9E;
constexpr QRgb kGreen = 0xFF4CAF50;
constexpr int kVerticalSpace = 8;
constexpr qreal kRadius = 12;

// Makes a 12-pixel small body label whose colour function ignores the theme and always returns the
// fixed grey.
ThemedLabel *greyText(const QString &text, QWidget *parent)
{
    auto *label = new ThemedLabel(text, TextStyleRole::bodySmall, parent);
    label->setPixelSize(12);
    label->setColor([](const quillary::ThemeData &) { return QColor::fromRgba(kGrey); });
    return label;
}

// Renders the pixmap at the parent's device pixel ratio so it stays sharp on dense screens. The
// parent must therefore be non-null.
QWidget *icon(const QString &name, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(
        MaterialIcon::pixmap(name, size, QColor::fromRgba(kGrey), parent->devicePixelRatioF()));
    label->setFixedSize(size, size);
    return label;
}

// The cover picture: 150 high, full width, cropped to fill, corners rounded 8.
class CoverImage : public QWidget
{
public:
    CoverImage(const QString &name, QWidget *parent)
        : QWidget(parent)
        , m_name(name)
    {
        setFixedHeight(150);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Clipping to the rounded path before painting crops the cover to the 8-pixel corners.
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 8, 8);
        painter.setClipPath(clip);
        AppAssets::paintCover(&painter, QRectF(rect()), m_name);
    }

private:
    QString m_name;
};
} // namespace

TaskCard::TaskCard(ProjectTaskPtr task, QWidget *parent)
    : QWidget(parent)
    , m_task(std::move(task))
{
    // The factory has to be registered before assistive technology asks for this card's interface.
    // Every card calls install, but only the first call registers it.
    TaskCardAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(m_task->title);
    setCursor(Qt::OpenHandCursor);
    auto *column = new QVBoxLayout(this);
    // The extra kVerticalSpace top and bottom matches the band paintEvent leaves unpainted, so the
    // content sits 12 pixels inside the drawn card.
    column->setContentsMargins(12, 12 + kVerticalSpace, 12, 12 + kVerticalSpace);
    column->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->addWidget(_buildTag());
    top->addStretch(1);
    top->addWidget(icon(QStringLiteral("more_horiz"), 20, this));
    column->addLayout(top);
    column->addSpacing(8);
    auto *title = new ThemedLabel(m_task->title, TextStyleRole::titleMedium, this);
    title->setPixelSize(16);
    title->setBold(true);
    title->setWordWrap(true);
    column->addWidget(title);
    // Cover and progress are each optional. Each adds its block and its 12 of spacing only when
    // set, so a task with neither has title, 12 of spacing, then the bottom row.
    if (m_task->coverImage) {
        column->addSpacing(12);
        column->addWidget(new CoverImage(*m_task->coverImage, this));
    }
    column->addSpacing(12);
    if (m_task->progress) {
        column->addWidget(_buildProgressBar());
        column->addSpacing(12);
    }
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addWidget(_buildAssigneeAvatars());
    bottom->addStretch(1);
    bottom->addWidget(icon(QStringLiteral("calendar_today"), 16, this));
    bottom->addSpacing(4);
    bottom->addWidget(greyText(m_task->dueDate, this));
    column->addLayout(bottom);
    // Runs once here so the tooltip and description exist before any locale change.
    retranslate();
    connect(&Localization::instance(), &Localization::localeChanged, this, &TaskCard::retranslate);
}

// The initial Up is only a fallback, because every CardStep case sets the key. This mirrors
// stepOf: in right-to-left layouts, previousColumn maps to Ctrl with the Right arrow.
QString TaskCard::shortcutText(CardStep step, Qt::LayoutDirection direction)
{
    const bool rtl = direction == Qt::RightToLeft;
    int key = Qt::Key_Up;
    switch (step) {
    case CardStep::previousColumn:
        key = rtl ? Qt::Key_Right : Qt::Key_Left;
        break;
    case CardStep::nextColumn:
        key = rtl ? Qt::Key_Left : Qt::Key_Right;
        break;
    case CardStep::up:
        key = Qt::Key_Up;
        break;
    case CardStep::down:
        key = Qt::Key_Down;
        break;
    }
    return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(key)))
        .toString(QKeySequence::NativeText);
}

std::optional<CardStep> TaskCard::stepOf(int key, Qt::LayoutDirection direction)
{
    // The arrows point on screen: in a right-to-left layout, left is the next column.
    const bool rtl = direction == Qt::RightToLeft;
    switch (key) {
    case Qt::Key_Left:
        return rtl ? CardStep::nextColumn : CardStep::previousColumn;
    case Qt::Key_Right:
        return rtl ? CardStep::previousColumn : CardStep::nextColumn;
    case Qt::Key_Up:
        return CardStep::up;
    case Qt::Key_Down:
        return CardStep::down;
    default:
        return std::nullopt;
    }
}

// Parts are joined with ". ". The tag comes first, then progress (75 for 0.75, truncated) only
// when the task has one, then the due date and the number of assignees from localization keys.
QString TaskCard::details() const
{
    QStringList parts {m_task->tag};
    if (m_task->progress)
        parts << trKey("project.progress", {QString::number(progressPercent(*m_task->progress))});
    parts << trKey("project.due", {m_task->dueDate});
    parts << trKey("project.assignees", {QString::number(m_task->assignees.size())});
    return parts.join(QStringLiteral(". "));
}

// Shortcuts are worked out for the current direction, so the tooltip swaps the left and right keys
// when the layout flips. A pending announcement is placed before the details.
void TaskCard::retranslate()
{
    const Qt::LayoutDirection direction = layoutDirection();
    setToolTip(
        m_task->title + u'\n'
        + trKey("project.moveShortcuts",
                {shortcutText(CardStep::previousColumn, direction),
                 shortcutText(CardStep::nextColumn, direction),
                 shortcutText(CardStep::up, direction), shortcutText(CardStep::down, direction)}));
    setAccessibleDescription(
        m_announcement.isEmpty() ? details() : m_announcement + QStringLiteral(". ") + details());
}

// The text is stored and the description rebuilt before the event is sent, so the reader finds the
// new text already in place.
void TaskCard::announceMove(const QString &text)
{
    m_announcement = text;
    retranslate();
    // A screen reader speaks a description change of the focused element.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    AccessibleState::send(&event);
}

// The announcement lasts only while the card holds focus. retranslate is skipped when there was
// nothing to clear.
void TaskCard::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (!m_announcement.isEmpty()) {
        m_announcement.clear();
        retranslate();
    }
}

// A direction change swaps which arrow means previous or next column, so tooltip and description
// are rebuilt.
void TaskCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        retranslate();
}

QWidget *TaskCard::_buildTag()
{
    return new TagPill(m_task->tag, m_task->tagColor, this);
}

QWidget *TaskCard::_buildProgressBar()
{
    auto *block = new QWidget(this);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->addWidget(greyText(QStringLiteral("Progress"), block));
    row->addStretch(1);
    auto *percent = new ThemedLabel(QString::number(progressPercent(*m_task->progress)) + u'%',
                                    TextStyleRole::bodySmall, block);
    percent->setPixelSize(12);
    percent->setBold(true);
    row->addWidget(percent);
    column->addLayout(row);
    column->addWidget(
        new RoundedProgressBar(*m_task->progress, QColor::fromRgba(kGreen), 6, block));
    return block;
}

QWidget *TaskCard::_buildAssigneeAvatars()
{
    return new AvatarStack(m_task->assignees, 18, 24, this);
}

// The card is painted inside the widget less an 8-pixel transparent strip at top and bottom. The
// focus ring sits 2 pixels inside the card and is bounded by the full widget rectangle.
void TaskCard::paintEvent(QPaintEvent *)
{
    const auto &theme = Theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0, kVerticalSpace, 0, -kVerticalSpace);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PaintUtil::scheme(theme, quillary::SchemeColor::surface));
    painter.drawRoundedRect(card, kRadius, kRadius);
    QStyleOption option;
    option.initFrom(this);
    if (FocusRing::isVisible(&option, this))
        FocusRing::paint(painter, card.adjusted(2, 2, -2, -2), kRadius, QRectF(rect()),
                         PaintUtil::scheme(theme, quillary::SchemeColor::secondary));
}

// scale maps card coordinates onto the 300-wide copy. A 200-wide card grabbed at (50, 20) gives
// scale 1.5 and a hot spot at (75, 30). A zero width falls back to scale 1.
QDrag *TaskCard::createDrag(const QPoint &grabbedAt)
{
    auto *drag = new QDrag(this);
    drag->setMimeData(new TaskMimeData(m_task));
    // A copy of the card, 300 wide, held where it was grabbed.
    const qreal scale = width() > 0 ? qreal(kDragWidth) / width() : 1.0;
    const QPixmap shot = QWidget::grab();
    // Scaling works in device pixels (300 × ratio). Tagging the result with the same ratio makes
    // it show 300 logical pixels wide.
    const QPixmap copy = shot.scaledToWidth(qRound(kDragWidth * shot.devicePixelRatio()),
                                            Qt::SmoothTransformation);
    QPixmap scaled = copy;
    scaled.setDevicePixelRatio(shot.devicePixelRatio());
    drag->setPixmap(scaled);
    drag->setHotSpot(QPoint(qRound(grabbedAt.x() * scale), qRound(grabbedAt.y() * scale)));
    return drag;
}

// Only the left button arms a drag. Taking focus on press lets keyboard moves follow a click.
void TaskCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_pressPos = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
}

// A drag starts once the pointer has moved startDragDistance (Manhattan) from the press. m_pressed
// is cleared first so one press cannot start a second drag, and m_dragging ignores moves while
// exec runs.
void TaskCard::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton) || m_dragging)
        return;
    if ((event->position().toPoint() - m_pressPos).manhattanLength()
        < QApplication::startDragDistance())
        return;
    m_pressed = false;
    QDrag *drag = createDrag(m_pressPos);
    // The card stays in place at half opacity while it is dragged; a drop may rebuild the
    // board and retire this card before the drag returns.
    QPointer<TaskCard> self(this);
    auto *fade = new QGraphicsOpacityEffect(this);
    fade->setOpacity(0.5);
    setGraphicsEffect(fade);
    m_dragging = true;
    DragLauncher::exec(drag, Qt::MoveAction);
    if (!self)
        return;
    // Removing the effect restores full opacity; setGraphicsEffect deletes the previous effect.
    m_dragging = false;
    setGraphicsEffect(nullptr);
}

// The keypad modifier is masked so number-pad arrows count as plain arrows. Only no modifier or
// Ctrl alone is taken. Other keys, and arrows with Shift or Alt, go to QWidget. Ctrl emits
// moveRequested, a plain arrow emits focusStepRequested, and the card itself changes nothing.
void TaskCard::keyPressEvent(QKeyEvent *event)
{
    const std::optional<CardStep> step = stepOf(event->key(), layoutDirection());
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!step || (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier))
        return QWidget::keyPressEvent(event);
    event->accept();
    if (modifiers == Qt::ControlModifier)
        emit moveRequested(m_task, *step);
    else
        emit focusStepRequested(m_task, *step);
}
