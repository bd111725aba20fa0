/*
 * Builds the header row of the project pages from nested responsive pairs. The outer
 * ResponsiveTwoWidgets pairs a search half with a filter half. Each half is itself a
 * ResponsiveTwoWidgets made by twoWidgets: search with "Add New Card", and the two filter
 * dropdowns. Every builder is a lambda that makes fresh widgets each time it is called, so a pair
 * can build its row or column again from them when its factory is asked for a new layout.
 */
#include "ui/screens/project/project_header.h"

#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/form/filter_dropdown.h"
#include "ui/widgets/navigation/search_bar.h"
#include "ui/widgets/page/search_widget.h"
#include "ui/widgets/responsive/responsive_two_widgets.h"
#include "ui/widgets/responsive/row_or_column.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Wraps the child in a box with 16 pixels of margin on the left and right and none above or below.
QWidget *padded(QWidget *child)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(child);
    return box;
}

// Both builders are copied into the closure and called again on every factory call, so each layout
// the pair asks for gets newly made children rather than ones from an earlier call.
QWidget *twoWidgets(std::function<QWidget *()> first, std::function<QWidget *()> second)
{
    return new ResponsiveTwoWidgets([first, second](bool isRow) -> QWidget * {
        return new RowOrColumn(first(), second(), isRow);
    });
}
} // namespace

ProjectHeader::ProjectHeader(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_halves = new ResponsiveTwoWidgets([](bool isRow) -> QWidget * {
        return new RowOrColumn(searchHalf(isRow), filterHalf(isRow), isRow);
    });
    layout->addWidget(m_halves);
}

// The isRow argument is ignored; the inner pair decides its own orientation.
QWidget *ProjectHeader::searchHalf(bool)
{
    return twoWidgets(
        [] {
            auto *search = new SearchWidget;
            search->searchBar()->setFixedHeight(40);
            return padded(search);
        },
        [] {
            auto *add = new QPushButton(MaterialIcon::icon(QStringLiteral("add")),
                                        QStringLiteral("Add New Card"));
            Material::setButtonKind(add, Material::ButtonKind::filled);
            return padded(add);
        });
}

QWidget *ProjectHeader::filterHalf(bool)
{
    // Both dropdowns share this callback, which ignores the chosen text.
    auto nothing = [](const QString &) {
    };
    return twoWidgets(
        [nothing] {
            return new FilterDropdown(QStringLiteral("business_center"),
                                      QStringLiteral("Department"),
                                      {QStringLiteral("Design"), QStringLiteral("Development"),
                                       QStringLiteral("Marketing"), QStringLiteral("Testing")},
                                      nothing);
        },
        [nothing] {
            return new FilterDropdown(QStringLiteral("calendar_today"), QStringLiteral("Due Date"),
                                      {QStringLiteral("Today"), QStringLiteral("This Week"),
                                       QStringLiteral("This Month")},
                                      nothing);
        });
}
