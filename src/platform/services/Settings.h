#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

// The installation's settings: store and web addresses, package identifiers and the error
// record's token. Read from key=value lines of a file in the data folder; an environment
// variable OKEY_<KEY IN UPPER SNAKE CASE> (errorToken: OKEY_ERROR_TOKEN) that is set and not
// empty wins over the file. Secrets live only there, never in the source; values are never
// logged.
class Settings {
 public:
  static constexpr const char* kErrorToken = "errorToken";
  static constexpr const char* kAppPackage = "appPackage";
  // The app's own store page as a market link, and as a web address (the one that is shared).
  static constexpr const char* kAppStoreLink = "appStoreLink";
  static constexpr const char* kAppWebLink = "appWebLink";
  static constexpr const char* kPrivacyUrl = "privacyUrl";
  static constexpr const char* kTermsUrl = "termsUrl";
  static constexpr int kOtherAppCount = 6;
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;
  static constexpr std::size_t kMaxLineBytes = 4 * 1024;

  Settings() = default;
  // A missing file gives the defaults. So does a file that is no regular file, is larger than
  // kMaxFileBytes or has a line longer than kMaxLineBytes, after one log line that says so.
  static Settings Load(const std::filesystem::path& file);

  // The environment, else the file, else the default; empty when none.
  std::string Get(const std::string& key) const;
  void Set(const std::string& key, const std::string& value) { values[key] = value; }

  std::string ErrorToken() const { return Get(kErrorToken); }
  // 26 ASCII letters and digits.
  static bool IsWellFormedErrorToken(const std::string& token);
  // Why no error record can be written (no token, or a malformed one), never naming the value;
  // nothing when the token is good.
  std::optional<std::string> ErrorTokenProblem() const;
  // The market link with the package as "id" and "pli" = 1; from the package when not set.
  std::string AppStoreLink() const;
  // The maker's other apps, index 0 to 5 in their fixed order.
  std::string OtherAppPackage(int index) const;
  std::string OtherAppStoreLink(int index) const;

  static std::string EnvironmentName(const std::string& key);
  static std::string MarketLink(const std::string& package);

 private:
  std::map<std::string, std::string> values;
};
