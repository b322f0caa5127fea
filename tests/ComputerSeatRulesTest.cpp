/*
 * Plays turns of the computer seats on a dealt table and checks which stone is drawn, which is
 * discarded, and when a seat finishes or stops. A test deals, overrides seat state, moves stones
 * between lists, scripts the random draw where one is expected, and gives the token to a seat. The
 * turn runs on scaled time: the draw is done after one coroutineTime and the discard or finish
 * after two, so the time passed to StepUntil picks the point examined. The favoured seat is the
 * one in winPlayer, and its melds are the readyPer lists.
 */
#include <string>
#include <vector>

#include "ComputerSeatFixture.h"
#include "play/Player4.h"
#include "tiles/PerControl.h"

namespace {

using ComputerSeatRulesTest = ComputerSeatFixture;

// The twin of a stone: same colour tag and name, the other object.
Ref<GameObject> TwinOf(const Ref<GameObject>& stone) {
  // The identity test comes first because the stone itself would otherwise match.
  for (const auto& other : AllStones())
    if (other != stone && other->tag == stone->tag && other->name == stone->name) return other;
  return nullptr;
}

std::vector<Ref<GameObject>> Okeys() {
  std::vector<Ref<GameObject>> found;
  for (const auto& stone : AllStones())
    if (stone->tag == "Ok") found.push_back(stone);
  return found;
}

// Seat 1 is the human and is skipped: 2 to 3, 3 to 4, 4 to 2.
int NextComputerSeat(int seat) { return seat == 4 ? 2 : seat + 1; }

// What lies on the previous seat's pile. The two DiscardedBefore forms also put an equal stone
// among the seat's own discards, which makes the seat decline the top.
enum class PileTop { None, Plain, Okey, PlainDiscardedBefore, OkeyDiscardedBefore };

// The scripted number, the favoured flag, the pile top and the choices already made go in; the
// last two fields are the expected source and the expected count.
struct DrawCase {
  const char* name;
  int rnd;
  bool favoured;
  PileTop top;
  int choicesBefore;
  bool takesPile;
  int choicesAfter;
};

// The count rises when the seat opts for the pile, even if it then has to draw from the pool: an
// equal own discard or an empty pile still takes it from 0 to 1. At 3 the pile is no longer
// considered, so the count stays 3.
const DrawCase kDrawCases[] = {
    {"rnd 0 draws from the pool", 0, false, PileTop::Plain, 0, false, 0},
    {"rnd 1 draws from the pool", 1, false, PileTop::Plain, 0, false, 0},
    {"rnd 2 takes the previous pile", 2, false, PileTop::Plain, 0, true, 1},
    {"the favoured seat does not choose the pile", 2, true, PileTop::Plain, 0, false, 0},
    {"an okey on the pile draws the favoured seat too", 0, true, PileTop::Okey, 0, true, 1},
    {"an okey on the pile overrides rnd 0", 0, false, PileTop::Okey, 0, true, 1},
    {"the third choice still takes the pile", 2, false, PileTop::Plain, 2, true, 3},
    {"from three choices on only the pool", 2, false, PileTop::Plain, 3, false, 3},
    {"an okey after three choices: the pool", 0, false, PileTop::Okey, 3, false, 3},
    {"a stone equal to an own discard: the pool, counted", 2, false, PileTop::PlainDiscardedBefore, 0, false, 1},
    {"an okey equal to an own discarded okey: the pool", 0, false, PileTop::OkeyDiscardedBefore, 0, false, 1},
    {"an empty pile: the pool, counted", 2, false, PileTop::None, 0, false, 1},
};

TEST_F(ComputerSeatRulesTest, DrawRulesAndTheirOverrides) {
  for (const DrawCase& c : kDrawCases) {
    SCOPED_TRACE(c.name);
    Deal(4);
    // Seat 2 draws from seat 1's pile, which is why the cases arrange Pile(1).
    const int seat = 2;
    sm().winPlayer = c.favoured ? seat : 3;
    // Marks the first turn as past, which keeps the indicator bonus out of these cases.
    FirstPlay(seat) = true;
    TakeCount(seat) = c.choicesBefore;
    Ref<GameObject> top;
    if (c.top == PileTop::Plain || c.top == PileTop::PlainDiscardedBefore) {
      // This stone lies under the top, so the pile is not empty after a take and the re-laid check
      // has a stone to look at. The argument 1 skips the first candidate, which becomes the top.
      MoveTo(PlainPoolStone(1), Pile(1));
      top = PlainPoolStone();
      MoveTo(top, Pile(1));
      if (c.top == PileTop::PlainDiscardedBefore) OwnDiscards(seat).Add(TwinOf(top));
    } else if (c.top == PileTop::Okey || c.top == PileTop::OkeyDiscardedBefore) {
      auto okeys = Okeys();
      ASSERT_EQ(okeys.size(), 2u);
      top = okeys[0];
      MoveTo(top, Pile(1));
      if (c.top == PileTop::OkeyDiscardedBefore) OwnDiscards(seat).Add(okeys[1]);
    }
    // Read after the arrangement, since moving stones out of the pool can change which one is
    // first.
    const Ref<GameObject> poolFirst = sm().stones[0];
    const int pile = Pile(1).Count();
    Random::Script({c.rnd});
    GiveTurn(seat);
    const float t0 = Time::time();
    // One coroutineTime covers the draw but not the discard, so the drawn stone is still the last
    // in the rack.
    StepUntil(t0 + sp().coroutineTime);
    const StoneList& rack = Rack(seat);
    ASSERT_FALSE(rack.Empty());
    const Ref<GameObject> drawn = rack[rack.Count() - 1];
    if (c.takesPile) {
      EXPECT_EQ(drawn, top) << "took another stone than the pile's top";
      EXPECT_EQ(Pile(1).Count(), pile - 1);
      if (!Pile(1).Empty()) {
        EXPECT_EQ(Pile(1)[Pile(1).Count() - 1]->transform.position.z, 0.0f) << "pile re-laid";
      }
    } else {
      EXPECT_EQ(drawn, poolFirst) << "did not draw the pool's first stone";
      EXPECT_EQ(Pile(1).Count(), pile);
    }
    EXPECT_EQ(TakeCount(seat), c.choicesAfter) << "choices of the pile";
    EXPECT_EQ(Random::ScriptLeft(), 0) << "one random draw per take";
  }
}

// The favoured seat tests its melds at its first discard step and finishes on the turn after
// its rndFinish-th discard, with the stone it has just drawn.
TEST_F(ComputerSeatRulesTest, FavouredSeatFinishesAtItsTurnWithMeldsThatPass) {
  // With rndFinish at 7, six discards made lead to a seventh and the turn passes on; seven made
  // lead to a finish. Finish(w) is true in both cases, so it reports that the melds passed, not
  // that the hand ended.
  for (int discards : {6, 7}) {
    SCOPED_TRACE("discards made " + std::to_string(discards));
    Deal(4);
    const int w = sm().winPlayer;
    ASSERT_GE(w, 2);
    sp().rndFinish = 7;
    OrderCnt(w) = discards;
    FirstPlay(w) = true;
    Random::Script({0});
    GiveTurn(w);
    const float t0 = Time::time();
    StepUntil(t0 + 2.0f * sp().coroutineTime);
    ASSERT_TRUE(Finish(w)) << "the dealt melds failed the meld test";
    if (discards == 7) {
      EXPECT_FALSE(game().gameState) << "a finish stops play";
      EXPECT_EQ(game().order, 0) << "the token stays 0 after a finish";
      EXPECT_TRUE(Pile(w).Empty()) << "the finishing seat discarded";
      EXPECT_EQ(Points(w), 21);
      for (int other = 1; other <= 4; ++other) {
        if (other == w) continue;
        EXPECT_LT(Points(other), 21) << "seat " << other << " lost nothing";
        // The losers pay the same amount, so the human's points serve as the reference.
        EXPECT_EQ(Points(other), Points(1)) << "seat " << other;
      }
    } else {
      EXPECT_TRUE(game().gameState);
      // The token goes round through the human too: 3 to 4, and 4 to 1.
      EXPECT_EQ(game().order, w % 4 + 1);
      EXPECT_EQ(Pile(w).Count(), 1);
      EXPECT_EQ(OrderCnt(w), 7);
    }
  }
}

// Melds that fail the test keep the seat from finishing for the whole hand, even once mended.
TEST_F(ComputerSeatRulesTest, MeldTestRunsOncePerHand) {
  Deal(4);
  const int w = sm().winPlayer;
  StoneList& meld = sm().readyPer1;
  ASSERT_GE(meld.Count(), 3);
  const Ref<GameObject> original = meld[0];
  Ref<GameObject> intruder;
  // Tries pool stones in the meld's first place until the meld test rejects one, since a stone
  // that fits would leave the meld valid. The loop ends with the rejected stone still in the meld.
  for (int i = 0; i < sm().stones.Count() && !intruder; ++i) {
    meld[0] = sm().stones[i];
    if (!PerControl::perControl->ControlIt(meld)) intruder = sm().stones[i];
  }
  ASSERT_TRUE(intruder);
  sm().stones.Remove(intruder);
  sm().stones.Add(original);  // the two trade places: each stone stays in one list
  // A finish would be due on the turn after one discard, which is the second turn played here.
  sp().rndFinish = 1;
  FirstPlay(w) = true;
  Random::Script({0, 0});
  GiveTurn(w);
  StepUntil(Time::time() + 2.0f * sp().coroutineTime);
  EXPECT_TRUE(sp().finishControl);
  EXPECT_FALSE(sp().readyPer1) << "a broken meld passed";
  EXPECT_FALSE(Finish(w));
  ASSERT_EQ(OrderCnt(w), 1);

  // Undoes the trade, so the meld would pass if tested again. With OrderCnt and rndFinish both 1,
  // the stored failure is what prevents a finish on this turn.
  sm().stones.Remove(original);
  meld[0] = original;
  sm().stones.Add(intruder);
  GiveTurn(w);
  StepUntil(Time::time() + 2.0f * sp().coroutineTime);
  EXPECT_FALSE(Finish(w)) << "the meld test ran a second time";
  EXPECT_TRUE(game().gameState) << "finished with melds tested once and failed";
  EXPECT_EQ(OrderCnt(w), 2) << "did not discard";
}

// The favoured seat passes a drawn okey to the next computer seat for that seat's first
// non-okey, and discards what it received.
TEST_F(ComputerSeatRulesTest, FavouredSeatPassesTheOkeyOn) {
  Deal(4);
  const int w = sm().winPlayer;
  const int next = NextComputerSeat(w);
  auto okeys = Okeys();
  ASSERT_EQ(okeys.size(), 2u);
  const Ref<GameObject> okey = okeys[0];
  // The okey goes on the pile this seat draws from. The scripted 0 would mean the pool, but an
  // okey on the pile overrides it.
  MoveTo(okey, Pile(w - 1));
  Ref<GameObject> received;
  for (const auto& stone : Rack(next))
    if (stone->tag != "Ok") {
      received = stone;
      break;
    }
  ASSERT_TRUE(received);
  // Copied before the turn, because the received stone moves when it is discarded.
  const Vector3 receivedAt = received->transform.position;
  FirstPlay(w) = true;
  Random::Script({0});
  GiveTurn(w);
  StepUntil(Time::time() + 2.0f * sp().coroutineTime);
  EXPECT_TRUE(Rack(next).Contains(okey)) << "the okey did not go to seat " << next;
  EXPECT_FALSE(Rack(next).Contains(received));
  ASSERT_EQ(Pile(w).Count(), 1);
  EXPECT_EQ(Pile(w)[0], received) << "the favoured seat discarded another stone";
  EXPECT_TRUE(Rack(w).Empty());
  EXPECT_EQ(okey->transform.position.x, receivedAt.x) << "the okey takes the received stone's place";
  // One okey in and one stone out leave the rack at 14.
  EXPECT_EQ(Rack(next).Count(), 14);
}

// At its finishing turn the favoured seat finishes with the okey instead of passing it.
TEST_F(ComputerSeatRulesTest, FavouredSeatFinishesWithAnOkeyItDraws) {
  Deal(4);
  const int w = sm().winPlayer;
  const int next = NextComputerSeat(w);
  const Ref<GameObject> okey = Okeys()[0];
  MoveTo(okey, Pile(w - 1));
  sp().rndFinish = 7;
  // Seven discards made with rndFinish at 7 make this the finishing turn; on an earlier one the
  // okey would go to the next seat.
  OrderCnt(w) = 7;
  FirstPlay(w) = true;
  Random::Script({0});
  GiveTurn(w);
  StepUntil(Time::time() + 2.0f * sp().coroutineTime);
  ASSERT_TRUE(Finish(w));
  EXPECT_FALSE(Rack(next).Contains(okey));
  EXPECT_FALSE(game().gameState);
  EXPECT_LE(Points(1), 21 - 4) << "an okey finish costs at least 4";
}

// A seat that is not favoured keeps an okey at the front of its rack and discards the next stone.
TEST_F(ComputerSeatRulesTest, PlainSeatKeepsAnOkeyAtTheFront) {
  Deal(4);
  const int seat = sm().winPlayer == 2 ? 3 : 2;
  const Ref<GameObject> okey = Okeys()[0];
  // MoveTo takes the okey out of its present list and appends it here; the remove and insert then
  // bring it to the front without leaving it in two places.
  MoveTo(okey, Rack(seat));
  Rack(seat).Remove(okey);
  Rack(seat).Insert(0, okey);
  const Ref<GameObject> second = Rack(seat)[1];
  FirstPlay(seat) = true;
  Random::Script({0});
  GiveTurn(seat);
  StepUntil(Time::time() + 2.0f * sp().coroutineTime);
  ASSERT_EQ(Pile(seat).Count(), 1);
  EXPECT_EQ(Pile(seat)[0], second);
  EXPECT_EQ(Rack(seat)[0], okey) << "the okey left the front";
}

// Empty pool at a seat's own turn: the panel for that seat, play stopped, no draw, no discard.
TEST_F(ComputerSeatRulesTest, EmptyPoolAtOwnTurnOpensThePanelForThatSeat) {
  for (int seat = 2; seat <= 4; ++seat) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    Deal(4);
    while (!sm().stones.Empty()) MoveTo(sm().stones[0], Pile(1));
    FirstPlay(seat) = true;
    const int rack = Rack(seat).Count();
    // Cleared so that the seat number read later was set during this turn.
    panels().newOrder = 0;
    GiveTurn(seat);
    app.RunFor(3.0f, kFrame);
    EXPECT_EQ(panels().newOrder, seat) << "panel for the wrong seat";
    EXPECT_TRUE(panels().openPnl);
    EXPECT_FALSE(game().gameState) << "play not stopped";
    EXPECT_EQ(game().order, 0);
    EXPECT_EQ(Rack(seat).Count(), rack);
    EXPECT_TRUE(Pile(seat).Empty());
  }
}

// Seat 4 drawing the last stone: its discard opens the panel for seat 1 and play stays allowed.
TEST_F(ComputerSeatRulesTest, SeatFourEmptyingThePoolOpensThePanelForTheHuman) {
  Deal(4);
  while (sm().stones.Count() > 1) MoveTo(sm().stones[0], Pile(1));
  FirstPlay(4) = true;
  // Makes seat 4 a plain seat, so it discards from its own rack.
  sm().winPlayer = 2;
  panels().newOrder = 0;
  // The 0 draws the last pool stone, so the pool runs out through the draw and not before the
  // turn. That decides the outcome: the token moves on to seat 1 instead of play stopping with the
  // token at 0.
  Random::Script({0});
  GiveTurn(4);
  StepUntil(Time::time() + 2.0f * sp().coroutineTime);
  EXPECT_TRUE(sm().stones.Empty());
  EXPECT_EQ(Pile(4).Count(), 1) << "seat 4 did not discard";
  EXPECT_EQ(panels().newOrder, 1) << "panel for the wrong seat";
  EXPECT_TRUE(panels().openPnl);
  EXPECT_TRUE(game().gameState) << "play was stopped";
  EXPECT_EQ(game().order, 1);
  EXPECT_FALSE(Player4::player4->stonesOn->activeSelf());
  EXPECT_FALSE(Player4::player4->discardedP4On->activeSelf());
  EXPECT_FALSE(Player4::player4->goDiscarded) << "a stone was raised from an empty pool";
}

// A seat holding the indicator's twin at its first turn costs every other seat the bonus.
TEST_F(ComputerSeatRulesTest, IndicatorBonusOnTheFirstTurnOnly) {
  for (bool firstTurn : {true, false}) {
    SCOPED_TRACE(firstTurn ? "first turn" : "later turn");
    Deal(4);
    Preferences::SetInt(PrefKeys::kColorfulOk, 2);
    const int seat = sm().winPlayer == 3 ? 2 : 3;
    MoveTo(IndicatorTwin(), Rack(seat));
    // FirstPlay is true once the first turn is past, hence the negation. The last check shows that
    // the turn itself sets it.
    FirstPlay(seat) = !firstTurn;
    Random::Script({0});
    GiveTurn(seat);
    StepUntil(Time::time() + sp().coroutineTime);
    EXPECT_EQ(Points(seat), 21);
    for (int other : {1, 2, 3, 4}) {
      if (other == seat) continue;
      // The bonus takes 1 from each of the other three seats: 21 becomes 20.
      EXPECT_EQ(Points(other), firstTurn ? 20 : 21) << "seat " << other;
    }
    EXPECT_TRUE(FirstPlay(seat));
  }
}

// Play stopped while a seat waits: the seat does nothing more, not even the indicator bonus or
// the empty-pool panel, and the token stays 0.
TEST_F(ComputerSeatRulesTest, StoppedPlayEndsTheTurnBeforeBonusAndEmptyPoolTest) {
  for (bool emptyPool : {false, true}) {
    SCOPED_TRACE(emptyPool ? "empty pool" : "indicator twin at the first turn");
    Deal(4);
    const int seat = sm().winPlayer == 3 ? 2 : 3;
    // Gives the seat a bonus it could claim, so unchanged points show that the turn was cut short.
    MoveTo(IndicatorTwin(), Rack(seat));
    if (emptyPool)
      while (!sm().stones.Empty()) MoveTo(sm().stones[0], Pile(1));
    const int rack = Rack(seat).Count();
    panels().newOrder = 0;
    // Recorded rather than assumed closed; the turn has to leave the panel as it was.
    const bool panelUp = panels().openPnl;
    GiveTurn(seat);
    const float t0 = Time::time();
    // One frame short of coroutineTime the seat has the turn but is still waiting, so stopping
    // play here exercises the test it makes after the wait.
    StepUntil(t0 + sp().coroutineTime - kFrame);
    game().gameState = false;  // the new-game or deal-again button
    app.RunFor(3.0f, kFrame);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Points(s), 21) << "seat " << s << " paid a bonus";
    EXPECT_EQ(panels().newOrder, 0) << "the continue panel opened";
    EXPECT_EQ(panels().openPnl, panelUp);
    EXPECT_EQ(Rack(seat).Count(), rack);
    EXPECT_TRUE(Pile(seat).Empty());
    EXPECT_EQ(game().order, 0);
  }
}

// The count of indicator copies in a hand, for plain and favoured seats.
TEST_F(ComputerSeatRulesTest, IndicatorCountInAHand) {
  Deal(4);
  const Ref<GameObject> twin = IndicatorTwin();
  const int w = sm().winPlayer;
  const int plain = w == 2 ? 3 : 2;
  StoneList hand;
  EXPECT_EQ(sp().GetCount(hand, plain), 0);
  hand.Add(twin);
  EXPECT_EQ(sp().GetCount(hand, plain), 1) << "the twin in the rack";
  EXPECT_EQ(sp().cnt, 1);
  StoneList others;
  for (const auto& stone : AllStones()) {
    // Picks stones that match the indicator in exactly one of number and colour. Its twin matches
    // in both and unrelated stones in neither, so neither kind gets in.
    const bool sameNumber = stone->name == sm().indicatorStone->name;
    const bool sameColour = stone->tag == sm().indicatorStone->tag;
    if (sameNumber != sameColour && others.Count() < 6) others.Add(stone);
  }
  ASSERT_GE(others.Count(), 2);
  EXPECT_EQ(sp().GetCount(others, plain), 0) << "same number in another colour, or the colour with another number";
  for (StoneList* per : {&sm().readyPer1, &sm().readyPer2, &sm().readyPer3, &sm().readyPer4}) {
    per->Add(twin);
    StoneList empty;
    // The list passed in is empty, so this 1 comes from the melds alone; the plain seat gets 0
    // from the same state.
    EXPECT_EQ(sp().GetCount(empty, w), 1) << "the twin in a meld of the favoured seat";
    EXPECT_EQ(sp().GetCount(empty, plain), 0) << "another seat's count covers the melds";
    // Taken out before the next meld is tried, or the twin would be counted there as well.
    per->Remove(twin);
  }
}

}  // namespace
