#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/world/Sprite.h"

// A scene-owned animation that animators share: a cycle of pictures, a vertical bob, or both.
struct AnimatorController {
  std::string name;
  std::vector<Ref<Sprite>> frames;  // shown in turn; empty: the object's own picture stays
  float framesPerSecond = 4.0f;
  float bobHeight = 0.0f;  // peak offset in the object's units (canvas units on the canvas)
  float bobPeriod = 1.0f;  // seconds for one up and down
};
