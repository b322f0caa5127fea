/*
 * Checks the seven-day calendar behind the daily gold panel: which day can be claimed, when the
 * cycle restarts and what is written to the preferences. The tests move the device clock or edit
 * the stored flags and dates, then open the panel, since opening is what brings its buttons,
 * labels and stored dates up to date. Claims are imitated by setting a day's flag, so no gold is
 * paid here. A last test runs two apps in succession on one data folder.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "PanelFixture.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"

namespace {

// The first run is at 08:00 on 15 June; the calendar's days start at that time of day.
HeadlessOptions FirstRunAtEight() {
  HeadlessOptions o = TableOptions(5);
  o.deviceTime = LocalDateTime{2026, 6, 15, 8, 0, 0, 0};
  return o;
}

// Days are numbered 1 to 7 but the key arrays start at 0, so k must stay within 1 to 7.
std::string DayKey(int k) { return PrefKeys::kGiveGoldDaily[k - 1]; }
std::string DateKey(int k) { return PrefKeys::kGiveGoldDailyDtm[k - 1]; }

}  // namespace

// Opens and closes the panel through its controller instead of by taps, and waits 0.3 s after each
// call before the caller goes on.
class DailyGoldTest : public ::testing::Test {
 protected:
  DailyGoldTest() : app(FirstRunAtEight()) {}

  void SetUp() override {
    app.LoadScene(2);
    app.RunFor(0.3f);
    pc().CloseBetPnl();
    app.RunFor(0.3f);
  }

  void TearDown() override {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }

  static PanelControl& pc() { return *PanelControl::panelControl; }
  static DeviceFacts& device() { return Services::Current().GetDeviceFacts(); }

  void Open() {
    pc().OpenGiveGoldDailyPnlPnl();
    app.RunFor(0.3f);
  }
  void Close() {
    pc().CloseGiveGoldDailyPnlPnl();
    app.RunFor(0.3f);
  }

  bool Claimable(int k) {
    return app.Find("giveGoldDailyPnlBtn" + std::to_string(k))->GetComponent<Button>()->interactable;
  }
  // The days whose button can be pressed now, as "3" or "" or "1 7".
  std::string ClaimableDays() {
    std::string days;
    for (int k = 1; k <= 7; ++k)
      if (Claimable(k)) days += (days.empty() ? "" : " ") + std::to_string(k);
    return days;
  }
  std::string Text(const std::string& name) { return app.Find(name)->GetComponent<::Text>()->text; }
  std::string Label(int k) { return Text("giveGoldDailyPnlBtn" + std::to_string(k) + "Txt"); }
  std::string Amount(int k) { return Text("giveGoldDailyPnlCounttTxt" + std::to_string(k)); }
  std::string StoredText(int k) { return Preferences::GetString(DateKey(k)); }
  // Reads the date back through the same device service that formats the expected texts, so the
  // tests do not depend on its layout.
  LocalDateTime StoredDate(int k) { return device().ParseDateTime(Preferences::GetString(DateKey(k))); }

  // What a claim stores for its day (the claim itself is the menu buttons' handler).
  static void MarkClaimed(int k) { Preferences::SetInt(DayKey(k), 1); }

  HeadlessApp app;
};

TEST_F(DailyGoldTest, EachDayOfTheCycleCanBeClaimedOnItsOwnCalendarDayOnly) {
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    // A day later each time; the last opening a little before the time the cycle began.
    if (day > 1) app.AdvanceDeviceClock(1, day == 7 ? -3600.0 : 0.0);
    // The flag set at the end of the previous pass takes effect on the panel here. On day 3, for
    // example, days 1 and 2 read TAKEN with 0, and days 3 to 7 read TAKE with 1000.
    Open();
    EXPECT_EQ(ClaimableDays(), std::to_string(day)) << "on day " << day;
    for (int k = 1; k < day; ++k) {
      EXPECT_EQ(Label(k), "TAKEN") << "day " << k << " claimed";
      EXPECT_EQ(Amount(k), "0") << "day " << k << " claimed";
    }
    for (int k = day; k <= 7; ++k) {
      EXPECT_EQ(Label(k), "TAKE") << "day " << k << " not claimed";
      EXPECT_EQ(Amount(k), "1000") << "day " << k << " not claimed";
    }
    MarkClaimed(day);
    Close();
  }
  // Opened again on day 7, still before the cycle's closing moment, so the claimed week stays as
  // it is and no new cycle starts.
  Open();
  EXPECT_EQ(ClaimableDays(), "") << "every day of the cycle claimed";
  EXPECT_EQ(Label(7), "TAKEN") << "day 7 shows the claimed label too";
}

TEST_F(DailyGoldTest, AMissedDayStaysUnclaimedAndClosedForTheRestOfTheCycle) {
  app.AdvanceDeviceClock(2);  // day 3; days 1 and 2 were missed
  Open();
  EXPECT_EQ(ClaimableDays(), "3");
  // A closed button alone does not mean claimed: a missed day keeps flag 0, and the label and
  // amount follow the flag.
  for (int k : {1, 2}) {
    EXPECT_FALSE(Claimable(k)) << "missed day " << k;
    EXPECT_EQ(Label(k), "TAKE") << "missed day " << k << " keeps the claim label";
    EXPECT_EQ(Amount(k), "1000") << "missed day " << k << " keeps its amount";
  }
}

TEST_F(DailyGoldTest, TheSeventhDayIsForfeitOnceItsTimeOfDayHasPassed) {
  // Six set flags give the restart something to clear.
  for (int k = 1; k <= 6; ++k) MarkClaimed(k);
  app.AdvanceDeviceClock(6, 60.0);  // day 7, a minute after the time the cycle began
  // Read before Open, because the expected dates count from the moment of opening and Open then
  // runs the app for another 0.3 s.
  LocalDateTime now = app.DeviceTime();
  Open();
  EXPECT_EQ(ClaimableDays(), "1") << "the cycle restarts and today is day 1";
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(Preferences::GetInt(DayKey(k)), 0) << "day " << k << "'s flag cleared";
  EXPECT_EQ(StoredText(1), device().FormatDateTime(now.AddSeconds(-1))) << "day 1 one second before the opening";
  // Day 2 is due one day after the opening and day 7 six days after it, at the same time of day.
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(StoredText(k), device().FormatDateTime(now.AddDays(k - 1))) << "day " << k;
}

TEST_F(DailyGoldTest, TheRestartComparesTheWholeMomentOfTheSeventhDay) {
  struct Case {
    double seconds;  // after the cycle's day-7 moment
    bool restarts;
  };
  // Both moments fall on the same calendar date, so a comparison of dates alone could not tell
  // them apart. The early case must come first: it leaves the cycle standing, so the second pass
  // reads the same day-7 date.
  for (Case c : {Case{-5.0, false}, Case{5.0, true}}) {
    SCOPED_TRACE(c.seconds);
    LocalDateTime day7 = StoredDate(7);
    app.SetDeviceTime(day7.AddSeconds(static_cast<std::int64_t>(c.seconds)));
    Open();
    EXPECT_EQ(ClaimableDays(), c.restarts ? "1" : "7") << c.seconds << " s from day 7's moment";
    Close();
  }
}

TEST_F(DailyGoldTest, ADateThatNoLongerReadsRestartsTheCycleWithoutAFailure) {
  // Day 7's date decides the normal restart; day 3 shows that an unreadable date elsewhere in the
  // week restarts the cycle as well.
  for (int broken : {7, 3}) {
    SCOPED_TRACE("day " + std::to_string(broken));
    // A day later an intact calendar would offer day 2, so finding day 1 claimable proves the
    // restart. The flag set next must be cleared by it too.
    app.AdvanceDeviceClock(1);
    MarkClaimed(1);
    Preferences::SetString(DateKey(broken), "06/16/2026 8:00:00 AM");  // another culture's text
    LocalDateTime now = app.DeviceTime();
    Open();
    EXPECT_EQ(ClaimableDays(), "1") << "a fresh cycle starting today";
    EXPECT_EQ(Preferences::GetInt(DayKey(1)), 0);
    EXPECT_EQ(StoredText(broken), device().FormatDateTime(now.AddDays(broken - 1)))
        << "the unreadable date is written anew";
    EXPECT_TRUE(pc().openPnl);
    Close();
  }
}

TEST_F(DailyGoldTest, OnlyTheDayOfTheMonthOfAStoredDateIsCompared) {
  // Day 4 moved a month on, to today's day of the month: it is claimable beside day 1.
  LocalDateTime nextMonth = StoredDate(1);
  // Changing the field directly gives a valid date here: 15 June becomes 15 July. Day 4 then
  // shares the day number 15 with today and opens beside day 1, although its month differs.
  nextMonth.month += 1;
  Preferences::SetString(DateKey(4), device().FormatDateTime(nextMonth));
  Open();
  EXPECT_EQ(ClaimableDays(), "1 4");
}

TEST_F(DailyGoldTest, ThePanelShowsTheGoldAndItsTextsInBothLanguages) {
  Preferences::SetInt(PrefKeys::kGoldCount, 4321);
  // Day 1 is today's day, so the flag alone keeps its button closed, and one opening shows both
  // the claimed and the unclaimed label.
  MarkClaimed(1);
  for (const char* language : {"Turkish", "English"}) {
    SCOPED_TRACE(language);
    // Set before Open, since the texts are expected in the new language from the next opening,
    // without reloading the scene.
    Preferences::SetString(PrefKeys::kLanguage, language);
    bool turkish = std::string(language) == "Turkish";
    Open();
    EXPECT_EQ(Text("giveGoldDailyPnlGoldCountTxt"), "4321");
    for (int k = 1; k <= 7; ++k)
      EXPECT_EQ(Text("giveGoldDailyPnlTitleTxt" + std::to_string(k)),
                std::to_string(k) + (turkish ? ". GÜN" : ". DAY"));
    EXPECT_EQ(Label(1), turkish ? "ALINDI" : "TAKEN");
    EXPECT_EQ(Label(2), turkish ? "AL" : "TAKE");
    EXPECT_FALSE(Claimable(1)) << "today's day already claimed";
    Close();
    EXPECT_FALSE(pc().openPnl);
  }
}

// Stands outside the fixture because it needs two apps, one after the other, while the fixture
// holds a single one for the whole test.
TEST(DailyGoldAcrossRuns, TheCalendarIsKeptFromOneRunOfTheGameToTheNext) {
  // The process id keeps test processes running at the same time out of each other's folder;
  // anything left under that name is removed first.
  auto folder = std::filesystem::temp_directory_path() / ("okey-daily-gold-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  HeadlessOptions o = FirstRunAtEight();
  o.dataDir = folder;
  {
    HeadlessApp first(o);
    first.LoadScene(2);
    first.RunFor(0.3f);
    Preferences::SetInt(DayKey(1), 1);  // what the claim of day 1 stores
    // The first run ends, and its app is destroyed with this block, before the second opens the
    // same folder.
    first.Quit();
  }
  {
    // The next calendar day, at a later time of day than the first run: day 2 is open although
    // more than 24 hours have passed.
    o.deviceTime = LocalDateTime{2026, 6, 16, 9, 30, 0, 0};
    HeadlessApp second(o);
    second.LoadScene(2);
    second.RunFor(0.3f);
    PanelControl::panelControl->CloseBetPnl();
    PanelControl::panelControl->OpenGiveGoldDailyPnlPnl();
    auto claimable = [&](int k) {
      return second.Find("giveGoldDailyPnlBtn" + std::to_string(k))->GetComponent<Button>()->interactable;
    };
    EXPECT_FALSE(claimable(1)) << "yesterday's day";
    EXPECT_TRUE(claimable(2)) << "the next run's day is the cycle's second";
    EXPECT_EQ(second.Find("giveGoldDailyPnlBtn1Txt")->GetComponent<Text>()->text, "TAKEN")
        << "the claim kept across runs";
    // There is no fixture TearDown here, so caught failures are reported by hand.
    for (const auto& e : second.Errors()) ADD_FAILURE() << "caught failure: " << e;
    second.Quit();
  }
  std::filesystem::remove_all(folder);
}
