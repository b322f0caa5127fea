#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/world/Material.h"

// A picture drawn in the world.
class SpriteRenderer : public Component {
 public:
  Ref<Sprite> sprite;
  Color color = Color::White();
  bool enabled = true;
};
