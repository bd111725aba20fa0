/*
 * Builds the menu samples from standard Qt widgets styled by Material kind hints. They are a tool
 * button and a push button that each own a popup QMenu, two combos filled by numberedCombo(), an
 * editable combo, and a menu bar kept inside the widget. row() gives each single-row sample a
 * margin-free horizontal layout. No menu action is connected, so choosing an item does nothing
 * beyond the widget's own state.
 */
#include "ui/widgets/samples/menu_showcases.h"

#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/wrap_layout.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

PopupMenuButtonsShowcase::PopupMenuButtonsShowcase(QWidget *parent)
    : QWidget(parent)
    , m_options(new QToolButton(this))
    , m_list(new QPushButton(QStringLiteral("Show menu using\nListTile items"), this))
{
    auto *layout = new WrapLayout(this, 16, 8);
    m_options->setIcon(MaterialIcon::icon(QStringLiteral("more_vert")));
    m_options->setToolTip(QStringLiteral("Show menu"));
    // Reuses the tooltip text so the icon-only button has a spoken name.
    m_options->setAccessibleName(m_options->toolTip());
    // InstantPopup opens the menu on any press, with no separate arrow part to hit.
    m_options->setPopupMode(QToolButton::InstantPopup);
    // Parented to the button so it is deleted with it; setMenu does not take ownership of the
    // menu.
    auto *options = new QMenu(m_options);
    Material::setMenuKind(options, Material::MenuKind::popup);
    for (int i = 1; i <= 5; ++i)
        options->addAction(QStringLiteral("Option %1").arg(i));
    m_options->setMenu(options);
    layout->addWidget(m_options);

    Material::setButtonKind(m_list, Material::ButtonKind::text);
    auto *rows = new QMenu(m_list);
    Material::setMenuKind(rows, Material::MenuKind::popup);
    const struct
    {
        const char *icon;
        const char *text;
    } items[] = {{"alarm", "Alarm"},
                 {"cabin", "Wood cabin"},
                 {"camera_outdoor", "Surveillance"},
                 {"water_damage", "Water damage"}};
    for (const auto &item : items)
        rows->addAction(MaterialIcon::icon(QString::fromLatin1(item.icon)),
                        QString::fromLatin1(item.text));
    m_list->setMenu(rows);
    layout->addWidget(m_list);
}

namespace {
QComboBox *numberedCombo(const QString &suffix, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    for (int i = 1; i <= 8; ++i)
        combo->addItem(QStringLiteral("%1 %2").arg(i).arg(suffix));
    // The accessible name is the suffix, the same words that follow the number in every item.
    combo->setAccessibleName(suffix);
    return combo;
}

QHBoxLayout *row(QWidget *parent)
{
    // Passing parent installs the layout on it, so each caller must pass a widget that has no
    // layout yet.
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}
} // namespace

DropDownButtonShowcase::DropDownButtonShowcase(QWidget *parent)
    : QWidget(parent)
    , m_combo(numberedCombo(QStringLiteral("DropdownButton"), this))
{
    Material::setComboKind(m_combo, Material::ComboKind::dropdownButton);
    auto *layout = row(this);
    layout->addWidget(m_combo);
    layout->addStretch(1);
}

DropdownButtonFormFieldShowcase::DropdownButtonFormFieldShowcase(QWidget *parent)
    : QWidget(parent)
    , m_combo(numberedCombo(QStringLiteral("DropdownButtonFormField"), this))
{
    Material::setComboKind(m_combo, Material::ComboKind::formField);
    auto *layout = row(this);
    // Stretch factor 1 lets the form field fill the row. The dropdown button, by contrast, is
    // pushed left by a trailing stretch.
    layout->addWidget(m_combo, 1);
}

DropDownMenuShowcase::DropDownMenuShowcase(QWidget *parent)
    : QWidget(parent)
    , m_combo(new QComboBox(this))
{
    Material::setComboKind(m_combo, Material::ComboKind::formField);
    m_combo->setEditable(true);
    // NoInsert keeps typed text out of the list, so the five choices never change.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    const char *const choices[] = {"one", "two", "three", "four", "five"};
    for (const char *c : choices)
        m_combo->addItem(QString::fromLatin1(c));
    m_combo->setAccessibleName(QStringLiteral("DropdownMenu"));
    // The field typed into is the combo's own: it goes by the same name.
    m_combo->lineEdit()->setAccessibleName(m_combo->accessibleName());
    m_combo->setMinimumWidth(200);
    auto *layout = row(this);
    layout->addWidget(m_combo);
    layout->addStretch(1);
}

MenuBarShowcase::MenuBarShowcase(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QMenuBar(this))
{
    // Keeps the bar inside the sample; on platforms with a native menu bar it would otherwise move
    // to the system's bar.
    m_bar->setNativeMenuBar(false);
    QMenu *file = m_bar->addMenu(QStringLiteral("File"));
    for (const char *item : {"Minify!", "Italic!", "Bold!", "Quit!", "Load!", "Saved!"})
        file->addAction(QString::fromLatin1(item));
    auto *layout = row(this);
    layout->addWidget(m_bar);
    layout->addStretch(1);
}
