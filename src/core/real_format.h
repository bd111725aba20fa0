#pragma once

#include <QString>

// A real number in its shortest decimal form that always keeps one fractional digit, whatever the
// locale: 1399 → "1399.0", 2 → "2.0", 36.1 → "36.1", 71.31 → "71.31".
QString formatReal(double value);
