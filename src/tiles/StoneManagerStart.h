#pragma once
#include "tiles/AddIndicatorStone.h"
#include "tiles/AddOkStone.h"
#include "tiles/AddStons.h"
#include "tiles/MakeBarrenPer.h"
#include "tiles/MakeSerialPer.h"
#include "tiles/RemoveStone.h"
#include "tiles/ShareOutModeHard.h"
#include "tiles/StoneMix.h"
#include "tiles/TakeRandomPer.h"

// Sets up one hand on the freshly reset tile store, up to the deal display.
class StoneManagerStart {
 public:
  void StartIt();

  MakeSerialPer makeSerialPer;
  MakeBarrenPer makeBarrenPer;
  TakeRandomPer takeRandomPer;
  StoneMix stoneMix;
  AddStons addStons;
  AddIndicatorStone addIndicatorStone;
  AddOkStone addOkStone;
  ShareOutModeHard shareOutModeHard;
  RemoveStone removeStone;

 private:
  int cnt = 0;

 public:
  int cnt2 = 0;

 private:
  int rnd1 = 0;
};
