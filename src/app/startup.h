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

// The localisation layer: saved choice, else the system locale, else the fallback.
void initLocalization(const LocaleCode &systemLocale);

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

} // namespace Startup
