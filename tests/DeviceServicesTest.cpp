#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/Advertising.h"
#include "platform/services/Analytics.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/LocalDateTime.h"
#include "platform/services/ReviewService.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/testing/RecordingAndroidBridge.h"

namespace {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("okey-device-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  static inline int counter = 0;
};

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name_, const char* value) : name(name_) {
    if (const char* old = std::getenv(name)) previous = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (previous)
      setenv(name, previous->c_str(), 1);
    else
      unsetenv(name);
  }

 private:
  const char* name;
  std::optional<std::string> previous;
};

class DeviceServices : public ::testing::Test {
 protected:
  void SetUp() override { engine.SetServices(std::make_unique<Services>(dir.path / "data")); }
  Services& services() { return Services::Current(); }
  TempDir dir;
  Engine engine{nullptr};
};

TEST(DeviceFactsLanguage, TurkishOnlyForTurkishLocales) {
  struct Case {
    const char* locale;
    const char* language;
  };
  for (Case c :
       {Case{"tr_TR.UTF-8", "Turkish"}, Case{"tr", "Turkish"}, Case{"tr_CY", "Turkish"}, Case{"en_US.UTF-8", "English"},
        Case{"de_DE.UTF-8", "English"}, Case{"C", "English"}, Case{"POSIX", "English"}, Case{"", "English"}}) {
    EXPECT_EQ(DeviceFacts::LanguageFromLocale(c.locale), c.language) << "locale \"" << c.locale << "\"";
  }
}

TEST(DeviceFactsLanguage, LcAllWinsOverLang) {
  ScopedEnv lang("LANG", "en_US.UTF-8");
  ScopedEnv messages("LC_MESSAGES", nullptr);
  {
    ScopedEnv all("LC_ALL", "tr_TR.UTF-8");
    EXPECT_EQ(DeviceFacts().SystemLanguage(), "Turkish");
  }
  ScopedEnv all("LC_ALL", nullptr);
  EXPECT_EQ(DeviceFacts().SystemLanguage(), "English");
}

TEST(LocalDateTimeTest, CalendarArithmetic) {
  EXPECT_EQ((LocalDateTime{1970, 1, 1, 0, 0, 0, 0}).SecondsSinceEpoch(), 0);
  EXPECT_EQ((LocalDateTime{1969, 12, 31, 23, 59, 59, 0}).SecondsSinceEpoch(), -1);
  EXPECT_EQ((LocalDateTime{2024, 2, 28, 10, 0, 0, 5000}).AddDays(1), (LocalDateTime{2024, 2, 29, 10, 0, 0, 5000}));
  EXPECT_EQ((LocalDateTime{2023, 12, 31, 23, 59, 59, 0}).AddSeconds(1), (LocalDateTime{2024, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ((LocalDateTime{2024, 3, 1, 0, 0, 0, 0}).AddSeconds(-1), (LocalDateTime{2024, 2, 29, 23, 59, 59, 0}));
  LocalDateTime moment{2031, 7, 15, 13, 45, 30, 0};
  EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(moment.SecondsSinceEpoch()), moment);
  EXPECT_LT((LocalDateTime{2024, 1, 1, 10, 0, 0, 4999}), (LocalDateTime{2024, 1, 1, 10, 0, 0, 5000}));
  EXPECT_LT((LocalDateTime{2024, 1, 31, 0, 0, 0, 0}), (LocalDateTime{2024, 2, 1, 0, 0, 0, 0}));
}

TEST(DeviceFactsDates, DefaultTextRoundTrips) {
  DeviceFacts facts;
  LocalDateTime moment{2024, 2, 29, 7, 5, 3, 1234};
  EXPECT_EQ(facts.FormatDateTime(moment), "29.02.2024 07:05:03");
  LocalDateTime back = facts.ParseDateTime("29.02.2024 07:05:03");
  moment.tenThousandths = 0;  // the text keeps whole seconds
  EXPECT_EQ(back, moment);
  EXPECT_EQ(facts.ParseDateTime("1.2.2024 7:05:03"), (LocalDateTime{2024, 2, 1, 7, 5, 3, 0}));
}

TEST(DeviceFactsDates, TextsThatAreNoDateThrowFormatException) {
  DeviceFacts facts;
  for (const char* text :
       {"", "29.02.2023 10:00:00", "32.01.2024 10:00:00", "01.13.2024 10:00:00", "01.01.2024 24:00:00",
        "01.01.2024 10:00", "01.01.2024 10:00:00 x", "2024-01-01 10:00:00", "1/2/2024 10:00:00 AM"}) {
    EXPECT_THROW(facts.ParseDateTime(text), FormatException) << "\"" << text << "\"";
  }
}

TEST(DeviceFactsDates, CultureTextIsReplaceable) {
  DeviceFacts facts;
  facts.SetDateText([](const LocalDateTime& m) { return std::to_string(m.year) + "/" + std::to_string(m.month); },
                    [](const std::string& text) -> std::optional<LocalDateTime> {
                      if (text != "2030/5") return std::nullopt;
                      return LocalDateTime{2030, 5, 1, 0, 0, 0, 0};
                    });
  EXPECT_EQ(facts.FormatDateTime({2030, 5, 9, 0, 0, 0, 0}), "2030/5");
  EXPECT_EQ(facts.ParseDateTime("2030/5").month, 5);
  EXPECT_THROW(facts.ParseDateTime("09.05.2030 00:00:00"), FormatException);
}

TEST(DeviceFactsHost, HostFactsAreFilledAndReplaceable) {
  DeviceFacts facts;
  EXPECT_FALSE(facts.DeviceName().empty());
  EXPECT_FALSE(facts.DeviceModel().empty());
  LocalDateTime now = facts.Now();
  EXPECT_TRUE(now.IsValid()) << facts.FormatDateTime(now);
  EXPECT_GE(now.year, 2024);

  facts.SetReachability([] { return false; });
  EXPECT_FALSE(facts.InternetReachable());
  facts.SetReachability([] { return true; });
  EXPECT_TRUE(facts.InternetReachable());
  facts.SetClock([] { return LocalDateTime{2025, 1, 2, 3, 4, 5, 6}; });
  EXPECT_EQ(facts.Now(), (LocalDateTime{2025, 1, 2, 3, 4, 5, 6}));
  facts.SetSystemLanguage("Turkish");
  EXPECT_EQ(facts.SystemLanguage(), "Turkish");
}

TEST_F(DeviceServices, PlatformVersionAndEditorFollowTheEngine) {
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  engine.runningOnAndroid = true;
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(Application::version(), OKEY_VERSION);
  EXPECT_TRUE(Application::isEditor());
  engine.editorMode = false;
  EXPECT_FALSE(Application::isEditor());
}

TEST_F(DeviceServices, ServicesMakeTheirDataFolderAndCanBeReplaced) {
  EXPECT_TRUE(std::filesystem::exists(dir.path / "data" / "prefs.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(dir.path / "data" / "cloud.sqlite"));
  EXPECT_EQ(services().DataDir(), dir.path / "data");

  auto facts = std::make_unique<DeviceFacts>();
  facts->SetDeviceName("injected");
  services().SetDeviceFacts(std::move(facts));
  EXPECT_EQ(services().GetDeviceFacts().DeviceName(), "injected");
  services().SetDeviceFacts(nullptr);
  EXPECT_THROW(services().GetDeviceFacts(), InvalidOperationException);
}

TEST(SettingsTest, ReadsKeyValueLinesAndDerivesLinks) {
  TempDir dir;
  std::filesystem::create_directories(dir.path);
  std::ofstream(dir.path / "settings.conf") << "# installation settings\n"
                                               "\n"
                                               "  appPackage = com.example.okey  \n"
                                               "privacyUrl=https://example.org/privacy?a=b\n"
                                               "otherAppPackage2=org.example.two\n"
                                               "not a setting\n";
  ScopedEnv noToken("OKEY_ERROR_TOKEN", nullptr);
  Settings settings = Settings::Load(dir.path / "settings.conf");
  EXPECT_EQ(settings.Get(Settings::kPrivacyUrl), "https://example.org/privacy?a=b");
  EXPECT_EQ(settings.AppStoreLink(), "market://details?id=com.example.okey&pli=1");
  EXPECT_EQ(settings.Get(Settings::kTermsUrl), "");
  EXPECT_EQ(settings.ErrorToken(), "") << "no token is built in";
  EXPECT_EQ(settings.OtherAppPackage(0), "com.tarvenplay");
  EXPECT_EQ(settings.OtherAppPackage(1), "org.example.two");
  EXPECT_EQ(settings.OtherAppStoreLink(5), "market://details?id=com.tarvenplay.tiberly&pli=1");
  EXPECT_THROW(settings.OtherAppPackage(6), ArgumentOutOfRangeException);

  ScopedEnv privacy("OKEY_PRIVACY_URL", "https://example.org/other");
  EXPECT_EQ(settings.Get(Settings::kPrivacyUrl), "https://example.org/other") << "the environment wins";
  EXPECT_EQ(Settings::EnvironmentName("errorToken"), "OKEY_ERROR_TOKEN");
  EXPECT_EQ(Settings::Load(dir.path / "missing.conf").AppStoreLink(), "");
}

TEST(SettingsTest, ErrorTokenShape) {
  EXPECT_TRUE(Settings::IsWellFormedErrorToken("abcdefghijklmnopqrstuvwxy0"));
  for (const char* bad : {"", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwxy01", "abcdefghijklmnopqrstuvwxy_",
                          "abcdefghijklmnopqrstuvwx y"}) {
    EXPECT_FALSE(Settings::IsWellFormedErrorToken(bad)) << "\"" << bad << "\"";
  }
}

TEST_F(DeviceServices, AnalyticsEventsGoToALocalTable) {
  services().GetAnalytics().LogEvent("login");
  services().GetAnalytics().LogEvent("login");
  EXPECT_EQ(services().GetAnalytics().Events(), (std::vector<std::string>{"login", "login"}));
  engine.SetServices(nullptr);
  Analytics reopened(dir.path / "data" / "analytics.sqlite");
  EXPECT_EQ(reopened.Events().size(), 2u);
}

TEST_F(DeviceServices, AdvertisingStartsButNeverFills) {
  auto& ads = services().GetAdvertising();
  int started = 0;
  ads.SetEventsOnMainThread(true);
  ads.Initialize([&] { ++started; });
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ads.InitializeCount(), 1);
  EXPECT_TRUE(ads.EventsOnMainThread());
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
    EXPECT_EQ(ads.Request(kind), "not loaded");
  EXPECT_EQ(ads.Requests().size(), 3u);
}

TEST_F(DeviceServices, ConsentIsNotRequired) {
  auto& consent = services().GetConsentForm();
  std::optional<std::optional<std::string>> updated;
  consent.RequestConsentInfoUpdate(false, [&](std::optional<std::string> error) { updated = error; });
  ASSERT_TRUE(updated.has_value()) << "the update completes at once";
  EXPECT_FALSE(updated->has_value());
  EXPECT_FALSE(consent.LastTagForUnderAgeOfConsent());
  EXPECT_EQ(consent.Status(), ConsentStatus::NotRequired);
  EXPECT_FALSE(consent.IsConsentFormAvailable());
  std::optional<std::string> loadError;
  consent.LoadConsentForm([&](Ref<ConsentForm> form, std::optional<std::string> error) {
    EXPECT_FALSE(form);
    loadError = error;
  });
  EXPECT_EQ(loadError, "not required");
}

TEST_F(DeviceServices, ReviewRequestFailsUnlessAvailable) {
  auto& review = services().GetReviewService();
  std::optional<std::string> error;
  review.RequestReviewFlow([&](std::optional<std::string> e, ReviewInfo) { error = e; });
  EXPECT_EQ(error, "not available");
  EXPECT_EQ(review.Requests(), 1);
  EXPECT_EQ(review.Launches(), 0);

  review.SetAvailable(true);
  review.RequestReviewFlow([&](std::optional<std::string> e, ReviewInfo info) {
    ASSERT_FALSE(e.has_value());
    review.LaunchReviewFlow(info, nullptr);
  });
  EXPECT_EQ(review.Launches(), 1);
}

TEST_F(DeviceServices, DefaultUrlOpenerLogsTheAddress) {
  Debug::ClearLines();
  services().GetUrlOpener().OpenURL("market://details?id=x&pli=1");
  ASSERT_FALSE(Debug::Lines().empty());
  EXPECT_EQ(Debug::Lines().back(), "open address: market://details?id=x&pli=1");
}

TEST(HeadlessUrlOpener, RecordsTheAddresses) {
  HeadlessOptions options;
  HeadlessApp app(options);
  app.engine().GetServices().GetUrlOpener().OpenURL("market://details?id=x&pli=1");
  EXPECT_EQ(app.UrlsOpened(), (std::vector<std::string>{"market://details?id=x&pli=1"}));
}

TEST_F(DeviceServices, AndroidBridgeRefusesOffAndroid) {
  auto& bridge = services().GetAndroidBridge();
  EXPECT_THROW(bridge.FindClass("com.okey.GameActivity"), InvalidOperationException);
  EXPECT_THROW(bridge.NewObject("com.watchdogservice.plugin.WachDog", {}), InvalidOperationException);
}

TEST(RecordingAndroidBridgeTest, RecordsCallsAndAnswersFromItsScript) {
  RecordingAndroidBridge bridge;
  using Kind = RecordingAndroidBridge::CallKind;
  AndroidObject activity{99, "android.app.Activity"};
  bridge.Script("com.okey.GameActivity", "currentActivity", activity);
  bridge.Script("com.systemmonitor.mylibrary.SystemMonitor", "isMemoryLow", true);

  AndroidObject player = bridge.FindClass("com.okey.GameActivity");
  EXPECT_EQ(std::get<AndroidObject>(bridge.GetStatic(player, "currentActivity")), activity);
  AndroidObject monitor = bridge.NewObject("com.systemmonitor.mylibrary.SystemMonitor", {activity});
  EXPECT_TRUE(std::get<bool>(bridge.Call(monitor, "isMemoryLow", {})));
  AndroidObject dog = bridge.NewObject("com.watchdogservice.plugin.WachDog", {});
  EXPECT_TRUE(std::holds_alternative<std::monostate>(bridge.CallStatic(dog, "startTimer", {activity})));
  bridge.CallStatic(dog, "setItsOk", {});

  EXPECT_EQ(bridge.Count(Kind::NewObject, "com.watchdogservice.plugin.WachDog"), 1);
  EXPECT_EQ(bridge.Count(Kind::CallStatic, "com.watchdogservice.plugin.WachDog", "startTimer"), 1);
  EXPECT_EQ(bridge.Count(Kind::Call, "com.systemmonitor.mylibrary.SystemMonitor", "isMemoryLow"), 1);
  ASSERT_EQ(bridge.Calls().size(), 7u);
  EXPECT_EQ(std::get<AndroidObject>(bridge.Calls()[2].args.at(0)), activity) << "constructor argument kept";
}

}  // namespace
