/*
 * Declares the in-place shuffle that hand setup runs on the pool.
 */
#pragma once
#include "platform/core/List.h"

// The shuffle.
class StoneMix {
 public:
  void MixIt(StoneList& lst);
};
