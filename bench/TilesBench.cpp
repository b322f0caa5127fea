/*
 * Times three pieces of table work in a headless app: setting up a hand, testing four melds and
 * testing seven pairs. Each benchmark loads scene 2 first, because the stones and rules are
 * reached through singletons such as StoneManager and PerControl. The two rule tests build their
 * rack once and time only the checks, and report an error if a rack that should pass does not.
 */
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sequencing/CoroutineScheduler.h"
#include "platform/sequencing/TweenManager.h"
#include "play/StartTheGame.h"
#include "scenes/GameScenes.h"
#include "tiles/PerControl.h"
#include "tiles/PerControlTwin.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/WayPoints.h"

namespace {

HeadlessOptions TableOptions() {
  HeadlessOptions o;
  o.seed = 17;
  o.builder = BuildGameScene;
  return o;
}

// One hand start: slots, store reset, the whole set-up with the deal display started. The
// display's sequences and the indicator's tweens are dropped inside the timing, every hand,
// so they never pile up.
void BM_HandSetUp(benchmark::State& state) {
  HeadlessApp app(TableOptions());
  app.LoadScene(2);
  StartTheGame::startTheGame->distributor = 4;
  // Made once outside the loop, so constructing it is not part of the measure.
  StoneManagerStart start;
  for (auto _ : state) {
    WayPoints::wayPoints->ResetWayPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    start.StartIt();
    app.engine().Tweens().KillAll();
    app.engine().Coroutines().StopAll();
    benchmark::DoNotOptimize(StoneManager::stoneManager->stones.Count());
  }
}
BENCHMARK(BM_HandSetUp);

StoneManager& sm() { return *StoneManager::stoneManager; }

// A finishing rack of 14: red 3-4-5, black 9 set of four, an okey run 11-12-13-1, yellow 7 set.
struct Rack {
  // List indices are one below the stone's number: defaultRed1[2] is the red 3, and [0] is the 1
  // that follows 13.
  StoneList groups[4];
  StoneList top, bottom;
  Rack() {
    StoneManager& m = sm();
    groups[0] = {m.defaultRed1[2], m.defaultRed1[3], m.defaultRed1[4]};
    groups[1] = {m.defaultRed1[8], m.defaultYellow1[8], m.defaultBlue1[8], m.defaultBlack1[8]};
    // This stone stands in for the black 12 between 11 and 13, so it must be tagged before the
    // group is tested.
    m.defaultBlue2[5]->tag = "Ok";
    groups[2] = {m.defaultBlack2[10], m.defaultBlue2[5], m.defaultBlack2[12], m.defaultBlack2[0]};
    groups[3] = {m.defaultYellow2[6], m.defaultRed2[6], m.defaultBlack1[6]};
  }
};

void BM_MeldTestRack14(benchmark::State& state) {
  HeadlessApp app(TableOptions());
  app.LoadScene(2);
  Rack rack;
  PerControl& rules = *PerControl::perControl;
  for (auto _ : state) {
    bool all = true;
    // ControlIt stands left of &&, so all four groups are tested even after one has failed; the
    // other order would skip calls and time less work.
    for (const StoneList& group : rack.groups) all = rules.ControlIt(group) && all;
    if (!all) state.SkipWithError("the rack should pass");
    benchmark::DoNotOptimize(all);
  }
}
BENCHMARK(BM_MeldTestRack14);

void BM_PairsTestRack14(benchmark::State& state) {
  HeadlessApp app(TableOptions());
  app.LoadScene(2);
  StoneManager& m = sm();
  for (int i = 0; i < 7; ++i) {
    // Pairs 0 to 3 put 8 stones in the top row and pairs 4 to 6 put 6 in the bottom, 14 in all.
    StoneList& row = i < 4 ? m.player1istakaTop : m.player1istakaBottom;
    row.Add(m.defaultBlue1[i]);
    row.Add(m.defaultBlue2[i]);
  }
  for (auto _ : state) {
    bool pairs = PerControlTwin::perControlTwin->PerControl(1);
    if (!pairs) state.SkipWithError("seven pairs should pass");
    benchmark::DoNotOptimize(pairs);
  }
}
BENCHMARK(BM_PairsTestRack14);

}  // namespace
