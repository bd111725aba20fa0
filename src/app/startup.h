#pragma once

#include "core/locale_choice.h"

#include <QString>

class StartupPrompt;
namespace vessa {
class VessaImpl;
}

// The start-up sequence, shared by the application and the snapshot tool.
namespace Startup {

// Names the application for the platform's directories and preferences store.
void configureApplication();

// Loads the embedded fonts, sets the default font and the drag-scroll behaviour.
void prepareToolkit();

// The name of the settings box.
inline constexpr const char *kSettingsBoxName = "corvello_dashboard";

// The localisation layer: saved choice, else the first of the user's display languages
// (displayLanguages()) that has a catalogue, else English.
void initLocalization(const QList<LocaleCode> &displayLanguages);

// Registers the application services in their fixed order and loads every setting.
// Errors propagate (the settings box cannot be opened, ...).
// `engine` is the box store engine of the settings (the process-wide one unless a test passes
// its own).
void initDependencies(vessa::VessaImpl *engine = nullptr);

// initDependencies() for the application: when the settings box cannot be opened it tells the
// user (another Quillary running) or offers to start with default settings (damaged file,
// unusable folder). Returns false when start-up should end.
bool initDependencies(StartupPrompt &prompt, vessa::VessaImpl *engine = nullptr);

// The licence of the fonts the application carries, produced when the licence view asks.
void registerLicenses();

// Exit status of a start-up that ends before the window opens: another Quillary is running,
// the user chose Quit in a settings prompt, or a fatal error.
inline constexpr int kStartupEndedExitCode = 1;

// From the services to the end of the event loop: registers the services (asking `prompt` when
// the settings box cannot be opened), shows the root and runs the event loop. Returns the event
// loop's exit status, or kStartupEndedExitCode when start-up ends early. A session-only
// settings folder that start-up fell back to is removed before it returns.
int run(StartupPrompt &prompt, vessa::VessaImpl *engine = nullptr);

} // namespace Startup
