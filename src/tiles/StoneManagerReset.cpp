/*
 * Puts the tile store back to the state from which a hand can be set up. ResetIt first zeroes
 * counters and empties the hand's lists, then hides the finish screen's slots, and last refills
 * the working lists from the default masters while undoing the marks a hand leaves on the stones.
 * Clearing has to come before refilling, or stones of the previous hand would be listed twice.
 */
#include "tiles/StoneManagerReset.h"

#include <string>

#include "platform/ui/Image.h"
#include "play/FinishTheGame.h"
#include "services/AdmobManager.h"
#include "services/CatchAll.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneNumber.h"
#include "tiles/WayPoints.h"

namespace {

constexpr Vector3 kFaceDown{0.0f, 180.0f, 0.0f};
constexpr Vector3 kFullSize{1.0f, 1.0f, 1.0f};
constexpr Vector3 kExtraOkPark{0.0f, 15.0f, 0.0f};
constexpr Vector3 kExtraOkBtnScale{1.0f, 0.85f, 1.0f};

// A null sprite removes the picture but keeps the Image component for the next use.
void ClearPicture(const Ref<GameObject>& slot) { slot->GetComponent<Image>()->sprite = nullptr; }

}  // namespace

void StoneManagerReset::Awake() { RegisterSingleton(stoneManagerReset); }

void StoneManagerReset::ResetIt() {
  CatchAll([this] {
    StoneManager& sm = *StoneManager::stoneManager;

    extraOkBtn->transform.localScale = kExtraOkBtnScale;
    extraOkBtn->transform.eulerAngles = {0.0f, 0.0f, 0.0f};

    sm.wpGo = nullptr;
    sm.go = nullptr;
    sm.name1 = 0;
    sm.cnt = 0;
    sm.rnd = 0;
    // PutInOrder takes its separators by this index, so the next hand starts again at the first
    // one.
    sm.goEmptyCnt = 0;
    sm.perCnt = 0;
    sm.tag1.clear();
    sm.addCnt = false;

    // Both rows start at one x, and the top row is the one that says where.
    sm.topRowLeft = WayPoints::wayPoints->wpTopList[0]->transform.position.x;
    // Both cursors need wpTopList to hold at least one slot.
    sm.bottomRowLeft = WayPoints::wayPoints->wpTopList[0]->transform.position.x;

    sm.winPlayer = 0;
    sm.indicatorStone = nullptr;

    // The default lists and goEmpty are left out on purpose: the masters are read further down,
    // and the separators are reused from index 0.
    for (StoneList* lst : {&sm.stones,
                           &sm.fakeok,
                           &sm.red1,
                           &sm.red2,
                           &sm.yellow1,
                           &sm.yellow2,
                           &sm.blue1,
                           &sm.blue2,
                           &sm.black1,
                           &sm.black2,
                           &sm.readyPer,
                           &sm.istaka,
                           &sm.redStones,
                           &sm.yellowStones,
                           &sm.blueStones,
                           &sm.blackStones,
                           &sm.okStones,
                           &sm.mixed1,
                           &sm.player1istaka,
                           &sm.player1istakaTop,
                           &sm.player1istakaBottom,
                           &sm.player1Discarded,
                           &sm.player1Mixed,
                           &sm.player2istaka,
                           &sm.player2Discarded,
                           &sm.player3istaka,
                           &sm.player3Discarded,
                           &sm.player4istaka,
                           &sm.player4Discarded,
                           &sm.barrenPer1,
                           &sm.barrenPer2,
                           &sm.barrenPer3,
                           &sm.barrenPer4,
                           &sm.readyPer1,
                           &sm.readyPer2,
                           &sm.readyPer3,
                           &sm.readyPer4,
                           &sm.openStoneList})
      lst->Clear();

    sm.stonesOn->SetActive(true);
    sm.discardedP4On->SetActive(true);

    AdmobManager::admobManager->RemoveBanner();

    sm.ExtraOk->transform.position = kExtraOkPark;
    sm.ExtraOk->transform.localScale = kFullSize;
    sm.ExtraOk->transform.eulerAngles = kFaceDown;

    // Read once and used for every stone below, so they all return to the same spot.
    const Vector3 spot = sm.wpStones->transform.position;
    x = spot.x;
    y = spot.y;
    z = spot.z;

    FinishTheGame& finish = *FinishTheGame::finishTheGame;
    for (const List<Ref<GameObject>>* row : {&finish.wpLstTop2D, &finish.wpLstBottom2D}) {
      for (const auto& slot : *row) {
        // The slots are emptied in three ways: by tag, by visibility and by picture.
        slot->tag = "Empty";
        slot->SetActive(false);
        ClearPicture(slot);
      }
    }
    ClearPicture(finish.goIndicator);

    for (const auto& fake : sm.defaultFakeok) {
      fake->transform.eulerAngles = kFaceDown;
      fake->transform.position = {x, y, z};
      fake->transform.localScale = kFullSize;
      // The name is reset along with the tag. "FakeOk" is not a number, so StoneNumber::Of throws
      // for this stone until it is given a numeric name.
      fake->tag = "FakeOk";
      fake->name = "FakeOk";
      sm.fakeok.Add(fake);
    }

    // Ties a master to its working list and to the colour its stones carry.
    struct Copy {
      const StoneList* master;
      StoneList* working;
      const char* colour;
    };
    // The colour is spelled out here because a stone tagged "Ok" no longer tells which colour it
    // had.
    const Copy copies[8] = {{&sm.defaultRed1, &sm.red1, "Red"},          {&sm.defaultRed2, &sm.red2, "Red"},
                            {&sm.defaultYellow1, &sm.yellow1, "Yellow"}, {&sm.defaultYellow2, &sm.yellow2, "Yellow"},
                            {&sm.defaultBlue1, &sm.blue1, "Blue"},       {&sm.defaultBlue2, &sm.blue2, "Blue"},
                            {&sm.defaultBlack1, &sm.black1, "Black"},    {&sm.defaultBlack2, &sm.black2, "Black"}};
    for (const Copy& copy : copies) {
      for (const auto& stone : *copy.master) {
        // A stone renamed to 14 becomes 1 again; the numbers 1 to 13 pass through untouched. The
        // new name goes on the shared object, so the master sees it as well.
        if (StoneNumber::Of(stone) == 14) StoneNumber::Name(stone, 1);
        // Only okeys are retagged; the other stones keep the tag they have.
        if (stone->tag == "Ok") stone->tag = copy.colour;
        stone->transform.eulerAngles = kFaceDown;
        stone->transform.position = {x, y, z};
        stone->transform.localScale = kFullSize;
        // The working list gets a reference to the same object the master holds, so a later change
        // to the stone shows through both lists.
        copy.working->Add(stone);
      }
    }
  });
}
