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

HeadlessOptions Options() {
  HeadlessOptions o;
  o.seed = 23;
  o.builder = BuildGameScene;
  return o;
}

bool Showing(const Ref<GameObject>& pnl) {
  return pnl && pnl->activeInHierarchy() && pnl->transform.localScale.x > 0.5f;
}

// Whether the player has something to do before the next frame: a turn or a panel to answer.
bool NeedsPlayer() {
  PanelControl& pc = *PanelControl::panelControl;
  StartTheGame& game = *StartTheGame::startTheGame;
  return pc.openPnl || (game.order == 1 && game.gameState);
}

// Keeps the game going between timed frames: the human draws and discards in its turn, and the
// panels that end a hand or an empty pool are answered.
int KeepPlaying(HeadlessApp& app) {
  PanelControl& pc = *PanelControl::panelControl;
  StartTheGame& game = *StartTheGame::startTheGame;
  StoneManager& sm = *StoneManager::stoneManager;
  if (Showing(pc.winPnl)) {
    app.TapControl("closeWinPnlBtn");
  } else if (Showing(pc.finishPnl)) {
    if (FinishTheGame::finishTheGame->continueBtn->activeSelf()) {
      app.TapControl("continueBtn");
    } else {
      game.OpenStartPnl();
      app.RunFor(0.3f);
    }
  } else if (Showing(pc.continueOrNewGamePnl)) {
    app.TapControl("reDistributionBtn");
  } else if (Showing(pc.betPnl)) {
    Preferences::SetInt(PrefKeys::kGoldCount, 1000000);
    app.TapControl("betPnlPlayBtn");
  } else if (game.order == 1 && game.gameState && !pc.openPnl) {
    int rack = sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();
    if (rack == 14 && sm.stones.Count() > 0) {
      for (const StoneList* row : {&WayPoints::wayPoints->wpBottomList, &WayPoints::wayPoints->wpTopList})
        for (const auto& slot : *row)
          if (slot->tag == "Empty") {
            app.Drag(app.ScreenPointOf(sm.stones[0]->transform.position), app.ScreenPointOf(slot->transform.position),
                     3);
            return 1;
          }
    } else if (rack == 15) {
      StoneList& row = sm.player1istakaTop.Count() > 0 ? sm.player1istakaTop : sm.player1istakaBottom;
      app.Drag(app.ScreenPointOf(row[0]->transform.position), app.ScreenPointOf(TableGeometry::kDiscardSpot[0]), 3);
      return 1;
    }
  }
  return 0;
}

// One headless frame of the table while a game is played, every component running.
void BM_TableFrame(benchmark::State& state) {
  HeadlessApp app(Options());
  Preferences::SetString(PrefKeys::kGameSpeed, "Fast");
  app.LoadScene(2);
  app.RunFor(0.3f);
  app.TapControl("gameModeTG1Toggle2");
  app.StepFrames(2);
  Preferences::SetInt(PrefKeys::kGoldCount, 1000000);
  app.TapControl("betPnlPlayBtn");
  app.RunFor(1.2f);

  int moves = 0;
  for (auto _ : state) {
    // Only the frame is timed; the player's moves run with the clock stopped.
    if (NeedsPlayer()) {
      state.PauseTiming();
      moves += KeepPlaying(app);
      state.ResumeTiming();
    }
    app.Step(HeadlessApp::kFrame);
  }
  // The human's draws and discards: the game went on while it was timed.
  state.counters["moves"] = moves;
  if (!app.Errors().empty()) state.SkipWithError(app.Errors().front().c_str());
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
