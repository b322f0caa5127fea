#include <functional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "play/FinishTheGame.h"

namespace {

// The table on Android, so that low memory can pause it.
class PanelTouch : public TableFixture {
 protected:
  PanelTouch() : TableFixture(11, true) {}

  void TearDown() override {
    Time::SetTimeScale(1.0f);
    TableFixture::TearDown();
  }

  static bool Up(const Ref<GameObject>& pnl) { return pnl->transform.localScale.x > 0.5f; }
  static int Gold() { return Preferences::GetInt(PrefKeys::kGoldCount); }
  // A finger on the control's centre, whatever is drawn there.
  void TapWhereItShows(const std::string& name) {
    app.Tap(app.ScreenPointOfObject(name));
    app.StepFrames(1);
  }
  // Whether the harness finds the control tappable: topmost at its centre and in reach.
  bool Tappable(const std::string& name) {
    try {
      app.TapControl(name);
    } catch (const HarnessFailure&) {
      return false;
    }
    app.StepFrames(1);
    return true;
  }
  void MemoryLow(bool low) {
    app.SetMemoryLow(low);
    app.StepFrames(2);
  }
};

// Beside the settings panel or the low-memory pause panel, the bet panel's play control shows
// but is out of reach; on top again, it starts the game.
TEST_F(PanelTouch, ThePlayControlBesideTheSettingsOrThePausePanelStartsNothing) {
  Preferences::SetInt(PrefKeys::kGoldCount, 1000);
  ChooseStake(100);
  struct Case {
    const char* over;
    std::function<void()> open, close;
  };
  const Case cases[] = {
      {"the settings panel", [this] { app.TapControl("settingsBtn1"); },
       [this] { app.TapControl("closeSettingsPnlBtn"); }},
      {"the pause panel", [this] { MemoryLow(true); }, [this] { MemoryLow(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.over);
    c.open();
    app.RunFor(0.4f);
    EXPECT_THROW(app.TapControl("betPnlPlayBtn"), HarnessFailure);
    TapWhereItShows("betPnlPlayBtn");
    app.RunFor(0.3f);
    EXPECT_EQ(game().order, 0) << "no game started beside " << c.over;
    EXPECT_EQ(Gold(), 1000) << "nothing charged";
    EXPECT_TRUE(Up(panels().betPnl));
    c.close();
    app.RunFor(0.4f);
  }
  TapPlay();
  EXPECT_EQ(game().order, 1) << "on top again, the play control starts the game";
  EXPECT_EQ(Gold(), 900);
}

// The double control opens the offer over the win panel, the watch control the loading panel
// over the offer: each acts on top while the panels beneath wait out of reach; the menu row
// stays in reach, the table's own controls do not.
TEST_F(PanelTouch, TheDoubleThenTheWatchControlEachActOnTopOfThePanelsBeneath) {
  StartGame(1000, 100);
  Preferences::SetString(PrefKeys::kLanguage, "English");
  app.SetOnline(true);
  panels().finish = true;  // a pot win
  panels().OpenWinPnl(game().putAmount);
  app.RunFor(0.6f);

  app.TapControl("winPnlDoubleBtn");
  app.RunFor(0.3f);
  ASSERT_TRUE(Up(panels().adsPnl1)) << "the offer opens";
  EXPECT_FALSE(Tappable("closeWinPnlBtn")) << "the win panel beneath is out of reach";
  TapWhereItShows("closeWinPnlBtn");
  app.RunFor(0.3f);
  EXPECT_TRUE(Up(panels().winPnl)) << "a touch where its close control shows does not close it";
  EXPECT_TRUE(panels().finish) << "nor end the hand";
  EXPECT_FALSE(Tappable("okeyGoldBtn")) << "the table's daily gift is out of reach";
  const int sound = Preferences::GetInt(PrefKeys::kSound);
  EXPECT_TRUE(Tappable("soundBtn")) << "the menu row stays in reach";
  EXPECT_NE(Preferences::GetInt(PrefKeys::kSound), sound);

  app.TapControl("rewardedBtn1");
  app.RunFor(0.3f);
  ASSERT_TRUE(Up(panels().loadingPnl)) << "the watch control looks for an advertisement";
  EXPECT_FALSE(Tappable("closeAdsPnl1Btn")) << "the offer beneath the loading panel is out of reach";
  app.RunFor(3.0f);
  EXPECT_FALSE(Up(panels().loadingPnl));
  EXPECT_EQ(LabelText(panels().adsPnlTxt1), "No Ads found at this time!");

  app.TapControl("closeAdsPnl1Btn");
  app.RunFor(0.3f);
  app.TapControl("closeWinPnlBtn");
  app.RunFor(0.5f);
  EXPECT_FALSE(panels().finish) << "on top again, the win panel's close ends the hand";
  EXPECT_TRUE(Up(panels().finishPnl));
  EXPECT_TRUE(Tappable("continueBtn")) << "and the result panel's continue control is on top";
  RunCountUp();
  EXPECT_TRUE(game().gameState) << "the next hand is dealt";
}

// The low-memory pause panel comes above every panel, even one that opens after it, and holds
// every touch but its own try-again control, the menu row's included.
TEST_F(PanelTouch, TheMemoryPauseComesAboveTheBetWinAndSettingsPanels) {
  Preferences::SetInt(PrefKeys::kSound, 1);
  struct Case {
    const char* over;
    std::function<void()> under;
    bool underAfterPause;
  };
  auto& p = panels();
  const Case cases[] = {
      {"the bet panel", [] {}, false},
      {"the settings panel", [this] { app.TapControl("settingsBtn1"); }, false},
      {"the win panel opened during the pause's scale-in", [&p] { p.OpenWinPnl(400); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.over);
    if (!c.underAfterPause) {
      c.under();
      app.RunFor(0.6f);
    }
    MemoryLow(true);
    if (c.underAfterPause) c.under();
    app.RunFor(0.6f);
    ASSERT_EQ(Time::timeScale(), 0.0f) << "paused";
    EXPECT_FALSE(Tappable("settingsBtn1")) << "the menu row is held too";
    const int sound = Preferences::GetInt(PrefKeys::kSound);
    TapWhereItShows("soundBtn");
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kSound), sound) << "a touch on the sound button does nothing";
    const auto clicks = app.SoundsPlayedBy("ButtonControl").size();
    EXPECT_TRUE(Tappable("pausePnlPlayBtn")) << "the try-again control is on top over " << c.over;
    EXPECT_EQ(app.SoundsPlayedBy("ButtonControl").size(), clicks + 1) << "it clicks";
    EXPECT_EQ(Time::timeScale(), 0.0f) << "memory is still low";
    MemoryLow(false);
    app.RunFor(0.6f);
    if (c.underAfterPause) p.CloseWinPnl();
    if (Up(p.settingsPnl)) app.TapControl("closeSettingsPnlBtn");
    app.RunFor(0.6f);
  }
}

}  // namespace
