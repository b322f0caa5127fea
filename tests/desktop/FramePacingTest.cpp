#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "DesktopFixture.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/GameScenes.h"

namespace {

constexpr int kFrames = 120;
// Only a hang guard: a loaded machine may run the frames slowly, never too fast.
constexpr std::chrono::minutes kHangGuard{3};

class QuitAfterFrames : public Component {
 public:
  int frames = 0;
  bool hung = false;
  void Update() override {
    if (frames == 0) first = std::chrono::steady_clock::now();
    ++frames;
    hung = std::chrono::steady_clock::now() - first > kHangGuard;
    if (frames == kFrames || hung) Application::Quit();
  }

 private:
  std::chrono::steady_clock::time_point first;
};

// SDL and Mesa unload the GL driver libraries at exit, before the leak check runs, which then
// can neither scan their memory nor name them in a report or a suppression. Keeping every
// library that is loaded now in memory lets the check see them.
void KeepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

class FramePacing : public DesktopFixture {};

// The offscreen driver presents at once, whatever vsync SDL reports: a loop that trusts the
// vsync flag runs a thousand frames a second. Checked from below only: 120 frames at 60 Hz take
// 2 s, and a busy machine can only make them take longer.
TEST_F(FramePacing, TheDealtTableRunsAtSixtyFramesInEveryRenderer) {
  struct Case {
    const char* what;
    bool software;
    const char* renderDriver;  // SDL_RENDER_DRIVER, the user's choice of renderer
    const char* wantRenderer;
  };
  const Case cases[] = {
      {"software", true, nullptr, "software"},
      {"accelerated as shipped, which draws in software where nothing is shown", false, nullptr, "software"},
      {"OpenGL that reports vsync and does not deliver it", false, "opengl", "opengl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
#ifdef __SANITIZE_ADDRESS__
    // The leak check's stop-the-world tracer crashes among the GL driver's threads; the
    // normal build runs this case.
    if (c.renderDriver) continue;
#endif
    if (c.renderDriver)
      setenv("SDL_RENDER_DRIVER", c.renderDriver, 1);
    else
      unsetenv("SDL_RENDER_DRIVER");
    DesktopOptions options = Options(BuildGameScene);
    options.softwareRenderer = c.software;
    options.vsync = true;
    app.reset();
    app = std::make_unique<DesktopApp>(options);
    unsetenv("SDL_RENDER_DRIVER");
    KeepLoadedLibraries();
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(app->Renderer(), &info), 0);
    EXPECT_EQ(std::string(info.name), c.wantRenderer);
    app->LoadScene(2);
    DealHand();
    auto counter = app->engine().ActiveScene()->CreateObject("frameCounter")->AddComponent<QuitAfterFrames>();

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(app->Run(), 0);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;

    EXPECT_FALSE(counter->hung) << counter->frames << " frames in " << wall.count() << " s";
    EXPECT_EQ(counter->frames, kFrames);
    EXPECT_GE(wall.count(), 1.6) << kFrames << " frames should take 2 s";
  }
}

}  // namespace
