#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// The human rack's two rows of slots, tagged "Empty" or "Full".
class WayPoints : public Component {
 public:
  static inline Ref<WayPoints> wayPoints;

  StoneList wpTopList;
  StoneList wpBottomList;
  int cnt = 0;

  void Awake() override;

  void ResetWayPoints();
  bool isEmptyTop(float x);
  bool isEmptyBottom(float x);
  // The slot of a row at the cursor's x, or the next free one after it when a stone already
  // lies there, so an automatic placement never stacks two stones on one slot.
  static Ref<GameObject> FreeSlotFrom(const StoneList& row, float x);

 private:
  bool CountEmptyRightOf(const StoneList& row, float x);
};
