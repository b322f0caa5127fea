/*
 * Reads key=value lines from one small file into a map and answers lookups from the environment
 * first, then from that map. Load takes the file whole or not at all. The link and package
 * accessors go through Get and fill gaps with derived links or built-in names, so an override
 * reaches them too. The environment is looked up again on each call, not cached.
 */
#include "platform/services/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"

namespace {

// The packages of the maker's other apps as shipped; an installation may name others.
constexpr const char* kOtherAppPackages[Settings::kOtherAppCount] = {
    "com.tarvenplay",        "com.tarvenplay.pellora", "com.tarvenplay.quenzo",
    "com.tarvenplay.ravisk", "com.tarvenplay.sorvane", "com.tarvenplay.tiberly"};

std::string Trim(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r");
  // Text of blanks alone has no first character to keep, and substr would throw on npos.
  if (first == std::string::npos) return "";
  auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Guards the lookup in kOtherAppPackages, which has no bounds check of its own.
void CheckIndex(int index) {
  if (index < 0 || index >= Settings::kOtherAppCount)
    throw ArgumentOutOfRangeException("other app " + std::to_string(index));
}

// The file's text, or nothing (and why) when it is not safe to read: a FIFO would block the
// start and a device such as /dev/zero never ends.
std::optional<std::string> ReadBounded(const std::filesystem::path& file, std::string& why) {
  // O_NONBLOCK lets the open of a FIFO return, so that the type check below can refuse it. The
  // checks use the open descriptor, so they hold for the very file that is read.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // A missing file leaves why empty, which Load takes as plain defaults with nothing to log.
    if (errno != ENOENT) why = std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    why = "not a regular file";
  } else if (static_cast<std::size_t>(info.st_size) > Settings::kMaxFileBytes) {
    why = "larger than " + std::to_string(Settings::kMaxFileBytes) + " bytes";
  } else {
    // Reads one byte past the bound, so a file that grew since the check is caught too.
    char buffer[4096];
    ssize_t got = 0;
    // The read that passes the bound is the last one, so text never grows beyond 65536 + 4096
    // bytes.
    while (text.size() <= Settings::kMaxFileBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
      text.append(buffer, static_cast<std::size_t>(got));
    if (got < 0)
      why = std::strerror(errno);
    else if (text.size() > Settings::kMaxFileBytes)
      why = "larger than " + std::to_string(Settings::kMaxFileBytes) + " bytes";
  }
  ::close(fd);
  if (!why.empty()) return std::nullopt;
  return text;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  Settings settings;
  std::string why;
  std::optional<std::string> text = ReadBounded(file, why);
  for (std::size_t start = 0; text && start < text->size() && why.empty();) {
    // A last line without a newline gives npos, which min turns into the end of the text.
    std::size_t end = std::min(text->find('\n', start), text->size());
    // Measures the raw line, so blanks and comments count too. Setting why also ends the loop
    // after this line.
    if (end - start > kMaxLineBytes) why = "a line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
    std::string line = Trim(text->substr(start, end - start));
    start = end + 1;
    auto equals = line.find('=');
    if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
    // Splits at the first '=', so "a = b=c" stores "b=c" under "a". A later line with the same key
    // wins.
    settings.values[Trim(line.substr(0, equals))] = Trim(line.substr(equals + 1));
  }
  if (why.empty()) return settings;
  Debug::LogError("settings: " + file.string() + " is not read (" + why + "); going on without it");
  // A fresh object, so entries read before the bad line do not survive.
  return Settings();
}

std::string Settings::Get(const std::string& key) const {
  // An empty variable is taken as unset, so it cannot blank out the file's value.
  if (const char* value = std::getenv(EnvironmentName(key).c_str()); value && *value) return value;
  // Values given through Set live in this map as well, so a non-empty environment variable beats
  // them too.
  auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

bool Settings::IsWellFormedErrorToken(const std::string& token) {
  if (token.size() != 26) return false;
  // The ranges are spelled out because std::isalnum depends on the locale.
  for (char c : token)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::optional<std::string> Settings::ErrorTokenProblem() const {
  std::string token = ErrorToken();
  if (token.empty()) return "no error-record token is set (errorToken in settings.conf or OKEY_ERROR_TOKEN)";
  if (!IsWellFormedErrorToken(token))
    return "the error-record token is malformed (26 ASCII letters and digits expected)";
  return std::nullopt;
}

std::string Settings::AppStoreLink() const {
  std::string link = Get(kAppStoreLink);
  if (!link.empty()) return link;
  std::string package = Get(kAppPackage);
  return package.empty() ? "" : MarketLink(package);
}

std::string Settings::OtherAppPackage(int index) const {
  CheckIndex(index);
  // Keys count from 1: index 0 reads otherAppPackage1, or OKEY_OTHER_APP_PACKAGE1 from the
  // environment.
  std::string package = Get("otherAppPackage" + std::to_string(index + 1));
  return package.empty() ? kOtherAppPackages[index] : package;
}

std::string Settings::OtherAppStoreLink(int index) const {
  CheckIndex(index);
  std::string link = Get("otherAppStoreLink" + std::to_string(index + 1));
  // The fallback goes through OtherAppPackage, so a configured package changes the link as well.
  return link.empty() ? MarketLink(OtherAppPackage(index)) : link;
}

std::string Settings::EnvironmentName(const std::string& key) {
  std::string name = "OKEY_";
  for (std::size_t i = 0; i < key.size(); ++i) {
    // isupper and toupper are undefined for negative values, which a plain char can hold.
    unsigned char c = static_cast<unsigned char>(key[i]);
    // Each capital after the first character gets its own underscore: appURL becomes
    // OKEY_APP_U_R_L.
    if (std::isupper(c) && i > 0) name += '_';
    name += static_cast<char>(std::toupper(c));
  }
  return name;
}

std::string Settings::MarketLink(const std::string& package) { return "market://details?id=" + package + "&pli=1"; }
