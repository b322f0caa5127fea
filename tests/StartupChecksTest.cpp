/*
 * Runs the checks of scene 0 under controlled conditions: consent, sign-in, the stored version and
 * switches, the 8-second timer and the ways on to the splash. Cloud nodes, holds, device facts and
 * online state are mostly set before scene 0 loads, because the checks begin within its first
 * frames. Some tests use the fixture's app, while several table-driven ones build a HeadlessApp
 * for each row. In both cases checks() is read for the scene 0 loaded last, and the facts are read
 * from FirebaseDeviceControl's static members, which outlive the scene.
 */
#include <future>
#include <string>
#include <thread>

#include "StartupFixture.h"
#include "platform/services/Settings.h"
#include "platform/storage/SqliteDatabase.h"
#include "services/AppVersion.h"

namespace {

constexpr float kSecond = 1.0f;

// Whatever a test wants the checks to meet, such as a held read or a cloud node, has to be in
// place before StartChecks is called, since the checks are already under way when it returns.
class StartupChecks : public StartupFixture {
 protected:
  // Scene 0 built and the consent flow through, so the checks are running.
  void StartChecks() {
    app.LoadScene(0);
    StepSettled(app, 3);
  }
};

// Dots are dropped and the rest is read as one number, so 1.2.3 gives 123 and the empty part in
// 1..2 vanishes to give 12. The last row becomes 3000000000, which is above the largest 32-bit
// int, and therefore counts as unreadable like the rows with letters.
TEST_F(StartupChecks, VersionStringsBecomeNumbersTheSameWayOnEveryRun) {
  // A text that is no whole number once its dots are out gives 0 and the checks go on.
  const std::pair<const char*, int> cases[] = {
      {"1.2.3", 123}, {"2.10", 210},   {"1.0", 10}, {"7", 7},
      {"1..2", 12},   {"1.0-beta", 0}, {"v1.2", 0}, {"3.0.0.0.0.0.0.0.0.0", 0}};
  cloud().HoldSignIn(true);  // the checks stay in scene 0, whatever the worker's timing
  for (const auto& [text, number] : cases) {
    SCOPED_TRACE(text);
    app.engine().appVersion = text;
    StartChecks();
    EXPECT_EQ(checks().version1, text);
    EXPECT_EQ(FirebaseDeviceControl::appv, number);
    // The second run works on the same component, so digits or parts kept from the first run would
    // show up here as a different number.
    checks().StartIt();
    EXPECT_EQ(FirebaseDeviceControl::appv, number) << "a second run computes the same number";
  }
}

// The desktop start numbers its version the same way, before the checks run.
TEST(AppVersionNumber, TheDotsAreTakenOutAndAnUnreadableTextIsZero) {
  // The last two rows sit on either side of the int limit: 2147483647 is still accepted, and one
  // more gives 0 instead of wrapping round. An empty text and a lone dot leave no digits and give
  // 0 too.
  const std::pair<const char*, int> cases[] = {
      {"1.2.3", 123},     {"2.10", 210}, {"1.0", 10}, {"", 0}, {".", 0}, {"1.x", 0}, {"2147.483.647", 2147483647},
      {"2147.483.648", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(AppVersion::NumberOf(text), number) << '"' << text << '"';
  // The empty piece between neighbouring dots is kept, so the two dots of this text yield three
  // parts.
  EXPECT_EQ(AppVersion::Split("1..2"), (std::vector<std::string>{"1", "", "2"}));
}

TEST_F(StartupChecks, DeviceFactsAreRecordedForTheRun) {
  services().GetDeviceFacts().SetDeviceName("Masa");
  services().GetDeviceFacts().SetDeviceModel("Model X");
  StartChecks();
  ASSERT_TRUE(RunSettled(
      app, [&] { return AtSplash(); }, 2.0f));
  // The facts are optionals, so value_or turns a missing one into a readable mismatch instead of
  // an access to an empty optional.
  EXPECT_EQ(FirebaseDeviceControl::deviceName1.value_or("unset"), "Masa");
  EXPECT_EQ(FirebaseDeviceControl::deviceModel1.value_or("unset"), "Model X");
  ASSERT_TRUE(RunSettled(
      app, [&] { return app.ActiveSceneIndex() == 2; }, 5.0f));
  EXPECT_EQ(FirebaseDeviceControl::deviceName1.value_or("unset"), "Masa") << "they outlive scene 0";
}

// The build's 1.2.3 counts as 123 and is held back only when the stored number is greater: 124
// blocks, while 123 and 100 pass. The stored value may be an integer or digits as text, and a node
// without a version child passes as well.
TEST_F(StartupChecks, TheVersionGateAgainstTheStoredLowestVersion) {
  struct Case {
    const char* what;
    const char* language;
    std::optional<CloudValue> lowest;  // nothing: no "version" child
    bool passes;
    const char* updateText;
    const char* buttonText;
  };
  const char* tr =
      "Bu oyun güncel olmadığından dolayı açılamıyor, oyunu güncellemek için aşağıdaki butona basarak google "
      "play'e gidebilirsiniz.";
  const char* en =
      "This game cannot be opened because it is out of date, you can go to google play by clicking the button below "
      "to update the game.";
  const Case cases[] = {
      {"one above, Turkish device", "Turkish", CloudValue{std::int64_t{124}}, false, tr, "Google play'e git"},
      {"one above, English device", "English", CloudValue{std::string("124")}, false, en, "Go to the google play"},
      {"equal", "Turkish", CloudValue{std::int64_t{123}}, true, "", ""},
      {"below, as text", "English", CloudValue{std::string("100")}, true, "", ""},
      {"no version child", "English", std::nullopt, true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessApp fresh(Options());
    fresh.SetOnline(true);
    fresh.engine().appVersion = "1.2.3";
    auto& s = fresh.engine().GetServices();
    s.GetDeviceFacts().SetSystemLanguage(c.language);
    s.GetSettings().Set(Settings::kAppPackage, "org.example.okey");
    // The stored language does not choose these texts.
    Preferences::SetString(PrefKeys::kLanguage, std::string(c.language) == "Turkish" ? "English" : "Turkish");
    // The else branch still creates the checkVersion node, but with an unrelated child. That
    // differs from having no node at all, which
    // NoVersionNodePassesAndAnUnreadableValueHoldsTheChecks covers.
    if (c.lowest)
      s.GetCloud().UpdateChildren("checkVersion", {{"version", *c.lowest}});
    else
      s.GetCloud().UpdateChildren("checkVersion", {{"other", std::int64_t{1}}});
    // The writes have to be finished before scene 0 loads, or the version read could come first
    // and find no node.
    ASSERT_TRUE(s.GetCloud().Drain(std::chrono::milliseconds(5000)));
    fresh.LoadScene(0);
    RunForSettled(fresh, 1.0f);
    if (c.passes) {
      EXPECT_EQ(fresh.ActiveSceneIndex(), 1) << "the splash follows at once";
      continue;
    }
    EXPECT_EQ(fresh.ActiveSceneIndex(), 0);
    EXPECT_EQ(checks().version2, 124);
    EXPECT_TRUE(fresh.Find("forceUpdatePnl")->activeInHierarchy());
    EXPECT_FALSE(fresh.Find("loadingPnl")->activeInHierarchy());
    EXPECT_FALSE(fresh.Find("sorryPnl")->activeInHierarchy());
    EXPECT_EQ(checks().forceUpdateTxt->text, c.updateText);
    EXPECT_EQ(checks().goToGooglePlayBtnTxt->text, c.buttonText);
    // The panel stays, whatever the timer finds.
    RunForSettled(fresh, 10.0f);
    // About 11 s have now passed since the load, well beyond the 8 s at which the timer would
    // otherwise offer the try-again.
    EXPECT_EQ(fresh.ActiveSceneIndex(), 0);
    EXPECT_TRUE(fresh.Find("forceUpdatePnl")->activeInHierarchy());
    EXPECT_FALSE(fresh.Find("tryAgainBtn")->activeInHierarchy());
    fresh.TapControl("goToGooglePlayBtn");
    // This has to be an ASSERT, because the next line indexes the first element and must not run
    // on an empty list.
    ASSERT_EQ(fresh.UrlsOpened().size(), 1u);
    EXPECT_EQ(fresh.UrlsOpened()[0], "market://details?id=org.example.okey&pli=1");
    fresh.TapControl("closeAppBtn");
    EXPECT_TRUE(fresh.QuitRequested());
  }
}

// A missing node lets the start through, but a value that cannot be read does neither: no splash
// and no update panel. The stored text is not stripped of its dots as the build's version is, so
// 1.3 is not taken as 13. The 2 s run ends long before the timer could change the picture.
TEST_F(StartupChecks, NoVersionNodePassesAndAnUnreadableValueHoldsTheChecks) {
  StartChecks();
  ASSERT_TRUE(RunSettled(
      app, [&] { return AtSplash(); }, 1.0f))
      << "no checkVersion node at all";
  EXPECT_EQ(FirebaseDeviceControl::appv, 100) << "the build's 1.0.0";

  HeadlessApp bad(Options());
  bad.SetOnline(true);
  bad.engine().GetServices().GetCloud().UpdateChildren("checkVersion", {{"version", std::string("1.3")}});
  bad.engine().GetServices().GetCloud().Drain(std::chrono::milliseconds(5000));
  bad.LoadScene(0);
  RunForSettled(bad, 2.0f);
  EXPECT_EQ(bad.ActiveSceneIndex(), 0);
  EXPECT_FALSE(checks().versionOk);
  EXPECT_EQ(checks().version2, 0) << "an unreadable value changes nothing";
  EXPECT_FALSE(bad.Find("forceUpdatePnl")->activeInHierarchy());
}

// The switches are read as banner, interstitial, rewarded. A missing child is skipped and leaves
// its switch at 1, but an unreadable one ends the reading. In the bad interstitial row the
// banner's 0 is stored, "off" stops there, and rewarded stays 1 although the node holds 0 for it.
// Digits as text are accepted even with spaces round them, so " 2 " is stored as 2.
TEST_F(StartupChecks, SwitchesAreReadInOrderAndABadValueStopsTheReading) {
  struct Case {
    const char* what;
    CloudFields fields;  // empty: no checkAds node
    int banner, interstitial, rewarded;
  };
  const Case cases[] = {
      {"no node", {}, 1, 1, 1},
      {"all off",
       {{"bannerAd", std::int64_t{0}}, {"interstitialAd", std::int64_t{0}}, {"rewardedAd", std::int64_t{0}}},
       0,
       0,
       0},
      {"only rewarded", {{"rewardedAd", std::int64_t{0}}}, 1, 1, 0},
      {"digits as text", {{"bannerAd", std::string("0")}, {"interstitialAd", std::string(" 2 ")}}, 0, 2, 1},
      {"bad interstitial",
       {{"bannerAd", std::int64_t{0}}, {"interstitialAd", std::string("off")}, {"rewardedAd", std::int64_t{0}}},
       0,
       1,
       1},
      {"bad banner", {{"bannerAd", std::string("x")}, {"rewardedAd", std::int64_t{0}}}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessApp fresh(Options());
    fresh.SetOnline(true);
    auto& db = fresh.engine().GetServices().GetCloud();
    if (!c.fields.empty()) db.UpdateChildren("checkAds", c.fields);
    ASSERT_TRUE(db.Drain(std::chrono::milliseconds(5000)));
    // Every start begins from the switches on.
    Preferences::SetInt(PrefKeys::kBannerAd, 5);
    // No row expects 5, so a 1 read back afterwards must have been written by this start and
    // cannot be a leftover.
    Preferences::SetInt(PrefKeys::kInterstitialAd, 5);
    Preferences::SetInt(PrefKeys::kRewardedAd, 5);
    fresh.LoadScene(0);
    RunForSettled(fresh, 1.0f);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kBannerAd), c.banner);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kInterstitialAd), c.interstitial);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kRewardedAd), c.rewarded);
  }
}

// The cloud client finishes the sign-in on its own thread; the checks go on from the flag.
TEST_F(StartupChecks, TheSignInCompletesOnTheCloudThreadAndOnlySetsTheFlag) {
  cloud().HoldSignIn(true);
  StartChecks();
  // Staying at 3 s keeps the wait clear of the 8-second timer, so the held sign-in is all that
  // stops the checks here.
  RunForSettled(app, 3.0f);
  EXPECT_FALSE(FirebaseDeviceControl::authOk) << "waiting for the sign-in";
  EXPECT_EQ(app.ActiveSceneIndex(), 0);
  EXPECT_FALSE(cloud().HasSignedInUser());
  cloud().HoldSignIn(false);
  // The flag turns while the main thread does nothing at all.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // No frame is stepped in this loop, so the flag can only be turned by another thread. The
  // deadline makes a sign-in that never completes fail at the next expectation instead of hanging
  // the test.
  while (!FirebaseDeviceControl::authOk && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(FirebaseDeviceControl::authOk);
  EXPECT_FALSE(checks().versionOk) << "the reads start on the main thread, not in the completion";
  ASSERT_TRUE(RunSettled(
      app, [&] { return AtSplash(); }, 1.0f));
  EXPECT_TRUE(cloud().HasSignedInUser());
}

TEST_F(StartupChecks, AUserAlreadySignedInIsNotSignedInAgain) {
  // The callback may arrive on the cloud client's thread, so the future blocks until the sign-in
  // is complete. Only then is the hold set, otherwise it could catch this first sign-in as well.
  std::promise<bool> first;
  cloud().SignInAnonymously([&](bool ok) { first.set_value(ok); });
  ASSERT_TRUE(first.get_future().get());
  cloud().HoldSignIn(true);  // a sign-in request would never come back
  StartChecks();
  EXPECT_TRUE(FirebaseDeviceControl::authOk) << "at once";
  EXPECT_TRUE(RunSettled(
      app, [&] { return AtSplash(); }, 1.0f));
  cloud().HoldSignIn(false);
}

// The facts are planted with real values first, so finding them empty and the version at 0 proves
// that the offline start cleared them. The cloud holds a banner switch of 0, yet the preference
// ends at 1, which shows that the node was not applied.
TEST_F(StartupChecks, OfflineGoesStraightToTheSplashWithoutFactsOrConsent) {
  // The desktop game records the facts before the first scene; an offline start drops them.
  FirebaseDeviceControl::deviceName1 = "host";
  FirebaseDeviceControl::deviceModel1 = "x86_64";
  FirebaseDeviceControl::appv = 100;
  SetNodes("checkAds", {{"bannerAd", std::int64_t{0}}});
  app.SetOnline(false);
  app.LoadScene(0);
  StepSettled(app);
  EXPECT_TRUE(AtSplash()) << "the splash in the first frame";
  EXPECT_TRUE(app.ConsentCalls().empty());
  EXPECT_FALSE(FirebaseDeviceControl::deviceName1.has_value());
  EXPECT_FALSE(FirebaseDeviceControl::deviceModel1.has_value());
  EXPECT_EQ(FirebaseDeviceControl::appv, 0);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBannerAd), 1) << "the switches stay on";
  ASSERT_TRUE(RunSettled(
      app, [&] { return app.ActiveSceneIndex() == 2; }, 3.0f))
      << "the table follows the splash";
}

TEST_F(StartupChecks, TheTimerOffersATryAgainInTheDeviceLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"Turkish", "Bağlantı kurulamadı. Lütfen tekrar deneyin."},
      {"English", "Could not connect. Please try again."},
  };
  for (const auto& [language, message] : cases) {
    SCOPED_TRACE(language);
    HeadlessApp fresh(Options());
    fresh.SetOnline(true);
    auto& db = fresh.engine().GetServices().GetCloud();
    fresh.engine().GetServices().GetDeviceFacts().SetSystemLanguage(language);
    db.HoldReads(true);  // the version read answers too late
    fresh.LoadScene(0);
    StepSettled(fresh, 3);
    RunForSettled(fresh, 7.8f);
    EXPECT_TRUE(fresh.Find("spinner1")->activeInHierarchy()) << "still busy before 8 s";
    EXPECT_FALSE(fresh.Find("tryAgainBtn")->activeInHierarchy());
    // The run now stands just past 8 s, so the timer has fired between the two groups of
    // expectations: 7.8 s before, 8.1 s after.
    RunForSettled(fresh, 0.3f);
    EXPECT_EQ(fresh.ActiveSceneIndex(), 0);
    EXPECT_FALSE(fresh.Find("spinner1")->activeInHierarchy());
    EXPECT_TRUE(fresh.Find("tryAgainBtn")->activeInHierarchy());
    EXPECT_EQ(checks().loadingPnlTxt->text, message);

    // The answer that comes after the timer no longer moves the checks on.
    db.HoldReads(false);
    // The released version answer arrives during this second. Staying in scene 0 shows that the
    // timer closed the run, and only the tap below begins another.
    RunForSettled(fresh, 1.0f);
    EXPECT_EQ(fresh.ActiveSceneIndex(), 0);

    fresh.TapControl("tryAgainBtn");
    EXPECT_TRUE(fresh.Find("spinner1")->activeInHierarchy());
    EXPECT_FALSE(fresh.Find("tryAgainBtn")->activeInHierarchy());
    EXPECT_EQ(checks().loadingPnlTxt->text, "");
    EXPECT_TRUE(RunSettled(
        fresh, [&] { return fresh.ActiveSceneIndex() == 1; }, 1.0f))
        << "the second run passes";
  }
}

// A failed sign-in has no way out of its own: the checks wait until the 8-second timer brings up
// the try-again. The failure is switched off before the tap because the new run asks for the
// sign-in again.
TEST_F(StartupChecks, AFailedSignInEndsAtTheTryAgain) {
  cloud().SetSignInFails(true);
  StartChecks();
  RunForSettled(app, 8.2f);
  EXPECT_FALSE(FirebaseDeviceControl::authOk);
  EXPECT_TRUE(Shown("tryAgainBtn"));
  cloud().SetSignInFails(false);
  app.TapControl("tryAgainBtn");
  EXPECT_TRUE(RunSettled(
      app, [&] { return AtSplash(); }, 1.0f));
}

// The first timer would fire at 8 s, but the rerun at 5 s moves the end to 13 s. At 8.5 s the
// spinner must still be up, and at 13.5 s the try-again must have replaced it.
TEST_F(StartupChecks, ARerunStopsThePreviousRunsTimer) {
  cloud().HoldReads(true);
  StartChecks();
  RunForSettled(app, 5.0f);
  checks().StartIt();
  RunForSettled(app, 3.5f);  // past the first run's 8 s
  EXPECT_TRUE(Shown("spinner1")) << "the first run's timer was stopped";
  EXPECT_FALSE(Shown("tryAgainBtn"));
  RunForSettled(app, 5.0f);  // past the second run's 8 s
  EXPECT_TRUE(Shown("tryAgainBtn"));
  cloud().HoldReads(false);
}

// The status is looked at after each load. The first two loads find Required and show the form,
// and the third finds Obtained, so the list of calls ends on a load with no Show after it.
TEST_F(StartupChecks, ConsentFormIsShownUntilNoLongerRequiredThenTheChecksRun) {
  consent().SetFormAvailable(true);
  consent().SetStatusSequence({ConsentStatus::Required, ConsentStatus::Required, ConsentStatus::Obtained});
  app.LoadScene(0);
  ASSERT_TRUE(RunSettled(
      app, [&] { return AtSplash(); }, 2.0f));
  const std::vector<std::string> expected = {"RequestConsentInfoUpdate(underAge=false)",
                                             "LoadConsentForm",
                                             "Show",
                                             "LoadConsentForm",
                                             "Show",
                                             "LoadConsentForm"};
  EXPECT_EQ(app.ConsentCalls(), expected);
}

// The status is Required so that the flow gets as far as showing the form; otherwise the error set
// for the show step would never come up.
TEST_F(StartupChecks, AConsentErrorGoesOnToTheChecks) {
  const std::pair<ConsentForm::Step, const char*> cases[] = {
      {ConsentForm::Step::Update, "update"}, {ConsentForm::Step::Load, "load"}, {ConsentForm::Step::Show, "show"}};
  for (const auto& [step, what] : cases) {
    SCOPED_TRACE(what);
    HeadlessApp fresh(Options());
    fresh.SetOnline(true);
    auto& form = fresh.engine().GetServices().GetConsentForm();
    form.SetFormAvailable(true);
    form.SetStatusSequence({ConsentStatus::Required});
    form.SetError(step, "no service");
    fresh.LoadScene(0);
    EXPECT_TRUE(RunSettled(
        fresh, [&] { return fresh.ActiveSceneIndex() == 1; }, 2.0f));
  }
}

TEST_F(StartupChecks, ScenesCreationLogsLoginAndSetsTheDayLimit) {
  // The clock is set before scene 0 loads because the limit is worked out while the scene is
  // created: 10:00 on the 15th gives 10:00 on the 16th, stored as seconds in text form.
  app.SetDeviceTime({2026, 6, 15, 10, 0, 0, 5000});
  StartChecks();
  EXPECT_EQ(app.AnalyticsEvents(), std::vector<std::string>{"login"});
  const LocalDateTime tomorrow{2026, 6, 16, 10, 0, 0, 0};
  EXPECT_EQ(Preferences::GetString(PrefKeys::kSetOpenTime), std::to_string(tomorrow.SecondsSinceEpoch()));
}

// Reads that come after scene 0 is gone: the switches are still stored, the version answer
// is dropped and touches nothing.
TEST_F(StartupChecks, ALateCompletionOnlyWritesStoredPreferences) {
  SetNodes("checkAds", {{"bannerAd", std::int64_t{0}}, {"rewardedAd", std::int64_t{0}}});
  // 999 is far above the build's number, so this answer would raise the update panel if it were
  // still acted on after the scene change.
  SetNodes("checkVersion", {{"version", std::int64_t{999}}});
  cloud().HoldReads(true);
  StartChecks();
  RunForSettled(app, 0.5f);
  app.LoadScene(1);
  cloud().HoldReads(false);
  RunForSettled(app, 0.5f);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBannerAd), 0);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kRewardedAd), 0);
  EXPECT_FALSE(FirebaseDeviceControl::firebaseDeviceControl) << "scene 0 is gone";
}

TEST_F(StartupChecks, TheSecondTryAgainReloadsTheChecksAfterThreeSeconds) {
  cloud().HoldReads(true);
  StartChecks();
  // With the reads held, no cloud answer can alter version2, so 77 stays for as long as this
  // component lives. Finding 0 after 3.1 s, but still 77 at 2.9 s, places the reload at the
  // 3-second mark.
  checks().version2 = 77;  // marks this run's component
  checks().TryAgainBtnClick1();
  EXPECT_FALSE(Shown("internetImg"));
  EXPECT_FALSE(Shown("tryAgainBtn1"));
  EXPECT_TRUE(Shown("spinner1"));
  RunForSettled(app, 2.9f);
  EXPECT_EQ(checks().version2, 77);
  RunForSettled(app, 0.2f);
  EXPECT_EQ(checks().version2, 0) << "scene 0 loaded again";
  cloud().HoldReads(false);
}

// On a device: the 8-second step quits without a record; the other steps report like any other.
TEST_F(StartupChecks, OnADeviceOnlyTheTimersFailureQuitsWithoutARecord) {
  // Both rows end in a quit, and they differ only in whether an error record reaches the cloud
  // store.
  const std::pair<const char*, bool> cases[] = {{"the 8-second step", false}, {"the try-again", true}};
  for (const auto& [what, recorded] : cases) {
    SCOPED_TRACE(what);
    HeadlessOptions o = Options();
    o.editorMode = false;
    HeadlessApp device(o);
    device.SetOnline(true);
    auto& s = device.engine().GetServices();
    s.GetSettings().Set(Settings::kErrorToken, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    s.GetCloud().HoldReads(true);
    device.LoadScene(0);
    StepSettled(device, 3);
    checks().spinner1 = nullptr;  // both steps fail on it
    if (recorded)
      checks().TryAgainBtnClick();
    else
      RunForSettled(device, 8.2f);
    EXPECT_TRUE(device.QuitRequested());
    s.GetCloud().HoldReads(false);
    // The report has to be written out before the store's file is opened a second time below, or
    // the count could miss it.
    Settle(device);
    SqliteDatabase db(device.DataDir() / "cloud.sqlite");
    // The pattern matches the errMsg child alone, so each record adds one to the count however
    // many other fields it has.
    auto count = db.Prepare("SELECT COUNT(*) FROM nodes WHERE path LIKE 'errorLog/%/errMsg'");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.ColumnInt(0), recorded ? 1 : 0);
  }
}

}  // namespace
