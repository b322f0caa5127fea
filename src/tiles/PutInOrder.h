#pragma once
#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// Turns the colour lists into one list of groups: okeys, runs by colour, sets, leftovers.
class PutInOrder : public Component {
 public:
  static inline Ref<PutInOrder> putInOrder;

  void Awake() override;

  void PutInOrderIt(StoneList& lst);

 private:
  void Runs(StoneList& colour, StoneList& lst);
  void Sets(StoneList& lst);
  void AppendSeparator(StoneList& lst);
};
