#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/Engine.h"

// How the desktop app starts. The shipped game takes the defaults.
struct DesktopOptions {
  SceneBuilder builder;
  int windowWidth = 1280;
  int windowHeight = 720;
  // The engine's screen, which is also the renderer's logical size: 16:9, landscape.
  int screenWidth = 1920;
  int screenHeight = 1080;
  std::string title = "Okey";
  // Empty: the user's data folder ($XDG_DATA_HOME/okey, else ~/.local/share/okey).
  std::filesystem::path dataDir;
  bool editorMode = false;
  // Tests and benchmarks: SDL's software renderer, the same pixels on every machine.
  bool softwareRenderer = false;
  bool vsync = true;
  bool hiddenWindow = false;
  // 0: seeded from the clock.
  std::uint32_t seed = 0;
};
