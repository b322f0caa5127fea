#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// The meld rule of the game: runs and sets.
class PerControl : public Component {
 public:
  static inline Ref<PerControl> perControl;

  StoneList istaka1, istaka2, newLst;
  StoneList okLst;
  Ref<GameObject> go;
  bool perOk = false;
  int cnt = 0, cnt2 = 0, cnt1 = 0, okcnt = 0, biggest = 0;
  std::string tag1;
  int name1 = 0;
  int missingStone = 0;

  void Awake() override;

  // A run or a set. One 1 may be named "14" while the call runs; it is "1" again on return.
  bool ControlIt(const StoneList& lst);
  bool CheckBarrenPer(const StoneList& lst);
};
