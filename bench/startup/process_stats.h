#pragma once

// Peak resident set size of this process, in kibibytes (0 when the platform cannot tell).
long peakRssKiB();
