#include <benchmark/benchmark.h>

#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/Preferences.h"
#include "play/FinishTheGame.h"
#include "play/StartTheGame.h"
#include "scenes/GameScenes.h"
#include "scenes/TableLayout.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

namespace {

// Frames as long as the table's shortest waits allow, so a game is not mostly idle frames.
constexpr float kGameFrame = 0.1f;
constexpr int kFrameLimit = 200000;
// A favoured seat whose melds fail its one meld test never finishes that hand, and the refilled
// pool lets the hand go on for ever; past this many frames the player deals again, as the menu's
// button does.
constexpr int kHandFrameLimit = 2400;
int handFrames = 0;

HeadlessOptions Options() {
  HeadlessOptions o;
  o.seed = 31;
  o.builder = BuildGameScene;
  return o;
}

bool Showing(const Ref<GameObject>& pnl) {
  return pnl && pnl->activeInHierarchy() && pnl->transform.localScale.x > 0.5f;
}

// The human draws the pool's stone onto the first free slot and discards its first stone; the
// panels that end a hand or an empty pool are answered. True once the game has ended.
bool PlayOn(HeadlessApp& app) {
  PanelControl& pc = *PanelControl::panelControl;
  StartTheGame& game = *StartTheGame::startTheGame;
  StoneManager& sm = *StoneManager::stoneManager;
  ++handFrames;
  if (Showing(pc.winPnl)) {
    app.TapControl("closeWinPnlBtn");
  } else if (Showing(pc.finishPnl)) {
    handFrames = 0;
    if (!FinishTheGame::finishTheGame->continueBtn->activeSelf()) return true;
    app.TapControl("continueBtn");
  } else if (Showing(pc.continueOrNewGamePnl)) {
    app.TapControl("reDistributionBtn");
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
            app.Drag(app.ScreenPointOf(sm.stones[0]->transform.position), app.ScreenPointOf(slot->transform.position),
                     3);
            return false;
          }
    } else if (rack == 15) {
      StoneList& row = sm.player1istakaTop.Count() > 0 ? sm.player1istakaTop : sm.player1istakaBottom;
      app.Drag(app.ScreenPointOf(row[0]->transform.position), app.ScreenPointOf(TableGeometry::kDiscardSpot[0]), 3);
      return false;
    }
  }
  app.Step(kGameFrame);
  return false;
}

// A whole game at the stored starting points, from the bet panel's play control to its end.
void BM_WholeGame(benchmark::State& state) {
  HeadlessApp app(Options());
  Preferences::SetString(PrefKeys::kGameSpeed, "Fast");
  app.LoadScene(2);
  app.RunFor(0.3f);
  app.TapControl("gameModeTG1Toggle2");
  app.StepFrames(2);
  int frames = 0;
  int games = 0;
  for (auto _ : state) {
    Preferences::SetInt(PrefKeys::kGoldCount, 1000000);
    app.TapControl("betPnlPlayBtn");
    handFrames = 0;
    int n = 0;
    while (!PlayOn(app) && n < kFrameLimit) ++n;
    frames += n;
    ++games;
    state.PauseTiming();
    StartTheGame::startTheGame->OpenStartPnl();
    app.RunFor(0.3f);
    state.ResumeTiming();
  }
  state.counters["frames/game"] = benchmark::Counter(static_cast<double>(frames) / games);
  if (!app.Errors().empty()) state.SkipWithError(app.Errors().front().c_str());
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
