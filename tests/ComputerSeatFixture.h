#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreLists.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/Preferences.h"
#include "play/Player2.h"
#include "play/Player3.h"
#include "play/Player4.h"
#include "play/StartPlayer.h"
#include "play/StartTheGame.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/WayPoints.h"

// A dealt hand on the table scene, with play about to pass to a computer seat. The hand is
// dealt through the tiles as the desktop game does, and the seats' state set directly.
class ComputerSeatFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  explicit ComputerSeatFixture(std::uint32_t seed_ = 11) : seed(seed_), app(TableOptions(seed_)) { app.LoadScene(2); }

  void TearDown() override {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }

  // Deals a hand with the given dealer and lets the deal display finish.
  void Deal(int dealer = 4, const std::string& speed = "Fast") {
    Random::InitState(seed);  // drops a script an earlier case left
    // Play stopped, so a turn an earlier case left under way ends before this hand starts.
    game().gameState = false;
    game().order = 0;
    Preferences::SetString(PrefKeys::kGameSpeed, speed);
    for (const char* key : PrefKeys::kPlayerRemainingNumber) Preferences::SetInt(key, 21);
    game().distributor = dealer;
    WayPoints::wayPoints->ResetWayPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    start.StartIt();
    app.RunFor(2.5f, kFrame);
    sp().StartIt();
  }

  // Gives the token to a seat with play allowed; the seat takes it at the next frame.
  void GiveTurn(int seat) {
    game().order = seat;
    game().gameState = true;
  }

  static StartTheGame& game() { return *StartTheGame::startTheGame; }
  static StartPlayer& sp() { return *StartPlayer::startPlayer; }
  static PanelControl& panels() { return *PanelControl::panelControl; }

  static StoneList& Rack(int seat) {
    switch (seat) {
      case 2:
        return sm().player2istaka;
      case 3:
        return sm().player3istaka;
      default:
        return sm().player4istaka;
    }
  }
  static StoneList& Pile(int seat) {
    switch (seat) {
      case 1:
        return sm().player1Discarded;
      case 2:
        return sm().player2Discarded;
      case 3:
        return sm().player3Discarded;
      default:
        return sm().player4Discarded;
    }
  }
  static StoneList& OwnDiscards(int seat) {
    switch (seat) {
      case 2:
        return Player2::player2->discardedLstP2;
      case 3:
        return Player3::player3->discardedLstP3;
      default:
        return Player4::player4->discardedLstP4;
    }
  }
  static bool& FirstPlay(int seat) {
    return seat == 2 ? sp().firstPlayP2 : seat == 3 ? sp().firstPlayP3 : sp().firstPlayP4;
  }
  static int& OrderCnt(int seat) { return seat == 2 ? sp().orderCntP2 : seat == 3 ? sp().orderCntP3 : sp().orderCntP4; }
  static int& TakeCount(int seat) {
    return seat == 2 ? sp().takeAStoneP2 : seat == 3 ? sp().takeAStoneP3 : sp().takeAStoneP4;
  }
  static bool& Finish(int seat) { return seat == 2 ? sp().finishP2 : seat == 3 ? sp().finishP3 : sp().finishP4; }
  static int Points(int seat) { return Preferences::GetInt(PrefKeys::kPlayerRemainingNumber[seat - 1]); }

  // Every list of the store a stone can be in during a hand.
  static std::vector<StoneList*> AllLists() {
    StoneManager& m = sm();
    return {&m.stones,           &m.player1istakaTop, &m.player1istakaBottom, &m.player1istaka,    &m.player2istaka,
            &m.player3istaka,    &m.player4istaka,    &m.player1Discarded,    &m.player2Discarded, &m.player3Discarded,
            &m.player4Discarded, &m.readyPer1,        &m.readyPer2,           &m.readyPer3,        &m.readyPer4};
  }

  // Takes a stone out of whatever list holds it and appends it to another.
  static void MoveTo(Ref<GameObject> stone, StoneList& to) {  // by value: it may name a list entry
    for (StoneList* lst : AllLists()) lst->Remove(stone);
    to.Add(stone);
  }

  // The first stone tagged "Ok" that is not in the favoured seat's melds.
  static Ref<GameObject> AnOkey() {
    for (StoneList* lst : AllLists()) {
      if (lst == &sm().readyPer1 || lst == &sm().readyPer2 || lst == &sm().readyPer3 || lst == &sm().readyPer4)
        continue;
      for (const auto& stone : *lst)
        if (stone->tag == "Ok") return stone;
    }
    return nullptr;
  }

  // The other copy of the indicator.
  static Ref<GameObject> IndicatorTwin() {
    for (StoneList* lst : AllLists())
      for (const auto& stone : *lst)
        if (stone != sm().indicatorStone && stone->tag == sm().indicatorStone->tag &&
            stone->name == sm().indicatorStone->name)
          return stone;
    return nullptr;
  }

  // A pool stone that is neither an okey nor the indicator's twin, moved onto a pile.
  static Ref<GameObject> PlainPoolStone(int skip = 0) {
    for (const auto& stone : sm().stones) {
      if (stone->tag == "Ok" || (stone->tag == sm().indicatorStone->tag && stone->name == sm().indicatorStone->name))
        continue;
      if (skip-- == 0) return stone;
    }
    return nullptr;
  }

  // Steps frames until the engine's scaled clock has reached at least `at`.
  void StepUntil(float at) {
    while (Time::time() + 1e-4f < at) app.Step(kFrame);
  }

  std::uint32_t seed;
  StoneManagerStart start;  // declared first: the deal it starts must not outlive it
  HeadlessApp app;
};
