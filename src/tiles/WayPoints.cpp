#include "tiles/WayPoints.h"

#include "platform/GameObject.h"

void WayPoints::Awake() { RegisterSingleton(wayPoints); }

void WayPoints::ResetWayPoints() {
  for (auto& slot : wpTopList) slot->tag = "Empty";
  for (auto& slot : wpBottomList) slot->tag = "Empty";
}

bool WayPoints::isEmptyTop(float x) { return CountEmptyRightOf(wpTopList, x); }

bool WayPoints::isEmptyBottom(float x) { return CountEmptyRightOf(wpBottomList, x); }

bool WayPoints::CountEmptyRightOf(const StoneList& row, float x) {
  cnt = 0;
  for (const auto& slot : row)
    if (slot->transform.position.x > x && slot->tag == "Empty") ++cnt;
  return cnt >= 1;
}
