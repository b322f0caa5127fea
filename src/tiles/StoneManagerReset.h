#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Returns the tile store and the 106 stones to the starting state of a hand.
class StoneManagerReset : public Component {
 public:
  static inline Ref<StoneManagerReset> stoneManagerReset;

  Ref<GameObject> extraOkBtn;

  void Awake() override;

  void ResetIt();

 private:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
