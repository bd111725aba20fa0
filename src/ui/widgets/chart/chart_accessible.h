#pragma once

// What assistive technology sees of a chart view: a chart named by its title (else by its series)
// whose description sums up each series and its values in order.
namespace ChartAccessible {
// Registers the interface for every QChartView (once).
void install();
} // namespace ChartAccessible
