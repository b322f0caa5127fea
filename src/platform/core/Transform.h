#pragma once
#include "platform/core/Vector3.h"

class GameObject;

struct Transform {
  Vector3 position;
  Vector3 eulerAngles;  // degrees
  Vector3 localScale{1.0f, 1.0f, 1.0f};
  // UI children are placed and scaled within their parent; world objects keep none.
  GameObject* parent = nullptr;
};
