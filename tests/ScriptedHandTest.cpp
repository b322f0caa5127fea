#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RandomScript.h"
#include "StoreLists.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sequencing/CoroutineScheduler.h"
#include "platform/sequencing/TweenManager.h"
#include "platform/services/Preferences.h"
#include "play/StartTheGame.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/WayPoints.h"

namespace {

using Draw = Random::Draw;

// A stone by where the full set holds it: colour letter, number, a quote for the second copy;
// the fake okeys are F1 and F2 whatever face they carry.
std::string Label(const Ref<GameObject>& stone) {
  if (sm().defaultFakeok.Contains(stone)) return sm().defaultFakeok[0] == stone ? "F1" : "F2";
  for (const CopyList& c : CopyLists()) {
    const int at = c.master->IndexOf(stone);
    if (at < 0) continue;
    const bool second = c.master == Masters(c.colour).second;
    return std::string(1, std::string(c.colour) == "Black" ? 'K' : c.colour[0]) + (second ? "'" : "") +
           std::to_string(at + 1);
  }
  return "?" + stone->name;
}

std::string Labels(const StoneList& lst, int from = 0) {
  std::string s;
  for (int i = from; i < lst.Count(); ++i) s += (s.empty() ? "" : " ") + Label(lst[i]);
  return s;
}

// Every hand below builds the same meld pool, as length and first number per copy list:
// red1 5-7, red2 1-4, yellow1 8-13, yellow2 1-2, blue1 2-6, blue2 9-11, black1 4-7, black2 9-13;
// then red1 (1 to 4, 8 to 13) led shuffled in place gives the sets of 1, 2, 3 and 4, and the
// pool holds separators 1 to 10, so every take draws from [1, 10).
const std::pair<int, int> kRuns[8] = {{3, 5}, {4, 1}, {6, 8}, {3, 0}, {5, 2}, {3, 9}, {4, 4}, {6, 9}};
const int kRedLeftForSets = 10;
const int kSets = 4;

struct ScriptedHand {
  const char* name;
  int dealer;
  int gameMode;
  std::vector<int> humanTakes;  // separator numbers drawn for the human's melds
  int favouredDraw;             // 0, 1 or 2
  std::vector<int> favouredTakes;
  int poolSize;  // stones in the pool at the first shuffle
  // What the hand must hold, list by list.
  int winPlayer;
  const char* readyPer[4];
  const char* racks[4];  // seats 1 to 4
  const char* poolEnd;   // the pool's last three stones
};

void PrintTo(const ScriptedHand& c, std::ostream* os) { *os << c.name; }

std::vector<int> Then(std::vector<int> takes, int value, int times) {
  for (int i = 0; i < times; ++i) takes.push_back(value);
  return takes;
}

// The first shuffle swaps the first and last stone, so the indicator is the last stone poured in
// (black2's 8) and the first poured in ends the pool; the second shuffle keeps the order, so
// the deal takes the pool front to back in the seat order 2, 3, 4, 1.
const ScriptedHand kHands[] = {
    {"seat 4 deals, two melds for the human, seat 3 favoured: a failed try, the size limit, growth to 14",
     4,
     1,
     {2, 9},
     1,
     {2, 1, 3, 8, 4, 6},
     80,
     3,
     {"R'1 R'2 R'3 R'4 R'5", "R1 Y1 B1 K1", "B2 B3 B4 B5 B6", ""},
     {"Y8 Y9 Y10 Y11 Y12 Y13 R2 Y2 B'2 K2 R12 R13 R'6 R'7 R'8", "Y'2 K4 K5 K6 K7 R5 R6 R7 B'9 B'10 B'11 K'9 K'10 K'11",
      "", "K'12 K'13 R3 Y3 B'3 K3 R4 Y4 B'4 K'4 R8 R9 R10 R11"},
     "Y'1 F1 F2"},
    {"seat 1 deals, one meld for the human, seat 2 favoured and opening: one set completed from the pool",
     1,
     2,
     {9},
     0,
     Then({8}, 9, 60),
     96,
     2,
     {"R1 Y1 B1 K1 R8 R9 R10 R11 R12 R13 R'5 R'6 R'7 R'8", "", "", ""},
     {"R2 Y2 B'2 K2 K'12 K'13 R3 Y3 B'3 K3 R4 Y4 B'4 K'4", "R6", "R7 R'1 R'2 R'3 R'4 Y8 Y9 Y10 Y11 Y12 Y13 Y'1 Y'2 B2",
      "B3 B4 B5 B6 B'9 B'10 B'11 K4 K5 K6 K7 K'9 K'10 K'11"},
     "R5 F1 F2"},
    {"seat 2 deals, no meld for the human, seat 4 favoured: the size limit, then trimming to 14",
     2,
     3,
     {},
     2,
     {2, 4, 7, 8},
     90,
     4,
     {"Y9 Y10 Y11 Y12 Y13", "B3 B4 B5 B6", "K'9 K'10 K'11 K'12 K'13", ""},
     {"R4 Y4 B'4 K'4 R8 R9 R10 R11 R12 R13 R'5 R'6 R'7 R'8", "Y1 B1 K1 Y8 B2 R5 R6 R7 R'1 R'2 R'3 R'4 Y'1 Y'2",
      "B'9 B'10 B'11 K4 K5 K6 K7 R2 Y2 B'2 K2 R3 Y3 B'3 K3", ""},
     "R1 F1 F2"},
};

class ScriptedHands : public ::testing::TestWithParam<ScriptedHand> {
 protected:
  ScriptedHands() : app(TableOptions(1)) { app.LoadScene(2); }

  void TearDown() override {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }

  HeadlessApp app;
  StoneManagerStart start;
};

TEST_P(ScriptedHands, SetUpDrawsInOrderAndDealsListByList) {
  const ScriptedHand& c = GetParam();
  std::vector<Random::Scripted> script;
  std::vector<Draw> expected;
  for (auto [length, first] : kRuns) {
    script.insert(script.end(), {length, first});
    expected.push_back(Draw::OfInt(3, 7, length));
    expected.push_back(Draw::OfInt(0, 10, first));
  }
  for (int pass = 0; pass < kSets; ++pass) {
    auto keep = KeepOrder(kRedLeftForSets - pass);
    Append(script, keep);
    for (const Draw& d : ShuffleDraws(keep)) expected.push_back(d);
  }
  for (int r : c.humanTakes) {
    script.emplace_back(r);
    expected.push_back(Draw::OfInt(1, 10, r));
  }
  script.emplace_back(c.favouredDraw);
  expected.push_back(Draw::OfInt(0, 3, c.favouredDraw));
  for (int r : c.favouredTakes) {
    script.emplace_back(r);
    expected.push_back(Draw::OfInt(1, 10, r));
  }
  // The indicator leaves the pool and the two fake okeys join it between the shuffles.
  for (const auto& shuffle : {SwapFirstAndLast(c.poolSize), KeepOrder(c.poolSize + 1)}) {
    Append(script, shuffle);
    for (const Draw& d : ShuffleDraws(shuffle)) expected.push_back(d);
  }

  Preferences::SetInt(PrefKeys::kGameMode, c.gameMode);
  StartTheGame::startTheGame->distributor = c.dealer;
  WayPoints::wayPoints->ResetWayPoints();
  StoneManagerReset::stoneManagerReset->ResetIt();
  Random::InitState(1);
  Random::Script(script);
  Random::Record();
  start.StartIt();
  // The deal display's own draws, at its rack layout, are not part of the set-up.
  app.engine().Coroutines().StopAll();
  app.engine().Tweens().KillAll();

  EXPECT_EQ(Random::ScriptLeft(), 0);
  EXPECT_EQ(Random::Draws(), expected);

  StoneManager& m = sm();
  EXPECT_EQ(m.winPlayer, c.winPlayer);
  EXPECT_EQ(m.perCnt, static_cast<int>(c.humanTakes.size()));
  const StoneList* melds[4] = {&m.readyPer1, &m.readyPer2, &m.readyPer3, &m.readyPer4};
  for (int n = 0; n < 4; ++n) EXPECT_EQ(Labels(*melds[n]), c.readyPer[n]) << "readyPer" << n + 1;
  const StoneList* racks[4] = {&m.player1istaka, &m.player2istaka, &m.player3istaka, &m.player4istaka};
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_EQ(Labels(*racks[seat - 1]), c.racks[seat - 1]) << "player" << seat << "istaka";
  ASSERT_EQ(m.stones.Count(), 48);
  EXPECT_EQ(Labels(m.stones, 45), c.poolEnd);

  // Black 8 shows, so both black 9s are the okey and the fake okeys stand for black 9.
  ASSERT_TRUE(m.indicatorStone);
  EXPECT_EQ(Label(m.indicatorStone), "K'8");
  EXPECT_EQ(m.defaultBlack1[8]->tag, "Ok");
  EXPECT_EQ(m.defaultBlack2[8]->tag, "Ok");
  for (const auto& fake : m.defaultFakeok) {
    EXPECT_EQ(fake->name, "9");
    EXPECT_EQ(fake->tag, "Black");
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, ScriptedHands, ::testing::ValuesIn(kHands),
                         [](const auto& info) { return "Hand" + std::to_string(info.index + 1); });

}  // namespace
