/*
 * Paints and edits the cells of a MaterialTableView, reading the view's TableStyle, hovered row
 * and open persistent editors on each call. paint() lays down, in order, the row fill, hover tint,
 * selection, divider and border lines, the cell content and the focus frame. paintContent() places
 * an optional icon and one or two lines of text within the column's insets. Tooltips show texts
 * too long for their cell, and editors are line edits that write each keystroke straight back to
 * the model.
 */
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
    // A style callback wins when it returns a valid colour; an invalid one falls through to
    // striping.
    if (style.rowFill) {
        const QColor fill = style.rowFill(row, theme);
        if (fill.isValid())
            return fill;
    }
    // Odd rows, meaning the second, fourth and so on, get the grey stripe.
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
    // Saved and restored because the content painting changes fonts, pens, brushes, render hints
    // and layout direction.
    painter->save();
    if (const QColor fill = rowFill(index.row()); fill.isValid())
        painter->fillRect(rect, fill);
    if (style.hoverHighlight && m_view->hoveredRow() == index.row())
        painter->fillRect(
            rect, withAlpha(scheme(theme, SchemeColor::primary), TableMetrics::kHoverOpacity));
    const bool selected = option.state & QStyle::State_Selected;
    // Painted over the fill and hover tint, so a selected row shows the selection colour.
    if (selected)
        painter->fillRect(rect, scheme(theme, SchemeColor::secondaryContainer));

    const QColor line
        = style.bordered ? scheme(theme, SchemeColor::outline) : theme.dividerColor.toQColor();
    // A bordered table always draws 1 pixel lines in the outline colour; otherwise the divider has
    // the style's thickness, and none is drawn at 0.
    const int thickness = style.bordered ? 1 : style.dividerThickness;
    // The divider takes the cell's last rows of pixels: thickness 2 on a cell whose bottom is 51
    // fills rows 50 and 51.
    if (thickness > 0)
        painter->fillRect(
            QRect(rect.left(), rect.bottom() - thickness + 1, rect.width(), thickness), line);
    const bool rtl = option.direction == Qt::RightToLeft;
    // Each cell draws its own trailing vertical line: on the right edge, or the left edge in
    // right-to-left tables.
    if (style.bordered)
        painter->fillRect(QRect(rtl ? rect.left() : rect.right(), rect.top(), 1, rect.height()),
                          line);

    // A cell with an open editor shows only the editor.
    if (!m_view->isPersistentEditorOpen(index))
        paintContent(painter, option, index, selected);
    // The frame shows only while the view itself has focus, 2 wide and inside the cell.
    if ((option.state & QStyle::State_HasFocus) && m_view->hasFocus()) {
        painter->setPen(QPen(scheme(theme, SchemeColor::primary), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QRect MaterialTableDelegate::contentRect(const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const TableStyle &style = m_view->tableStyle();
    // Without a model, the cell is treated as the only column.
    const int columns = index.model() ? index.model()->columnCount() : 1;
    return option.rect.adjusted(style.cellLeftInset(index.column(), columns, option.direction), 0,
                                -style.cellRightInset(index.column(), columns, option.direction),
                                0);
}

void MaterialTableDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index, bool selected) const
{
    const quillary::ThemeData &theme = Theme::current();
    const QColor textColor
        = scheme(theme, selected ? SchemeColor::onSecondaryContainer : SchemeColor::onSurface);
    const QRect content = contentRect(option, index);
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const QString full = index.data().toString();
    const QString subtitle = index.data(TableCellRole::subtitle).toString();
    const auto icon = index.data(TableCellRole::icon).value<TableCellIcon>();

    QFont titleFont = PaintUtil::font(theme, quillary::TextStyleRole::bodyMedium);
    // A title above a subtitle is bold.
    if (!subtitle.isEmpty())
        titleFont.setWeight(QFont::Bold);
    QFont subtitleFont = PaintUtil::font(theme, quillary::TextStyleRole::bodyMedium);
    subtitleFont.setPixelSize(TableMetrics::kSubtitlePixelSize);
    // Measured on the device painted on, as the texts are drawn.
    const QFontMetrics titleMetrics(titleFont, painter->device());
    const QFontMetrics subtitleMetrics(subtitleFont, painter->device());

    // The icon and the texts form one group at the cell's start (its end in numeric columns),
    // laid out here from left to right and mirrored for right-to-left tables. The texts take all
    // the room after the icon, aligned like the cell.
    const int iconExtent = icon.extent();
    // Never negative, even when the icon is wider than the content.
    const int textRoom = qMax(0, content.width() - iconExtent);
    const bool atEnd = alignment.testFlag(Qt::AlignTrailing);
    int iconLeft = content.left();
    if (atEnd) {
        const int textWidth
            = qMax(titleMetrics.horizontalAdvance(full),
                   subtitle.isEmpty() ? 0 : subtitleMetrics.horizontalAdvance(subtitle));
        // In a 200 wide content starting at 0, with a 32 icon extent and 80 of text, textRoom is
        // 168 and the icon starts at 88, right before the text that ends at 199.
        iconLeft = content.right() + 1 - iconExtent - qMin(textRoom, textWidth);
    }
    // Mirrors a box laid out left to right within the content, for right-to-left tables.
    const auto visual = [&](const QRect &r) {
        return QStyle::visualRect(option.direction, content, r);
    };

    if (!icon.isNull()) {
        // The box is the larger of the glyph and the circle, centred vertically.
        const int box = qMax(icon.size, icon.diameter);
        const QRect iconBox(iconLeft, content.top() + (content.height() - box) / 2, box, box);
        const QRect shown = visual(iconBox);
        QColor glyph = icon.fixedColor ? QColor::fromRgba(icon.fixedColor)
                                       : scheme(theme, SchemeColor::onSurfaceVariant);
        // A badge or filled circle sets its own glyph colour, replacing any fixed colour.
        if (icon.look != TableCellIcon::Look::plain) {
            const bool badge = icon.look == TableCellIcon::Look::badge;
            const QColor fill = badge ? withAlpha(scheme(theme, SchemeColor::primary), 0.2)
                                      : scheme(theme, SchemeColor::primaryContainer);
            glyph = scheme(theme, badge ? SchemeColor::primary : SchemeColor::onPrimaryContainer);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(fill);
            painter->drawEllipse(shown);
        }
        QRect glyphRect(0, 0, icon.size, icon.size);
        glyphRect.moveCenter(shown.center());
        MaterialIcon::paint(*painter, glyphRect, icon.name, glyph, icon.variant);
    }

    // The last textRoom pixels of the content, which follow the icon's extent when the icon leads.
    const QRect textBox(content.right() + 1 - textRoom, content.top(), textRoom, content.height());
    painter->setPen(textColor);
    // Each text reads in its own direction, so a shortened one ends in the ellipsis on its side.
    const auto drawLine = [&](const QRect &box, const QFont &font, const QString &line,
                              Qt::Alignment vertical) {
        painter->setFont(font);
        const QString shown = painter->fontMetrics().elidedText(line, Qt::ElideRight, box.width());
        painter->setLayoutDirection(line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        // The cell's horizontal alignment joined with the line's vertical one, mirrored by
        // visualAlignment in right-to-left tables.
        const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
        painter->drawText(visual(box),
                          int(QStyle::visualAlignment(option.direction, horizontal | vertical)),
                          shown);
    };
    if (subtitle.isEmpty()) {
        drawLine(textBox, titleFont, full, Qt::AlignVCenter);
        return;
    }
    const int titleHeight = titleMetrics.height();
    // Centres the pair: a 52 high box with a 20 high title and a 16 high subtitle puts the title
    // at 8 and the subtitle at 28.
    const int top = textBox.top() + (textBox.height() - titleHeight - subtitleMetrics.height()) / 2;
    drawLine(QRect(textBox.left(), top, textBox.width(), titleHeight), titleFont, full,
             Qt::AlignTop);
    // The subtitle is painted in the muted variant colour.
    painter->setPen(scheme(theme, SchemeColor::onSurfaceVariant));
    drawLine(QRect(textBox.left(), top + titleHeight, textBox.width(), subtitleMetrics.height()),
             subtitleFont, subtitle, Qt::AlignTop);
}

bool MaterialTableDelegate::isShortened(const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // Measures the title alone in the body font and compares it with the room the icon leaves in
    // the content.
    const QFontMetrics metrics(
        PaintUtil::font(Theme::current(), quillary::TextStyleRole::bodyMedium));
    const int iconExtent = index.data(TableCellRole::icon).value<TableCellIcon>().extent();
    return metrics.horizontalAdvance(index.data().toString())
        > contentRect(option, index).width() - iconExtent;
}

bool MaterialTableDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A text too long for its cell shows whole in a tooltip.
    if (event && event->type() == QEvent::ToolTip && index.isValid()
        && !m_view->isPersistentEditorOpen(index) && isShortened(option, index)) {
        // Returning true marks the event handled, so the base tooltip does not follow.
        QToolTip::showText(event->globalPos(), index.data().toString(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QSize MaterialTableDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Every row takes the style's data row height whatever its content; the width stays the base
    // hint.
    size.setHeight(m_view->tableStyle().dataRowHeight);
    return size;
}

QWidget *MaterialTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &index) const
{
    // Each call makes a fresh line edit. The lambda below casts away const because createEditor is
    // const while commitData, a signal, needs a non-const sender.
    auto *editor = new QLineEdit(parent);
    // Named after its column's heading, so assistive technology announces what is being edited.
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
    // Editors of any other type write nothing.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void MaterialTableDelegate::updateEditorGeometry(QWidget *editor,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &) const
{
    const int inset = TableMetrics::kEditorInset;
    const QRect cell = option.rect.adjusted(inset, inset, -inset, -inset);
    // At least 36 or the editor's own hint, and never taller than the cell: a 44 high cell and a
    // hint of 30 give 36, placed 4 down.
    const int height = qMin(cell.height(), qMax(editor->sizeHint().height(), 36));
    editor->setGeometry(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width(),
                        height);
}
