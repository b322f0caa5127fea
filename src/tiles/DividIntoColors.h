#pragma once
#include "platform/core/List.h"

// Splits a stone list into the tile store's colour lists.
class DividIntoColors {
 public:
  void DividIntoColorsIt(StoneList& lst);
};
