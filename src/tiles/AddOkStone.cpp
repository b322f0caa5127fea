/*
 * Derives the okey from the indicator stone, so sm.indicatorStone must be set before AddIt runs.
 */
#include "tiles/AddOkStone.h"

#include "services/CatchAll.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneNumber.h"

void AddOkStone::AddIt() {
  CatchAll([this] {
    StoneManager& sm = *StoneManager::stoneManager;
    cnt = 0;
    name1 = 0;
    name2 = 0;
    name3 = 0;
    tag1.clear();
    if (!sm.indicatorStone) return;
    name3 = StoneNumber::Of(sm.indicatorStone);
    tag1 = sm.indicatorStone->tag;
    // The okey is one above the indicator in the same colour, and 13 wraps to 1: indicator 5 gives
    // 6, indicator 13 gives 1.
    name1 = name3 == 13 ? 1 : name3 + 1;
    StoneList* lists[] = {&sm.stones,    &sm.player1istaka, &sm.player2istaka, &sm.player3istaka, &sm.player4istaka,
                          &sm.readyPer1, &sm.readyPer2,     &sm.readyPer3,     &sm.readyPer4};
    // The second pass finds the other copy when both lie in one list.
    for (int pass = 0; pass < 2; ++pass) {
      for (StoneList* lst : lists) {
        cnt = 0;
        Ref<GameObject> first;
        for (const auto& stone : *lst) {
          if (StoneNumber::Of(stone) == name1 && stone->tag == tag1) {
            if (cnt == 0) first = stone;
            ++cnt;
          }
        }
        if (cnt > 0) {
          sm.go = first;
          // A stone tagged here no longer matches tag1, so the next pass cannot pick it again.
          sm.go->tag = "Ok";
        }
      }
    }
    if (sm.fakeok.Count() < 2) return;
    name2 = name3 == 13 ? 1 : name3 + 1;
    for (const auto& fake : sm.fakeok) {
      fake->tag = tag1;
      fake->name = std::to_string(name2);
    }
    // The fake okeys join the pool only after the scan; with the okey's number and colour they
    // would otherwise be tagged "Ok" themselves.
    sm.stones.Add(sm.fakeok[0]);
    sm.stones.Add(sm.fakeok[1]);
    sm.fakeok.Clear();
  });
}
