#pragma once

#include <QSize>
#include <QStringList>
#include <optional>

struct SnapOptions
{
    QString dataDir;
    QString path = QStringLiteral("/dashboard");
    QSize size {1440, 900};
    QString mode; // light, dark or system; empty keeps the stored theme mode
    QString locale; // empty: the start-up's own choice
    QStringList settings; // KEY=VALUE, applied in order
    QString importTheme; // theme file applied before the settings
    QString out;
    QString themeJson; // when set: the light and dark themes in effect are written here as JSON
    int waitMs = 400;
    bool quickSettings = false; // the quick settings sheet is open in the shot
    QStringList presses; // labels of buttons, tabs or chips to activate, in order
    QString scrollTo; // text of the widget to scroll into view before the shot
    QString typeLabel; // placeholder or accessible name of the text field typed into
    QString typeText; // what is typed into it
    QString focus; // accessible name or text of the widget given the keyboard focus, as by Tab
    QStringList keys; // key sequences ("Ctrl+Right") sent to the focused widget, in order
    QString printPdf; // when set: printing writes the document here instead of opening the dialog
    int scale = 1; // pixel ratio of the image (the window is rendered into it)
};

// Parses the command line (without the program name). Returns nothing with an empty `error`
// for --help, and nothing with a one-line `error` for bad arguments.
std::optional<SnapOptions> parseSnapOptions(const QStringList &args, QString *error);
QString snapUsage();
