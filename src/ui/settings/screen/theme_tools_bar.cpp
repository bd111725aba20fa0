/*
 * Builds a wrapping row of four buttons that drive the controller's setting history and the theme
 * file dialogs. The constructor connects undo and redo (and, when asked, two shortcuts) to the
 * history, connects the two export menu actions and the import button to ThemeFileActions, then
 * calls retranslate and refreshHistory once so texts and enabled states are right before any
 * signal arrives. retranslate finds the shortcut keys again by the object names the constructor
 * gives them, so those names must stay in step. refreshHistory runs again on every historyChanged.
 */
#include "ui/settings/screen/theme_tools_bar.h"

#include "core/localization.h"
#include "theme/theme_controller.h"
#include "theme/theme_setting_history.h"
#include "ui/settings/controls/theme_file_actions.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/material/shortcut_tip.h"
#include "ui/widgets/material/wrap_layout.h"

#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace {

// The name of the file layout of the scheme builder, as users know it; not translated.
const QString kSchemeBuilderLayout = QStringLiteral("Material Theme Builder (JSON)");

// Every tool button takes strong focus, so it can be reached both by Tab and by click.
QPushButton *toolButton(Material::ButtonKind kind, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    Material::setButtonKind(button, kind);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

// Both export actions are made from m_exportMenu in the initialiser list, which works only because
// the header declares m_exportMenu before m_exportOwn and m_exportBuilder; the own-layout action
// starts with no text until retranslate runs.
ThemeToolsBar::ThemeToolsBar(ThemeController &controller, bool shortcuts, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_undo(toolButton(Material::ButtonKind::outlined, this))
    , m_redo(toolButton(Material::ButtonKind::outlined, this))
    , m_export(toolButton(Material::ButtonKind::filledTonal, this))
    , m_import(toolButton(Material::ButtonKind::filledTonal, this))
    , m_exportMenu(new QMenu(this))
    , m_exportOwn(m_exportMenu->addAction(QString()))
    , m_exportBuilder(m_exportMenu->addAction(kSchemeBuilderLayout))
{
    setObjectName(QStringLiteral("ThemeToolsBar"));
    auto *row = new WrapLayout(this, 8, 8);
    for (QPushButton *button : {m_undo, m_redo, m_export, m_import})
        row->addWidget(button);
    // Clicking the export button only opens this menu; each export starts from one of the menu's
    // actions.
    m_export->setMenu(m_exportMenu);

    ThemeSettingHistory &history = controller.history();
    connect(m_undo, &QPushButton::clicked, &history, &ThemeSettingHistory::undo);
    connect(m_redo, &QPushButton::clicked, &history, &ThemeSettingHistory::redo);
    connect(&history, &ThemeSettingHistory::historyChanged, this, &ThemeToolsBar::refreshHistory);
    using ThemeFileActions::Layout;
    connect(m_exportOwn, &QAction::triggered, this,
            [this] { ThemeFileActions::exportWithDialog(this, m_controller, Layout::own); });
    connect(m_exportBuilder, &QAction::triggered, this, [this] {
        ThemeFileActions::exportWithDialog(this, m_controller, Layout::schemeBuilder);
    });
    connect(m_import, &QPushButton::clicked, this,
            [this] { ThemeFileActions::importWithDialog(this, m_controller); });
    // The shortcuts are children of this row, which is what lets retranslate find them with
    // findChild.
    if (shortcuts) {
        auto *undo = new QShortcut(QKeySequence::Undo, this);
        // Redo uses a fixed key sequence, not QKeySequence::Redo, so its keys do not change with
        // the platform's bindings.
        auto *redo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")), this);
        undo->setObjectName(QStringLiteral("undoShortcut"));
        redo->setObjectName(QStringLiteral("redoShortcut"));
        connect(undo, &QShortcut::activated, &history, &ThemeSettingHistory::undo);
        connect(redo, &QShortcut::activated, &history, &ThemeSettingHistory::redo);
    }
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &ThemeToolsBar::retranslate);
    // Run once here so the buttons have texts and correct enabled states before the first
    // localeChanged or historyChanged.
    retranslate();
    refreshHistory();
}

void ThemeToolsBar::retranslate()
{
    const auto name = [](QPushButton *button, const QString &text, const QString &tip) {
        button->setText(text);
        button->setAccessibleName(text);
        button->setToolTip(tip);
    };
    // The keys show only where the shortcuts work (the settings screen, not the sheet).
    const auto keysOf = [this](const char *shortcut) {
        // findChild searches by object name; without shortcuts there is no such child, so the tip
        // gets an empty QKeySequence.
        const auto *keys = findChild<QShortcut *>(QLatin1String(shortcut));
        return keys ? keys->key() : QKeySequence();
    };
    name(m_undo, trKey("themeTools.undo"),
         ShortcutTip::text(trKey("themeTools.undo"), keysOf("undoShortcut")));
    name(m_redo, trKey("themeTools.redo"),
         ShortcutTip::text(trKey("themeTools.redo"), keysOf("redoShortcut")));
    name(m_export, trKey("themeTools.exportTheme"), trKey("themeTools.exportTip"));
    name(m_import, trKey("themeTools.importTheme"), trKey("themeTools.importTip"));
    // Only the own-layout entry is translated; the scheme-builder entry keeps the fixed name set
    // in the constructor.
    m_exportOwn->setText(trKey("themeTools.formatOwn"));
    m_exportMenu->setAccessibleName(trKey("themeTools.exportTheme"));
}

void ThemeToolsBar::refreshHistory()
{
    const ThemeSettingHistory &history = m_controller.history();
    // With nothing to undo or redo the matching button is disabled.
    m_undo->setEnabled(history.canUndo());
    m_redo->setEnabled(history.canRedo());
}
