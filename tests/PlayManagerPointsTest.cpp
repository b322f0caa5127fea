/*
 * Checks how the four seats' points, kept in Preferences, change when an indicator is shown or a
 * round finishes, and what follows when a seat runs out: standings, award, refund and confetti. A
 * typical case writes the points, makes one call on the PlayManager or FinishTheGame singleton,
 * then reads back preferences and scene objects. Preferences and the singletons outlive a loop
 * pass, so each case has to write its starting values again before the call.
 */
#include <array>
#include <string>

#include "ComputerSeatFixture.h"
#include "play/FinishTheGame.h"
#include "play/PlayManager.h"

namespace {

using PlayManagerPointsTest = ComputerSeatFixture;

PlayManager& pm() { return *PlayManager::playManager; }

// Index 0 is seat 1, while Points(s) counts seats from 1.
void SetPoints(std::array<int, 4> points) {
  for (int i = 0; i < 4; ++i) Preferences::SetInt(PrefKeys::kPlayerRemainingNumber[i], points[i]);
}

TEST_F(PlayManagerPointsTest, IndicatorCostsTheOtherSeats) {
  struct Case {
    int colorful;
    const char* tag;
    int cost;
  };
  // Only a red or black indicator with ColorfulOk 1 costs 2. The last row has the same red stone
  // with ColorfulOk 2 and costs 1, so neither value decides alone.
  const Case cases[] = {{1, "Red", 2}, {1, "Black", 2}, {1, "Yellow", 1}, {1, "Blue", 1}, {2, "Red", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + ", ColorfulOk " + std::to_string(c.colorful));
    Preferences::SetInt(PrefKeys::kColorfulOk, c.colorful);
    // Without a refill the costs would add up: the second case would read 17 instead of 19.
    SetPoints({21, 21, 21, 21});
    pm().RemainingNumberIndicator(2, c.tag);
    EXPECT_EQ(Points(1), 21 - c.cost);
    EXPECT_EQ(Points(2), 21) << "the showing seat paid";
    EXPECT_EQ(Points(3), 21 - c.cost);
    EXPECT_EQ(Points(4), 21 - c.cost);
  }
}

TEST_F(PlayManagerPointsTest, GameEndsAtZeroOrBelow) {
  SetPoints({1, 3, 5, 7});
  EXPECT_FALSE(pm().isFinish());
  // The flags pick the paying seats in seat order, so only seat 2 pays: 3 - 4 = -1.
  pm().RemainingNumber(false, true, false, false, 4);
  EXPECT_EQ(Points(2), -1) << "no lower bound";
  EXPECT_TRUE(pm().isFinish());
  SetPoints({1, 3, 5, 0});
  EXPECT_TRUE(pm().isFinish()) << "0 ends the game";
}

TEST_F(PlayManagerPointsTest, StandingsRunFromMostPointsWithTiesInSeatOrder) {
  SetPoints({5, 9, 9, 5});
  // Seats 1 and 3 share a name, so a lookup by name would give one of them the other's points or
  // avatar. Expected order: 9 for seats 2 and 3, then 5 for seats 1 and 4.
  const char* names[4] = {"Ali", "Can", "Ali", "Ece"};
  for (int i = 0; i < 4; ++i) {
    Preferences::SetString(PrefKeys::kSeatName[i], names[i]);
    Preferences::SetInt(PrefKeys::kPlayerAvatar[i], 10 + i);
  }
  pm().winningPlayer();
  // Asserted, because the loop below indexes four entries.
  ASSERT_EQ(pm().winning.Count(), 4);
  const int seats[4] = {2, 3, 1, 4};
  for (int k = 0; k < 4; ++k) {
    const Winning& w = pm().winning[k];
    EXPECT_EQ(w.seat, seats[k]) << "entry " << k;
    EXPECT_EQ(w.name, names[seats[k] - 1]) << "entry " << k;
    EXPECT_EQ(w.puan, Points(seats[k])) << "entry " << k;
    EXPECT_EQ(w.avartarName, 10 + seats[k] - 1) << "entry " << k;
  }
}

// The points of a computer finish: the finishing stone, one colour, a coloured game.
TEST_F(PlayManagerPointsTest, ComputerFinishCostsTheOthers) {
  struct Case {
    const char* name;
    bool okey;
    bool oneColour;
    bool colouredGame;
    int cost;
  };
  // The base cost is 2. An okey finish doubles it, one colour multiplies it by 4, a coloured game
  // by 2. One colour and a coloured game do not stack: the first row costs 2 * 2 * 4 = 16, not 32.
  const Case cases[] = {
      {"okey, one colour", true, true, true, 16},      {"okey, coloured game", true, false, true, 8},
      {"okey, otherwise", true, false, false, 4},      {"plain, one colour", false, true, false, 8},
      {"plain, coloured game", false, false, true, 4}, {"plain, otherwise", false, false, false, 2},
  };
  for (const Case& c : cases) {
    for (int seat = 2; seat <= 4; ++seat) {
      SCOPED_TRACE(std::string(c.name) + ", seat " + std::to_string(seat));
      // The expectations below count from 21 without a SetPoints, so they rely on the deal leaving
      // every seat at 21.
      Deal(4);
      // The melds: two runs, red only or red and blue.
      for (StoneList* per : {&sm().readyPer1, &sm().readyPer2, &sm().readyPer3, &sm().readyPer4})
        while (!per->Empty()) MoveTo((*per)[0], sm().stones);
      for (int n = 1; n <= 3; ++n) MoveTo(Masters("Red").first->operator[](n - 1), sm().readyPer1);
      const char* second = c.oneColour ? "Red" : "Blue";
      for (int n = 5; n <= 7; ++n) MoveTo(Masters(second).first->operator[](n - 1), sm().readyPer2);
      // The okey of this deal may be one of the chosen stones. Red is written even in the blue
      // run, where the other blue stones still keep the hand at two colours.
      for (StoneList* per : {&sm().readyPer1, &sm().readyPer2})
        for (const auto& stone : *per)
          if (stone->tag == "Ok") stone->tag = "Red";  // keep the colour test about colours
      Preferences::SetInt(PrefKeys::kColorfulOk, c.colouredGame ? 1 : 2);
      // Red in every case, so only ColorfulOk tells a coloured game from a plain one.
      sm().indicatorStone->tag = "Red";
      // The finishing stone is yellow while the one-colour melds are red, and cc must still be
      // true: its colour does not count.
      Ref<GameObject> finishing =
          c.okey ? Masters("Yellow").second->operator[](9) : Masters("Yellow").second->operator[](8);
      if (c.okey) finishing->tag = "Ok";
      game().gameState = true;
      FinishTheGame::finishTheGame->FinishPlayer(finishing, seat);
      EXPECT_EQ(FinishTheGame::finishTheGame->cc, c.oneColour);
      for (int s = 1; s <= 4; ++s) EXPECT_EQ(Points(s), s == seat ? 21 : 21 - c.cost) << "seat " << s;
      EXPECT_FALSE(game().gameState) << "a finish stops play";
      EXPECT_EQ(pm().winning.Count(), 4) << "standings not rebuilt";
    }
  }
}

// A finish that ends the game: award only when seat 1 leads, by seat not by name.
TEST_F(PlayManagerPointsTest, GameEndAwardsTheLeadingHumanBySeat) {
  struct Case {
    const char* name;
    std::array<int, 4> points;
    const char* seat3Name;
    bool award;
  };
  // After the cost of 2 the rows stand at 8 0 3, 8 0 8 and 3 0 8 for seats 1 to 3. A tie goes to
  // seat 1, and in the last row seat 3 must not win the award by carrying seat 1's name.
  const Case cases[] = {
      {"human leads", {10, 2, 5, 1}, "Bot", true},
      {"human level with seat 3", {10, 2, 10, 1}, "Bot", true},
      {"seat 3 with the human's name leads", {5, 2, 10, 1}, "Me", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(4);
    Preferences::SetString(PrefKeys::kName, "Me");
    Preferences::SetString(PrefKeys::kP3Name, c.seat3Name);
    Preferences::SetInt(PrefKeys::kBetAmount, 100);
    Preferences::SetInt(PrefKeys::kGoldCount, 1000);
    Preferences::SetInt(PrefKeys::kGameCount, 3);
    Preferences::SetInt(PrefKeys::kReturnTheGold, 300);
    Preferences::SetInt(PrefKeys::kSound, 1);
    SetPoints(c.points);
    // An empty pot keeps the refund out of the gold count, so a change in gold can only be the
    // award.
    game().putAmount = 0;
    game().gameState = true;
    auto& finish = *FinishTheGame::finishTheGame;
    // The singleton is shared by the cases, and a 400 left from a won one would spoil the last
    // check.
    finish.awardWon = 0;
    // MoveTo takes the stone off its list, so index 0 is a new stone each time and the loop ends.
    // Empty melds keep the finish from counting as one colour.
    for (StoneList* per : {&sm().readyPer1, &sm().readyPer2, &sm().readyPer3, &sm().readyPer4})
      while (!per->Empty()) MoveTo((*per)[0], sm().stones);
    Preferences::SetInt(PrefKeys::kColorfulOk, 2);
    // Seat 4 finishes and pays nothing, so its 2 keeps it above zero and behind the leader.
    SetPoints({c.points[0], c.points[1], c.points[2], 2});
    // The sound log grows over the cases, so only the difference belongs to this finish.
    const std::size_t applause = app.SoundsPlayedBy("FinishTheGame").size();
    // A plain finish of seat 4 costs 2: seat 2 drops to 0 and the game ends.
    finish.FinishPlayer(sm().stones[0], 4);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kGameCount), 4);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kReturnTheGold), 0);
    // The award is four times the bet: 4 * 100 on top of 1000.
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), c.award ? 1400 : 1000);
    EXPECT_EQ(finish.awardWon, c.award ? 400 : 0);
    EXPECT_EQ(finish.confettiPs->isPlaying(), c.award);
    EXPECT_EQ(app.SoundsPlayedBy("FinishTheGame").size() - applause, c.award ? 1u : 0u) << "applause";
    EXPECT_FALSE(finish.continueBtn->activeSelf());
    EXPECT_TRUE(finish.newAGameBtn->activeSelf());
    EXPECT_TRUE(pm().winning.Empty()) << "standings kept after the game";
    // Still running, they would make the next case's isPlaying check pass or fail on this case's
    // effects.
    finish.confettiPs->Stop();
    finish.applauseAs->Stop();
  }
}

// Gold still in the pot when a computer finish ends the game: the human gets back what it
// paid after the opening bet.
TEST_F(PlayManagerPointsTest, ComputerFinishEndingTheGameRefundsLaterBets) {
  // The refund is the transferred 200, not the pot of 300, and an empty pot refunds nothing even
  // though transferred is set. Seat 1 is the one that runs out, so no award mixes in.
  for (int pot : {0, 300}) {
    SCOPED_TRACE("pot " + std::to_string(pot));
    Deal(4);
    Preferences::SetInt(PrefKeys::kGoldCount, 1000);
    Preferences::SetInt(PrefKeys::kColorfulOk, 2);
    SetPoints({2, 10, 10, 10});
    game().putAmount = pot;
    game().transferred = 200;
    FinishTheGame::finishTheGame->FinishPlayer(sm().stones[0], 3);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), pot > 0 ? 1200 : 1000);
  }
}

// The confetti of a won game stops 15 s later.
TEST_F(PlayManagerPointsTest, ConfettiStopsAfterFifteenSeconds) {
  Deal(4);
  Preferences::SetString(PrefKeys::kName, "Me");
  Preferences::SetInt(PrefKeys::kColorfulOk, 2);
  // A plain finish by seat 4 leaves 8, 0, 3 and 5: the game is over and seat 1 leads.
  SetPoints({10, 2, 5, 5});
  FinishTheGame::finishTheGame->FinishPlayer(sm().stones[0], 4);
  auto& confetti = *FinishTheGame::finishTheGame->confettiPs;
  ASSERT_TRUE(confetti.isPlaying());
  // The two runs end at 14.8 s and 15.2 s, leaving 0.2 s on either side for frame steps.
  app.RunFor(14.8f, kFrame);
  EXPECT_TRUE(confetti.isPlaying()) << "stopped before 15 s";
  app.RunFor(0.4f, kFrame);
  EXPECT_FALSE(confetti.isPlaying()) << "still playing after 15 s";
  // Stopping must also remove the particles already in the air.
  EXPECT_EQ(confetti.ParticleCount(), 0);
}

}  // namespace
