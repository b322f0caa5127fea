/*
 * Declares a group that holds a list of toggles and can report the active one.
 */
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  std::vector<Ref<Toggle>> toggles;
  void Add(Ref<Toggle> toggle);
  void NotifyOn(Toggle* on);
  Ref<Toggle> ActiveToggle() const;
};
