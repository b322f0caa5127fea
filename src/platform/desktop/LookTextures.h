#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL.h>

#include "platform/core/Vector3.h"
#include "platform/desktop/PicturePainter.h"
#include "platform/desktop/SdlDeleter.h"
#include "platform/desktop/TextCache.h"

// Every picture the desktop draws, painted in code: stone faces and backs, the table, the rack,
// name plates, discard spots, covers, the 3D buttons, panel backgrounds and the pictures of
// PictureKeys. Each is painted at
// the pixel size it is shown at, so the software renderer copies it rather than stretching it
// (and a stretch there samples the nearest texel). A few new sizes are painted a frame; beyond
// that the nearest size already painted is stretched, so an animation never stalls a frame.
class LookTextures {
 public:
  LookTextures(SDL_Renderer* renderer, TextCache& text, bool turkishLabels);

  // A look's face ("Red 5", "FakeOk", "table", "button:reOrderSerial", ...) in the look's colour.
  // Sizes are whole pixels, as SDL cuts a copy's size down to whole pixels.
  SDL_Texture* Face(const std::string& face, Color color, int pixelWidth, int pixelHeight);
  // A stone's printed face, whatever it says.
  SDL_Texture* StoneFace(const std::string& face, int pixelWidth, int pixelHeight);
  SDL_Texture* StoneBack(int pixelWidth, int pixelHeight);
  // A white rounded panel for nine-slice drawing; kPanelBorder pixels of each edge are the corners.
  SDL_Texture* Panel();
  static constexpr int kPanelSize = 64;
  static constexpr int kPanelBorder = 20;
  // One white texel, for plain-coloured geometry.
  SDL_Texture* White();
  // A soft white dot, tinted per particle.
  SDL_Texture* Dot();
  static constexpr int kDotSize = 32;

  // Whether a picture name is one of ours (a sprite may name a stone face).
  static bool IsKnownFace(const std::string& face);
  static bool IsStoneFace(const std::string& face);
  // The painting itself, without a renderer.
  SurfacePtr Paint(const std::string& face, Color color, int width, int height);
  SurfacePtr PaintStoneFace(const std::string& face, int width, int height);
  SurfacePtr PaintStoneBack(int width, int height);
  // The 3D button's caption.
  std::string ButtonLabel(const std::string& action) const;

  // Forgets pictures unused for a while; call once a frame.
  void EndFrame();
  // Forgets every painted picture (a scene's pictures go with it).
  void Release();
  std::size_t CachedCount() const;
  static constexpr int kPaintsPerFrame = 16;

 private:
  struct Cached {
    TexturePtr texture;
    std::uint64_t lastUsed = 0;
  };
  using Sizes = std::map<std::pair<int, int>, Cached>;  // by height, then width
  void PaintButton(SurfacePtr& surface, const std::string& action);
  SDL_Texture* Sized(const std::string& key, int width, int height, bool opaque,
                     const std::function<SurfacePtr(int, int)>& paint);

  SDL_Renderer* renderer;
  TextCache& text;
  bool turkishLabels;
  std::unordered_map<std::string, Sizes> cache;
  TexturePtr panel;
  TexturePtr white;
  TexturePtr dot;
  PicturePainter pictures;
  std::uint64_t frame = 0;
  int paintsLeft = kPaintsPerFrame;
};
