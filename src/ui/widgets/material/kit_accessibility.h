#pragma once

// Tells assistive technology what the kit's own controls are: the switch as a check box that
// toggles, the range slider as a slider whose value is its focused thumb's. Safe to call often;
// the factory is installed once.
namespace KitAccessibility {
void install();
}
