#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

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
