#pragma once
#include <cstddef>
#include <string>

// UTF-8 text measured the way the error log's readers count it: in UTF-16 code units. A
// character outside the basic plane is a surrogate pair, two units; a stray or cut-short byte
// sequence counts as the character its first byte starts.
class Utf16Text {
 public:
  static std::size_t UnitCount(const std::string& text);
  // The leading part that fits in maxUnits units; a character that would not fit whole is
  // dropped with everything after it.
  static std::string Cut(const std::string& text, std::size_t maxUnits);
};
