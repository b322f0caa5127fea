#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "BenchDesktop.h"
#include "platform/desktop/DesktopApp.h"
#include "scenes/GameScenes.h"

namespace {

// From the table's build to its first frame drawn and presented, the bet panel up: what the
// player waits for after the splash, at 1280 x 720 in SDL's software renderer with no display.
// A fresh app each time, made outside the measure, so nothing painted before helps.
void BM_TableToFirstFrame(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / ("okey-start-bench-" + std::to_string(getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    auto app = std::make_unique<DesktopApp>(BenchDesktopOptions(dataDir, 7));
    state.ResumeTiming();
    app->LoadScene(2);
    app->Frame(1.0f / 60.0f);
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}
BENCHMARK(BM_TableToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
