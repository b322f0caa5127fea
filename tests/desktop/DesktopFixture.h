#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/core/Debug.h"
#include "platform/desktop/DesktopApp.h"
#include "play/StartTheGame.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/WayPoints.h"

// A desktop app with no display and no sound card: SDL's offscreen video driver, its software
// renderer and the dummy audio driver; the stores in a fresh temporary folder.
class DesktopFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  DesktopFixture() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static std::atomic<int> counter{0};
    dataDir = std::filesystem::temp_directory_path() /
              ("okey-desktop-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Debug::ClearLines();
  }

  ~DesktopFixture() override {
    app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }

  DesktopOptions Options(SceneBuilder builder, int width = 1280, int height = 720) const {
    DesktopOptions o;
    o.builder = std::move(builder);
    o.windowWidth = width;
    o.windowHeight = height;
    o.dataDir = dataDir;
    o.editorMode = true;
    o.softwareRenderer = true;
    o.vsync = false;
    o.seed = 7;
    return o;
  }

  DesktopApp& Start(SceneBuilder builder, int width = 1280, int height = 720) {
    app.reset();  // one engine at a time
    app = std::make_unique<DesktopApp>(Options(std::move(builder), width, height));
    return *app;
  }

  // A hand as the game deals one: seat 4 deals, slots and store reset, the set-up pipeline.
  void DealHand() {
    StartTheGame::startTheGame->distributor = 4;
    WayPoints::wayPoints->ResetWayPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    start.StartIt();
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) app->Frame(kFrame);
  }

  // Mouse events as SDL reports them, in window pixels.
 public:
  void PushButton(Uint32 type, SDL_FPoint window, Uint8 button = SDL_BUTTON_LEFT) const {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(window.x);
    e.button.y = static_cast<Sint32>(window.y);
    e.button.windowID = SDL_GetWindowID(app->Window());
    SDL_PushEvent(&e);
  }
  void PushMotion(SDL_FPoint window) const {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(app->Window());
    e.motion.x = static_cast<Sint32>(window.x);
    e.motion.y = static_cast<Sint32>(window.y);
    e.motion.state = SDL_BUTTON_LMASK;
    SDL_PushEvent(&e);
  }
  void PushWindowEvent(Uint8 what) const {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(app->Window());
    SDL_PushEvent(&e);
  }

 protected:
  std::filesystem::path dataDir;
  std::unique_ptr<DesktopApp> app;
  StoneManagerStart start;
};
