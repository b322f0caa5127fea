#pragma once
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/core/Vector3.h"
#include "platform/desktop/DrawList.h"

class Camera;
class Engine;
class GameObject;
class Image;
class InputField;
class LookTextures;
class ParticleSystem;
class Scene;
class SpriteRenderer;
class TextCache;
class Toggle;
struct Look;
struct Sprite;
struct Transform;

// Draws a frame: the world through the scene's camera, far to near, then the UI canvas on top.
// Logical pixels are the engine's screen pixels with y down (SDL's logical size is the engine's).
class DesktopRenderer {
 public:
  DesktopRenderer(SDL_Renderer* renderer, TextCache& text, LookTextures& looks);

  // Works out the frame's picture; draws it unless the renderer still shows exactly that.
  void Draw(Engine& engine);
  // Whether what was drawn stays in place from one present to the next: true for SDL's
  // software renderer, which draws into the window's own pixels; a GL back buffer is lost.
  void KeepsPicture(bool value) { keepsPicture = value; }
  // The next Draw draws, whatever it finds (a new or resized window, a cache emptied).
  void Invalidate() { stale = true; }
  // Whether the last Draw drew, or found the picture already on screen.
  bool Redrew() const { return redrew; }

  // Where a world point lands in logical pixels: the camera's own screen point with y flipped.
  static SDL_FPoint ProjectToLogical(const Camera& camera, Vector3 world, int screenHeight);

  // What the last Draw drew (or found on screen), for tests.
  int WorldObjectsDrawn() const { return worldDrawn; }
  int CanvasElementsDrawn() const { return canvasDrawn; }
  int ParticlesDrawn() const { return particlesDrawn; }
  // Each canvas element that drew something, in drawing order, with the logical rectangle it
  // could touch (cut to its clipping parents). Later entries lie over earlier ones.
  struct DrawnElement {
    const GameObject* element;
    SDL_Rect rect;
  };
  const std::vector<DrawnElement>& CanvasDrawnInOrder() const { return canvasDrawnList; }

  // What an object shows for a sprite: its animator's current frame when it plays one.
  static const Sprite* ShownSprite(const GameObject& object, const Sprite* sprite);

  Color background{0.03f, 0.09f, 0.06f, 1.0f};

 private:
  struct WorldItem {
    const GameObject* object;
    float depth;
  };
  using Corners = std::array<Vector3, 4>;  // top-left, top-right, bottom-right, bottom-left as seen

  void DrawWorld(Scene& scene, const Camera& camera, int screenHeight);
  // Whether one stone hides another wholly: the same stone shape in the same place and pose.
  static bool Covers(const GameObject& top, const GameObject& under);
  void DrawWorldObject(const GameObject& object, const Camera& camera, int screenHeight);
  bool DrawLook(const Transform& transform, const Look& look, Color tint, const std::string& picture,
                const Camera& camera, int screenHeight);
  bool DrawWorldParticles(const GameObject& object, const ParticleSystem& system, const Camera& camera,
                          int screenHeight);
  // A face's corners projected; false when any lies behind the near plane.
  bool Project(const Camera& camera, const Corners& corners, int screenHeight, std::array<SDL_FPoint, 4>& out) const;
  // A quad whose sides run along the screen's axes, as a rectangle.
  static bool Upright(const std::array<SDL_FPoint, 4>& points, SDL_FRect& rect);
  void DrawQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& points, SDL_Color color);
  void DrawCanvas(Scene& scene, int screenWidth, int screenHeight);
  bool DrawCanvasElement(const GameObject& element, int screenWidth, int screenHeight);
  // An element's rectangle in logical pixels; false when it has none or no area.
  static bool LogicalRect(const GameObject& element, int screenWidth, int screenHeight, SDL_FRect& rect);
  // The cut of every clipping parent, in logical pixels; false when nothing of the element shows.
  static bool ClipOf(const GameObject& element, int screenWidth, int screenHeight, SDL_Rect& clip, bool& clipped);
  void DrawPicture(const std::string& key, const SDL_FRect& rect, SDL_Color color);
  void RecordDrawn(const GameObject& element, int screenWidth, int screenHeight, const SDL_Rect* clip);
  bool DrawCanvasParticles(const GameObject& element, const ParticleSystem& system, int screenWidth, int screenHeight);
  struct Dot {
    SDL_FPoint centre;
    float radius;
    SDL_Color color;
  };
  // All of a system's particles in one batch.
  void DrawDots(const std::vector<Dot>& dots);
  void DrawPanel(const SDL_FRect& rect, SDL_Color color);
  // A field's text, scrolled so that its cursor shows, and the caret blinking at the cursor.
  void DrawField(const InputField& field, const SDL_FRect& rect);
  // A label's text wrapped at its rectangle's width, aligned in it.
  void DrawText(const std::string& text, float pixelSize, SDL_Color color, int align, const SDL_FRect& rect);
  float PixelScale() const;
  // A logical rectangle on whole output pixels, its edges rounded; and back to a logical one
  // that SDL draws on exactly those pixels.
  SDL_Rect ToPixels(const SDL_FRect& logical) const;
  SDL_FRect FromPixels(const SDL_Rect& pixels) const;

  SDL_Renderer* renderer;
  TextCache& text;
  LookTextures& looks;
  std::vector<WorldItem> items;
  std::vector<Dot> dots;
  std::vector<SDL_Vertex> dotVertices;
  std::vector<int> dotIndices;
  // Images that are a toggle's graphic, with their toggle: shown only while it is on.
  std::unordered_map<const Image*, const Toggle*> toggleGraphics;
  int worldDrawn = 0;
  int canvasDrawn = 0;
  int particlesDrawn = 0;
  std::vector<DrawnElement> canvasDrawnList;
  DrawList frame;
  DrawList lastFrame;
  const Scene* shownScene = nullptr;
  int shownSceneIndex = -1;
  bool keepsPicture = false;
  bool stale = true;
  bool redrew = false;
};
