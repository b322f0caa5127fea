#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/world/Sprite.h"

// A picture drawn in the world as a flat quad facing -z, or filling its UI rectangle on the
// canvas. An animator on the same object may show its own frame instead.
class SpriteRenderer : public Component {
 public:
  Ref<Sprite> sprite;
  Color color = Color::White();
  bool enabled = true;
  Vector2 size{1.0f, 1.0f};  // world units before the object's scale; unused on the canvas
};
