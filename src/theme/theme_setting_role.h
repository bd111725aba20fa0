#pragma once

namespace quillary {

// How the controller treats a persisted setting (the first column of theme_settings.def).
enum class ThemeSettingRole {
    Plain, // public setter; resetAllToDefaults() restores the default
    TextField, // as Plain, restored through setTextFieldToDefaults()
    SeedFlag, // customUsesDarkColorsForSeed and its own setter rule
    DarkRef, // dark reference colour: public setter that never notifies, never reset
    Custom, // custom colour: no public setter, never reset
};

} // namespace quillary
