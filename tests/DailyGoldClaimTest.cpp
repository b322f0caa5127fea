/*
 * Drives the daily gold panel through its buttons and checks what a claim stores, what the labels
 * show at once and what they count up to afterwards. Each test starts a new app with 1000 gold,
 * opens the panel by its gift button and claims by tap or by calling the button handler directly.
 * Stored gold changes in the frame of the claim while the panel's figures follow over seconds, so
 * the order of claims, waits and clock steps matters.
 */
#include <string>

#include "PanelFixture.h"
#include "menus/ButtonControl.h"
#include "platform/ui/Button.h"

namespace {

constexpr float kFrame = HeadlessApp::kFrame;

// The first run is at 08:00 on 15 June with 1000 gold; each day is claimed at 07:00 or later.
HeadlessOptions FirstRunAtEight() {
  HeadlessOptions o = TableOptions(5);
  o.deviceTime = LocalDateTime{2026, 6, 15, 8, 0, 0, 0};
  return o;
}

}  // namespace

class DailyGoldClaimTest : public ::testing::Test {
 protected:
  DailyGoldClaimTest() : app(FirstRunAtEight()) {}

  void SetUp() override {
    app.LoadScene(2);
    Preferences::SetInt(PrefKeys::kSound, 1);
    app.RunFor(0.3f);
    PanelControl::panelControl->CloseBetPnl();
    // Past the start's own count of the gold labels.
    app.RunFor(2.5f);
  }
  void TearDown() override {
    // Failures the app caught do not stop a test by themselves, so they are turned into test
    // failures here.
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }

  static int Gold() { return Preferences::GetInt(PrefKeys::kGoldCount); }
  // The leading :: is needed because this method's name hides the component type Text inside the
  // class.
  std::string Text(const std::string& name) { return app.Find(name)->GetComponent<::Text>()->text; }
  bool Claimable(int k) {
    return app.Find("giveGoldDailyPnlBtn" + std::to_string(k))->GetComponent<Button>()->interactable;
  }
  void OpenThroughTheGiftButton() {
    app.TapControl("okeyGoldBtn");
    app.RunFor(0.3f);
  }
  void Claim(int k) {
    app.TapControl("giveGoldDailyPnlBtn" + std::to_string(k));
    // One frame only, so the two-second count has barely begun when the caller looks at the
    // labels.
    app.StepFrames(1);
  }
  void Close() {
    app.TapControl("closeGiveGoldDailyPnlBtn");
    app.RunFor(0.3f);
  }

  HeadlessApp app;
};

TEST_F(DailyGoldClaimTest, AClaimPaysAThousandAtOnceAndCountsBothFiguresInTwoSeconds) {
  OpenThroughTheGiftButton();
  ASSERT_TRUE(Claimable(1));
  // Counted after the panel is open, so that only the claim's own click can add to it.
  int clicks = static_cast<int>(app.SoundsPlayedBy("ButtonControl").size());
  Claim(1);
  EXPECT_EQ(Gold(), 2000) << "stored at once";
  EXPECT_EQ(Text("goldTxt"), "2000") << "the table's gold label at once";
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGiveGoldDaily1), 1);
  EXPECT_FALSE(Claimable(1)) << "claimed once only";
  EXPECT_EQ(Text("giveGoldDailyPnlBtn1Txt"), "TAKEN");
  EXPECT_EQ(static_cast<int>(app.SoundsPlayedBy("ButtonControl").size()), clicks + 1) << "the click";

  app.RunFor(1.0f);
  int panelGold = std::stoi(Text("giveGoldDailyPnlGoldCountTxt"));
  int dayAmount = std::stoi(Text("giveGoldDailyPnlCounttTxt1"));
  // Three quarters of the way from 1000 to 2000 is 1750, and the day's amount has fallen from 1000
  // to 250; the bounds allow 50 either side.
  EXPECT_GT(panelGold, 1700) << "ease-out: three quarters of the way at half time";
  EXPECT_LT(panelGold, 1800);
  EXPECT_GT(dayAmount, 200) << "the day's amount counts down the same way";
  EXPECT_LT(dayAmount, 300);
  app.RunFor(1.0f + 4.0f * kFrame);
  EXPECT_EQ(Text("giveGoldDailyPnlGoldCountTxt"), "2000");
  EXPECT_EQ(Text("giveGoldDailyPnlCounttTxt1"), "0");
}

TEST_F(DailyGoldClaimTest, SevenDaysInARowPayTheBonusStoredWithTheSeventhClaimAndShownAfterTwoPointOneSeconds) {
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    // The seventh step is an hour short of a full day, which keeps the opening before the time of
    // day at which the cycle began; later than that, the cycle would restart.
    if (day > 1) app.AdvanceDeviceClock(1, day == 7 ? -3600.0 : 0.0);
    OpenThroughTheGiftButton();
    ASSERT_TRUE(Claimable(day)) << "day " << day;
    // The last claim is made directly, so the bonus's wait is timed from its very frame.
    if (day < 7)
      Claim(day);
    else
      ButtonControl::buttonControl->GiveGoldDailyBtnClick(7);
    if (day < 7) {
      EXPECT_EQ(Gold(), 1000 + 1000 * day);
      app.RunFor(2.5f);
      Close();
    }
  }
  // Start 1000, seven claims of 1000 and a bonus of 7000 make 15000, while the label still reads
  // 8000 without the bonus.
  EXPECT_EQ(Gold(), 1000 + 7000 + 7000) << "the bonus is stored with the seventh claim";
  EXPECT_EQ(Text("goldTxt"), "8000") << "the table shows the day's thousand at once";
  // Stops two frames short of 2.1 s; the four frames run below then end two frames past it.
  app.RunFor(2.1f - 2.0f * kFrame);
  EXPECT_EQ(Text("goldTxt"), "8000") << "the bonus is not shown before 2.1 s";
  EXPECT_EQ(app.Find("extraGoldBg")->transform.localScale.x, 0.0f);
  app.RunFor(4.0f * kFrame);
  EXPECT_EQ(Text("goldTxt"), "15000") << "and shown at 2.1 s";
  app.RunFor(2.2f);
  EXPECT_EQ(Text("giveGoldDailyPnlGoldCountTxt"), "15000") << "the panel counts it up";
  EXPECT_EQ(app.Find("extraGoldBg")->transform.localScale, (Vector3{1.0f, 1.0f, 1.0f})) << "the bonus banner";
}

TEST_F(DailyGoldClaimTest, AMissedDayCostsTheBonus) {
  for (int day = 1; day <= 7; ++day) {
    if (day > 1) app.AdvanceDeviceClock(1, day == 7 ? -3600.0 : 0.0);
    // The clock has already moved on, so day 4 passes unclaimed.
    if (day == 4) continue;
    OpenThroughTheGiftButton();
    Claim(day);
    app.RunFor(2.5f);
    Close();
  }
  EXPECT_EQ(Gold(), 1000 + 6000) << "six days paid, no bonus";
  // Longer than the bonus's 2.1 s wait, so a late banner would be seen.
  app.RunFor(2.5f);
  EXPECT_EQ(app.Find("extraGoldBg")->transform.localScale.x, 0.0f) << "no bonus banner";
}

TEST_F(DailyGoldClaimTest, AClaimForADayOutsideOneToSevenPaysNothing) {
  OpenThroughTheGiftButton();
  for (int day : {0, 8, -1}) {
    SCOPED_TRACE(day);
    ButtonControl::buttonControl->GiveGoldDailyBtnClick(day);
    // Outlasts the two-second count, so a figure that started to move would show.
    app.RunFor(2.5f);
    EXPECT_EQ(Gold(), 1000) << "day " << day << " pays nothing";
    EXPECT_EQ(Text("giveGoldDailyPnlGoldCountTxt"), "1000") << "day " << day;
  }
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(Preferences::GetInt(PrefKeys::kGiveGoldDaily[k - 1]), 0) << "day " << k;
  EXPECT_TRUE(Claimable(1)) << "today's day is still to be claimed";
}
