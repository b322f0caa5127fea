#pragma once
#include <cstdint>
#include <string_view>

// Whole numbers read from stored or remote text, by one set of rules: ASCII whitespace around
// the number, an optional '+' or '-', then decimal digits only (leading zeros allowed). A value
// beyond the type's range is an overflow, anything else that breaks the rules a format error.
class NumberText {
 public:
  // Throw FormatException or OverflowException.
  static std::int32_t ParseInt32(std::string_view text);
  static std::int64_t ParseInt64(std::string_view text);
  // Leave value untouched and return false where the throwing form would throw.
  static bool TryParseInt32(std::string_view text, std::int32_t& value);
  static bool TryParseInt64(std::string_view text, std::int64_t& value);
};
