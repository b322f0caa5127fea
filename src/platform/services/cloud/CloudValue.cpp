/*
 * Gives the kind name and the text form of a cloud value.
 */
#include "platform/services/cloud/CloudValue.h"

#include <charconv>

const char* CloudValueKind(const CloudValue& value) {
  // Must follow the order of CloudValue's alternatives, as index() picks the name: a bool has
  // index 3.
  static constexpr const char* kinds[] = {"string", "int", "double", "bool"};
  return kinds[value.index()];
}

std::string CloudValueText(const CloudValue& value) {
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  if (auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  if (auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  // The shortest round-trip form of a double takes at most 24 characters, so it fits.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
  return std::string(buffer, result.ptr);
}
