#pragma once
#include "platform/core/Component.h"

// Gives back, when the table opens, the stake of a game that was left before it ended.
class ReturnTheGold : public Component {
 public:
  void Awake() override;

 private:
  Coroutine SetIt(int amount);
};
