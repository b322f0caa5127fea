/*
 * Implements toggles and the group that keeps them exclusive. A click goes through SetIsOn, which
 * lets the group switch the others off, while presetting changes states without calling handlers.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

void Toggle::SetIsOn(bool value) {
  if (on == value) return;
  on = value;
  // The others go off, and their handlers run, before this toggle's own handler.
  if (on && group) group->NotifyOn(this);
  if (onValueChanged) onValueChanged(on);
}

void Toggle::PresetOn() {
  on = true;
  if (group)
    for (auto& other : group->toggles)
      if (other.Get() != this) other->SetIsOnWithoutNotify(false);
}

void Toggle::Click() {
  if (!interactable) return;
  if (on && group && !group->allowSwitchOff) return;
  SetIsOn(!on);
}

void ToggleGroup::Add(Ref<Toggle> toggle) {
  toggles.push_back(toggle);
  toggle->group = this;
}

void ToggleGroup::NotifyOn(Toggle* on) {
  for (auto& t : toggles)
    if (t.Get() != on && t->isOn()) t->SetIsOn(false);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  for (auto& t : toggles)
    if (t->isOn()) return t;
  return nullptr;
}
