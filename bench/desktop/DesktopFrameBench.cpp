#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "BenchDesktop.h"
#include "platform/desktop/DesktopApp.h"
#include "play/StartTheGame.h"
#include "scenes/GameScenes.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/WayPoints.h"

namespace {

// The table at 1280 x 720 in SDL's software renderer with no display, a hand dealt and its
// deal display finished.
class DealtTable {
 public:
  DealtTable() {
    dataDir = std::filesystem::temp_directory_path() / ("okey-desktop-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    app = std::make_unique<DesktopApp>(BenchDesktopOptions(dataDir, 7));
    app->LoadScene(2);
    StartTheGame::startTheGame->distributor = 4;
    WayPoints::wayPoints->ResetWayPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    start.StartIt();
    for (int i = 0; i < 4 * 60; ++i) app->Frame(1.0f / 60.0f);
  }
  ~DealtTable() {
    app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }

  std::filesystem::path dataDir;
  StoneManagerStart start;
  std::unique_ptr<DesktopApp> app;
};

// Drawing and presenting one whole picture of the table, as when something on it moves.
void BM_DrawDealtTable(benchmark::State& state) {
  DealtTable table;
  for (auto _ : state) {
    table.app->Drawing().Invalidate();
    table.app->Drawing().Draw(table.app->engine());
    SDL_RenderPresent(table.app->Renderer());
  }
}
BENCHMARK(BM_DrawDealtTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A whole frame at the table at rest: events, the game's frame, the picture found unchanged.
void BM_FrameOfDealtTable(benchmark::State& state) {
  DealtTable table;
  for (auto _ : state) table.app->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOfDealtTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
