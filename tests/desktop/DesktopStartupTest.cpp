#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "DesktopFixture.h"
#include "menus/PanelControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameScenes.h"
#include "scenes/TablePanelsLayout.h"
#include "services/FirebaseDeviceControl.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class DesktopStartup : public DesktopFixture {
 protected:
  ~DesktopStartup() override {
    FirebaseDeviceControl::deviceName1.reset();
    FirebaseDeviceControl::deviceModel1.reset();
    FirebaseDeviceControl::appv = 0;
    FirebaseDeviceControl::authOk = false;
  }

  int Scene() { return app->engine().ActiveSceneIndex(); }

  // Frames as the loop runs them, without its pacing wait, until the condition holds.
  bool FramesUntil(const std::function<bool()>& condition, Clock::duration bound = std::chrono::seconds(20)) {
    const auto until = Clock::now() + bound;
    while (!condition()) {
      if (Clock::now() > until) return false;
      app->Frame(kFrame);
    }
    return true;
  }

  // The bet panel's play control is drawn and takes a press at its centre.
  bool TableInteractive() {
    if (Scene() != 2 || !PanelControl::panelControl) return false;
    auto play = app->engine().ActiveScene()->FindByName(TablePanelsNames::kBetPlayBtn);
    Vector2 centre, size;
    if (!play || !Canvas::CanvasRect(*play, centre, size) || size.x < 1.0f) return false;
    GameObject* top =
        Canvas::TopmostAt(app->engine().ActiveScene(), app->engine().PersistentScene(), Canvas::CanvasToScreen(centre));
    return top == play.Get() && PanelControl::panelControl->betPnl->transform.localScale.x == 1.0f;
  }
};

// From a new engine to the first frame at which the table takes the player's press: the checks
// against the local cloud store, the splash and the table's creation. The splash's 2 s are its own
// animation and are left out of the figure.
TEST_F(DesktopStartup, AColdStartReachesAnInteractiveTable) {
  const auto start = Clock::now();
  DesktopApp& game = Start(BuildGameScene);
  game.engine().GetServices().GetDeviceFacts().SetReachability([] { return true; });
  game.LoadScene(0);
  ASSERT_TRUE(FramesUntil([&] { return Scene() == 1; })) << "the checks pass against the local store";
  const auto splashStart = Clock::now();
  auto icon = app->engine().ActiveScene()->FindByName("icon1");
  ASSERT_TRUE(icon);
  ASSERT_TRUE(FramesUntil([&] { return Scene() != 1 || icon->transform.localScale.x == 4.0f; }));
  const auto splashEnd = Clock::now();
  ASSERT_TRUE(FramesUntil([&] { return TableInteractive(); })) << "the bet panel takes a press";
  const auto interactive = Clock::now();

  EXPECT_TRUE(FirebaseDeviceControl::deviceName1.has_value());
  const double checks = Ms(splashStart - start);
  const double table = Ms(interactive - splashEnd);
  const double total = checks + table;
  std::printf(
      "start-up work: %.1f ms (to the splash %.1f ms, splash end to an interactive table %.1f ms; "
      "the splash's own 2 s and %.1f ms of its frames left out); target under 300 ms\n",
      total, checks, table, Ms(splashEnd - splashStart));
  RecordProperty("startupWorkMs", std::to_string(total));
}

// Offline the checks are skipped: straight to the splash and on to the table.
TEST_F(DesktopStartup, AnOfflineStartStillReachesTheTable) {
  DesktopApp& game = Start(BuildGameScene);
  game.engine().GetServices().GetDeviceFacts().SetReachability([] { return false; });
  game.engine().GetServices().GetCloud().SetOffline(true);
  game.LoadScene(0);
  game.Frame(kFrame);
  EXPECT_EQ(Scene(), 1);
  ASSERT_TRUE(FramesUntil([&] { return TableInteractive(); }));
  EXPECT_FALSE(FirebaseDeviceControl::deviceName1.has_value());
}

}  // namespace
