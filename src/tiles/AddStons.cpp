/*
 * Moves the meld pool and the eight colour-copy lists into sm.stones and leaves them empty,
 * dropping the "Empty" separators on the way.
 */
#include "tiles/AddStons.h"

#include "services/CatchAll.h"
#include "tiles/StoneManager.h"

namespace {
bool IsSeparator(const Ref<GameObject>& o) { return o->tag == "Empty"; }
}  // namespace

void AddStons::AddIt() {
  CatchAll([] {
    StoneManager& sm = *StoneManager::stoneManager;
    sm.readyPer.RemoveAll(IsSeparator);
    sm.stones.AddRange(sm.readyPer);
    sm.readyPer.Clear();
    for (StoneList* lst :
         {&sm.red1, &sm.red2, &sm.yellow1, &sm.yellow2, &sm.blue1, &sm.blue2, &sm.black1, &sm.black2}) {
      sm.stones.AddRange(*lst);
      lst->Clear();
    }
    // The pool itself is swept too, so no separator can be drawn as a stone.
    sm.stones.RemoveAll(IsSeparator);
  });
}
