#pragma once

#include "theme/adapters/setting_enums.h"

namespace quillary {

// The colour role that reads on a colour role (onPrimary on primary, surface on onSurface, ...):
// the default foreground of a component whose background is that role.
SchemeColor contrastRole(SchemeColor role);

} // namespace quillary
