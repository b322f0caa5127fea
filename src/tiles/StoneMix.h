#pragma once
#include "platform/List.h"

// The shuffle.
class StoneMix {
 public:
  void MixIt(StoneList& lst);
};
