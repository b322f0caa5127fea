#pragma once
#include <string>

// A counter's value as its label shows it: the whole part, truncated toward zero, so a gold
// count passing between -1 and 0 reads "0", as between 0 and 1.
std::string WholePart(float value);
