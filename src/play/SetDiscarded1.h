#pragma once
#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// Stacks a discard pile in depth so its top is what is seen and touched; lays the pool flat.
class SetDiscarded1 : public Component {
 public:
  static inline Ref<SetDiscarded1> setDiscarded1;

  void Awake() override;

  void SetIt(StoneList& lst, int plyr);
  void SetStone(StoneList& lst);
};
