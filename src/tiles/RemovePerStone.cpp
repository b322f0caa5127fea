/*
 * Moves a meld's first stone to the end of the pool and leaves melds of three or fewer whole.
 */
#include "tiles/RemovePerStone.h"

#include "services/CatchAll.h"
#include "tiles/StoneManager.h"

void RemovePerStone::Awake() { RegisterSingleton(removePerStone); }

void RemovePerStone::RemoveIt(StoneList& lst) {
  CatchAll([&lst] {
    if (lst.Count() <= 3) return;
    StoneManager::stoneManager->stones.Add(lst[0]);
    lst.RemoveAt(0);
  });
}
