/*
 * Draws small scenes with the desktop renderer, captures the picture and judges it by its pixels.
 * StartScene gives each test a black background and a scene made by its builder; Find then gathers
 * the count, centre and extent of the pixels that match a colour test. Most tests keep a reference
 * to an object from the builder, change it and capture again. Colours are chosen so that each
 * colour test picks out one thing, and the renderer's own counters tell what was skipped from what
 * was drawn unseen.
 */
#include <cmath>

#include "DesktopFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"

namespace {

constexpr Color kMarker{1.0f, 0.0f, 1.0f, 1.0f};

// Extent and centre of the matching pixels. With no match, count stays 0, the centre stays at 0
// and the minimums stay above the maximums, so check count before trusting the rest. The maximums
// are inclusive: columns 3 to 5 give a width of 5 - 3 + 1 = 3.
struct Bounds {
  int count = 0;
  float cx = 0.0f, cy = 0.0f;
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// Steps to the row by pitch, in bytes, since rows may be padded beyond the picture's width, and
// only then indexes whole pixels. The surface must have 32 bits per pixel; the mask drops the top
// byte, leaving red, green and blue from high to low.
Uint32 Pixel(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFFu;
}

template <class Pred>
Bounds Find(SDL_Surface* s, Pred pred) {
  Bounds b;
  double sx = 0.0, sy = 0.0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = Pixel(s, x, y);
      if (!pred(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)))
        continue;
      ++b.count;
      // Half a pixel is added so that the centre refers to pixel centres: matches in columns 3, 4
      // and 5 average to 4.5, the true middle of the span from 3 to 6.
      sx += x + 0.5;
      sy += y + 0.5;
      b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
      b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
    }
  if (b.count) b.cx = static_cast<float>(sx / b.count), b.cy = static_cast<float>(sy / b.count);
  return b;
}

// The thresholds leave room for blended edges, while white and the primary colours all fail at
// least one of them.
bool IsMarker(int r, int g, int b) { return r > 200 && g < 60 && b > 200; }
bool NotBlack(int r, int g, int b) { return r + g + b > 30; }

Ref<GameObject> AddCamera(Scene& scene, Vector3 position, Vector3 euler, float fov) {
  auto camera = scene.CreateObject("Main Camera", "MainCamera");
  camera->transform.position = position;
  camera->transform.eulerAngles = euler;
  camera->AddComponent<Camera>()->fieldOfView = fov;
  return camera;
}

// The one string serves as both the object's name and its face. The size is used for width and
// height alike, and the thickness is 0.
Ref<GameObject> AddQuad(Scene& scene, const std::string& face, Vector3 position, float size, Color color) {
  auto quad = scene.CreateObject(face);
  quad->transform.position = position;
  quad->look = Look{Look::Kind::Quad, face, color, size, size, 0.0f};
  return quad;
}

class DesktopDrawing : public DesktopFixture {
 protected:
  DesktopApp& StartScene(SceneBuilder builder, int width = 1280, int height = 720) {
    DesktopApp& desktop = Start(std::move(builder), width, height);
    // NotBlack takes every pixel that isn't background to be part of an object, so the background
    // has to be black before a picture is captured.
    desktop.Drawing().background = Color::Black();
    desktop.LoadScene(1);
    return desktop;
  }
};

struct ProjectionCase {
  const char* name;
  Vector3 cameraPosition;
  Vector3 cameraEuler;
  float fov;
  Vector3 point;
  int windowWidth, windowHeight;
};

class ProjectionCases : public DesktopDrawing, public ::testing::WithParamInterface<ProjectionCase> {};

// What the camera says a point's screen position is, scaled to the captured picture, is where
// the renderer puts it: the backend uses the camera's own projection.
TEST_P(ProjectionCases, WorldPointLandsWhereTheCameraSays) {
  const ProjectionCase c = GetParam();
  // The builder captures the case by value, so it doesn't depend on this function's local for as
  // long as the app keeps the builder.
  DesktopApp& desktop = StartScene(
      [c](int, Scene& scene) {
        AddCamera(scene, c.cameraPosition, c.cameraEuler, c.fov);
        AddQuad(scene, "marker", c.point, 0.25f, kMarker);
      },
      c.windowWidth, c.windowHeight);
  SurfacePtr picture = desktop.Capture();
  Bounds marker = Find(picture.get(), IsMarker);
  // With no match the centre would read as (0, 0), and the comparisons below would report a
  // misplaced marker instead of a missing one.
  ASSERT_GT(marker.count, 4) << c.name;

  // Screen positions are in a 1920 x 1080 space with y up, while picture rows run downwards, hence
  // the flip. A point on the camera's axis is at (960, 540), which in a 1280 x 720 picture becomes
  // (640, 360). The scales use the picture's size and not the window's, which differ in shape when
  // the window is letterboxed.
  Vector3 s = desktop.engine().ActiveScene()->mainCamera->WorldToScreenPoint(c.point);
  float ex = s.x * static_cast<float>(picture->w) / 1920.0f;
  float ey = (1080.0f - s.y) * static_cast<float>(picture->h) / 1080.0f;
  EXPECT_NEAR(marker.cx, ex, 1.0f) << c.name;
  EXPECT_NEAR(marker.cy, ey, 1.0f) << c.name;
  // No pixels are involved here, so the tolerance can be far tighter than the one pixel allowed
  // above.
  SDL_FPoint logical = DesktopRenderer::ProjectToLogical(*desktop.engine().ActiveScene()->mainCamera, c.point, 1080);
  EXPECT_NEAR(logical.x, s.x, 1e-3f) << c.name;
  EXPECT_NEAR(logical.y, 1080.0f - s.y, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, ProjectionCases,
    ::testing::Values(
        ProjectionCase{"centre", {0.0f, 0.0f, -10.0f}, {}, 60.0f, {0.0f, 0.0f, 0.0f}, 1280, 720},
        ProjectionCase{"upper left", {0.0f, 0.0f, -10.0f}, {}, 60.0f, {-7.0f, 4.0f, 0.0f}, 1280, 720},
        ProjectionCase{"far right below", {0.0f, 0.0f, -10.0f}, {}, 60.0f, {12.0f, -3.0f, 8.0f}, 1280, 720},
        ProjectionCase{"table camera", {0.0f, -0.6f, -16.0f}, {}, 60.0f, {-7.0f, -6.4f, 0.0f}, 1280, 720},
        ProjectionCase{
            "tilted camera", {1.0f, 6.0f, -12.0f}, {25.0f, -10.0f, 0.0f}, 50.0f, {3.0f, 1.0f, 2.0f}, 1280, 720},
        ProjectionCase{"narrow window, letterboxed", {0.0f, 0.0f, -10.0f}, {}, 60.0f, {5.0f, -2.5f, 0.0f}, 1000, 700},
        ProjectionCase{"large window", {0.0f, 0.0f, -10.0f}, {}, 60.0f, {-3.0f, 3.0f, 1.0f}, 1920, 1080}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique, so two cases may not differ in punctuation alone. The cast matters because isalnum
      // is undefined for negative char values. "table camera" becomes "table_camera".
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(DesktopDrawing, StoneShowsItsFaceOrBackByItsTurnAndNarrowsAsItTurns) {
  // The builder fills this in through a reference, so it must outlive any loading of the scene.
  // The same stone is then turned between captures without a reload.
  Ref<GameObject> stone;
  DesktopApp& desktop = StartScene([&stone](int, Scene& scene) {
    AddCamera(scene, {0.0f, 0.0f, -10.0f}, {}, 60.0f);
    stone = scene.CreateObject("5", "Red");
    stone->look = Look{Look::Kind::Stone, "Red 5", Color::White(), 2.0f, 2.8f, 0.3f};
  });
  // The stone's white passes neither colour test, so red finds just the number and teal just the
  // back; only NotBlack sees the whole outline.
  auto red = [](int r, int g, int b) { return r > 170 && g < 80 && b < 80; };
  auto teal = [](int r, int g, int b) { return g > r + 30 && b > r + 20; };

  struct Turn {
    float degrees;
    bool face;
  };
  // Set by the 0 degree turn, which must therefore stay first in the list: every later width is
  // judged against it.
  float fullWidth = 0.0f;
  for (Turn turn : {Turn{0.0f, true}, Turn{30.0f, true}, Turn{60.0f, true}, Turn{120.0f, false}, Turn{180.0f, false},
                    Turn{-150.0f, false}}) {
    stone->transform.eulerAngles = {0.0f, turn.degrees, 0.0f};
    SurfacePtr picture = desktop.Capture();
    Bounds ink = Find(picture.get(), red), back = Find(picture.get(), teal), all = Find(picture.get(), NotBlack);
    if (turn.face) {
      EXPECT_GT(ink.count, 200) << turn.degrees << " degrees: the red number shows";
      EXPECT_EQ(back.count, 0) << turn.degrees << " degrees";
    } else {
      EXPECT_GT(back.count, 200) << turn.degrees << " degrees: the back shows";
      EXPECT_EQ(ink.count, 0) << turn.degrees << " degrees";
    }
    float width = static_cast<float>(all.maxX - all.minX + 1);
    if (turn.degrees == 0.0f) fullWidth = width;
    // Turned by a, the stone's outline is about w cos a + d sin a across.
    float a = std::abs(turn.degrees) * 3.14159265f / 180.0f;
    // The stone is 2.0 wide and 0.3 thick, so the thickness adds 0.15 of the width times the sine.
    // At 60 degrees that is 0.5 + 0.15 x 0.87, about 0.63 of the full width, and at 120 the same.
    // The formula leaves out perspective, hence the slack of a tenth.
    float expected = fullWidth * (std::abs(std::cos(a)) + 0.3f / 2.0f * std::sin(a));
    EXPECT_NEAR(width, expected, fullWidth * 0.1f) << turn.degrees << " degrees";
  }
  stone->transform.eulerAngles = {0.0f, 90.0f, 0.0f};
  // The captured surface is a temporary that lives until the end of this statement; Find has
  // copied plain numbers out of it by then. At 90 degrees the formula above gives 0.15 of the full
  // width, and the bound of 0.25 leaves room for perspective.
  Bounds edgeOn = Find(desktop.Capture().get(), NotBlack);
  EXPECT_LT(edgeOn.maxX - edgeOn.minX + 1, fullWidth * 0.25f) << "edge on, only the stone's side is seen";
}

TEST_F(DesktopDrawing, HiddenObjectsDrawNothing) {
  struct HiddenCase {
    const char* name;
    std::function<void(GameObject&)> hide;
  };
  const HiddenCase cases[] = {
      {"scale 0",
       [](GameObject& o) {
         o.transform.localScale = {0.0f, 0.0f, 0.0f};
       }},
      {"x scale 0",
       [](GameObject& o) {
         o.transform.localScale = {0.0f, 1.0f, 1.0f};
       }},
      {"inactive", [](GameObject& o) { o.SetActive(false); }},
      {"clear colour, like the covers", [](GameObject& o) { o.look.color = Color(1.0f, 1.0f, 1.0f, 0.0f); }},
      {"renderer off", [](GameObject& o) { o.AddComponent<Renderer>()->enabled = false; }},
      {"clear material",
       [](GameObject& o) {
         o.AddComponent<Renderer>()->material = o.OwnerScene()->CreateMaterial("m", Color(1.0f, 0.0f, 0.0f, 0.0f));
       }},
      {"behind the camera",
       [](GameObject& o) {
         // The camera stands at z = -10 and looks towards +z, so this point is ten units behind
         // it.
         o.transform.position = {0.0f, 0.0f, -20.0f};
       }},
  };
  for (const HiddenCase& c : cases) {
    Ref<GameObject> quad;
    DesktopApp& desktop = StartScene([&quad](int, Scene& scene) {
      AddCamera(scene, {0.0f, 0.0f, -10.0f}, {}, 60.0f);
      quad = AddQuad(scene, "cover", {0.0f, 0.0f, 0.0f}, 3.0f, kMarker);
    });
    // Without this check, a quad that never appeared at all would pass as hidden.
    ASSERT_GT(Find(desktop.Capture().get(), NotBlack).count, 1000) << c.name << ": seen before it is hidden";
    c.hide(*quad);
    EXPECT_EQ(Find(desktop.Capture().get(), NotBlack).count, 0) << c.name;
    // Pixels alone can't tell an object that was skipped from one drawn fully transparent. The
    // counter must be back at 0 although the earlier capture drew the quad, so it covers the
    // latest picture only.
    EXPECT_EQ(desktop.Drawing().WorldObjectsDrawn(), 0) << c.name;
  }
}

TEST_F(DesktopDrawing, NearerObjectsAreDrawnOverFartherOnesWhateverTheirOrder) {
  // The near quad is created first, so drawing in creation order would leave the blue one on top.
  // Both cover the centre of the picture: red at distance 9 from the camera, blue at distance 11.
  DesktopApp& desktop = StartScene([](int, Scene& scene) {
    AddCamera(scene, {0.0f, 0.0f, -10.0f}, {}, 60.0f);
    AddQuad(scene, "near", {0.0f, 0.0f, -1.0f}, 1.0f, Color(1.0f, 0.0f, 0.0f));
    AddQuad(scene, "far", {0.0f, 0.0f, 1.0f}, 4.0f, Color(0.0f, 0.0f, 1.0f));
  });
  SurfacePtr picture = desktop.Capture();
  Uint32 centre = Pixel(picture.get(), picture->w / 2, picture->h / 2);
  EXPECT_GT((centre >> 16) & 0xFF, 200u) << "the near red quad is on top";
  EXPECT_LT(centre & 0xFF, 50u);
}

TEST_F(DesktopDrawing, CanvasIsDrawnOverTheWorldWherePanelsSitAndHidesByScale) {
  Ref<GameObject> panel;
  DesktopApp& desktop = StartScene([&panel](int, Scene& scene) {
    AddCamera(scene, {0.0f, 0.0f, -10.0f}, {}, 60.0f);
    // Large enough to lie behind the panel, so the green and red found below also prove that the
    // canvas comes after the world. Its blue matches neither colour test.
    AddQuad(scene, "world", {0.0f, 0.0f, 0.0f}, 30.0f, Color(0.0f, 0.0f, 1.0f));
    panel = scene.CreateObject("panel");
    panel->uiRect = UIRect{{480.0f, 270.0f}, {400.0f, 200.0f}};
    panel->AddComponent<Image>()->color = Color(0.0f, 1.0f, 0.0f);
    auto label = scene.CreateObject("label");
    label->transform.parent = panel.Get();
    // The position is relative to the panel, so (0, 0) puts the label at the panel's centre, and
    // its 380 units leave a margin inside the panel's 400.
    label->uiRect = UIRect{{0.0f, 0.0f}, {380.0f, 100.0f}};
    auto text = label->AddComponent<Text>();
    text->text = "Çifte Git ğüşöı";
    text->color = Color(1.0f, 0.0f, 0.0f);
    text->fontSize = 40.0f;
  });
  SurfacePtr picture = desktop.Capture();
  auto green = [](int r, int g, int b) { return g > 200 && r < 60 && b < 60; };
  auto red = [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; };
  Bounds panelPixels = Find(picture.get(), green), textPixels = Find(picture.get(), red);
  // Canvas centre (480, 270) on a 1920 x 1080 canvas, y up: three quarters across, a quarter down.
  // The panel's rim is a shade darker than its colour, hence the slack.
  float scale = static_cast<float>(picture->w) / 1920.0f;
  // In a picture 1280 wide the scale is 2/3, which puts the panel's edges near 827 and 1093 across
  // and 113 and 247 down. The vertical terms subtract the 270 because picture rows count from the
  // top.
  EXPECT_NEAR(panelPixels.minX, (960.0f + 480.0f - 200.0f) * scale, 4.0f);
  EXPECT_NEAR(panelPixels.maxX, (960.0f + 480.0f + 200.0f) * scale, 4.0f);
  EXPECT_NEAR(panelPixels.minY, (540.0f - 270.0f - 100.0f) * scale, 4.0f);
  EXPECT_NEAR(panelPixels.maxY, (540.0f - 270.0f + 100.0f) * scale, 4.0f);
  EXPECT_GT(textPixels.count, 300) << "the label's text";
  EXPECT_GT(textPixels.minX, panelPixels.minX);
  EXPECT_LT(textPixels.maxX, panelPixels.maxX);
  EXPECT_EQ(desktop.Drawing().CanvasElementsDrawn(), 2);

  // Only the panel's scale changes; the label keeps its own, so it can vanish only through its
  // parent. The element count falls from 2 to 0, which shows that both were skipped.
  panel->transform.localScale = {0.0f, 0.0f, 0.0f};
  picture = desktop.Capture();
  EXPECT_EQ(Find(picture.get(), green).count, 0) << "a panel scaled to 0 is hidden";
  EXPECT_EQ(Find(picture.get(), red).count, 0) << "and so are its children";
  EXPECT_EQ(desktop.Drawing().CanvasElementsDrawn(), 0);
}

}  // namespace
