/*
 * Checks that StoneManagerReset::ResetIt brings the table back to one fixed starting state,
 * whether the scene was just loaded or a hand was dealt and scrambled. ExpectStartingState holds
 * that contract: stone lists, counters, row cursors, the extra okey and its button, and the 2D
 * slots of the finish display. The remaining tests move single inputs, such as the pool spot, the
 * first top slot or seat three, to show where the reset takes its values from. Table objects are
 * reached through singletons that the loaded scene provides.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreLists.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/ui/Image.h"
#include "play/FinishTheGame.h"
#include "play/StartTheGame.h"
#include "services/AdmobManager.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/WayPoints.h"

namespace {

// Looks the singleton up on every call, so no reference outlives the scene of the test that used
// it.
FinishTheGame& finish() { return *FinishTheGame::finishTheGame; }

constexpr Vector3 kFaceDown{0.0f, 180.0f, 0.0f};
constexpr Vector3 kFullSize{1.0f, 1.0f, 1.0f};

// Every working list the reset empties: all but the copy lists and fakeok, which it refills.
std::vector<std::pair<std::string, StoneList*>> EmptiedLists() {
  // Lists are matched by address, not by name: a working list drops out when its pointer is
  // fakeok's or that of a copy list's working side. A list newly added to WorkingLists is
  // therefore expected to be empty after a reset unless it is also registered in CopyLists.
  std::vector<const StoneList*> refilled = {&sm().fakeok};
  for (const CopyList& c : CopyLists()) refilled.push_back(c.working);
  auto lists = WorkingLists();
  std::erase_if(lists, [&](const auto& named) { return std::ranges::count(refilled, named.second) > 0; });
  return lists;
}

// Each test gets its own app with scene 2 loaded, which must happen before the table singletons
// are used. Errors the app caught along the way fail the test at teardown, even if its own checks
// passed.
class StoneReset : public ::testing::Test {
 protected:
  StoneReset() : app(TableOptions(21)) { app.LoadScene(2); }
  void TearDown() override {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }

  void Reset() { StoneManagerReset::stoneManagerReset->ResetIt(); }

  // The end state the reset promises, whatever came before.
  void ExpectStartingState() {
    StoneManager& m = sm();
    // Read from the live object instead of a constant, so the same expectations hold after a test
    // has moved the pool.
    const Vector3 spot = m.wpStones->transform.position;
    for (const CopyList& c : CopyLists()) {
      SCOPED_TRACE(c.colour);
      // The count is asserted first because the loop below indexes up to 12. A failed ASSERT
      // leaves only this helper; the calling test carries on.
      ASSERT_EQ(c.working->Count(), 13);
      for (int i = 0; i < 13; ++i) {
        const Ref<GameObject> stone = (*c.master)[i];
        // Compares object identity, not looks: the working list must hold the master's own stones,
        // in master order. Names follow the index, so index 0 is "1" and index 12 is "13".
        EXPECT_EQ((*c.working)[i], stone) << "copy list not in master order at " << i;
        EXPECT_EQ(stone->name, std::to_string(i + 1));
        EXPECT_EQ(stone->tag, c.colour);
        EXPECT_EQ(stone->transform.position, spot) << stone->name;
        EXPECT_EQ(stone->transform.eulerAngles, kFaceDown) << stone->name;
        EXPECT_EQ(stone->transform.localScale, kFullSize) << stone->name;
      }
    }
    ASSERT_EQ(m.fakeok.Count(), 2);
    for (int i = 0; i < 2; ++i) {
      const Ref<GameObject> fake = m.defaultFakeok[i];
      // The fakes must be the default objects themselves, with the name and tag "FakeOk" restored
      // even if the last hand gave them a real stone's face.
      EXPECT_EQ(m.fakeok[i], fake);
      EXPECT_EQ(fake->name, "FakeOk");
      EXPECT_EQ(fake->tag, "FakeOk");
      EXPECT_EQ(fake->transform.position, spot);
      EXPECT_EQ(fake->transform.eulerAngles, kFaceDown);
      EXPECT_EQ(fake->transform.localScale, kFullSize);
    }
    for (auto& [name, lst] : EmptiedLists()) EXPECT_TRUE(lst->Empty()) << name << " not emptied";

    EXPECT_FALSE(m.indicatorStone);
    EXPECT_FALSE(m.go);
    EXPECT_FALSE(m.wpGo);
    EXPECT_EQ(m.winPlayer, 0);
    EXPECT_EQ(m.name1, 0);
    EXPECT_EQ(m.cnt, 0);
    EXPECT_EQ(m.rnd, 0);
    EXPECT_EQ(m.goEmptyCnt, 0);
    EXPECT_EQ(m.perCnt, 0);
    EXPECT_EQ(m.tag1, "");
    EXPECT_FALSE(m.addCnt);
    const float firstTop = WayPoints::wayPoints->wpTopList[0]->transform.position.x;
    EXPECT_EQ(m.topRowLeft, firstTop);
    EXPECT_EQ(m.bottomRowLeft, firstTop) << "the bottom cursor comes from the top row";

    EXPECT_TRUE(m.stonesOn->activeSelf());
    EXPECT_TRUE(m.discardedP4On->activeSelf());
    EXPECT_EQ(m.ExtraOk->transform.position, (Vector3{0.0f, 15.0f, 0.0f}));
    EXPECT_EQ(m.ExtraOk->transform.eulerAngles, kFaceDown);
    EXPECT_EQ(m.ExtraOk->transform.localScale, kFullSize);
    const Ref<GameObject> btn = StoneManagerReset::stoneManagerReset->extraOkBtn;
    EXPECT_EQ(btn->transform.localScale, (Vector3{1.0f, 0.85f, 1.0f}));
    EXPECT_EQ(btn->transform.eulerAngles, (Vector3{0.0f, 0.0f, 0.0f}));

    for (const List<Ref<GameObject>>* row : {&finish().wpLstTop2D, &finish().wpLstBottom2D}) {
      // An empty row would let the slot loop pass without checking anything.
      ASSERT_FALSE(row->Empty());
      for (const auto& slot : *row) {
        EXPECT_EQ(slot->tag, "Empty") << slot->name;
        EXPECT_FALSE(slot->activeSelf()) << slot->name;
        EXPECT_FALSE(slot->GetComponent<Image>()->sprite) << slot->name;
      }
    }
    EXPECT_FALSE(finish().goIndicator->GetComponent<Image>()->sprite);
  }

  HeadlessApp app;
};

// The reset has to work with no hand dealt before it, straight after the scene loads.
TEST_F(StoneReset, FirstHandStartsFromTheSameState) {
  Reset();
  ExpectStartingState();
}

TEST_F(StoneReset, ReturnsEveryStoneWhateverTheLastHandLeft) {
  // Uses a distributor chosen by the test for the deal that StartIt makes after the first reset.
  StartTheGame::startTheGame->distributor = 2;
  Reset();
  StoneManagerStart().StartIt();
  app.RunFor(2.0f);  // the deal display lays the stones out
  StoneManager& m = sm();

  // Scramble the way a played hand leaves things.
  auto move = [](StoneList& from, StoneList& to, int n) {
    // Takes stones from the front and stops early when the source runs out, so a short list is not
    // read past its end. Every stone moves and none is copied, so it sits in one of the two lists
    // at a time.
    for (int i = 0; i < n && !from.Empty(); ++i) {
      to.Add(from[0]);
      from.RemoveAt(0);
    }
  };
  move(m.stones, m.player1Discarded, 3);
  move(m.stones, m.player2Discarded, 2);
  move(m.stones, m.player3Discarded, 2);
  move(m.stones, m.player4Discarded, 4);
  // Splits up to 14 stones of the first rack over its top and bottom rows, 8 and then 6.
  move(m.player1istaka, m.player1istakaTop, 8);
  move(m.player1istaka, m.player1istakaBottom, 6);
  move(m.stones, m.openStoneList, 5);
  move(m.stones, m.istaka, 2);
  for (const auto& s : m.player1Discarded) {
    s->transform.position = {9.6f, -3.2f, 0.2f};
    s->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
  }
  // A 1 left named "14" by a run test, the okeys, fake okeys with the okey's face, a hidden stone.
  m.defaultBlue2[0]->name = "14";
  // Index 6 is the 7, so both yellow 7s become okeys here, and the two fakes below take over the
  // name "7" and the tag "Yellow". The reset must undo both sides of that swap.
  m.defaultYellow1[6]->tag = "Ok";
  m.defaultYellow2[6]->tag = "Ok";
  m.defaultFakeok[0]->name = "7";
  m.defaultFakeok[0]->tag = "Yellow";
  m.defaultFakeok[1]->name = "7";
  m.defaultFakeok[1]->tag = "Yellow";
  m.defaultBlack1[12]->transform.localScale = {0.0f, 0.0f, 0.0f};
  m.ExtraOk->transform.position = {3.0f, -5.0f, 0.0f};
  m.ExtraOk->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
  m.stonesOn->SetActive(false);
  m.discardedP4On->SetActive(false);
  m.winPlayer = 3;
  m.cnt = 4;
  m.goEmptyCnt = 5;
  m.tag1 = "Red";
  // References to a stone and a slot are left set, since the reset must drop them as well as zero
  // the counters.
  m.go = m.defaultRed1[0];
  m.wpGo = WayPoints::wayPoints->wpTopList[3];
  m.topRowLeft = 4.0f;
  m.bottomRowLeft = -2.0f;
  const Ref<GameObject> btn = StoneManagerReset::stoneManagerReset->extraOkBtn;
  btn->transform.localScale = {0.0f, 0.0f, 0.0f};
  btn->transform.eulerAngles = {0.0f, 90.0f, 0.0f};
  // A real sprite is needed: the check for cleared pictures would prove nothing on slots that
  // never had one.
  Ref<Sprite> picture = app.engine().ActiveScene()->CreateSprite("Red 5");
  for (const auto& slot : finish().wpLstTop2D) {
    slot->tag = "Full";
    slot->SetActive(true);
    slot->GetComponent<Image>()->sprite = picture;
  }
  // Only one bottom slot is filled, while the whole top row is, so a partly used row is covered
  // too.
  finish().wpLstBottom2D[2]->tag = "Full";
  finish().wpLstBottom2D[2]->SetActive(true);
  finish().wpLstBottom2D[2]->GetComponent<Image>()->sprite = picture;
  finish().goIndicator->GetComponent<Image>()->sprite = picture;

  // Positions are copied by value before the reset, as the separators are expected to stay both
  // listed and in place, unlike the stones.
  std::vector<Vector3> separatorsAt;
  for (const auto& s : m.goEmpty) separatorsAt.push_back(s->transform.position);
  const int separators = m.goEmpty.Count();

  Reset();
  ExpectStartingState();
  // Guards the loop below, which indexes goEmpty by the old count.
  ASSERT_EQ(m.goEmpty.Count(), separators) << "the separators stay listed";
  for (int i = 0; i < separators; ++i)
    EXPECT_EQ(m.goEmpty[i]->transform.position, separatorsAt[static_cast<std::size_t>(i)]) << "separator " << i;
}

// The two rows get different first positions, -6 and -5, so a bottom cursor taken from the bottom
// row would show up as -5.
TEST_F(StoneReset, CursorsStartAtTheTopRowsFirstSlot) {
  WayPoints::wayPoints->wpTopList[0]->transform.position.x = -6.0f;
  WayPoints::wayPoints->wpBottomList[0]->transform.position.x = -5.0f;
  Reset();
  EXPECT_EQ(sm().topRowLeft, -6.0f);
  EXPECT_EQ(sm().bottomRowLeft, -6.0f);
}

// Moves the pool after the scene has loaded; a position remembered from load time would put the
// stones in the wrong place.
TEST_F(StoneReset, PoolSpotIsReadAtEveryReset) {
  sm().wpStones->transform.position = {1.0f, 2.0f, 0.5f};
  Reset();
  ExpectStartingState();
}

// Only the height changes, from 5.5 to 7. The odd x and z values show that the other two
// coordinates are kept. The result is read after half a second of frames, not right after the
// reset.
TEST_F(StoneReset, BannerRemovalMovesSeatThreeBackToItsHeight) {
  Ref<GameObject> seat3 = AdmobManager::admobManager->p3Pos;
  seat3->transform.position = {0.5f, 5.5f, 0.25f};
  Reset();
  app.RunFor(0.5f);
  EXPECT_EQ(seat3->transform.position, (Vector3{0.5f, 7.0f, 0.25f}));
}

}  // namespace
