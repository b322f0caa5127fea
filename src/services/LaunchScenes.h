#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The splash: the logo grows, then the table loads behind it.
class LaunchScenes : public Component {
 public:
  Ref<GameObject> icon1;

  void Awake() override;
};
