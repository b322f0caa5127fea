#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/world/Sprite.h"

// The sound switch and its picture on the sound button.
class SoundControl : public Component {
 public:
  static inline Ref<SoundControl> soundControl;

  Ref<GameObject> soundBtn;
  Ref<Sprite> imgOpen;
  Ref<Sprite> imgClose;

  void Awake() override;
  void SetSound();
};
