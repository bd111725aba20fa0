/*
 * Turns the command-line arguments into SnapOptions and holds the usage text shown for --help.
 * Parsing is one pass: --help and --quick-settings stand alone, and every other word takes the
 * next argument as its value. The first bad argument stops the pass with a one-line error. After
 * the pass, --data-dir and at least one of --out and --theme-json must be present. Checks that
 * need the running application, such as routes, labels and setting names, are not made here.
 */
#include "snap_options.h"

#include <QKeySequence>
#include <QRegularExpression>

// main prints this text unchanged on --help. It lists what the parser below accepts, with the same
// defaults as SnapOptions.
QString snapUsage()
{
    return QStringLiteral(
        "Usage: quillary-snap --data-dir DIR --out FILE.png [options]\n"
        "Renders one route of Quillary through the real start-up and saves it as PNG.\n\n"
        "  --data-dir DIR     application-data directory (settings box, preferences)\n"
        "  --path PATH        route path to open (default /dashboard)\n"
        "  --size WxH         window size in logical pixels (default 1440x900)\n"
        "  --mode MODE        light, dark or system (stored like --set themeMode=MODE)\n"
        "  --locale CODE      interface language: en, ar, es, hi, zh, bn\n"
        "  --set KEY=VALUE    apply a theme setting before rendering (repeatable)\n"
        "  --import-theme FILE  apply a theme file (either layout) before the settings\n"
        "  --wait MS          time to let the page settle before the shot (default 400);\n"
        "                     running animations are then let finish (at most 4 s more)\n"
        "  --quick-settings   open the quick settings sheet before the shot\n"
        "  --press LABEL      activate the first visible, enabled button, tab or chip whose text\n"
        "                     or accessible name is LABEL, then let the page settle again\n"
        "                     (repeatable, in order; exit 4 when nothing has that label)\n"
        "  --type LABEL=TEXT  type TEXT into the visible text field whose placeholder or\n"
        "                     accessible name is LABEL, after the presses\n"
        "  --scroll-to LABEL  scroll the page so that the widget with that text is in view\n"
        "  --focus LABEL      give the keyboard focus, as Tab does (focus ring shown), to the\n"
        "                     first visible widget taking focus whose accessible name or text\n"
        "                     is LABEL, after the scroll\n"
        "  --key KEYS         send the key sequence KEYS (e.g. Ctrl+Right) to the focused\n"
        "                     widget after the focus (repeatable, in order)\n"
        "  --print-pdf FILE   printing writes the document to FILE as PDF instead of opening\n"
        "                     the print dialog\n"
        "  --scale N          render into an image of N device pixels per logical pixel\n"
        "                     (1 to 4, default 1); the window keeps its logical size\n"
        "  --out FILE         PNG file to write\n"
        "  --theme-json FILE  write the light and dark themes in effect (after --set) as JSON;\n"
        "                     without --out nothing is rendered\n"
        "  --help             this text\n");
}

std::optional<SnapOptions> parseSnapOptions(const QStringList &args, QString *error)
{
    SnapOptions options;
    // Cleared first, so a nullopt with an empty error can only mean --help.
    error->clear();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // --help ends the pass wherever it appears, but an error in an argument before it is
        // reported first: "--size 10x10 --help" fails, while "--help --size 10x10" prints the
        // usage.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return std::nullopt;
        if (arg == QLatin1String("--quick-settings")) {
            options.quickSettings = true;
            continue;
        }
        // Any other word, known or not, needs a value, so a trailing "--bogus" is reported as
        // needing a value rather than as unknown.
        if (i + 1 >= args.size()) {
            *error = QStringLiteral("%1 needs a value (see --help)").arg(arg);
            return std::nullopt;
        }
        // The next argument is taken as the value even if it starts with --: "--out --wait" sets
        // out to "--wait".
        const QString value = args.at(++i);
        if (arg == QLatin1String("--data-dir")) {
            // Single-valued options keep their last occurrence; --set, --press and --key collect
            // every occurrence in order.
            options.dataDir = value;
        } else if (arg == QLatin1String("--path")) {
            options.path = value;
        } else if (arg == QLatin1String("--size")) {
            // Digits only, each side at least 200, with no upper bound. "1440x900" passes, while
            // "199x900" and "+1440x900" fail. A number too large for int reads as 0 and also
            // fails.
            const auto match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(value);
            if (!match.hasMatch() || match.captured(1).toInt() < 200
                || match.captured(2).toInt() < 200) {
                *error = QStringLiteral("--size must be WIDTHxHEIGHT, each at least 200: %1")
                             .arg(value);
                return std::nullopt;
            }
            options.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        } else if (arg == QLatin1String("--mode")) {
            if (value != QLatin1String("light") && value != QLatin1String("dark")
                && value != QLatin1String("system")) {
                *error = QStringLiteral("--mode must be light, dark or system: %1").arg(value);
                return std::nullopt;
            }
            options.mode = value;
        } else if (arg == QLatin1String("--locale")) {
            options.locale = value;
        } else if (arg == QLatin1String("--set")) {
            // Only the presence of '=' is checked; keys and values are judged when main applies
            // them.
            if (!value.contains(QLatin1Char('='))) {
                *error = QStringLiteral("--set needs KEY=VALUE: %1").arg(value);
                return std::nullopt;
            }
            options.settings << value;
        } else if (arg == QLatin1String("--import-theme")) {
            options.importTheme = value;
        } else if (arg == QLatin1String("--wait")) {
            bool ok = false;
            // 0 is allowed; main still runs its settling passes and lets running animations
            // finish.
            options.waitMs = value.toInt(&ok);
            if (!ok || options.waitMs < 0) {
                *error = QStringLiteral("--wait must be a number of milliseconds: %1").arg(value);
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--press")) {
            options.presses << value;
        } else if (arg == QLatin1String("--type")) {
            const qsizetype eq = value.indexOf(QLatin1Char('='));
            // eq is -1 without '=' and 0 for an empty label, and both are refused. The text may be
            // empty or contain '=': "Search=a=b" types "a=b".
            if (eq <= 0) {
                *error = QStringLiteral("--type takes LABEL=TEXT: %1").arg(value);
                return std::nullopt;
            }
            options.typeLabel = value.left(eq);
            options.typeText = value.mid(eq + 1);
        } else if (arg == QLatin1String("--focus")) {
            options.focus = value;
        } else if (arg == QLatin1String("--key")) {
            // Only a value that gives an empty sequence, such as an empty string, is refused here.
            if (QKeySequence(value).isEmpty()) {
                *error = QStringLiteral("--key takes a key sequence such as Ctrl+Right: %1")
                             .arg(value);
                return std::nullopt;
            }
            options.keys << value;
        } else if (arg == QLatin1String("--scroll-to")) {
            options.scrollTo = value;
        } else if (arg == QLatin1String("--print-pdf")) {
            options.printPdf = value;
        } else if (arg == QLatin1String("--scale")) {
            bool ok = false;
            options.scale = value.toInt(&ok);
            // A value that is not a whole number fails toInt, so "2.0" is refused just like "5".
            if (!ok || options.scale < 1 || options.scale > 4) {
                *error = QStringLiteral("--scale must be 1, 2, 3 or 4: %1").arg(value);
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--out")) {
            options.out = value;
        } else if (arg == QLatin1String("--theme-json")) {
            options.themeJson = value;
        } else {
            *error = QStringLiteral("unknown option %1 (see --help)").arg(arg);
            return std::nullopt;
        }
    }
    // Either output is enough: --theme-json alone writes the JSON and renders nothing.
    if (options.dataDir.isEmpty() || (options.out.isEmpty() && options.themeJson.isEmpty())) {
        *error = QStringLiteral("--data-dir and --out (or --theme-json) are required (see --help)");
        return std::nullopt;
    }
    return options;
}
