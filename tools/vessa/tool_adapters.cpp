#include "tool_adapters.h"

#include <vessa/vessa.h>

#ifdef QUILLARY_HAS_THEME_ADAPTERS
#include "theme/adapters/theme_adapters.h"
#endif

void registerToolAdapters(vessa::VessaImpl &engine)
{
#ifdef QUILLARY_HAS_THEME_ADAPTERS
    quillary::registerThemeSettingAdapters(engine);
#else
    (void)engine;
#endif
}
