/*
 * Records the active scene's world, then its canvas and the persistent scene's canvas, as draw
 * commands, and replays them through SDL only when the picture may differ from the one on screen.
 * Draw drives it all: the other methods write into the shared frame list and ask the renderer for
 * nothing but its scale. World objects are sorted, projected to logical pixels and turned into
 * quads or dots, while canvas elements get their rectangles from Canvas. Textures are requested at
 * their size in output pixels, so ToPixels and FromPixels stand between layout and most copies.
 * The caches end their frame only after the comparison and the replay, since both lists name their
 * textures.
 */
#include "platform/desktop/DesktopRenderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/desktop/LookTextures.h"
#include "platform/desktop/SurfacePainter.h"
#include "platform/desktop/TextCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/PictureKeys.h"
#include "platform/world/Renderer.h"
#include "platform/world/SpriteRenderer.h"

namespace {
// In logical pixels. Projected corners carry small float errors, so an exact test would send faces
// that are square to the camera down the triangle path.
constexpr float kAxisTolerance = 0.01f;

// A control that cannot be used is drawn darker and a little see-through.
constexpr float kDisabledShade = 0.55f;
constexpr float kDisabledAlpha = 0.7f;
// Particles fade out over the last quarter of their lives.
constexpr float kFadeShare = 0.25f;

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Either control is enough to grey the element; an object with neither a Button nor a Toggle is
// never disabled.
bool Disabled(const GameObject& o) {
  auto button = o.GetComponent<Button>();
  auto toggle = o.GetComponent<Toggle>();
  return (button && !button->interactable) || (toggle && !toggle->interactable);
}

// Full white 255 becomes 140 (255 * 0.55 = 140.25), and an alpha of 200 becomes 140.
SDL_Color Greyed(SDL_Color c) {
  auto shade = [](Uint8 v) { return static_cast<Uint8>(std::lround(static_cast<float>(v) * kDisabledShade)); };
  return {shade(c.r), shade(c.g), shade(c.b),
          static_cast<Uint8>(std::lround(static_cast<float>(c.a) * kDisabledAlpha))};
}

// The life left is measured in units of the fading part and capped at 1. With lifetime 2 and age
// 1.75, left is 0.25 / 0.5 = 0.5, so a full alpha gives 128. A lifetime of zero gives 0, and an
// age past the lifetime is clamped to 0.
Uint8 FadedAlpha(const Particle& p) {
  float left = p.lifetime > 0.0f ? (p.lifetime - p.age) / (p.lifetime * kFadeShare) : 0.0f;
  return static_cast<Uint8>(std::lround(std::clamp(p.color.a * std::min(1.0f, left), 0.0f, 1.0f) * 255.0f));
}

Vector3 Scaled(Vector3 v, Vector3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

// One face of a look's box: its corners in local space as seen from outside, and its normal.
struct LocalFace {
  // Unit length, pointing outward; DrawLook turns it with the object.
  Vector3 normal;
  // Top-left, top-right, bottom-right, bottom-left. DrawQuad's texture coordinates and Upright
  // both rely on this order.
  std::array<Vector3, 4> corners;
};

// The order of the faces matters: DrawLook puts the picture on face 0, a stone's back on face 1,
// and shades the rest as edges. Flat looks pass a depth of 0 and use only face 0, which then lies
// in the object's own plane.
std::array<LocalFace, 6> BoxFaces(float w, float h, float d) {
  float x = w * 0.5f, y = h * 0.5f, z = d * 0.5f;
  return {{
      {{0, 0, -1}, {{{-x, y, -z}, {x, y, -z}, {x, -y, -z}, {-x, -y, -z}}}},  // front: towards a camera at -z
      {{0, 0, 1}, {{{x, y, z}, {-x, y, z}, {-x, -y, z}, {x, -y, z}}}},       // back
      {{0, 1, 0}, {{{-x, y, z}, {x, y, z}, {x, y, -z}, {-x, y, -z}}}},       // top
      {{0, -1, 0}, {{{-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}}}},  // bottom
      {{-1, 0, 0}, {{{-x, y, z}, {-x, y, -z}, {-x, -y, -z}, {-x, -y, z}}}},  // left
      {{1, 0, 0}, {{{x, y, -z}, {x, y, z}, {x, -y, z}, {x, -y, -z}}}},       // right
  }};
}

TextCache::Align ToAlign(Text::Align align) {
  switch (align) {
    case Text::Align::Left:
      return TextCache::Align::Left;
    case Text::Align::Right:
      return TextCache::Align::Right;
    case Text::Align::Center:
      break;
  }
  // Center leaves the switch and ends here, and so would any value outside the enum.
  return TextCache::Align::Center;
}
}  // namespace

// Keeps a pointer and two references and owns none of them, so all three must outlive this object.
DesktopRenderer::DesktopRenderer(SDL_Renderer* renderer_, TextCache& text_, LookTextures& looks_)
    : renderer(renderer_), text(text_), looks(looks_) {}

// The camera counts y up from the bottom: at a height of 1080, a screen y of 1000 lands at 80.
// Points behind the camera are not rejected here, so callers check the depth themselves.
SDL_FPoint DesktopRenderer::ProjectToLogical(const Camera& camera, Vector3 world, int screenHeight) {
  Vector3 s = camera.WorldToScreenPoint(world);
  return {s.x, static_cast<float>(screenHeight) - s.y};
}

// Output pixels per logical pixel, taken from the vertical scale: a logical height of 1080 shown
// 720 pixels high gives 2/3. A scale of zero counts as 1, so callers can divide by the result.
float DesktopRenderer::PixelScale() const {
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  return sy > 0.0f ? sy : 1.0f;
}

void DesktopRenderer::Draw(Engine& engine) {
  // The previous list becomes the one to compare with. This holds after a skipped replay too,
  // because the two lists were equal and lastFrame still describes the screen.
  std::swap(frame, lastFrame);
  frame.Clear();
  SDL_Color bg = SurfacePainter::FromColor(background);
  // The background's own alpha is ignored; the fill is recorded opaque.
  frame.Fill({bg.r, bg.g, bg.b, 255});
  worldDrawn = 0;
  canvasDrawn = 0;
  particlesDrawn = 0;
  canvasDrawnList.clear();
  Scene* active = engine.ActiveScene();
  // A new scene may take the freed place of the last one: its index tells them apart too.
  if (active != shownScene || engine.ActiveSceneIndex() != shownSceneIndex) {
    // The last scene's pictures and text go with it; the new one paints what it shows.
    shownScene = active;
    shownSceneIndex = engine.ActiveSceneIndex();
    text.Release();
    looks.Release();
    // The splash's growing logo alone leaves tens of megabytes of free heap behind.
    malloc_trim(0);
    // lastFrame may still name textures given up just above, so finding the lists equal would
    // prove nothing. This forces the replay.
    stale = true;
  }
  // Without a main camera the world is left out and only the canvases are drawn.
  if (active && active->mainCamera) DrawWorld(*active, *active->mainCamera, engine.screenHeight);
  if (active) DrawCanvas(*active, engine.screenWidth, engine.screenHeight);
  // Recorded last, so the persistent scene's UI lies over the active scene's. Its world objects
  // are not drawn.
  DrawCanvas(engine.PersistentScene(), engine.screenWidth, engine.screenHeight);
  // The caches forget only what this frame did not use, so every texture either list names
  // is still alive for the comparison.
  redrew = !keepsPicture || stale || !(frame == lastFrame);
  if (redrew) frame.Replay(renderer);
  // Cleared only once the frame has been dealt with, so an Invalidate between two Draws holds
  // until the next one.
  stale = false;
  text.EndFrame();
  looks.EndFrame();
}

// A painter's pass: whole objects are ordered by the depth of their positions and drawn over each
// other. There is no depth test per pixel, so two objects that cut through each other are not
// resolved.
void DesktopRenderer::DrawWorld(Scene& scene, const Camera& camera, int screenHeight) {
  items.clear();
  const Transform& eye = camera.gameObject->transform;
  for (const auto& owned : scene.Objects()) {
    const GameObject& o = *owned;
    // Objects with a uiRect belong to DrawCanvas.
    if (o.uiRect || !o.activeInHierarchy()) continue;
    auto sprite = o.GetComponent<SpriteRenderer>();
    auto particles = o.GetComponent<ParticleSystem>();
    bool showsSprite = sprite && sprite->enabled && ShownSprite(o, sprite->sprite.Get());
    if (o.look.kind == Look::Kind::None && !showsSprite && !(particles && particles->ParticleCount() > 0)) continue;
    Vector3 s = o.transform.localScale;
    // No width or height means nothing to see. A zero z scale passes, as it only flattens the
    // object.
    if (s.x == 0.0f || s.y == 0.0f) continue;
    // A disabled Renderer, or SpriteRenderer below, hides the whole object, its look and particles
    // included.
    if (auto r = o.GetComponent<Renderer>(); r && !r->enabled) continue;
    if (auto sr = o.GetComponent<SpriteRenderer>(); sr && !sr->enabled) continue;
    // Distance along the camera's view direction, not in a straight line, so objects side by side
    // on a plane facing the camera share one depth.
    float depth = camera.WorldToLocalDirection(o.transform.position - eye.position).z;
    // Tests the object's position only; Project repeats the test for each corner of a face.
    if (depth <= camera.nearClip) continue;
    items.push_back({&o, depth});
  }
  // Far to near; of two at one depth the one created first is drawn last, on top, as it is
  // also the one a ray picks.
  std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    // Of creation indices 3 and 7 at one depth, 7 is drawn first and 3 ends up on top.
    return a.object->CreationIndex() > b.object->CreationIndex();
  });
  // Looking one item ahead is enough for a pile: equal positions give equal depths, so its stones
  // sort together, and in a run of five the first four are each covered by the next. If another
  // object at that depth falls between two stones, both are drawn, which costs time but looks the
  // same.
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The pile is a stack of stones in one place; only its top one can be seen.
    if (i + 1 < items.size() && Covers(*items[i + 1].object, *items[i].object)) continue;
    DrawWorldObject(*items[i].object, camera, screenHeight);
  }
}

// The comparison is exact, so a stone moved or turned by the smallest amount is drawn again. The
// faces are not compared, because the lower one is hidden whatever it shows.
bool DesktopRenderer::Covers(const GameObject& top, const GameObject& under) {
  const Look &a = top.look, &b = under.look;
  return a.kind == Look::Kind::Stone && b.kind == Look::Kind::Stone && a.color.a >= 1.0f && b.color.a >= 1.0f &&
         a.width == b.width && a.height == b.height && a.depth == b.depth &&
         top.transform.position == under.transform.position &&
         top.transform.eulerAngles == under.transform.eulerAngles &&
         top.transform.localScale == under.transform.localScale;
}

// Stops at the first corner that is too near and leaves out partly filled, so use out only on
// true. A face that crosses the near plane is dropped whole, not cut.
bool DesktopRenderer::Project(const Camera& camera, const Corners& corners, int screenHeight,
                              std::array<SDL_FPoint, 4>& out) const {
  for (std::size_t i = 0; i < 4; ++i) {
    Vector3 s = camera.WorldToScreenPoint(corners[i]);
    if (s.z <= camera.nearClip) return false;
    out[i] = {s.x, static_cast<float>(screenHeight) - s.y};
  }
  return true;
}

// Falls back to the given sprite when the animator is missing, disabled or has no current frame.
// The result can be null, so callers test it.
const Sprite* DesktopRenderer::ShownSprite(const GameObject& o, const Sprite* sprite) {
  if (auto animator = o.GetComponent<Animator>(); animator && animator->enabled)
    if (auto frame = animator->CurrentFrame()) return frame.Get();
  return sprite;
}

// Look, sprite and particles are drawn in that order, so an object's particles lie over its own
// picture. However many of them drew, the object counts once.
void DesktopRenderer::DrawWorldObject(const GameObject& o, const Camera& camera, int screenHeight) {
  bool drew = false;
  if (o.look.kind != Look::Kind::None) {
    Color tint = o.look.color;
    const std::string* picture = &o.look.face;
    if (auto r = o.GetComponent<Renderer>(); r && r->material) {
      // A material's colour replaces the look's colour outright, but its texture replaces the face
      // only when it names one.
      tint = r->material->color;
      if (!r->material->texture.empty()) picture = &r->material->texture;
    }
    drew = DrawLook(o.transform, o.look, tint, *picture, camera, screenHeight);
  }
  if (auto sprite = o.GetComponent<SpriteRenderer>(); sprite && sprite->enabled) {
    if (const Sprite* shown = ShownSprite(o, sprite->sprite.Get())) {
      // A sprite is drawn as a flat quad of its own size, so it shares the projection and texture
      // sizing of every other look.
      Look flat{Look::Kind::Quad, shown->picture, sprite->color, sprite->size.x, sprite->size.y, 0.0f};
      // A copy, so the animator's offset shifts the picture without moving the object.
      Transform at = o.transform;
      if (auto animator = o.GetComponent<Animator>()) at.position.y += animator->Offset().y * at.localScale.y;
      // The call stands left of the ||, so it runs even when the look has already drawn.
      drew = DrawLook(at, flat, sprite->color, shown->picture, camera, screenHeight) || drew;
    }
  }
  if (auto particles = o.GetComponent<ParticleSystem>())
    drew = DrawWorldParticles(o, *particles, camera, screenHeight) || drew;
  if (drew) ++worldDrawn;
}

// Takes each face through the same steps: corners into the world, facing test, projection, texture
// size, texture, quad. The faces of a solid need no sorting, because those of a box that are
// turned to the eye never overlap. Returns true once at least one face was recorded.
bool DesktopRenderer::DrawLook(const Transform& t, const Look& look, Color tint, const std::string& picture,
                               const Camera& camera, int screenHeight) {
  if (tint.a <= 0.0f) return false;  // covers: there to catch rays, never seen
  Vector3 eye = camera.gameObject->transform.position;
  bool solid = look.kind == Look::Kind::Stone || look.kind == Look::Kind::Box;
  float depth = solid ? look.depth : 0.0f;
  auto faces = BoxFaces(look.width, look.height, depth);
  float scale = PixelScale();
  bool drew = false;
  for (std::size_t f = 0; f < (solid ? faces.size() : 1u); ++f) {
    const LocalFace& face = faces[f];
    Corners world;
    // Scale first, then rotation, then position; another order would skew or displace a scaled
    // object.
    for (std::size_t i = 0; i < 4; ++i)
      world[i] = t.position + RotateEuler(t.eulerAngles, Scaled(face.corners[i], t.localScale));
    // Opposite corners average to the middle of the face, from which the direction to the eye is
    // taken.
    Vector3 centre = (world[0] + world[2]) * 0.5f;
    Vector3 normal = RotateEuler(t.eulerAngles, face.normal);
    // Flat looks show their picture from either side; a solid shows only faces turned to us.
    if (solid && Vector3::Dot(normal, eye - centre) <= 0.0f) continue;
    std::array<SDL_FPoint, 4> points;
    if (!Project(camera, world, screenHeight, points)) continue;
    // A face square to the camera is painted at exactly the size SDL will copy it at; a turning
    // one at its on-screen height and unturned proportions, so it narrows without new pictures.
    int texW = 0, texH = 0;
    SDL_FRect rect;
    if (Upright(points, rect)) {
      SDL_Rect pixels = ToPixels(rect);
      texW = pixels.w;
      texH = pixels.h;
    } else {
      // The longer of the left and right sides, so the nearer edge of a turned face keeps its
      // detail.
      float pixelHeight = std::max(Distance(points[0], points[3]), Distance(points[1], points[2])) * scale;
      // Taken from the look, not from the screen: a look 1 wide and 2 high whose longer side
      // covers 90 output pixels asks for 45 by 90 however far it is turned. The lower bound keeps
      // a look without height from dividing by zero.
      float aspect = (look.width * std::abs(t.localScale.x)) / std::max(1e-4f, look.height * std::abs(t.localScale.y));
      texH = static_cast<int>(pixelHeight);
      texW = static_cast<int>(pixelHeight * aspect);
    }
    SDL_Texture* texture = nullptr;
    // White leaves the texture's colours alone, so only the tint's alpha acts here. Picture faces
    // and edges replace this colour below.
    SDL_Color color{255, 255, 255, static_cast<Uint8>(std::lround(std::clamp(tint.a, 0.0f, 1.0f) * 255.0f))};
    if (f == 0) {
      // The colour is painted in; how see-through it is stays a modulation, so fades paint nothing.
      Color painted{tint.r, tint.g, tint.b, 1.0f};
      // A stone's face takes nothing but transparency from the tint; red, green and blue are not
      // used.
      if (look.kind == Look::Kind::Stone) {
        texture = looks.StoneFace(picture, texW, texH);
      } else if (PictureKeys::IsPicture(picture)) {
        // Pictures keep their own colours; the tint multiplies them, as on the canvas.
        texture = looks.Face(picture, Color::White(), texW, texH);
        color = SurfacePainter::FromColor(tint);
      } else {
        texture = looks.Face(picture, painted, texW, texH);
      }
    } else if (f == 1 && look.kind == Look::Kind::Stone) {
      texture = looks.StoneBack(texW, texH);
    } else {
      // Edges: the stone's ivory or the button's wood, shaded by which way they face.
      float light = 0.62f + 0.3f * std::max(0.0f, normal.y) + 0.08f * std::abs(normal.x);
      // The normal is already turned into the world: a side facing straight up gets 0.92, one
      // facing straight left or right 0.70, one facing down 0.62. A box's back face comes through
      // here as well.
      Color side = look.kind == Look::Kind::Stone ? Color(0.86f * light, 0.81f * light, 0.7f * light, tint.a)
                                                  : Color(0.5f * light, 0.27f * light, 0.08f * light, tint.a);
      // Without a texture DrawQuad fills the face with plain coloured triangles.
      texture = nullptr;
      color = SurfacePainter::FromColor(side);
    }
    DrawQuad(texture, points, color);
    drew = true;
  }
  return drew;
}

// Particles follow the object's position and scale but not its rotation. A dot's radius is the
// projected distance between its centre and a point half its size to the side, so it shrinks with
// depth.
bool DesktopRenderer::DrawWorldParticles(const GameObject& o, const ParticleSystem& system, const Camera& camera,
                                         int screenHeight) {
  const Transform& t = o.transform;
  // The camera's right runs parallel to the screen, so the edge point has the same depth as the
  // centre.
  Vector3 right = camera.LocalToWorldDirection({1.0f, 0.0f, 0.0f});
  dots.clear();
  for (const Particle& p : system.Particles()) {
    Vector3 at = t.position + Scaled(p.position, t.localScale);
    Vector3 s = camera.WorldToScreenPoint(at);
    if (s.z <= camera.nearClip) continue;
    SDL_FPoint centre{s.x, static_cast<float>(screenHeight) - s.y};
    SDL_FPoint edge = ProjectToLogical(camera, at + right * (p.size * 0.5f * std::abs(t.localScale.x)), screenHeight);
    SDL_Color color = SurfacePainter::FromColor(p.color);
    // Replaces the alpha from FromColor, since FadedAlpha already includes the particle's own.
    color.a = FadedAlpha(p);
    dots.push_back({centre, Distance(centre, edge), color});
  }
  DrawDots(dots);
  return !dots.empty();
}

// Each dot becomes four corners and two triangles, and the whole batch goes out as one command.
void DesktopRenderer::DrawDots(const std::vector<Dot>& batch) {
  if (batch.empty()) return;
  dotVertices.clear();
  dotIndices.clear();
  for (const Dot& d : batch) {
    // At least one output pixel across, so a far or tiny particle still shows.
    float r = std::max(d.radius, 0.5f / PixelScale());
    // Read before the four corners are added: the second dot gets base 4 and the indices 4, 5, 6,
    // 4, 6, 7.
    int base = static_cast<int>(dotVertices.size());
    dotVertices.push_back({{d.centre.x - r, d.centre.y - r}, d.color, {0.0f, 0.0f}});
    dotVertices.push_back({{d.centre.x + r, d.centre.y - r}, d.color, {1.0f, 0.0f}});
    dotVertices.push_back({{d.centre.x + r, d.centre.y + r}, d.color, {1.0f, 1.0f}});
    dotVertices.push_back({{d.centre.x - r, d.centre.y + r}, d.color, {0.0f, 1.0f}});
    for (int k : {0, 1, 2, 0, 2, 3}) dotIndices.push_back(base + k);
  }
  frame.Geometry(looks.Dot(), dotVertices.data(), static_cast<int>(dotVertices.size()), dotIndices.data(),
                 static_cast<int>(dotIndices.size()));
  particlesDrawn += static_cast<int>(batch.size());
}

// Accepts mirrored and upside-down quads too, and returns a rectangle of positive size for them,
// so DrawQuad reads the flips from the corners again. A quad on its side, turned by 90 degrees, is
// refused.
bool DesktopRenderer::Upright(const std::array<SDL_FPoint, 4>& p, SDL_FRect& rect) {
  const SDL_FPoint &tl = p[0], &tr = p[1], &br = p[2], &bl = p[3];
  if (std::abs(tl.y - tr.y) >= kAxisTolerance || std::abs(bl.y - br.y) >= kAxisTolerance ||
      std::abs(tl.x - bl.x) >= kAxisTolerance || std::abs(tr.x - br.x) >= kAxisTolerance)
    return false;
  rect = {std::min(tl.x, tr.x), std::min(tl.y, bl.y), std::abs(tr.x - tl.x), std::abs(bl.y - tl.y)};
  return true;
}

// Untextured quads, and those not square to the screen, go out as two triangles.
void DesktopRenderer::DrawQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& p, SDL_Color color) {
  const SDL_FPoint &tl = p[0], &tr = p[1], &bl = p[3];
  SDL_FRect rect;
  if (texture && Upright(p, rect)) {
    // A face square to the camera: a plain copy, filtered and much faster than triangles.
    int flip = SDL_FLIP_NONE;
    // A face turned half around in its own plane has its left corners on the right and its top
    // ones at the bottom, so it gets both flips.
    if (tl.x > tr.x) flip |= SDL_FLIP_HORIZONTAL;
    if (tl.y > bl.y) flip |= SDL_FLIP_VERTICAL;
    frame.CopyFlipped(texture, FromPixels(ToPixels(rect)), color, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const SDL_FPoint uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{p[static_cast<std::size_t>(i)], color, uv[i]};
  // Both triangles share the diagonal from top-left to bottom-right.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  frame.Geometry(texture, v, 4, indices, 6);
}

void DesktopRenderer::DrawCanvas(Scene& scene, int screenWidth, int screenHeight) {
  // Rebuilt for each scene: the map holds raw pointers, which are good only for this pass. It is
  // filled before drawing because a toggle and its graphic may sit on different elements in any
  // order.
  toggleGraphics.clear();
  for (const auto& owned : scene.Objects())
    if (auto toggle = owned->GetComponent<Toggle>(); toggle && toggle->graphic)
      toggleGraphics[toggle->graphic.Get()] = toggle.Get();
  for (GameObject* element : Canvas::DrawOrder(scene)) {
    if (!element->activeInHierarchy()) continue;
    SDL_Rect clip;
    bool clipped = false;
    if (!ClipOf(*element, screenWidth, screenHeight, clip, clipped)) continue;
    if (clipped) frame.ClipTo(&clip);
    if (DrawCanvasElement(*element, screenWidth, screenHeight)) {
      ++canvasDrawn;
      RecordDrawn(*element, screenWidth, screenHeight, clipped ? &clip : nullptr);
    }
    // Lifted even when the element drew nothing, or the next one would be cut by this element's
    // parents.
    if (clipped) frame.ClipTo(nullptr);
  }
}

// Turns a centre with y up into a top-left corner with y down: on a screen 1080 high, a centre at
// y 540 and a height of 200 give a top of 440. Leaves rect untouched when it returns false.
bool DesktopRenderer::LogicalRect(const GameObject& element, int screenWidth, int screenHeight, SDL_FRect& rect) {
  Vector2 centre, size;
  if (!Canvas::CanvasRect(element, centre, size) || size.x <= 0.0f || size.y <= 0.0f) return false;
  // The axes scale separately, so a screen of other proportions than the reference stretches the
  // canvas.
  float sx = static_cast<float>(screenWidth) / Canvas::referenceWidth;
  float sy = static_cast<float>(screenHeight) / Canvas::referenceHeight;
  Vector2 screen = Canvas::CanvasToScreen(centre);
  rect = {screen.x - size.x * sx * 0.5f, static_cast<float>(screenHeight) - screen.y - size.y * sy * 0.5f, size.x * sx,
          size.y * sy};
  return true;
}

// Climbs through all parents and keeps what their rectangles have in common. The element's own
// clipChildren does not cut the element itself. With no clipping parent it returns true, with
// clipped false and clip left unset.
bool DesktopRenderer::ClipOf(const GameObject& element, int screenWidth, int screenHeight, SDL_Rect& clip,
                             bool& clipped) {
  clipped = false;
  for (const GameObject* p = element.transform.parent; p; p = p->transform.parent) {
    if (!p->uiRect || !p->uiRect->clipChildren) continue;
    SDL_FRect r;
    // A clipping parent without area hides everything below it.
    if (!LogicalRect(*p, screenWidth, screenHeight, r)) return false;
    // Whole logical pixels, as SDL takes them; outward, so an edge that lines up is kept.
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    // A left edge of 10.4 and a width of 20 become 10 to 31, a width of 21.
    SDL_Rect own{x0, y0, static_cast<int>(std::ceil(r.x + r.w)) - x0, static_cast<int>(std::ceil(r.y + r.h)) - y0};
    if (clipped) {
      SDL_Rect both;
      if (!SDL_IntersectRect(&clip, &own, &both)) return false;
      clip = both;
    } else {
      clip = own;
      clipped = true;
    }
  }
  return true;
}

// Rounds outward like ClipOf. An element wholly outside its clip is left off the list, though
// DrawCanvas has already counted it.
void DesktopRenderer::RecordDrawn(const GameObject& element, int screenWidth, int screenHeight, const SDL_Rect* clip) {
  SDL_FRect logical;
  if (!LogicalRect(element, screenWidth, screenHeight, logical)) return;
  int x0 = static_cast<int>(std::floor(logical.x)), y0 = static_cast<int>(std::floor(logical.y));
  SDL_Rect rect{x0, y0, static_cast<int>(std::ceil(logical.x + logical.w)) - x0,
                static_cast<int>(std::ceil(logical.y + logical.h)) - y0};
  if (clip && !SDL_IntersectRect(&rect, clip, &rect)) return;
  canvasDrawnList.push_back({&element, rect});
}

// The texture is requested at the very size it is copied to, so it is not resampled. It is painted
// in white and tinted by the copy, so a colour change needs no new picture.
void DesktopRenderer::DrawPicture(const std::string& key, const SDL_FRect& rect, SDL_Color color) {
  SDL_Rect pixels = ToPixels(rect);
  frame.Copy(looks.Face(key, Color::White(), pixels.w, pixels.h), nullptr, FromPixels(pixels), color);
}

// The parts are laid down in a fixed order, with the label last so that text stays readable over
// whatever else the element shows. Returns whether any part was drawn.
bool DesktopRenderer::DrawCanvasElement(const GameObject& element, int screenWidth, int screenHeight) {
  SDL_FRect rect;
  if (!LogicalRect(element, screenWidth, screenHeight, rect)) return false;
  float sy = static_cast<float>(screenHeight) / Canvas::referenceHeight;
  float scale = PixelScale();
  bool drew = false;
  bool disabled = Disabled(element);
  auto shade = [disabled](SDL_Color c) { return disabled ? Greyed(c) : c; };
  SDL_FRect shown = rect;
  // Only pictures follow the animator's offset; panels, fields and labels stay on rect. The offset
  // is subtracted because y runs down here.
  if (auto animator = element.GetComponent<Animator>())
    shown.y -= animator->Offset().y * std::abs(element.HierarchyScale().y) * sy;

  auto image = element.GetComponent<Image>();
  bool graphicOff = false;
  if (image)
    if (auto owner = toggleGraphics.find(image.Get()); owner != toggleGraphics.end())
      graphicOff = !owner->second->isOn();
  if (image && image->enabled && image->color.a > 0.0f && !graphicOff) {
    SDL_Color color = shade(SurfacePainter::FromColor(image->color));
    const Sprite* sprite = ShownSprite(element, image->sprite.Get());
    // An image without a known picture still shows, as a plain panel in its colour.
    if (sprite && LookTextures::IsKnownFace(sprite->picture))
      DrawPicture(sprite->picture, shown, color);
    else
      DrawPanel(rect, color);
    drew = true;
  }
  if (auto sprite = element.GetComponent<SpriteRenderer>(); sprite && sprite->enabled) {
    const Sprite* picture = ShownSprite(element, sprite->sprite.Get());
    if (picture && LookTextures::IsKnownFace(picture->picture)) {
      DrawPicture(picture->picture, shown, shade(SurfacePainter::FromColor(sprite->color)));
      drew = true;
    }
  }
  // The mere presence of an Image, even a disabled one, suppresses the default panel.
  if (auto button = element.GetComponent<Button>(); button && !image) {
    DrawPanel(rect, shade({236, 236, 236, 255}));
    drew = true;
  }
  if (auto toggle = element.GetComponent<Toggle>(); toggle && !image && !toggle->graphic) {
    // A toggle the scene gave no pictures: a box, ticked while on.
    float side = std::min(rect.w, rect.h);
    // A square at the left edge, centred in height: a rectangle of 300 by 40 gets a box of 40 by
    // 40.
    SDL_FRect box{rect.x, rect.y + (rect.h - side) * 0.5f, side, side};
    DrawPicture(PictureKeys::toggleOff, box, shade({255, 255, 255, 255}));
    // The tick is laid over the empty box, not drawn in its place.
    if (toggle->isOn()) DrawPicture(PictureKeys::toggleOn, box, shade({255, 255, 255, 255}));
    drew = true;
  }
  if (auto particles = element.GetComponent<ParticleSystem>())
    drew = DrawCanvasParticles(element, *particles, screenWidth, screenHeight) || drew;
  if (auto field = element.GetComponent<InputField>()) {
    if (!image) DrawPanel(rect, {250, 250, 250, 255});
    DrawField(*field, rect);
    drew = true;
  }
  if (auto label = element.GetComponent<Text>(); label && label->color.a > 0.0f) {
    float fontScale = std::abs(element.HierarchyScale().y);
    // The font size ends up in output pixels: size 30 at hierarchy scale 1, sy 1 and a pixel scale
    // of 2/3 is rendered at 20.
    DrawText(label->text, label->fontSize * fontScale * sy * scale, SurfacePainter::FromColor(label->color),
             static_cast<int>(ToAlign(label->align)), rect);
    drew = true;
  }
  return drew;
}

// Positions are offsets from the element's centre in canvas units. A negative scale mirrors them,
// while the radius takes the absolute value and stays positive.
bool DesktopRenderer::DrawCanvasParticles(const GameObject& element, const ParticleSystem& system, int screenWidth,
                                          int screenHeight) {
  Vector2 centre, size;
  if (!Canvas::CanvasRect(element, centre, size)) return false;
  Vector3 s = element.HierarchyScale();
  if (s.x == 0.0f || s.y == 0.0f) return false;
  float sx = static_cast<float>(screenWidth) / Canvas::referenceWidth;
  dots.clear();
  for (const Particle& p : system.Particles()) {
    Vector2 at = Canvas::CanvasToScreen({centre.x + p.position.x * s.x, centre.y + p.position.y * s.y});
    SDL_Color color = SurfacePainter::FromColor(p.color);
    color.a = FadedAlpha(p);
    dots.push_back({{at.x, static_cast<float>(screenHeight) - at.y}, p.size * 0.5f * std::abs(s.x) * sx, color});
  }
  DrawDots(dots);
  return !dots.empty();
}

void DesktopRenderer::DrawPanel(const SDL_FRect& r, SDL_Color color) {
  // Nine slices, so corners stay round whatever the panel's size; cut on whole pixels, so the
  // slices neither overlap nor leave seams.
  SDL_Texture* texture = looks.Panel();
  constexpr int kSrc = LookTextures::kPanelSize;
  constexpr int kB = LookTextures::kPanelBorder;
  SDL_Rect whole = ToPixels(r);
  // Borders shrink on small panels, so opposite corners meet instead of crossing: a panel 20
  // pixels wide gets at most 10 on each side.
  int b = std::min({kB, whole.w / 2, whole.h / 2});
  // The panel texture is square, so these cuts serve its columns and its rows.
  const int sx[4] = {0, kB, kSrc - kB, kSrc};
  const int dx[4] = {whole.x, whole.x + b, whole.x + whole.w - b, whole.x + whole.w};
  const int dy[4] = {whole.y, whole.y + b, whole.y + whole.h - b, whole.y + whole.h};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      SDL_Rect src{sx[j], sx[i], sx[j + 1] - sx[j], sx[i + 1] - sx[i]};
      SDL_Rect dst{dx[j], dy[i], dx[j + 1] - dx[j], dy[i + 1] - dy[i]};
      // When the borders use up the whole width or height, the middle slices are empty.
      if (dst.w <= 0 || dst.h <= 0) continue;
      frame.Copy(texture, &src, FromPixels(dst), color);
    }
}

// Rounds the edges, not the size, so rectangles that touch still touch afterwards. At scale 1, x
// 0.4 with width 10.2 covers pixels 0 to 11, and a neighbour starting at 10.6 begins at 11.
SDL_Rect DesktopRenderer::ToPixels(const SDL_FRect& r) const {
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  int x0 = static_cast<int>(std::lround(r.x * sx)), x1 = static_cast<int>(std::lround((r.x + r.w) * sx));
  int y0 = static_cast<int>(std::lround(r.y * sy)), y1 = static_cast<int>(std::lround((r.y + r.h) * sy));
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect DesktopRenderer::FromPixels(const SDL_Rect& p) const {
  // SDL scales a logical rectangle and cuts each number down to a whole pixel; a quarter pixel
  // over the mark survives any rounding on the way.
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  // At a scale of 2/3, pixel 7 becomes 7.25 / (2/3) = 10.875, which SDL scales back to 7.25 and
  // cuts to 7.
  constexpr float kNudge = 0.25f;
  return {(static_cast<float>(p.x) + kNudge) / sx, (static_cast<float>(p.y) + kNudge) / sy,
          (static_cast<float>(p.w) + kNudge) / sx, (static_cast<float>(p.h) + kNudge) / sy};
}

void DesktopRenderer::DrawField(const InputField& field, const SDL_FRect& rect) {
  constexpr SDL_Color kInk{20, 20, 20, 255};
  const float scale = PixelScale();
  // A margin of a fifth of the field's height on the left and on the right.
  const SDL_FRect inner{rect.x + rect.h * 0.2f, rect.y, rect.w - rect.h * 0.4f, rect.h};
  const int px = static_cast<int>(std::lround(rect.h * 0.5f * scale));
  if (px < 1) return;
  TTF_Font* font = text.Font(false, px);
  const TextCache::Entry entry = text.Get(field.text, false, px, kInk, 0, TextCache::Align::Left);
  const int lineHeight = TTF_FontHeight(font);
  // The width of the text ahead of the cursor. With the cursor at the end that is the whole entry,
  // and nothing needs measuring.
  int before = entry.width;
  if (field.CursorByte() < field.text.size())
    TTF_SizeUTF8(font, field.text.substr(0, field.CursorByte()).c_str(), &before, nullptr);
  // A long entry shows its end, where the typing usually is, or as much as keeps the cursor seen.
  const SDL_Rect box = ToPixels(inner);
  // For a text 500 wide in a box of 200, a cursor at the end hides 300 and shows the last 200. A
  // cursor 120 in limits this to 120, which puts it at the left edge.
  const int hidden = std::min(std::max(0, entry.width - box.w), before);
  if (entry.texture) {
    SDL_Rect src{hidden, 0, std::min(entry.width - hidden, box.w), entry.height};
    // Only the y of this rectangle is used; the width and height come from src, so the text is
    // copied unscaled.
    SDL_Rect at = ToPixels({inner.x, inner.y + (inner.h - static_cast<float>(entry.height) / scale) * 0.5f, 0.0f,
                            static_cast<float>(entry.height) / scale});
    frame.Copy(entry.texture, &src, FromPixels({box.x, at.y, src.w, src.h}), {255, 255, 255, 255});
  }
  // A steady half-second blink of the caret while typing.
  if (!field.focused || (SDL_GetTicks() / 500u) % 2u != 0u) return;
  const int width = std::max(1, px / 12);
  // Uses the font's line height, not the entry's, so an empty field still gets a full caret.
  SDL_Rect caret = ToPixels({inner.x, inner.y + (inner.h - static_cast<float>(lineHeight) / scale) * 0.5f, 0.0f,
                             static_cast<float>(lineHeight) / scale});
  // Held inside the box: with the cursor at the right end of a full field, the caret would
  // otherwise stand just outside.
  caret.x = box.x + std::min(before - hidden, box.w - width);
  caret.w = width;
  frame.Copy(looks.White(), nullptr, FromPixels(caret), kInk);
}

// pixelSize is in output pixels, rect in logical ones. Text taller than its rectangle spills over
// equally above and below, as nothing here cuts it.
void DesktopRenderer::DrawText(const std::string& label, float pixelSize, SDL_Color color, int align,
                               const SDL_FRect& rect) {
  if (label.empty() || pixelSize < 1.0f) return;
  float scale = PixelScale();
  auto a = static_cast<TextCache::Align>(align);
  int wrap = std::max(1, static_cast<int>(rect.w * scale));
  // The text is rendered opaque and its alpha applied by the copy, so a fading label keeps using
  // one cached texture.
  SDL_Color opaque{color.r, color.g, color.b, 255};
  TextCache::Entry entry = text.Get(label, false, static_cast<int>(std::lround(pixelSize)), opaque, wrap, a);
  if (!entry.texture) return;
  // The text is copied pixel for pixel: placed in logical units, sized as rendered.
  float w = static_cast<float>(entry.width) / scale, h = static_cast<float>(entry.height) / scale;
  float x = a == TextCache::Align::Left    ? rect.x
            : a == TextCache::Align::Right ? rect.x + rect.w - w
                                           : rect.x + (rect.w - w) * 0.5f;
  // Only the position is taken from here. Rounding both edges could make the size a pixel off the
  // texture's, so the copy below uses src's size.
  SDL_Rect at = ToPixels({x, rect.y + (rect.h - h) * 0.5f, w, h});
  SDL_Rect src{0, 0, entry.width, entry.height};
  frame.Copy(entry.texture, &src, FromPixels({at.x, at.y, src.w, src.h}), {255, 255, 255, color.a});
}
