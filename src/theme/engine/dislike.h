#pragma once

// Dark yellow-greens are widely disliked (Palmer & Schloss 2010, the "ecological valence" of
// colour preference): such colours are lifted to a light tone where they read as pleasant.

#include "theme/engine/hct.h"

namespace quillary::engine {

bool isDisliked(const Hct &hct);
// The colour itself, or the same hue and chroma at tone 70 when it is disliked.
Hct fixIfDisliked(const Hct &hct);

} // namespace quillary::engine
