#include "ui/screens/project/project_column.h"

#include "core/localization.h"
#include "ui/screens/project/task_card.h"
#include "ui/screens/project/task_mime_data.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/accessible_state.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

ProjectColumn::ProjectColumn(const ProjectColumnData &data, DropCallback onDrop, QWidget *parent)
    : QWidget(parent)
    , m_title(data.title)
    , m_onDrop(std::move(onDrop))
{
    setAcceptDrops(true);
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 16);
    m_header = new ThemedLabel(QString(), quillary::TextStyleRole::titleMedium, this);
    m_header->setPixelSize(18);
    m_header->setBold(true);
    header->addWidget(m_header);
    header->addStretch(1);
    m_add = new QToolButton(this);
    // The filled button's content colour: white on the light theme's primary, and still
    // readable on the dark theme's light primary.
    m_add->setIcon(MaterialIcon::icon(QStringLiteral("add")));
    Material::setIconButtonKind(m_add, Material::IconButtonKind::filled);
    m_add->setFixedSize(32, 32);
    header->addWidget(m_add);
    column->addLayout(header);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setFocusPolicy(Qt::NoFocus); // the cards take the keyboard; Tab scrolls to them
    m_list = new QWidget;
    AccessibleState::setRole(m_list, QAccessible::List);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_listLayout->addStretch(1);
    scroll->setWidget(m_list);
    m_list->setAutoFillBackground(false); // setWidget turns it on: keep the card's surface
    column->addWidget(scroll, 1);
    setTasks(data.tasks);
    retranslate();
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &ProjectColumn::retranslate);
}

void ProjectColumn::retranslate()
{
    const QString name = trKey("project.addCardTo", {m_title});
    m_add->setAccessibleName(name);
    m_add->setToolTip(name);
}

void ProjectColumn::setNeighbours(bool before, bool after)
{
    m_hasBefore = before;
    m_hasAfter = after;
    updatePossibleMoves();
}

void ProjectColumn::updatePossibleMoves()
{
    for (int row = 0; row < m_cards.size(); ++row) {
        QList<CardStep> steps;
        if (m_hasBefore)
            steps << CardStep::previousColumn;
        if (m_hasAfter)
            steps << CardStep::nextColumn;
        if (row > 0)
            steps << CardStep::up;
        if (row + 1 < m_cards.size())
            steps << CardStep::down;
        m_cards[row]->setPossibleMoves(steps);
    }
}

void ProjectColumn::focusCard(TaskCard *card)
{
    // A move or step made with the keys shows the focus ring as Tab does.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    card->setFocus(Qt::OtherFocusReason);
    // Into view in the column's list, the board's row and the page, as Tab brings a card; the
    // lists laid out first, so that a card just added is measured where it now lies.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget *up = card->parentWidget(); up; up = up->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(up))
            area->ensureWidgetVisible(card, 0, 8);
}

QString ProjectColumn::headerText() const
{
    return m_header->text();
}

void ProjectColumn::setTasks(const QList<ProjectTaskPtr> &tasks)
{
    // Old cards go later: one of them may be the source of the drag that is ending.
    for (TaskCard *card : std::as_const(m_cards)) {
        card->hide();
        m_listLayout->removeWidget(card);
        card->deleteLater();
    }
    m_cards.clear();
    // New cards join the end of the window's focus chain: Tab takes them after the add button.
    QWidget *before = m_add;
    for (const ProjectTaskPtr &task : tasks) {
        auto *card = new TaskCard(task, m_list);
        connect(card, &TaskCard::moveRequested, this, &ProjectColumn::moveRequested);
        connect(card, &TaskCard::focusStepRequested, this, &ProjectColumn::focusStepRequested);
        m_listLayout->insertWidget(m_listLayout->count() - 1, card);
        // Shown at once rather than on the layout's next pass, so that a card moved with the
        // keyboard can take the focus straight away.
        card->show();
        QWidget::setTabOrder(before, card);
        before = card;
        m_cards << card;
    }
    updatePossibleMoves();
    m_header->setText(QStringLiteral("%1 (%2)").arg(m_title).arg(tasks.size()));
    setAccessibleName(m_header->text());
    m_list->setAccessibleName(m_header->text());
}

TaskCard *ProjectColumn::cardOf(const ProjectTaskPtr &task) const
{
    for (TaskCard *card : m_cards) {
        if (card->task() == task)
            return card;
    }
    return nullptr;
}

void ProjectColumn::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void ProjectColumn::paintEvent(QPaintEvent *)
{
    if (!m_highlighted)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PaintUtil::withAlpha(
        PaintUtil::scheme(Theme::current(), quillary::SchemeColor::primary), 0.1));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

void ProjectColumn::dragEnterEvent(QDragEnterEvent *event)
{
    if (!TaskMimeData::taskOf(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setHighlighted(true);
}

void ProjectColumn::dragMoveEvent(QDragMoveEvent *event)
{
    if (TaskMimeData::taskOf(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProjectColumn::dragLeaveEvent(QDragLeaveEvent *)
{
    setHighlighted(false);
}

void ProjectColumn::dropEvent(QDropEvent *event)
{
    setHighlighted(false);
    const ProjectTaskPtr task = TaskMimeData::taskOf(event->mimeData());
    if (!task) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (m_onDrop)
        m_onDrop(task, m_title);
}
