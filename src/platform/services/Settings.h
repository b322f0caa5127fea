#pragma once
#include <filesystem>
#include <map>
#include <string>

// The installation's settings: store and web addresses, package identifiers and the error
// record's token. Read from key=value lines of a file in the data folder; an environment
// variable OKEY_<KEY IN UPPER SNAKE CASE> (errorToken: OKEY_ERROR_TOKEN) wins over the file.
// Secrets live only there, never in the source; values are never logged.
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

  Settings() = default;
  // A missing file gives the defaults.
  static Settings Load(const std::filesystem::path& file);

  // The environment, else the file, else the default; empty when none.
  std::string Get(const std::string& key) const;
  void Set(const std::string& key, const std::string& value) { values[key] = value; }

  std::string ErrorToken() const { return Get(kErrorToken); }
  // 26 ASCII letters and digits.
  static bool IsWellFormedErrorToken(const std::string& token);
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
