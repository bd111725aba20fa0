#pragma once

#include "theme/target_platform.h"

#include <array>
#include <optional>

namespace quillary {

// The theming engine's description of where an adaptive option takes effect: a set of platforms
// for native builds and one for use in a web browser, plus an optional override of whether the
// application runs in a browser (null: it does not, this is a desktop application).
struct FlexAdaptive
{
    std::array<bool, 6> native {};
    std::array<bool, 6> web {};
    std::optional<bool> overrideIsWeb;

    // Whether the option applies on `platform`.
    bool appliesTo(TargetPlatform platform) const
    {
        const auto i = static_cast<std::size_t>(platform);
        return overrideIsWeb.value_or(false) ? web[i] : native[i];
    }

    friend bool operator==(const FlexAdaptive &, const FlexAdaptive &) = default;
};

} // namespace quillary
