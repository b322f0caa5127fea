/*
 * Returns a rack's surplus to the end of the pool, last stone first, until stonesCnt are left; a
 * shorter rack stays as it is.
 */
#include "tiles/RemoveStone.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "services/CatchAll.h"
#include "tiles/StoneManager.h"

void RemoveStone::RemoveIt(int plyr, int stonesCnt) {
  CatchAll([plyr, stonesCnt] {
    StoneManager& sm = *StoneManager::stoneManager;
    StoneList* racks[4] = {&sm.player1istaka, &sm.player2istaka, &sm.player3istaka, &sm.player4istaka};
    // The seat is checked before it becomes the index plyr - 1.
    if (plyr < 1 || plyr > 4) throw ArgumentOutOfRangeException("no seat " + std::to_string(plyr));
    StoneList& rack = *racks[plyr - 1];
    while (rack.Count() > stonesCnt) {
      sm.stones.Add(rack[rack.Count() - 1]);
      rack.RemoveAt(rack.Count() - 1);
    }
  });
}
