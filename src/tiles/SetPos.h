#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// Lays one group of stones onto the next free rack slots, one free slot after the group.
class SetPos {
 public:
  int emptyCnt = 0;
  int cnt = 0;
  int rnd1 = 0;
  float rnd = 0.0f;

  void SetIt(StoneList& lst);

 private:
  void PlaceOn(Ref<GameObject> stone, StoneList& row, StoneList& rowStones, float& rowLeft);
};
