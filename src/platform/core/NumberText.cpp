/*
 * Parses whole numbers with one routine, Read, shared by the throwing and the Try forms, which
 * differ only in how they report its outcome. Read works in 64 bits for both widths; the 32-bit
 * forms pass their own limits, so their narrowing cast after a successful read loses nothing.
 */
#include "platform/core/NumberText.h"

#include <limits>
#include <string>

#include "platform/core/Exceptions.h"

namespace {

enum class Outcome { Read, BadFormat, Overflow };

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads within [min, max] of a signed type no wider than 64 bits.
Outcome Read(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  // Takes one sign at most: in "+-5" the '-' is left over and fails the digit test.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Catches empty text, whitespace alone and a lone sign.
  if (text.empty()) return Outcome::BadFormat;
  // The magnitude is gathered unsigned, so the most negative value fits.
  const std::uint64_t limit = negative ? std::uint64_t(-(min + 1)) + 1 : std::uint64_t(max);
  std::uint64_t magnitude = 0;
  bool overflow = false;
  for (char c : text) {
    if (c < '0' || c > '9') return Outcome::BadFormat;
    const auto digit = std::uint64_t(c - '0');
    // Tested before multiplying, so magnitude never wraps. With limit 2147483647 and magnitude
    // 214748364, digit 7 gives a bound of 214748364 and fits, while digit 8 gives 214748363 and
    // overflows.
    if (magnitude > (limit - digit) / 10) overflow = true;
    // After an overflow the loop still checks the remaining characters, so a long number with a
    // letter in it is a format error.
    if (!overflow) magnitude = magnitude * 10 + digit;
  }
  if (overflow) return Outcome::Overflow;
  // A magnitude of 2^63 does not fit int64, so 1 is taken off before the cast and again after
  // negating. Zero is handled apart because magnitude - 1 would wrap.
  out = negative ? (magnitude == 0 ? 0 : -std::int64_t(magnitude - 1) - 1) : std::int64_t(magnitude);
  return Outcome::Read;
}

std::int64_t ReadOrThrow(std::string_view text, std::int64_t min, std::int64_t max, const char* kind) {
  std::int64_t value = 0;
  switch (Read(text, min, max, value)) {
    case Outcome::Read:
      return value;
    case Outcome::Overflow:
      throw OverflowException("\"" + std::string(text) + "\" does not fit " + kind);
    case Outcome::BadFormat:
      break;
  }
  throw FormatException("\"" + std::string(text) + "\" is not a whole number");
}

}  // namespace

std::int32_t NumberText::ParseInt32(std::string_view text) {
  return static_cast<std::int32_t>(ReadOrThrow(text, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(), "a 32-bit integer"));
}

std::int64_t NumberText::ParseInt64(std::string_view text) {
  return ReadOrThrow(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                     "a 64-bit integer");
}

bool NumberText::TryParseInt32(std::string_view text, std::int32_t& value) {
  std::int64_t read = 0;
  if (Read(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), read) !=
      Outcome::Read)
    return false;
  value = static_cast<std::int32_t>(read);
  return true;
}

bool NumberText::TryParseInt64(std::string_view text, std::int64_t& value) {
  std::int64_t read = 0;
  if (Read(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), read) !=
      Outcome::Read)
    return false;
  value = read;
  return true;
}
