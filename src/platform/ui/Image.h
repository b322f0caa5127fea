#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/world/Material.h"

// A UI picture. With raycastTarget it takes clicks, so a panel blocks what lies under it.
class Image : public Component {
 public:
  Ref<Sprite> sprite;
  Color color = Color::White();
  bool enabled = true;
  bool raycastTarget = true;
};
