#include <string>
#include <vector>

#include "HumanPlayFixture.h"
#include "platform/world/ParticleSystem.h"

namespace {

// Fourteen stones of mixed colours in runs and sets, and the fifteenth (last) to finish with.
std::vector<Face> MixedRuns(const char* finishTag, int finishNumber) {
  auto faces = kFourRuns;
  faces.back() = {finishTag, finishNumber, false, 4.0f};
  return faces;
}

// Fourteen red stones in runs, 12-13-1 among them.
std::vector<Face> RedRuns(const char* finishTag, int finishNumber) {
  return {{"Red", 1, true, -7.0f},   {"Red", 2, true, -6.0f},   {"Red", 3, true, -5.0f},
          {"Red", 4, true, -3.0f},   {"Red", 5, true, -2.0f},   {"Red", 6, true, -1.0f},
          {"Red", 7, false, -7.0f},  {"Red", 8, false, -6.0f},  {"Red", 9, false, -5.0f},
          {"Red", 10, false, -4.0f}, {"Red", 11, false, -2.0f}, {"Red", 12, false, -1.0f},
          {"Red", 13, false, 0.0f},  {"Red", 1, false, 1.0f},   {finishTag, finishNumber, false, 4.0f}};
}

// Seven red pairs, laid two by two so that no group is a run or a set.
std::vector<Face> RedPairs(const char* finishTag, int finishNumber) {
  std::vector<Face> faces;
  const float xs[] = {-7.0f, -6.0f, -4.0f, -3.0f, -1.0f, 0.0f, 2.0f, 3.0f};
  for (int n = 1; n <= 4; ++n)
    for (int copy = 0; copy < 2; ++copy) faces.push_back({"Red", 2 * n, true, xs[(n - 1) * 2 + copy]});
  for (int n = 5; n <= 7; ++n)
    for (int copy = 0; copy < 2; ++copy) faces.push_back({"Red", 2 * n, false, xs[(n - 5) * 2 + copy]});
  faces.push_back({finishTag, finishNumber, false, 5.0f});
  return faces;
}

class HumanFinishScoring : public HumanFinish {
 protected:
  void DropOnIndicator(const Ref<GameObject>& stone) {
    Vector3 box = human().indicatorGo->transform.position;
    DropAt(stone, box.x - 1.0f, box.y);
  }
  static bool Shown(const Ref<GameObject>& banner) { return banner->activeSelf(); }
  static void SetPot(int putAmount, int transferred, int returnTheGold) {
    game().putAmount = putAmount;
    game().transferred = transferred;
    Preferences::SetInt(PrefKeys::kReturnTheGold, returnTheGold);
  }
  static int Gold() { return Preferences::GetInt(PrefKeys::kGoldCount); }
};

struct PointsCase {
  const char* what;
  std::vector<Face> faces;
  int colorfulOk;
  const char* indicatorTag;
  int points;     // each other seat loses
  bool potFirst;  // the pot is paid and the win panel shown before the hand ends
};

void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.what; }

class HumanFinishPoints : public HumanFinishScoring, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(HumanFinishPoints, EachOtherSeatLosesTheFinishsPointsAndThePotIsPaidFirstWhereItIs) {
  const auto& c = GetParam();
  Preferences::SetInt(PrefKeys::kColorfulOk, c.colorfulOk);
  sm().indicatorStone->tag = c.indicatorTag;
  Preferences::SetInt(PrefKeys::kGoldCount, 1000);
  SetPot(400, 200, 300);
  auto finishing = Lay(c.faces);
  ASSERT_TRUE(finishing);

  DropOnIndicator(finishing);
  EXPECT_FALSE(sm().player1istakaBottom.Contains(finishing)) << "the finishing stone leaves the rack's lists";
  if (c.potFirst) {
    EXPECT_EQ(Gold(), 1400) << "the pot goes to the human's gold";
    EXPECT_EQ(game().bowlsTxt->text, "0");
    EXPECT_EQ(game().transferred, 0) << "what the pot paid back is no longer owed";
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kReturnTheGold), 0);
    EXPECT_TRUE(panels().finish) << "the win panel's close ends the hand";
    EXPECT_TRUE(panels().openPnl) << "the win panel is up";
    EXPECT_TRUE(game().gameState) << "the hand is not over before the win panel closes";
    for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(Points(seat), 21) << "seat " << seat << " before the close";
    EXPECT_TRUE(Shown(human().putBrokenBg1)) << "the English pot banner";
    EXPECT_FALSE(Shown(human().putBrokenBg));
    EXPECT_FALSE(Shown(human().winTheGameBg));
    EXPECT_FALSE(Shown(human().winTheGameBg1));
    // What the win panel's close runs.
    human().Finish();
  } else {
    EXPECT_EQ(Gold(), 1000) << "a plain finish pays no pot";
    EXPECT_EQ(game().transferred, 200);
  }
  EXPECT_FALSE(game().gameState) << "play stops";
  for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(Points(seat), 21 - c.points) << "seat " << seat;
  EXPECT_EQ(Points(1), 21);
}

INSTANTIATE_TEST_SUITE_P(
    Finishes, HumanFinishPoints,
    ::testing::Values(PointsCase{"plain stone, mixed colours, no rule", MixedRuns("Red", 9), 2, "Red", 2, false},
                      PointsCase{"plain stone, rule on, red indicator", MixedRuns("Red", 9), 1, "Red", 4, false},
                      PointsCase{"plain stone, rule on, black indicator", MixedRuns("Red", 9), 1, "Black", 4, false},
                      PointsCase{"plain stone, rule on, blue indicator", MixedRuns("Red", 9), 1, "Blue", 2, false},
                      PointsCase{"plain stone, one colour", RedRuns("Blue", 9), 1, "Red", 8, false},
                      PointsCase{"okey, mixed colours, no rule", MixedRuns("Ok", 9), 0, "Black", 4, true},
                      PointsCase{"okey, rule on, black indicator", MixedRuns("Ok", 9), 1, "Black", 8, true},
                      PointsCase{"okey, one colour", RedRuns("Ok", 9), 2, "Yellow", 16, true},
                      PointsCase{"pairs, plain stone, one colour and the rule ignored", RedPairs("Blue", 9), 1, "Red",
                                 4, true},
                      PointsCase{"pairs, okey", RedPairs("Ok", 9), 2, "Blue", 8, true}),
    [](const ::testing::TestParamInfo<PointsCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(HumanFinishScoring, TheTurkishPotBannerShowsInTurkish) {
  Preferences::SetString(PrefKeys::kLanguage, "Turkish");
  auto finishing = Lay(MixedRuns("Ok", 9));
  DropOnIndicator(finishing);
  EXPECT_TRUE(human().putBrokenBg->activeSelf());
  EXPECT_FALSE(human().putBrokenBg1->activeSelf());
  EXPECT_FALSE(human().winTheGameBg->activeSelf());
  EXPECT_FALSE(human().winTheGameBg1->activeSelf());
}

TEST_F(HumanFinishScoring, AnEmptyPotPaysNothing) {
  Preferences::SetInt(PrefKeys::kGoldCount, 1000);
  SetPot(0, 0, 150);
  game().bowlsTxt->text = "untouched";
  DropOnIndicator(Lay(MixedRuns("Ok", 9)));
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(game().bowlsTxt->text, "untouched");
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kReturnTheGold), 150) << "no payout, nothing to clear";
}

TEST_F(HumanFinishScoring, TheFireworksGoOffThreeTenthsAfterTheResultPanel) {
  DropOnIndicator(Lay(MixedRuns("Red", 9)));
  EXPECT_TRUE(panels().openPnl) << "the hand-result panel opens at once";
  app.RunFor(0.25f);
  EXPECT_FALSE(human().firePs1->isPlaying()) << "not before 0.3 s";
  app.RunFor(0.1f);
  EXPECT_TRUE(human().firePs1->isPlaying());
  EXPECT_TRUE(human().firePs2->isPlaying());
  // The next hand's reset stops and clears them.
  human().StartDragAndDrop();
  EXPECT_FALSE(human().firePs1->isPlaying());
  EXPECT_FALSE(human().firePs2->isPlaying());
}

// Seat 2 has 2 points left: a plain finish ends the game.
TEST_F(HumanFinishScoring, APlainFinishThatEndsTheGameGivesBackWhatWasPaidInAfterTheResultPanel) {
  Preferences::SetInt(PrefKeys::kPlayerRemainingNumber[1], 2);
  Preferences::SetInt(PrefKeys::kGoldCount, 1000);
  SetPot(400, 200, 0);
  DropOnIndicator(Lay(MixedRuns("Red", 9)));
  app.RunFor(0.25f);
  EXPECT_EQ(Gold(), 1000) << "the game-over test waits 0.3 s";
  app.RunFor(0.1f);
  EXPECT_GE(Gold(), 1200) << "transferred comes back";
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameCount), 1) << "the game's end is counted";
}

// The pot paid by an okey finish already returned what was paid in: a game end that follows
// (even before the win panel's close empties the pot) gives nothing back twice.
TEST_F(HumanFinishScoring, AnOkeyFinishThatEndsTheGameRefundsNothingTwice) {
  Preferences::SetInt(PrefKeys::kPlayerRemainingNumber[2], 4);
  Preferences::SetInt(PrefKeys::kGoldCount, 1000);
  SetPot(400, 200, 300);
  DropOnIndicator(Lay(MixedRuns("Ok", 9)));
  ASSERT_EQ(Gold(), 1400);
  human().Finish();
  app.RunFor(0.5f);
  EXPECT_EQ(game().transferred, 0);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kReturnTheGold), 0);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameCount), 1) << "the game ended";
  // Only the award, never the stake again, may be added at the game end.
  const int award = 4 * Preferences::GetInt(PrefKeys::kBetAmount);
  EXPECT_TRUE(Gold() == 1400 || Gold() == 1400 + award) << "gold " << Gold();
}

// The rack's layout decides: groups split at free slots, each stone tested on its own slot.
TEST_F(HumanFinishScoring, TheRowScanTestsEveryStoneInAGroupOfItsOwnSlots) {
  // The bottom row of the split cases: Yellow 7-11, a free slot, Black 10-13.
  std::vector<Face> bottom;
  for (int n = 7; n <= 11; ++n) bottom.push_back({"Yellow", n, false, static_cast<float>(n - 14)});
  for (int n = 10; n <= 13; ++n) bottom.push_back({"Black", n, false, static_cast<float>(n - 11)});
  auto split = [&](int highest) {
    std::vector<Face> f;
    for (int n = 1; n <= highest; ++n)
      if (n != 4) f.push_back({"Red", n, true, static_cast<float>(n - 8)});
    f.insert(f.end(), bottom.begin(), bottom.end());
    if (highest == 7) f.pop_back();  // fourteen in all
    f.push_back({"Red", 4, true, -4.0f});
    return f;
  };
  std::vector<Face> oneRow;
  for (int n = 1; n <= 7; ++n) oneRow.push_back({"Blue", n, false, static_cast<float>(n - 8)});
  for (int n = 1; n <= 7; ++n) oneRow.push_back({"Black", n + 6, false, static_cast<float>(n)});
  oneRow.push_back({"Yellow", 3, true, 0.0f});
  struct Case {
    const char* what;
    std::vector<Face> faces;
    bool finishes;
  } cases[] = {
      {"all fourteen in one row, the other empty; the last group closes at the row's end", oneRow, true},
      {"the finishing stone's slot splits 1-7 into two runs", split(7), true},
      {"the finishing stone's slot splits 1-6 into a run and a pair", split(6), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto finishing = Lay(c.faces);
    ASSERT_TRUE(finishing);
    ASSERT_EQ(RackCount(), 15);
    DropOnIndicator(finishing);
    EXPECT_EQ(!game().gameState, c.finishes);
    game().gameState = true;
    panels().openPnl = false;
    app.RunFor(0.5f);
    if (c.finishes) sm().player1istakaTop.Add(finishing);  // fifteen again for the next case
  }
}

// Every one of the fourteen must lie in a tested group on its own slot: a stone whose slot is
// tagged free never reaches a group, and the rack is refused.
TEST_F(HumanFinishScoring, AStoneOutsideEveryTestedGroupRefusesTheFinish) {
  auto finishing = Lay(kFourRuns);
  Slot(false, 1.0f)->tag = "Empty";  // Black 13 still lies there
  DropOnIndicator(finishing);
  app.RunFor(0.5f);
  EXPECT_TRUE(game().gameState);
  EXPECT_EQ(Notice(), "Stone alignment is not correct!");
  EXPECT_TRUE(sm().player1istakaBottom.Contains(finishing));
  for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(Points(seat), 21) << "seat " << seat;
}

// A stone from off the rack finishes nothing, and an earlier attempt's row is forgotten: the
// pool's stone is neither listed in the rack nor costs a point.
TEST_F(HumanFinishScoring, AFinishingStoneFromOffTheRackIsRefusedAndEachAttemptStartsFromNoRow) {
  auto faces = kFourRuns;
  faces[5].number = 8;  // the top row fails
  faces.back() = {"Red", 9, true, 3.0f};
  auto fromTop = Lay(faces);
  ASSERT_TRUE(fromTop);
  DropOnIndicator(fromTop);
  app.RunFor(0.5f);
  ASSERT_TRUE(sm().player1istakaTop.Contains(fromTop)) << "the first attempt fails from the top row";
  ClearNotice();

  // Seat 4 leaves the pool's top raised; the human still holds 15.
  Seat4Discards();
  auto poolTop = sm().stones[0];
  const Vector3 lifted = poolTop->transform.position;
  DropOnIndicator(poolTop);
  app.RunFor(0.5f);
  EXPECT_EQ(Notice(), "Stone alignment is not correct!");
  EXPECT_FALSE(sm().player1istakaTop.Contains(poolTop)) << "never appended to the row of the last attempt";
  EXPECT_FALSE(sm().player1istakaBottom.Contains(poolTop));
  EXPECT_TRUE(sm().stones.Contains(poolTop)) << "still the pool's";
  EXPECT_EQ(poolTop->transform.position, lifted) << "back exactly where it was lifted, raised as it lay";
  EXPECT_EQ(RackCount(), 15);
  EXPECT_TRUE(game().gameState);
  for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(Points(seat), 21) << "seat " << seat;
}

TEST_F(HumanFinishScoring, ADropOnTheIndicatorWithFourteenTellsTheHumanToDrawFirst) {
  Arrange(kTopFive, kBottomTen);
  Discard(sm().player1istakaBottom[9]);
  auto stone = sm().player1istakaTop[2];
  DropOnIndicator(stone);
  app.RunFor(0.5f);
  EXPECT_EQ(Notice(), "Take a stone first!");
  EXPECT_TRUE(OnSlot(stone, true, -5.0f));
  EXPECT_EQ(Slot(true, -5.0f)->tag, "Full");
  EXPECT_TRUE(game().gameState);
}

}  // namespace
