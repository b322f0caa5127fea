#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "DesktopFixture.h"
#include "GameProcess.h"
#include "menus/PanelControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "platform/storage/SqliteDatabase.h"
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

  // Frames as the loop runs them, without its pacing wait, until the condition holds. The bound
  // is a hang guard: the checks wait on the cloud store's own thread, which a loaded machine
  // running the sanitizer build may keep waiting long.
  bool FramesUntil(const std::function<bool()>& condition, Clock::duration bound = std::chrono::minutes(3)) {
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

// The game as its user starts it, with the operators' rows set by the sqlite3 tool's statement:
// too old a version keeps it at the force-update screen, and the switches are stored.
TEST(DesktopStartupProcess, TheLocalStoresLowestVersionHoldsTheGameAtTheUpdateScreen) {
  if (!DeviceFacts::HostHasNetwork()) GTEST_SKIP() << "offline hosts skip the checks";
  namespace fs = std::filesystem;
  const fs::path xdg = fs::temp_directory_path() / ("okey-startup-" + std::to_string(getpid()));
  fs::remove_all(xdg);
  fs::create_directories(xdg / "okey");
  {
    SqliteDatabase cloud(xdg / "okey" / "cloud.sqlite");
    cloud.Exec("CREATE TABLE nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL, kind TEXT NOT NULL DEFAULT 'string')");
    cloud.Exec(
        "INSERT OR REPLACE INTO nodes(path, value, kind) VALUES ('checkVersion/version', '999999', 'int'), "
        "('checkAds/bannerAd', '0', 'int')");
  }
  {
    GameProcess game({xdg, {}, {}, false});
    // The switches are read once the sign-in is through, beside the version; from then on the
    // splash's 2 s would have ended and the table opened, had the version passed.
    auto stored = [&](const char* key) -> std::optional<std::string> {
      const fs::path file = xdg / "okey" / "prefs.sqlite";
      std::error_code missing;
      if (!fs::exists(file, missing)) return std::nullopt;
      try {
        SqliteDatabase prefs(file);
        auto read = prefs.Prepare("SELECT value FROM prefs WHERE key = ?1");
        read.BindText(1, key);
        if (read.Step()) return read.ColumnText(0);
      } catch (const std::exception&) {
        // The game has not made its table yet.
      }
      return std::nullopt;
    };
    const auto until = Clock::now() + std::chrono::minutes(3);
    while (game.Running() && stored("bannerAd") != "0" && Clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(stored("bannerAd"), "0") << "the remote switch is stored\n" << game.ErrorText();
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_TRUE(game.Running()) << game.ErrorText();
    EXPECT_FALSE(stored("goldCount")) << "the table never opened, so it wrote no first-run gold";
    game.Terminate();
    EXPECT_TRUE(game.WaitExit(std::chrono::minutes(3)));
  }
  std::error_code ignored;
  fs::remove_all(xdg, ignored);
}

}  // namespace
