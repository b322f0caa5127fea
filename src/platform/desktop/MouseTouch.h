#pragma once
#include <SDL.h>

#include "platform/core/Vector3.h"
#include "platform/world/Input.h"

// The left mouse button as the single touch: a press begins it, moving while held moves it,
// the release ends it; the engine reports a held, still button as stationary.
class MouseTouch {
 public:
  // SDL reports mouse positions in the renderer's logical pixels (y down); the engine's screen
  // has its origin at the bottom left.
  MouseTouch(int logicalWidth, int logicalHeight, int screenWidth, int screenHeight);

  // Queues the touch change an event makes; true when the event was the mouse's.
  bool Handle(const SDL_Event& event, TouchState& touches);
  // The window lost the mouse while the button was down: the touch ends where it was.
  void Release(TouchState& touches);

  Vector2 ToScreen(float logicalX, float logicalY) const;
  bool Held() const { return held; }

 private:
  float scaleX;
  float scaleY;
  float screenHeight;
  bool held = false;
  Vector2 last;
};
