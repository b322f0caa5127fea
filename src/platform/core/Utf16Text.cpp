/*
 * Walks UTF-8 text character by character, taking byte length and UTF-16 units from the lead byte
 * alone.
 */
#include "platform/core/Utf16Text.h"

namespace {

struct Character {
  std::size_t bytes;
  std::size_t units;
};

Character CharacterAt(const std::string& text, std::size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  // A stray continuation byte, 0x80 to 0xBF, reaches the final 1.
  std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t units = bytes == 4 ? 2 : 1;
  // Stops a cut-short last sequence from stepping past the end.
  if (at + bytes > text.size()) bytes = text.size() - at;
  return {bytes, units};
}

}  // namespace

std::size_t Utf16Text::UnitCount(const std::string& text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    Character c = CharacterAt(text, at);
    units += c.units;
    at += c.bytes;
  }
  return units;
}

std::string Utf16Text::Cut(const std::string& text, std::size_t maxUnits) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    Character c = CharacterAt(text, at);
    // With maxUnits 2, a letter followed by a four-byte character needs 1 + 2 units, so only the
    // letter stays.
    if (units + c.units > maxUnits) return text.substr(0, at);
    units += c.units;
    at += c.bytes;
  }
  return text;
}
