#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;
class ToggleGroup;

class Toggle : public Component {
 public:
  bool interactable = true;
  Ref<ToggleGroup> group;
  // The picture shown while on (a tick, usually a child image); hidden while off.
  Ref<Image> graphic;
  std::function<void(bool)> onValueChanged;

  bool isOn() const { return on; }
  // Sets the state and tells the handler when it changed; a toggle in a group turns the others off.
  void SetIsOn(bool value);
  // Sets the state silently (scene set-up).
  void SetIsOnWithoutNotify(bool value) { on = value; }
  // Turns it on silently and the rest of its group off: a group preset to a stored choice.
  void PresetOn();
  // A click: turns it on, or off when it is not in a group that forbids none on.
  void Click();

 private:
  bool on = false;
};
