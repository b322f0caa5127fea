/*
 * Keeps two rows of slots usable for placing stones by reading their tags and x positions. A reset
 * tags the slots "Empty", the two row tests look for a free slot beyond an x, and FreeSlotFrom
 * picks a slot without tagging it.
 */
#include "tiles/WayPoints.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/GameObject.h"

void WayPoints::Awake() { RegisterSingleton(wayPoints); }

void WayPoints::ResetWayPoints() {
  for (auto& slot : wpTopList) slot->tag = "Empty";
  for (auto& slot : wpBottomList) slot->tag = "Empty";
}

bool WayPoints::isEmptyTop(float x) { return CountEmptyRightOf(wpTopList, x); }

bool WayPoints::isEmptyBottom(float x) { return CountEmptyRightOf(wpBottomList, x); }

// The comparison is strict, so the slot at x itself does not count.
bool WayPoints::CountEmptyRightOf(const StoneList& row, float x) {
  cnt = 0;
  for (const auto& slot : row)
    if (slot->transform.position.x > x && slot->tag == "Empty") ++cnt;
  return cnt >= 1;
}

Ref<GameObject> WayPoints::FreeSlotFrom(const StoneList& row, float x) {
  int at = -1;
  // Exact float match: x must be a slot's own coordinate, not a nearby computed value.
  for (int i = 0; i < row.Count(); ++i)
    if (row[i]->transform.position.x == x) {
      at = i;
      break;
    }
  if (at < 0) throw InvalidOperationException("no rack slot at x " + std::to_string(x));
  for (int i = at; i < row.Count(); ++i)
    if (row[i]->tag != "Full") return row[i];
  throw InvalidOperationException("no free rack slot from x " + std::to_string(x));
}
