#pragma once
#include "platform/Component.h"
#include "platform/List.h"
#include "platform/Ref.h"

// Trims a ready-made meld of the favoured seat by its first stone.
class RemovePerStone : public Component {
 public:
  static inline Ref<RemovePerStone> removePerStone;

  void Awake() override;

  void RemoveIt(StoneList& lst);
};
