#pragma once

#include "locale_choice.h"

#include <QString>

// The start-up sequence, shared by the application and the snapshot tool.
namespace Startup {

// Names the application for the platform's directories and preferences store.
void configureApplication();

// Loads the embedded fonts, sets the default font and the drag-scroll behaviour.
void prepareToolkit();

// The localisation layer: saved choice, else the system locale, else the fallback.
void initLocalization(const LocaleCode &systemLocale);

// Registers the application services in their fixed order and loads every setting.
void initDependencies();

// The licence of the fonts the application carries, produced when the licence view asks.
void registerLicenses();

// Debug-log line the root writes on each rebuild and when it is built.
extern const char *const kRootBuiltLog;

} // namespace Startup
