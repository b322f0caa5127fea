#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// One growing step of a ready-made meld of the favoured seat.
class AddPerStone : public Component {
 public:
  static inline Ref<AddPerStone> addPerStone;

  void Awake() override;

  // Grows the run lst, which is meld p (1 to 4), by the stone below or above it.
  void AddIt(StoneList& lst, int p);
  // Grows the set lst, which is meld p (1 to 4), by its missing colour.
  void AddBarren(StoneList& lst, int p);

 private:
  std::string tag1;
  int name1 = 0;
  int cnt1 = 0;
};
