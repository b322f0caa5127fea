#pragma once
#include "platform/core/Component.h"

// Holds the screen in landscape left, even after the device is turned.
class SetOrientation : public Component {
 public:
  void Awake() override;
  void FixedUpdate() override;
};
