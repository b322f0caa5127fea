#include <string>
#include <vector>

#include "HumanPlayFixture.h"

namespace {

// The human's hand with the extra okey button armed: the play-time counter has passed 10.
class ExtraOk : public HumanFinish {
 protected:
  ExtraOk() {
    human().StartDragAndDrop();
    app.StepFrames(100);
  }

  void PressExtraOk() {
    auto button = app.Find("extraOkBtn");
    app.TouchBegan(app.ScreenPointOfObject(button));
    app.Step();
    app.TouchEnded(app.ScreenPointOfObject(button));
    app.Step();
  }
  bool HintUp() const { return panels().openPnl && panels().pausePnl1->transform.localScale.x > 0.0f; }
  // The player reads the hint and closes it.
  void CloseHint() {
    app.RunFor(0.4f);
    app.TapControl("closePausePnl1Btn");
    app.RunFor(0.3f);
    ASSERT_FALSE(panels().openPnl) << "the hint panel closed";
  }
  // The extra okey granted and its hint read: the next stone touched is exchanged.
  void Grant() {
    PressExtraOk();
    ASSERT_TRUE(HintUp()) << "the hint panel opens at once";
    CloseHint();
  }
  void Touch(const Ref<GameObject>& stone) {
    Lift(stone);
    Release();
  }
  static Ref<GameObject> Extra() { return sm().ExtraOk; }
  static int Okeys() {
    int n = 0;
    for (const auto& s : Rack()) n += s->tag == "Ok" ? 1 : 0;
    return n;
  }
  static Ref<GameObject> PileTop(const StoneList& pile) { return pile.Empty() ? nullptr : pile[pile.Count() - 1]; }
};

std::vector<Face> WithOkeys(int okeys) {
  auto faces = kFourRuns;
  if (okeys >= 1) faces[0].tag = "Ok";
  if (okeys >= 2) faces[7].tag = "Ok";
  return faces;
}

TEST_F(ExtraOk, TheButtonOnlyAnimatesInTheFirstHundredFramesOfAHand) {
  for (int frames : {98, 99}) {
    SCOPED_TRACE(std::to_string(frames) + " frames before the press");
    human().StartDragAndDrop();
    app.StepFrames(frames);
    PressExtraOk();
    EXPECT_EQ(HintUp(), frames == 99);
    if (HintUp()) CloseHint();
  }
}

TEST_F(ExtraOk, ExchangingARackStoneSendsItToTheOwnPileAndTheExtraOkeyTakesItsSlot) {
  Lay(WithOkeys(1));
  StoneNumber::Name(sm().indicatorStone, 6);
  game().order = 0;  // a computer seat's turn: the exchange does not look at it
  Grant();
  auto given = sm().player1istakaBottom[2];
  const Vector3 slot = given->transform.position;
  const int discards = sm().player1Discarded.Count();
  Touch(given);
  EXPECT_EQ(PileTop(sm().player1Discarded), given) << "the exchanged stone is the own pile's top at once";
  EXPECT_EQ(sm().player1Discarded.Count(), discards + 1);
  EXPECT_TRUE(sm().player1istakaBottom.Contains(Extra())) << "listed in the row of the stone it replaces";
  EXPECT_FALSE(sm().player1istakaBottom.Contains(given));
  EXPECT_EQ(RackCount(), 15) << "the rack keeps its count";
  EXPECT_EQ(Okeys(), 2);
  EXPECT_EQ(Extra()->name, "7") << "the okey's number";
  EXPECT_EQ(given->transform.localScale, (Vector3{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(game().order, 0) << "the turn is not touched";
  app.RunFor(0.8f);
  Vector3 spot = human().wpDiscardedP1->transform.position;
  EXPECT_EQ(given->transform.position.x, spot.x);
  EXPECT_EQ(given->transform.position.y, spot.y);
  EXPECT_EQ(given->transform.position.z, 0.0f) << "the top lies in front of the pile";
  EXPECT_EQ(Extra()->transform.position, slot) << "the extra okey lies where the stone lay";
  EXPECT_EQ(Extra()->transform.eulerAngles.y, 180.0f) << "it arrives face down";
  EXPECT_EQ(Slot(false, slot.x)->tag, "Full") << "the slot under the exchange stays taken";

  // Used for this hand.
  ClearNotice();
  PressExtraOk();
  EXPECT_FALSE(HintUp());
  EXPECT_EQ(Notice(), "Extra okey already taken!");
}

TEST_F(ExtraOk, TheExtraOkeyTakesTheIndicatorsNextNumber) {
  struct Case {
    const char* tag;
    int number;
    const char* name;
  } cases[] = {{"Red", 13, "1"}, {"Blue", 7, "8"}, {"Black", 12, "13"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.number));
    human().StartDragAndDrop();
    app.StepFrames(100);
    Lay(WithOkeys(0));
    sm().indicatorStone->tag = c.tag;
    StoneNumber::Name(sm().indicatorStone, c.number);
    Grant();
    Touch(sm().player1istakaTop[1]);
    EXPECT_EQ(Extra()->name, c.name);
    app.RunFor(0.8f);
    // Back to a rack of plain stones for the next case.
    auto given = PileTop(sm().player1Discarded);
    sm().player1Discarded.Remove(given);
    sm().player1istakaTop.Remove(Extra());
    sm().player1istakaTop.Add(given);
    Extra()->transform.position = {0.0f, 15.0f, 0.0f};
  }
}

TEST_F(ExtraOk, TouchingTheOnlyOkeyExchangesTheOkeyItself) {
  Lay(WithOkeys(1));
  Grant();
  auto okey = sm().player1istakaTop[0];
  ASSERT_EQ(okey->tag, "Ok");
  Touch(okey);
  EXPECT_EQ(PileTop(sm().player1Discarded), okey);
  EXPECT_TRUE(sm().player1istakaTop.Contains(Extra()));
  EXPECT_EQ(Okeys(), 1);
}

TEST_F(ExtraOk, ARackWithBothOkeysRefusesAndSpendsTheExtraOkey) {
  Lay(WithOkeys(2));
  Grant();
  auto stone = sm().player1istakaTop[2];
  const Vector3 lay = stone->transform.position;
  Touch(stone);
  EXPECT_EQ(Notice(), "You can have up to 2 Okey stones!");
  EXPECT_TRUE(sm().player1istakaTop.Contains(stone));
  EXPECT_FALSE(sm().player1istakaTop.Contains(Extra()));
  app.RunFor(0.6f);
  EXPECT_EQ(stone->transform.position, lay) << "the stone goes back";
  EXPECT_EQ(stone->transform.localScale, (Vector3{1.0f, 1.0f, 1.0f}));

  // The next touch is an ordinary lift, and the button tells it was used.
  ClearNotice();
  DropAt(stone, 5.0f, TopY());
  app.RunFor(0.6f);
  EXPECT_TRUE(OnSlot(stone, true, 5.0f)) << "no exchange waits any more";
  PressExtraOk();
  EXPECT_FALSE(HintUp());
  EXPECT_EQ(Notice(), "Extra okey already taken!");
}

// The top of any pile, the pool's included, is refused before the lift rule is asked: the
// tops of seats 1 to 3, which the human may never lift, are told so too.
TEST_F(ExtraOk, APileStoneIsRefusedWhereItLiesAndTheExtraOkeyKeepsWaiting) {
  Lay(WithOkeys(0));
  Arrange(kTopFive, kBottomTen);
  StoneList* piles[3] = {&sm().player1Discarded, &sm().player2Discarded, &sm().player3Discarded};
  for (int seat = 1; seat <= 3; ++seat) {
    auto stone = sm().stones[sm().stones.Count() - 1];
    sm().stones.Remove(stone);
    const Vector3 spot = app.Find("wpDiscardedP" + std::to_string(seat))->transform.position;
    stone->transform.position = {spot.x, spot.y, 0.0f};
    stone->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
    piles[seat - 1]->Add(stone);
  }
  SetDiscarded1::setDiscarded1->SetIt(sm().player1Discarded, 1);
  SetDiscarded1::setDiscarded1->SetIt(sm().player2Discarded, 2);
  SetDiscarded1::setDiscarded1->SetIt(sm().player3Discarded, 3);
  Seat4Discards();
  auto poolTop = sm().stones[0];
  struct Case {
    const char* pile;
    Ref<GameObject> top;
  };
  const Case cases[] = {{"the pool", poolTop},
                        {"seat 1's pile", PileTop(sm().player1Discarded)},
                        {"seat 2's pile", PileTop(sm().player2Discarded)},
                        {"seat 3's pile", PileTop(sm().player3Discarded)},
                        {"seat 4's pile", PileTop(sm().player4Discarded)}};
  Grant();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pile);
    ASSERT_TRUE(c.top);
    ClearNotice();
    const Vector3 lay = c.top->transform.position;
    Lift(c.top);
    EXPECT_EQ(c.top->transform.position, lay) << "not lifted";
    Release();
    EXPECT_EQ(Notice(), "Touch a stone in your cue!");
    app.RunFor(0.6f);
    EXPECT_EQ(c.top->transform.position, lay) << "it stays where it lay";
    EXPECT_EQ(c.top->transform.localScale, (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(sm().player1istakaTop.Contains(Extra()));
    EXPECT_FALSE(sm().player1istakaBottom.Contains(Extra()));
  }
  EXPECT_TRUE(sm().stones.Contains(poolTop));
  EXPECT_EQ(PileTop(sm().player4Discarded), cases[4].top);
  auto given = sm().player1istakaTop[3];
  Touch(given);
  EXPECT_EQ(PileTop(sm().player1Discarded), given) << "the next rack stone is still exchanged";
  EXPECT_TRUE(sm().player1istakaTop.Contains(Extra()));
}

// Seat 4's top touched while the extra okey waits is not taken: another stone dropped on seat
// 4's pile is a drop with nothing taken, not the notice naming a taken stone.
TEST_F(ExtraOk, TouchingSeatFoursTopWhileTheExtraOkeyWaitsDoesNotTakeIt) {
  Arrange(kTopFive, kBottomTen);
  Discard(sm().player1istakaBottom[9]);
  Seat4Discards();
  auto seat4Top = PileTop(sm().player4Discarded);
  Grant();
  Touch(seat4Top);
  app.RunFor(0.6f);
  ClearNotice();
  Touch(sm().player1istakaTop[0]);  // the exchange
  app.RunFor(0.8f);
  ClearNotice();
  DropOn(sm().player1istakaTop[1], human().wpDiscardedP4);
  app.RunFor(0.5f);
  EXPECT_EQ(Notice(), "Take a stone first!") << "nothing was taken from seat 4";
  EXPECT_EQ(PileTop(sm().player4Discarded), seat4Top);
}

TEST_F(ExtraOk, TheNextHandGrantsTheExtraOkeyAgain) {
  Lay(WithOkeys(0));
  Grant();
  Touch(sm().player1istakaTop[0]);
  human().StartDragAndDrop();
  app.StepFrames(100);
  ClearNotice();
  PressExtraOk();
  EXPECT_TRUE(HintUp()) << "once per hand, not once per game";
  EXPECT_EQ(Notice(), "");
}

// The 107th stone goes round with the others: discarded, it comes back into the pool with a
// refill, and the next hand's reset parks it off the table in no list.
TEST_F(ExtraOk, TheExtraOkeyCirculatesAndComesBackWithARefill) {
  Lay(WithOkeys(0));
  Grant();
  Touch(sm().player1istakaBottom[0]);
  app.RunFor(0.8f);
  // The human discards the extra okey.
  ASSERT_EQ(RackCount(), 15);
  DropOn(Extra(), human().wpDiscardedP1);
  app.RunFor(0.5f);
  ASSERT_EQ(PileTop(sm().player1Discarded), Extra());
  panels().newOrder = 2;
  game().order = 2;
  game().ReDistribution();
  EXPECT_TRUE(sm().stones.Contains(Extra())) << "back in the pool";
  EXPECT_TRUE(sm().player1Discarded.Empty());
  int homes = 0;
  for (const auto& [name, list] : WorkingLists()) homes += list->Contains(Extra()) ? 1 : 0;
  EXPECT_EQ(homes, 1) << "in exactly one list";
}

// The extra okey is listed in the rack from the exchange on, though it sets out only when the
// exchanged stone has reached the pile: a re-sort meanwhile lays it out with the rest, and its own
// slide must not take it back to the old place afterwards, perhaps on the other row.
class ExtraOkAndReSort : public ExtraOk, public ::testing::WithParamInterface<int> {};

TEST_P(ExtraOkAndReSort, AReSortDuringTheExchangeLaysTheExtraOkeyOutWithTheRest) {
  Lay(kFourRuns);
  Grant();
  auto given = sm().player1istakaBottom[2];
  Touch(given);
  ASSERT_TRUE(sm().player1istakaBottom.Contains(Extra()));
  app.StepFrames(GetParam());
  auto button = Button3D("reOrderSerial");
  app.TouchBegan(app.ScreenPointOf(button->transform.position));
  app.Step();
  app.TouchEnded(app.ScreenPointOf(button->transform.position));
  app.RunFor(1.5f);
  EXPECT_EQ(RackFaults(), "");
  EXPECT_EQ(RackCount(), 15);
  EXPECT_TRUE(sm().player1istakaTop.Contains(Extra())) << "the okeys lead the re-sort's top row";
}

INSTANTIATE_TEST_SUITE_P(FramesAfterTheExchange, ExtraOkAndReSort, ::testing::Values(1, 6));

}  // namespace
