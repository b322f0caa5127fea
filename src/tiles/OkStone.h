#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/world/Input.h"

// Turns an okey on the rack over when it is tapped twice in quick succession.
class OkStone : public Component {
 private:
  Ref<GameObject> touchGo;
  Touch touch;

 public:
  int tapCount = 0;

 private:
  float y = 0.0f;
  int cnt = 0;
  float doubleTapTimer = 0.0f;

 public:
  void LateUpdate() override;

 private:
  void TurnIfOnRack();
};
