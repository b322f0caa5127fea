/*
 * Checks how a hand is set up, from whole deals down to single meld-building steps. The fixture
 * loads scene 2 in a headless app, seeds Random, resets the way points and then the stones, and
 * only after that runs either the complete StartIt or individual makers on the result. Everything
 * works on the shared lists reached through sm(): runs and sets are built from the copy lists into
 * readyPer with separator objects between them, and later steps move stones out of it. The default
 * lists stay as the fixed reference that tells which stone is which. The tests therefore depend on
 * order: seed, reset, runs, sets, takes.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreLists.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sequencing/CoroutineScheduler.h"
#include "platform/sequencing/TweenManager.h"
#include "platform/services/Preferences.h"
#include "play/StartTheGame.h"
#include "tiles/AddPerStone.h"
#include "tiles/MakeBarrenPer.h"
#include "tiles/MakeSerialPer.h"
#include "tiles/PerControl.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/StoneNumber.h"
#include "tiles/TakeRandomPer.h"
#include "tiles/WayPoints.h"

namespace {

std::string Describe(const Ref<GameObject>& o) { return o->tag + " " + o->name; }

// Renders a list as text such as "[Blue 1, Blue 2]", with "[]" for an empty one. Some tests
// compare this text, so it also serves as an order-sensitive equality of tags and names.
std::string Describe(const StoneList& lst) {
  std::string s;
  for (const auto& o : lst) s += (s.empty() ? "" : ", ") + Describe(o);
  return "[" + s + "]";
}

// Finds the colour from the master list a stone belongs to, not from its tag, because set-up
// overwrites the tag of the okey with "Ok" and gives the fake okeys a borrowed colour. A stone in
// none of the eight master lists is reported as "FakeOk".
std::string MasterColour(const Ref<GameObject>& stone) {
  for (const char* c : {"Red", "Yellow", "Blue", "Black"}) {
    auto [a, b] = Masters(c);
    if (a->Contains(stone) || b->Contains(stone)) return c;
  }
  return "FakeOk";
}

int Total(const std::vector<StoneList*>& lists) {
  int n = 0;
  for (auto* l : lists) n += l->Count();
  return n;
}

class HandSetUp : public ::testing::Test {
 protected:
  HandSetUp() : app(TableOptions(11)) { app.LoadScene(2); }

  void TearDown() override {
    // The app collects failures raised while it runs instead of passing them to the test, so
    // without this loop a test could pass although something failed inside a frame.
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }

  // A hand start as the game makes it: slots, store reset, set-up ending in the deal display.
  void SetUpHand(std::uint32_t seed, int dealer, int gameMode) {
    // Mode 0 stands for a preference that was never stored, so the key is deleted. Writing 0 would
    // test a different case, and skipping the step would leave the previous hand's mode in place.
    if (gameMode == 0)
      Preferences::DeleteKey(PrefKeys::kGameMode);
    else
      Preferences::SetInt(PrefKeys::kGameMode, gameMode);
    // Must be set before StartIt, since the deal gives the extra opening stone to the seat after
    // this one.
    StartTheGame::startTheGame->distributor = dealer;
    Random::InitState(seed);
    WayPoints::wayPoints->ResetWayPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    start.StartIt();
    // The deal display's sequences and the indicator's tweens are not under test here.
    app.engine().Tweens().KillAll();
    app.engine().Coroutines().StopAll();
  }

  // Stops after the resets: the meld pool is empty and the copy lists are full, so a test can run
  // single makers from a known start. The dealer and the stored game mode are left as they were.
  void ResetOnly(std::uint32_t seed) {
    Random::InitState(seed);
    WayPoints::wayPoints->ResetWayPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
  }

  HeadlessApp app;
  // Declared after app, so it is built once the app exists but before the constructor body loads
  // the scene.
  StoneManagerStart start;
};

// What a ready-made meld of the favoured seat must be: nothing, or a run or set of 3 or more.
::testing::AssertionResult EmptyOrMeld(const StoneList& meld) {
  // An empty list is a valid outcome, because the favoured seat need not fill all four melds.
  if (meld.Empty()) return ::testing::AssertionSuccess();
  if (meld.Count() >= 3 && PerControl::perControl->ControlIt(meld)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not a meld: " << Describe(meld);
}

// The completion appends pool stones to readyPer1 after its meld, so only a leading part of it
// must be a meld.
::testing::AssertionResult MeldThenCompletion(const StoneList& meld) {
  StoneList prefix;
  if (meld.Empty()) return ::testing::AssertionSuccess();
  // Tries the longest leading part first and shortens it down to three stones. For red 5, 6, 7
  // followed by blue 2 and black 9, the parts of five and four stones are rejected and the part of
  // three is accepted.
  for (int n = meld.Count(); n >= 3; --n) {
    prefix.Clear();
    for (int i = 0; i < n; ++i) prefix.Add(meld[i]);
    if (PerControl::perControl->ControlIt(prefix)) return ::testing::AssertionSuccess();
  }
  // All of it may be completion when the meld stayed empty.
  return ::testing::AssertionFailure() << "no leading meld in " << Describe(meld);
}

// Plays 30 seeds with 4 dealers and 5 mode values, 600 hands in one app, so a trace that one hand
// leaves behind can show up in the next. Each hand is checked for conservation of stones, the deal
// table, the favoured melds and the okey.
TEST_F(HandSetUp, EveryDealerAndModeConservesStonesAndDealsByTheTable) {
  int indicatorThirteens = 0;
  int favouredShort = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    for (int dealer = 1; dealer <= 4; ++dealer) {
      // 0 means no stored mode and 7 is a value outside 1 to 3; both are expected to behave like
      // mode 1 when the quota is checked below.
      for (int mode : {1, 2, 3, 0, 7}) {
        const std::string where = "seed " + std::to_string(seed) + ", dealer " + std::to_string(dealer) +
                                  ", gameMode " + (mode == 0 ? std::string("absent") : std::to_string(mode));
        SCOPED_TRACE(where);
        SetUpHand(seed, dealer, mode);
        StoneManager& m = sm();

        // Each of the 106 stones in exactly one list, or the indicator.
        std::map<GameObject*, std::string> seen;
        bool clean = true;
        for (auto& [name, lst] : WorkingLists()) {
          for (const auto& o : *lst) {
            // emplace keeps the first entry when the stone is already known, so it->second still
            // names the earlier list for the message. A stone listed twice in the same list is
            // caught as well.
            auto [it, fresh] = seen.emplace(o.Get(), name);
            if (!fresh) {
              ADD_FAILURE() << Describe(o) << " in both " << it->second << " and " << name;
              clean = false;
            }
          }
        }
        ASSERT_TRUE(m.indicatorStone) << "no indicator";
        // The text after an EXPECT is evaluated only on failure, so seen[] adds no entry on a good
        // hand and cannot disturb the count below.
        EXPECT_FALSE(seen.count(m.indicatorStone.Get())) << "indicator also in " << seen[m.indicatorStone.Get()];
        // Added only after the check above, so that the indicator counts as one of the 106 without
        // being taken for a duplicate.
        seen.emplace(m.indicatorStone.Get(), "indicator");
        for (const auto& s : AllStones()) EXPECT_TRUE(seen.count(s.Get())) << Describe(s) << " in no list";
        // The loop above shows that no stone is missing; the exact size then shows that nothing
        // else, such as a separator, sits in a working list. 106 is 2 copies of 4 colours of 13
        // numbers, 104, plus the 2 fake okeys.
        EXPECT_EQ(seen.size(), 106u) << "something beside the 106 stones is listed";
        // Leaves the whole test at the first hand with a duplicate, since the counts that follow
        // would only repeat the same failure.
        if (!clean) return;

        // Only the pool, the racks and the favoured melds hold stones now.
        for (auto& [name, lst] : WorkingLists()) {
          static const std::set<std::string> held = {"stones",        "player1istaka", "player2istaka",
                                                     "player3istaka", "player4istaka", "readyPer1",
                                                     "readyPer2",     "readyPer3",     "readyPer4"};
          if (!held.count(name)) {
            EXPECT_TRUE(lst->Empty()) << name << " holds " << Describe(*lst);
          }
        }

        // The deal table: the seat after the dealer opens with 15; the favoured seat's rack
        // holds only its opening stone.
        const int opener = dealer % 4 + 1;
        ASSERT_GE(m.winPlayer, 2);
        ASSERT_LE(m.winPlayer, 4);
        StoneList* racks[4] = {&m.player1istaka, &m.player2istaka, &m.player3istaka, &m.player4istaka};
        for (int seat = 1; seat <= 4; ++seat) {
          int expected = seat == opener ? 15 : 14;
          // The favoured seat's 14 stones lie in the readyPer lists instead of its rack, so this
          // replaces the ordinary count: 0 stones, or 1 if that seat also opens.
          if (seat == m.winPlayer) expected = seat == opener ? 1 : 0;
          EXPECT_EQ(racks[seat - 1]->Count(), expected) << "seat " << seat << " (favoured " << m.winPlayer << ")";
        }
        const int favoured = Total({&m.readyPer1, &m.readyPer2, &m.readyPer3, &m.readyPer4});
        EXPECT_LE(favoured, 14);
        if (favoured == 14) {
          // With a full favoured hand, the indicator takes 1 of the 106 stones and the four seats
          // take 15 + 3 * 14 = 57, which leaves 48.
          EXPECT_EQ(m.stones.Count(), 48);
        } else {
          // Fewer than 14 is allowed, so such hands are only counted, and the pool size is not
          // checked for them.
          ++favouredShort;
        }

        // The human's quota of ready-made melds by mode.
        const int quota = mode == 2 ? 1 : mode == 3 ? 0 : 2;
        EXPECT_EQ(m.perCnt, quota);

        // The favoured seat's melds.
        EXPECT_TRUE(MeldThenCompletion(m.readyPer1));
        EXPECT_TRUE(EmptyOrMeld(m.readyPer2));
        EXPECT_TRUE(EmptyOrMeld(m.readyPer3));
        EXPECT_TRUE(EmptyOrMeld(m.readyPer4));

        // The okey: the indicator's colour, the next number, 13 wrapping to 1.
        const Ref<GameObject> ind = m.indicatorStone;
        EXPECT_NE(ind->tag, "Ok");
        EXPECT_FALSE(m.defaultFakeok.Contains(ind)) << "a fake okey was drawn as indicator";
        const int indicatorNumber = StoneNumber::Of(ind);
        if (indicatorNumber == 13) ++indicatorThirteens;
        const std::string colour = ind->tag;
        const int okey = indicatorNumber == 13 ? 1 : indicatorNumber + 1;
        auto [first, second] = Masters(colour);
        for (const StoneList* copy : {first, second}) {
          // Master lists are in number order, so number n is at index n - 1. An indicator of blue
          // 13 makes blue 1 the okey, which is index 0 in both blue copies.
          const Ref<GameObject> stone = (*copy)[okey - 1];
          EXPECT_EQ(stone->tag, "Ok") << "okey copy " << colour << " " << okey << " not tagged";
          EXPECT_EQ(stone->name, std::to_string(okey));
        }
        // An "Ok" tag outside the indicator's colour would mean that the reset had not restored
        // the okey of an earlier hand.
        for (const auto& s : AllStones()) {
          if (s->tag != "Ok") continue;
          EXPECT_TRUE(first->Contains(s) || second->Contains(s)) << "stray okey " << s->name;
        }
        // The fake okeys stand in for the stone that became the okey: with indicator red 5, both
        // must read red 6.
        for (const auto& fake : m.defaultFakeok) {
          EXPECT_EQ(fake->name, std::to_string(okey)) << "fake okey name";
          EXPECT_EQ(fake->tag, colour) << "fake okey colour";
        }
        for (const auto& s : AllStones()) {
          // The fakes and the okeys carry changed tags on purpose; all other stones must still
          // show the colour of their master list.
          if (m.defaultFakeok.Contains(s) || s->tag == "Ok") continue;
          EXPECT_EQ(s->tag, MasterColour(s)) << "stone " << s->name << " lost its colour";
        }
      }
    }
  }
  // The cases the loops are meant to reach.
  EXPECT_GT(indicatorThirteens, 0) << "no hand had indicator 13";
  // Recorded as a figure in the test report, not asserted, because a short favoured hand is a
  // permitted result.
  RecordProperty("favouredShortOf14", favouredShort);
}

TEST_F(HandSetUp, IndicatorTurnsFaceUpAtItsSpot) {
  SetUpHand(3, 4, 1);
  // SetUpHand kills the tweens; deal again and let them run.
  WayPoints::wayPoints->ResetWayPoints();
  StoneManagerReset::stoneManagerReset->ResetIt();
  start.StartIt();
  const Ref<GameObject> ind = sm().indicatorStone;
  // Covers the 0.4 s move and the 0.6 s turn with 0.2 s to spare.
  app.RunFor(1.2f);
  EXPECT_EQ(ind->transform.position, sm().WpindicatorStone->transform.position);
  EXPECT_EQ(ind->transform.eulerAngles, (Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(HandSetUp, IndicatorMovesForFourTenthsThenTurnsForSixTenths) {
  SetUpHand(3, 4, 1);
  WayPoints::wayPoints->ResetWayPoints();
  StoneManagerReset::stoneManagerReset->ResetIt();
  start.StartIt();
  // Stops only the coroutines. The tweens must stay alive here, since their timing is what is
  // measured.
  app.engine().Coroutines().StopAll();
  const Ref<GameObject> ind = sm().indicatorStone;
  const Vector3 spot = sm().WpindicatorStone->transform.position;
  // Frames of 0.05 s, read on each side of 0.4 s and of 1.0 s.
  struct Check {
    int frame;
    bool atSpot;
    float turnFrom, turnTo;  // bounds of the angle about y, both ends included
  };
  // 7, 9, 19 and 21 frames are 0.35, 0.45, 0.95 and 1.05 s. Frames 8 and 20 fall on the boundaries
  // themselves, where rounding of the summed deltas could decide the result, so they are avoided.
  // The angle is 180 until the move ends, strictly between the limits during the turn, and 0
  // afterwards.
  const Check checks[] = {
      {7, false, 180.0f, 180.0f}, {9, true, 0.001f, 179.999f}, {19, true, 0.001f, 179.999f}, {21, true, 0.0f, 0.0f}};
  int frame = 0;
  for (const Check& c : checks) {
    // The frame numbers in the table are totals, so only the difference is stepped: 7, then 2, 10
    // and 2.
    app.StepFrames(c.frame - frame, 0.05f);
    frame = c.frame;
    SCOPED_TRACE("after " + std::to_string(frame) + " frames");
    EXPECT_EQ(ind->transform.position == spot, c.atSpot);
    EXPECT_GE(ind->transform.eulerAngles.y, c.turnFrom);
    EXPECT_LE(ind->transform.eulerAngles.y, c.turnTo);
  }
}

// ---- the meld pool (runs and sets) ----

// A seed whose first two draws give a run of `length` numbers from `firstNumber`.
std::uint32_t SeedForFirstRun(int length, int firstNumber) {
  // Replays the two draws in the order and with the bounds expected of the run maker, until a seed
  // gives the wanted pair. The search starts at 1 so that 0 can mean "none found", which the
  // caller must check. It leaves Random part-way through a sequence, so the caller has to seed
  // again.
  for (std::uint32_t seed = 1; seed < 100000; ++seed) {
    Random::InitState(seed);
    int forrnd = Random::Int(3, 7);
    int rnd = Random::Int(0, 10);
    if (forrnd == length && rnd == firstNumber) return seed;
  }
  return 0;
}

std::vector<int> Numbers(const StoneList& lst) {
  std::vector<int> v;
  for (const auto& s : lst) v.push_back(StoneNumber::Of(s));
  return v;
}

// The meld pool cut at its separators.
std::vector<StoneList> Melds(const StoneList& pool, std::vector<Ref<GameObject>>* separators = nullptr) {
  // Begins with one open meld, and each separator closes it and opens the next. Two separators in
  // a row therefore give an empty meld between them, which keeps the positions of the others after
  // stones have been taken out.
  std::vector<StoneList> melds(1);
  for (const auto& o : pool) {
    if (o->tag == "Empty") {
      if (separators) separators->push_back(o);
      melds.emplace_back();
    } else {
      melds.back().Add(o);
    }
  }
  // A pool that ends in a separator leaves an opened but unused meld at the back; it is dropped so
  // that the size equals the number of melds.
  if (melds.back().Empty()) melds.pop_back();
  return melds;
}

TEST_F(HandSetUp, RunsAreAscendingOneCopyAndNeverWrap) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ResetOnly(seed);
    MakeSerialPer().MakeIt();
    std::vector<Ref<GameObject>> separators;
    auto melds = Melds(sm().readyPer, &separators);
    // One run for each of the eight copy lists, each followed by its own separator. These are
    // ASSERTs because the loop below indexes both vectors up to 7.
    ASSERT_EQ(melds.size(), 8u);
    ASSERT_EQ(separators.size(), 8u);
    const std::vector<CopyList> copies = CopyLists();
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(separators[static_cast<std::size_t>(k)], sm().goEmpty[k]) << "separator after run " << k + 1;
      auto n = Numbers(melds[static_cast<std::size_t>(k)]);
      ASSERT_GE(n.size(), 2u) << "run " << k + 1;
      EXPECT_LE(n.size(), 6u) << "run " << k + 1;
      for (std::size_t i = 1; i < n.size(); ++i) EXPECT_EQ(n[i], n[i - 1] + 1) << "run " << k + 1 << " not consecutive";
      // A short run comes from a first number of 0: length 3 would cover 0, 1, 2, and as there is
      // no stone 0, only 1 and 2 remain.
      if (n.size() == 2) {
        EXPECT_EQ(n, (std::vector<int>{1, 2})) << "only 1-2 may be short";
      }
      // Run k must come entirely from copy list k, so a run never mixes the two copies of a
      // colour.
      for (const auto& s : melds[static_cast<std::size_t>(k)])
        EXPECT_TRUE(copies[static_cast<std::size_t>(k)].master->Contains(s))
            << "run " << k + 1 << " holds a stone of another copy";
    }
  }
}

TEST_F(HandSetUp, RunLengthsAtTheEndsOfTheNumbers) {
  struct Case {
    int length, first;
    std::vector<int> expected;
  };
  // Numbers outside 1 to 13 are cut off, not wrapped: length 6 from 9 would be 9 to 14 and stops
  // at 13, and length 4 from 0 would be 0 to 3 and starts at 1. The last case fits completely and
  // keeps all 6.
  for (const Case& c :
       {Case{3, 0, {1, 2}}, Case{6, 9, {9, 10, 11, 12, 13}}, Case{4, 0, {1, 2, 3}}, Case{6, 3, {3, 4, 5, 6, 7, 8}}}) {
    SCOPED_TRACE("length " + std::to_string(c.length) + " from " + std::to_string(c.first));
    std::uint32_t seed = SeedForFirstRun(c.length, c.first);
    ASSERT_NE(seed, 0u);
    // The reset comes first and the searched seed is set after it, so that the run maker's first
    // two draws are exactly those the search saw, whatever the reset itself may draw.
    ResetOnly(1);
    Random::InitState(seed);
    MakeSerialPer().MakeIt();
    EXPECT_EQ(Numbers(Melds(sm().readyPer)[0]), c.expected);
  }
}

TEST_F(HandSetUp, SetsAreRedLedDistinctColoursAndFollowedBySeparators) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ResetOnly(seed);
    MakeSerialPer().MakeIt();
    // Sets are made after the runs and take from what the runs left in the copy lists, so in the
    // pool they start at meld index 8.
    MakeBarrenPer().MakeIt();
    StoneManager& m = sm();
    std::vector<Ref<GameObject>> separators;
    auto melds = Melds(m.readyPer, &separators);
    const int sets = m.cnt;
    ASSERT_GE(sets, 0);
    ASSERT_LE(sets, 4);
    ASSERT_EQ(static_cast<int>(melds.size()), 8 + sets);
    // Separators 0 to 7 follow the runs and 8 to 10 follow the first three sets, which makes 11
    // the maximum even with four sets.
    ASSERT_EQ(static_cast<int>(separators.size()), 8 + std::min(sets, 3));
    for (std::size_t i = 0; i < separators.size(); ++i) EXPECT_EQ(separators[i], m.goEmpty[static_cast<int>(i)]);
    // With four sets the last has no separator after it; with fewer the pool ends in one.
    EXPECT_EQ(m.readyPer[m.readyPer.Count() - 1]->tag == "Empty", sets < 4);
    for (int s = 0; s < sets; ++s) {
      const StoneList& set = melds[static_cast<std::size_t>(8 + s)];
      EXPECT_TRUE(set.Count() == 3 || set.Count() == 4) << Describe(set);
      EXPECT_TRUE(m.defaultRed1.Contains(set[0])) << "set " << s + 1 << " not led by red1: " << Describe(set);
      std::set<std::string> colours;
      for (const auto& st : set) {
        colours.insert(st->tag);
        EXPECT_EQ(st->name, set[0]->name);
        EXPECT_FALSE(m.defaultRed2.Contains(st)) << "red2 gave a stone to a set";
      }
      EXPECT_EQ(colours.size(), static_cast<std::size_t>(set.Count())) << Describe(set);
      EXPECT_TRUE(PerControl::perControl->CheckBarrenPer(set)) << Describe(set);
    }
    // Nothing lost: the meld pool, the copy lists and the failed sets in the pool make 104.
    int held = m.stones.Count();
    for (const auto& meld : melds) held += meld.Count();
    for (const CopyList& c : CopyLists()) held += c.working->Count();
    EXPECT_EQ(held, 104);
    // The barrenPer lists are only a workplace: when the maker is done, their stones must have
    // moved on to the meld pool or, for a failed set, to the pool.
    for (const StoneList* l : {&m.barrenPer1, &m.barrenPer2, &m.barrenPer3, &m.barrenPer4}) EXPECT_TRUE(l->Empty());
  }
}

// Leaves red1 holding only the red stone of `number` and everything else where the reset put it.
void OnlyRed(int number) {
  // Sets are led by a stone from red1, so leaving one stone there fixes which set is tried,
  // whatever the seed. The stone is taken from the master list, which clearing red1 does not
  // touch.
  StoneManager& m = sm();
  Ref<GameObject> keep = m.defaultRed1[number - 1];
  m.red1.Clear();
  m.red1.Add(keep);
}

TEST_F(HandSetUp, SetTakesTheSecondCopyWhenTheFirstLacksTheNumber) {
  ResetOnly(1);
  OnlyRed(5);
  sm().yellow1.Remove(sm().defaultYellow1[4]);
  MakeBarrenPer().MakeIt();
  const StoneList& pool = sm().readyPer;
  ASSERT_EQ(pool.Count(), 5) << Describe(pool);
  EXPECT_EQ(pool[0], sm().defaultRed1[4]);
  EXPECT_EQ(pool[1], sm().defaultYellow2[4]) << "yellow 5 from the second copy";
  EXPECT_EQ(pool[2], sm().defaultBlue1[4]);
  EXPECT_EQ(pool[3], sm().defaultBlack1[4]);
  // The set's separator is number 8 even though no runs were made here, because the first eight
  // are reserved for them.
  EXPECT_EQ(pool[4], sm().goEmpty[8]) << "set 1 is followed by separator 8";
  EXPECT_EQ(sm().cnt, 1);
}

TEST_F(HandSetUp, FailedSetGoesToThePoolInItsOrder) {
  ResetOnly(1);
  OnlyRed(7);
  // Index 6 holds number 7 in a freshly reset list. Without any blue or black 7, the set stops at
  // red and yellow, one stone short of the minimum.
  for (StoneList* l : {&sm().blue1, &sm().blue2, &sm().black1, &sm().black2}) l->RemoveAt(6);
  MakeBarrenPer().MakeIt();
  EXPECT_TRUE(sm().readyPer.Empty()) << Describe(sm().readyPer);
  EXPECT_EQ(sm().cnt, 0);
  ASSERT_EQ(sm().stones.Count(), 2);
  EXPECT_EQ(sm().stones[0], sm().defaultRed1[6]);
  EXPECT_EQ(sm().stones[1], sm().defaultYellow1[6]);
  EXPECT_TRUE(sm().barrenPer1.Empty());
}

TEST_F(HandSetUp, TakesNeverReachTheFirstMeldNorTheLastTwo) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ResetOnly(seed);
    MakeSerialPer().MakeIt();
    MakeBarrenPer().MakeIt();
    StoneManager& m = sm();
    auto before = Melds(m.readyPer);
    // Eight separators from the runs and at most three from the sets.
    const int separators = 8 + std::min(m.cnt, 3);
    StoneList taken;
    TakeRandomPer take;
    // At most 9 places can be drawn, so 300 draws practically reach each of them. Repeated draws
    // of an emptied place must change nothing.
    for (int i = 0; i < 300; ++i) take.TakeIt(1, taken);
    // Every place from separator 1 to E-2 was drawn and counted once; the rest stayed.
    EXPECT_EQ(m.perCnt, separators - 2);
    auto after = Melds(m.readyPer);
    // What must remain is the first meld and everything from index E-1 on. With four sets, E is 11
    // and 12 melds exist, so melds 0, 10 and 11 stay; with two sets, E is 10 and only melds 0 and
    // 9 stay.
    StoneList expectLeft = before[0];
    for (std::size_t i = static_cast<std::size_t>(separators - 1); i < before.size(); ++i)
      expectLeft.AddRange(before[i]);
    StoneList left;
    for (const auto& meld : after) left.AddRange(meld);
    EXPECT_EQ(Describe(left), Describe(expectLeft));
    int separatorsLeft = 0;
    for (const auto& o : m.readyPer) separatorsLeft += o->tag == "Empty";
    EXPECT_EQ(separatorsLeft, separators) << "separators are never taken";
  }
}

TEST_F(HandSetUp, HumansTwoStoneMeldCountsAndARepeatedPlaceDoesNot) {
  ResetOnly(1);
  StoneManager& m = sm();
  // Three separators: the only place a take can draw is the one after the first.
  m.readyPer = {m.defaultRed1[4],  m.defaultRed1[5], m.defaultRed1[6],   m.goEmpty[0], m.defaultBlue1[0],
                m.defaultBlue1[1], m.goEmpty[1],     m.defaultBlack1[8], m.goEmpty[2], m.defaultYellow1[3]};
  TakeRandomPer take;
  take.TakeIt(1, m.player1istaka);
  EXPECT_EQ(Describe(m.player1istaka), "[Blue 1, Blue 2]");
  EXPECT_EQ(m.perCnt, 1) << "a two-stone meld counts toward the quota";
  EXPECT_EQ(m.rnd, 1);
  // Draws the same place again, now two separators with nothing between them.
  take.TakeIt(1, m.player1istaka);
  EXPECT_FALSE(m.addCnt);
  EXPECT_EQ(m.perCnt, 1) << "the emptied place moves nothing and counts nothing";
  EXPECT_EQ(m.readyPer.Count(), 8);
}

// ---- growing the favoured seat's melds ----

class GrowMeld : public HandSetUp {
 protected:
  void SetUp() override {
    ResetOnly(1);
    // Nothing in the meld pool or the pool unless a case puts it there.
  }
  // Reads the master lists, so it finds the stone even after a case has moved it out of red1 or
  // red2.
  static Ref<GameObject> Red(int n, int copy = 1) { return (copy == 1 ? sm().defaultRed1 : sm().defaultRed2)[n - 1]; }
  // Moves a stone instead of copying it, so that it stays in one list only. A failed ASSERT
  // returns from this helper alone; the calling test goes on.
  static void Take(StoneList& from, const Ref<GameObject>& s, StoneList& to) {
    ASSERT_TRUE(from.Remove(s)) << Describe(s) << " not where the case expects it";
    to.Add(s);
  }
  void RunOf(std::initializer_list<int> numbers) {
    for (int n : numbers) Take(sm().red1, Red(n), sm().readyPer1);
  }
};

TEST_F(GrowMeld, RunGrowsDownwardFromTheCopyLists) {
  // Both red 4 and red 8 are free here, so the result shows that growth tries the lower end first
  // and adds one stone per call.
  RunOf({5, 6, 7});
  AddPerStone::addPerStone->AddIt(sm().readyPer1, 1);
  EXPECT_EQ(Numbers(sm().readyPer1), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_FALSE(sm().red1.Contains(Red(4)));
}

TEST_F(GrowMeld, RunGrowsUpwardFromThePoolWhenNothingLiesBelow) {
  RunOf({5, 6, 7});
  // No red 4 in either copy list; the only red 4 left lies in the pool, a red 8 only in the pool.
  Take(sm().red2, Red(4, 2), sm().stones);
  sm().red1.Remove(Red(4));
  sm().red1.Remove(Red(8));
  // Both red 8s leave the copy lists, and only the first copy comes back, in the pool, so that is
  // the only place where upward growth can find one.
  sm().red2.Remove(Red(8, 2));
  sm().stones.Add(Red(8));
  AddPerStone::addPerStone->AddIt(sm().readyPer1, 1);
  EXPECT_EQ(Numbers(sm().readyPer1), (std::vector<int>{5, 6, 7, 8})) << "a red 4 in the pool is not used downward";
  EXPECT_FALSE(sm().stones.Contains(Red(8)));
  EXPECT_TRUE(sm().stones.Contains(Red(4, 2)));
}

TEST_F(GrowMeld, RunGrowsUpwardFromTheMeldPoolPastItsSeparators) {
  RunOf({5, 6, 7});
  sm().red1.Remove(Red(4));
  sm().red2.Remove(Red(4, 2));
  sm().red1.Remove(Red(8));
  sm().red2.Remove(Red(8, 2));
  // The two red 8s now lie in different places, copy 2 in the meld pool and copy 1 in the pool.
  // Whichever joins the run tells which place was searched first.
  sm().readyPer.Add(sm().goEmpty[0]);
  sm().readyPer.Add(Red(8, 2));
  sm().readyPer.Add(sm().goEmpty[1]);
  sm().stones.Add(Red(8));
  AddPerStone::addPerStone->AddIt(sm().readyPer1, 1);
  EXPECT_EQ(Numbers(sm().readyPer1), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_TRUE(sm().readyPer1.Contains(Red(8, 2))) << "the meld pool comes before the pool";
  EXPECT_EQ(sm().readyPer.Count(), 2) << "only the stone left the meld pool";
}

TEST_F(GrowMeld, RunsAtTheEndsGrowOneWayOnly) {
  RunOf({1, 2, 3});
  AddPerStone::addPerStone->AddIt(sm().readyPer1, 1);
  EXPECT_EQ(Numbers(sm().readyPer1), (std::vector<int>{1, 2, 3, 4}));

  Take(sm().red1, Red(11), sm().readyPer2);
  Take(sm().red1, Red(12), sm().readyPer2);
  Take(sm().red1, Red(13), sm().readyPer2);
  AddPerStone::addPerStone->AddIt(sm().readyPer2, 2);
  EXPECT_EQ(Numbers(sm().readyPer2), (std::vector<int>{10, 11, 12, 13}));

  // Moving all 13 stones out of red2 works only because the two growths above took their 4 and 10
  // from red1; Take would report a missing stone.
  for (int n = 1; n <= 13; ++n) Take(sm().red2, Red(n, 2), sm().readyPer3);
  const int poolBefore = sm().stones.Count();
  AddPerStone::addPerStone->AddIt(sm().readyPer3, 3);
  EXPECT_EQ(sm().readyPer3.Count(), 13) << "1 to 13 has nowhere to grow";
  EXPECT_EQ(sm().stones.Count(), poolBefore);
}

TEST_F(GrowMeld, ResultIsSortedByNumber) {
  // The run is put in as 7, 5, 6 on purpose, so that the expected order can only come from
  // sorting.
  Take(sm().red1, Red(7), sm().readyPer1);
  Take(sm().red1, Red(5), sm().readyPer1);
  Take(sm().red1, Red(6), sm().readyPer1);
  AddPerStone::addPerStone->AddIt(sm().readyPer1, 1);
  EXPECT_EQ(Numbers(sm().readyPer1), (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(GrowMeld, SetGetsItsMissingColourInSearchOrder) {
  StoneManager& m = sm();
  struct Case {
    const char* name;
    std::vector<StoneList*> emptied;  // where yellow 5 is taken away
    Ref<GameObject> expected;         // the yellow 5 that joins, or none
  };
  const Case cases[] = {
      {"from yellow1", {}, m.defaultYellow1[4]},
      {"from yellow2", {&m.yellow1}, m.defaultYellow2[4]},
      {"from the meld pool", {&m.yellow1, &m.yellow2}, m.defaultYellow1[4]},
      {"from the pool", {&m.yellow1, &m.yellow2}, m.defaultYellow2[4]},
      {"none anywhere", {&m.yellow1, &m.yellow2}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetOnly(1);
    Take(m.red1, m.defaultRed1[4], m.readyPer2);
    Take(m.blue1, m.defaultBlue1[4], m.readyPer2);
    Take(m.black1, m.defaultBlack1[4], m.readyPer2);
    // Index 4 is number 5 in a freshly reset list, so only the yellow 5 goes and the other yellow
    // stones stay.
    for (StoneList* l : c.emptied) l->RemoveAt(4);
    const std::string which = c.name;
    if (which == "from the meld pool") {
      // Copy 1 goes behind a separator in the meld pool and copy 2 into the pool, so the expected
      // copy also proves that the meld pool is searched first.
      m.readyPer.Add(m.goEmpty[0]);
      m.readyPer.Add(m.defaultYellow1[4]);
      m.stones.Add(m.defaultYellow2[4]);
    } else if (which == "from the pool") {
      m.stones.Add(m.defaultYellow2[4]);
    }
    AddPerStone::addPerStone->AddBarren(m.readyPer2, 2);
    if (c.expected) {
      ASSERT_EQ(m.readyPer2.Count(), 4) << Describe(m.readyPer2);
      EXPECT_TRUE(m.readyPer2.Contains(c.expected)) << Describe(m.readyPer2);
      EXPECT_TRUE(PerControl::perControl->CheckBarrenPer(m.readyPer2));
    } else {
      EXPECT_EQ(m.readyPer2.Count(), 3) << "nothing to add";
    }
  }
}

TEST_F(GrowMeld, FourColourSetAndBadMeldNumbersMoveNothing) {
  StoneManager& m = sm();
  Take(m.red1, m.defaultRed1[8], m.readyPer4);
  Take(m.yellow1, m.defaultYellow1[8], m.readyPer4);
  Take(m.blue1, m.defaultBlue1[8], m.readyPer4);
  Take(m.black1, m.defaultBlack1[8], m.readyPer4);
  AddPerStone::addPerStone->AddBarren(m.readyPer4, 4);
  EXPECT_EQ(m.readyPer4.Count(), 4);
  // 4 colours of 13 make 52: no stone was taken from the second copies for a set that already has
  // all four colours.
  EXPECT_EQ(m.red2.Count() + m.yellow2.Count() + m.blue2.Count() + m.black2.Count(), 52);

  RunOf({5, 6, 7});
  // Meld numbers run from 1 to 4, so these lie just outside on both sides. Red 4 and red 8 are
  // both free, which means a valid number would have made the run grow.
  for (int p : {0, 5, -1}) {
    SCOPED_TRACE("meld number " + std::to_string(p));
    AddPerStone::addPerStone->AddIt(m.readyPer1, p);
    AddPerStone::addPerStone->AddBarren(m.readyPer4, p);
    EXPECT_EQ(m.readyPer1.Count(), 3);
    EXPECT_TRUE(m.red1.Contains(Red(4))) << "the stone below stays in its list";
    EXPECT_TRUE(m.red1.Contains(Red(8)));
  }
}

}  // namespace
