/*
 * Exercises the device-facing services from outside, with real files, environment variables and a
 * log that tests clear before reading it. Tests that need a running set of services install one in
 * an engine and reach it through a static accessor; the rest build settings, facts or bridges
 * directly. Asynchronous services queue their completions, so a test makes a request, runs a frame
 * or delivers the queue, and only then checks what the callback stored. Environment overrides and
 * temporary folders are scoped objects, so the order in which they are declared decides what is in
 * force and what is torn down first.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

// Reserves a folder name that no other test process or earlier instance in this process uses: the
// process id separates parallel runs and the counter separates instances. The folder itself is not
// created, so a test that writes files must call create_directories first, while the Services
// tests can check that the folder is made for them.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("okey-device-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A crashed run whose process id has come round again may have left files here, and old stores
    // would change the results.
    std::filesystem::remove_all(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  static inline int counter = 0;
};

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope, which differs from setting it to an empty
  // string.
  ScopedEnv(const char* name_, const char* value) : name(name_) {
    // The old text is copied before the variable changes, because the pointer from getenv may no
    // longer be valid after setenv or unsetenv.
    if (const char* old = std::getenv(name)) previous = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Scopes for the same variable can be nested: locals are destroyed in reverse order, so each one
  // puts back what the one before it had set.
  ~ScopedEnv() {
    if (previous)
      setenv(name, previous->c_str(), 1);
    else
      unsetenv(name);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name;
  // Empty means the variable was not set at all, so the destructor unsets it instead of leaving an
  // empty one behind.
  std::optional<std::string> previous;
};

// Gives each test its own engine and freshly made stores, so nothing recorded by one test is seen
// by another.
class DeviceServices : public ::testing::Test {
 protected:
  void SetUp() override { engine.SetServices(std::make_unique<Services>(dir.path / "data")); }
  Services& services() { return Services::Current(); }
  // Declared before the engine so that it is destroyed after it: the services let go of their
  // database files before the folder is removed.
  TempDir dir;
  Engine engine{nullptr};
};

// The language part decides, not the country: tr_CY is Turkish too. Everything else in the table,
// including the empty text and the C locale, falls back to English.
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
  // Cleared so that a value from the machine running the test cannot decide the language instead
  // of LANG.
  ScopedEnv messages("LC_MESSAGES", nullptr);
  {
    // Ends with the inner block, after which the outer LC_ALL scope removes the variable and LANG
    // decides. A new DeviceFacts is made for each check, so no earlier answer can be carried over.
    ScopedEnv all("LC_ALL", "tr_TR.UTF-8");
    EXPECT_EQ(DeviceFacts().SystemLanguage(), "Turkish");
  }
  ScopedEnv all("LC_ALL", nullptr);
  EXPECT_EQ(DeviceFacts().SystemLanguage(), "English");
}

// The fields run from year down to second, then ten-thousandths of a second, so 5000 is half a
// second.
TEST(LocalDateTimeTest, CalendarArithmetic) {
  EXPECT_EQ((LocalDateTime{1970, 1, 1, 0, 0, 0, 0}).SecondsSinceEpoch(), 0);
  // Times before 1970 need rounding down, not towards zero: -1 divided by 86400 truncates to day
  // 0, which would give 1 January instead of 31 December.
  EXPECT_EQ((LocalDateTime{1969, 12, 31, 23, 59, 59, 0}).SecondsSinceEpoch(), -1);
  // 2024 is a leap year, so the day after 28 February is the 29th; the time of day and the
  // fraction pass through unchanged.
  EXPECT_EQ((LocalDateTime{2024, 2, 28, 10, 0, 0, 5000}).AddDays(1), (LocalDateTime{2024, 2, 29, 10, 0, 0, 5000}));
  EXPECT_EQ((LocalDateTime{2023, 12, 31, 23, 59, 59, 0}).AddSeconds(1), (LocalDateTime{2024, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ((LocalDateTime{2024, 3, 1, 0, 0, 0, 0}).AddSeconds(-1), (LocalDateTime{2024, 2, 29, 23, 59, 59, 0}));
  LocalDateTime moment{2031, 7, 15, 13, 45, 30, 0};
  EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(moment.SecondsSinceEpoch()), moment);
  // Ordering reaches down to the fraction when all else is equal. The next check has the larger
  // day in the earlier month, so comparing days before months would fail it.
  EXPECT_LT((LocalDateTime{2024, 1, 1, 10, 0, 0, 4999}), (LocalDateTime{2024, 1, 1, 10, 0, 0, 5000}));
  EXPECT_LT((LocalDateTime{2024, 1, 31, 0, 0, 0, 0}), (LocalDateTime{2024, 2, 1, 0, 0, 0, 0}));
}

// The calendar runs from year 1 to year 9999; a moment beyond either end is refused, never wrapped.
TEST(LocalDateTimeTest, MomentsOutsideTheCalendarAreRefused) {
  const LocalDateTime first{1, 1, 1, 0, 0, 0, 0};
  const LocalDateTime last{9999, 12, 31, 23, 59, 59, 0};
  // Both ends are themselves valid; the refusals below start exactly one second beyond them.
  EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(first.SecondsSinceEpoch()), first);
  EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(last.SecondsSinceEpoch()), last);
  EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(0).AddSeconds(last.SecondsSinceEpoch()), last);
  EXPECT_THROW(LocalDateTime::FromSecondsSinceEpoch(last.SecondsSinceEpoch() + 1), ArgumentOutOfRangeException);
  EXPECT_THROW(LocalDateTime::FromSecondsSinceEpoch(first.SecondsSinceEpoch() - 1), ArgumentOutOfRangeException);
  EXPECT_THROW(last.AddSeconds(1), ArgumentOutOfRangeException);
  EXPECT_THROW(first.AddSeconds(-1), ArgumentOutOfRangeException);
  EXPECT_THROW(last.AddDays(1), ArgumentOutOfRangeException);
  // The last moment is already about 253 billion seconds after 1970, so adding INT64_MAX to it
  // would overflow a 64-bit sum. The range therefore has to be checked before adding, not on the
  // result.
  for (std::int64_t far : {std::int64_t{99999999999999}, std::int64_t{9000000000000000000}, INT64_MAX, INT64_MIN}) {
    EXPECT_THROW(LocalDateTime::FromSecondsSinceEpoch(0).AddSeconds(far), ArgumentOutOfRangeException) << far;
    EXPECT_THROW(last.AddSeconds(far), ArgumentOutOfRangeException) << far;
  }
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

// Each text breaks one rule: 29 February in a common year, day 32, month 13, hour 24, no seconds,
// trailing text, or another order of parts. Values out of range are refused, not carried over into
// the next month or day.
TEST(DeviceFactsDates, TextsThatAreNoDateThrowFormatException) {
  DeviceFacts facts;
  for (const char* text :
       {"", "29.02.2023 10:00:00", "32.01.2024 10:00:00", "01.13.2024 10:00:00", "01.01.2024 24:00:00",
        "01.01.2024 10:00", "01.01.2024 10:00:00 x", "2024-01-01 10:00:00", "1/2/2024 10:00:00 AM"}) {
    EXPECT_THROW(facts.ParseDateTime(text), FormatException) << "\"" << text << "\"";
  }
}

// The formatter and the parser are replaced as a pair. A parser reports a text it cannot read with
// nullopt, which ParseDateTime turns into FormatException.
TEST(DeviceFactsDates, CultureTextIsReplaceable) {
  DeviceFacts facts;
  facts.SetDateText([](const LocalDateTime& m) { return std::to_string(m.year) + "/" + std::to_string(m.month); },
                    [](const std::string& text) -> std::optional<LocalDateTime> {
                      if (text != "2030/5") return std::nullopt;
                      return LocalDateTime{2030, 5, 1, 0, 0, 0, 0};
                    });
  // This text drops the day, so the 9th goes in and parsing the same text would give the 1st: a
  // round trip is only as exact as the installed pair.
  EXPECT_EQ(facts.FormatDateTime({2030, 5, 9, 0, 0, 0, 0}), "2030/5");
  EXPECT_EQ(facts.ParseDateTime("2030/5").month, 5);
  // The default format is refused now, which shows there is no fallback to it once a parser is
  // installed.
  EXPECT_THROW(facts.ParseDateTime("09.05.2030 00:00:00"), FormatException);
}

// The first half reads the real host and so checks only that values are present and plausible; the
// second half replaces each source and can expect exact answers.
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

// The platform follows runningOnAndroid alone, while RunsOnAndroid also needs editorMode to be
// off. With Android on and the editor on, platform() is Android but RunsOnAndroid() is false; code
// that calls real Android features needs the second answer.
TEST_F(DeviceServices, PlatformVersionAndEditorFollowTheEngine) {
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  engine.runningOnAndroid = true;
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(Application::version(), OKEY_VERSION);
  EXPECT_TRUE(Application::isEditor());
  EXPECT_FALSE(Application::RunsOnAndroid()) << "the editor standing in for Android";
  engine.editorMode = false;
  EXPECT_FALSE(Application::isEditor());
  EXPECT_TRUE(Application::RunsOnAndroid());
  engine.runningOnAndroid = false;
  EXPECT_FALSE(Application::RunsOnAndroid());
}

TEST_F(DeviceServices, ServicesMakeTheirDataFolderAndCanBeReplaced) {
  // The stores exist as soon as the services are constructed, before any of them is used.
  EXPECT_TRUE(std::filesystem::exists(dir.path / "data" / "prefs.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(dir.path / "data" / "cloud.sqlite"));
  EXPECT_EQ(services().DataDir(), dir.path / "data");

  auto facts = std::make_unique<DeviceFacts>();
  facts->SetDeviceName("injected");
  services().SetDeviceFacts(std::move(facts));
  EXPECT_EQ(services().GetDeviceFacts().DeviceName(), "injected");
  // Null is accepted and takes the service away. The getter returns a reference, so it throws
  // instead of handing out an empty one.
  services().SetDeviceFacts(nullptr);
  EXPECT_THROW(services().GetDeviceFacts(), InvalidOperationException);
}

// Covers the file syntax, then the order of sources: an environment variable first, then the file,
// then a default where there is one.
TEST(SettingsTest, ReadsKeyValueLinesAndDerivesLinks) {
  TempDir dir;
  std::filesystem::create_directories(dir.path);
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before Load reads it. The lines cover a comment, a blank line, outer spaces, a value that
  // itself contains "=", and a line with no "=" at all.
  std::ofstream(dir.path / "settings.conf") << "# installation settings\n"
                                               "\n"
                                               "  appPackage = com.example.okey  \n"
                                               "privacyUrl=https://example.org/privacy?a=b\n"
                                               "otherAppPackage2=org.example.two\n"
                                               "not a setting\n";
  // The environment beats the file, so a token set on the machine would otherwise show up in the
  // check for an empty one.
  ScopedEnv noToken("OKEY_ERROR_TOKEN", nullptr);
  Settings settings = Settings::Load(dir.path / "settings.conf");
  // The line is split at its first "=" only, so the query "a=b" stays whole.
  EXPECT_EQ(settings.Get(Settings::kPrivacyUrl), "https://example.org/privacy?a=b");
  EXPECT_EQ(settings.AppStoreLink(), "market://details?id=com.example.okey&pli=1");
  EXPECT_EQ(settings.Get(Settings::kTermsUrl), "");
  EXPECT_EQ(settings.ErrorToken(), "") << "no token is built in";
  // Indexes start at 0 but the keys are numbered from 1: index 1 reads otherAppPackage2. Index 0
  // has no line in the file and so gives its default; 5 is the last valid index.
  EXPECT_EQ(settings.OtherAppPackage(0), "com.tarvenplay");
  EXPECT_EQ(settings.OtherAppPackage(1), "org.example.two");
  EXPECT_EQ(settings.OtherAppStoreLink(5), "market://details?id=com.tarvenplay.tiberly&pli=1");
  EXPECT_THROW(settings.OtherAppPackage(6), ArgumentOutOfRangeException);

  // Set after Load, yet it takes effect: the environment is consulted on each read, not copied
  // when the file is loaded.
  ScopedEnv privacy("OKEY_PRIVACY_URL", "https://example.org/other");
  EXPECT_EQ(settings.Get(Settings::kPrivacyUrl), "https://example.org/other") << "the environment wins";
  EXPECT_EQ(Settings::EnvironmentName("errorToken"), "OKEY_ERROR_TOKEN");
  // A missing file gives empty settings, not an exception, and without a package the store link is
  // empty instead of a link with no id.
  EXPECT_EQ(Settings::Load(dir.path / "missing.conf").AppStoreLink(), "");
}

// The accepted token has 26 characters, letters and a digit. The refused ones are empty, 25 long,
// 27 long, or 26 long with an underscore or a space, so length and character set are tested apart.
TEST(SettingsTest, ErrorTokenShape) {
  EXPECT_TRUE(Settings::IsWellFormedErrorToken("abcdefghijklmnopqrstuvwxy0"));
  for (const char* bad : {"", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwxy01", "abcdefghijklmnopqrstuvwxy_",
                          "abcdefghijklmnopqrstuvwx y"}) {
    EXPECT_FALSE(Settings::IsWellFormedErrorToken(bad)) << "\"" << bad << "\"";
  }
}

// Equal names are kept as separate events, in the order they were logged.
TEST_F(DeviceServices, AnalyticsEventsGoToALocalTable) {
  services().GetAnalytics().LogEvent("login");
  services().GetAnalytics().LogEvent("login");
  EXPECT_EQ(services().GetAnalytics().Events(), (std::vector<std::string>{"login", "login"}));
  // Takes down the services, and their analytics store with them, so the events read next must
  // come from the file. services() must not be used after this.
  engine.SetServices(nullptr);
  Analytics reopened(dir.path / "data" / "analytics.sqlite");
  EXPECT_EQ(reopened.Events().size(), 2u);
}

TEST_F(DeviceServices, AdvertisingStartsButNeverFills) {
  auto& ads = services().GetAdvertising();
  int started = 0;
  ads.SetEventsOnMainThread(true);
  ads.Initialize([&] { ++started; });
  // The start-up callback has already run here, with no frame in between, unlike the consent and
  // review completions.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ads.InitializeCount(), 1);
  EXPECT_TRUE(ads.EventsOnMainThread());
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
    EXPECT_EQ(ads.Request(kind), "not loaded");
  // A request that is not filled is still recorded.
  EXPECT_EQ(ads.Requests().size(), 3u);
}

TEST_F(DeviceServices, ConsentIsNotRequiredAndCompletesOnALaterFrame) {
  auto& consent = services().GetConsentForm();
  // Two levels of optional: the outer one tells whether the callback has run, the inner one
  // whether it brought an error. After the frame the outer is set and the inner is empty, which
  // means success.
  std::optional<std::optional<std::string>> updated;
  consent.RequestConsentInfoUpdate(false, [&](std::optional<std::string> error) { updated = error; });
  EXPECT_FALSE(updated.has_value()) << "a completion never runs inside the request";
  services().OnFrame();
  ASSERT_TRUE(updated.has_value());
  EXPECT_FALSE(updated->has_value());
  EXPECT_EQ(consent.Status(), ConsentStatus::NotRequired);
  EXPECT_FALSE(consent.IsConsentFormAvailable());
  std::optional<std::string> loadError;
  consent.LoadConsentForm([&](Ref<ConsentForm> form, std::optional<std::string> error) {
    EXPECT_FALSE(form);
    loadError = error;
  });
  services().OnFrame();
  // With no consent required, loading ends with an error and a null form, so callers must test the
  // error before using the form.
  EXPECT_EQ(loadError, "not required");
  EXPECT_EQ(consent.Calls(), (std::vector<std::string>{"RequestConsentInfoUpdate(underAge=false)", "LoadConsentForm"}));
}

// The consent flow of the start-up as the game runs it: update, then load and show the form
// while the status is Required.
TEST_F(DeviceServices, ScriptedConsentWalksItsStatusSequence) {
  auto& consent = services().GetConsentForm();
  consent.SetFormAvailable(true);
  // The three loads below see Required, Required and Obtained in turn: the first two each show a
  // form and the third ends the flow, hence two forms and six recorded calls.
  consent.SetStatusSequence({ConsentStatus::Required, ConsentStatus::Required, ConsentStatus::Obtained});
  int formsShown = 0;
  bool done = false;
  // A std::function so that the innermost callback can call it again. The callbacks hold it by
  // reference, so it has to stay alive until the last completion has been delivered.
  std::function<void()> load = [&] {
    consent.LoadConsentForm([&](Ref<ConsentForm> form, std::optional<std::string> error) {
      // ASSERT inside a lambda leaves only that lambda; the flow then stops and the check of done
      // fails below.
      ASSERT_FALSE(error.has_value());
      if (form->Status() != ConsentStatus::Required) {
        done = true;
        return;
      }
      form->Show([&](std::optional<std::string> shown) {
        ASSERT_FALSE(shown.has_value());
        ++formsShown;
        load();
      });
    });
  };
  consent.RequestConsentInfoUpdate(false, [&](std::optional<std::string> error) {
    ASSERT_FALSE(error.has_value());
    load();
  });
  // The limit of ten frames makes a flow that never finishes fail the test instead of hanging it.
  for (int frame = 0; frame < 10 && !done; ++frame) services().OnFrame();
  EXPECT_TRUE(done);
  EXPECT_EQ(formsShown, 2);
  EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
  EXPECT_EQ(consent.Calls(), (std::vector<std::string>{"RequestConsentInfoUpdate(underAge=false)", "LoadConsentForm",
                                                       "Show", "LoadConsentForm", "Show", "LoadConsentForm"}));
}

// An error scripted for one step must reach that step's callback only; the other two still
// complete without one.
TEST_F(DeviceServices, ScriptedConsentErrorsEndTheirStep) {
  using Step = ConsentForm::Step;
  for (Step failing : {Step::Update, Step::Load, Step::Show}) {
    SCOPED_TRACE(static_cast<int>(failing));
    // Stands alone, outside the services, so its queue is delivered by hand instead of by OnFrame.
    ConsentForm consent;
    consent.SetFormAvailable(true);
    consent.SetStatusSequence({ConsentStatus::Required});
    consent.SetError(failing, "offline");
    std::vector<std::optional<std::string>> outcomes;
    consent.RequestConsentInfoUpdate(false, [&](std::optional<std::string> e) { outcomes.push_back(e); });
    consent.LoadConsentForm([&](Ref<ConsentForm> form, std::optional<std::string> e) {
      EXPECT_EQ(form.IsNull(), e.has_value()) << "a failed load hands over no form";
      outcomes.push_back(e);
    });
    consent.Show([&](std::optional<std::string> e) { outcomes.push_back(e); });
    // All three completions are waiting by now and one delivery runs them in request order, which
    // lets the loop below use the step number as the index. With Load failing, the outcomes are
    // none, "offline", none.
    consent.Completions().Deliver("test");
    ASSERT_EQ(outcomes.size(), 3u);
    for (int step = 0; step < 3; ++step)
      EXPECT_EQ(outcomes[step],
                step == static_cast<int>(failing) ? std::optional<std::string>("offline") : std::nullopt)
          << "step " << step;
  }
  ConsentForm consent;
  consent.SetError(Step::Update, "offline");
  // A null callback is allowed for a caller that does not want the outcome.
  consent.RequestConsentInfoUpdate(false, nullptr);
  EXPECT_EQ(consent.Status(), ConsentStatus::Unknown) << "a failed update leaves the status unknown";
}

TEST_F(DeviceServices, ReviewRequestFailsUnlessAvailable) {
  auto& review = services().GetReviewService();
  std::optional<std::string> error;
  // The service is unavailable until told otherwise, and the refusal arrives through the callback
  // on a frame, not as an exception.
  review.RequestReviewFlow([&](std::optional<std::string> e, ReviewInfo) { error = e; });
  services().OnFrame();
  EXPECT_EQ(error, "not available");

  review.SetAvailable(true);
  bool launched = false;
  review.RequestReviewFlow([&](std::optional<std::string> e, ReviewInfo info) {
    ASSERT_FALSE(e.has_value());
    // The launch is requested from inside a completion, so its own completion is queued while the
    // first frame is running; the second frame below gives it time to arrive.
    review.LaunchReviewFlow(info, [&] { launched = true; });
  });
  services().OnFrame();
  services().OnFrame();
  EXPECT_TRUE(launched);
  // The launch carries the number of the request that produced its info. That number is 2 because
  // the refused request was counted too.
  EXPECT_EQ(review.Calls(),
            (std::vector<std::string>{"RequestReviewFlow", "RequestReviewFlow", "LaunchReviewFlow(request=2)"}));
}

TEST_F(DeviceServices, DefaultUrlOpenerLogsTheAddress) {
  // The log is shared by the whole process, so lines from earlier tests are removed before the
  // last one is read.
  Debug::ClearLines();
  services().GetUrlOpener().OpenURL("market://details?id=x&pli=1");
  // Stops the test here when nothing was logged, since back() on an empty list is undefined.
  ASSERT_FALSE(Debug::Lines().empty());
  EXPECT_EQ(Debug::Lines().back(), "open address: market://details?id=x&pli=1");
}

// The headless application puts in an opener of its own that keeps the addresses in a list, so
// they can be read without searching the log.
TEST(HeadlessUrlOpener, RecordsTheAddresses) {
  HeadlessOptions options;
  HeadlessApp app(options);
  app.engine().GetServices().GetUrlOpener().OpenURL("market://details?id=x&pli=1");
  EXPECT_EQ(app.UrlsOpened(), (std::vector<std::string>{"market://details?id=x&pli=1"}));
}

// Looking up a class and creating an object both throw, so a caller that forgot to check the
// platform fails at its first step instead of holding an unusable object.
TEST_F(DeviceServices, AndroidBridgeRefusesOffAndroid) {
  auto& bridge = services().GetAndroidBridge();
  EXPECT_THROW(bridge.FindClass("com.okey.GameActivity"), InvalidOperationException);
  EXPECT_THROW(bridge.NewObject("com.watchdogservice.plugin.WachDog", {}), InvalidOperationException);
}

// Answers are scripted by class name and member name, and every kind of call is recorded in one
// list in the order it was made.
TEST(RecordingAndroidBridgeTest, RecordsCallsAndAnswersFromItsScript) {
  RecordingAndroidBridge bridge;
  using Kind = RecordingAndroidBridge::CallKind;
  AndroidObject activity{99, "android.app.Activity"};
  bridge.Script("com.okey.GameActivity", "currentActivity", activity);
  bridge.Script("com.systemmonitor.mylibrary.SystemMonitor", "isMemoryLow", true);

  AndroidObject player = bridge.FindClass("com.okey.GameActivity");
  // std::get throws if the answer holds another type, so these lines check the type along with the
  // value.
  EXPECT_EQ(std::get<AndroidObject>(bridge.GetStatic(player, "currentActivity")), activity);
  AndroidObject monitor = bridge.NewObject("com.systemmonitor.mylibrary.SystemMonitor", {activity});
  EXPECT_TRUE(std::get<bool>(bridge.Call(monitor, "isMemoryLow", {})));
  AndroidObject dog = bridge.NewObject("com.watchdogservice.plugin.WachDog", {});
  // A call with no scripted answer gives monostate, the empty alternative, and does not fail.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(bridge.CallStatic(dog, "startTimer", {activity})));
  bridge.CallStatic(dog, "setItsOk", {});

  EXPECT_EQ(bridge.Count(Kind::NewObject, "com.watchdogservice.plugin.WachDog"), 1);
  EXPECT_EQ(bridge.Count(Kind::CallStatic, "com.watchdogservice.plugin.WachDog", "startTimer"), 1);
  EXPECT_EQ(bridge.Count(Kind::Call, "com.systemmonitor.mylibrary.SystemMonitor", "isMemoryLow"), 1);
  // Seven calls: a class lookup, a static read, an object, a call, a second object and two static
  // calls. Index 2 is therefore the first object, the one built with the activity as its argument.
  ASSERT_EQ(bridge.Calls().size(), 7u);
  EXPECT_EQ(std::get<AndroidObject>(bridge.Calls()[2].args.at(0)), activity) << "constructor argument kept";
}

// Each case puts one unacceptable entry where the settings file belongs. Loading must return
// without an exception, keep nothing and log exactly one error that names the path.
TEST(SettingsFile, UnsafeFilesAreSkippedWithOneLine) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"a file over 64 KB",
       [](const std::filesystem::path& p) {
         std::ofstream out(p);
         // About 77,000 bytes in short lines, so only the limit on the whole file is exceeded, not
         // the one on a line.
         for (int i = 0; i < 2000; ++i) out << "key" << i << "=" << std::string(30, 'x') << "\n";
       }},
      {"a line over 4 KB",
       [](const std::filesystem::path& p) {
         // A good line comes first, to show that an overlong line makes the whole file refused,
         // not just itself.
         std::ofstream(p) << "privacyUrl=https://example.org\n"
                          << "termsUrl=" << std::string(5000, 'x') << "\n";
       }},
  };
  // A value from the environment would hide whether anything from the file was kept.
  ScopedEnv privacy("OKEY_PRIVACY_URL", nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::filesystem::create_directories(dir.path);
    auto file = dir.path / "settings.conf";
    c.make(file);
    Debug::ClearLines();
    Settings settings = Settings::Load(file);  // a FIFO or /dev/zero would hang here
    EXPECT_EQ(settings.Get(Settings::kPrivacyUrl), "") << "nothing of a refused file is kept";
    ASSERT_EQ(Debug::Errors().size(), 1u);
    EXPECT_NE(Debug::Errors()[0].find(file.string()), std::string::npos) << Debug::Errors()[0];
  }
}

// Builds a file whose longest line and total size both sit exactly on their limits, then adds one
// byte, so an off-by-one in the total size check shows on either side.
TEST(SettingsFile, FilesJustWithinTheBoundsAreRead) {
  TempDir dir;
  std::filesystem::create_directories(dir.path);
  auto file = dir.path / "settings.conf";
  // "termsUrl=" takes 9 bytes, so the line is exactly at the limit; its newline is not counted.
  std::string line = "termsUrl=" + std::string(Settings::kMaxLineBytes - 9, 'x');
  ASSERT_EQ(line.size(), Settings::kMaxLineBytes);
  {
    std::ofstream out(file);
    out << "privacyUrl=p\n" << line << "\n";
    std::string filler = "# " + std::string(98, '.') + "\n";
    // 13 is the length of "privacyUrl=p" with its newline, and the final 1 is the newline after
    // the long line. This count must match what was written, or the padding misses the limit.
    std::size_t size = 13 + line.size() + 1;
    while (size + filler.size() <= Settings::kMaxFileBytes) {
      out << filler;
      size += filler.size();
    }
    // Fewer than 101 bytes are left, less than one filler line, and a run of "#" fills them as a
    // comment. With limits of 65536 and 4096 bytes, 608 fillers bring 4110 up to 65518 and 18
    // signs remain.
    out << std::string(Settings::kMaxFileBytes - size, '#');
  }
  ASSERT_EQ(std::filesystem::file_size(file), Settings::kMaxFileBytes);
  ScopedEnv privacy("OKEY_PRIVACY_URL", nullptr);
  ScopedEnv terms("OKEY_TERMS_URL", nullptr);
  Debug::ClearLines();
  Settings settings = Settings::Load(file);
  EXPECT_TRUE(Debug::Errors().empty());
  EXPECT_EQ(settings.Get(Settings::kPrivacyUrl), "p");
  EXPECT_EQ(settings.Get(Settings::kTermsUrl).size(), Settings::kMaxLineBytes - 9);
  std::ofstream(file, std::ios::app) << "#";
  EXPECT_EQ(Settings::Load(file).Get(Settings::kPrivacyUrl), "") << "one byte over the bound";
}

// Has the accepted token shape, so tests that put it in a file get past the format check.
constexpr const char* kFileToken = "abcdefghijklmnopqrstuvwxy0";

// The settings are loaded once and only the variable changes, so both answers come from the order
// of sources at the time of reading.
TEST(SettingsToken, AnEmptyVariableCountsAsUnset) {
  TempDir dir;
  std::filesystem::create_directories(dir.path);
  std::ofstream(dir.path / "settings.conf") << "errorToken=" << kFileToken << "\n";
  Settings settings = Settings::Load(dir.path / "settings.conf");
  {
    ScopedEnv empty("OKEY_ERROR_TOKEN", "");
    EXPECT_EQ(settings.ErrorToken(), kFileToken);
  }
  ScopedEnv other("OKEY_ERROR_TOKEN", "zyxwvutsrqponmlkjihgfedcb9");
  EXPECT_EQ(settings.ErrorToken(), "zyxwvutsrqponmlkjihgfedcb9") << "a set variable still wins";
}

// Building the services reads settings.conf from their data folder and reports an unusable token.
// The three cases are no file, a malformed token and a good one; only the first two may log the
// line.
TEST(SettingsToken, AMissingOrMalformedTokenIsLoggedOnceWithoutItsValue) {
  struct Case {
    const char* fileToken;
    bool logged;
  };
  ScopedEnv unset("OKEY_ERROR_TOKEN", nullptr);
  for (Case c : {Case{nullptr, true}, Case{"abc-secret-value", true}, Case{kFileToken, false}}) {
    SCOPED_TRACE(c.fileToken ? c.fileToken : "(none)");
    TempDir dir;
    std::filesystem::create_directories(dir.path);
    if (c.fileToken) std::ofstream(dir.path / "settings.conf") << "errorToken=" << c.fileToken << "\n";
    // Must come before the services are built, because the line is logged while they start.
    Debug::ClearLines();
    Engine engine{nullptr};
    engine.SetServices(std::make_unique<Services>(dir.path));
    int lines = 0;
    for (const auto& line : Debug::Lines()) {
      if (line.find("error records are off") != std::string::npos) ++lines;
      if (c.fileToken) {
        // Checked for the good token as well as the malformed one, and on every line, not just the
        // one that reports the problem.
        EXPECT_EQ(line.find(c.fileToken), std::string::npos) << "the token's value is never logged";
      }
    }
    EXPECT_EQ(lines, c.logged ? 1 : 0);
  }
}

// Walks the order of sources from last to first: the password database, then HOME, then an
// absolute XDG_DATA_HOME. Each new scope is laid over the earlier ones for the same variable, and
// they unwind in reverse at the end.
TEST(DataFolder, WithoutHomeTheHomeFolderComesFromThePasswordDatabase) {
  ScopedEnv noHome("HOME", nullptr);
  ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
  passwd* entry = ::getpwuid(::getuid());
  // The next line reads the entry, so a user id without one has to stop the test here.
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(Services::DefaultDataDir(), std::filesystem::path(entry->pw_dir) / ".local" / "share" / "okey");
  ScopedEnv home("HOME", "/home/someone");
  EXPECT_EQ(Services::DefaultDataDir(), std::filesystem::path("/home/someone/.local/share/okey"));
  ScopedEnv relative("XDG_DATA_HOME", "data");
  EXPECT_EQ(Services::DefaultDataDir(), std::filesystem::path("/home/someone/.local/share/okey"))
      << "a relative XDG folder is ignored";
  ScopedEnv xdg("XDG_DATA_HOME", "/var/xdg");
  EXPECT_EQ(Services::DefaultDataDir(), std::filesystem::path("/var/xdg/okey"));
}

TEST(DataFolder, NewFoldersAreMadePrivateAndExistingOnesKeepTheirMode) {
  auto mode = [](const std::filesystem::path& p) {
    struct stat info {};
    EXPECT_EQ(::stat(p.c_str(), &info), 0) << p;
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits,
    // so the result compares directly with values such as 0700.
    return info.st_mode & 07777;
  };
  TempDir dir;
  // The mode of a new folder depends on the umask of the process, so it is set explicitly
  // afterwards to give the later comparison a known start.
  std::filesystem::create_directories(dir.path);
  ::chmod(dir.path.c_str(), 0755);
  // Two missing levels, so the test covers the parent made along the way as well as the data
  // folder itself.
  auto data = dir.path / "share" / "okey";
  {
    // Ends with this block, so the first services are gone before the second set opens the same
    // stores.
    Engine engine{nullptr};
    engine.SetServices(std::make_unique<Services>(data));
    EXPECT_EQ(mode(dir.path / "share"), 0700u);
    EXPECT_EQ(mode(data), 0700u);
    EXPECT_EQ(mode(dir.path), 0755u) << "a folder that existed keeps its mode";
    for (const char* store : {"prefs.sqlite", "cloud.sqlite", "analytics.sqlite"})
      EXPECT_EQ(mode(data / store), 0600u) << store;
  }
  ::chmod(data.c_str(), 0750);
  Engine engine{nullptr};
  // A second start on a folder whose mode was changed in the meantime: 0750 has to survive, so a
  // mode chosen by the user is not reset to 0700.
  engine.SetServices(std::make_unique<Services>(data));
  EXPECT_EQ(mode(data), 0750u) << "the data folder itself is not changed once it exists";
}

}  // namespace
