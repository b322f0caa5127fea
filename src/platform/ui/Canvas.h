#pragma once
#include <vector>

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
  // The scene's canvas elements in the order they are drawn, active or not: top-level elements
  // in sibling order, each followed by its subtree depth first (a parent before its children,
  // children in their order). Touches search the same order from its end.
  static std::vector<GameObject*> DrawOrder(const Scene& scene);
  // The element drawn on top at a screen point that takes clicks (a control, or a picture
  // that blocks them); null when none, or when the active scene's touch hold keeps it out of reach.
  static GameObject* TopmostAt(Scene* active, Scene& persistent, Vector2 screen);

  // Touch holds. While a scene's modal root is set, the element drawn on top at a point takes
  // the touch only when it lies in the root's subtree or, unless the hold is total, in the
  // subtree of an element kept reachable; otherwise the touch reaches nothing. Drawing does not
  // change. A null root lifts the hold.
  static void HoldTouches(Scene& scene, GameObject* modalRoot, bool total);
  // Marks an element of its own scene that stays in reach over every hold but a total one.
  static void KeepReachable(GameObject& element);
  // Whether the hold of the element's own scene lets it take touches.
  static bool InReach(const GameObject& element);
};
