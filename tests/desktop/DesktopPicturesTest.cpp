
/*
 * Renders small scenes built in code and checks the captured picture by counting pixels of a given
 * colour within rectangles. Canvas positions are shared constants: the builder places the elements
 * by them and the tests turn the same constants into picture pixels with OnPicture. The menu tests
 * use the scene from SetUp and take their pictures through Frame, which moves the clock and then
 * captures. The last test builds its own world scene and finds its rectangles through the camera
 * instead.
 */
#include "DesktopFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/PictureKeys.h"
#include "platform/world/SpriteRenderer.h"

namespace {

struct Rgb {
  int r, g, b;
};

// Does not check the position: x and y must lie inside the surface, which has to hold 32-bit
// pixels with red above green above blue.
Rgb At(SDL_Surface* s, int x, int y) {
  Uint32 p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// A canvas rectangle (centre and size, y up) as picture pixels.
SDL_Rect OnPicture(SDL_Surface* s, Vector2 centre, Vector2 size) {
  // The canvas is 1920 wide with its origin in the middle, and one scale serves both axes, so the
  // picture must be 16:9. In a picture 1280 wide k is 2/3: the avatar at (-600, 250), 240 square,
  // starts at x (960 - 600 - 120) * 2/3 = 160 and y (540 - 250 - 120) * 2/3 = 113, and is 160
  // pixels wide.
  float k = static_cast<float>(s->w) / 1920.0f;
  return {static_cast<int>((960.0f + centre.x - size.x * 0.5f) * k),
          static_cast<int>((540.0f - centre.y - size.y * 0.5f) * k), static_cast<int>(size.x * k),
          static_cast<int>(size.y * k)};
}

template <class Pred>
int CountIn(SDL_Surface* s, SDL_Rect r, Pred pred) {
  int n = 0;
  // The rectangle is cut to the surface, so parts outside the picture are not read and a rectangle
  // wholly outside counts 0.
  for (int y = std::max(0, r.y); y < std::min(s->h, r.y + r.h); ++y)
    for (int x = std::max(0, r.x); x < std::min(s->w, r.x + r.w); ++x) n += pred(At(s, x, y)) ? 1 : 0;
  return n;
}

template <class Pred>
int CountAll(SDL_Surface* s, Pred pred) {
  return CountIn(s, {0, 0, s->w, s->h}, pred);
}

// The particles and the sliding page are given this colour and nothing else on the canvas comes
// near it, so a count of it finds just those two.
bool Magenta(Rgb c) { return c.r > 150 && c.g < 60 && c.b > 150; }
bool TickGreen(Rgb c) { return c.g > 120 && c.r < 90 && c.b < 120 && c.g > c.r + 50; }
// Tells a painted pixel from the black background: (10, 10, 10) sums to 30 and still counts as
// bare.
bool Drawn(Rgb c) { return c.r + c.g + c.b > 30; }

// Centres and sizes in canvas units, y up from the middle of the screen. The elements are spaced
// so that their rectangles do not overlap; keep it so when moving one, or the counts mix.
constexpr Vector2 kAvatarAt{-600.0f, 250.0f}, kAvatarSize{240.0f, 240.0f};
constexpr Vector2 kToggleOnAt{-150.0f, 250.0f}, kToggleOffAt{150.0f, 250.0f}, kToggleSize{120.0f, 120.0f};
constexpr Vector2 kEnabledAt{-600.0f, -250.0f}, kDisabledAt{-250.0f, -250.0f}, kButtonSize{240.0f, 120.0f};
constexpr Vector2 kParticlesAt{500.0f, -250.0f}, kParticleBox{300.0f, 200.0f};
constexpr Vector2 kPanelAt{500.0f, 250.0f}, kPanelSize{300.0f, 150.0f};

// The canvas of a menu: an animated avatar, a toggle on and one off, a button and a disabled
// one, a confetti effect, and a page half slid out of its clipping panel.
class DesktopPictures : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopApp& desktop = Start([this](int, Scene& scene) {
      auto blink = scene.CreateAnimatorController("blink");
      blink->frames = {scene.CreateSprite("5_a", PictureKeys::Avatar(5)),
                       scene.CreateSprite("5_b", PictureKeys::AvatarBlink(5))};
      // Two frames at 2 a second: the open eyes show for the first half of each second, the shut
      // ones for the second half.
      blink->framesPerSecond = 2.0f;
      avatar = scene.CreateObject("avatar");
      avatar->uiRect = UIRect{kAvatarAt, kAvatarSize};
      avatar->AddComponent<SpriteRenderer>()->sprite = scene.CreateSprite("5_x", PictureKeys::Avatar(5));
      avatar->AddComponent<Animator>()->SetController(blink);

      for (bool on : {true, false}) {
        auto toggle = scene.CreateObject(on ? "on" : "off");
        toggle->uiRect = UIRect{on ? kToggleOnAt : kToggleOffAt, kToggleSize};
        toggle->AddComponent<Image>()->sprite = scene.CreateSprite("box", PictureKeys::toggleOff);
        auto tick = scene.CreateObject("tick");
        tick->transform.parent = toggle.Get();
        // A child's rectangle is relative to its parent, so (0, 0) puts the tick over the middle
        // of the box.
        tick->uiRect = UIRect{{0.0f, 0.0f}, kToggleSize};
        auto graphic = tick->AddComponent<Image>();
        graphic->sprite = scene.CreateSprite("tick", PictureKeys::toggleOn);
        graphic->raycastTarget = false;
        auto control = toggle->AddComponent<Toggle>();
        control->graphic = graphic;
        control->SetIsOnWithoutNotify(on);
        (on ? toggleOn : toggleOff) = control;
      }

      for (bool enabled : {true, false}) {
        auto button = scene.CreateObject(enabled ? "enabled" : "disabled");
        button->uiRect = UIRect{enabled ? kEnabledAt : kDisabledAt, kButtonSize};
        button->AddComponent<Image>();
        button->AddComponent<Button>()->interactable = enabled;
      }

      auto confetti = scene.CreateObject("confetti");
      confetti->uiRect = UIRect{kParticlesAt, {10.0f, 10.0f}};
      effect = confetti->AddComponent<ParticleSystem>();
      effect->emitter.shape = ParticleEmitter::Shape::Box;
      effect->emitter.boxSize = {kParticleBox.x, kParticleBox.y, 0.0f};
      // Without speed and with a life of 100 seconds the particles stay where they appear and none
      // dies during a test, so their number follows from the rate alone.
      effect->emitter.startSpeed = 0.0f;
      effect->emitter.startSize = 16.0f;
      effect->emitter.startLifetime = 100.0f;
      effect->emitter.rateOverTime = 200.0f;
      effect->emitter.startColors = {Color(1.0f, 0.0f, 1.0f)};

      panel = scene.CreateObject("panel");
      panel->uiRect = UIRect{kPanelAt, kPanelSize};
      panel->uiRect->clipChildren = true;
      auto page = scene.CreateObject("page");
      page->transform.parent = panel.Get();
      // The page's centre sits 150 right of the panel's. It covers x 500 to 800 while the panel
      // covers 350 to 650, so the left half is inside and the right half outside.
      page->uiRect = UIRect{{kPanelSize.x * 0.5f, 0.0f}, kPanelSize};  // half slid out to the right
      page->AddComponent<Image>()->color = Color(1.0f, 0.0f, 1.0f);
    });
    // Drawn and the checks for empty areas rely on a black background.
    desktop.Drawing().background = Color::Black();
    desktop.LoadScene(1);
  }

  // Runs the time in steps of at most 0.05 seconds, then captures. With 0 seconds no frame is run
  // at all: the picture shows changes made since, while animations and particles stand still.
  SurfacePtr Frame(float seconds = 0.0f) {
    float left = seconds;
    // The small bound keeps a rounding remainder from running one more tiny frame.
    while (left > 1e-6f) {
      float step = std::min(left, 0.05f);
      app->Frame(step);
      left -= step;
    }
    return app->Capture();
  }

  Ref<GameObject> avatar, panel;
  Ref<Toggle> toggleOn, toggleOff;
  Ref<ParticleSystem> effect;
};

TEST_F(DesktopPictures, AvatarFillsItsRectangleAndShowsTheAnimatorsFrame) {
  SurfacePtr open = Frame();
  SDL_Rect r = OnPicture(open.get(), kAvatarAt, kAvatarSize);
  EXPECT_GT(CountIn(open.get(), r, Drawn), r.w * r.h * 9 / 10) << "a square picture fills its square";
  // A strip 5 pixels high that ends just short of the avatar's top edge, leaving one row for
  // rounding.
  SDL_Rect around{r.x - 6, r.y - 6, r.w + 12, 5};
  EXPECT_EQ(CountIn(open.get(), around, Drawn), 0) << "and nothing above it";

  // The eyes' band changes when the cycle reaches the shut frame, and back.
  SDL_Rect eyes =
      OnPicture(open.get(), {kAvatarAt.x, kAvatarAt.y + kAvatarSize.y * 0.09f}, {kAvatarSize.x * 0.3f, 14.0f});
  auto dark = [](Rgb c) { return c.r + c.g + c.b < 200; };
  int openInk = CountIn(open.get(), eyes, dark);
  // At 0.55 seconds the cycle is at 0.55 * 2 = 1.1, the shut frame. Another 0.5 seconds brings it
  // to 2.1, which wraps round to the open frame.
  SurfacePtr shut = Frame(0.55f);
  int shutInk = CountIn(shut.get(), eyes, dark);
  EXPECT_GT(openInk, 10);
  EXPECT_LT(shutInk, openInk * 3 / 4) << "open " << openInk << ", shut " << shutInk;
  SurfacePtr again = Frame(0.5f);
  // The same frame in the same place gives the same pixels, so the count must match exactly.
  EXPECT_EQ(CountIn(again.get(), eyes, dark), openInk);
}

TEST_F(DesktopPictures, ToggleGraphicShowsOnlyWhileOn) {
  SurfacePtr shot = Frame();
  SDL_Rect on = OnPicture(shot.get(), kToggleOnAt, kToggleSize), off = OnPicture(shot.get(), kToggleOffAt, kToggleSize);
  EXPECT_GT(CountIn(shot.get(), on, TickGreen), on.w * on.h / 10) << "the tick";
  EXPECT_EQ(CountIn(shot.get(), off, TickGreen), 0);
  EXPECT_GT(CountIn(shot.get(), off, [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }), off.w * off.h / 2)
      << "the empty box";

  toggleOn->SetIsOn(false);
  toggleOff->SetIsOn(true);
  // Captured without running a frame: the new state shows at once.
  shot = Frame();
  EXPECT_EQ(CountIn(shot.get(), on, TickGreen), 0);
  EXPECT_GT(CountIn(shot.get(), off, TickGreen), off.w * off.h / 10);
}

TEST_F(DesktopPictures, DisabledButtonIsGreyedWhereAnEnabledOneIsWhite) {
  SurfacePtr shot = Frame();
  SDL_Rect enabled = OnPicture(shot.get(), kEnabledAt, kButtonSize),
           disabled = OnPicture(shot.get(), kDisabledAt, kButtonSize);
  Rgb lit = At(shot.get(), enabled.x + enabled.w / 2, enabled.y + enabled.h / 2);
  Rgb grey = At(shot.get(), disabled.x + disabled.w / 2, disabled.y + disabled.h / 2);
  EXPECT_GT(lit.r, 225);
  // The bounds keep the grey away from both the black background and the white of the enabled
  // button, and the near equal channels below rule out a tint.
  EXPECT_GT(grey.r, 60);
  EXPECT_LT(grey.r, 170);
  EXPECT_NEAR(grey.r, grey.g, 3);
  EXPECT_NEAR(grey.g, grey.b, 3);
}

TEST_F(DesktopPictures, LiveParticlesAreDrawnInTheirBoxAndClearedAtOnce) {
  effect->Play();
  SurfacePtr shot = Frame(0.5f);
  // Half a second at 200 a second makes about 100; 90 leaves room for rounding over the steps.
  ASSERT_GE(effect->ParticleCount(), 90);
  EXPECT_EQ(app->Drawing().ParticlesDrawn(), effect->ParticleCount());
  // Widened by 10 on each side, because a particle 16 wide that appears on the edge of the box
  // reaches 8 beyond it.
  SDL_Rect box = OnPicture(shot.get(), kParticlesAt, {kParticleBox.x + 20.0f, kParticleBox.y + 20.0f});
  int inside = CountIn(shot.get(), box, Magenta);
  EXPECT_GT(inside, 500);
  // The page is magenta too. This area is wide enough for the page's full width, so its pixels can
  // be taken off the total and only stray particles would remain.
  SDL_Rect panelArea = OnPicture(shot.get(), kPanelAt, {kPanelSize.x * 2.0f + 20.0f, kPanelSize.y + 20.0f});
  EXPECT_EQ(CountAll(shot.get(), Magenta) - inside - CountIn(shot.get(), panelArea, Magenta), 0)
      << "no particle outside its box";

  // No frame is run after clearing, so the particles have to be gone from the very next picture.
  effect->Clear();
  shot = Frame();
  EXPECT_EQ(CountIn(shot.get(), box, Magenta), 0);
}

TEST_F(DesktopPictures, APageIsCutToItsClippingPanel) {
  SurfacePtr shot = Frame();
  // Both samples lie well within their half of the page, x 515 to 635 inside the panel and 665 to
  // 785 outside it. Rounding at the borders cannot touch them, so the counts can be exact.
  SDL_Rect inside = OnPicture(shot.get(), {kPanelAt.x + kPanelSize.x * 0.25f, kPanelAt.y},
                              {kPanelSize.x * 0.4f, kPanelSize.y * 0.8f});
  SDL_Rect outside = OnPicture(shot.get(), {kPanelAt.x + kPanelSize.x * 0.75f, kPanelAt.y},
                               {kPanelSize.x * 0.4f, kPanelSize.y * 0.8f});
  EXPECT_EQ(CountIn(shot.get(), inside, Magenta), inside.w * inside.h) << "the half within the panel";
  EXPECT_EQ(CountIn(shot.get(), outside, Magenta), 0) << "the half slid out";

  // Without clipping the slid-out half must appear in full, which shows that it was the panel that
  // hid it and not its place.
  panel->uiRect->clipChildren = false;
  shot = Frame();
  EXPECT_EQ(CountIn(shot.get(), outside, Magenta), outside.w * outside.h);
}

// In the world a sprite is a quad of its size at its object, and particles sit where the camera
// projects them.
TEST_F(DesktopFixture, WorldSpritesAndParticlesAreDrawnWhereTheCameraPutsThem) {
  // The builder fills this through a reference to a local variable, so the scene has to be loaded
  // while this test is still running.
  Ref<ParticleSystem> sparks;
  DesktopApp& desktop = Start([&sparks](int, Scene& scene) {
    auto camera = scene.CreateObject("Main Camera", "MainCamera");
    camera->transform.position = {0.0f, 0.0f, -10.0f};
    camera->AddComponent<Camera>();
    auto seat = scene.CreateObject("seat");
    seat->transform.position = {-4.0f, 0.0f, 0.0f};
    auto sprite = seat->AddComponent<SpriteRenderer>();
    sprite->sprite = scene.CreateSprite("2_x", PictureKeys::Avatar(2));
    sprite->size = {3.0f, 3.0f};
    auto fireworks = scene.CreateObject("fireworks");
    fireworks->transform.position = {4.0f, 0.0f, 0.0f};
    sparks = fireworks->AddComponent<ParticleSystem>();
    // One burst and no steady rate, so exactly 60 particles exist when they are counted at the
    // end.
    sparks->emitter.burst = 60;
    sparks->emitter.rateOverTime = 0.0f;
    sparks->emitter.startSpeed = 1.0f;
    sparks->emitter.startSize = 0.3f;
    sparks->emitter.startColors = {Color(1.0f, 0.0f, 1.0f)};
  });
  desktop.Drawing().background = Color::Black();
  desktop.LoadScene(1);
  sparks->Play();
  // About 0.17 seconds: at 1 unit a second the sparks have moved 0.17 units, and with half their
  // size of 0.3 they stay within about a third of a unit of their origin.
  desktop.Frame(0.5f / 3.0f);
  SurfacePtr shot = desktop.Capture();
  const Camera& camera = *desktop.engine().ActiveScene()->mainCamera;
  float k = static_cast<float>(shot->w) / 1920.0f;
  // The camera answers in the engine's 1920 x 1080 screen with y up; the picture has y down and
  // its own scale.
  auto project = [&](Vector3 world) {
    Vector3 s = camera.WorldToScreenPoint(world);
    return SDL_FPoint{s.x * k, (1080.0f - s.y) * k};
  };
  // Opposite corners of the sprite: 3 units square around (-4, 0), so x from -5.5 to -2.5 and y
  // from 1.5 to -1.5.
  SDL_FPoint seatTopLeft = project({-5.5f, 1.5f, 0.0f}), seatBottomRight = project({-2.5f, -1.5f, 0.0f});
  // Two pixels are taken off each side so that rounded edges do not count as gaps.
  SDL_Rect seat{static_cast<int>(seatTopLeft.x) + 2, static_cast<int>(seatTopLeft.y) + 2,
                static_cast<int>(seatBottomRight.x - seatTopLeft.x) - 4,
                static_cast<int>(seatBottomRight.y - seatTopLeft.y) - 4};
  EXPECT_GT(CountIn(shot.get(), seat, Drawn), seat.w * seat.h * 9 / 10);
  EXPECT_EQ(desktop.Drawing().WorldObjectsDrawn(), 2);

  SDL_FPoint centre = project({4.0f, 0.0f, 0.0f});
  float reach = project({5.0f, 0.0f, 0.0f}).x - centre.x;  // a second's flight at 1 unit a second
  SDL_Rect burst{static_cast<int>(centre.x - reach), static_cast<int>(centre.y - reach), static_cast<int>(2 * reach),
                 static_cast<int>(2 * reach)};
  int inBurst = CountIn(shot.get(), burst, Magenta);
  EXPECT_GT(inBurst, 100);
  // The count over the whole picture equals the count in the square, so no spark was drawn
  // anywhere else.
  EXPECT_EQ(CountAll(shot.get(), Magenta), inBurst) << "every spark near its origin";
  EXPECT_EQ(desktop.Drawing().ParticlesDrawn(), 60);
}

}  // namespace
