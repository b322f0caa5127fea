/*
 * Turns the left mouse button into a single touch: a press queues Began, motion while held queues
 * Moved, and letting go queues Ended. The held flag keeps these in order, and last lets Release
 * end the touch without an event.
 */
#include "platform/desktop/MouseTouch.h"

MouseTouch::MouseTouch(int logicalWidth, int logicalHeight, int screenWidth, int screenHeight_)
    : scaleX(static_cast<float>(screenWidth) / static_cast<float>(logicalWidth)),
      scaleY(static_cast<float>(screenHeight_) / static_cast<float>(logicalHeight)),
      screenHeight(static_cast<float>(screenHeight_)) {}

Vector2 MouseTouch::ToScreen(float logicalX, float logicalY) const {
  // The vertical axis is flipped. With a scale of 2 and a screen 1200 high, logical (100, 50)
  // becomes (200, 1100).
  return {logicalX * scaleX, screenHeight - logicalY * scaleY};
}

bool MouseTouch::Handle(const SDL_Event& event, TouchState& touches) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      // A repeated press starts no second touch but still counts as handled.
      if (held) return true;
      held = true;
      last = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      touches.Queue({TouchPhase::Began, last, 1});
      return true;
    case SDL_MOUSEMOTION:
      if (!held) return true;
      last = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      touches.Queue({TouchPhase::Moved, last, 1});
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      if (!held) return true;
      held = false;
      last = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      touches.Queue({TouchPhase::Ended, last, 1});
      return true;
    default:
      return false;
  }
}

void MouseTouch::Release(TouchState& touches) {
  // Calling this twice queues one Ended, and a later button-up is then ignored.
  if (!held) return;
  held = false;
  touches.Queue({TouchPhase::Ended, last, 1});
}
