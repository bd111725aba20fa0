/*
 * Builds the check boxes that show a RowSelection in one table column and keeps them in step with
 * it. The constructor puts a centred box in each row's cell and floats a tristate select-all box
 * over the header viewport. Clicks go to the selection, and its changed signal runs sync() to
 * redraw every box. The select-all box is not a cell, so placeSelectAll() re-centres it on section
 * resizes, header geometry changes, sideways scrolling and header viewport resizes.
 */
#include "ui/widgets/table/row_check_boxes.h"

#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/table/row_selection.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace {

constexpr int kColumnWidth = 56;

// A check box centred in a cell-sized host.
QWidget *centred(QCheckBox *box)
{
    // The host has no parent here; setIndexWidget in the constructor hands it to the view.
    auto *host = new QWidget;
    auto *row = new QHBoxLayout(host);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(box, 0, Qt::AlignCenter);
    return host;
}

} // namespace

RowCheckBoxes::RowCheckBoxes(QTableView *view, int column, RowSelection *selection)
    : QObject(view)
    , m_view(view)
    , m_column(column)
    , m_selection(selection)
{
    const QStringList &keys = selection->keys();
    for (int row = 0; row < keys.size(); ++row) {
        auto *box = new QCheckBox;
        CatalogueName::setName(box, QStringLiteral("a11y.tables.selectRow"), {keys[row]});
        // The key is copied into the lambda, so each box writes to its own row's key.
        const QString key = keys[row];
        connect(box, &QCheckBox::clicked, this,
                [this, key](bool checked) { m_selection->setSelected(key, checked); });
        // Box i goes into model row i, so the model's row order must match keys().
        view->setIndexWidget(view->model()->index(row, column), centred(box));
        m_rows << box;
    }
    QHeaderView *header = view->horizontalHeader();
    // The box is a child of the header viewport, not an index widget, so it moves only when
    // placeSelectAll() places it.
    m_all = new QCheckBox(header->viewport());
    m_all->setTristate(true);
    CatalogueName::setName(m_all, QStringLiteral("a11y.tables.selectAll"));
    connect(m_all, &QCheckBox::clicked, m_selection, &RowSelection::toggleAll);
    connect(header, &QHeaderView::sectionResized, this, &RowCheckBoxes::placeSelectAll);
    connect(header, &QHeaderView::geometriesChanged, this, &RowCheckBoxes::placeSelectAll);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &RowCheckBoxes::placeSelectAll);
    // A resize of the viewport itself emits none of the signals above; eventFilter catches it.
    header->viewport()->installEventFilter(this);
    connect(selection, &RowSelection::changed, this, &RowCheckBoxes::sync);
    sync();
    placeSelectAll();
}

int RowCheckBoxes::columnWidth()
{
    return kColumnWidth;
}

bool RowCheckBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        placeSelectAll();
    return QObject::eventFilter(watched, event);
}

void RowCheckBoxes::sync()
{
    const QStringList &keys = m_selection->keys();
    // m_rows was built from keys() in the same order, so one index picks both the box and its key.
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows[row]->setChecked(m_selection->isSelected(keys[row]));
    // setChecked and setCheckState do not emit clicked, so redrawing never writes back into the
    // selection.
    m_all->setCheckState(m_selection->allState());
}

void RowCheckBoxes::placeSelectAll()
{
    QHeaderView *header = m_view->horizontalHeader();
    const QSize size = m_all->sizeHint();
    // sectionViewportPosition already allows for horizontal scroll; e.g. a section at 100 px, 56
    // wide, with a 20 px box gives x = 100 + 18 = 118.
    const int x = header->sectionViewportPosition(m_column)
        + (header->sectionSize(m_column) - size.width()) / 2;
    m_all->setGeometry(x, (header->height() - size.height()) / 2, size.width(), size.height());
    m_all->show();
}
