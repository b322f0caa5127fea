#include "platform/services/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/core/Exceptions.h"

namespace {

// The packages of the maker's other apps as shipped; an installation may name others.
constexpr const char* kOtherAppPackages[Settings::kOtherAppCount] = {
    "com.tarvenplay",        "com.tarvenplay.pellora", "com.tarvenplay.quenzo",
    "com.tarvenplay.ravisk", "com.tarvenplay.sorvane", "com.tarvenplay.tiberly"};

std::string Trim(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

void CheckIndex(int index) {
  if (index < 0 || index >= Settings::kOtherAppCount)
    throw ArgumentOutOfRangeException("other app " + std::to_string(index));
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  Settings settings;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::string text = Trim(line);
    if (text.empty() || text[0] == '#') continue;
    auto equals = text.find('=');
    if (equals == std::string::npos) continue;
    settings.values[Trim(text.substr(0, equals))] = Trim(text.substr(equals + 1));
  }
  return settings;
}

std::string Settings::Get(const std::string& key) const {
  if (const char* value = std::getenv(EnvironmentName(key).c_str())) return value;
  auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

bool Settings::IsWellFormedErrorToken(const std::string& token) {
  if (token.size() != 26) return false;
  for (char c : token)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::string Settings::AppStoreLink() const {
  std::string link = Get(kAppStoreLink);
  if (!link.empty()) return link;
  std::string package = Get(kAppPackage);
  return package.empty() ? "" : MarketLink(package);
}

std::string Settings::OtherAppPackage(int index) const {
  CheckIndex(index);
  std::string package = Get("otherAppPackage" + std::to_string(index + 1));
  return package.empty() ? kOtherAppPackages[index] : package;
}

std::string Settings::OtherAppStoreLink(int index) const {
  CheckIndex(index);
  std::string link = Get("otherAppStoreLink" + std::to_string(index + 1));
  return link.empty() ? MarketLink(OtherAppPackage(index)) : link;
}

std::string Settings::EnvironmentName(const std::string& key) {
  std::string name = "OKEY_";
  for (std::size_t i = 0; i < key.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(key[i]);
    if (std::isupper(c) && i > 0) name += '_';
    name += static_cast<char>(std::toupper(c));
  }
  return name;
}

std::string Settings::MarketLink(const std::string& package) { return "market://details?id=" + package + "&pli=1"; }
