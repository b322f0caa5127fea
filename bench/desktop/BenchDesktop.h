#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/desktop/DesktopApp.h"
#include "scenes/GameScenes.h"

// The desktop game as the benchmarks run it: SDL's software renderer in a 1280 x 720 window,
// no display and no sound card unless the caller's environment names them.
inline DesktopOptions BenchDesktopOptions(const std::filesystem::path& dataDir, std::uint32_t seed) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  DesktopOptions o;
  o.builder = BuildGameScene;
  o.dataDir = dataDir;
  o.softwareRenderer = true;
  o.vsync = false;
  o.editorMode = true;
  o.seed = seed;
  return o;
}
