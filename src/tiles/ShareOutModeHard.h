#pragma once
#include "platform/core/List.h"

// Deals from the front of the pool.
class ShareOutModeHard {
 public:
  void ShareOutIt(StoneList& lst, int stoneCnt);
};
