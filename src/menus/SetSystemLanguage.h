#pragma once
#include "platform/core/Component.h"

// Stores the interface language taken from the device at every start of the table.
class SetSystemLanguage : public Component {
 public:
  void Awake() override;
};
