/*
 * Turns one finger's touches into moves of the human seat's stones. Update sends the start of a
 * touch to KeepIt, its movement to DragIt and its end to LeaveIt, which picks a handler by where
 * the stone was dropped: a rack row, a discard pile or the indicator, where a hand is finished.
 * The rack is kept twice, as stones in two lists and as slots tagged Full or Empty, and both have
 * to change together. Slots are found by exact x, so stones are snapped to whole positions after a
 * slide. touchGo, wpGo and the touchPos fields are set at the lift and read at the drop.
 */
#include "play/DragAndDrop.h"

#include <cmath>
#include <optional>
#include <variant>

#include "menus/GameSound.h"
#include "menus/InstalledApps.h"
#include "menus/Language.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Preferences.h"
#include "platform/services/ReviewService.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"
#include "platform/world/Renderer.h"
#include "play/FinishTheGame.h"
#include "play/GoldManager.h"
#include "play/PlayManager.h"
#include "play/SaveStatistics.h"
#include "play/SetDiscarded1.h"
#include "play/StartTheGame.h"
#include "services/AdmobManager.h"
#include "services/CatchAll.h"
#include "services/NotificationManager.h"
#include "tiles/ColorControl.h"
#include "tiles/PerControl.h"
#include "tiles/PerControlTwin.h"
#include "tiles/ReOrderButton.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneNumber.h"
#include "tiles/WayPoints.h"

namespace {

constexpr float kMoveTime = 0.2f;

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2): the default rounding mode.
float RoundHalfEven(float value) { return std::nearbyint(value); }

bool IsStoneTag(const std::string& tag) {
  return tag == "Red" || tag == "Yellow" || tag == "Blue" || tag == "Black" || tag == "Ok";
}

bool IsButtonTag(const std::string& tag) {
  return tag == "reOrderSerial" || tag == "reOrderTwin" || tag == "extraOkBtn" || tag == "goToTwinBtn";
}

// Compares floats exactly, which works because callers pass rounded positions and the slots stand
// on whole ones. Null means the x lies outside the row, which ShiftMeetsASlide uses to find the
// row's end.
Ref<GameObject> SlotAt(const StoneList& row, float x) {
  for (const auto& slot : row)
    if (slot->transform.position.x == x) return slot;
  return nullptr;
}

// The first stone of the row at that x but the one in hand.
Ref<GameObject> StoneAt(const StoneList& playerLst, float x, const Ref<GameObject>& inHand) {
  for (const auto& stone : playerLst)
    if (stone != inHand && stone->transform.position.x == x) return stone;
  return nullptr;
}

// Moves the gathered stones one slot along and marks the slots they come to.
void ShiftOneSlot(const StoneList& stones, const StoneList& wpLst, float step) {
  // The slots left behind are not marked Empty: all but the one at the drop are filled by the
  // neighbouring stone, and that one goes to the stone in hand.
  for (const auto& stone : stones) {
    stone->transform.position.x += step;
    if (auto slot = SlotAt(wpLst, stone->transform.position.x)) slot->tag = "Full";
  }
}

// Of two as near, the one to the right, as a shift looks right first.
Ref<GameObject> NearestFreeSlot(const StoneList& row, float x) {
  Ref<GameObject> nearest;
  float best = 0.0f;
  for (const auto& slot : row) {
    if (slot->tag != "Empty") continue;
    const float d = slot->transform.position.x - x;
    const float away = std::fabs(d);
    // For x 3 with free slots at 2 and 4, both are 1 away and the slot at 4 wins, in whichever
    // order the row lists them.
    if (!nearest || away < best || (away == best && d > 0.0f)) {
      nearest = slot;
      best = away;
    }
  }
  return nearest;
}

void SetMaterial(const Ref<GameObject>& object, const Ref<Material>& material) {
  object->GetComponent<Renderer>()->material = material;
}

}  // namespace

// Caches the edges of both rows for LeaveIt. It relies on each slot list running from left to
// right and on WayPoints being set up first. The bottom row needs no height of its own, as LeaveIt
// takes whatever lies below the top row's lower edge.
void DragAndDrop::Awake() {
  RegisterSingleton(dragAndDrop);
  CatchAll([this] {
    auto& wp = *WayPoints::wayPoints;
    const auto& topFirst = wp.wpTopList[0]->transform.position;
    topPosLeftX = topFirst.x;
    topPosRightX = wp.wpTopList[wp.wpTopList.Count() - 1]->transform.position.x;
    topPosY = topFirst.y;
    bottomPosLeftX = wp.wpBottomList[0]->transform.position.x;
    bottomPosRightX = wp.wpBottomList[wp.wpBottomList.Count() - 1]->transform.position.x;
  });
}

// Puts back the state that lasts for one hand, such as the single extra okey, the switch to twins
// and the taken stone. Rack positions are snapped a second later.
void DragAndDrop::StartDragAndDrop() {
  CatchAll([this] {
    firePs1->Stop();
    firePs1->Clear();
    firePs2->Stop();
    firePs2->Clear();
    go = nullptr;
    touchGo = nullptr;
    goFind1 = nullptr;
    wpGo = nullptr;
    touchPosX = touchPosY = touchPosZ = 0.0f;
    cnt = 0;
    totalCnt = 0;
    a = 0;
    indexStart = indexEnd = indexNext = 0;
    perChck1 = perTop = perBottom = false;
    indicator = false;
    leaveX = 0.0f;
    addTopOrBottom = 0;
    deductedCount = 0;
    chanceTag = false;
    takeOrPull = false;
    p1Stones.Clear();
    per1.Clear();
    t = 0.0f;
    extOk = false;
    giveExtOk = false;
    goTwin = false;
    fakeOk = false;
    bellSp->SetActive(false);
    leftX = -15.0f;
    leftY = 9.0f;
    rightX = 7.0f;
    rightY = 9.0f;
    z1 = 12.0f;
    dragging = false;
    goDiscarded = nullptr;
    StartCoroutine(SnapIt(1.0f));
  });
}

void DragAndDrop::Update() {
  CatchAll([this] {
    if (!StartTheGame::startTheGame->gameState) return;
    // Grows once per frame of play, even under an open panel, so the sorting and extra okey
    // buttons stay locked for about a hundred frames after StartDragAndDrop.
    if (t < 10.0f) t += 0.1f;
    if (PanelControl::panelControl->openPnl || Input::touchCount() != 1) return;
    touch = Input::GetTouch(0);
    pos = {touch.position.x, touch.position.y, 0.0f};
    // A cancelled touch counts as a release, so the stone in hand is still dropped and its slot
    // filled.
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (touch.phase == TouchPhase::Began) KeepIt();
    if (ended) PressButton(0.3f);
    if (dragging) {
      if (touch.phase == TouchPhase::Moved) DragIt();
      if (dragging && ended) LeaveIt();
    }
  });
}

void DragAndDrop::KeepIt() {
  // A drag whose end was never seen (a panel came up, a second finger, play stopped) would
  // leave its stone lifted and its slot freed; it goes back before anything else is lifted.
  if (dragging && touchGo) {
    dragging = false;
    Tweens::Scale(touchGo, {1.0f, 1.0f, 1.0f}, kMoveTime);
    GoBack(touchPosZ);
  }

  RaycastHit hit;
  if (!Physics::Raycast(Camera::main()->ScreenPointToRay({pos.x, pos.y}), hit)) return;
  auto hitGo = hit.gameObject;
  const std::string& tag = hitGo->tag;

  // Buttons act when they are touched, not when they are released; the release just eases their
  // size back.
  if (IsButtonTag(tag)) {
    PlayIfSoundOn(buttonAS, volume);
    btnGo = hitGo;
    btnGo->transform.localScale = {1.3f, 1.3f, 1.0f};
    if (tag == "reOrderSerial") {
      if (t >= 10.0f) ReOrderButton::reOrderButton->ReOrderSerial();
    } else if (tag == "reOrderTwin") {
      if (t >= 10.0f) ReOrderButton::reOrderButton->ReorderTwin();
    } else if (tag == "extraOkBtn") {
      if (t >= 10.0f) WachtAdsForExtraOk();
      // These last two buttons can open a panel, and Update returns before its release step while
      // one is open, so the size is eased back here.
      PressButton(0.4f);
    } else {
      GoToTwinButton();
      PressButton(0.4f);
    }
    return;
  }

  if (!IsStoneTag(tag)) return;
  // While the extra okey waits for a rack stone, a touch on a pile is told so before the lift
  // rule is asked, and the stone stays where it lies.
  if (giveExtOk && OnAPile(hitGo)) {
    NotificationManager::notificationManager->ErrorMessage(6, txt);
    return;
  }
  if (!Liftable(hitGo)) return;

  PlayIfSoundOn(liftAS, volume);
  touchGo = hitGo;
  touchGo->transform.localScale = {1.3f, 1.3f, 1.0f};
  touchPosX = touchGo->transform.position.x;
  touchPosY = touchGo->transform.position.y;
  touchPosZ = touchGo->transform.position.z;
  // Brought towards the camera so that it passes in front of the other stones. The depth saved
  // above is the one from before the lift, which a refused drop restores.
  touchGo->transform.position.z -= 0.4f;
  toDrag = &touchGo->transform;
  auto camera = Camera::main();
  // ScreenToWorldPoint needs the distance from the camera, measured after the lift so that
  // dragging keeps the stone at its raised depth.
  dist = toDrag->position.z - camera->gameObject->transform.position.z;
  v3 = camera->ScreenToWorldPoint({pos.x, pos.y, dist});
  // Keeps the grip point: with the stone at x 3.0 and the finger at 2.7 the offset is 0.3, so a
  // finger moved to 5.0 puts the stone at 5.3 instead of jumping its centre under the finger.
  offset = toDrag->position - v3;
  chanceTag = false;
  wpGo = nullptr;
  // The exchange is done at the touch and no drag begins. It returns before the slot is freed,
  // because the extra okey takes over the same slot.
  if (giveExtOk) {
    GiveExtraOk1();
    return;
  }
  auto& sm = *StoneManager::stoneManager;
  auto& wp = *WayPoints::wayPoints;
  const float slotX = RoundHalfEven(touchPosX);
  if (sm.player1istakaTop.Contains(touchGo)) {
    wpGo = SlotAt(wp.wpTopList, slotX);
  } else if (sm.player1istakaBottom.Contains(touchGo)) {
    wpGo = SlotAt(wp.wpBottomList, slotX);
  }
  // The slot is free while its stone is in hand, so the stone can be dropped there again and a
  // shift can use the gap. chanceTag records this for GoBack. The stone stays in its row's list
  // until a drop moves it; one from a pile has no slot and leaves wpGo null.
  if (wpGo) {
    wpGo->tag = "Empty";
    chanceTag = true;
  }
  dragging = true;
}

bool DragAndDrop::Liftable(const Ref<GameObject>& stone) const {
  // Only what the human may handle: its own rows, the pool's raised top, seat 4's top discard.
  // Anything else a ray reaches (a lower pile stone, the indicator, the own pile) stays put, so
  // no stone can end up in two lists.
  auto& sm = *StoneManager::stoneManager;
  // A rack stone still on its way (a re-sort) has not reached the slot its lift would free.
  if (sm.player1istakaTop.Contains(stone) || sm.player1istakaBottom.Contains(stone)) return !Tweens::IsTweening(stone);
  if (!sm.stones.Empty() && sm.stones[0] == stone) return true;
  return !sm.player4Discarded.Empty() && sm.player4Discarded[sm.player4Discarded.Count() - 1] == stone;
}

bool DragAndDrop::OnAPile(const Ref<GameObject>& stone) const {
  auto& sm = *StoneManager::stoneManager;
  // Any stone of the pool counts, but of a discard pile just the top one.
  if (sm.stones.Contains(stone)) return true;
  for (const StoneList* pile : {&sm.player1Discarded, &sm.player2Discarded, &sm.player3Discarded, &sm.player4Discarded})
    if (!pile->Empty() && (*pile)[pile->Count() - 1] == stone) return true;
  return false;
}

// Does nothing when no button is held, so Update may call it at the end of any touch. The
// parameter hides the field of the same name, which times the button lock.
void DragAndDrop::PressButton(float t) {
  if (!btnGo) return;
  Tweens::Scale(btnGo, {1.0f, 0.85f, 1.0f}, t);
  btnGo = nullptr;
}

void DragAndDrop::DragIt() {
  v3 = Camera::main()->ScreenToWorldPoint({touch.position.x, touch.position.y, dist});
  toDrag->position = v3 + offset;
  ShowIndicator();
}

void DragAndDrop::ShowIndicator() {
  auto& sm = *StoneManager::stoneManager;
  // The indicator can be shown once per hand, and no longer after a drawn stone has been dropped
  // on the rack, which sets takeOrPull.
  if (indicator || takeOrPull || !touchGo || !indicatorGo || !sm.indicatorStone) return;
  indicatorName = StoneNumber::Of(sm.indicatorStone);
  indicatorTag = sm.indicatorStone->tag;
  const Vector3 at = touchGo->transform.position;
  leaveX = RoundHalfEven(at.x);
  const Vector3 box = indicatorGo->transform.position;
  // Both x limits are exclusive: with the box at x 2, a rounded x of 0, 1 or 2 counts. LeaveIt
  // uses the same area for finishing, so showing the indicator is handled during the drag, before
  // any release.
  if (!(box.x - 3.0f < leaveX && leaveX < box.x + 1.0f && box.y - 1.0f < at.y && at.y < box.y + 1.0f)) return;
  if (touchGo->tag != indicatorTag || StoneNumber::Of(touchGo) != indicatorName) return;
  // The matching stone has to come from the rack; one dragged from a pile shows nothing.
  if (!sm.player1istakaTop.Contains(touchGo) && !sm.player1istakaBottom.Contains(touchGo)) return;
  indicator = true;
  PlayManager::playManager->RemainingNumberIndicator(1, indicatorTag);
  NotificationManager::notificationManager->IndicatorShow(1);
}

void DragAndDrop::LeaveIt() {
  PlayIfSoundOn(leavAS, volume);
  totalCnt = 0;
  dragging = false;
  if (!touchGo) return;
  Tweens::Scale(touchGo, {1.0f, 1.0f, 1.0f}, kMoveTime);
  leaveX = RoundHalfEven(touchGo->transform.position.x);
  const float y = touchGo->transform.position.y;
  const Vector3 p1 = wpDiscardedP1->transform.position;
  const Vector3 p4 = wpDiscardedP4->transform.position;
  const Vector3 ind = indicatorGo->transform.position;

  // The first matching area wins, so the rows come before the piles and the indicator. With the
  // top row at y 1, a drop at 0.9 belongs to the top row and one at 0.7 to the bottom row, which
  // has no lower limit.
  if (topPosLeftX <= leaveX && leaveX <= topPosRightX && topPosY - 0.2f < y && y < topPosY + 1.0f) {
    LeaveItTop();
  } else if (bottomPosLeftX <= leaveX && leaveX <= bottomPosRightX && y < topPosY - 0.2f) {
    LeaveItBottom();
  } else if (p1.x - 2.0f < leaveX && leaveX < p1.x + 2.0f && p1.y - 1.0f < y && y < p1.y + 1.0f) {
    LeaveItDiscarded();
  } else if (p4.x - 2.0f < leaveX && leaveX < p4.x + 2.0f && p4.y - 1.0f < y && y < p4.y + 1.0f) {
    LeaveItDiscarded1();
  } else if (ind.x - 3.0f < leaveX && leaveX < ind.x + 1.0f && ind.y - 1.0f < y && y < ind.y + 1.0f) {
    if (StartTheGame::startTheGame->order == 1) {
      LeaveItIndicator();
    } else {
      GoBack(touchPosZ);
      NotificationManager::notificationManager->ErrorMessage(1, txt);
    }
  } else {
    GoBack(touchPosZ);
  }
}

// A rack stone returns to its slot, which has to be marked Full again or a later drop would treat
// it as free. The depth passed in matters just for a stone without a slot.
void DragAndDrop::GoBack(float z) {
  if (chanceTag && wpGo) {
    wpGo->tag = "Full";
    MoveAndSnap(wpGo->transform.position);
  } else {
    MoveAndSnap({touchPosX, touchPosY, z});
  }
}

// The snap follows 0.2 seconds after landing, since a tiny error left in x would make the exact
// lookups miss the stone.
void DragAndDrop::MoveAndSnap(Vector3 to) {
  Tweens::Move(touchGo, to, kMoveTime).OnComplete([this] { StartCoroutine(SnapIt(0.2f)); });
}

void DragAndDrop::LeaveItTop() {
  auto& wp = *WayPoints::wayPoints;
  LeaveItRow(StoneManager::stoneManager->player1istakaTop, StoneManager::stoneManager->player1istakaBottom,
             wp.wpTopList, true);
}

void DragAndDrop::LeaveItBottom() {
  auto& wp = *WayPoints::wayPoints;
  LeaveItRow(StoneManager::stoneManager->player1istakaBottom, StoneManager::stoneManager->player1istakaTop,
             wp.wpBottomList, false);
}

// Handles a drop on either row, for a stone moved within the rack as well as one drawn from the
// pool or seat 4's pile. The stone is listed first and counted afterwards, so 14 stones and a
// drawn one make 15 and are accepted, while a rack that already had 15 comes to 16 and is refused.
void DragAndDrop::LeaveItRow(StoneList& rowLst, StoneList& otherLst, StoneList& wpLst, bool top) {
  auto& sm = *StoneManager::stoneManager;
  if (!rowLst.Contains(touchGo)) rowLst.Add(touchGo);
  // Taken after the stone was added, so the flag of the target row is true in any case. The flag
  // of the other row tells whether the stone came from there, which is what the later tests ask.
  GetCount();
  totalCnt = sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();

  if (cntDiscarded || cntStone) {
    takeOrPull = true;
    stonesOn->SetActive(true);
    discardedP4On->SetActive(true);
    bool accepted = totalCnt == 15;
    if (cntDiscarded) {
      if (accepted) {
        sm.player4Discarded.Remove(touchGo);
        SetDiscarded1::setDiscarded1->SetIt(sm.player4Discarded, 4);
        // Only an accepted take is the taken stone; a refused one is still seat 4's top.
        goDiscarded = touchGo;
      }
    } else {
      if (accepted) sm.stones.Remove(touchGo);
      StartTheGame::startTheGame->WriteStonesCountTxt();
      SetDiscarded1::setDiscarded1->SetStone(sm.stones);
    }
    // A refused stone leaves the row again and slides back to where it was lifted; no slot was
    // freed for it, so none has to be marked.
    if (!accepted) {
      rowLst.Remove(touchGo);
      MoveAndSnap({touchPosX, touchPosY, touchPosZ});
      StartCoroutine(ReOrderButton::reOrderButton->ReOrder());
      return;
    }
  }

  if (top ? cntBottom : cntTop) otherLst.Remove(touchGo);
  SetRot();

  // A free slot is simply taken. On a full one the stones are shifted towards a gap, to the right
  // if there is one and otherwise to the left, and the slot keeps its Full tag for the dropped
  // stone.
  goFind1 = SlotAt(wpLst, leaveX);
  if (goFind1) {
    if (goFind1->tag != "Full") {
      goFind1->tag = "Full";
    } else {
      const bool right =
          top ? WayPoints::wayPoints->isEmptyTop(leaveX) : WayPoints::wayPoints->isEmptyBottom(leaveX);
      if (ShiftMeetsASlide(wpLst, rowLst, right)) {
        // A sliding stone is not on the slot its tag was given for yet, so a shift would pass it
        // by: the stone takes the free slot nearest the drop, which no sliding stone is heading to.
        goFind1 = NearestFreeSlot(wpLst, leaveX);
        if (goFind1)
          goFind1->tag = "Full";
        else
          SwipeLeft(wpLst, rowLst);  // a row with no free slot: the stone goes back where it was lifted
      } else if (right) {
        SwipeRight(wpLst, rowLst);
      } else {
        SwipeLeft(wpLst, rowLst);
      }
    }
    if (!goFind1) {
      // The row had no room at all: the stone is back where it was lifted, so it is listed in
      // the row it came from again.
      if (top ? cntBottom : cntTop) {
        rowLst.Remove(touchGo);
        otherLst.Add(touchGo);
      }
    } else {
      MoveAndSnap(goFind1->transform.position);
    }
  }
  StartCoroutine(ReOrderButton::reOrderButton->ReOrder());
}

// Walks from the drop towards the gap and reports whether a Full slot on the way has no stone
// resting on it. The walk ends at the first slot that is not Full or past the row's end. The stone
// in hand is left out because LeaveItRow has already listed it.
bool DragAndDrop::ShiftMeetsASlide(const StoneList& wpLst, const StoneList& rowLst, bool right) const {
  const float step = right ? 1.0f : -1.0f;
  for (float x = leaveX;; x += step) {
    auto slot = SlotAt(wpLst, x);
    if (!slot || slot->tag != "Full") return false;
    auto stone = StoneAt(rowLst, x, touchGo);
    if (!stone || Tweens::IsTweening(stone)) return true;
  }
}

// Records which lists hold the touched stone at this moment. The flags do not follow later
// changes, so callers ask again after adding the stone to a list.
void DragAndDrop::GetCount() {
  auto& sm = *StoneManager::stoneManager;
  cntDiscarded = sm.player4Discarded.Contains(touchGo);
  cntStone = sm.stones.Contains(touchGo);
  cntBottom = sm.player1istakaBottom.Contains(touchGo);
  cntTop = sm.player1istakaTop.Contains(touchGo);
}

void DragAndDrop::SetRot() {
  auto& angles = touchGo->transform.eulerAngles;
  // An okey keeps its turn about the y axis; other stones are set fully straight.
  if (touchGo->tag == "Ok") {
    angles = {0.0f, angles.y, 0.0f};
  } else {
    angles = {0.0f, 0.0f, 0.0f};
  }
}

void DragAndDrop::SwipeRight(StoneList& wpLst, StoneList& playerLst) {
  Ref<GameObject> empty;
  // Takes the first free slot to the right, the nearest one as the row runs left to right. It is
  // used without a null test, so this may be called only when isEmptyTop or isEmptyBottom has
  // reported one.
  for (const auto& slot : wpLst)
    if (slot->transform.position.x > leaveX && slot->tag == "Empty") {
      empty = slot;
      break;
    }
  wpEmptyPos = empty->transform.position;
  // With a drop at 3 and the gap at 5, the stones at 3 and 4 are gathered and move to 4 and 5.
  // They are collected before any moves, since a moved stone would be found again at the next x.
  p1Stones.Clear();
  for (a = 0; leaveX + static_cast<float>(a) < wpEmptyPos.x; ++a)
    if (auto stone = StoneAt(playerLst, leaveX + static_cast<float>(a), touchGo)) p1Stones.Add(stone);
  ShiftOneSlot(p1Stones, wpLst, 1.0f);
}

void DragAndDrop::SwipeLeft(StoneList& wpLst, StoneList& playerLst) {
  // The loop does not stop at a match, so the last free slot left of the drop remains, which is
  // the nearest.
  Ref<GameObject> empty;
  for (const auto& slot : wpLst)
    if (slot->transform.position.x < leaveX && slot->tag == "Empty") empty = slot;
  // Not met with rows of 15 slots: a full one holds the whole rack, so no stone is left to
  // bring onto it; only a shorter row fills up with stones to spare.
  if (!empty) {
    if (wpGo) wpGo->tag = "Full";
    touchGo->transform.position = {touchPosX, touchPosY, touchPosZ};
    goFind1 = nullptr;
    return;
  }
  wpEmptyPos = empty->transform.position;
  p1Stones.Clear();
  // Here a counts down: with the gap at 1 and a drop at 3 it gathers the stones at 3 and 2 and
  // stops at -2, and the shift brings them to 2 and 1.
  for (a = 0; wpEmptyPos.x - static_cast<float>(a) < leaveX; --a)
    if (auto stone = StoneAt(playerLst, leaveX + static_cast<float>(a), touchGo)) p1Stones.Add(stone);
  ShiftOneSlot(p1Stones, wpLst, -1.0f);
}

// Ends the human's turn by throwing a rack stone. A count of 15 means a stone has been drawn or
// the hand was opened with the extra one; with 14 there is nothing to throw yet.
void DragAndDrop::LeaveItDiscarded() {
  auto& sm = *StoneManager::stoneManager;
  auto& game = *StartTheGame::startTheGame;
  totalCnt = sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();
  const bool rackStone = sm.player1istakaTop.Contains(touchGo) || sm.player1istakaBottom.Contains(touchGo);
  if (totalCnt == 15 && rackStone) {
    sm.player1Discarded.Add(touchGo);
    GetCount();
    if (cntTop) sm.player1istakaTop.Remove(touchGo);
    if (cntBottom) sm.player1istakaBottom.Remove(touchGo);
    // The pile's top lies at depth 0, in front of the stones under it (the spot lies behind).
    const Vector3 spot = wpDiscardedP1->transform.position;
    MoveAndSnap({spot.x, spot.y, 0.0f});
    SetDiscarded1::setDiscarded1->SetIt(sm.player1Discarded, 1);
    SetMaterial(wpDiscardedP1, discardedRedMt);
    SetMaterial(wpDiscardedP2, discardedGreenMt);
    SetMaterial(p2NameBg, playerBgMt);
    SetMaterial(p1NameBg, playerBgMt1);
    // Hands the turn to seat 2, whose Update starts as soon as it sees its number, so the lists
    // are settled first.
    game.order = 2;
  } else {
    // Only a rack stone is discarded: a pool or seat 4 stone dropped here by a full rack goes
    // back without a word, as a refused draw does.
    if (totalCnt != 15) NotificationManager::notificationManager->ErrorMessage(game.order == 1 ? 2 : 1, txt);
    // GoBack refills the slot of a rack stone; depth 0 applies to a pile stone, which has no slot.
    GoBack(0.0f);
  }
  SuggestionSchedule();
  goDiscarded = nullptr;
}

// A drop on seat 4's pile undoes a take. With nothing taken the stone is refused, the taken stone
// itself is put back, and for any other stone the message names the one that was taken.
void DragAndDrop::LeaveItDiscarded1() {
  auto& sm = *StoneManager::stoneManager;
  auto& game = *StartTheGame::startTheGame;
  if (!goDiscarded) {
    totalCnt = sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();
    if (game.order != 1) {
      NotificationManager::notificationManager->ErrorMessage(1, txt);
    } else if (totalCnt != 15) {
      NotificationManager::notificationManager->ErrorMessage(2, txt);
    }
    GoBack(0.0f);
  } else if (touchGo == goDiscarded) {
    if (!sm.player4Discarded.Contains(touchGo)) sm.player4Discarded.Add(touchGo);
    GetCount();
    if (cntTop) sm.player1istakaTop.Remove(touchGo);
    if (cntBottom) sm.player1istakaBottom.Remove(touchGo);
    SetDiscarded1::setDiscarded1->SetIt(sm.player4Discarded, 4);
    // The pile's own depth, so the stone put back is again the one a touch reaches.
    const Vector3 spot = wpDiscardedP4->transform.position;
    MoveAndSnap({spot.x, spot.y, touchGo->transform.position.z});
    // Switching both off and clearing goDiscarded restores the state seat 4 left, so the human can
    // draw again.
    stonesOn->SetActive(false);
    discardedP4On->SetActive(false);
    goDiscarded = nullptr;
  } else {
    if (game.order != 1) {
      NotificationManager::notificationManager->ErrorMessage(1, txt);
    } else {
      indicatorTag = sm.indicatorStone->tag;
      indicatorName = StoneNumber::Of(sm.indicatorStone);
      name1 = StoneNumber::Of(goDiscarded);
      // The stone that follows the indicator in its colour goes by the name of fake okey: after a
      // Red 6 it is Red 7, and after a Red 13 it wraps round to Red 1.
      fakeOk = goDiscarded->tag == indicatorTag && name1 == (indicatorName == 13 ? 1 : indicatorName + 1);
      txt = TakenStoneName();
      NotificationManager::notificationManager->ErrorMessage(7, txt);
    }
    GoBack(0.0f);
  }
  // Emptied because the same field is handed to the other error messages too.
  txt = "";
}

// Reads name1 and fakeOk, which the caller has to set first. The fake okey is tested before the
// colours, as its tag is an ordinary colour and it would otherwise be named by number.
std::string DragAndDrop::TakenStoneName() const {
  const std::string& tag = goDiscarded->tag;
  const std::string number = std::to_string(name1);
  if (StoredLanguageIsTurkish()) {
    if (fakeOk) return "Sahte Okey";
    if (tag == "Red") return "Kırmızı " + number;
    if (tag == "Yellow") return "Sarı " + number;
    if (tag == "Blue") return "Mavi " + number;
    if (tag == "Black") return "Siyah " + number;
    return "Okey";
  }
  if (fakeOk) return "Fake Okey";
  if (tag == "Ok") return "Okey";
  return tag + " " + number;
}

Coroutine DragAndDrop::SnapIt(float t) {
  co_await WaitSeconds(t);
  CatchAll([this] { Snap(); });
}

void DragAndDrop::Snap() {
  auto& sm = *StoneManager::stoneManager;
  per2.Clear();
  per2.AddRange(sm.player1istakaTop);
  per2.AddRange(sm.player1istakaBottom);
  // Only x is rounded, turning 2.9999998 into 3, because the row lookups compare nothing else.
  for (const auto& stone : per2) stone->transform.position.x = RoundHalfEven(stone->transform.position.x);
}

void DragAndDrop::GoToTwinButton() {
  if (StartTheGame::startTheGame->order != 1) {
    NotificationManager::notificationManager->ErrorMessage(1, txt);
  } else if (goTwin) {
    NotificationManager::notificationManager->ErrorMessage(8, txt);
  } else {
    PanelControl::panelControl->OpenContinueOrCancelPnl();
  }
}

// With p set it lays open all four piles, otherwise just that of plyr. The first two seats share
// the block on the right, the other two the one on the left, and neither is touched unless goTwin
// is set.
void DragAndDrop::GoToTwin(bool p, int plyr) {
  CatchAll([this, p, plyr] {
    if (!goTwin) return;
    auto& sm = *StoneManager::stoneManager;
    if (p || plyr == 1) LayOpen(sm.player1Discarded, true);
    if (p || plyr == 2) LayOpen(sm.player2Discarded, true);
    if (p || plyr == 3) LayOpen(sm.player3Discarded, false);
    if (p || plyr == 4) LayOpen(sm.player4Discarded, false);
  });
}

void DragAndDrop::LayOpen(StoneList& pile, bool right) {
  // Rows step down from 9 to 7.5, 6, 4.5 and 3, and stay at 3 from there on.
  auto nextRow = [](float y) { return y > 3.0f ? y - 1.5f : 3.0f; };
  // The pile's last stone stays where it is, so the top discard can still be taken.
  while (pile.Count() >= 2) {
    go = pile[0];
    pile.RemoveAt(0);
    StoneManager::stoneManager->openStoneList.Add(go);
    Vector3 to;
    if (right) {
      // A row holds eight stones, at x 7 to 14 on the right and -15 to -8 on the left. The exact
      // comparison works since x moves in whole steps, and the position is kept between calls so
      // that later stones continue the row.
      if (rightX == 15.0f) {
        rightX = 7.0f;
        rightY = nextRow(rightY);
      }
      to = {rightX, rightY, z1};
      rightX += 1.0f;
    } else {
      if (leftX == -7.0f) {
        leftX = -15.0f;
        leftY = nextRow(leftY);
      }
      to = {leftX, leftY, z1};
      leftX += 1.0f;
    }
    Tweens::Move(go, to, 0.5f);
  }
}

// Tries to finish the hand with the stone dropped on the indicator. The stone is first taken out
// of its row, so the other 14 are what is tested, and addTopOrBottom remembers the row in case it
// has to return.
void DragAndDrop::LeaveItIndicator() {
  CatchAll([this] {
    auto& sm = *StoneManager::stoneManager;
    totalCnt = sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();
    addTopOrBottom = 0;
    // Back exactly where it was lifted, as every go-back: a pool stone keeps its raised depth.
    const Vector3 back = wpGo ? wpGo->transform.position : Vector3{touchPosX, touchPosY, touchPosZ};
    if (totalCnt != 15) {
      const bool listed = sm.player1istakaTop.Contains(touchGo) || sm.player1istakaBottom.Contains(touchGo);
      if (chanceTag && wpGo) wpGo->tag = "Full";
      MoveAndSnap(back);
      if (listed) NotificationManager::notificationManager->ErrorMessage(2, txt);
      return;
    }
    if (sm.player1istakaTop.Remove(touchGo)) {
      addTopOrBottom = 1;
    } else if (sm.player1istakaBottom.Remove(touchGo)) {
      addTopOrBottom = 2;
    }
    if (addTopOrBottom == 0) {
      // A stone from off the rack finishes nothing.
      NotificationManager::notificationManager->ErrorMessage(goTwin ? 9 : 3, txt);
    } else if (goTwin) {
      FinishTwin();
    } else {
      perTop = ScanRow(sm.player1istakaTop, WayPoints::wayPoints->wpTopList);
      // A failed top row makes the scan of the bottom row unnecessary.
      perBottom = perTop && ScanRow(sm.player1istakaBottom, WayPoints::wayPoints->wpBottomList);
      if (perTop && perBottom) {
        FinishSerial();
      } else {
        // A rack that does not split into groups may still consist of twins. FinishTwin also puts
        // the stone back and shows the message when that fails too.
        FinishTwin();
      }
    }
    MoveAndSnap(back);
  });
}

// Splits a row into groups at its empty slots and has PerControl test each. With slots -7 to -5
// Full, -4 Empty and -3 to 0 Full, the first group runs from -7 up to -4 and the search goes on
// right of -4, finding -3. An empty row passes.
bool DragAndDrop::ScanRow(const StoneList& rowLst, const StoneList& wpLst) {
  if (rowLst.Empty()) return true;
  int grouped = 0;
  indexNext = -8;
  for (int group = 0; group < 5; ++group) {
    Ref<GameObject> first;
    for (const auto& slot : wpLst)
      if (slot->tag == "Full" && slot->transform.position.x > static_cast<float>(indexNext)) {
        first = slot;
        break;
      }
    if (!first) break;
    indexStart = static_cast<int>(first->transform.position.x);
    // Used when no empty slot follows, so that the last group reaches up to x 7.
    indexEnd = 8;
    for (const auto& slot : wpLst)
      if (slot->tag == "Empty" && slot->transform.position.x > static_cast<float>(indexStart)) {
        indexEnd = static_cast<int>(slot->transform.position.x);
        break;
      }
    indexNext = indexEnd;
    for (int x = indexStart; x < indexEnd; ++x)
      for (const auto& stone : rowLst)
        if (stone->transform.position.x == static_cast<float>(x)) {
          per1.Add(stone);
          break;
        }
    // Full slots without a stone pass as an empty group but add nothing to the count compared at
    // the end.
    perChck1 = per1.Empty() || PerControl::perControl->ControlIt(per1);
    grouped += per1.Count();
    // Cleared before a failure can return, or the next scan would start with this group's stones.
    per1.Clear();
    if (!perChck1) return false;
  }
  // A stone outside every tested group, or sharing a slot, was never tested.
  return grouped == rowLst.Count();
}

// Finishing with the okey pays the pot and opens the win panel; with any other stone, Finish
// deducts the points and closes the hand. The colour test sees both rows without the finishing
// stone, which has already been removed.
void DragAndDrop::FinishSerial() {
  auto& sm = *StoneManager::stoneManager;
  colorLst.Clear();
  colorLst.AddRange(sm.player1istakaTop);
  colorLst.AddRange(sm.player1istakaBottom);
  const bool okey = touchGo->tag == "Ok";
  deductedCount =
      PlayManager::FinishPoints(okey, ColorControl::colorControl->ControlIt(colorLst), sm.indicatorStone->tag);
  if (okey) {
    PayThePot();
    OpenWinPanel();
  } else {
    Finish();
  }
}

void DragAndDrop::FinishTwin() {
  CatchAll([this] {
    auto& sm = *StoneManager::stoneManager;
    if (PerControlTwin::perControlTwin->PerControl(1)) {
      AdmobManager::admobManager->RemoveBanner();
      PayThePot();
      // Twins count 4, doubled to 8 when the hand is finished with an okey.
      deductedCount = touchGo->tag == "Ok" ? 8 : 4;
      OpenWinPanel();
      return;
    }
    // Undoes what the lift and LeaveItIndicator did: the slot is Full again and the stone is back
    // in the row it came from. Without it the rack would stay one stone short.
    if (addTopOrBottom == 1 || addTopOrBottom == 2) {
      if (wpGo && chanceTag) wpGo->tag = "Full";
      (addTopOrBottom == 1 ? sm.player1istakaTop : sm.player1istakaBottom).Add(touchGo);
    }
    NotificationManager::notificationManager->ErrorMessage(goTwin ? 9 : 3, txt);
  });
}

// Adds the pot to the stored gold: 500 with a pot of 200 becomes 700. putAmount itself is kept,
// because OpenWinPanel still shows it, so a second call would pay again.
void DragAndDrop::PayThePot() {
  auto& game = *StartTheGame::startTheGame;
  if (game.putAmount <= 0) return;
  Preferences::SetInt(PrefKeys::kGoldCount, Preferences::GetInt(PrefKeys::kGoldCount) + game.putAmount);
  GoldManager::goldManager->SetCnt(static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount)));
  game.bowlsTxt->text = "0";
  // What was paid in has now been paid out: nothing is left to give back.
  game.transferred = 0;
  Preferences::SetInt(PrefKeys::kReturnTheGold, 0);
}

// Of the four banners exactly one ends up active, the one for the stored language.
void DragAndDrop::OpenWinPanel() {
  auto& panels = *PanelControl::panelControl;
  panels.winPnlGoldCountTxt->text = "0";
  panels.finish = true;
  const bool turkish = StoredLanguageIsTurkish();
  putBrokenBg->SetActive(turkish);
  winTheGameBg->SetActive(false);
  putBrokenBg1->SetActive(!turkish);
  winTheGameBg1->SetActive(false);
  panels.OpenWinPnl(StartTheGame::startTheGame->putAmount);
}

// The points are deducted before FinishEnum asks, 0.3 seconds later, whether the whole game is
// over.
void DragAndDrop::Finish() {
  AdmobManager::admobManager->RemoveBanner();
  PlayManager::playManager->RemainingNumber(false, true, true, true, deductedCount);
  StartTheGame::startTheGame->StopPlay();
  PlayManager::playManager->winningPlayer();
  PanelControl::panelControl->OpenFinisPnl(1, touchGo);
  StartCoroutine(FireEnumerator());
  StartCoroutine(FinishEnum());
}

Coroutine DragAndDrop::FireEnumerator() {
  co_await WaitSeconds(0.3f);
  firePs1->Play();
  firePs2->Play();
}

Coroutine DragAndDrop::FinishEnum() {
  co_await WaitSeconds(0.3f);
  // A false answer means only this hand has ended, so no gold is moved and no statistics are
  // saved.
  if (!PlayManager::playManager->isFinish()) co_return;
  auto& game = *StartTheGame::startTheGame;
  if (game.putAmount > 0) {
    Preferences::SetInt(PrefKeys::kGoldCount, Preferences::GetInt(PrefKeys::kGoldCount) + game.transferred);
    GoldManager::goldManager->SetCnt(static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount)));
  }
  SaveStatistics::saveStatistics->SaveIt();
  FinishTheGame::finishTheGame->FinishIt();
}

void DragAndDrop::WachtAdsForExtraOk() { GiveExtraOk(); }

void DragAndDrop::GiveExtraOk() {
  CatchAll([this] {
    // extOk allows one extra okey per hand, while giveExtOk stays set just until a rack stone has
    // been touched for the exchange.
    if (extOk) {
      NotificationManager::notificationManager->ErrorMessage(4, txt);
      return;
    }
    extOk = true;
    giveExtOk = true;
    PanelControl::panelControl->OpenPausePnl1();
  });
}

// Swaps the touched rack stone for the extra okey, so the rack keeps its count and its slots need
// no new tags. The swapped stone goes to the human's discard pile, but the turn is not passed on.
void DragAndDrop::GiveExtraOk1() {
  CatchAll([this] {
    auto& sm = *StoneManager::stoneManager;
    const Vector3 lifted{touchPosX, touchPosY, touchPosZ};
    GetCount();
    if (!cntTop && !cntBottom) {
      MoveAndSnap(lifted);
      NotificationManager::notificationManager->ErrorMessage(6, txt);
    } else {
      // Cleared before the okeys are counted, so a rack that already holds two ends the offer as
      // well. A touch on a stone off the rack leaves it open.
      giveExtOk = false;
      cnt = 0;
      for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom})
        for (const auto& stone : *row)
          if (stone->tag == "Ok") ++cnt;
      if (cnt > 1) {
        MoveAndSnap(lifted);
        NotificationManager::notificationManager->ErrorMessage(5, txt);
      } else {
        const int indicatorNumber = StoneNumber::Of(sm.indicatorStone);
        // The okey is one above the indicator: 6 gives 7, and 13 wraps to 1.
        name1 = indicatorNumber == 13 ? 1 : indicatorNumber + 1;
        StoneNumber::Name(sm.ExtraOk, name1);
        sm.player1Discarded.Add(touchGo);
        // The row flags decide which row receives the okey, so that it is listed where the stone
        // it replaces was.
        GetCount();
        if (cntTop) {
          sm.player1istakaTop.Remove(touchGo);
          sm.player1istakaTop.Add(sm.ExtraOk);
        } else if (cntBottom) {
          sm.player1istakaBottom.Remove(touchGo);
          sm.player1istakaBottom.Add(sm.ExtraOk);
        }
        // The pile's top lies at depth 0, in front of the stones under it.
        const Vector3 spot = wpDiscardedP1->transform.position;
        Tweens::Move(touchGo, {spot.x, spot.y, 0.0f}, kMoveTime);
        GiveExtraOkSetPos(lifted);
        SetDiscarded1::setDiscarded1->SetIt(sm.player1Discarded, 1);
      }
    }
    // KeepIt enlarged the stone, and as no drag follows, LeaveIt will not bring it back to size.
    touchGo->transform.localScale = {1.0f, 1.0f, 1.0f};
  });
}

void DragAndDrop::GiveExtraOkSetPos(Vector3 to) {
  // It sets out when the exchanged stone's move ends, but is on its way from now: listed in the
  // rack already, it is a sliding stone to a re-sort or a refill, not one parked off the table.
  Tweens::Move(StoneManager::stoneManager->ExtraOk, to, 0.5f).SetDelay(kMoveTime);
}

// Each prompt is due when its stored number equals the game count, and is then moved 2, 4 or 6
// games ahead: in game 3 the rating moves to 5. As this runs on each drop on the human's pile, the
// new number also keeps a prompt from returning within the same game.
void DragAndDrop::SuggestionSchedule() {
  const int gameCount = Preferences::GetInt(PrefKeys::kGameCount);
  const bool android = Application::RunsOnAndroid();
  if (Preferences::GetInt(PrefKeys::kShowRatePanel) == gameCount) {
    Preferences::SetInt(PrefKeys::kShowRatePanel, gameCount + 2);
    if (android) StartCoroutine(enumerator());
  }
  if (Preferences::GetInt(PrefKeys::kShowSharePanel) == gameCount) {
    Preferences::SetInt(PrefKeys::kShowSharePanel, gameCount + 4);
    if (android) PanelControl::panelControl->OpenGiveUsRatePnl();
  }
  if (Preferences::GetInt(PrefKeys::kShowOtherPanel) == gameCount) {
    Preferences::SetInt(PrefKeys::kShowOtherPanel, gameCount + 6);
    if (IsPackageInstalled()) PanelControl::panelControl->OpenOtherOurGamesPnl();
  }
}

Coroutine DragAndDrop::enumerator() {
  co_await WaitSeconds(0.1f);
  auto& review = Services::Current().GetReviewService();
  // The launch needs the info that the request delivers, so it happens in the callback; an error
  // ends the attempt silently. The capture refers to the service object and not to this
  // coroutine's frame, so the service has to live until then.
  review.RequestReviewFlow([&review](std::optional<std::string> error, ReviewInfo info) {
    if (error) return;
    review.LaunchReviewFlow(info, {});
  });
}

// True when the number of apps found differs from the expected one: with 5 expected and 3 found,
// the panel is offered. Off Android it returns false. The comparison comes right after Find, so it
// covers just the callbacks made by then.
bool DragAndDrop::IsPackageInstalled() {
  bool notAll = false;
  CatchAll([this, &notAll] {
    if (!Application::RunsOnAndroid()) return;
    otherCnt = 0;
    InstalledApps::Find([this](int) { ++otherCnt; });
    notAll = otherCnt != Settings::kOtherAppCount;
  });
  return notAll;
}
