/*
 * Owns one content widget made by the builder and rebuilt whenever a resize crosses the
 * breakpoint. Every size query is forwarded to that content. The constructor builds the column
 * form, so content exists before the first resize.
 */
#include "ui/widgets/responsive/responsive_two_widgets.h"

#include "core/breakpoints.h"
#include "ui/widgets/responsive/equal_halves_layout.h"

#include <QBoxLayout>
#include <QPointer>
#include <QResizeEvent>

ResponsiveTwoWidgets::ResponsiveTwoWidgets(Builder builder, double breakpoint, QWidget *parent)
    : QWidget(parent)
    , m_builder(std::move(builder))
    , m_breakpoint(breakpoint)
{
    build(false);
}

ResponsiveTwoWidgets *ResponsiveTwoWidgets::pair(QWidget *first, QWidget *second, int spacing,
                                                 QWidget *parent)
{
    // Guarded pointers let a rebuild skip a child deleted elsewhere.
    const QPointer<QWidget> a = first;
    const QPointer<QWidget> b = second;
    return new ResponsiveTwoWidgets(
        [a, b, spacing](bool isRow) {
            auto *content = new QWidget;
            QBoxLayout *column = nullptr;
            QLayout *layout = nullptr;
            if (isRow) {
                layout = new EqualHalvesLayout(content);
            } else {
                layout = column = new QVBoxLayout(content);
                layout->setContentsMargins(0, 0, 0, 0);
            }
            layout->setSpacing(spacing);
            for (QWidget *child : {a.data(), b.data()}) {
                // In a column each child gets stretch 1; adding it to the new layout reparents it
                // away from the old content.
                if (child && column)
                    column->addWidget(child, 1);
                else if (child)
                    layout->addWidget(child);
            }
            return content;
        },
        Breakpoints::twoColumn, parent);
}

void ResponsiveTwoWidgets::build(bool isRow)
{
    m_isRow = isRow;
    // Deferred deletion: the builder moves the shared children out before the old content is
    // destroyed.
    if (m_content)
        m_content->deleteLater();
    m_content = m_builder(isRow);
    m_content->setParent(this);
    m_content->setGeometry(rect());
    m_content->show();
    // Row and column differ in height for a width, so the parent must ask again.
    updateGeometry();
}

void ResponsiveTwoWidgets::resizeEvent(QResizeEvent *event)
{
    const bool row = Breakpoints::isTwoColumn(event->size().width(), m_breakpoint);
    if (row != m_isRow)
        build(row);
    // Runs on every resize, not just on a rebuild, so the content always fills the widget.
    m_content->setGeometry(rect());
}

QSize ResponsiveTwoWidgets::sizeHint() const
{
    return m_content->sizeHint();
}

QSize ResponsiveTwoWidgets::minimumSizeHint() const
{
    return m_content->minimumSizeHint();
}

bool ResponsiveTwoWidgets::hasHeightForWidth() const
{
    return m_content->hasHeightForWidth();
}

int ResponsiveTwoWidgets::heightForWidth(int width) const
{
    return m_content->heightForWidth(width);
}
