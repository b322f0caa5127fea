/*
 * Moves one group of stones to rack slots, choosing the row from the free top slots and the two x
 * cursors in the store. SetIt picks the row and PlaceOn claims a slot, starts the move and
 * advances the cursor. The cursors persist between calls, so groups must be laid one after
 * another.
 */
#include "tiles/SetPos.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/sequencing/Tweens.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

void SetPos::SetIt(StoneList& lst) {
  emptyCnt = 0;
  cnt = 0;
  if (lst.Empty()) return;

  lst.RemoveAll([](const Ref<GameObject>& o) { return o->tag == "Empty"; });
  if (lst.Empty()) return;

  auto& sm = *StoneManager::stoneManager;
  auto& wp = *WayPoints::wayPoints;
  for (const auto& slot : wp.wpTopList)
    if (slot->tag == "Empty") ++emptyCnt;

  // Too big for what is left on top: start the group on the bottom row.
  if (lst.Count() >= emptyCnt - 4) sm.topRowLeft = 1.0f;

  if (sm.topRowLeft > 0.0f) {
    int i = 0;
    while (i < lst.Count()) {
      // Chosen anew for each stone, so a group can spill over: a stone placed at x 6 moves the
      // cursor to 7, and the next one goes to the top row.
      bool bottom = sm.bottomRowLeft < 7.0f;
      StoneList& rowStones = bottom ? sm.player1istakaBottom : sm.player1istakaTop;
      if (rowStones.Contains(lst[i])) {
        ++cnt;
        ++i;
        continue;
      }
      Ref<GameObject> stone = lst[i];
      if (bottom)
        PlaceOn(stone, wp.wpBottomList, rowStones, sm.bottomRowLeft);
      else
        PlaceOn(stone, wp.wpTopList, rowStones, sm.topRowLeft);
      // The next stone slides into index i, so i does not advance; only stones already on the row
      // remain in the list.
      lst.RemoveAt(i);
    }
    if (sm.bottomRowLeft < 7.0f)
      sm.bottomRowLeft += 1.0f;
    else
      sm.topRowLeft += 1.0f;
  } else {
    int i = 0;
    while (i < lst.Count()) {
      if (sm.player1istakaTop.Contains(lst[i])) {
        ++cnt;
        ++i;
        continue;
      }
      Ref<GameObject> stone = lst[i];
      PlaceOn(stone, wp.wpTopList, sm.player1istakaTop, sm.topRowLeft);
      lst.RemoveAt(i);
    }
    sm.topRowLeft += 1.0f;
  }
}

void SetPos::PlaceOn(Ref<GameObject> stone, StoneList& row, StoneList& rowStones, float& rowLeft) {
  rnd1 = Random::Int(1, 6);
  // With rnd1 at 3 the move lasts between 0.3 and 0.4.
  rnd = Random::Float(0.1f * static_cast<float>(rnd1), 0.1f * static_cast<float>(rnd1) + 0.1f);

  auto& sm = *StoneManager::stoneManager;
  sm.wpGo = WayPoints::FreeSlotFrom(row, rowLeft);
  sm.wpGo->tag = "Full";

  // Okeys keep their rotation: they arrive face down and are turned by a double tap.
  if (stone->tag == "Ok") {
    Tweens::Move(stone, sm.wpGo->transform.position, rnd);
  } else {
    Tweens::NewSequence()
        .Append(Tweens::Move(stone, sm.wpGo->transform.position, rnd))
        .Join(Tweens::Rotate(stone, {0.0f, 0.0f, 0.0f}, rnd));
  }

  // The cursor passes the stone by one, and SetIt adds one more after the group: a last stone at x
  // -3 gives -2, then -1.
  rowLeft = sm.wpGo->transform.position.x + 1.0f;
  rowStones.Add(stone);
}
