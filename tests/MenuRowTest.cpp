#include <array>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "play/FinishTheGame.h"
#include "play/PlayManager.h"

namespace {

using namespace PrefKeys;

constexpr const char* kMenuNewGame = "startNewGameBtn";
constexpr const char* kMenuDealAgain = "menuReDistributionAgainBtn";

class MenuRow : public TableFixture {
 protected:
  std::size_t Clicks() const { return app.SoundsPlayedBy("ButtonControl").size(); }
  static float Scale(const Ref<GameObject>& pnl) { return pnl->transform.localScale.x; }
  static int Gold() { return Preferences::GetInt(kGoldCount); }
  static std::vector<GameObject*> RackNow() {
    std::vector<GameObject*> rack;
    for (const StoneList* row : {&sm().player1istakaTop, &sm().player1istakaBottom})
      for (const auto& s : *row) rack.push_back(s.Get());
    return rack;
  }
  static std::array<int, 4> Points() {
    std::array<int, 4> points{};
    for (int i = 0; i < 4; ++i) points[static_cast<std::size_t>(i)] = Preferences::GetInt(kPlayerRemainingNumber[i]);
    return points;
  }
  // The loading panel never shows over the next second: the press only clicked.
  void ExpectOnlyAClick(std::size_t clicksBefore) {
    EXPECT_EQ(Clicks(), clicksBefore + 1) << "the press clicks";
    for (int frame = 0; frame < 60; ++frame) {
      app.Step();
      ASSERT_EQ(Scale(panels().loadingPnl), 0.0f) << "no loading panel, frame " << frame;
    }
  }
};

TEST_F(MenuRow, AtTheBetPanelNewGameAndDealAgainOnlyClick) {
  Preferences::SetInt(kSound, 1);
  for (const char* button : {kMenuNewGame, kMenuDealAgain}) {
    SCOPED_TRACE(button);
    const std::size_t clicks = Clicks();
    app.TapControl(button);
    ExpectOnlyAClick(clicks);
    app.RunFor(3.5f);
    EXPECT_EQ(game().order, 0) << "no hand was dealt";
    EXPECT_TRUE(sm().player1istakaTop.Empty() && sm().player1istakaBottom.Empty()) << "the rack is empty";
    EXPECT_GT(Scale(panels().betPnl), 0.5f) << "the bet panel stays";
  }
}

// Over the win panel of a pot won by the human, deal again must not deal the hand again: the
// panel's close would end the new hand, and a second okey finish would pay the pot again.
TEST_F(MenuRow, OverThePotWinPanelDealAgainOnlyClicksAndThePotIsPaidOnce) {
  StartGame(1000, 100);
  Preferences::SetInt(kSound, 1);
  const int pot = game().putAmount;
  Preferences::SetInt(kGoldCount, Gold() + pot);  // the okey finish paid it
  panels().finish = true;
  panels().OpenWinPnl(pot);
  app.RunFor(0.6f);
  const auto rack = RackNow();
  const int dealer = game().distributor;

  const std::size_t clicks = Clicks();
  app.TapControl(kMenuDealAgain);
  ExpectOnlyAClick(clicks);
  app.RunFor(1.0f);
  EXPECT_EQ(RackNow(), rack) << "the hand was not dealt again";
  EXPECT_EQ(game().distributor, dealer);
  EXPECT_TRUE(panels().finish) << "the win panel still ends the hand it was opened for";

  const int gold = Gold();
  app.TapControl("closeWinPnlBtn");
  app.RunFor(0.5f);
  EXPECT_EQ(game().putAmount, 0) << "the pot is emptied once paid";
  EXPECT_EQ(Gold(), gold);
  EXPECT_GT(Scale(panels().finishPnl), 0.5f) << "the result panel of that hand";
}

// A won game's end counts the award, the finished game and the statistics; deal again pressed
// over its panels deals nothing that could count them again, and the result panel's new game
// still leads to the bet panel.
TEST_F(MenuRow, AfterAWonGameDealAgainDealsNothingAndTheNewGameControlStillWorks) {
  StartGame(1000, 100);
  for (int i = 0; i < 4; ++i) Preferences::SetInt(kPlayerRemainingNumber[i], std::array{9, 2, 5, 5}[i]);
  const int games = Preferences::GetInt(kGameCount);
  const int firsts = Preferences::GetInt(kPlayerFirst[0]);
  Ref<GameObject> finishing = StoneForAComputerFinish();
  FinishTheGame::finishTheGame->FinishPlayer(finishing, 4);  // seat 2 reaches 0, seat 1 leads
  app.RunFor(0.6f);
  ASSERT_GT(Scale(panels().winPnl), 0.5f) << "the award's win panel";
  const int gold = Gold();
  ASSERT_EQ(gold, 900 + 400) << "award 4 x 100";

  app.Tap(app.ScreenPointOfObject(kMenuDealAgain));
  app.RunFor(1.0f);
  EXPECT_EQ(Scale(panels().loadingPnl), 0.0f);
  EXPECT_FALSE(game().gameState);
  EXPECT_EQ(game().distributor, 4) << "no hand of the finished game was dealt";
  app.RunFor(30.0f);
  EXPECT_EQ(Gold(), gold) << "the award counts once";
  EXPECT_EQ(Preferences::GetInt(kGameCount), games + 1) << "the game counts once";
  EXPECT_EQ(Preferences::GetInt(kPlayerFirst[0]), firsts + 1) << "the statistics count once";

  app.TapControl("closeWinPnlBtn");
  app.RunFor(0.3f);
  app.TapControl("newAGameBtn");
  app.RunFor(3.5f);
  EXPECT_GT(Scale(panels().betPnl), 0.5f) << "the result panel's new game opens the bet panel";
}

// The deal kills every running tween; the loading panel closes after it, so the new hand shows.
TEST_F(MenuRow, DealAgainFromTheMenuOrThePileEmptyPanelShowsTheNewHand) {
  struct Case {
    const char* from;
    const char* control;
    bool pileEmpty;
  };
  const Case cases[] = {{"the menu row", kMenuDealAgain, false},
                        {"the pile-empty panel", "reDistributionAgainBtn", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    StartGame(1000, 100);
    if (c.pileEmpty) {
      panels().OpenContinueOrNewGamePnl(1);
      app.RunFor(0.3f);
    }
    const int dealer = game().distributor;
    app.TapControl(c.control);
    app.RunFor(0.5f + 0.3f);
    EXPECT_NE(game().distributor, dealer) << "the hand was dealt again";
    EXPECT_EQ(Scale(panels().loadingPnl), 0.0f) << "the loading panel is gone";
    EXPECT_EQ(Scale(panels().continueOrNewGamePnl), 0.0f);
    EXPECT_FALSE(panels().openPnl);
    RunCountUp();
    EXPECT_TRUE(game().gameState);
    game().OpenStartPnl();
    app.RunFor(0.3f);
  }
}

// A press during a dealt hand's pile count-up stops play for good: the count-up's end allows
// nothing, so no computer seat plays behind the loading panel and no indicator is shown.
TEST_F(MenuRow, NewGameOrDealAgainDuringTheCountUpKeepsPlayStopped) {
  for (const char* button : {kMenuNewGame, kMenuDealAgain}) {
    SCOPED_TRACE(button);
    StartGame(1000, 100);
    app.TapControl(kMenuDealAgain);
    app.RunFor(0.6f);
    ASSERT_EQ(game().order, 2) << "dealt again: seat 2 opens";
    ASSERT_FALSE(game().gameState) << "the count-up runs";
    const auto points = Points();
    app.TapControl(button);
    for (int frame = 0; frame < 150; ++frame) {
      app.Step();
      ASSERT_FALSE(game().gameState) << "play stays stopped, frame " << frame;
    }
    EXPECT_EQ(game().order, 2) << "seat 2 never took the turn";
    EXPECT_TRUE(sm().player2Discarded.Empty());
    EXPECT_EQ(Points(), points) << "no indicator was shown";
    app.RunFor(1.0f);
    if (button == kMenuNewGame) {
      EXPECT_GT(Scale(panels().betPnl), 0.5f) << "the bet panel after the wait";
    } else {
      RunCountUp();
      EXPECT_TRUE(game().gameState) << "the hand dealt after the wait is played";
      game().OpenStartPnl();
    }
    app.RunFor(0.3f);
  }
}

}  // namespace
