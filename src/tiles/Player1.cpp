/*
 * Lays out the human's rack. StartPlayer1 places the stones at the dealer's side, has them split
 * by colour and put in order, and passes the result to ReOrder. SplitGroup cuts it at the "Empty"
 * markers into valid melds (istaka1) and the rest (istaka2). Okeys, then melds, then the rest go
 * group by group to setPos. newLst is the shared scratch list, so each step must leave it empty.
 */
#include "tiles/Player1.h"

#include "play/StartTheGame.h"
#include "tiles/PerControl.h"
#include "tiles/PutInOrder.h"
#include "tiles/StoneManager.h"

void Player1::Awake() { RegisterSingleton(player1); }

void Player1::StartPlayer1() {
  istaka1.Clear();
  istaka2.Clear();
  newLst.Clear();
  goEmptyCnt = 0;
  cnt = 0;
  okcnt = 0;

  // The hand flies in from just beside the dealer's seat.
  switch (StartTheGame::startTheGame->distributor) {
    case 1: {
      const Vector3& a = player1Pos->transform.position;
      x = a.x, y = a.y - 5.0f, z = a.z;
      break;
    }
    case 2: {
      const Vector3& a = player2Pos->transform.position;
      x = a.x + 5.0f, y = a.y, z = a.z;
      break;
    }
    case 3: {
      const Vector3& a = player3Pos->transform.position;
      x = a.x, y = a.y + 5.0f, z = a.z;
      break;
    }
    case 4: {
      const Vector3& a = player4Pos->transform.position;
      x = a.x - 5.0f, y = a.y, z = a.z;
      break;
    }
    default:
      break;
  }

  auto& sm = *StoneManager::stoneManager;
  // With reOrder set the stones keep their present positions; the flag holds for one call only.
  if (!reOrder)
    for (auto& stone : sm.player1istaka) stone->transform.position = {x, y, z};

  // This empties the hand into the colour lists, so PutInOrderIt has to follow before ReOrder can
  // find any groups.
  dividIntoColors.DividIntoColorsIt(sm.player1istaka);
  PutInOrder::putInOrder->PutInOrderIt(sm.player1istaka);
  ReOrder(sm.player1istaka);

  reOrder = false;
}

void Player1::ReOrder(StoneList& lst) {
  okcnt = 0;
  for (const auto& stone : lst)
    if (stone->tag == "Ok") ++okcnt;

  // Okeys stay in the list while groups are cut off, so a count equal to okcnt means nothing else
  // is left.
  for (int pass = 0; pass < 15 && !lst.Empty() && lst.Count() != okcnt; ++pass) SplitGroup(lst);

  // Only the okeys are left; they go first, as a group of their own.
  for (const auto& stone : lst) newLst.Add(stone);
  lst.Clear();
  if (!newLst.Empty()) {
    setPos.SetIt(newLst);
    newLst.Clear();
  }

  LayGroups(istaka1);
  LayGroups(istaka2);
}

void Player1::SplitGroup(StoneList& lst) {
  int i = 0;
  while (i < lst.Count()) {
    go = lst[i];
    if (go->tag == "Ok") {
      // Okeys are stepped over: from Ok, 5, 6, 7, Empty, 9 the group is 5, 6, 7, and Ok, 9 remain.
      ++i;
    } else if (go->tag == "Empty") {
      lst.RemoveAt(i);
      break;
    } else {
      newLst.Add(go);
      lst.RemoveAt(i);
    }
  }

  StoneList& target = PerControl::perControl->ControlIt(newLst) ? istaka1 : istaka2;
  target.AddRange(newLst);
  if (!target.Empty()) {
    // Each group uses up the next marker, so goEmpty must hold enough for up to 15 groups per
    // layout.
    target.Add(goEmpty[goEmptyCnt]);
    ++goEmptyCnt;
  }
  newLst.Clear();
}

void Player1::LayGroups(StoneList& groups) {
  for (int pass = 0; pass < 15 && !groups.Empty(); ++pass) {
    cnt = 0;
    while (cnt < groups.Count() && groups[cnt]->tag != "Empty") ++cnt;
    // The group's length is fixed beforehand because stones leave from the front.
    for (int i = 0; i < cnt; ++i) {
      newLst.Add(groups[0]);
      groups.RemoveAt(0);
    }
    if (!groups.Empty() && groups[0]->tag == "Empty") groups.RemoveAt(0);
    setPos.SetIt(newLst);
    newLst.Clear();
  }
}
