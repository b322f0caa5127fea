/*
 * Times whole games at a headless table, with PlayOn from WholeGamePlayer making the human's
 * moves. HeadlessHand gives PlayOn the three operations it needs, Tap, Drag and Step, and forwards
 * them to the app. One app serves all the iterations of a run.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "menus/PrefKeys.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/Preferences.h"
#include "play/StartTheGame.h"
#include "scenes/GameScenes.h"
#include "WholeGamePlayer.h"

namespace {

using namespace WholeGamePlayer;

HeadlessOptions Options() {
  HeadlessOptions o;
  o.seed = 31;
  o.builder = BuildGameScene;
  return o;
}

// The player's moves through the harness's real controls and touches.
struct HeadlessHand {
  // A borrowed reference: the app must outlive the hand.
  HeadlessApp& app;
  void Tap(const std::string& control) { app.TapControl(control); }
  void Drag(Vector3 from, Vector3 to) { app.Drag(app.ScreenPointOf(from), app.ScreenPointOf(to), 3); }
  void Step() { app.Step(kGameFrame); }
};

// A whole game at the stored starting points, from the bet panel's play control to its end.
void BM_WholeGame(benchmark::State& state) {
  HeadlessApp app(Options());
  Preferences::SetString(PrefKeys::kGameSpeed, "Fast");
  app.LoadScene(2);
  app.RunFor(0.3f);
  app.TapControl("gameModeTG1Toggle2");
  app.StepFrames(2);
  HeadlessHand hand{app};
  int handFrames = 0;
  int frames = 0;
  int games = 0;
  for (auto _ : state) {
    Preferences::SetInt(PrefKeys::kGoldCount, 1000000);
    app.TapControl("betPnlPlayBtn");
    handFrames = 0;
    // Counts the PlayOn calls that returned false; kFrameLimit ends the loop if a game never does.
    int n = 0;
    while (!PlayOn(hand, handFrames) && n < kFrameLimit) ++n;
    frames += n;
    ++games;
    state.PauseTiming();
    // Prepares the next iteration's tap on the play control, with 0.3 s of frames for the panel,
    // outside the measure.
    StartTheGame::startTheGame->OpenStartPnl();
    app.RunFor(0.3f);
    state.ResumeTiming();
  }
  state.counters["frames/game"] = benchmark::Counter(static_cast<double>(frames) / games);
  if (!app.Errors().empty()) state.SkipWithError(app.Errors().front().c_str());
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
