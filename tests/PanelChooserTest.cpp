/*
 * Checks the bet panel, where the player picks one of three modes and then one of that mode's
 * three stakes. Opening the panel reads the stored mode and stake and presets the toggles from
 * them, while a tap goes through a toggle to its handler, which stores the choice, moves the
 * highlight and plays a click. Most tests load a scene with chosen preferences, wait 0.3 s for the
 * panel to scale in, act, and compare Shown() with the stored values. The wait matters because
 * handlers do nothing until the first opening is complete.
 */
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "platform/ui/Toggle.h"

namespace {

const char* const kHighlights[3] = {"choseBg1", "choseBg2", "choseBg3"};
const char* const kGroups[3] = {"betPnl1", "betPnl2", "betPnl3"};
const char* const kModes[3] = {"gameModeTGToggle1", "gameModeTGToggle2", "gameModeTGToggle3"};

// The mode comes first, then the row: StakeName(2, 3) is "gameModeTG2Toggle3".
std::string StakeName(int m, int k) { return "gameModeTG" + std::to_string(m) + "Toggle" + std::to_string(k); }

}  // namespace

class PanelChooserTest : public PanelFixture {
 protected:
  bool On(const std::string& toggle) { return app.Find(toggle)->GetComponent<Toggle>()->isOn(); }
  bool Active(const std::string& name) { return app.Find(name)->activeSelf(); }

  // What the panel shows: the one mode group, toggle, stake toggle and highlight that are on.
  std::string Shown() {
    std::string s;
    // Looks at all three modes and all nine stakes, not just the expected one, so a toggle or
    // group wrongly left on shows up as extra text. The highlight's height tells the row: 85 for
    // the first stake, -5 for the second and -95 for the third.
    for (int m = 1; m <= 3; ++m) {
      if (Active(kGroups[m - 1])) s += std::string(" group ") + std::to_string(m);
      if (On(kModes[m - 1])) s += std::string(" mode ") + std::to_string(m);
      for (int k = 1; k <= 3; ++k)
        if (On(StakeName(m, k))) s += " stake " + StakeName(m, k);
      if (Active(kHighlights[m - 1]))
        s += std::string(" highlight ") + std::to_string(m) + " at " +
             std::to_string(static_cast<int>(CentreOf(kHighlights[m - 1]).y));
    }
    return s;
  }
  // Counts the clicks since the start of the test, so tests with several taps compare it with an
  // earlier count.
  int ClicksPlayed() { return static_cast<int>(app.SoundsPlayedBy("betPnlClickAS").size()); }
};

TEST_F(PanelChooserTest, OpensOnTheStoredModeAndStakeAndReplacesAStakeOfAnotherMode) {
  struct Case {
    int mode, bet;
    std::string shown;
    int storedMode, storedBet;
  };
  // A stake that is not one of the shown mode's three is replaced by that mode's first, so mode 2
  // with 50 becomes 500. An unknown mode is shown as mode 1 but stays stored: 7 with 100 keeps
  // both values, since 100 is a stake of mode 1.
  const std::vector<Case> cases = {
      {1, 50, " group 1 mode 1 stake gameModeTG1Toggle1 highlight 1 at 85", 1, 50},
      {1, 250, " group 1 mode 1 stake gameModeTG1Toggle3 highlight 1 at -95", 1, 250},
      {2, 1000, " group 2 mode 2 stake gameModeTG2Toggle2 highlight 2 at -5", 2, 1000},
      {2, 50, " group 2 mode 2 stake gameModeTG2Toggle1 highlight 2 at 85", 2, 500},
      {3, 25000, " group 3 mode 3 stake gameModeTG3Toggle3 highlight 3 at -95", 3, 25000},
      {3, 2500, " group 3 mode 3 stake gameModeTG3Toggle1 highlight 3 at 85", 3, 5000},
      {1, 500, " group 1 mode 1 stake gameModeTG1Toggle1 highlight 1 at 85", 1, 50},
      {7, 100, " group 1 mode 1 stake gameModeTG1Toggle2 highlight 1 at -5", 7, 100},
      {0, 999, " group 1 mode 1 stake gameModeTG1Toggle1 highlight 1 at 85", 0, 50},
  };
  Load({{PrefKeys::kSound, 1}});
  app.RunFor(0.3f);
  for (const auto& c : cases) {
    SCOPED_TRACE("stored mode " + std::to_string(c.mode) + ", stake " + std::to_string(c.bet));
    Preferences::SetInt(PrefKeys::kGameMode, c.mode);
    Preferences::SetInt(PrefKeys::kBetAmount, c.bet);
    // Closing and opening again makes the panel read the two values just stored.
    pc().CloseBetPnl();
    app.RunFor(0.3f);
    pc().OpenBetPnl();
    app.RunFor(0.3f);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameMode), c.storedMode);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), c.storedBet);
    EXPECT_TRUE(pc().GetBetChoose());
  }
  EXPECT_EQ(ClicksPlayed(), 0) << "opening the panel plays no click";
}

// With nothing stored, opening does not only show mode 1 and stake 50, it also writes them to the
// preferences.
TEST_F(PanelChooserTest, FirstRunOpensOnEasyWithFiftyHighlightedAtTheTopRow) {
  Load({}, {});
  app.RunFor(0.3f);
  EXPECT_EQ(Shown(), " group 1 mode 1 stake gameModeTG1Toggle1 highlight 1 at 85") << "first run";
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameMode), 1);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 50);
}

TEST_F(PanelChooserTest, AStoredModeOutsideTheThreeShowsEasyAtTheFirstOpening) {
  // 500 is a stake of mode 2. As mode 4 is shown as mode 1, it does not fit there and gives way to
  // 50.
  Load({{PrefKeys::kGameMode, 4}, {PrefKeys::kBetAmount, 500}});
  app.RunFor(0.3f);
  EXPECT_EQ(Shown(), " group 1 mode 1 stake gameModeTG1Toggle1 highlight 1 at 85");
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameMode), 4) << "the stored mode is not rewritten";
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 50) << "a stake of no mode is replaced";
}

TEST_F(PanelChooserTest, HandlersDoNothingUntilTheFirstOpeningHasScaledIn) {
  Load({{PrefKeys::kGameMode, 2}, {PrefKeys::kBetAmount, 1000}, {PrefKeys::kSound, 1}});
  // One frame leaves the panel partly scaled. The two asserts make sure that the calls below
  // really come too early.
  app.StepFrames(1);
  ASSERT_GT(ScaleOf("betPnl"), 0.0f);
  ASSERT_LT(ScaleOf("betPnl"), 1.0f);
  // The handlers are called directly, and each would change the stored mode or stake if it acted.
  pc().GameModeHardToogleClick();
  pc().GameModeTG3Toggle3Click();
  pc().GameModeTG1Toggle1Click();
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameMode), 2);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 1000);
  EXPECT_EQ(Shown(), " group 2 mode 2 stake gameModeTG2Toggle2 highlight 2 at -5");
  EXPECT_EQ(ClicksPlayed(), 0) << "no click while presetting or before the panel is up";

  // Enough for the panel to finish scaling in, after which the same kind of call stores 2500.
  app.RunFor(0.25f);
  pc().GameModeTG2Toggle3Click();
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 2500) << "once scaled in, a handler acts";
}

// The group's switching off of the toggle that was on, and the mode's own presetting of its
// stakes, are not taps: every tap clicks once.
TEST_F(PanelChooserTest, EveryTapOnAModeOrAStakeClicksOnce) {
  Load({{PrefKeys::kGameMode, 1}, {PrefKeys::kBetAmount, 100}, {PrefKeys::kSound, 1}});
  app.RunFor(0.3f);
  // The list mixes mode changes, stake changes within a mode, and a return to mode 2 while its
  // stake of 500 is still stored, where the panel presets that stake by itself.
  const std::vector<std::string> taps = {"gameModeTGToggle2", StakeName(2, 3), StakeName(2, 1), "gameModeTGToggle3",
                                         "gameModeTGToggle2", StakeName(2, 2), "gameModeTGToggle1"};
  for (const auto& tap : taps) {
    const int before = ClicksPlayed();
    app.TapControl(tap);
    app.StepFrames(1);
    EXPECT_EQ(ClicksPlayed(), before + 1) << tap;
  }
  // The last tap changes only the mode, so the stake of 1000 from mode 2 stays stored.
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameMode), 1);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 1000) << "the last stake tapped";
}

// Changing the mode stores the mode but not a stake. Until a stake is tapped the old one stays
// stored, nothing is highlighted and GetBetChoose() is false.
TEST_F(PanelChooserTest, TappingAModeShowsItsStakesUnchosenAndTappingAStakeStoresIt) {
  Load({{PrefKeys::kGameMode, 1}, {PrefKeys::kBetAmount, 100}});
  app.RunFor(0.3f);
  app.TapControl("gameModeTGToggle2");
  app.StepFrames(1);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameMode), 2) << "the mode the player chose, though Easy was switched off";
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 100) << "the stake of the last mode stays stored";
  EXPECT_EQ(Shown(), " group 2 mode 2");
  EXPECT_FALSE(pc().GetBetChoose()) << "no stake chosen in the new mode";

  app.TapControl(StakeName(2, 3));
  app.StepFrames(1);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 2500);
  EXPECT_EQ(Shown(), " group 2 mode 2 stake gameModeTG2Toggle3 highlight 2 at -95");
  EXPECT_TRUE(pc().GetBetChoose());

  // The group switches 2500 off before it switches 500 on: the chosen one is what stays stored.
  app.TapControl(StakeName(2, 1));
  app.StepFrames(1);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 500);
  EXPECT_EQ(Shown(), " group 2 mode 2 stake gameModeTG2Toggle1 highlight 2 at 85");

  // Passes through mode 3 to mode 1. The stored 500 belongs to neither, so mode 1 comes up with no
  // stake chosen.
  app.TapControl("gameModeTGToggle3");
  app.StepFrames(1);
  app.TapControl("gameModeTGToggle1");
  app.StepFrames(1);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameMode), 1) << "Hard was switched off before Easy came on";
  EXPECT_EQ(Shown(), " group 1 mode 1");

  app.TapControl("gameModeTGToggle2");
  app.StepFrames(1);
  EXPECT_EQ(Shown(), " group 2 mode 2 stake gameModeTG2Toggle1 highlight 2 at 85")
      << "back on the mode of the stored stake, that stake is chosen again";
}

// Switching a stake off runs its handler too, which stores its amount but leaves nothing chosen.
// In a group the old toggle goes off before the new one comes on, so the new stake is written
// last.
TEST_F(PanelChooserTest, AStakeSwitchedOffStillStoresItsStakeAndHidesTheHighlight) {
  Load({{PrefKeys::kGameMode, 1}, {PrefKeys::kBetAmount, 50}});
  app.RunFor(0.3f);
  app.TapControl(StakeName(1, 2));
  app.StepFrames(1);
  // 7 is no stake at all, so finding 100 afterwards proves that switching the toggle off wrote it.
  Preferences::SetInt(PrefKeys::kBetAmount, 7);
  // Done directly on the toggle, so that no other stake comes on and writes its own amount
  // afterwards.
  pc().gameModeTG1Toggle2->SetIsOn(false);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 100);
  EXPECT_FALSE(Active("choseBg1"));
  EXPECT_FALSE(pc().GetBetChoose());
}

TEST_F(PanelChooserTest, TheClickSoundsOnlyWhenSoundIsOn) {
  Load();
  // Only a stored 1 turns the click on. 2 is tried to show that not every value other than 0
  // counts as on.
  for (int sound : {1, 0, 2}) {
    SCOPED_TRACE("sound " + std::to_string(sound));
    Preferences::SetInt(PrefKeys::kSound, sound);
    app.RunFor(0.3f);
    int before = ClicksPlayed();
    app.TapControl(StakeName(1, 3));
    app.StepFrames(1);
    app.TapControl("gameModeTGToggle2");
    app.StepFrames(1);
    // Going back to mode 1 brings its stakes up again, so the next round can tap the same stake.
    app.TapControl("gameModeTGToggle1");
    app.StepFrames(1);
    auto played = app.SoundsPlayedBy("betPnlClickAS");
    if (sound == 1) {
      EXPECT_GT(static_cast<int>(played.size()), before);
      // Starts after the clicks played before this round.
      for (std::size_t i = static_cast<std::size_t>(before); i < played.size(); ++i) {
        EXPECT_EQ(played[i].volume, 0.8f);
        EXPECT_EQ(played[i].clip, "click");
      }
    } else {
      EXPECT_EQ(static_cast<int>(played.size()), before) << "silent";
    }
  }
}
