/*
 * Registers the theme setting adapters with the given engine.
 */
#include "tool_adapters.h"

#include "theme/adapters/theme_adapters.h"

#include <vessa/vessa.h>

void registerToolAdapters(vessa::VessaImpl &engine)
{
    quillary::registerThemeSettingAdapters(engine);
}
