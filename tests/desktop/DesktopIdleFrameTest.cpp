#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "menus/PanelControl.h"
#include "menus/SettingsControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "tiles/StoneManager.h"

namespace {

// A frame that would draw what is already on screen is not drawn again. Whatever a frame
// skips, the window must hold exactly the picture a full drawing makes, and the list of what
// is on the canvas must be the one a full drawing lists.
class DesktopIdleFrame : public DesktopFixture {
 protected:
  void SetUp() override {
    Start(BuildGameScene).LoadScene(2);
    RunFrames(10);
    PanelControl::panelControl->CloseBetPnl();
    DealHand();
    RunFrames(240);
  }

  // What the window shows now, as the last present left it.
  std::vector<Uint32> OnScreen() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(app->Renderer(), &w, &h);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    EXPECT_EQ(SDL_RenderReadPixels(app->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
    return pixels;
  }

  struct Drawn {
    const GameObject* element;
    int x, y, w, h;
    bool operator==(const Drawn&) const = default;
  };
  std::vector<Drawn> CanvasList() const {
    std::vector<Drawn> list;
    for (const auto& d : app->Drawing().CanvasDrawnInOrder())
      list.push_back({d.element, d.rect.x, d.rect.y, d.rect.w, d.rect.h});
    return list;
  }

  // Runs the frames with the change made before each; checks every one against a full drawing
  // and counts those that were drawn.
  int FramesDrawn(int frames, const std::function<void(int)>& change) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      change(i);
      // The caret blinks on the real clock: a frame whose blink turned before the full drawing
      // was made cannot be judged by it.
      const Uint32 blink = SDL_GetTicks() / 500u;
      RunFrames(1);
      if (app->Drawing().Redrew()) ++drawn;
      const std::vector<Uint32> shown = OnScreen();
      const std::vector<Drawn> listed = CanvasList();
      app->Capture();  // draws it all afresh
      if (SDL_GetTicks() / 500u != blink) continue;
      EXPECT_TRUE(shown == OnScreen()) << "frame " << i << ": the window holds a stale picture";
      EXPECT_TRUE(listed == CanvasList()) << "frame " << i << ": the canvas list is not what is on screen";
      if (HasFailure()) break;
    }
    return drawn;
  }

  // A click of the left button at a control's centre, as the mouse makes it.
  void Press(const std::string& name) {
    auto control = app->engine().ActiveScene()->FindByName(name);
    Vector2 centre, size;
    ASSERT_TRUE(control && Canvas::CanvasRect(*control, centre, size)) << name;
    SDL_FPoint at = app->ScreenToWindow(Canvas::CanvasToScreen(centre));
    PushMotion(at);
    PushButton(SDL_MOUSEBUTTONDOWN, at);
    RunFrames(1);
    PushButton(SDL_MOUSEBUTTONUP, at);
    RunFrames(1);
  }

  Ref<GameObject> FirstDrawnWith(const std::function<bool(const GameObject&)>& wanted) const {
    for (const auto& d : app->Drawing().CanvasDrawnInOrder())
      if (wanted(*d.element)) return Ref<GameObject>(const_cast<GameObject*>(d.element));
    return {};
  }
};

TEST_F(DesktopIdleFrame, ATableAtRestIsDrawnOnceAndThenLeftOnScreen) {
  RunFrames(1);
  int drawn = FramesDrawn(60, [](int) {});
  EXPECT_LE(drawn, 6) << "at rest, only what moves of itself (an avatar's blink) draws a frame";
}

TEST_F(DesktopIdleFrame, EveryChangeOfWhatIsShownIsDrawn) {
  auto label = StartTheGame::startTheGame->p1NameTxt;
  auto image = FirstDrawnWith([](const GameObject& o) {
    auto i = o.GetComponent<Image>();
    return i && i->color.a > 0.5f && o.uiRect && o.uiRect->size.x < 400.0f && !o.GetComponent<Text>();
  });
  ASSERT_TRUE(image);
  Ref<GameObject> stone;  // one of the player's own, in the rack
  const StoneList& rack = StoneManager::stoneManager->player1istakaTop;
  for (int i = 0; i < rack.Count() && !stone; ++i) stone = rack[i];
  ASSERT_TRUE(stone);

  struct Case {
    const char* what;
    std::function<void(int)> change;
  };
  const Case cases[] = {
      {"a counter's text", [&](int i) { label->text = std::to_string(1000 + i); }},
      {"an image's colour", [&](int i) { image->GetComponent<Image>()->color.a = 1.0f - 0.01f * static_cast<float>(i + 1); }},
      {"a label's colour only", [&](int i) { label->color.g = 1.0f - 0.02f * static_cast<float>(i + 1); }},
      {"a stone on the table", [&](int) { stone->transform.position.x += 0.01f; }},
      {"a canvas element's place", [&](int) { image->uiRect->center.x += 3.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunFrames(2);
    EXPECT_EQ(FramesDrawn(20, c.change), 20) << "each frame changes what is shown";
  }
}

TEST_F(DesktopIdleFrame, APanelScalingInAndTheCaretsBlinkAreDrawnAndAWindowEventRedraws) {
  // The settings panel through the menu's control: a tween scales it in.
  Press("settingsBtn1");
  EXPECT_GE(FramesDrawn(10, [](int) {}), 8) << "the scale-in draws its frames";
  FramesDrawn(40, [](int) {});
  Press("namesBtn");
  RunFrames(5);
  Press("inputPlayer1Name");
  ASSERT_TRUE(SettingsControl::settingsControl->inputPlayer1Name->focused);

  // The caret blinks on the real clock, twice a second: each turn draws a frame, and beyond the
  // turns only what moves of itself (an avatar's blink, as at rest) may draw. The turns are
  // counted on the clock, so a slow machine's longer run is judged by its own count.
  const Uint32 before = SDL_GetTicks() / 500u;
  int drawn = FramesDrawn(60, [](int) { SDL_Delay(25); });
  const int turns = static_cast<int>(SDL_GetTicks() / 500u - before);
  EXPECT_GE(drawn, 2);
  EXPECT_LE(drawn, turns + 6) << "frames drawn with nothing changed (" << turns << " turns of the caret)";

  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  RunFrames(1);
  EXPECT_TRUE(app->Drawing().Redrew()) << "a window that was covered is drawn again";
}

}  // namespace
