#include <array>
#include <string>

#include "TableFixture.h"
#include "play/FinishTheGame.h"
#include "play/GoldManager.h"
#include "play/PlayManager.h"

namespace {

using namespace PrefKeys;

class GameEnd : public TableFixture {
 protected:
  static FinishTheGame& ft() { return *FinishTheGame::finishTheGame; }
  static void SetPoints(std::array<int, 4> points) {
    for (int i = 0; i < 4; ++i) Preferences::SetInt(kPlayerRemainingNumber[i], points[i]);
  }
  static int Gold() { return Preferences::GetInt(kGoldCount); }
  static bool Showing(const Ref<GameObject>& pnl) { return pnl->transform.localScale.x > 0.5f; }
};

// The human's finish tests for the end a moment after its result panel opens; a continue
// pressed in between must not deal on.
TEST_F(GameEnd, AContinuePressedBeforeTheGameOverTestDealsNoHandOfAGameThatIsOver) {
  struct Case {
    const char* name;
    std::array<int, 4> points;
    bool dealt;
  };
  const Case cases[] = {{"a seat at 0", {9, 0, 4, 4}, false},
                        {"a seat below 0", {9, 4, -2, 4}, false},
                        {"every seat above 0", {9, 1, 4, 4}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame(1000, 100);
    game().gameState = false;
    SetPoints(c.points);
    PlayManager::playManager->winningPlayer();
    panels().OpenFinisPnl(1, sm().stones[0]);
    app.RunFor(0.25f);
    ASSERT_TRUE(ft().continueBtn->activeSelf()) << "the game end has not run yet";
    app.TapControl("continueBtn");
    app.StepFrames(1);
    EXPECT_EQ(game().distributor, c.dealt ? 1 : 4) << "the dealer moved on";
    EXPECT_EQ(game().putAmount, c.dealt ? 200 : 100) << "the pot grew";
    EXPECT_EQ(Gold(), c.dealt ? 800 : 900) << "seat 1 deals the next hand and pays its bet";
    // Back to the bet panel for the next case.
    game().OpenStartPnl();
    app.RunFor(0.3f);
  }
}

// The award is four times the stake stored when the game ends, not the one it started with;
// the game's end leaves the gold labels as they were.
TEST_F(GameEnd, TheAwardUsesTheStoredBetAndLeavesTheLabelsBehind) {
  StartGame(1000, 100);
  ASSERT_EQ(Gold(), 900);
  ASSERT_EQ(LabelText(GoldManager::goldManager->goldTxt), "900");
  Preferences::SetInt(kBetAmount, 250);
  Preferences::SetString(kName, "Me");
  SetPoints({5, 0, 3, 3});
  PlayManager::playManager->winningPlayer();
  ft().FinishIt();
  EXPECT_EQ(ft().awardWon, 1000);
  EXPECT_EQ(Gold(), 1900);
  EXPECT_EQ(LabelText(GoldManager::goldManager->goldTxt), "900") << "the labels lag the award";
  EXPECT_EQ(LabelText(GoldManager::goldManager->goldCountTxt), "900");
  EXPECT_EQ(Preferences::GetInt(kReturnTheGold), 0) << "the stake is settled";
  EXPECT_FALSE(ft().continueBtn->activeSelf());
  EXPECT_TRUE(ft().newAGameBtn->activeSelf());
  EXPECT_TRUE(PlayManager::playManager->winning.Empty());
  // The result panel's new-game control leads to the bet panel, whose count brings the labels
  // up to the stored gold.
  game().order = 2;
  panels().OpenFinisPnl(2, sm().stones[0]);
  app.RunFor(0.3f);
  app.TapControl("newAGameBtn");
  app.RunFor(2.9f);
  EXPECT_FALSE(Showing(panels().betPnl)) << "a computer seat's turn waits 3 s";
  app.RunFor(1.4f);
  EXPECT_TRUE(Showing(panels().betPnl)) << "the new-game control opens the bet panel";
  EXPECT_EQ(LabelText(GoldManager::goldManager->goldTxt), "1900");
}

// A game ended on a computer finish: the standings' leader is told by seat, the stake record
// is cleared, and what the human paid after the opening bet comes back.
TEST_F(GameEnd, AComputerFinishAtZeroPointsEndsTheGameWithAwardAndRefund) {
  Preferences::SetInt(kColorfulOk, 2);
  StartGame(1000, 100);
  game().transferred = 100;
  game().putAmount = 300;
  Preferences::SetInt(kReturnTheGold, 200);
  SetPoints({9, 2, 5, 5});
  const int games = Preferences::GetInt(kGameCount);
  // A plain finish of seat 4 costs the others 2: seat 2 reaches 0.
  Ref<GameObject> finishing = StoneForAComputerFinish();
  ft().FinishPlayer(finishing, 4);
  EXPECT_EQ(Preferences::GetInt(kPlayerRemainingNumber[1]), 0);
  EXPECT_EQ(Preferences::GetInt(kGameCount), games + 1);
  EXPECT_EQ(Preferences::GetInt(kReturnTheGold), 0);
  EXPECT_EQ(Gold(), 900 + 400 + 100) << "award 4 x 100, then transferred 100";
  EXPECT_EQ(LabelText(GoldManager::goldManager->goldTxt), "1400") << "the refund refreshes the labels";
  EXPECT_FALSE(game().gameState);
  EXPECT_TRUE(ft().newAGameBtn->activeSelf());
  ft().confettiPs->Stop();
}

}  // namespace
