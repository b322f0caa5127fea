/*
 * Shuffles in place: each index swaps with one drawn from itself to the end, so earlier picks stay
 * put.
 */
#include "tiles/StoneMix.h"

#include <utility>

#include "platform/core/Random.h"
#include "services/CatchAll.h"

void StoneMix::MixIt(StoneList& lst) {
  CatchAll([&lst] {
    for (int i = 0; i < lst.Count(); ++i) {
      int j = Random::Int(i, lst.Count());
      std::swap(lst[i], lst[j]);
    }
  });
}
