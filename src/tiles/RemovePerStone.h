#pragma once
#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// Trims a ready-made meld of the favoured seat by its first stone.
class RemovePerStone : public Component {
 public:
  static inline Ref<RemovePerStone> removePerStone;

  void Awake() override;

  void RemoveIt(StoneList& lst);
};
