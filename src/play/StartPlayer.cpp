/*
 * Resets the state shared by the computer seats for a new hand and counts how many stones of a
 * hand match the indicator. StartIt remembers the indicator's number and tag, and GetCount
 * compares against them, so a count belongs to the hand for which StartIt last ran.
 */
#include "play/StartPlayer.h"

#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/NumberText.h"
#include "platform/core/Random.h"
#include "platform/services/Preferences.h"
#include "play/Player2.h"
#include "play/Player3.h"
#include "play/Player4.h"
#include "services/CatchAll.h"
#include "tiles/StoneManager.h"

void StartPlayer::Awake() { RegisterSingleton(startPlayer); }

void StartPlayer::StartIt() {
  CatchAll([this] {
    SetGameSpeed();
    orderCntP2 = 0;
    orderCntP3 = 0;
    orderCntP4 = 0;
    rndFinish = Random::Int(7, 20);
    finishP2 = false;
    finishP3 = false;
    finishP4 = false;
    // The indicator stone must already be chosen and carry a number as its name.
    auto& indicator = StoneManager::stoneManager->indicatorStone;
    name1 = NumberText::ParseInt32(indicator->name);
    tag1 = indicator->tag;
    firstPlayP2 = false;
    firstPlayP3 = false;
    firstPlayP4 = false;
    finishControl = false;
    takeAStoneP2 = 0;
    takeAStoneP3 = 0;
    takeAStoneP4 = 0;
    readyPer1 = false;
    readyPer2 = false;
    readyPer3 = false;
    readyPer4 = false;
    Player2::player2->discardedLstP2.Clear();
    Player3::player3->discardedLstP3.Clear();
    Player4::player4->discardedLstP4.Clear();
  });
}

void StartPlayer::SetGameSpeed() {
  // Any stored value other than "Fast" gives the 1.0 setting.
  CatchAll([this] { coroutineTime = Preferences::GetString(PrefKeys::kGameSpeed) == "Fast" ? 0.5f : 1.0f; });
}

int StartPlayer::GetCount(StoneList& lst, int plyr) {
  CatchAll([&] {
    auto countIn = [this](const StoneList& stones) {
      int n = 0;
      for (const auto& stone : stones) {
        // Tag and number must both match; the same number under another tag does not count.
        if (stone->tag == tag1 && NumberText::ParseInt32(stone->name) == name1) ++n;
      }
      return n;
    };
    auto& sm = *StoneManager::stoneManager;
    int n = countIn(lst);
    // The favoured seat holds its hand in the four ready-made melds.
    if (plyr == sm.winPlayer) {
      n += countIn(sm.readyPer1) + countIn(sm.readyPer2) + countIn(sm.readyPer3) + countIn(sm.readyPer4);
    }
    // Written only when the whole count is done; one broken off by an exception leaves cnt, and so
    // the result, at its previous value.
    cnt = n;
  });
  return cnt;
}
