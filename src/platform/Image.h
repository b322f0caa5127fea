#pragma once
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

// A UI picture. With raycastTarget it takes clicks, so a panel blocks what lies under it.
class Image : public Component {
 public:
  Ref<Sprite> sprite;
  Color color = Color::White();
  bool enabled = true;
  bool raycastTarget = true;
};
