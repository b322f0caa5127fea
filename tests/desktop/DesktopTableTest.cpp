/*
 * Plays one hand at the table through queued SDL mouse events and judges it twice, by the game's
 * own state and by the pixels of captured pictures. The single test is one continuous story of
 * stake, start, discard, the other seats' turns and a draw, so each stage needs the state the
 * stage before it left. Events take effect when frames are run, which is why the mouse helpers mix
 * pushing events with running frames. The colour checks count matching pixels in a small rectangle
 * against loose thresholds, so no stored picture is compared.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "DesktopFixture.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameScenes.h"
#include "scenes/TableLayout.h"
#include "tiles/StoneManager.h"

namespace {

struct Rgb {
  int r, g, b;
};

// Reads a pixel as one 32-bit value with red in bits 16 to 23, so 0xFF06FF00 gives (6, 255, 0).
// The row is found in bytes, since pitch may include padding. There is no bounds check here;
// Sample skips outside points before calling.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
  auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
  Uint32 p = row[x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// What a region of the picture holds.
struct Region {
  int pixels = 0;
  int tableGreen = 0;   // the cloth: dark green
  int plateGreen = 0;   // the first place's plate: (6, 255, 0)
  int ivory = 0;        // a stone's face
  int white = 0;        // label text
  int yellow = 0;       // the chosen stake's amber highlight
  int brightGreen = 0;  // the play control
};

// Both ends of each range are included, so half sizes of 40 and 30 cover 81 x 61 = 4941 pixels.
Region Sample(SDL_Surface* s, SDL_FPoint centre, int halfWidth, int halfHeight) {
  Region out;
  for (int y = static_cast<int>(centre.y) - halfHeight; y <= static_cast<int>(centre.y) + halfHeight; ++y)
    for (int x = static_cast<int>(centre.x) - halfWidth; x <= static_cast<int>(centre.x) + halfWidth; ++x) {
      // Points off the surface are left out of the pixel total too, which keeps ratios such as
      // pixels / 2 right at the picture's edge.
      if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
      Rgb c = PixelAt(s, x, y);
      ++out.pixels;
      // The classes overlap, so their counts must not be added up: (6, 255, 0) counts as
      // plateGreen and brightGreen, and (240, 240, 240) as ivory and white.
      if (c.g > c.r + 40 && c.g > c.b + 20 && c.g < 140) ++out.tableGreen;
      if (c.g > 220 && c.r < 60 && c.b < 60) ++out.plateGreen;
      if (c.r > 215 && c.g > 205 && c.b > 170 && c.b < 245) ++out.ivory;
      if (c.r > 235 && c.g > 235 && c.b > 235) ++out.white;
      if (c.r > 150 && c.g > 80 && c.g < 150 && c.b < 50) ++out.yellow;
      if (c.g > 120 && c.g > c.r + 50 && c.g > c.b + 30) ++out.brightGreen;
    }
  return out;
}

class DesktopTable : public DesktopFixture {
 protected:
  // The window point of a UI element's centre.
  SDL_FPoint ControlPoint(const std::string& name) {
    auto element = app->engine().ActiveScene()->FindByName(name);
    Vector2 centre, size;
    EXPECT_TRUE(Canvas::CanvasRect(*element, centre, size)) << name;
    return app->ScreenToWindow(Canvas::CanvasToScreen(centre));
  }

  // Press and release fall in different frames, so the press is handled before the release
  // arrives.
  void Click(SDL_FPoint at) {
    PushMotion(at);
    PushButton(SDL_MOUSEBUTTONDOWN, at);
    RunFrames(1);
    PushButton(SDL_MOUSEBUTTONUP, at);
    RunFrames(2);
  }

  // Press on one world point, move over some frames, release on another: SDL's own events.
  void DragWorld(Vector3 from, Vector3 to) {
    // Both ends are turned into window points before the press, so nothing that moves during the
    // drag can shift the target.
    SDL_FPoint a = app->WorldToWindow(from), b = app->WorldToWindow(to);
    PushMotion(a);
    PushButton(SDL_MOUSEBUTTONDOWN, a);
    RunFrames(1);
    // Six even steps: i = 3 is halfway, and i = 6 gives t = 1, so the pointer is already at the
    // target when the button is released.
    for (int i = 1; i <= 6; ++i) {
      float t = static_cast<float>(i) / 6.0f;
      PushMotion({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      RunFrames(1);
    }
    PushButton(SDL_MOUSEBUTTONUP, b);
    RunFrames(20);
  }

  // Does nothing unless the environment variable names a folder; the checks don't depend on the
  // files.
  void Save(const char* file) {
    if (const char* dir = std::getenv("OKEY_SCREENSHOT_DIR"); dir && *dir)
      app->SaveScreenshot(std::filesystem::path(dir) / file);
  }

  // Counts both rows, so the total doesn't depend on how the stones are split between them.
  static int HumanRack() {
    auto& sm = *StoneManager::stoneManager;
    return sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();
  }
};

TEST_F(DesktopTable, BetPanelThenAHumanTurnWithADiscardAndADrawByTheMouse) {
  DesktopApp& desktop = Start(BuildGameScene);
  Preferences::SetString(PrefKeys::kGameSpeed, "Fast");
  desktop.LoadScene(2);
  RunFrames(30);

  // The bet panel covers the middle of the table; the cloth still shows at the edge.
  SurfacePtr bet = desktop.Capture();
  Save("bet-panel.png");
  SDL_FPoint play = ControlPoint("betPnlPlayBtn");
  Region middle = Sample(bet.get(), {640.0f, 360.0f}, 40, 30);
  EXPECT_LT(middle.tableGreen, middle.pixels / 10) << "the bet panel over the table's middle";
  // The sample spans 17 x 17 = 289 pixels, of which more than 144 must be cloth.
  Region corner = Sample(bet.get(), {12.0f, 708.0f}, 8, 8);
  EXPECT_GT(corner.tableGreen, corner.pixels / 2) << "the cloth at the corner";
  Region playButton = Sample(bet.get(), play, 20, 10);
  EXPECT_GT(playButton.brightGreen, playButton.pixels / 2) << "the play control is drawn";
  // The stored stake's row is highlighted; a click on 100 moves the highlight there.
  SDL_FPoint stake50 = ControlPoint("gameModeTG1Toggle1"), stake100 = ControlPoint("gameModeTG1Toggle2");
  EXPECT_GT(Sample(bet.get(), stake50, 30, 6).yellow, 100) << "stake 50 highlighted";
  EXPECT_LT(Sample(bet.get(), stake100, 30, 6).yellow, 10);

  // A known balance that covers the stake makes the later check exact: 1000 - 100 = 900.
  Preferences::SetInt(PrefKeys::kGoldCount, 1000);
  Click(stake100);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), 100);
  RunFrames(20);
  SurfacePtr chosen = desktop.Capture();
  EXPECT_GT(Sample(chosen.get(), stake100, 30, 6).yellow, 100) << "stake 100 highlighted";
  EXPECT_LT(Sample(chosen.get(), stake50, 30, 6).yellow, 10);
  Click(play);
  // Asserted, not just expected, because everything after this needs a started game.
  ASSERT_EQ(StartTheGame::startTheGame->order, 1) << "the play control started the game";
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), 900);
  RunFrames(90);  // the deal and the pile count-up
  ASSERT_TRUE(StartTheGame::startTheGame->gameState);
  ASSERT_FALSE(PanelControl::panelControl->openPnl);

  // The table in the human's turn.
  SurfacePtr table = desktop.Capture();
  Save("human-turn.png");
  using namespace TableGeometry;
  for (int seat = 0; seat < 4; ++seat) {
    // The score is drawn over the same centre, so its digits hide part of the plate; a third of
    // the 49 x 9 sample is enough.
    Region plate = Sample(table.get(), desktop.WorldToWindow(kScorePlate[seat]), 24, 4);
    EXPECT_GT(plate.plateGreen, plate.pixels / 3) << "seat " << seat + 1 << "'s score plate in the first colour";
    Region score = Sample(table.get(), desktop.WorldToWindow(kScorePlate[seat]), 12, 9);
    EXPECT_GT(score.white, 4) << "seat " << seat + 1 << "'s points in white";
    // Checks merely that something other than cloth covers the spot, whatever the avatar's picture
    // is.
    Region avatar = Sample(table.get(), desktop.WorldToWindow(kAvatar[seat]), 14, 14);
    EXPECT_LT(avatar.tableGreen, avatar.pixels / 2) << "seat " << seat + 1 << "'s avatar";
    Region name = Sample(table.get(), desktop.WorldToWindow(kNamePlate[seat]), 40, 8);
    EXPECT_GT(name.white, 10) << "seat " << seat + 1 << "'s name";
  }
  // Centred between the two rows so that one sample reaches into both, however the stones are
  // shared out.
  Region rack = Sample(table.get(), desktop.WorldToWindow({0.0f, (kTopRowY + kBottomRowY) * 0.5f, 0.0f}), 250, 40);
  EXPECT_GT(rack.ivory, 1500) << "the human's stones face up on the rack";
  Region counter = Sample(table.get(), desktop.WorldToWindow(kStonesCountSpot), 14, 9);
  EXPECT_GT(counter.white, 4) << "the pile counter";

  // The opener discards its first stone, by the mouse, onto its own pile.
  auto& sm = *StoneManager::stoneManager;
  ASSERT_EQ(HumanRack(), 15);
  // The top row may be empty, so the bottom row is the fallback. The reference is kept because the
  // stone must be found again after it leaves the rack.
  Ref<GameObject> discard = sm.player1istakaTop.Count() > 0 ? sm.player1istakaTop[0] : sm.player1istakaBottom[0];
  DragWorld(discard->transform.position, kDiscardSpot[0]);
  EXPECT_TRUE(sm.player1Discarded.Contains(discard)) << "the discard reached the human's pile";
  EXPECT_EQ(HumanRack(), 14);
  EXPECT_NE(StartTheGame::startTheGame->order, 1) << "the token went on to the seats";

  // The three seats play at the fast speed; then the human draws the raised pool stone.
  for (int i = 0; i < 60 * 12 && !(StartTheGame::startTheGame->order == 1 && StartTheGame::startTheGame->gameState);
       ++i)
    RunFrames(1);
  ASSERT_EQ(StartTheGame::startTheGame->order, 1) << "the seats handed the turn back";
  RunFrames(15);
  // Taken before the drag, so that the same stone can be looked for on the rack afterwards.
  Ref<GameObject> drawn = sm.stones[0];
  Ref<GameObject> slot;
  // The !slot test keeps the first empty slot, as later matches no longer assign.
  for (const auto& s : WayPoints::wayPoints->wpBottomList)
    if (!slot && s->tag == "Empty") slot = s;
  ASSERT_TRUE(slot);
  DragWorld(drawn->transform.position, slot->transform.position);
  EXPECT_EQ(HumanRack(), 15) << "the draw was accepted";
  EXPECT_TRUE(sm.player1istakaBottom.Contains(drawn)) << "the pool's raised stone is on the bottom row";
  // Near-exact equality shows that the stone was placed on the slot's own position, not left
  // wherever the pointer let go.
  EXPECT_FLOAT_EQ(drawn->transform.position.x, slot->transform.position.x);
  Save("after-draw.png");
  SurfacePtr after = desktop.Capture();
  Region onSlot = Sample(after.get(), desktop.WorldToWindow(slot->transform.position), 8, 12);
  EXPECT_GT(onSlot.ivory, onSlot.pixels / 3) << "the drawn stone is drawn face up on its slot";
  EXPECT_TRUE(app->engine().ActiveScene() != nullptr);
}

}  // namespace
