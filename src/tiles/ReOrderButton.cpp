#include "tiles/ReOrderButton.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/sequencing/Tweens.h"
#include "services/CatchAll.h"
#include "tiles/Player1.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneNumber.h"
#include "tiles/WayPoints.h"

namespace {

Ref<GameObject> FirstEmpty(const StoneList& row) {
  for (const auto& slot : row)
    if (slot->tag == "Empty") return slot;
  return nullptr;
}

}  // namespace

void ReOrderButton::Awake() {
  RegisterSingleton(reOrderButton);
  p = false;
}

void ReOrderButton::ReOrderSerial() {
  CatchAll([this] {
    if (p) return;
    p = true;

    auto& sm = *StoneManager::stoneManager;
    if (!sm.player1istakaTop.Empty() || !sm.player1istakaBottom.Empty()) {
      StopMoves();
      WayPoints::wayPoints->ResetWayPoints();
      sm.player1istaka.Clear();
      sm.player1istaka.AddRange(sm.player1istakaTop);
      sm.player1istaka.AddRange(sm.player1istakaBottom);
      sm.player1istakaTop.Clear();
      sm.player1istakaBottom.Clear();
      sm.goEmptyCnt = 0;
      ResetCursors();
      Player1::player1->reOrder = true;
      Player1::player1->StartPlayer1();
    }

    StartCoroutine(Release());
  });
}

void ReOrderButton::ReorderTwin() {
  CatchAll([this] {
    if (p) return;
    p = true;
    twinLst.Clear();
    twinLst1.Clear();
    twinLst2.Clear();
    okLst.Clear();

    auto& sm = *StoneManager::stoneManager;
    twinLst.AddRange(sm.player1istakaTop);
    twinLst.AddRange(sm.player1istakaBottom);

    if (!twinLst.Empty()) {
      StopMoves();
      WayPoints::wayPoints->ResetWayPoints();
      ResetCursors();
      sm.player1istakaTop.Clear();
      sm.player1istakaBottom.Clear();

      // Only okeys at the very front go first; one further back is paired like any stone.
      int place = 0;
      while (place < 2 && place < twinLst.Count()) {
        if (twinLst[place]->tag == "Ok") {
          okLst.Add(twinLst[place]);
          twinLst.RemoveAt(place);
        } else {
          ++place;
        }
      }

      for (int pass = 0; pass < 50 && !twinLst.Empty(); ++pass) {
        go = twinLst[0];
        name1 = StoneNumber::Of(go);
        tag1 = go->tag;
        cnt = 0;
        for (const auto& stone : twinLst)
          if (stone->tag == tag1 && StoneNumber::Of(stone) == name1) ++cnt;
        if (cnt == 2) {
          twinLst.RemoveAt(0);
          for (int i = 0; i < twinLst.Count(); ++i)
            if (twinLst[i]->tag == tag1 && StoneNumber::Of(twinLst[i]) == name1) {
              twinLst1.Add(go);
              twinLst1.Add(twinLst[i]);
              twinLst.RemoveAt(i);
              break;
            }
        } else {
          twinLst2.Add(go);
          twinLst.RemoveAt(0);
        }
      }

      for (const auto& stone : okLst) {
        PlaceTwin(stone, true);
        sm.topRowLeft += 1.0f;
      }
      if (!okLst.Empty()) sm.topRowLeft += 1.0f;

      for (int i = 0; i < twinLst1.Count(); ++i) {
        cnt = 0;
        for (const auto& slot : WayPoints::wayPoints->wpTopList)
          if (slot->tag == "Empty" && slot->transform.position.x >= sm.topRowLeft) ++cnt;
        // Pairs fill the top row while five free slots are left there; each pair ends in a gap.
        if (cnt >= 5) {
          PlaceTwin(twinLst1[i], true);
          sm.topRowLeft += 1.0f;
          if (i == 1 || i == 3 || i == 5 || i == 7 || i == 9) sm.topRowLeft += 1.0f;
        } else {
          PlaceTwin(twinLst1[i], false);
          sm.bottomRowLeft += 1.0f;
          if (i == 7 || i == 9 || i == 11 || i == 13 || i == 15) sm.bottomRowLeft += 1.0f;
        }
      }

      for (const auto& stone : twinLst2) {
        PlaceTwin(stone, false);
        sm.bottomRowLeft += 1.0f;
      }
    }

    StartCoroutine(Release());
  });
}

Coroutine ReOrderButton::ReOrder() {
  co_await WaitSeconds(0.2f);
  CatchAll([this] { ReOrder1(); });
}

void ReOrderButton::ReOrder1() {
  CatchAll([this] {
    auto& sm = *StoneManager::stoneManager;
    auto& wp = *WayPoints::wayPoints;
    RepairRow(sm.player1istakaTop, sm.player1istakaBottom, wp.wpTopList, wp.wpBottomList);
    RepairRow(sm.player1istakaBottom, sm.player1istakaTop, wp.wpBottomList, wp.wpTopList);
  });
}

Coroutine ReOrderButton::Release() {
  co_await WaitSeconds(0.5f);
  p = false;
}

void ReOrderButton::StopMoves() {
  // A stone still sliding from a drop would go on to the slot the drop gave it, off the one the
  // re-sort gives it; its move stops, and with it the snap that would follow the move.
  auto& sm = *StoneManager::stoneManager;
  for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom})
    for (const auto& stone : *row) Tweens::KillMoves(stone);
}

void ReOrderButton::ResetCursors() {
  auto& sm = *StoneManager::stoneManager;
  auto& wp = *WayPoints::wayPoints;
  sm.topRowLeft = wp.wpTopList[0]->transform.position.x;
  sm.bottomRowLeft = wp.wpBottomList[0]->transform.position.x;
}

void ReOrderButton::PlaceTwin(Ref<GameObject> stone, bool top) {
  auto& sm = *StoneManager::stoneManager;
  auto& wp = *WayPoints::wayPoints;
  rnd = Random::Float(0.1f, 0.5f);
  float& rowLeft = top ? sm.topRowLeft : sm.bottomRowLeft;
  sm.wpGo = WayPoints::FreeSlotFrom(top ? wp.wpTopList : wp.wpBottomList, rowLeft);
  sm.wpGo->tag = "Full";
  rowLeft = sm.wpGo->transform.position.x;
  Tweens::Move(stone, sm.wpGo->transform.position, rnd);
  (top ? sm.player1istakaTop : sm.player1istakaBottom).Add(stone);
}

void ReOrderButton::RepairRow(StoneList& rowStones, StoneList& otherRowStones, StoneList& row, StoneList& otherRow) {
  // Only a stone at rest on the row lies on a slot. A move still carries one to its slot, and
  // would take it off the slot the repair gave it (a re-sort's stones start their moves where
  // stones of both rows share x); one in hand is lifted off the row and may pass over any slot.
  const Vector3 rowAt = row[0]->transform.position;
  auto onTheRow = [&rowAt](const Ref<GameObject>& stone) {
    const Vector3& p = stone->transform.position;
    return p.y == rowAt.y && p.z == rowAt.z && !Tweens::IsTweening(stone);
  };
  int i = 0;
  while (i < rowStones.Count()) {
    go = rowStones[i];
    cnt = 0;
    for (const auto& stone : rowStones)
      if (onTheRow(stone) && stone->transform.position.x == go->transform.position.x) ++cnt;
    if (!onTheRow(go) || cnt < 2) {
      ++i;
      continue;
    }
    wpGo = FirstEmpty(row);
    bool otherSide = wpGo.IsNull();
    if (otherSide) wpGo = FirstEmpty(otherRow);
    if (wpGo.IsNull()) {
      ++i;
      continue;
    }
    wpGo->tag = "Full";
    go->transform.position = wpGo->transform.position;
    // The row lists must say where the stones lie, or the finish test reads the wrong row.
    if (otherSide) {
      rowStones.RemoveAt(i);
      otherRowStones.Add(go);
    } else {
      ++i;
    }
  }
}
