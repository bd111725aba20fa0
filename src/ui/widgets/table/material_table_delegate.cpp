#include "ui/widgets/table/material_table_delegate.h"

#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/table/material_table_view.h"
#include "ui/widgets/table/table_metrics.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

using PaintUtil::scheme;
using PaintUtil::withAlpha;
using quillary::SchemeColor;

MaterialTableDelegate::MaterialTableDelegate(MaterialTableView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{ }

QColor MaterialTableDelegate::rowFill(int row) const
{
    const TableStyle &style = m_view->tableStyle();
    const quillary::ThemeData &theme = Theme::current();
    if (style.rowFill) {
        const QColor fill = style.rowFill(row, theme);
        if (fill.isValid())
            return fill;
    }
    if (style.striped && row % 2 == 1)
        return withAlpha(QColor::fromRgba(TableMetrics::kStripeGrey), TableMetrics::kStripeOpacity);
    return {};
}

void MaterialTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const TableStyle &style = m_view->tableStyle();
    const quillary::ThemeData &theme = Theme::current();
    const QRect rect = option.rect;
    painter->save();
    if (const QColor fill = rowFill(index.row()); fill.isValid())
        painter->fillRect(rect, fill);
    if (style.hoverHighlight && m_view->hoveredRow() == index.row())
        painter->fillRect(
            rect, withAlpha(scheme(theme, SchemeColor::primary), TableMetrics::kHoverOpacity));
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(rect, scheme(theme, SchemeColor::secondaryContainer));

    const QColor line
        = style.bordered ? scheme(theme, SchemeColor::outline) : theme.dividerColor.toQColor();
    const int thickness = style.bordered ? 1 : style.dividerThickness;
    if (thickness > 0)
        painter->fillRect(
            QRect(rect.left(), rect.bottom() - thickness + 1, rect.width(), thickness), line);
    const bool rtl = option.direction == Qt::RightToLeft;
    if (style.bordered)
        painter->fillRect(QRect(rtl ? rect.left() : rect.right(), rect.top(), 1, rect.height()),
                          line);

    // A cell with an open editor shows only the editor.
    if (!m_view->isPersistentEditorOpen(index)) {
        painter->setFont(PaintUtil::font(theme, quillary::TextStyleRole::bodyMedium));
        painter->setPen(
            scheme(theme, selected ? SchemeColor::onSecondaryContainer : SchemeColor::onSurface));
        const QRect content
            = rect.adjusted(TableMetrics::kCellPadding, 0, -TableMetrics::kCellPadding, 0);
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        const QString full = index.data().toString();
        const QString text
            = painter->fontMetrics().elidedText(full, Qt::ElideRight, content.width());
        // The cell sits where the table's direction puts it; its text reads in its own
        // direction, so a shortened text ends in the ellipsis on its own side.
        painter->setLayoutDirection(full.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        painter->drawText(content, int(QStyle::visualAlignment(option.direction, alignment)), text);
    }
    if ((option.state & QStyle::State_HasFocus) && m_view->hasFocus()) {
        painter->setPen(QPen(scheme(theme, SchemeColor::primary), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

bool MaterialTableDelegate::isShortened(const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const QFontMetrics metrics(
        PaintUtil::font(Theme::current(), quillary::TextStyleRole::bodyMedium));
    return metrics.horizontalAdvance(index.data().toString())
        > option.rect.width() - 2 * TableMetrics::kCellPadding;
}

bool MaterialTableDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A text too long for its cell shows whole in a tooltip.
    if (event && event->type() == QEvent::ToolTip && index.isValid()
        && !m_view->isPersistentEditorOpen(index) && isShortened(option, index)) {
        QToolTip::showText(event->globalPos(), index.data().toString(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QSize MaterialTableDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(m_view->tableStyle().dataRowHeight);
    return size;
}

QWidget *MaterialTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    // Every edit goes back to the model at once, so nothing typed waits in the editor (filling
    // the editor from the model is no edit).
    connect(editor, &QLineEdit::textEdited, this,
            [this, editor] { emit const_cast<MaterialTableDelegate *>(this)->commitData(editor); });
    return editor;
}

void MaterialTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Refilling an editor with the text it holds would move its cursor and drop its selection.
    if (line && line->text() != text)
        line->setText(text);
}

void MaterialTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void MaterialTableDelegate::updateEditorGeometry(QWidget *editor,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &) const
{
    const int inset = TableMetrics::kEditorInset;
    const QRect cell = option.rect.adjusted(inset, inset, -inset, -inset);
    const int height = qMin(cell.height(), qMax(editor->sizeHint().height(), 36));
    editor->setGeometry(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width(),
                        height);
}
