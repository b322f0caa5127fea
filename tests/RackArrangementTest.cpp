/*
 * Checks how the player's hand is laid out on the two-row rack, first as a whole through Player1,
 * then one group at a time through SetPos. A test puts stones in player1istaka, starts the
 * arrangement, lets the tweens run out and compares each row as text. Slot tags, row lists and the
 * two row cursors live in shared singletons, so the fixture resets them, and a loop that lays
 * several hands has to do so again for each. The last tests cover the random flight times, the
 * free-slot queries and the slot reset.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RackFixture.h"
#include "RandomScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessApp.h"
#include "play/StartTheGame.h"
#include "tiles/Player1.h"
#include "tiles/SetPos.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

namespace {

class RackArrangement : public RackFixture {
 protected:
  RackArrangement() : RackFixture(11) {
    WayPoints::wayPoints->ResetWayPoints();
    // A cursor is the x where the next group starts. Each row has 15 slots one unit apart, from -7
    // to 7, so slot i lies at i - 7.
    sm().topRowLeft = sm().bottomRowLeft = wp().wpTopList[0]->transform.position.x;
    sm().goEmptyCnt = 0;
    // The dealer's seat decides from which side the stones fly in.
    StartTheGame::startTheGame->distributor = 4;
  }

  // Any blue 13 stays an ordinary stone until this tags it; the tag alone makes it the okey.
  Ref<GameObject> Okey(int copy = 1) {
    auto okey = Stone("Blue", 13, copy);
    okey->tag = "Ok";
    return okey;
  }

  void Deal(const std::vector<Ref<GameObject>>& hand) {
    for (const auto& stone : hand) sm().player1istaka.Add(stone);
  }

  // The lists are filled at once but the stones move over later frames. 0.7 s outlasts the longest
  // flight of 0.6 s.
  void Arrange() {
    Player1::player1->StartPlayer1();
    app.RunFor(0.7f);
  }
};

TEST_F(RackArrangement, SixGroupHandLaysOkeyRunSetThenOtherGroups) {
  // Groups in the order laid: okey, the run R3 R4 R5, the set of 7s, the failed chain R9 R11, the
  // short run K12 K13, and the leftovers B1 Y7 Y11. Each group is followed by one free slot. After
  // the set the top cursor stands at -7 + 2 + 4 + 4 = 3, right of zero, so the remaining groups go
  // to the bottom row.
  Deal({Okey(), Stone("Red", 3), Stone("Red", 4), Stone("Red", 5), Stone("Red", 9), Stone("Red", 11),
        Stone("Yellow", 7), Stone("Yellow", 7, 2), Stone("Yellow", 11), Stone("Blue", 1), Stone("Blue", 7),
        Stone("Black", 7), Stone("Black", 12), Stone("Black", 13)});
  Arrange();

  EXPECT_EQ(Row(true), "OK . R3 R4 R5 . Y7 B7 K7 . . . . . .");
  EXPECT_EQ(Row(false), "R9 R11 . K12 K13 . B1 Y7 Y11 . . . . . .");
  ExpectTagsMatchStones();
  EXPECT_TRUE(sm().player1istaka.Empty());
  EXPECT_EQ(sm().goEmptyCnt, 6) << "one store separator per group";
  // The set takes the first yellow 7; its twin ends among the leftovers.
  EXPECT_TRUE(sm().player1istakaTop.Contains(Stone("Yellow", 7)));
  EXPECT_TRUE(sm().player1istakaBottom.Contains(Stone("Yellow", 7, 2)));
}

TEST_F(RackArrangement, OkeysStayFaceDownOthersLandFaceUp) {
  Deal({Stone("Red", 1), Okey(1), Stone("Red", 2), Okey(2), Stone("Red", 3)});
  Arrange();

  EXPECT_EQ(Row(true), "OK OK . R1 R2 R3 . . . . . . . . .");
  for (const auto& stone : sm().player1istakaTop)
    EXPECT_EQ(stone->transform.eulerAngles.y, stone->tag == "Ok" ? 180.0f : 0.0f) << Label(stone);
}

// One hand, dealt onto a clean rack, and the top row it must give.
struct SmallHand {
  const char* name;
  std::vector<std::pair<const char*, int>> stones;  // colour and number; a repeat takes copy 2
  const char* top;
};

TEST_F(RackArrangement, SmallHandsGroupAsThePlayerWould) {
  // A group is valid from three stones on, and valid groups go before failed ones. One missing
  // number does not break a chain, so 3, 5, 6 stay together. Within a set the colours run red,
  // yellow, blue, black whatever the order dealt: black, red, yellow 8 gives R8 Y8 K8.
  const SmallHand cases[] = {
      {"red 5, 5, 6, 7: the run takes one 5, the other is a leftover",
       {{"Red", 5}, {"Red", 5}, {"Red", 6}, {"Red", 7}},
       "R5 R6 R7 . R5 . . . . . . . . . ."},
      {"a set of three colours is a valid group and goes before a two-stone run",
       {{"Red", 9}, {"Red", 10}, {"Red", 5}, {"Blue", 5}, {"Black", 5}},
       "R5 B5 K5 . R9 R10 . . . . . . . . ."},
      {"two colours of one number stay together but fail",
       {{"Yellow", 1}, {"Blue", 5}, {"Red", 5}},
       "R5 B5 . Y1 . . . . . . . . . . ."},
      {"two red 5s and a blue 5: one red 5 pairs with the blue",
       {{"Red", 5}, {"Red", 5}, {"Blue", 5}},
       "R5 B5 . R5 . . . . . . . . . . ."},
      {"red 3, 5, 6 is one chain that fails, laid after the valid run",
       {{"Red", 3}, {"Red", 5}, {"Red", 6}, {"Yellow", 1}, {"Yellow", 2}, {"Yellow", 3}},
       "Y1 Y2 Y3 . R3 R5 R6 . . . . . . . ."},
      {"a lone stone of a colour goes to the set search",
       {{"Black", 8}, {"Red", 8}, {"Yellow", 8}},
       "R8 Y8 K8 . . . . . . . . . . . ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each of these still holds the previous hand. player1istaka needs no clearing, since
    // arranging empties it.
    WayPoints::wayPoints->ResetWayPoints();
    sm().player1istakaTop.Clear();
    sm().player1istakaBottom.Clear();
    sm().topRowLeft = sm().bottomRowLeft = -7.0f;
    sm().goEmptyCnt = 0;
    std::vector<Ref<GameObject>> hand;
    for (const auto& [colour, number] : c.stones) {
      auto first = Stone(colour, number);
      // The same stone cannot lie on the rack twice, so a repeat takes the other copy: red 5, 5
      // becomes copy 1, then copy 2.
      hand.push_back(std::find(hand.begin(), hand.end(), first) == hand.end() ? first : Stone(colour, number, 2));
    }
    Deal(hand);
    Arrange();
    EXPECT_EQ(Row(true), c.top);
    EXPECT_EQ(Row(false), ". . . . . . . . . . . . . . .");
    ExpectTagsMatchStones();
  }
}

TEST_F(RackArrangement, TwoRedFivesAndBlueFivePairTheFirstRedFive) {
  Deal({Stone("Red", 5), Stone("Red", 5, 2), Stone("Blue", 5)});
  Arrange();
  // The pair sits at x -7 and -6, the leftover at -4.
  EXPECT_EQ(sm().player1istakaTop[0], Stone("Red", 5));
  // The row list holds stones without gaps, so the leftover at x -4 is entry 2, not 3.
  EXPECT_EQ(sm().player1istakaTop[1], Stone("Blue", 5));
  EXPECT_EQ(sm().player1istakaTop[2], Stone("Red", 5, 2));
}

TEST_F(RackArrangement, FifteenStoneHandGoesBottomFirstOnceTheTopIsCrowded) {
  // The red run takes -7 to -4 and the yellow one -2 to 0, which puts the top cursor at 2. Below,
  // the blue run starts at -7, the two 12s at -2 and the leftovers at 1.
  Deal({Stone("Red", 1), Stone("Red", 2), Stone("Red", 3), Stone("Red", 4), Stone("Yellow", 6), Stone("Yellow", 7),
        Stone("Yellow", 8), Stone("Blue", 10), Stone("Blue", 11), Stone("Blue", 12), Stone("Blue", 13),
        Stone("Black", 2), Stone("Black", 9), Stone("Yellow", 12), Stone("Red", 12)});
  Arrange();
  // The blue run would leave four free top slots, so it and every later group start below.
  EXPECT_EQ(Row(true), "R1 R2 R3 R4 . Y6 Y7 Y8 . . . . . . .");
  EXPECT_EQ(Row(false), "B10 B11 B12 B13 . R12 Y12 . K2 K9 . . . . .");
  ExpectTagsMatchStones();
}

TEST_F(RackArrangement, HandFliesInFromBesideTheDealer) {
  struct Case {
    int dealer;
    Vector3 offset;
  };
  // The start point lies 5 units beyond the dealer's place, away from the table: below seat 1,
  // right of seat 2, above seat 3, left of seat 4.
  const Case cases[] = {
      {1, {0.0f, -5.0f, 0.0f}}, {2, {5.0f, 0.0f, 0.0f}}, {3, {0.0f, 5.0f, 0.0f}}, {4, {-5.0f, 0.0f, 0.0f}}};
  const Ref<GameObject> anchors[4] = {Player1::player1->player1Pos, Player1::player1->player2Pos,
                                      Player1::player1->player3Pos, Player1::player1->player4Pos};
  for (const auto& c : cases) {
    SCOPED_TRACE("dealer " + std::to_string(c.dealer));
    WayPoints::wayPoints->ResetWayPoints();
    sm().player1istakaTop.Clear();
    sm().topRowLeft = sm().bottomRowLeft = -7.0f;
    sm().goEmptyCnt = 0;
    StartTheGame::startTheGame->distributor = c.dealer;
    // A different stone for each dealer, so none comes with a position from an earlier case.
    auto stone = Stone("Red", c.dealer);
    Deal({stone});
    Player1::player1->StartPlayer1();
    // Tweens first move in the next frame: the stone still stands at its start point.
    Vector3 start = anchors[c.dealer - 1]->transform.position + c.offset;
    EXPECT_EQ(stone->transform.position, start);
    app.RunFor(0.7f);
    EXPECT_EQ(stone->transform.position, wp().wpTopList[0]->transform.position);
  }
}

TEST_F(RackArrangement, ReOrderFlagArrangesFromWhereTheStonesLie) {
  auto stone = Stone("Black", 4);
  stone->transform.position = {3.0f, -5.0f, 0.0f};
  Deal({stone});
  // With the flag set the stone must not be moved beside the dealer first. It works for one
  // arrangement only, so the next deal flies in as usual.
  Player1::player1->reOrder = true;
  Player1::player1->StartPlayer1();
  EXPECT_EQ(stone->transform.position, (Vector3{3.0f, -5.0f, 0.0f}));
  EXPECT_FALSE(Player1::player1->reOrder) << "cleared at the end of every arrangement";
}

TEST_F(RackArrangement, HandArrivesWithinSixTenthsOfASecond) {
  Deal({Stone("Red", 1), Stone("Red", 2), Stone("Red", 3), Stone("Blue", 7), Stone("Black", 7), Stone("Yellow", 9)});
  Player1::player1->StartPlayer1();
  // The shortest flight takes 0.1 s, so after 0.05 s no stone may have reached the row at y -5.
  app.Step(0.05f);
  for (const auto& stone : sm().player1istakaTop) EXPECT_NE(stone->transform.position.y, -5.0f) << Label(stone);
  // Brings the total to 0.6 s, the longest flight.
  app.RunFor(0.55f, 0.05f);
  for (const auto& stone : sm().player1istakaTop) EXPECT_EQ(stone->transform.position.y, -5.0f) << Label(stone);
}

TEST_F(RackArrangement, EmptyHandLaysNothingAndUsesNoSeparator) {
  auto before = Stone("Red", 1)->transform.position;
  Player1::player1->StartPlayer1();
  app.RunFor(0.7f);
  // A separator is used per group laid, and here there is none.
  EXPECT_EQ(sm().goEmptyCnt, 0);
  EXPECT_TRUE(sm().player1istakaTop.Empty());
  EXPECT_TRUE(sm().player1istakaBottom.Empty());
  EXPECT_TRUE(Player1::player1->istaka1.Empty());
  EXPECT_TRUE(Player1::player1->istaka2.Empty());
  EXPECT_TRUE(sm().player1Mixed.Empty());
  EXPECT_EQ(Stone("Red", 1)->transform.position, before);
  ExpectTagsMatchStones();
}

// SetPos on its own, from a chosen rack state.
class GroupPlacement : public RackArrangement {
 protected:
  // Only tags the slots and puts no stones there, so Row still prints them as free. Slot positions
  // are whole numbers, which makes the exact comparison work.
  void TakeTopSlots(std::initializer_list<float> xs) {
    for (float x : xs)
      for (auto& slot : wp().wpTopList)
        if (slot->transform.position.x == x) slot->tag = "Full";
  }
  StoneList Group(std::initializer_list<Ref<GameObject>> stones) {
    StoneList lst;
    for (const auto& s : stones) lst.Add(s);
    return lst;
  }
  SetPos setPos;
};

TEST_F(GroupPlacement, GroupGoesOnTopWhileTheCursorIsLeftOfZero) {
  // The first slot is taken and the cursor stands on the second, as if a stone had just been laid.
  TakeTopSlots({-7.0f});
  sm().topRowLeft = -6.0f;
  auto lst = Group({Stone("Red", 1), Stone("Red", 2), Stone("Red", 3)});
  setPos.SetIt(lst);
  app.RunFor(0.7f);

  EXPECT_TRUE(lst.Empty());
  EXPECT_EQ(Row(true), ". R1 R2 R3 . . . . . . . . . . .");
  // Stones at -6, -5 and -4, then -3 stays free, so the next group starts at -2.
  EXPECT_EQ(sm().topRowLeft, -2.0f) << "three slots and a free one";
  EXPECT_EQ(sm().bottomRowLeft, -7.0f);
  // The slot of the last stone laid, at x -4.
  EXPECT_EQ(sm().wpGo, wp().wpTopList[3]);
  // Free top slots counted before this group was laid: 15 - 1.
  EXPECT_EQ(setPos.emptyCnt, 14);
}

TEST_F(GroupPlacement, CrowdedTopRowSendsTheGroupBottomFirst) {
  // Seven free top slots and a group of three: the top would keep only four.
  TakeTopSlots({-7.0f, -6.0f, -5.0f, -4.0f, -3.0f, 1.0f, 2.0f, 3.0f});
  // Right of zero, so the group starts in the bottom row. The crowding rule then moves this cursor
  // back to 1 although slots 1 to 3 are taken.
  sm().topRowLeft = 4.0f;
  auto lst = Group({Stone("Blue", 4), Stone("Blue", 5), Stone("Blue", 6)});
  setPos.SetIt(lst);
  app.RunFor(0.7f);

  EXPECT_EQ(Row(false), "B4 B5 B6 . . . . . . . . . . . .");
  EXPECT_EQ(sm().topRowLeft, 1.0f) << "moved back, not only set from the left";
  EXPECT_EQ(sm().bottomRowLeft, -3.0f);
}

TEST_F(GroupPlacement, GroupRunsOffTheBottomRowOntoTheTop) {
  // Bottom slots 5 and 6 take two stones and 7 stays free with the cursor on it. The other two go
  // on top at 2 and 3, 4 is left free, and the top cursor ends at 5.
  sm().topRowLeft = 2.0f;
  sm().bottomRowLeft = 5.0f;
  auto lst = Group({Stone("Black", 1), Stone("Black", 2), Stone("Black", 3), Stone("Black", 4)});
  setPos.SetIt(lst);
  app.RunFor(0.7f);

  EXPECT_EQ(Row(false), ". . . . . . . . . . . . K1 K2 .");
  EXPECT_EQ(Row(true), ". . . . . . . . . K3 K4 . . . .");
  EXPECT_EQ(sm().bottomRowLeft, 7.0f);
  EXPECT_EQ(sm().topRowLeft, 5.0f) << "the free slot after the group goes to the top row";
}

TEST_F(GroupPlacement, OverflowNeverLandsOnATakenSlot) {
  // The crowding rule sends the top cursor back to 1, where stones already lie.
  TakeTopSlots({-7.0f, -6.0f, -5.0f, -4.0f, -3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f});
  sm().topRowLeft = 4.0f;
  sm().bottomRowLeft = 5.0f;
  auto lst = Group({Stone("Red", 7), Stone("Red", 8), Stone("Red", 9)});
  setPos.SetIt(lst);
  app.RunFor(0.7f);

  EXPECT_EQ(Row(false), ". . . . . . . . . . . . R7 R8 .");
  EXPECT_EQ(Row(true), ". . . . . . . . . . R9 . . . .");
  EXPECT_EQ(sm().topRowLeft, 5.0f);
}

// Each stone draws its band 1 to 5, then its duration within that band, both ends included.
TEST_F(GroupPlacement, EveryStoneDrawsItsBandThenItsDuration) {
  struct Case {
    int band;
    float duration;
  };
  // Band b lasts from 0.1 * b to 0.1 * b + 0.1 seconds. Bands 1 and 5 are tried at both ends,
  // which also covers the shortest flight, 0.1 s, and the longest, 0.6 s.
  const Case cases[] = {{1, 0.1f}, {1, 0.2f}, {2, 0.2f}, {3, 0.35f}, {4, 0.5f}, {5, 0.5f}, {5, 0.6f}};
  std::vector<Random::Scripted> script;
  std::vector<Random::Draw> expected;
  StoneList lst;
  for (int i = 0; i < 7; ++i) {
    const Case& c = cases[i];
    const float low = 0.1f * static_cast<float>(c.band);
    script.insert(script.end(), {c.band, c.duration});
    // The int draw excludes its upper bound, so 1 to 6 gives bands 1 to 5. The order matters: the
    // band has to be drawn first because it sets the limits of the float draw.
    expected.push_back(Random::Draw::OfInt(1, 6, c.band));
    expected.push_back(Random::Draw::OfFloat(low, low + 0.1f, c.duration));
    lst.Add(Stone("Red", i + 1));
  }
  Random::InitState(1);
  Random::Script(script);
  Random::Record();
  setPos.SetIt(lst);
  EXPECT_EQ(Random::Draws(), expected);
  // Both fields keep the draws of the last stone.
  EXPECT_EQ(setPos.rnd1, 5);
  EXPECT_EQ(setPos.rnd, 0.6f);
  Random::InitState(1);

  // The stone given 0.35 s lands between 0.3 s and 0.4 s; the one given 0.6 s after 0.55 s.
  app.RunFor(0.3f, 0.05f);
  EXPECT_FALSE(At(Stone("Red", 4), wp().wpTopList[3]));
  // The run times add up: 0.3 s before this line, 0.4 s after it, then 0.55 s and 0.65 s for the
  // slower stone.
  app.RunFor(0.1f, 0.05f);
  EXPECT_TRUE(At(Stone("Red", 4), wp().wpTopList[3]));
  app.RunFor(0.15f, 0.05f);
  EXPECT_FALSE(At(Stone("Red", 7), wp().wpTopList[6]));
  app.RunFor(0.1f, 0.05f);
  EXPECT_TRUE(At(Stone("Red", 7), wp().wpTopList[6]));
}

TEST_F(GroupPlacement, StoneAlreadyOnItsRowStaysInTheGroup) {
  auto onRack = Stone("Red", 1);
  sm().player1istakaTop.Add(onRack);
  auto lst = Group({onRack, Stone("Red", 2)});
  setPos.SetIt(lst);
  // SetIt takes out only the stones it lays. One that the row already lists is skipped, so it
  // stays in the group and is not added to the row twice.
  EXPECT_EQ(lst.Count(), 1);
  EXPECT_EQ(lst[0], onRack);
  EXPECT_EQ(setPos.cnt, 1);
  EXPECT_EQ(sm().player1istakaTop.Count(), 2);
}

TEST_F(GroupPlacement, SeparatorsAloneLayNothing) {
  auto lst = Group({Player1::player1->goEmpty[0], Player1::player1->goEmpty[1]});
  setPos.SetIt(lst);
  EXPECT_TRUE(lst.Empty()) << "separators leave the list";
  // Both cursors stay put: without a real stone not even the free slot after a group is reserved.
  EXPECT_EQ(sm().topRowLeft, -7.0f);
  EXPECT_EQ(sm().bottomRowLeft, -7.0f);
  EXPECT_EQ(setPos.emptyCnt, 0);
  ExpectTagsMatchStones();
}

TEST_F(RackArrangement, FreeSlotQueriesCountOnlyStrictlyToTheRight) {
  struct Case {
    const char* name;
    bool top;
    float freeX;
    float askX;
    bool expected;
    int cnt;
  };
  // A stone's own position never counts as room: a free slot at exactly the x asked for gives
  // false.
  const Case cases[] = {
      {"top, free slot at exactly x", true, 3.0f, 3.0f, false, 0},
      {"top, free slot one to the right", true, 4.0f, 3.0f, true, 1},
      {"top, free slot to the left", true, -2.0f, 3.0f, false, 0},
      {"bottom, free slot at exactly x", false, -5.0f, -5.0f, false, 0},
      {"bottom, free slot one to the right", false, -4.0f, -5.0f, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fill the whole rack and free a single slot, so the count can only be 0 or 1.
    for (auto* row : {&wp().wpTopList, &wp().wpBottomList})
      for (auto& slot : *row) slot->tag = "Full";
    for (auto& slot : c.top ? wp().wpTopList : wp().wpBottomList)
      if (slot->transform.position.x == c.freeX) slot->tag = "Empty";
    bool result = c.top ? wp().isEmptyTop(c.askX) : wp().isEmptyBottom(c.askX);
    EXPECT_EQ(result, c.expected);
    // The count starts from zero on each call; nothing resets it between the cases.
    EXPECT_EQ(wp().cnt, c.cnt);
  }
}

TEST_F(RackArrangement, ResetWayPointsFreesEverySlotAndLeavesListsAndCursors) {
  for (auto* row : {&wp().wpTopList, &wp().wpBottomList})
    for (auto& slot : *row) slot->tag = "Full";
  // The reset touches slot tags only. Whoever wants an empty rack has to clear the row lists and
  // set the cursors back too, as the loops above do.
  sm().player1istakaTop.Add(Stone("Red", 1));
  sm().topRowLeft = 3.0f;
  wp().ResetWayPoints();
  for (auto* row : {&wp().wpTopList, &wp().wpBottomList})
    for (auto& slot : *row) EXPECT_EQ(slot->tag, "Empty") << slot->name;
  EXPECT_EQ(sm().player1istakaTop.Count(), 1);
  EXPECT_EQ(sm().topRowLeft, 3.0f);
}

}  // namespace
