#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/sequencing/Coroutine.h"

// The rack's two sort buttons and the repair of two stones dropped on one slot.
class ReOrderButton : public Component {
 public:
  static inline Ref<ReOrderButton> reOrderButton;

  StoneList twinLst;
  StoneList twinLst1;
  StoneList twinLst2;
  StoneList okLst;

 private:
  Ref<GameObject> go;
  Ref<GameObject> wpGo;
  int cnt = 0;
  int name1 = 0;
  std::string tag1;
  float rnd = 0.0f;
  bool p = false;

 public:
  void Awake() override;

  void ReOrderSerial();
  void ReorderTwin();
  // Lazy: the caller starts it.
  Coroutine ReOrder();
  void ReOrder1();

 private:
  Coroutine Release();
  void StopMoves();
  void ResetCursors();
  void PlaceTwin(Ref<GameObject> stone, bool top);
  void RepairRow(StoneList& rowStones, StoneList& otherRowStones, StoneList& row, StoneList& otherRow);
};
