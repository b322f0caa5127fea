/*
 * Checks two calls that measure UTF-8 text in UTF-16 units: one counts them, the other shortens
 * text to at most a given number without splitting a character. Each test walks a table of cases,
 * and the cut test feeds every result back into UnitCount, so the two calls have to agree on what
 * a unit is.
 */
#include "platform/core/Utf16Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Repeat(const std::string& unit, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += unit;
  return s;
}

const std::string kTurkish = "ğüşıöçĞÜŞİÖÇ";    // 12 letters, two bytes and one unit each
const std::string kSmile = "\xF0\x9F\x98\x80";  // U+1F600: four bytes, a surrogate pair
const std::string kEuro = "\xE2\x82\xAC";       // three bytes, one unit

TEST(Utf16Text, CountsUnitsNotBytes) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t units;
  };
  // Bytes that form no complete character count one unit apiece: the cut-short emoji gives 1 for
  // the letter plus 1 for each of its two bytes. The mixed case adds up as 1 + 2 + 1 + 1 = 5.
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"ascii", "okey", 4},
      {"turkish letters", kTurkish, 12},
      {"three-byte character", kEuro, 1},
      {"emoji is a pair", kSmile, 2},
      {"mixed", "a" + kSmile + "ğ" + kEuro, 5},
      {"stray continuation byte", "a\x80z", 3},
      {"cut-short emoji at the end", "a\xF0\x9F", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16Text::UnitCount(c.text), c.units) << c.what;
}

TEST(Utf16Text, CutKeepsWholeCharactersThatFit) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t maxUnits;
    std::string want;
  };
  // Nine repeats hold 108 units, so a cut at 100 keeps eight repeats (96 units) and four more
  // letters. Those are 8 bytes, because substr counts bytes where Cut counts units.
  const std::vector<Case> cases = {
      {"bound exactly", Repeat("a", 100), 100, Repeat("a", 100)},
      {"one over", Repeat("a", 101), 100, Repeat("a", 100)},
      {"turkish letters count one each", Repeat(kTurkish, 9), 100, Repeat(kTurkish, 8) + kTurkish.substr(0, 8)},
      {"pair that fits", Repeat("a", 98) + kSmile + "z", 100, Repeat("a", 98) + kSmile},
      {"pair across the cut is dropped whole", Repeat("a", 99) + kSmile, 100, Repeat("a", 99)},
      {"pair just inside a cut of one more", Repeat("a", 99) + kSmile, 101, Repeat("a", 99) + kSmile},
      {"three-byte character at the bound", Repeat("a", 99) + kEuro + "z", 100, Repeat("a", 99) + kEuro},
      {"nothing fits", kSmile, 1, ""},
      {"short text stays whole", "ğ", 100, "ğ"},
      {"empty", "", 5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string cut = Utf16Text::Cut(c.text, c.maxUnits);
    EXPECT_EQ(cut, c.want);
    EXPECT_LE(Utf16Text::UnitCount(cut), c.maxUnits);
  }
}

}  // namespace
