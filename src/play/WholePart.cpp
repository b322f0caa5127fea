/*
 * Converts through long long, which has no negative zero, so -0.4 gives "0".
 */
#include "play/WholePart.h"

#include <cmath>

std::string WholePart(float value) { return std::to_string(static_cast<long long>(std::trunc(value))); }
