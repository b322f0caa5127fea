/*
 * Plays the human seat by lifting, moving and dropping stones, then checks what is left behind:
 * the list that holds a stone, the slot it stands on, that slot's "Full" or "Empty" tag, the
 * covers, the notice, the turn and the points. Most tests lay a known rack with Arrange, so that a
 * stone's index in a rack list tells its x, and let 0.6 seconds run after a drop before they look
 * at positions. A draw needs a rack of 14, so the tests that draw first discard one of the fifteen
 * and then let seat 4 discard. The HumanFinish tests lay a whole hand with Lay and drop the stone
 * it returns beside the indicator.
 */
#include "HumanPlayFixture.h"
#include "tiles/ReOrderButton.h"

namespace {

TEST_F(HumanPlay, DrawFromThePoolOntoARackOfFourteen) {
  Arrange(kTopFive, kBottomTen);
  // The rack falls from 15 to 14 here. A rack of 15 would have the draw below refused.
  Discard(sm().player1istakaBottom[9]);
  ASSERT_EQ(RackCount(), 14);
  Seat4Discards();
  // Stone and count are read before the drop, because index 0 names another stone once this one
  // has left the pool.
  auto top = sm().stones[0];
  int pool = sm().stones.Count();

  DropOn(top, Slot(true, 3.0f));
  app.RunFor(0.6f);
  EXPECT_EQ(sm().stones.Count(), pool - 1);
  EXPECT_FALSE(sm().stones.Contains(top));
  EXPECT_TRUE(sm().player1istakaTop.Contains(top));
  EXPECT_TRUE(OnSlot(top, true, 3.0f));
  EXPECT_EQ(Slot(true, 3.0f)->tag, "Full");
  EXPECT_EQ(top->transform.eulerAngles, (Vector3{0.0f, 0.0f, 0.0f})) << "a drawn stone lies face up";
  // Active covers mark the draw as made. Putting a taken stone back on seat 4's pile switches both
  // off again.
  EXPECT_TRUE(sm().stonesOn->activeSelf());
  EXPECT_TRUE(sm().discardedP4On->activeSelf());
  EXPECT_EQ(RackCount(), 15);
}

TEST_F(HumanPlay, TakeFromSeatFoursPileOntoTheBottomRow) {
  Arrange(kTopFive, kBottomTen);
  Discard(sm().player1istakaBottom[9]);
  auto taken = Seat4Discards();
  // The stone second from the top, or null when the taken one lies alone: a pile of 3 gives index
  // 1. The check at the end is skipped for null.
  auto below = sm().player4Discarded.Count() > 1 ? sm().player4Discarded[sm().player4Discarded.Count() - 2] : nullptr;

  DropOn(taken, Slot(false, 5.0f));
  app.RunFor(0.6f);
  EXPECT_FALSE(sm().player4Discarded.Contains(taken));
  EXPECT_TRUE(sm().player1istakaBottom.Contains(taken));
  EXPECT_TRUE(OnSlot(taken, false, 5.0f));
  EXPECT_TRUE(sm().stonesOn->activeSelf());
  EXPECT_TRUE(sm().discardedP4On->activeSelf());
  // With the top stone gone, the one below it is the new top, and the top of a pile lies at z 0.
  if (below) {
    EXPECT_EQ(below->transform.position.z, 0.0f) << "the pile is stacked again";
  }
}

TEST_F(HumanPlay, ADrawOntoFifteenIsRefusedSilentlyAndTheCoversGoOn) {
  Arrange(kTopFive, kBottomTen);
  ASSERT_EQ(RackCount(), 15);
  for (bool fromPool : {true, false}) {
    SCOPED_TRACE(fromPool ? "from the pool" : "from seat 4's pile");
    // The comma operator makes seat 4 discard before the pool's stone is read, so both passes
    // reach the drop after the same move by seat 4.
    auto stone = fromPool ? (Seat4Discards(), sm().stones[0]) : Seat4Discards();
    Vector3 lifted = stone->transform.position;
    int pool = sm().stones.Count();
    int pile = sm().player4Discarded.Count();
    NotificationManager::notificationManager->notificationTxt->text = "";

    DropOn(stone, Slot(true, 4.0f));
    app.RunFor(0.6f);
    EXPECT_EQ(RackCount(), 15);
    EXPECT_FALSE(sm().player1istakaTop.Contains(stone));
    // Neither source may lose a stone: a refused draw leaves both counts as they were, whichever
    // one the stone came from.
    EXPECT_EQ(sm().stones.Count(), pool);
    EXPECT_EQ(sm().player4Discarded.Count(), pile);
    EXPECT_EQ(stone->transform.position.x, lifted.x);
    EXPECT_EQ(stone->transform.position.y, lifted.y);
    EXPECT_EQ(Slot(true, 4.0f)->tag, "Empty");
    // The covers are active although nothing was drawn, so an active cover does not prove that the
    // rack grew.
    EXPECT_TRUE(sm().stonesOn->activeSelf());
    EXPECT_TRUE(sm().discardedP4On->activeSelf());
    EXPECT_EQ(Notice(), "");
  }
}

TEST_F(HumanPlay, ADiscardFromFourteenIsRefusedWithTheNoticeOfWhoseTurnItIs) {
  Arrange(kTopFive, kBottomTen);
  Discard(sm().player1istakaBottom[9]);
  ASSERT_EQ(RackCount(), 14);
  // Order 1 is the human's own turn, so a rack of 14 is told to take a stone. With order 0 the
  // rack is just as short, but the notice about the turn comes instead.
  struct Case {
    int order;
    const char* notice;
  } cases[] = {{1, "Take a stone first!"}, {0, "It's not your turn!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("turn of seat " + std::to_string(c.order));
    ClearNotice();
    game().order = c.order;
    // Index 1 of the top row stands at x -6, the slot that must be "Full" again after the refusal.
    auto stone = sm().player1istakaTop[1];
    DropOn(stone, human().wpDiscardedP1);
    app.RunFor(0.6f);
    EXPECT_EQ(Notice(), c.notice);
    EXPECT_EQ(game().order, c.order);
    EXPECT_TRUE(sm().player1istakaTop.Contains(stone));
    EXPECT_FALSE(sm().player1Discarded.Contains(stone));
    EXPECT_TRUE(OnSlot(stone, true, -6.0f));
    EXPECT_EQ(Slot(true, -6.0f)->tag, "Full");
  }
}

TEST_F(HumanPlay, ADiscardFromFifteenHandsTheTurnToSeatTwoAtOnce) {
  Arrange(kTopFive, kBottomTen);
  auto stone = sm().player1istakaTop[2];
  // No time is run after this drop. The turn, both lists, the slot's tag and the four materials
  // must have changed by the time DropOn returns, without waiting for the stone to arrive.
  DropOn(stone, human().wpDiscardedP1);
  EXPECT_EQ(game().order, 2) << "while the stone is still moving";
  EXPECT_TRUE(sm().player1Discarded.Contains(stone));
  EXPECT_FALSE(sm().player1istakaTop.Contains(stone));
  EXPECT_EQ(Slot(true, -5.0f)->tag, "Empty");
  // The marking moves with the turn: seat 1's discard place turns red and seat 2's green, and the
  // two name backgrounds show playerBgMt for the seat whose turn it is now and playerBgMt1 for the
  // other.
  EXPECT_EQ(human().wpDiscardedP1->GetComponent<Renderer>()->material, human().discardedRedMt);
  EXPECT_EQ(human().wpDiscardedP2->GetComponent<Renderer>()->material, human().discardedGreenMt);
  EXPECT_EQ(human().p2NameBg->GetComponent<Renderer>()->material, human().playerBgMt);
  EXPECT_EQ(human().p1NameBg->GetComponent<Renderer>()->material, human().playerBgMt1);
}

TEST_F(HumanPlay, ATakePutBackOnSeatFoursPileIsUndoneAndTheHumanMayDrawAgain) {
  Arrange(kTopFive, kBottomTen);
  Discard(sm().player1istakaBottom[9]);
  auto taken = Seat4Discards();
  // Counted while the taken stone is still in the pile, so after the undo the count is the same
  // and the stone sits at index pile - 1 again.
  int pile = sm().player4Discarded.Count();
  DropOn(taken, Slot(true, 3.0f));
  app.RunFor(0.6f);
  // The take has to succeed first, or the next drop would have nothing to undo.
  ASSERT_TRUE(sm().player1istakaTop.Contains(taken));

  DropOn(taken, human().wpDiscardedP4);
  app.RunFor(0.6f);
  EXPECT_EQ(sm().player4Discarded.Count(), pile);
  EXPECT_EQ(sm().player4Discarded[pile - 1], taken) << "back on top";
  EXPECT_EQ(taken->transform.position.z, 0.0f) << "the top of its pile, where a touch reaches it";
  EXPECT_FALSE(sm().player1istakaTop.Contains(taken));
  EXPECT_EQ(Slot(true, 3.0f)->tag, "Empty");
  // Both covers go off with the undo, and the rack is back at 14, so the human stands where he did
  // before the take.
  EXPECT_FALSE(sm().stonesOn->activeSelf());
  EXPECT_FALSE(sm().discardedP4On->activeSelf());
  EXPECT_EQ(RackCount(), 14);

  // The second draw comes from the pool, which shows that the undo opens both sources again and
  // not just the pile.
  auto pool = sm().stones[0];
  DropOn(pool, Slot(true, 5.0f));
  app.RunFor(0.6f);
  EXPECT_TRUE(sm().player1istakaTop.Contains(pool)) << "a draw after the undo";
}

TEST_F(HumanPlay, AnotherStoneOnSeatFoursPileNamesTheTakenStone) {
  Arrange(kTopFive, kBottomTen);
  Discard(sm().player1istakaBottom[9]);
  auto taken = Seat4Discards();
  DropOn(taken, Slot(true, 3.0f));
  app.RunFor(0.6f);
  ClearNotice();
  auto other = sm().player1istakaTop[0];
  DropOn(other, human().wpDiscardedP4);
  app.RunFor(0.6f);
  auto ind = sm().indicatorStone;
  // The okey is one above the indicator, and 13 wraps round to 1: an indicator of 7 gives 8, one
  // of 13 gives 1.
  int okey = StoneNumber::Of(ind) == 13 ? 1 : StoneNumber::Of(ind) + 1;
  // A taken stone with the indicator's tag and the okey's number is named "Fake Okey", and one
  // tagged "Ok" is named "Okey". Any other is named by its tag, a space and its name. The expected
  // text is worked out here because the stone seat 4 discards is not fixed by the test.
  bool fake = taken->tag == ind->tag && StoneNumber::Of(taken) == okey;
  std::string name = fake ? "Fake Okey" : taken->tag == "Ok" ? "Okey" : taken->tag + " " + taken->name;
  EXPECT_EQ(Notice(), "The stone (" + name + ") you received is only you can drop it!");
  EXPECT_TRUE(OnSlot(other, true, -7.0f));
  EXPECT_TRUE(sm().player1istakaTop.Contains(other));
}

TEST_F(HumanPlay, ARefusedTakeIsNoTakenStoneAndIsNeverListedTwice) {
  Arrange(kTopFive, kBottomTen);
  // There is no discard by the human before this, so the rack still holds 15 and the take must
  // fail.
  auto stone = Seat4Discards();
  int pile = sm().player4Discarded.Count();
  DropOn(stone, Slot(true, 4.0f));  // refused: the rack holds 15
  app.RunFor(0.6f);
  ASSERT_EQ(sm().player4Discarded.Count(), pile);

  // Were it the taken stone, this would be an undo that lists it in the pile a second time.
  sm().discardedP4On->SetActive(false);
  DropOn(stone, human().wpDiscardedP4);
  app.RunFor(0.6f);
  // Entries are counted one by one, since Contains would also be true for a stone listed twice.
  int listed = 0;
  for (const auto& s : sm().player4Discarded) listed += s == stone ? 1 : 0;
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(sm().player4Discarded.Count(), pile);

  // Nor does another stone dropped there hear of a taken stone.
  ClearNotice();
  DropOn(sm().player1istakaTop[0], human().wpDiscardedP4);
  app.RunFor(0.6f);
  EXPECT_EQ(Notice(), "") << "a rack of 15 without a taken stone is told nothing";
}

TEST_F(HumanPlay, TheIndicatorShownBeforeTheFirstDrawCostsTheOtherSeatsOnce) {
  Arrange(kTopFive, kBottomTen);
  // Put the indicator's twin on the rack in place of the first top stone.
  auto ind = sm().indicatorStone;
  // The twin is another stone with the indicator's tag and name. It may lie in the pool, on a rack
  // or in seat 1's pile, so these lists are all searched, and the indicator itself is skipped.
  Ref<GameObject> twin;
  for (auto* list : {&sm().stones, &sm().player2istaka, &sm().player3istaka, &sm().player4istaka,
                     &sm().player1istakaTop, &sm().player1istakaBottom, &sm().player1Discarded})
    for (const auto& s : *list)
      if (s != ind && s->tag == ind->tag && s->name == ind->name) twin = s;
  ASSERT_TRUE(twin) << "the indicator's twin";
  // A twin that is already on the rack stays on its own slot, and home below is then that slot.
  if (!sm().player1istakaTop.Contains(twin) && !sm().player1istakaBottom.Contains(twin)) {
    auto out = sm().player1istakaTop[0];
    // Remove tells whether the list held the twin, so the stone leaving the rack goes into exactly
    // that list. The two trade places, and each list keeps its length.
    for (auto* list :
         {&sm().stones, &sm().player2istaka, &sm().player3istaka, &sm().player4istaka, &sm().player1Discarded})
      if (list->Remove(twin)) list->Add(out);
    // The twin's old place and scale are handed over before the lines below overwrite them. The
    // other order would leave both stones with the twin's new scale.
    out->transform.position = twin->transform.position;
    out->transform.localScale = twin->transform.localScale;
    twin->transform.localScale = {1.0f, 1.0f, 1.0f};
    twin->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
    sm().player1istakaTop.Remove(out);
    // Slot -7 needs no new tag: one stone replaces another there, so "Full" stays true.
    twin->transform.position = Slot(true, -7.0f)->transform.position;
    sm().player1istakaTop.Insert(0, twin);
  }
  Vector3 box = human().indicatorGo->transform.position;
  Vector3 home = twin->transform.position;

  // The first showing takes the other seats from 21 to 20. The second must leave them at 20, where
  // a charge for each showing would give 19.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first time" : "again");
    Lift(twin);
    // The twin only passes beside the indicator and is let go at home. Letting go of a stone there
    // is how a finish is tried, as the HumanFinish tests do.
    MoveTo(twin, box.x - 1.0f, box.y);
    MoveTo(twin, home.x, home.y);
    Release();
    app.RunFor(0.6f);
    // The preference keys count from 0: index 0 is the human, who keeps 21, and 1 to 3 are seats 2
    // to 4.
    for (int seat = 1; seat < 4; ++seat)
      EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerRemainingNumber[seat]), 20) << "seat " << seat + 1;
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerRemainingNumber[0]), 21);
  }
}

TEST_F(HumanPlay, TheIndicatorCannotBeShownAfterADraw) {
  Arrange(kTopFive, kBottomTen);
  Discard(sm().player1istakaBottom[9]);
  Seat4Discards();
  // This draw is what ends the chance to show the indicator; the rest repeats the pass of the test
  // above.
  DropOn(sm().stones[0], Slot(true, 3.0f));
  app.RunFor(0.6f);
  auto ind = sm().indicatorStone;
  // Any rack stone made to read as the indicator's copy.
  auto stone = sm().player1istakaTop[0];
  stone->tag = ind->tag;
  stone->name = ind->name;
  Vector3 box = human().indicatorGo->transform.position;
  Lift(stone);
  MoveTo(stone, box.x - 1.0f, box.y);
  // Back to x -7, the stone's own slot, so the release is an ordinary drop on the rack.
  MoveTo(stone, -7.0f, TopY());
  Release();
  app.RunFor(0.6f);
  for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerRemainingNumber[seat]), 21);
}

TEST_F(HumanPlay, ADropOnATakenSlotShiftsTowardsTheNearestFreeSlot) {
  // Right: top -7..-3 taken, a bottom stone dropped on -5 pushes -5, -4, -3 one right.
  Arrange(kTopFive, kBottomTen);
  StoneList top = sm().player1istakaTop;
  auto dropped = sm().player1istakaBottom[9];
  DropOn(dropped, Slot(true, -5.0f));
  app.RunFor(0.6f);
  // Stones left of the drop stay put. Only the run from -5 up to the gap at -2 moves, so -2 turns
  // "Full" and -1 is still "Empty".
  EXPECT_TRUE(OnSlot(top[0], true, -7.0f));
  EXPECT_TRUE(OnSlot(top[1], true, -6.0f));
  EXPECT_TRUE(OnSlot(top[2], true, -4.0f));
  EXPECT_TRUE(OnSlot(top[3], true, -3.0f));
  EXPECT_TRUE(OnSlot(top[4], true, -2.0f));
  EXPECT_TRUE(OnSlot(dropped, true, -5.0f));
  EXPECT_TRUE(sm().player1istakaTop.Contains(dropped));
  EXPECT_FALSE(sm().player1istakaBottom.Contains(dropped));
  EXPECT_EQ(Slot(true, -2.0f)->tag, "Full");
  EXPECT_EQ(Slot(false, 2.0f)->tag, "Empty");
  EXPECT_EQ(Slot(true, -1.0f)->tag, "Empty");
}

TEST_F(HumanPlay, ADropOnATakenSlotWithNoFreeSlotToItsRightShiftsLeft) {
  // The top row is taken up to its last slot, 7, so a drop on 5 finds no gap on the right and the
  // nearest one is 2. The stones on 3, 4 and 5 go to 2, 3 and 4, while those on 6 and 7 stay.
  Arrange({3.0f, 4.0f, 5.0f, 6.0f, 7.0f}, kBottomTen);
  StoneList top = sm().player1istakaTop;
  auto dropped = sm().player1istakaBottom[9];
  DropOn(dropped, Slot(true, 5.0f));
  app.RunFor(0.6f);
  EXPECT_TRUE(OnSlot(top[0], true, 2.0f));
  EXPECT_TRUE(OnSlot(top[1], true, 3.0f));
  EXPECT_TRUE(OnSlot(top[2], true, 4.0f));
  EXPECT_TRUE(OnSlot(top[3], true, 6.0f));
  EXPECT_TRUE(OnSlot(top[4], true, 7.0f));
  EXPECT_TRUE(OnSlot(dropped, true, 5.0f));
  EXPECT_EQ(Slot(true, 2.0f)->tag, "Full");
  EXPECT_EQ(Slot(true, 1.0f)->tag, "Empty");
}

TEST_F(HumanPlay, ADropOnAFullShorterRowPutsTheStoneBackWhereItWasLifted) {
  // Only a row of fewer than 15 slots can be full while the rack has a stone to bring onto it.
  Arrange({3.0f, 4.0f, 5.0f, 6.0f, 7.0f}, kBottomTen);
  // A reference, so the real slot list is shortened. Taking away the slots below 3 leaves 3 to 7,
  // all of them taken, and no gap on either side. The loop removes from the front and so counts on
  // the list running from low x to high.
  auto& row = wp().wpTopList;
  while (row[0]->transform.position.x < 3.0f) row.RemoveAt(0);
  StoneList top = sm().player1istakaTop;
  auto dropped = sm().player1istakaBottom[9];
  DropOn(dropped, Slot(true, 5.0f));
  app.RunFor(0.6f);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(OnSlot(top[i], true, 3.0f + static_cast<float>(i))) << "top stone " << i;
  // Index 9 was lifted from bottom slot 2, so both the stone and the "Full" tag must return there.
  EXPECT_TRUE(OnSlot(dropped, false, 2.0f));
  EXPECT_TRUE(sm().player1istakaBottom.Contains(dropped));
  EXPECT_FALSE(sm().player1istakaTop.Contains(dropped));
  EXPECT_EQ(Slot(false, 2.0f)->tag, "Full");
}

TEST_F(HumanPlay, ADropSnapsToTheNearestWholeXHalvesToEven) {
  // Ties go to the even number: 2.5 to 2, 3.5 to 4 and -2.5 to -2, where rounding away from zero
  // would give 3 and -3. The target slots are free in the top row, so no shift can blur the
  // result.
  struct Case {
    float x, slot;
  } cases[] = {{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {2.4f, 2.0f}, {3.6f, 4.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE("dropped at x " + std::to_string(c.x));
    Arrange(kTopFive, kBottomTen);
    auto stone = sm().player1istakaBottom[0];
    DropAt(stone, c.x, TopY());
    app.RunFor(0.6f);
    EXPECT_TRUE(OnSlot(stone, true, c.slot));
    EXPECT_TRUE(sm().player1istakaTop.Contains(stone));
    EXPECT_EQ(Slot(true, c.slot)->tag, "Full");
  }
}

TEST_F(HumanPlay, TheRowsBandsEndWhereTheyShould) {
  // Both ends of the top band are open: it reaches to just under 1 above the row's y and to just
  // under 0.2 below it. A drop at exactly -0.2 belongs to neither row, and -0.21 already counts as
  // the bottom row.
  struct Case {
    float dy;  // from the top row's y
    const char* row;
  } cases[] = {{0.99f, "top"}, {1.0f, "none"}, {-0.19f, "top"}, {-0.2f, "none"}, {-0.21f, "bottom"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("y = topPosY + " + std::to_string(c.dy));
    Arrange(kTopFive, kBottomTen);
    auto stone = sm().player1istakaBottom[9];  // at x 2 of the bottom row
    DropAt(stone, 4.0f, TopY() + c.dy);
    app.RunFor(0.6f);
    // A stone sent back to x 2 is in the bottom list too, so the list alone cannot tell "bottom"
    // from "none". Standing on bottom slot 4 does.
    std::string row = sm().player1istakaTop.Contains(stone) ? "top" : OnSlot(stone, false, 4.0f) ? "bottom" : "none";
    EXPECT_EQ(row, c.row);
    if (std::string(c.row) == "none") {
      EXPECT_TRUE(OnSlot(stone, false, 2.0f)) << "the stone goes back";
      EXPECT_EQ(Slot(false, 2.0f)->tag, "Full");
    }
  }
}

TEST_F(HumanPlay, TheReSortButtonsActOnlyAfterAHundredFramesOfPlay) {
  // The two counts lie on either side of the limit. Together with the Step that delivers the press
  // they come to 99 and 100 frames.
  for (int frames : {98, 99}) {
    SCOPED_TRACE(std::to_string(frames) + " frames before the press");
    // Play starts afresh in each pass, so that frames run in the first pass do not count towards
    // the second.
    human().StartDragAndDrop();
    // The stones are spread out with gaps between them, which gives a re-sort something to move.
    Arrange({-7.0f, -5.0f, -3.0f, -1.0f, 1.0f}, {-7.0f, -5.0f, -3.0f, -1.0f, 1.0f, 3.0f, 5.0f, 7.0f, -6.0f, -4.0f});
    app.StepFrames(frames);
    Arrange({-7.0f, -5.0f, -3.0f, -1.0f, 1.0f}, {-7.0f, -5.0f, -3.0f, -1.0f, 1.0f, 3.0f, 5.0f, 7.0f, -6.0f, -4.0f});
    std::vector<Vector3> before;
    for (const auto& s : Rack()) before.push_back(s->transform.position);
    auto button = Button3D("reOrderTwin");
    app.TouchBegan(app.ScreenPointOfObject(button));
    app.Step();
    EXPECT_EQ(button->transform.localScale, (Vector3{1.3f, 1.3f, 1.0f})) << "the press shows at once";
    app.TouchEnded(app.ScreenPointOfObject(button));
    app.Step();
    app.RunFor(1.0f);
    EXPECT_EQ(button->transform.localScale, (Vector3{1.0f, 0.85f, 1.0f})) << "back at rest";
    bool moved = false;
    // The rack is read again, so position i is compared with the old position i, whichever stone
    // stands in that place of the list now.
    StoneList rack = Rack();
    for (int i = 0; i < rack.Count(); ++i)
      moved = moved || !(rack[i]->transform.position == before[static_cast<std::size_t>(i)]);
    EXPECT_EQ(moved, frames == 99) << "the rack was laid out again";
    // The sound, like the change of scale, comes in both passes. Only the new layout depends on
    // the frame count.
    EXPECT_FALSE(app.SoundsPlayedBy("buttonAS").empty());
    app.RunFor(1.0f);
  }
}

TEST_F(HumanPlay, TouchesAreIgnoredWhileAPanelIsUp) {
  Arrange(kTopFive, kBottomTen);
  auto stone = sm().player1istakaTop[0];
  // The flag alone is enough to block the touch. The drag must then leave the stone's place and
  // scale, both slot tags and the lift sound untouched.
  PanelControl::panelControl->openPnl = true;
  DragTo(stone, 4.0f, TopY());
  app.RunFor(0.6f);
  EXPECT_TRUE(OnSlot(stone, true, -7.0f));
  EXPECT_EQ(stone->transform.localScale, (Vector3{1.0f, 1.0f, 1.0f})) << "never lifted";
  EXPECT_EQ(Slot(true, -7.0f)->tag, "Full");
  EXPECT_EQ(Slot(true, 4.0f)->tag, "Empty");
  EXPECT_TRUE(app.SoundsPlayedBy("liftAS").empty());
}

TEST_F(HumanPlay, OnlyTheHumansOwnStonesThePoolTopAndSeatFoursTopCanBeLifted) {
  Arrange(kTopFive, kBottomTen);
  // With 14 on the rack and seat 4's discard made, a draw would be accepted, so a refusal below is
  // due to the stone touched and not to the count. This discard also gives seat 1's pile the top
  // stone used as a case.
  Discard(sm().player1istakaBottom[9]);
  Seat4Discards();
  // Seat 2's pile and the indicator lie open on the table too.
  auto seat2 = sm().stones[5];
  sm().stones.Remove(seat2);
  sm().player2Discarded.Add(seat2);
  seat2->transform.position = human().wpDiscardedP2->transform.position - Vector3{0.0f, 0.0f, 0.3f};
  struct Case {
    const char* what;
    Ref<GameObject> stone;
  } cases[] = {{"the indicator", sm().indicatorStone},
               {"the own pile's top", sm().player1Discarded[sm().player1Discarded.Count() - 1]},
               {"seat 2's pile", seat2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vector3 where = c.stone->transform.position;
    DragTo(c.stone, 4.0f, TopY());
    app.RunFor(0.6f);
    EXPECT_EQ(c.stone->transform.position, where);
    EXPECT_FALSE(sm().player1istakaTop.Contains(c.stone));
    EXPECT_EQ(Slot(true, 4.0f)->tag, "Empty");
    EXPECT_EQ(RackCount(), 14);
  }
}

TEST_F(HumanPlay, ATouchThatEndsUnseenSendsItsStoneBackBeforeTheNextLift) {
  struct Case {
    const char* how;
    int fingers;
    bool panel;
    bool stopPlay;
  } cases[] = {
      {"a panel came up", 1, true, false}, {"a second finger", 2, false, false}, {"play stopped", 1, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Arrange(kTopFive, kBottomTen);
    auto stone = sm().player1istakaTop[1];
    Lift(stone);
    MoveTo(stone, 4.0f, TopY());
    ASSERT_EQ(Slot(true, -6.0f)->tag, "Empty") << "the lift freed the slot";
    PanelControl::panelControl->openPnl = c.panel;
    if (c.stopPlay) game().gameState = false;
    // The finger goes up while a panel, a second finger or the stopped play keeps the release from
    // being handled as a drop. The stone is left off its slot, and that slot is still tagged
    // "Empty".
    app.TouchEnded(finger, c.fingers);
    app.Step();
    // The obstacle is cleared before the next touch, so that this touch is taken and can show the
    // first stone sent home.
    PanelControl::panelControl->openPnl = false;
    game().gameState = true;
    app.StepFrames(3);
    // The next touch lifts another stone; the first is back on its slot.
    auto next = sm().player1istakaTop[3];
    // Index 3 stands at x -4, away from both the first stone's slot at -6 and the place it was
    // dragged to.
    Lift(next);
    Release();
    app.RunFor(0.6f);
    EXPECT_TRUE(OnSlot(stone, true, -6.0f));
    EXPECT_EQ(Slot(true, -6.0f)->tag, "Full");
    EXPECT_TRUE(sm().player1istakaTop.Contains(stone));
    EXPECT_EQ(stone->transform.localScale, (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(OnSlot(next, true, -4.0f));
  }
}

TEST_F(HumanFinish, APlainFinishWithRunsCostsTheOtherSeatsTwoAndStopsPlay) {
  auto finishing = Lay(kFourRuns);
  ASSERT_TRUE(finishing);
  Vector3 box = human().indicatorGo->transform.position;
  // The finish is judged within the drop: play has stopped and the points are down from 21 to 19
  // before any time is run. The two fire effects are looked for only after a further 0.4 seconds.
  DropAt(finishing, box.x - 1.0f, box.y);
  EXPECT_FALSE(game().gameState) << "play stops";
  for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(Points(seat), 19) << "seat " << seat;
  EXPECT_EQ(Points(1), 21);
  EXPECT_FALSE(sm().player1istakaBottom.Contains(finishing));
  app.RunFor(0.4f);
  EXPECT_TRUE(human().firePs1->isPlaying());
  EXPECT_TRUE(human().firePs2->isPlaying());
}

TEST_F(HumanFinish, AFinishThatDoesNotSplitIsRefusedAndTheStoneGoesBack) {
  struct Case {
    const char* what;
    std::vector<Face> faces;
  } cases[] = {
      {"a broken run",
       [] {
         // Each case copies the hand that finishes in the test above and changes a single field,
         // so that change alone causes the refusal.
         auto f = kFourRuns;
         f[5].number = 8;
         return f;
       }()},
      {"two stones on one slot",
       [] {
         // The faces are still right here and only a place is wrong, so the check has to look at
         // where the stones stand as well as at their numbers.
         auto f = kFourRuns;
         f[13].x = 0.0f;  // Black 13 lies on Black 12's slot
         return f;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearNotice();
    auto finishing = Lay(c.faces);
    ASSERT_TRUE(finishing);
    Vector3 box = human().indicatorGo->transform.position;
    DropAt(finishing, box.x - 1.0f, box.y);
    app.RunFor(0.6f);
    // A failed finish costs nobody anything: play goes on, the other seats keep 21 points, and the
    // stone returns to bottom slot 4.
    EXPECT_TRUE(game().gameState);
    EXPECT_EQ(Notice(), "Stone alignment is not correct!");
    EXPECT_TRUE(sm().player1istakaBottom.Contains(finishing));
    EXPECT_TRUE(OnSlot(finishing, false, 4.0f));
    EXPECT_EQ(Slot(false, 4.0f)->tag, "Full");
    for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(Points(seat), 21) << "seat " << seat;
  }
}

}  // namespace

// A stone the re-sort is still carrying has not reached its new slot: a lift then would free
// the slot under it, not its own, and a discard would leave its own slot tagged "Full".
TEST_F(HumanPlay, AStoneStillMovingAfterAReSortCannotBeLiftedAndTheTagsStayTrue) {
  Arrange(kTopFive, kBottomTen);
  app.RunFor(1.0f);  // the re-sort answers only after its first hundred frames of play
  ReOrderButton::reOrderButton->ReOrderSerial();
  app.Step();
  Ref<GameObject> moving;
  // Takes the first rack stone that is still being carried, since which stones the re-sort moves
  // depends on the hand.
  for (const auto& stone : Rack())
    if (!moving && Tweens::IsTweening(stone)) moving = stone;
  ASSERT_TRUE(moving) << "the re-sort moves the rack";
  DropOn(moving, human().wpDiscardedP1);
  app.RunFor(1.0f);
  EXPECT_EQ(game().order, 1);
  EXPECT_FALSE(sm().player1Discarded.Contains(moving));
  EXPECT_EQ(RackCount(), 15);
  for (bool top : {true, false})
    for (const auto& slot : top ? wp().wpTopList : wp().wpBottomList) {
      // A stone within 1e-4 of the slot's x counts as standing on it, and the tag must agree for
      // every slot of both rows, not just for the two a wrong lift would touch.
      bool taken = false;
      for (const auto& stone : top ? sm().player1istakaTop : sm().player1istakaBottom)
        taken = taken || std::fabs(stone->transform.position.x - slot->transform.position.x) < 1e-4f;
      EXPECT_EQ(slot->tag, taken ? "Full" : "Empty") << (top ? "top" : "bottom") << " slot " << slot->name;
    }
}

// A stone dropped off the rack slides back to its slot; caught again on the way, its lift would
// free the slot nearest to where it is, not its own, and a discard then leaves its own "Full".
TEST_F(HumanPlay, AStoneSlidingBackToItsSlotCannotBeLiftedOnTheWay) {
  Arrange(kTopFive, kBottomTen);
  auto stone = sm().player1istakaTop[0];
  // No time is run after this drag. A RunFor here would let the stone land, and the drop below
  // would be an ordinary discard.
  DragTo(stone, 0.0f, 2.0f);
  ASSERT_TRUE(Tweens::IsTweening(stone)) << "on its way back";
  DropOn(stone, human().wpDiscardedP1);
  app.RunFor(1.0f);
  EXPECT_EQ(game().order, 1);
  EXPECT_TRUE(OnSlot(stone, true, -7.0f));
  EXPECT_EQ(RackCount(), 15);
  for (bool top : {true, false})
    for (const auto& slot : top ? wp().wpTopList : wp().wpBottomList) {
      // A lift on the way would show up here as "Empty" under a stone or as "Full" on a slot with
      // none.
      bool taken = false;
      for (const auto& s : top ? sm().player1istakaTop : sm().player1istakaBottom)
        taken = taken || std::fabs(s->transform.position.x - slot->transform.position.x) < 1e-4f;
      EXPECT_EQ(slot->tag, taken ? "Full" : "Empty") << (top ? "top" : "bottom") << " slot " << slot->name;
    }
}
