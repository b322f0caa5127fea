/*
 * Builds sets of one number in different colours, each started by a red stone from the shuffled
 * red1. The partners come from the yellow, blue and black copy lists, and groups that stay too
 * small go to the pool. The finished sets are then appended to sm.readyPer with separators between
 * them.
 */
#include "tiles/MakeBarrenPer.h"

#include "services/CatchAll.h"
#include "tiles/StoneManager.h"

namespace {

constexpr int kMaxPasses = 40;
constexpr int kMaxSets = 4;
constexpr int kFirstSetSeparator = 8;

// Moves the first stone named `name` from `lst` to `set`; false when there is none.
bool MoveByName(StoneManager& sm, StoneList& lst, const std::string& name, StoneList& set) {
  for (int i = 0; i < lst.Count(); ++i) {
    if (lst[i]->name == name) {
      sm.go = lst[i];
      lst.RemoveAt(i);
      set.Add(sm.go);
      return true;
    }
  }
  return false;
}

}  // namespace

void MakeBarrenPer::MakeIt() {
  CatchAll([this] {
    StoneManager& sm = *StoneManager::stoneManager;
    StoneList* sets[kMaxSets] = {&sm.barrenPer1, &sm.barrenPer2, &sm.barrenPer3, &sm.barrenPer4};
    for (int pass = 0; pass < kMaxPasses; ++pass) {
      if (sm.red1.Empty()) break;
      stoneMix.MixIt(sm.red1);
      StoneList* set = nullptr;
      for (StoneList* candidate : sets) {
        if (candidate->Empty()) {
          set = candidate;
          break;
        }
      }
      if (set == nullptr) break;
      set->Add(sm.red1[0]);
      sm.red1.RemoveAt(0);
      const std::string name = (*set)[0]->name;
      // The second copy list is tried only when the first has no such stone, so a set gets at most
      // one stone of each colour.
      if (!MoveByName(sm, sm.yellow1, name, *set)) MoveByName(sm, sm.yellow2, name, *set);
      if (!MoveByName(sm, sm.blue1, name, *set)) MoveByName(sm, sm.blue2, name, *set);
      if (!MoveByName(sm, sm.black1, name, *set)) MoveByName(sm, sm.black2, name, *set);
      // Red 7 with a yellow 7 and a black 7 makes three and stays; red 7 with only a yellow 7 goes
      // to the pool, and its cleared slot is free for the next pass.
      if (set->Count() > 2) {
        ++sm.cnt;
      } else {
        sm.stones.AddRange(*set);
        set->Clear();
      }
      if (sm.cnt == kMaxSets) break;
    }
    for (int k = 0; k < kMaxSets; ++k) {
      StoneList& set = *sets[k];
      if (set.Empty()) continue;
      sm.readyPer.AddRange(set);
      set.Clear();
      // These are separators 8, 9 and 10, as MakeSerialPer uses 0 to 7; the fourth set gets none
      // after it.
      if (k < kMaxSets - 1) sm.readyPer.Add(sm.goEmpty[kFirstSetSeparator + k]);
    }
  });
}
