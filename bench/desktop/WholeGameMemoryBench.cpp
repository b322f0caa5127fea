/*
 * Plays one whole game on the desktop app and reports the process's memory at the bet panel, after
 * the game and at its peak. DesktopPlayer turns the taps, drags and steps asked for by PlayOn into
 * queued touches and frames. The memory figures come from Linux's /proc/self/status.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "BenchDesktop.h"
#include "../WholeGamePlayer.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/world/Camera.h"
#include "scenes/GameScenes.h"

namespace {

using namespace WholeGamePlayer;

double ResidentMegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024.0;
  return 0.0;
}

class DesktopPlayer {
 public:
  explicit DesktopPlayer(DesktopApp& app_) : app(app_) {}

  void Touch(TouchPhase phase, Vector2 at) {
    // Each touch gets a frame of its own, so the game sees a press and its release in separate
    // frames.
    app.engine().Touches().Queue({phase, at});
    app.Frame(kGameFrame);
  }
  void Tap(const std::string& control) {
    Vector2 min, max;
    Canvas::ScreenRect(*app.engine().ActiveScene()->FindByName(control), min, max);
    // The middle of the control's screen rectangle.
    Vector2 at{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
  }
  void Drag(Vector3 from, Vector3 to) {
    auto screen = [](Vector3 world) {
      Vector3 s = Camera::main()->WorldToScreenPoint(world);
      return Vector2{s.x, s.y};
    };
    Touch(TouchPhase::Began, screen(from));
    // Three moves between press and release: a 300-unit drag passes 102 and 201 before reaching
    // 300, and the whole drag takes five frames.
    for (float t : {0.34f, 0.67f, 1.0f}) Touch(TouchPhase::Moved, screen(from + (to - from) * t));
    Touch(TouchPhase::Ended, screen(to));
  }
  void Step() { app.Frame(kGameFrame); }

  DesktopApp& app;
  int handFrames = 0;
};

// What the desktop game holds after a whole game, drawn in SDL's software renderer at
// 1280 x 720 with no display: a player who draws from the pool and discards their first stone.
void BM_DesktopWholeGameMemory(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / ("okey-game-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dataDir);
  auto app = std::make_unique<DesktopApp>(BenchDesktopOptions(dataDir, 31));
  Preferences::SetString(PrefKeys::kGameSpeed, "Fast");
  app->LoadScene(2);
  for (int i = 0; i < 3; ++i) app->Frame(kGameFrame);
  DesktopPlayer player(*app);
  // Taken after three frames, as the baseline for the later figures.
  const double atBetPanel = ResidentMegabytes("VmRSS");
  int frames = 0;
  for (auto _ : state) {
    Preferences::SetInt(PrefKeys::kGoldCount, 1000000);
    player.Tap("betPnlPlayBtn");
    player.handFrames = 0;
    int n = 0;
    while (!PlayOn(player, player.handFrames) && n < kFrameLimit) ++n;
    frames += n;
  }
  state.counters["frames"] = frames;
  state.counters["MB_at_bet_panel"] = atBetPanel;
  state.counters["MB_after_game"] = ResidentMegabytes("VmRSS");
  // VmHWM is the highest resident size of the process so far, so it also covers the start-up.
  state.counters["MB_peak"] = ResidentMegabytes("VmHWM");
  // The app goes before its data directory is removed.
  app.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}
// One iteration, because the loop has no step that brings the bet panel back for a second game.
BENCHMARK(BM_DesktopWholeGameMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
