#pragma once
#include <functional>

#include "platform/core/Component.h"

class Button : public Component {
 public:
  bool interactable = true;
  std::function<void()> onClick;
  // A click from the pointer or a test; does nothing while not interactable.
  void Click();
};
