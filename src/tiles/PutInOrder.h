#pragma once
#include "platform/Component.h"
#include "platform/List.h"
#include "platform/Ref.h"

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
