/*
 * Feeds tables of texts to the 32-bit and 64-bit integer parsers and checks both forms of each.
 * The try form must return false and leave its output alone on a bad text, where the throwing form
 * must raise the matching exception. CheckTable runs every row through both, so a new case needs
 * just one row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/NumberText.h"

namespace {

// Format means the text is not a plain whole number. Overflow means it is one, but does not fit
// the type.
enum class Fails { No, Format, Overflow };

// The value is compared only when the row is expected to parse, so the 0 in failing rows is a
// filler.
template <class T>
struct Case {
  const char* text;
  T value;
  Fails fails;
};

// Each case through both forms: the try form's answer and the throwing form's exception.
template <class T, class Try, class Parse>
void CheckTable(const std::vector<Case<T>>& cases, Try tryParse, Parse parse) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // No row expects -99, so a failed try that wrote anything else, even 0, is noticed.
    T tried = -99;
    EXPECT_EQ(tryParse(c.text, tried), c.fails == Fails::No);
    if (c.fails == Fails::No) {
      EXPECT_EQ(tried, c.value);
      EXPECT_EQ(parse(c.text), c.value);
    } else {
      EXPECT_EQ(tried, -99) << "a failed try leaves the value alone";
      if (c.fails == Fails::Format)
        EXPECT_THROW(parse(c.text), FormatException);
      else
        EXPECT_THROW(parse(c.text), OverflowException);
    }
  }
}

// Outer white space, one sign and leading zeros are accepted. Overflow goes by value and not by
// length: the 20-digit text with leading zeros still fits, while 2147483648 is one too many.
TEST(NumberText, ThirtyTwoBitTable) {
  CheckTable<std::int32_t>(
      {
          {" 42", 42, Fails::No},
          {"42\t\n", 42, Fails::No},
          {"+5", 5, Fails::No},
          {"-7", -7, Fails::No},
          {"007", 7, Fails::No},
          {"-0", 0, Fails::No},
          {"2147483647", 2147483647, Fails::No},
          {"-2147483648", INT32_MIN, Fails::No},
          {"00000000002147483647", 2147483647, Fails::No},
          {"2147483648", 0, Fails::Overflow},
          {"-2147483649", 0, Fails::Overflow},
          {"99999999999", 0, Fails::Overflow},
          {"123.0", 0, Fails::Format},
          {"12abc", 0, Fails::Format},
          {"", 0, Fails::Format},
          {" ", 0, Fails::Format},
          {"+", 0, Fails::Format},
          {"+-1", 0, Fails::Format},
          {"1 2", 0, Fails::Format},
          {"0x10", 0, Fails::Format},
          {"\xd9\xa3", 0, Fails::Format},  // an Arabic-Indic three is not an ASCII digit
      },
      NumberText::TryParseInt32, NumberText::ParseInt32);
}

// The 20-digit row is 2 to the power 64, which wraps to 0 in 64-bit arithmetic, so a parser that
// looked only at its end result would miss the overflow.
TEST(NumberText, SixtyFourBitTable) {
  CheckTable<std::int64_t>(
      {
          {"2147483648", 2147483648LL, Fails::No},
          {" 9223372036854775807 ", INT64_MAX, Fails::No},
          {"-9223372036854775808", INT64_MIN, Fails::No},
          {"9223372036854775808", 0, Fails::Overflow},
          {"-9223372036854775809", 0, Fails::Overflow},
          {"18446744073709551616", 0, Fails::Overflow},
          {"1e10", 0, Fails::Format},
      },
      NumberText::TryParseInt64, NumberText::ParseInt64);
}

}  // namespace
