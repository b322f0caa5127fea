#include <string>
#include <vector>

#include "HumanPlayFixture.h"
#include "platform/core/Random.h"
#include "platform/world/Camera.h"
#include "play/StartPlayer.h"
#include "scenes/TableLayout.h"

namespace {

class Doubles : public HumanFinish {
 protected:
  void PressDoubles() {
    auto button = Button3D("goToTwinBtn");
    app.TouchBegan(app.ScreenPointOfObject(button));
    app.Step();
    app.TouchEnded(app.ScreenPointOfObject(button));
    app.Step();
    app.RunFor(0.3f);
  }
  bool ConfirmationUp() const {
    return panels().openPnl && panels().continueOrCancelPnl->transform.localScale.x > 0.9f;
  }
  // Going for doubles, confirmed on its panel.
  void GoForDoubles() {
    PressDoubles();
    ASSERT_TRUE(ConfirmationUp()) << "the confirmation opens";
    app.TapControl("continueOrCancelContinueBtn");
    app.RunFor(0.3f);
    ASSERT_TRUE(human().goTwin);
  }
  // Pool stones onto a seat's pile, oldest first.
  static std::vector<Ref<GameObject>> Pile(StoneList& pile, int count) {
    std::vector<Ref<GameObject>> laid;
    for (int i = 0; i < count; ++i) {
      auto stone = sm().stones[sm().stones.Count() - 1];
      sm().stones.Remove(stone);
      pile.Add(stone);
      laid.push_back(stone);
    }
    return laid;
  }
  // A pool stone laid on a seat's pile, as an earlier discard of the hand.
  static Ref<GameObject> LayOnPile(StoneList& pile) {
    Ref<GameObject> stone;
    for (const auto& s : sm().stones)
      if (!stone && s->tag != "Ok") stone = s;
    sm().stones.Remove(stone);
    pile.Add(stone);
    return stone;
  }
  static bool At(const Ref<GameObject>& stone, float x, float y) {
    const Vector3 p = stone->transform.position;
    return p.x == x && p.y == y && p.z == 12.0f;
  }
};

TEST_F(Doubles, TheButtonAsksOnlyInTheHumansTurnAndOnlyOnce) {
  human().StartDragAndDrop();  // the button is not held back by the play-time counter
  game().order = 0;
  PressDoubles();
  EXPECT_EQ(Notice(), "It's not your turn!");
  EXPECT_FALSE(ConfirmationUp());
  ClearNotice();

  game().order = 1;
  PressDoubles();
  ASSERT_TRUE(ConfirmationUp());
  app.TapControl("continueOrCancelCancelBtn");
  app.RunFor(0.3f);
  EXPECT_FALSE(human().goTwin) << "cancel changes nothing";

  GoForDoubles();
  ClearNotice();
  PressDoubles();
  EXPECT_EQ(Notice(), "You're going in doubles now!");
  EXPECT_FALSE(ConfirmationUp());
}

TEST_F(Doubles, ConfirmingLaysEveryPileOpenOnItsGridButItsTop) {
  auto p1 = Pile(sm().player1Discarded, 10);
  auto p2 = Pile(sm().player2Discarded, 5);
  auto p3 = Pile(sm().player3Discarded, 12);
  auto p4 = Pile(sm().player4Discarded, 3);
  GoForDoubles();
  app.RunFor(0.6f);
  // Right grid: seat 1's nine, then seat 2's four; eight a row.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(At(p1[static_cast<std::size_t>(i)], 7.0f + i, 9.0f)) << "seat 1, stone " << i;
  EXPECT_TRUE(At(p1[8], 7.0f, 7.5f));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(At(p2[static_cast<std::size_t>(i)], 8.0f + i, 7.5f)) << "seat 2, stone " << i;
  // Left grid: seat 3's eleven, then seat 4's two.
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(At(p3[static_cast<std::size_t>(i)], -15.0f + i, 9.0f)) << "seat 3, stone " << i;
  for (int i = 8; i < 11; ++i)
    EXPECT_TRUE(At(p3[static_cast<std::size_t>(i)], -23.0f + i, 7.5f)) << "seat 3, stone " << i;
  EXPECT_TRUE(At(p4[0], -12.0f, 7.5f));
  EXPECT_TRUE(At(p4[1], -11.0f, 7.5f));
  // Each pile keeps its top alone; the rest is listed as laid open, in the order laid.
  EXPECT_EQ(sm().player1Discarded.Count(), 1);
  EXPECT_EQ(sm().player1Discarded[0], p1.back());
  EXPECT_EQ(sm().player2Discarded.Count(), 1);
  EXPECT_EQ(sm().player3Discarded.Count(), 1);
  EXPECT_EQ(sm().player4Discarded.Count(), 1);
  ASSERT_EQ(sm().openStoneList.Count(), 9 + 4 + 11 + 2);
  EXPECT_EQ(sm().openStoneList[0], p1[0]);
  EXPECT_EQ(sm().openStoneList[9], p2[0]);

  // Every later discard sends the pile's previous top to its grid.
  Discard(sm().player1istakaBottom[0]);
  app.RunFor(0.6f);
  EXPECT_TRUE(At(p1.back(), 12.0f, 7.5f));
  EXPECT_EQ(sm().player1Discarded.Count(), 1);
}

TEST_F(Doubles, TheGridsRowsStepDownToThreeAndStayThere) {
  struct Case {
    float y;
    float nextY;
  } cases[] = {{9.0f, 7.5f}, {7.5f, 6.0f}, {6.0f, 4.5f}, {4.5f, 3.0f}, {3.0f, 3.0f}};
  GoForDoubles();
  for (const auto& c : cases) {
    SCOPED_TRACE("right grid row at y " + std::to_string(c.y));
    for (StoneList* pile : {&sm().player2Discarded, &sm().player3Discarded}) {
      sm().stones.AddRange(*pile);
      pile->Clear();
    }
    human().rightX = 15.0f;
    human().rightY = c.y;
    auto laid = Pile(sm().player2Discarded, 2);
    human().GoToTwin(false, 2);
    app.RunFor(0.6f);
    EXPECT_TRUE(At(laid[0], 7.0f, c.nextY));
    EXPECT_EQ(human().rightX, 8.0f);
    SCOPED_TRACE("left grid");
    human().leftX = -7.0f;
    human().leftY = c.y;
    laid = Pile(sm().player3Discarded, 2);
    human().GoToTwin(false, 3);
    app.RunFor(0.6f);
    EXPECT_TRUE(At(laid[0], -15.0f, c.nextY));
    EXPECT_EQ(human().leftX, -14.0f);
  }
  // Another seat number lays nothing open; neither does anything without going for doubles.
  Pile(sm().player4Discarded, 3);
  const int open = sm().openStoneList.Count();
  human().GoToTwin(false, 5);
  EXPECT_EQ(sm().openStoneList.Count(), open);
  human().goTwin = false;
  human().GoToTwin(true, 1);
  EXPECT_EQ(sm().openStoneList.Count(), open);
}

// Each grid filled, five rows of eight: every stone laid open lies whole on the screen and nearer
// the camera than the cloth, so nothing of the table hides it.
TEST_F(Doubles, EveryStoneLaidOpenIsSeenOnTheScreenInFrontOfTheTable) {
  StoneList spare;
  for (StoneList* from : {&sm().stones, &sm().player2istaka, &sm().player3istaka, &sm().player4istaka}) {
    spare.AddRange(*from);
    from->Clear();
  }
  ASSERT_GE(spare.Count(), 41) << "stones enough for a full grid and the pile's top";
  const Camera& camera = *Camera::main();
  const float tableDepth = camera.WorldToViewportPoint(app.Find("table")->transform.position).z;
  using namespace TableGeometry;
  auto layOpen = [&](StoneList& pile, int seat) {
    for (int i = 0; i < 41; ++i) pile.Add(spare[i]);
    if (human().goTwin)
      human().GoToTwin(false, seat);
    else
      GoForDoubles();
    app.RunFor(0.6f);
  };
  auto expectSeen = [&](const char* grid) {
    ASSERT_EQ(sm().openStoneList.Count(), 40) << grid;
    for (const auto& stone : sm().openStoneList) {
      const Vector3 p = stone->transform.position;
      SCOPED_TRACE(std::string(grid) + " stone at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
      for (float dx : {-0.5f, 0.5f})
        for (float dy : {-0.5f, 0.5f}) {
          Vector3 corner = camera.WorldToViewportPoint(p + Vector3{dx * kStoneWidth, dy * kStoneHeight, 0.0f});
          EXPECT_TRUE(corner.x > 0.0f && corner.x < 1.0f && corner.y > 0.0f && corner.y < 1.0f)
              << "a corner at viewport (" << corner.x << ", " << corner.y << ")";
        }
      const float back = camera.WorldToViewportPoint(p + Vector3{0.0f, 0.0f, kStoneDepth * 0.5f}).z;
      EXPECT_GT(back, 0.0f);
      EXPECT_LT(back, tableDepth) << "behind the cloth";
    }
  };

  layOpen(sm().player1Discarded, 1);
  expectSeen("right grid");
  EXPECT_EQ(sm().openStoneList[39]->transform.position.y, 3.0f) << "the fifth row";
  spare.Clear();
  spare.AddRange(sm().openStoneList);
  spare.AddRange(sm().player1Discarded);
  sm().openStoneList.Clear();
  sm().player1Discarded.Clear();
  layOpen(sm().player3Discarded, 3);
  expectSeen("left grid");
  EXPECT_EQ(sm().openStoneList[39]->transform.position.x, -8.0f) << "the fifth row's end";
}

TEST_F(Doubles, WhileGoingForDoublesOnlyPairsFinish) {
  GoForDoubles();
  auto finishing = Lay(kFourRuns);
  Vector3 box = human().indicatorGo->transform.position;
  DropAt(finishing, box.x - 1.0f, box.y);
  app.RunFor(0.6f);
  EXPECT_EQ(Notice(), "You're going in doubles now! You can only end up in double!");
  EXPECT_TRUE(game().gameState);
  EXPECT_TRUE(sm().player1istakaBottom.Contains(finishing)) << "back in its row";
  EXPECT_TRUE(OnSlot(finishing, false, 4.0f));
  EXPECT_EQ(Slot(false, 4.0f)->tag, "Full");
  for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(Points(seat), 21) << "seat " << seat;

  // Seven pairs do finish: 4 points each, after the win panel.
  std::vector<Face> pairs;
  for (int n = 1; n <= 7; ++n)
    for (int copy = 0; copy < 2; ++copy)
      pairs.push_back({"Blue", n, n <= 4, static_cast<float>(3 * (n % 4) + copy - 7)});
  pairs.push_back({"Red", 9, false, 6.0f});
  finishing = Lay(pairs);
  DropAt(finishing, box.x - 1.0f, box.y);
  EXPECT_TRUE(panels().finish) << "the win panel comes first";
  human().Finish();
  for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(Points(seat), 17) << "seat " << seat;
}

// The human goes for doubles and then discards; each computer seat's discard, as it lands,
// lays open the pile it landed on, its own, and only that one.
TEST_F(Doubles, EachComputerSeatsDiscardLaysOpenItsOwnPile) {
  StartPlayer::startPlayer->StartIt();
  StoneList* piles[] = {&sm().player2Discarded, &sm().player3Discarded, &sm().player4Discarded};
  std::vector<Ref<GameObject>> earlier;
  for (StoneList* pile : piles) earlier.push_back(LayOnPile(*pile));
  GoForDoubles();
  ASSERT_TRUE(sm().openStoneList.Empty()) << "a pile of one keeps its stone";

  Ref<GameObject> discard;
  for (const auto& s : Rack())
    if (!discard && s->tag != "Ok") discard = s;
  Random::Script({0, 0, 0});  // every seat draws from the pool
  DropOn(discard, human().wpDiscardedP1);
  ASSERT_EQ(game().order, 2) << "the discard hands the turn on";
  ASSERT_TRUE(app.RunUntil([] { return game().order == 1; }, 5.0f)) << "the three seats play";
  app.RunFor(0.8f);  // the last discard lands, and what it lays open reaches its grid

  // Seat 2 shares the right grid with seat 1, seats 3 and 4 fill the left one in turn.
  const float grid[][2] = {{7.0f, 9.0f}, {-15.0f, 9.0f}, {-14.0f, 9.0f}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("seat " + std::to_string(i + 2));
    const StoneList& pile = *piles[i];
    ASSERT_EQ(pile.Count(), 1) << "only the seat's new discard stays on its pile";
    EXPECT_NE(pile[0], earlier[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(sm().openStoneList.Contains(earlier[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(At(earlier[static_cast<std::size_t>(i)], grid[i][0], grid[i][1]));
  }
  EXPECT_EQ(sm().openStoneList.Count(), 3);
  EXPECT_EQ(sm().player1Discarded.Count(), 1) << "the human's pile keeps its one stone";
}

}  // namespace
