#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/world/AnimatorController.h"
#include "platform/world/Sprite.h"

// The menu and settings buttons of the table.
// FIXME: only the fields the game start reads; the handlers come with the menus.
class ButtonControl : public Component {
 public:
  static inline Ref<ButtonControl> buttonControl;

  Ref<AudioSource> buttonAS;
  // Entry i is avatar number i.
  List<Ref<Sprite>> spLst;
  List<Ref<AnimatorController>> animLst;
  float volume = 0.8f;
  bool click = false;

  void Awake() override;
};
