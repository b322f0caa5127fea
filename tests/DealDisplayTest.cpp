/*
 * Checks what the table shows after a deal: who is marked as opener, when the computer seats'
 * stones vanish, when the human's rack is laid out and which pool stone is raised. DealBy sets the
 * dealer, prepares the slots and stone store and runs the set-up, which starts the timed display
 * steps; the tests then advance the app and compare the shared stone lists with the scene. The
 * latest step comes at 1.0 s, so tests that deal repeatedly run 1.1 s between hands to keep one
 * hand's steps out of the next. The last test covers dealers that are refused.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreLists.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/world/Renderer.h"
#include "play/StartTheGame.h"
#include "tiles/DistributeStones.h"
#include "tiles/Player1.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/WayPoints.h"

namespace {

DistributeStones& ds() { return *DistributeStones::distributeStones; }

// Valid for the computer seats 2 to 4 only; seat 1 would index before the array. Rack has the same
// limit.
Ref<GameObject> Anchor(int seat) {
  const Ref<GameObject> anchors[3] = {ds().player2Pos, ds().player3Pos, ds().player4Pos};
  return anchors[seat - 2];
}

StoneList& Rack(int seat) {
  StoneList* racks[3] = {&sm().player2istaka, &sm().player3istaka, &sm().player4istaka};
  return *racks[seat - 2];
}

// Shrunk away at the seat's anchor, face up.
bool HiddenAt(const Ref<GameObject>& stone, int seat) {
  // Only x and y come from the anchor; a hidden stone lies at z 0 whatever the anchor's depth.
  const Vector3& a = Anchor(seat)->transform.position;
  return stone->transform.localScale == Vector3{0.0f, 0.0f, 0.0f} &&
         stone->transform.position == Vector3{a.x, a.y, 0.0f} &&
         stone->transform.eulerAngles == Vector3{0.0f, 0.0f, 0.0f};
}

// True for an empty list, as is NoneHidden, so callers must make sure separately that there are
// stones to check.
bool AllHidden(const StoneList& lst, int seat) {
  for (const auto& stone : lst)
    if (!HiddenAt(stone, seat)) return false;
  return true;
}

bool NoneHidden(const StoneList& lst) {
  for (const auto& stone : lst)
    if (stone->transform.localScale.x == 0.0f) return false;
  return true;
}

// A hand start as the game makes it: slots, store reset, set-up ending in the deal display.
class DealDisplay : public ::testing::Test {
 protected:
  explicit DealDisplay(std::uint32_t seed = 5) : app(TableOptions(seed)) { app.LoadScene(2); }

  // Can be called repeatedly in one loaded scene. The dealer is set first because the set-up at
  // the end deals and schedules by it.
  void DealBy(int dealer) {
    StartTheGame::startTheGame->distributor = dealer;
    WayPoints::wayPoints->ResetWayPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    start.StartIt();
  }

  void TearDown() override {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }

  HeadlessApp app;
  // Declared after app, so it is destroyed before the app is.
  StoneManagerStart start;
};

// One row of the display's schedule. The opener is the seat after the dealer, dealer % 4 + 1, so
// dealer 4 gives seat 1, the human.
struct DealerCase {
  int dealer;
  float delay[3];  // seats 2, 3, 4
  int opener;
};

// Dealers 2 and 3 keep their own stones in view until 1.0 s while the other computer seats' vanish
// at 0.1 s; with dealer 1 or 4 all three go at 0.1 s.
const DealerCase kDealers[] = {
    {1, {0.1f, 0.1f, 0.1f}, 2},
    {2, {1.0f, 0.1f, 0.1f}, 3},
    {3, {0.1f, 1.0f, 0.1f}, 4},
    {4, {0.1f, 0.1f, 0.1f}, 1},
};

TEST_F(DealDisplay, OpenerIsMarkedAtOnceAndTheOthersAreNot) {
  for (const auto& c : kDealers) {
    SCOPED_TRACE("dealer " + std::to_string(c.dealer));
    DealBy(c.dealer);
    const Ref<GameObject> plates[4] = {ds().p1NameBg, ds().p2NameBg, ds().p3NameBg, ds().p4NameBg};
    const Ref<GameObject> spots[4] = {ds().wpDiscardedP1, ds().wpDiscardedP2, ds().wpDiscardedP3, ds().wpDiscardedP4};
    for (int seat = 1; seat <= 4; ++seat) {
      // Checked before any frame is run, so the marking has to come from the set-up itself and not
      // from a timed step.
      bool opens = seat == c.opener;
      EXPECT_EQ(plates[seat - 1]->GetComponent<Renderer>()->material, opens ? ds().playerBgMt : ds().playerBgMt1)
          << "plate of seat " << seat;
      EXPECT_EQ(spots[seat - 1]->GetComponent<Renderer>()->material,
                opens ? ds().discardedGreenMt : ds().discardedRedMt)
          << "discard spot of seat " << seat;
    }
    app.RunFor(1.1f);
  }
}

// Each seat's racks vanish on their own delay, the human's rack is laid out at 0.5 s.
class DealTimings : public DealDisplay, public ::testing::WithParamInterface<DealerCase> {};

TEST_P(DealTimings, HandsVanishAndTheRackIsLaidOutOnTheDealersSchedule) {
  const DealerCase& c = GetParam();
  DealBy(c.dealer);
  ASSERT_EQ(sm().player1istaka.Count(), c.opener == 1 ? 15 : 14);

  float t = 0.0f;
  // 22 frames of 0.05 s reach 1.1 s, just past the longest delay.
  for (int frame = 1; frame <= 22; ++frame) {
    app.Step(0.05f);
    t += 0.05f;
    SCOPED_TRACE("t = " + std::to_string(t));
    for (int seat = 2; seat <= 4; ++seat) {
      if (Rack(seat).Empty()) continue;  // the favoured seat that does not open holds nothing
      // The small margin absorbs rounding: twenty additions of 0.05f need not give exactly 1.0f,
      // and a due step would otherwise be expected a frame late.
      bool due = t + 1e-4f >= c.delay[seat - 2];
      EXPECT_EQ(AllHidden(Rack(seat), seat), due) << "seat " << seat;
      // AllHidden being false would also fit a rack that is half gone, so before the delay every
      // stone must still be visible.
      if (!due) {
        EXPECT_TRUE(NoneHidden(Rack(seat))) << "seat " << seat;
      }
    }
    bool laid = t + 1e-4f >= 0.5f;
    // At 0.5 s, the tenth frame, the stones leave the undivided rack for the top and bottom rows.
    // The sum must stay 15 for a human opener and 14 otherwise, so none is lost or doubled.
    EXPECT_EQ(sm().player1istaka.Empty(), laid);
    EXPECT_EQ(sm().player1istakaTop.Count() + sm().player1istakaBottom.Count(), laid ? (c.opener == 1 ? 15 : 14) : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Dealers, DealTimings, ::testing::ValuesIn(kDealers),
                         [](const auto& info) { return "Dealer" + std::to_string(info.param.dealer); });

TEST_F(DealDisplay, FavouredSeatsMeldsVanishAtOnceItsOpeningStoneWithItsSeat) {
  // Find a deal whose favoured seat opens: seat 2 after dealer 1.
  for (int attempt = 0; attempt < 20; ++attempt) {
    // The favoured seat varies from deal to deal, so hands are dealt until it is seat 2. The loop
    // leaves before running any time, because the melds must already be hidden at that point.
    DealBy(1);
    if (sm().winPlayer == 2) break;
    app.RunFor(1.1f);
  }
  ASSERT_EQ(sm().winPlayer, 2) << "no deal favoured seat 2 in 20 tries";
  // The favoured seat's 14 other stones are held in the four meld lists, so its rack contains just
  // the fifteenth.
  ASSERT_EQ(sm().player2istaka.Count(), 1) << "the opening stone";

  int melds = 0;
  for (StoneList* per : {&sm().readyPer1, &sm().readyPer2, &sm().readyPer3, &sm().readyPer4}) {
    EXPECT_TRUE(AllHidden(*per, 2));
    melds += per->Count();
  }
  // Guards the loop above, since empty meld lists would also count as hidden.
  EXPECT_EQ(melds, 14);
  // The opening stone is not hidden with the melds; it waits for seat 2's 0.1 s, two frames of
  // 0.05 s.
  EXPECT_TRUE(NoneHidden(sm().player2istaka));
  app.RunFor(0.1f, 0.05f);
  EXPECT_TRUE(AllHidden(sm().player2istaka, 2));
}

TEST_F(DealDisplay, HumanOpeningRaisesTheNextPoolStone) {
  DealBy(4);
  ASSERT_FALSE(sm().stones.Empty());
  EXPECT_EQ(ds().go, sm().stones[0]);
  EXPECT_EQ(sm().stones[0]->transform.position.z, -0.2f);
  EXPECT_EQ(sm().stones[0]->transform.position.x, sm().wpStones->transform.position.x);
  EXPECT_EQ(sm().stones[0]->transform.position.y, sm().wpStones->transform.position.y);
  // Only the front stone is raised; the one behind it stays flat.
  EXPECT_EQ(sm().stones[1]->transform.position.z, 0.0f);
}

TEST_F(DealDisplay, ComputerOpeningLeavesThePoolFlat) {
  // These dealers make seats 2, 3 and 4 the openers, so the human has no stone to take yet.
  for (int dealer : {1, 2, 3}) {
    SCOPED_TRACE("dealer " + std::to_string(dealer));
    DealBy(dealer);
    for (const auto& stone : sm().stones) ASSERT_EQ(stone->transform.position.z, 0.0f);
    app.RunFor(1.1f);
  }
}

TEST_F(DealDisplay, RackLaidOutEarlyIsLeftAloneByTheHalfSecondStep) {
  // A following hand: the hand start arranges the rack itself, right after the set-up.
  DealBy(4);
  Player1::player1->StartPlayer1();
  // Noted after the rack is arranged and before the 0.5 s step, which would use more separators or
  // reorder the rows if it laid the rack out again.
  int separatorsUsed = sm().goEmptyCnt;
  StoneList top = sm().player1istakaTop;
  StoneList bottom = sm().player1istakaBottom;
  app.RunFor(1.1f);
  EXPECT_EQ(sm().goEmptyCnt, separatorsUsed);
  EXPECT_EQ(sm().player1istakaTop.Items(), top.Items());
  EXPECT_EQ(sm().player1istakaBottom.Items(), bottom.Items());
}

// A dealer outside 1 to 4 has no deal and no schedule: the set-up and the display both refuse it
// before they change anything.
TEST_F(DealDisplay, DealerOutsideOneToFourFailsLoudlyInSetUpAndDisplay) {
  const Ref<GameObject> plates[4] = {ds().p1NameBg, ds().p2NameBg, ds().p3NameBg, ds().p4NameBg};
  for (int dealer : {0, 5, -1}) {
    SCOPED_TRACE("dealer " + std::to_string(dealer));
    const std::string refusal = "no dealer seat " + std::to_string(dealer);

    // Drops the lines of the previous pass, so the count of one error belongs to this dealer
    // alone.
    Debug::ClearLines();
    StartTheGame::startTheGame->distributor = dealer;
    WayPoints::wayPoints->ResetWayPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    Random::InitState(1);
    // Recording starts just before the set-up, so a single draw made ahead of the refusal would
    // show up.
    Random::Record();
    start.StartIt();
    ASSERT_EQ(app.Errors().size(), 1u);
    EXPECT_NE(app.Errors()[0].find("ArgumentOutOfRangeException"), std::string::npos) << app.Errors()[0];
    EXPECT_NE(app.Errors()[0].find(refusal), std::string::npos) << app.Errors()[0];
    EXPECT_TRUE(Random::Draws().empty()) << "the set-up drew before it refused";
    // The store is still as the reset left it: no melds set aside, all 13 stones in red1 and no
    // indicator chosen.
    EXPECT_TRUE(sm().readyPer.Empty());
    EXPECT_EQ(sm().red1.Count(), 13);
    EXPECT_FALSE(sm().indicatorStone);

    // The display alone, after a good deal by seat 4 has marked the human as the opener.
    Debug::ClearLines();
    DealBy(4);
    app.RunFor(1.1f);
    // Kept for comparison, because the refused display must not lower or move the pool stone
    // raised by the good deal.
    const float liftedZ = sm().stones[0]->transform.position.z;
    StartTheGame::startTheGame->distributor = dealer;
    ds().SetDistributeStones();
    ASSERT_EQ(app.Errors().size(), 1u);
    EXPECT_NE(app.Errors()[0].find(refusal), std::string::npos) << app.Errors()[0];
    // The good deal left seat 1's plate marked; a display that cleared the plates before checking
    // the dealer would have lost that mark.
    EXPECT_EQ(plates[0]->GetComponent<Renderer>()->material, ds().playerBgMt) << "materials were reset";
    for (int seat = 2; seat <= 4; ++seat)
      EXPECT_EQ(plates[seat - 1]->GetComponent<Renderer>()->material, ds().playerBgMt1) << "seat " << seat;
    EXPECT_EQ(sm().stones[0]->transform.position.z, liftedZ);
    // The refusals are expected, and TearDown would report any still listed as failures.
    Debug::ClearLines();
  }
}

}  // namespace
