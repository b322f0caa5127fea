#include <cstdlib>
#include <set>

#include <SDL_image.h>

#include "DesktopFixture.h"
#include "menus/PanelControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/desktop/SdlUrlOpener.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/GameScenes.h"
#include "scenes/TableLayout.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int y) {
  auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
  Uint32 p = row[x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// What a region of the picture holds: how many colours, and how many pixels of a kind.
struct RegionStats {
  std::size_t distinct = 0;
  int ivory = 0;     // a stone's face
  int backTeal = 0;  // a stone's back
  int suit = 0;      // strongly coloured ink: red, orange, blue
};

RegionStats Sample(SDL_Surface* s, SDL_FPoint centre, int halfWidth, int halfHeight) {
  RegionStats stats;
  std::set<Uint32> colours;
  for (int y = static_cast<int>(centre.y) - halfHeight; y <= static_cast<int>(centre.y) + halfHeight; ++y)
    for (int x = static_cast<int>(centre.x) - halfWidth; x <= static_cast<int>(centre.x) + halfWidth; ++x) {
      if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
      Rgb c = PixelAt(s, x, y);
      colours.insert(static_cast<Uint32>((c.r << 16) | (c.g << 8) | c.b));
      if (c.r > 215 && c.g > 205 && c.b > 170) ++stats.ivory;
      if (c.g > c.r + 25 && c.b > c.r + 15 && c.g < 170) ++stats.backTeal;
      int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
      if (hi - lo > 120) ++stats.suit;
    }
  stats.distinct = colours.size();
  return stats;
}

class DesktopSmoke : public DesktopFixture {};

TEST_F(DesktopSmoke, TableWithDealtHandIsDrawnClickedAndCaptured) {
  DesktopApp& desktop = Start(BuildGameScene);
  desktop.LoadScene(2);
  // The table opens on the bet panel; this test looks at the table behind it.
  PanelControl::panelControl->CloseBetPnl();
  DealHand();
  RunFrames(4 * 60);

  // A click through SDL's own event queue: a press and a release over a button of our own
  // on the canvas, which the engine clicks only when both reach it at that point.
  Scene& scene = *desktop.engine().ActiveScene();
  auto probe = scene.CreateObject("probeButton");
  probe->uiRect = UIRect{{700.0f, 400.0f}, {120.0f, 80.0f}};
  probe->AddComponent<Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
  int clicks = 0;
  probe->AddComponent<Button>()->onClick = [&clicks] { ++clicks; };
  RunFrames(1);
  Vector2 target{960.0f + 700.0f, 540.0f + 400.0f};
  SDL_FPoint window = desktop.ScreenToWindow(target);
  PushButton(SDL_MOUSEBUTTONDOWN, window);
  RunFrames(1);
  ASSERT_EQ(desktop.engine().Touches().Count(), 1);
  EXPECT_EQ(desktop.engine().Touches().First().phase, TouchPhase::Began);
  EXPECT_NEAR(desktop.engine().Touches().First().position.x, target.x, 2.0f);
  EXPECT_NEAR(desktop.engine().Touches().First().position.y, target.y, 2.0f);
  PushButton(SDL_MOUSEBUTTONUP, window);
  RunFrames(1);
  EXPECT_EQ(desktop.engine().Touches().First().phase, TouchPhase::Ended);
  EXPECT_EQ(clicks, 1);
  RunFrames(2);

  std::filesystem::path shot = dataDir / "table.png";
  desktop.SaveScreenshot(shot);
  EXPECT_TRUE(std::filesystem::file_size(shot) > 10000u) << "a blank picture compresses to almost nothing";
  if (const char* dir = std::getenv("OKEY_SCREENSHOT_DIR"); dir && *dir)
    desktop.SaveScreenshot(std::filesystem::path(dir) / "table.png");

  SurfacePtr picture = desktop.Capture();
  ASSERT_EQ(picture->w, 1280);
  ASSERT_EQ(picture->h, 720);
  auto toPixel = [&desktop](Vector3 world) { return desktop.WorldToWindow(world); };
  using namespace TableGeometry;
  // The human's rack: the dealt stones lie face up in its rows.
  RegionStats rack = Sample(picture.get(), toPixel({0.0f, (kTopRowY + kBottomRowY) * 0.5f, 0.0f}), 250, 40);
  // The pile in the middle: face down.
  RegionStats pile = Sample(picture.get(), toPixel(kPoolSpot), 14, 14);
  EXPECT_GT(rack.distinct, 200u);
  EXPECT_GT(rack.ivory, 1500) << "face-up stones on the rack";
  EXPECT_GT(rack.suit, 200) << "coloured numbers on the rack";
  EXPECT_GT(pile.backTeal, 100) << "face-down stones in the pile";
  EXPECT_LT(pile.ivory, rack.ivory / 4);
  // The rack's 15 stones, the pile, the indicator, the table, the rack, plates, spots and buttons.
  EXPECT_GE(desktop.Drawing().WorldObjectsDrawn(), 31);

  for (const auto& e : Debug::Errors()) ADD_FAILURE() << "error reported: " << e;
}

TEST_F(DesktopSmoke, ClosingTheWindowQuitsAndShutsDown) {
  DesktopApp& desktop = Start(BuildGameScene);
  desktop.LoadScene(2);
  RunFrames(2);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Run returns once the window asked to quit, after the quit callbacks.
  EXPECT_EQ(desktop.Run(), 0);
  EXPECT_TRUE(desktop.engine().QuitRequested());
  for (const auto& e : Debug::Errors()) ADD_FAILURE() << "error reported: " << e;
}

TEST_F(DesktopSmoke, StoresLiveInTheUsersDataFolderAndAddressesGoToTheDesktop) {
  const char* before = std::getenv("XDG_DATA_HOME");
  std::string saved = before ? before : "";
  setenv("XDG_DATA_HOME", dataDir.c_str(), 1);
  DesktopOptions o = Options(BuildGameScene);
  o.dataDir.clear();
  app = std::make_unique<DesktopApp>(o);
  if (saved.empty())
    unsetenv("XDG_DATA_HOME");
  else
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  Services& services = app->engine().GetServices();
  EXPECT_EQ(services.DataDir(), dataDir / "okey");
  EXPECT_TRUE(std::filesystem::exists(dataDir / "okey" / "prefs.sqlite"));
  EXPECT_NE(dynamic_cast<SdlUrlOpener*>(&services.GetUrlOpener()), nullptr);
}

}  // namespace
