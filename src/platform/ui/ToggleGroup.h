/*
 * Declares the group that its toggles notify when they turn on, so the others go off.
 */
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  std::vector<Ref<Toggle>> toggles;
  void Add(Ref<Toggle> toggle);
  void NotifyOn(Toggle* on);
  Ref<Toggle> ActiveToggle() const;
};
