/*
 * Builds a demo holding one bottom app bar with three actions, placed in a margin-free vertical
 * layout so the bar spans the widget's full width.
 */
#include "ui/widgets/navigation/bottom_app_bar_showcase.h"

#include "ui/widgets/navigation/bottom_app_bar.h"

#include <QVBoxLayout>

BottomAppBarShowcase::BottomAppBarShowcase(QWidget *parent)
    : QWidget(parent)
    , m_bar(new BottomAppBar(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar->addAction(QStringLiteral("menu"), QStringLiteral("Open navigation menu"));
    m_bar->addAction(QStringLiteral("search"), QStringLiteral("Search"));
    m_bar->addAction(QStringLiteral("favorite"), QStringLiteral("Favorite"));
    layout->addWidget(m_bar);
}
