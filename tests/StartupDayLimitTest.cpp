#include "StartupFixture.h"
#include "play/StartTheGame.h"
#include "services/CheckOpenTime.h"

namespace {

class StartupDayLimit : public StartupFixture {};

TEST_F(StartupDayLimit, AStoredLimitThatIsNoWholeNumberNeverPasses) {
  app.LoadScene(2);
  app.Step();
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"absent", std::nullopt},
      {"not digits", "tomorrow"},
      {"empty", ""},
      {"too large for 64 bits", "99999999999999999999"},
      // Whole numbers, but past the calendar's last day: such a moment is refused, not wrapped.
      {"past year 9999", "99999999999999"},
      {"far past year 9999", "9000000000000000000"},
      {"the largest 64-bit number", "9223372036854775807"},
      {"one second past the calendar", "253402300800"}};
  for (const auto& [what, stored] : cases) {
    SCOPED_TRACE(what);
    Preferences::DeleteKey(PrefKeys::kSetOpenTime);
    if (stored) Preferences::SetString(PrefKeys::kSetOpenTime, *stored);
    EXPECT_FALSE(CheckOpenTime().CheckIt());
  }
  Preferences::SetString(PrefKeys::kSetOpenTime, "0");
  EXPECT_TRUE(CheckOpenTime().CheckIt()) << "1970 is long past";
  Preferences::SetString(PrefKeys::kSetOpenTime, "-62135596800");
  EXPECT_TRUE(CheckOpenTime().CheckIt()) << "the calendar's first second is a moment like any other";
  Preferences::SetString(PrefKeys::kSetOpenTime, "253402300799");
  EXPECT_FALSE(CheckOpenTime().CheckIt()) << "its last second is still to come";
}

// Written by a start at 10:00:00.5: false until 10:00:00 tomorrow has passed, true after.
TEST_F(StartupDayLimit, TheLimitPassesJustAfterItsExactSecond) {
  app.SetDeviceTime({2026, 6, 15, 10, 0, 0, 5000});
  app.SetOnline(false);
  app.LoadScene(0);
  const LocalDateTime limit{2026, 6, 16, 10, 0, 0, 0};
  ASSERT_EQ(Preferences::GetString(PrefKeys::kSetOpenTime), std::to_string(limit.SecondsSinceEpoch()));
  const std::pair<LocalDateTime, bool> moments[] = {
      {{2026, 6, 15, 10, 0, 1, 0}, false}, {{2026, 6, 16, 9, 59, 59, 9999}, false}, {{2026, 6, 16, 10, 0, 0, 0}, false},
      {{2026, 6, 16, 10, 0, 0, 1}, true},  {{2026, 6, 17, 0, 0, 0, 0}, true},
  };
  for (const auto& [now, passed] : moments) {
    SCOPED_TRACE(std::to_string(now.day) + " " + std::to_string(now.hour) + ":" + std::to_string(now.minute) + ":" +
                 std::to_string(now.second) + "." + std::to_string(now.tenThousandths));
    app.SetDeviceTime(now);
    EXPECT_EQ(CheckOpenTime().CheckIt(), passed);
  }
}

// A new game asked for a day after the checks goes back to them after 1 s, and they run again.
TEST_F(StartupDayLimit, ANewGameADayLaterRunsTheChecksAgain) {
  app.LoadScene(0);
  ASSERT_TRUE(RunSettled(
      app, [&] { return app.ActiveSceneIndex() == 2; }, 4.0f));
  RunForSettled(app, 0.5f);
  const std::string firstLimit = Preferences::GetString(PrefKeys::kSetOpenTime);

  app.AdvanceDeviceClock(1, -10.0);
  StartTheGame::startTheGame->StartANewGame();
  RunForSettled(app, 1.5f);
  EXPECT_EQ(app.ActiveSceneIndex(), 2) << "not yet a day";

  app.AdvanceDeviceClock(0, 10.0);
  StartTheGame::startTheGame->StartANewGame();
  RunForSettled(app, 0.9f);
  EXPECT_EQ(app.ActiveSceneIndex(), 2) << "the reload waits 1 s";
  ASSERT_TRUE(RunSettled(
      app, [&] { return app.ActiveSceneIndex() != 2; }, 0.2f));
  EXPECT_EQ(app.ActiveSceneIndex(), 0);
  EXPECT_TRUE(RunSettled(
      app, [&] { return app.ActiveSceneIndex() == 2; }, 4.0f))
      << "and on to the table";
  EXPECT_GT(std::stoll(Preferences::GetString(PrefKeys::kSetOpenTime)), std::stoll(firstLimit) + 86400 - 20)
      << "a new day limit";
}

// The reload a day later finds the device offline: the facts the first, online run recorded stay
// for the error reports of the rest of the run. Only a process whose checks recorded nothing
// clears them (an offline first start, see StartupChecks).
TEST_F(StartupDayLimit, AnOfflineRerunKeepsTheFactsAnOnlineRunRecorded) {
  services().GetDeviceFacts().SetDeviceName("Masa");
  services().GetDeviceFacts().SetDeviceModel("Model X");
  app.LoadScene(0);
  ASSERT_TRUE(RunSettled(
      app, [&] { return app.ActiveSceneIndex() == 2; }, 4.0f));
  RunForSettled(app, 0.5f);  // the bet panel scales in
  ASSERT_EQ(FirebaseDeviceControl::deviceName1.value_or("unset"), "Masa");

  app.SetOnline(false);
  app.AdvanceDeviceClock(1, 10.0);
  app.TapControl("betPnlPlayBtn");
  bool reloaded = false;
  ASSERT_TRUE(RunSettled(
      app,
      [&] {
        reloaded = reloaded || app.ActiveSceneIndex() == 0;
        return reloaded && app.ActiveSceneIndex() == 2;
      },
      5.0f))
      << "through scene 0 and back to the table";
  EXPECT_EQ(FirebaseDeviceControl::deviceName1.value_or("unset"), "Masa");
  EXPECT_EQ(FirebaseDeviceControl::deviceModel1.value_or("unset"), "Model X");
  EXPECT_EQ(FirebaseDeviceControl::appv, 100) << "the build's 1.0.0";
}

}  // namespace
