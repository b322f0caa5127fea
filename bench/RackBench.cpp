/*
 * Times Player1::StartPlayer1 on a fixed rack of 14 or 15 stones at a headless table. The scene is
 * loaded and the stones are picked once; before each timed call, with the clock stopped, tweens
 * are killed, slots reset, row lists emptied and the hand added to player1istaka again.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sequencing/Tweens.h"
#include "play/StartTheGame.h"
#include "scenes/GameScenes.h"
#include "tiles/Player1.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

namespace {

HeadlessOptions TableOptions() {
  HeadlessOptions o;
  o.seed = 17;
  o.builder = BuildGameScene;
  return o;
}

// A dealt hand of okey, runs, a set, near-runs and leftovers; the opener's adds one stone.
std::vector<Ref<GameObject>> Hand(StoneManager& sm, bool opener) {
  std::vector<Ref<GameObject>> hand = {
      sm.defaultBlue1[12], sm.defaultRed1[2],    sm.defaultRed1[3],    sm.defaultRed1[4],     sm.defaultRed1[8],
      sm.defaultRed1[10],  sm.defaultYellow1[6], sm.defaultYellow2[6], sm.defaultYellow1[10], sm.defaultBlue1[0],
      sm.defaultBlue1[6],  sm.defaultBlack1[6],  sm.defaultBlack1[11], sm.defaultBlack1[12]};
  // The argument 15 selects this stone; 14 leaves the listed rack as it is.
  if (opener) hand.push_back(sm.defaultBlack2[5]);
  return hand;
}

void BM_ArrangeHand(benchmark::State& state) {
  HeadlessApp app(TableOptions());
  app.LoadScene(2);
  auto& sm = *StoneManager::stoneManager;
  auto& wp = *WayPoints::wayPoints;
  StartTheGame::startTheGame->distributor = 4;
  const auto hand = Hand(sm, state.range(0) == 15);
  // The tag is set on the stone itself, defaultBlue1[12], so it stays in force for the iterations
  // that follow.
  hand[0]->tag = "Ok";

  for (auto _ : state) {
    state.PauseTiming();
    Tweens::KillAll();
    wp.ResetWayPoints();
    sm.player1istakaTop.Clear();
    sm.player1istakaBottom.Clear();
    // Read after ResetWayPoints: both rows start from the x of the first top slot.
    sm.topRowLeft = sm.bottomRowLeft = wp.wpTopList[0]->transform.position.x;
    sm.goEmptyCnt = 0;
    for (const auto& stone : hand) sm.player1istaka.Add(stone);
    state.ResumeTiming();

    Player1::player1->StartPlayer1();
    benchmark::DoNotOptimize(sm.player1istakaTop.Count());
  }
}
BENCHMARK(BM_ArrangeHand)->Arg(14)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
