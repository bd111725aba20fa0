#pragma once

#include "theme/adapters/argb_color.h"

#include <QString>
#include <optional>

namespace quillary {

// One theme mode's colours of the user's own colour scheme.
struct CustomSchemeColors
{
    ArgbColor primary;
    ArgbColor primaryContainer;
    std::optional<ArgbColor> primaryReference;
    ArgbColor secondary;
    ArgbColor secondaryContainer;
    std::optional<ArgbColor> secondaryReference;
    ArgbColor tertiary;
    ArgbColor tertiaryContainer;
    std::optional<ArgbColor> tertiaryReference;
    ArgbColor appBarColor;
    ArgbColor error;
    ArgbColor errorContainer;
    bool swapOnMaterial3 = false;

    friend bool operator==(const CustomSchemeColors &, const CustomSchemeColors &) = default;
};

// The colour scheme that the "custom" scheme choice selects.
struct CustomScheme
{
    QString name;
    QString description;
    CustomSchemeColors light;
    CustomSchemeColors dark;

    friend bool operator==(const CustomScheme &, const CustomScheme &) = default;
};

} // namespace quillary
