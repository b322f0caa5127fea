/*
 * Builds the RackControl object and puts the tile-handling components on it, filling their fields
 * with slots, seat anchors, name plates and discard spots taken from the layout. The layout must
 * be complete before the call, because its values are read here once. ReOrderForTwin is the
 * exception: it goes on the layout's own button.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/TableLayout.h"
#include "tiles/DistributeStones.h"
#include "tiles/OkStone.h"
#include "tiles/Player1.h"
#include "tiles/PutInOrder.h"
#include "tiles/ReOrderButton.h"
#include "tiles/ReOrderForTwin.h"
#include "tiles/SetColorOk.h"
#include "tiles/WayPoints.h"

void WireRackComponents(Scene& scene, TableLayout& layout) {
  auto rack = scene.CreateObject("RackControl");

  auto wayPoints = rack->AddComponent<WayPoints>();
  wayPoints->wpTopList = layout.topSlots;
  wayPoints->wpBottomList = layout.bottomSlots;

  auto player1 = rack->AddComponent<Player1>();
  player1->goEmpty = layout.rackSeparators;
  player1->player1Pos = layout.seatAnchors[0];
  player1->player2Pos = layout.seatAnchors[1];
  player1->player3Pos = layout.seatAnchors[2];
  player1->player4Pos = layout.seatAnchors[3];

  rack->AddComponent<PutInOrder>();
  rack->AddComponent<ReOrderButton>();

  auto distribute = rack->AddComponent<DistributeStones>();
  // Pointers to the numbered fields let one loop fill them. Index k stands for seat k + 1, so k =
  // 2 sets p3NameBg from namePlates[2] and wpDiscardedP3 from discardSpots[2].
  Ref<GameObject>* plates[4] = {&distribute->p1NameBg, &distribute->p2NameBg, &distribute->p3NameBg,
                                &distribute->p4NameBg};
  Ref<GameObject>* spots[4] = {&distribute->wpDiscardedP1, &distribute->wpDiscardedP2, &distribute->wpDiscardedP3,
                               &distribute->wpDiscardedP4};
  for (std::size_t k = 0; k < 4; ++k) {
    *plates[k] = layout.namePlates[k];
    *spots[k] = layout.discardSpots[k];
  }
  WireTurnLooks(*distribute, layout);
  distribute->player2Pos = layout.seatAnchors[1];
  distribute->player3Pos = layout.seatAnchors[2];
  distribute->player4Pos = layout.seatAnchors[3];

  rack->AddComponent<OkStone>();
  rack->AddComponent<SetColorOk>();
  layout.reOrderTwinBtn->AddComponent<ReOrderForTwin>();
}
