#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/world/Material.h"

// Draws its object's look with a shared material.
class Renderer : public Component {
 public:
  Ref<Material> material;
  bool enabled = true;
};
