/*
 * Turns theme-file reads and writes into translated messages for the user and wraps them in file
 * dialogs. exportTo and importFrom do the work and return an empty text on success, else the
 * message. The dialog functions ask for a path, stop on cancel, call them and show the result in
 * an alert with a single OK button. Import applies all of the file's good entries in one
 * applySettings call, even when some entries were skipped.
 */
#include "ui/settings/controls/theme_file_actions.h"

#include "core/localization.h"
#include "theme/data/material_scheme_file.h"
#include "theme/theme_controller.h"
#include "ui/widgets/material/alert_dialog.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <algorithm>

using namespace quillary;

namespace {

// The most skipped entries an import message lists one by one.
constexpr std::size_t kShownProblems = 20;

QString refusalText(ThemeFileRefusal refusal)
{
    switch (refusal) {
    case ThemeFileRefusal::Unreadable:
        return trKey("themeTools.refusedUnreadable");
    case ThemeFileRefusal::TooLarge:
        return trKey("themeTools.refusedTooLarge");
    case ThemeFileRefusal::NotJson:
        return trKey("themeTools.refusedNotJson");
    case ThemeFileRefusal::NotThemeFile:
        return trKey("themeTools.refusedNotTheme");
    case ThemeFileRefusal::NewerVersion:
        return trKey("themeTools.refusedNewer");
    }
    // Reached only for a value outside the listed refusals, which gives an empty reason.
    return {};
}

QString problemText(const ThemeFileProblem &problem)
{
    switch (problem.kind) {
    case ThemeFileProblem::UnknownKey:
        return trKey("themeTools.problemUnknownKey", {problem.key});
    case ThemeFileProblem::WrongType:
        return trKey("themeTools.problemWrongType", {problem.key});
    case ThemeFileProblem::OutOfRange:
        return trKey("themeTools.problemOutOfRange", {problem.key});
    }
    // A kind that is not listed shows the bare key.
    return problem.key;
}

QString jsonFilter()
{
    return trKey("themeTools.jsonFiles") + QStringLiteral(" (*.json)");
}

void showMessage(QWidget *anchor, const QString &title, const QString &text)
{
    AlertDialog::open(anchor, title, text, {trKey("themeTools.ok")});
}

} // namespace

namespace ThemeFileActions {

QString exportTo(const ThemeController &controller, const QString &path, Layout layout)
{
    QString error;
    // Layout::own uses writeThemeFile; the other layout uses writeMaterialSchemeFile.
    const bool written = layout == Layout::own ? writeThemeFile(controller, path, &error)
                                               : writeMaterialSchemeFile(controller, path, &error);
    return written ? QString() : trKey("themeTools.exportFailed", {error});
}

QString importFrom(ThemeController &controller, const QString &path, bool *applied)
{
    const ThemeFileContents contents = readAnyThemeFile(path);
    // Cleared first so that a refused file leaves it false.
    if (applied)
        *applied = false;
    if (contents.refusal)
        return trKey("themeTools.importFailed", {refusalText(*contents.refusal)});
    // Good entries are applied even when others were skipped; *applied tells whether the
    // controller changed.
    const bool changed = controller.applySettings(contents.changes);
    if (applied)
        *applied = changed;
    if (contents.problems.empty())
        return {};
    // A file of many bad entries must not make a dialog taller than the screen.
    const std::size_t shown = std::min(contents.problems.size(), kShownProblems);
    QStringList lines {trKey("themeTools.importSkipped")};
    for (std::size_t i = 0; i < shown; ++i)
        lines << QStringLiteral("• ") + problemText(contents.problems[i]);
    if (contents.problems.size() > shown)
        lines << trKey("themeTools.moreSkipped",
                       {QString::number(contents.problems.size() - shown)});
    return lines.join(QLatin1Char('\n'));
}

void exportWithDialog(QWidget *anchor, ThemeController &controller, Layout layout)
{
    // Suggests a file in the documents folder, with a name that depends on the layout.
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + (layout == Layout::own ? QStringLiteral("/quillary-theme.json")
                                 : QStringLiteral("/material-theme.json"));
    const QString path = QFileDialog::getSaveFileName(anchor, trKey("themeTools.exportTheme"),
                                                      start, jsonFilter());
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString message = exportTo(controller, path, layout);
    // Export always shows a message: either where the file was written or why it was not.
    showMessage(anchor, trKey("themeTools.exportTheme"),
                message.isEmpty() ? trKey("themeTools.exported", {path}) : message);
}

void importWithDialog(QWidget *anchor, ThemeController &controller)
{
    const QString path = QFileDialog::getOpenFileName(anchor, trKey("themeTools.importTheme"),
                                                      QString(), jsonFilter());
    if (path.isEmpty())
        return;
    const QString message = importFrom(controller, path);
    // An import with no refusal and no skipped entries shows nothing.
    if (!message.isEmpty())
        showMessage(anchor, trKey("themeTools.importTheme"), message);
}

} // namespace ThemeFileActions
