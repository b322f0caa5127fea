#pragma once
#include <filesystem>
#include <memory>

class Advertising;
class Analytics;
class AndroidBridge;
class CloudDatabase;
class ConsentForm;
class DeviceFacts;
class PreferencesStore;
class ReviewService;
class Settings;
class UrlOpener;

// The device services the game reaches through the engine, each a working local default
// that a test or a backend may replace. Files live in the data folder: prefs.sqlite,
// cloud.sqlite, analytics.sqlite and settings.conf. The folders it creates are private to
// the user (0700), since the cloud store keeps the error-record token in every record.
// Making the services logs one line when error records are off for want of a good token.
class Services {
 public:
  explicit Services(const std::filesystem::path& dataDir);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The services of the current engine, which installs them.
  static Services& Current();
  static void SetCurrent(Services* value);
  // $XDG_DATA_HOME/okey, else ~/.local/share/okey with the home folder from $HOME or, when
  // that is unset, the password database; throws when there is no home folder at all.
  static std::filesystem::path DefaultDataDir();
  const std::filesystem::path& DataDir() const { return dataDir; }

  // Completions that must arrive on the main thread.
  void OnFrame();
  // The active scene is gone: completions its objects asked for are dropped.
  void OnSceneUnloaded();
  // The application quits: pending writes get a bounded wait; false (and a log line) when
  // some were still pending as it ran out.
  bool OnQuit();

  // services
  PreferencesStore& GetPreferences() const;
  CloudDatabase& GetCloud() const;
  DeviceFacts& GetDeviceFacts() const;
  Settings& GetSettings() const;
  Analytics& GetAnalytics() const;
  Advertising& GetAdvertising() const;
  ConsentForm& GetConsentForm() const;
  ReviewService& GetReviewService() const;
  UrlOpener& GetUrlOpener() const;
  AndroidBridge& GetAndroidBridge() const;

  // replacing one
  void SetPreferences(std::unique_ptr<PreferencesStore> value);
  void SetCloud(std::unique_ptr<CloudDatabase> value);
  void SetDeviceFacts(std::unique_ptr<DeviceFacts> value);
  void SetSettings(std::unique_ptr<Settings> value);
  void SetAnalytics(std::unique_ptr<Analytics> value);
  void SetAdvertising(std::unique_ptr<Advertising> value);
  void SetConsentForm(std::unique_ptr<ConsentForm> value);
  void SetReviewService(std::unique_ptr<ReviewService> value);
  void SetUrlOpener(std::unique_ptr<UrlOpener> value);
  void SetAndroidBridge(std::unique_ptr<AndroidBridge> value);

 private:
  static Services* current;
  std::filesystem::path dataDir;
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<CloudDatabase> cloud;
  std::unique_ptr<DeviceFacts> deviceFacts;
  std::unique_ptr<Settings> settings;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Advertising> advertising;
  std::unique_ptr<ConsentForm> consentForm;
  std::unique_ptr<ReviewService> reviewService;
  std::unique_ptr<UrlOpener> urlOpener;
  std::unique_ptr<AndroidBridge> androidBridge;
};
