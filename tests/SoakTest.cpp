#include <cstdio>
#include <string>

#include "TableFixture.h"
#include "platform/sequencing/Tweens.h"
#include "play/FinishTheGame.h"
#include "scenes/TableLayout.h"

namespace {

using namespace PrefKeys;

// Large frames keep 200 hands quick; every wait and tween of the table is a few of them long.
constexpr float kSoakFrame = 0.1f;
constexpr int kHands = 200;
// A hand whose favoured seat cannot finish runs until the pool is refilled again and again;
// past this the scripted player deals again, as the menu's button does.
constexpr float kHandLimitSeconds = 240.0f;
constexpr int kFrameLimit = 400000;

bool Showing(const Ref<GameObject>& pnl) {
  return pnl && pnl->activeInHierarchy() && pnl->transform.localScale.x > 0.5f;
}

class Soak : public TableFixture {
 protected:
  Soak() : TableFixture(29) {}

  // One frame, then the invariants; the first broken one ends the run with its frame.
  bool Frame() {
    app.Step(kSoakFrame);
    ++frames;
    handSeconds += kSoakFrame;
    std::string homes = StoneHomes();
    if (!homes.empty()) {
      fault = "frame " + std::to_string(frames) + ", hand " + std::to_string(hands) + ": " + homes;
      return false;
    }
    if (!touching && !RackMoving()) {
      std::string slots = SlotFaults();
      if (!slots.empty()) {
        fault = "frame " + std::to_string(frames) + ", hand " + std::to_string(hands) + ": " + slots;
        return false;
      }
    }
    if (!app.Errors().empty()) {
      fault = "frame " + std::to_string(frames) + ": " + app.Errors().front();
      return false;
    }
    return true;
  }

  // A stone sliding into place does not lie on its slot yet.
  static bool RackMoving() {
    for (const StoneList* row : {&sm().player1istakaTop, &sm().player1istakaBottom})
      for (const auto& stone : *row)
        if (Tweens::IsTweening(stone)) return true;
    return false;
  }

  // A drag through the touch path, checked frame by frame.
  bool DragStone(Vector3 from, Vector3 to) {
    touching = true;
    app.TouchBegan(app.ScreenPointOf(from));
    if (!Frame()) return false;
    for (int i = 1; i <= 3; ++i) {
      Vector3 at = from + (to - from) * (static_cast<float>(i) / 3.0f);
      app.TouchMoved(app.ScreenPointOf(at));
      if (!Frame()) return false;
    }
    app.TouchEnded(app.ScreenPointOf(to));
    touching = false;
    return Frame();
  }

  // A control pressed once, then frames until its panel has gone.
  bool TapAndWait(const char* control, const Ref<GameObject>& pnl) {
    app.TapControl(control);
    for (int i = 0; i < 20; ++i) {
      if (!Frame()) return false;
      if (!Showing(pnl)) return true;
    }
    fault = std::string(control) + " left its panel up";
    return false;
  }

  static int RackCount() { return sm().player1istakaTop.Count() + sm().player1istakaBottom.Count(); }

  // Draw from the pool onto a free slot, or discard the first stone of the rack.
  bool HumanTurn() {
    if (RackCount() == 14) {
      if (sm().stones.Count() == 0) return Frame();
      Ref<GameObject> slot;
      for (const StoneList* row : {&WayPoints::wayPoints->wpBottomList, &WayPoints::wayPoints->wpTopList})
        for (const auto& s : *row)
          if (!slot && s->tag == "Empty") slot = s;
      if (!slot) return Frame();
      return DragStone(sm().stones[0]->transform.position, slot->transform.position);
    }
    StoneList& row = sm().player1istakaTop.Count() > 0 ? sm().player1istakaTop : sm().player1istakaBottom;
    Ref<GameObject> stone = row[0];
    if (!DragStone(stone->transform.position, TableGeometry::kDiscardSpot[0])) return false;
    if (sm().player1Discarded.Contains(stone)) ++discards;
    return true;
  }

  bool NewGame() {
    Preferences::SetInt(kGoldCount, 1000000);
    handSeconds = 0.0f;
    ++games;
    return TapAndWait("betPnlPlayBtn", panels().betPnl);
  }

  // What the player does this frame: answer the panel that is up, or play its turn.
  bool Act() {
    PanelControl& pc = panels();
    FinishTheGame& finish = *FinishTheGame::finishTheGame;
    if (Showing(pc.adsPnl1)) {
      return TapAndWait("closeAdsPnl1Btn", pc.adsPnl1);
    }
    if (Showing(pc.winPnl)) {
      return TapAndWait("closeWinPnlBtn", pc.winPnl);
    }
    if (Showing(pc.finishPnl)) {
      ++hands;
      handSeconds = 0.0f;
      if (finish.continueBtn->activeSelf()) {
        return TapAndWait("continueBtn", pc.finishPnl);
      }
      // The game is over: a new one from the bet panel, as the menu's new-game button leads.
      game().OpenStartPnl();
      for (int i = 0; i < 4; ++i)
        if (!Frame()) return false;
      return NewGame();
    }
    if (Showing(pc.continueOrNewGamePnl)) {
      ++refills;
      return TapAndWait("reDistributionBtn", pc.continueOrNewGamePnl);
    }
    if (Showing(pc.betPnl)) return NewGame();
    if (Showing(pc.giveUsRatePnl)) {
      pc.CloseGiveUsRatePnl();
      return Frame();
    }
    if (Showing(pc.otherOurGamesPnl)) {
      pc.CloseOtherOurGamesPnl();
      return Frame();
    }
    if (handSeconds > kHandLimitSeconds) {
      ++dealtAgain;
      handSeconds = 0.0f;
      game().gameState = false;
      game().ReDistributionAgain();
      return Frame();
    }
    if (game().order == 1 && game().gameState && !pc.openPnl) return HumanTurn();
    return Frame();
  }

  int frames = 0;
  int hands = 0;
  int games = 0;
  int refills = 0;
  int dealtAgain = 0;
  int discards = 0;
  float handSeconds = 0.0f;
  bool touching = false;
  std::string fault;
};

TEST_F(Soak, TwoHundredHandsKeepEveryStoneInOneListAndEverySlotTagTrue) {
  Preferences::SetString(kGameSpeed, "Fast");
  Preferences::SetInt(kNumberOfStarts, 9);  // games end now and then, so new games are played too
  ChooseStake(100);
  while (hands < kHands && frames < kFrameLimit)
    if (!Act()) break;
  EXPECT_EQ(fault, "");
  EXPECT_GE(hands, kHands) << "hands finished in " << frames << " frames";
  EXPECT_GT(games, 1) << "a game ended and a new one was started";
  EXPECT_GT(discards, kHands * 3) << "the scripted human drew and discarded in its turns";
  RecordProperty("hands", hands);
  RecordProperty("games", games);
  RecordProperty("refills", refills);
  RecordProperty("dealtAgain", dealtAgain);
  std::printf("soak: %d hands, %d games, %d refills, %d dealt again, %d human discards, %d frames\n", hands, games,
              refills, dealtAgain, discards, frames);
}

}  // namespace
