#pragma once
#include "menus/PanelControl.h"
#include "platform/core/GameObject.h"
#include "play/FinishTheGame.h"
#include "play/StartTheGame.h"
#include "scenes/TableLayout.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

// The human of the whole-game benchmarks, headless or on the desktop: draws the pool's stone onto
// the first free slot, discards its first stone, and answers the panels that end a hand or an
// empty pool.
namespace WholeGamePlayer {

// Frames as long as the table's shortest waits allow, so a game is not mostly idle frames.
inline constexpr float kGameFrame = 0.1f;
inline constexpr int kFrameLimit = 200000;
// A favoured seat whose melds fail its one meld test never finishes that hand, and the refilled
// pool lets the hand go on for ever; past this many frames the player deals again, as the menu's
// button does.
inline constexpr int kHandFrameLimit = 2400;

inline bool Showing(const Ref<GameObject>& pnl) {
  return pnl && pnl->activeInHierarchy() && pnl->transform.localScale.x > 0.5f;
}

// One move of the player, or one frame of kGameFrame; true once the game has ended. The hand
// taps a control by name, drags between world points and steps a frame.
template <class Hand>
bool PlayOn(Hand& hand, int& handFrames) {
  PanelControl& pc = *PanelControl::panelControl;
  StartTheGame& game = *StartTheGame::startTheGame;
  StoneManager& sm = *StoneManager::stoneManager;
  ++handFrames;
  if (Showing(pc.winPnl)) {
    hand.Tap("closeWinPnlBtn");
  } else if (Showing(pc.finishPnl)) {
    handFrames = 0;
    if (!FinishTheGame::finishTheGame->continueBtn->activeSelf()) return true;
    hand.Tap("continueBtn");
  } else if (Showing(pc.continueOrNewGamePnl)) {
    hand.Tap("reDistributionBtn");
  } else if (handFrames > kHandFrameLimit) {
    handFrames = 0;
    game.gameState = false;
    game.ReDistributionAgain();
  } else if (game.order == 1 && game.gameState && !pc.openPnl) {
    const int rack = sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();
    if (rack == 14 && sm.stones.Count() > 0) {
      for (const StoneList* row : {&WayPoints::wayPoints->wpBottomList, &WayPoints::wayPoints->wpTopList})
        for (const auto& slot : *row)
          if (slot->tag == "Empty") {
            hand.Drag(sm.stones[0]->transform.position, slot->transform.position);
            return false;
          }
    } else if (rack == 15) {
      StoneList& row = sm.player1istakaTop.Count() > 0 ? sm.player1istakaTop : sm.player1istakaBottom;
      hand.Drag(row[0]->transform.position, TableGeometry::kDiscardSpot[0]);
      return false;
    }
  }
  hand.Step();
  return false;
}

}  // namespace WholeGamePlayer
