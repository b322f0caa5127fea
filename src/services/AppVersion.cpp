/*
 * Reduces a dotted version text to one integer: Split cuts at the dots, Join glues the pieces and
 * Number parses the result.
 */
#include "services/AppVersion.h"

#include <cstdint>

#include "platform/core/NumberText.h"

std::vector<std::string> AppVersion::Split(const std::string& version) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t dot = version.find('.'); dot != std::string::npos; dot = version.find('.', start)) {
    parts.push_back(version.substr(start, dot - start));
    start = dot + 1;
  }
  // The tail after the last dot, or the whole text without one, so "1." gives "1" and "".
  parts.push_back(version.substr(start));
  return parts;
}

std::string AppVersion::Join(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += part;
  return joined;
}

int AppVersion::Number(const std::string& joined) {
  std::int32_t number = 0;
  return NumberText::TryParseInt32(joined, number) ? number : 0;
}
