#include "tiles/TakeRandomPer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "services/CatchAll.h"
#include "tiles/StoneManager.h"

void TakeRandomPer::TakeIt(int plyr, StoneList& lst) {
  CatchAll([this, plyr, &lst] {
    StoneManager& sm = *StoneManager::stoneManager;
    StoneList& pool = sm.readyPer;
    sm.addCnt = false;
    cnt = 0;
    cnt1 = 0;
    indexStart = 0;
    for (const auto& o : pool)
      if (o->tag == "Empty") ++cnt;
    if (cnt == 0) return;
    // Never the meld before the first separator nor the ones after the last two.
    sm.rnd = Random::Int(1, cnt - 1);
    for (int i = 0; i < pool.Count(); ++i) {
      if (pool[i]->tag != "Empty") continue;
      ++cnt1;
      if (cnt1 == sm.rnd) {
        indexStart = i;
        break;
      }
    }
    int i = indexStart + 1;
    while (i < pool.Count() && pool[i]->tag != "Empty") {
      sm.addCnt = true;
      lst.Add(pool[i]);
      pool.RemoveAt(i);
    }
    // A take that ran off the end of the pool does not count.
    if (i < pool.Count() && plyr == 1 && sm.addCnt) ++sm.perCnt;
  });
}
