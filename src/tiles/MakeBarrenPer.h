#pragma once
#include "tiles/StoneMix.h"

// Builds up to four sets of the meld pool around the stones of red1.
class MakeBarrenPer {
 public:
  void MakeIt();

  StoneMix stoneMix;
};
