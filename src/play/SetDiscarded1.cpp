/*
 * Changes only the depth of stones, and after stacking a pile calls DragAndDrop::GoToTwin for the
 * given seat.
 */
#include "play/SetDiscarded1.h"

#include "platform/core/GameObject.h"
#include "play/DragAndDrop.h"
#include "services/CatchAll.h"

void SetDiscarded1::Awake() { RegisterSingleton(setDiscarded1); }

void SetDiscarded1::SetIt(StoneList& lst, int plyr) {
  CatchAll([&] {
    // The last stone is the top: three stones end at 0.3, 0.2 and 0.0, a single one at 0.0.
    for (auto& stone : lst) stone->transform.position.z = 0.3f;
    if (!lst.Empty()) {
      lst[lst.Count() - 1]->transform.position.z = 0.0f;
      if (lst.Count() >= 2) lst[lst.Count() - 2]->transform.position.z = 0.2f;
    }
    DragAndDrop::dragAndDrop->GoToTwin(false, plyr);
  });
}

void SetDiscarded1::SetStone(StoneList& lst) {
  for (auto& stone : lst) {
    bool failed = true;
    CatchAll([&] {
      stone->transform.position.z = 0.0f;
      failed = false;
    });
    // The first failure ends the loop, so later stones keep their depth.
    if (failed) break;
  }
}
