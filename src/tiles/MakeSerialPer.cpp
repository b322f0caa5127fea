/*
 * Takes a run of random start and length out of each colour-copy list and appends it to
 * sm.readyPer, closing each with its own separator.
 */
#include "tiles/MakeSerialPer.h"

#include "platform/core/Random.h"
#include "services/CatchAll.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneNumber.h"

void MakeSerialPer::MakeIt() {
  CatchAll([this] {
    StoneManager& sm = *StoneManager::stoneManager;
    cnt = 0;
    cnt1 = 0;
    rnd = 0;
    forrnd = 0;
    StoneList* lists[8] = {&sm.red1, &sm.red2, &sm.yellow1, &sm.yellow2, &sm.blue1, &sm.blue2, &sm.black1, &sm.black2};
    for (int k = 0; k < 8; ++k) {
      StoneList& lst = *lists[k];
      forrnd = Random::Int(3, 7);
      rnd = Random::Int(0, 10);
      cnt1 = 0;
      // No wrap past 13 and no stone 0, so a run may come out shorter than forrnd.
      for (int v = rnd; v < rnd + forrnd && cnt1 < forrnd; ++v) {
        cnt = 0;
        for (int i = 0; i < lst.Count(); ++i) {
          if (StoneNumber::Of(lst[i]) == v) {
            sm.readyPer.Add(lst[i]);
            lst.RemoveAt(i);
            cnt = 1;
            ++cnt1;
            // Leaving at once takes one stone per number and avoids stepping on with an index that
            // the removal has shifted.
            break;
          }
        }
      }
      sm.readyPer.Add(sm.goEmpty[k]);
    }
  });
}
