#pragma once
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Ref.h"

// Draws its object's look with a shared material.
class Renderer : public Component {
 public:
  Ref<Material> material;
  bool enabled = true;
};
