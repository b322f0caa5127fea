#pragma once
#include <string>

#include "platform/desktop/SdlDeleter.h"

class SurfacePainter;
class TextCache;

// Paints the pictures named in PictureKeys (all but the stone faces) at any size, in code.
class PicturePainter {
 public:
  explicit PicturePainter(TextCache& text);

  // An empty surface for a key it does not know.
  SurfacePtr Paint(const std::string& key, int width, int height);

 private:
  void Avatar(SurfacePainter& p, int index, bool blink);
  void Star(SurfacePainter& p, bool on);
  void Sound(SurfacePainter& p, bool on);
  void Tab(SurfacePainter& p, bool settings, bool selected);
  void Gear(SurfacePainter& p, float cx, float cy, float radius, SDL_Color color);
  void ToggleBox(SurfacePainter& p);
  void Tick(SurfacePainter& p);
  void Logo(SurfacePainter& p);
  void NoConnection(SurfacePainter& p);
  void Gift(SurfacePainter& p, bool claimed);
  void Bonus(SurfacePainter& p);

  TextCache& text;
};
