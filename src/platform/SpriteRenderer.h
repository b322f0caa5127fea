#pragma once
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

// A picture drawn in the world.
class SpriteRenderer : public Component {
 public:
  Ref<Sprite> sprite;
  Color color = Color::White();
  bool enabled = true;
};
