/*
 * Tops a list up to stoneCnt from the pool's front; a list already that long takes nothing.
 */
#include "tiles/ShareOutModeHard.h"

#include "services/CatchAll.h"
#include "tiles/StoneManager.h"

void ShareOutModeHard::ShareOutIt(StoneList& lst, int stoneCnt) {
  CatchAll([&lst, stoneCnt] {
    StoneList& pool = StoneManager::stoneManager->stones;
    while (lst.Count() < stoneCnt) {
      lst.Add(pool[0]);
      pool.RemoveAt(0);
    }
  });
}
