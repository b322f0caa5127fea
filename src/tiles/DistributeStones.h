#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/sequencing/Coroutine.h"
#include "platform/world/Material.h"

// Shows a fresh deal: marks the opener, hides the computer hands, lays out the human's rack.
class DistributeStones : public Component {
 public:
  static inline Ref<DistributeStones> distributeStones;

  Ref<GameObject> p1NameBg, wpDiscardedP1;
  Ref<GameObject> p2NameBg, wpDiscardedP2;
  Ref<GameObject> p3NameBg, wpDiscardedP3;
  Ref<GameObject> p4NameBg, wpDiscardedP4;
  Ref<Material> playerBgMt;
  Ref<Material> playerBgMt1;
  Ref<Material> discardedGreenMt;
  Ref<Material> discardedRedMt;
  Ref<GameObject> go;
  Ref<GameObject> player2Pos, player3Pos, player4Pos;

  void Awake() override;

  void SetDistributeStones();

 private:
  // One seat's share of the display; seat 1 has no list. The list is read after the wait.
  Coroutine Distribute(int p, Ref<StoneList> lst, float t);
  void HideAtSeat(Ref<StoneList> lst, Ref<GameObject> anchor);
  void MarkOpener(int seat);
  Ref<GameObject> AnchorOf(int seat) const;
};
