#pragma once
#include "platform/core/Vector3.h"

class GameObject;
class Scene;

// The UI canvas: reference size 1920 x 1080, origin at the centre, y up, stretched to the screen.
class Canvas {
 public:
  static constexpr float referenceWidth = 1920.0f;
  static constexpr float referenceHeight = 1080.0f;

  static Vector2 CanvasToScreen(Vector2 canvas);
  static Vector2 ScreenToCanvas(Vector2 screen);
  // The element's centre and size on the canvas after its parents' offsets and scales.
  static bool CanvasRect(const GameObject& element, Vector2& center, Vector2& size);
  static bool ScreenRect(const GameObject& element, Vector2& min, Vector2& max);
  // The element drawn on top at a screen point that takes clicks (a control, or a picture
  // that blocks them); null when none.
  static GameObject* TopmostAt(Scene* active, Scene& persistent, Vector2 screen);
};
