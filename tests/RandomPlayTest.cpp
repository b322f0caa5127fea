#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RackView.h"
#include "RandomPlayer.h"
#include "StoreLists.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/Preferences.h"
#include "play/StartTheGame.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

namespace {

using namespace PrefKeys;

constexpr int kFramesPerRun = 30000;
constexpr int kStartingPoints = 5;  // short games, so games end within a run
constexpr int kGoldAtStart = 100000000;
constexpr int kDayGift = 1000;
constexpr int kSevenDayBonus = 7000;
// Two stones may share a slot for the 0.2 s after a drop, until the overlap repair runs.
constexpr int kRepairFrames = 15;

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr) return fallback;
  const int n = std::atoi(text);
  return n > 0 ? n : fallback;
}

// What gold and points are explained by, read each frame.
struct Ledger {
  int gold = 0, pot = 0, transferred = 0, returnGold = 0, gameCount = 0, bet = 0, starts = 0;
  std::array<int, 4> points{};
  std::array<int, 7> days{};
  bool potWinShown = false;
  bool gameState = false;

  static Ledger Read() {
    Ledger l;
    l.gold = Preferences::GetInt(kGoldCount);
    l.pot = StartTheGame::startTheGame->putAmount;
    l.transferred = StartTheGame::startTheGame->transferred;
    l.returnGold = Preferences::GetInt(kReturnTheGold);
    l.gameCount = Preferences::GetInt(kGameCount);
    l.bet = Preferences::GetInt(kBetAmount);
    l.starts = Preferences::GetInt(kNumberOfStarts);
    for (int s = 0; s < 4; ++s) l.points[s] = Preferences::GetInt(kPlayerRemainingNumber[s]);
    for (int d = 0; d < 7; ++d) l.days[d] = Preferences::GetInt(kGiveGoldDaily[d]);
    l.potWinShown = PanelControl::panelControl->finish;
    l.gameState = StartTheGame::startTheGame->gameState;
    return l;
  }

  // What a new game leaves: the pot at one bet, nothing paid in beyond it, every seat at its start.
  bool JustStarted() const {
    if (pot != bet || transferred != 0 || returnGold != bet) return false;
    for (int p : points)
      if (p != starts) return false;
    return true;
  }
};

// One seeded run: the table with its bet panel, the random player, and the checks after each frame.
class RandomRun {
 public:
  explicit RandomRun(std::uint32_t seed) : seed(seed), app(Options(seed)), player(Prepare(app), seed) {
    for (const auto& stone : AllStones()) index.emplace(stone.Get(), static_cast<int>(index.size()));
    lists = WorkingLists();
    counts.resize(index.size());
    last = Ledger::Read();
    Remember();
  }

  // Plays up to the given frames; false at the first broken invariant.
  bool Play(int frames) {
    for (frame = 1; frame <= frames; ++frame) {
      player.BeforeFrame(frame);
      app.Step();
      Check();
      if (!fault.empty()) return false;
    }
    return true;
  }

  std::string Report() const {
    return "seed " + std::to_string(seed) + ", frame " + std::to_string(frame) + ": " + fault + "\nlast inputs:\n" +
           player.LastInputs();
  }

  std::string Summary() const {
    char line[400];
    std::snprintf(
        line, sizeof line,
        "random play seed %u: %d frames, %d games started, %d ended, %d hands, %d draws, %d takes, "
        "%d discards, %d finishes, %d refills, %d panels opened; %d taps, %d drags (%d onto the rack), %d 3D presses "
        "(%d re-sorts, %d during slides), %d control taps, %d two-finger, %d idles",
        seed, frame > 0 ? frame - (fault.empty() ? 1 : 0) : 0, newGames, gamesEnded, hands, draws, takes, discards,
        finishes, refills, panelsOpened, player.taps, player.drags, player.rackDrops, player.presses3D, player.resorts,
        player.resortsInSlides, player.controlTaps, player.twoFinger, player.idles);
    return line;
  }

  std::uint32_t seed;
  HeadlessApp app;
  RandomPlayer player;
  std::string fault;
  int frame = 0;
  int newGames = 0, gamesEnded = 0, hands = 0, draws = 0, takes = 0, discards = 0, finishes = 0, panelsOpened = 0,
      refills = 0;

 private:
  static HeadlessOptions Options(std::uint32_t seed) {
    HeadlessOptions options = TableOptions(seed);
    options.editorMode = true;
    return options;
  }

  // The table with its bet panel, fast computer turns and gold enough never to need a top-up.
  static HeadlessApp& Prepare(HeadlessApp& app) {
    app.LoadScene(2);
    app.RunFor(0.3f);
    Preferences::SetString(kGameSpeed, "Fast");
    Preferences::SetInt(kNumberOfStarts, kStartingPoints);
    Preferences::SetInt(kGoldCount, kGoldAtStart);
    return app;
  }

  void Fail(const std::string& what) {
    if (fault.empty()) fault = what;
  }

  void Check() {
    if (app.Errors().size() > 0) Fail("caught failure: " + app.Errors().front());
    if (!app.engine().failure.empty()) Fail("the catch-all reported: " + app.engine().failure);
    if (app.ActiveSceneIndex() != 2 || app.RunEnded()) Fail("the table scene went away");
    if (!fault.empty()) return;
    CheckHomes();
    if (checkRack && !player.FingerDown() && frame - player.ReleasedAt() > kRepairFrames &&
        !RackMoving() && !RackStoneHeld() && !ExtraOkOnItsWay()) {
      CheckRack();
      if (fault.empty()) lastAtRest = frame;
    }
    if (verbose && frame % 600 == 0) std::printf("%s\n", State().c_str());
    CheckLedger();
    Count();
  }

  // Each stone in at most one list (the indicator counts as one); only the stone a finish set
  // aside may be in none.
  void CheckHomes() {
    std::fill(counts.begin(), counts.end(), 0);
    for (const auto& [name, list] : lists)
      for (const auto& stone : *list) {
        auto it = index.find(stone.Get());
        if (it != index.end()) ++counts[static_cast<std::size_t>(it->second)];
      }
    if (sm().indicatorStone) {
      auto it = index.find(sm().indicatorStone.Get());
      if (it != index.end()) ++counts[static_cast<std::size_t>(it->second)];
    }
    int homeless = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) homeless += counts[i] == 0 ? 1 : 0;
    // Before the first deal the stones lie in none of the working lists.
    if (homeless < static_cast<int>(counts.size())) dealt = true;
    if (!dealt) return;
    bool twice = false;
    for (int c : counts) twice = twice || c > 1;
    int extraOk = 0;
    if (sm().ExtraOk)
      for (const auto& [name, list] : lists) extraOk += list->Contains(sm().ExtraOk) ? 1 : 0;
    if (!twice && homeless <= 1 && extraOk <= 1) return;
    std::string what;
    int told = 0;
    for (const auto& [stone, i] : index) {
      const int c = counts[static_cast<std::size_t>(i)];
      if (c == 1 || (c == 0 && homeless <= 1) || ++told > 8) continue;
      what += stone->tag + " " + stone->name + " in " + std::to_string(c) + " places:";
      for (const auto& [name, list] : lists)
        if (list->Contains(Ref<GameObject>(stone))) what += " " + name;
      if (sm().indicatorStone.Get() == stone) what += " indicator";
      what += "; ";
    }
    if (extraOk > 1) what += "the extra okey in " + std::to_string(extraOk) + " lists";
    Fail("stone homes (" + std::to_string(homeless) + " in no list): " + what);
  }

  // The extra okey takes the slot of the stone it replaces once that stone has reached the pile.
  static bool ExtraOkOnItsWay() {
    const StoneList& own = sm().player1Discarded;
    return (sm().ExtraOk && Tweens::IsTweening(sm().ExtraOk)) ||
           (!own.Empty() && Tweens::IsTweening(own[own.Count() - 1]));
  }

  std::string State() {
    PanelControl& pc = *PanelControl::panelControl;
    std::string shown;
    for (const auto& object : app.engine().ActiveScene()->Objects()) {
      const std::string& n = object->name;
      if (n.size() > 3 && n.compare(n.size() - 3, 3, "Pnl") == 0 && object->activeInHierarchy() &&
          object->HierarchyScale().x > 0.5f)
        shown += " " + n;
    }
    char line[600];
    std::snprintf(line, sizeof line, "  frame %d: order %d, play %d, openPnl %d, rack %d, pool %d, pot %d, panels:%s",
                  frame, StartTheGame::startTheGame->order, StartTheGame::startTheGame->gameState ? 1 : 0,
                  pc.openPnl ? 1 : 0, sm().player1istakaTop.Count() + sm().player1istakaBottom.Count(),
                  sm().stones.Count(), StartTheGame::startTheGame->putAmount, shown.c_str());
    return line;
  }

  // A lifted stone (its drag end unseen, as under a panel that came up) waits for the next touch.
  static bool RackStoneHeld() {
    for (const StoneList* row : {&sm().player1istakaTop, &sm().player1istakaBottom})
      for (const auto& stone : *row)
        if (stone->transform.localScale.x > 1.001f) return true;
    return false;
  }

  // At rest, every listed rack stone lies on a slot of its own row, one to a slot, and each
  // slot is "Full" exactly where a stone of its row lies.
  void CheckRack() {
    const std::string what = RackFaults();
    if (!what.empty()) Fail("rack (last seen sound at rest at frame " + std::to_string(lastAtRest) + "): " + what);
  }

  // Every change of gold and points is explained by what the same frame shows.
  void CheckLedger() {
    const Ledger now = Ledger::Read();
    const bool marksMoved = now.points != last.points || now.pot != last.pot || now.transferred != last.transferred ||
                            now.returnGold != last.returnGold;
    const bool started = now.JustStarted() && marksMoved;
    // A new game straight after one leaves the marks as they were (and a changed stake or start
    // setting can make old marks read as new): allowed, never required.
    const bool mayHaveStarted = now.JustStarted() && !marksMoved;
    int expected = 0;
    std::string because;
    if (started) {
      expected -= now.bet;
      because += " new game -" + std::to_string(now.bet);
      ++newGames;
      ++hands;
    }
    if (!started && now.transferred == last.transferred + now.bet && now.returnGold == last.returnGold + now.bet &&
        now.bet > 0) {
      expected -= now.bet;
      because += " dealer's bet -" + std::to_string(now.bet);
    }
    if (!started && now.pot == last.pot + now.bet && now.bet > 0) ++hands;  // a continue adds a bet to the pot
    if (now.potWinShown && !last.potWinShown && now.pot > 0) {
      expected += now.pot;
      because += " pot +" + std::to_string(now.pot);
    }
    if (now.gameCount != last.gameCount) {
      if (now.gameCount != last.gameCount + 1)
        Fail("the games counter went from " + std::to_string(last.gameCount) + " to " + std::to_string(now.gameCount));
      ++gamesEnded;
      if (now.pot > 0) {
        expected += now.transferred;
        because += " refund +" + std::to_string(now.transferred);
      }
      bool humanLeads = true;
      for (int s = 1; s < 4; ++s) humanLeads = humanLeads && now.points[0] >= now.points[s];
      if (humanLeads) {
        expected += 4 * now.bet;
        because += " award +" + std::to_string(4 * now.bet);
      }
    }
    bool allDays = true;
    for (int d = 0; d < 7; ++d) allDays = allDays && now.days[d] == 1;
    for (int d = 0; d < 7; ++d)
      if (now.days[d] == 1 && last.days[d] != 1) {
        expected += kDayGift;
        because += " day " + std::to_string(d + 1) + " gift";
        if (d == 6 && allDays) {
          expected += kSevenDayBonus;
          because += " and bonus";
        }
      }
    const int moved = now.gold - last.gold;
    if (moved != expected && !(mayHaveStarted && moved == expected - now.bet))
      Fail("gold moved by " + std::to_string(moved) + ", explained " + std::to_string(expected) +
           (because.empty() ? " (nothing)" : " by" + because) + "; pot " + std::to_string(now.pot) + ", transferred " +
           std::to_string(last.transferred) + "->" + std::to_string(now.transferred) + ", returnTheGold " +
           std::to_string(last.returnGold) + "->" + std::to_string(now.returnGold));
    CheckPoints(now);
    last = now;
  }

  // A new game resets every seat to its start; an indicator shown costs the other three 1 or 2;
  // a finish costs them 2, 4, 8 or 16 and stops play.
  void CheckPoints(const Ledger& now) {
    if (now.points == last.points) return;
    std::string change;
    for (int s = 0; s < 4; ++s) change += " " + std::to_string(last.points[s]) + "->" + std::to_string(now.points[s]);
    bool rose = false;
    for (int s = 0; s < 4; ++s) rose = rose || now.points[s] > last.points[s];
    if (rose) {
      if (!now.JustStarted()) Fail("points rose other than by a new game:" + change);
      return;
    }
    int unchanged = 0, lost = 0;
    bool even = true;
    for (int s = 0; s < 4; ++s) {
      const int d = last.points[s] - now.points[s];
      if (d == 0) {
        ++unchanged;
      } else if (lost == 0) {
        lost = d;
      } else if (d != lost) {
        even = false;
      }
    }
    if (!even || unchanged != 1) {
      Fail("points changed for other than the three other seats alike:" + change);
    } else if (!now.gameState) {
      if (lost != 2 && lost != 4 && lost != 8 && lost != 16)
        Fail("a finish cost " + std::to_string(lost) + ":" + change);
      ++finishes;
    } else if (lost != 1 && lost != 2) {
      Fail("an indicator cost " + std::to_string(lost) + ":" + change);
    }
  }

  // What the player got done, to tell a run that played from one stuck on a panel.
  void Count() {
    const int rack = sm().player1istakaTop.Count() + sm().player1istakaBottom.Count();
    const int pool = sm().stones.Count(), pile4 = sm().player4Discarded.Count(), own = sm().player1Discarded.Count();
    if (rack == rackBefore + 1 && pool == poolBefore - 1) ++draws;
    if (rack == rackBefore + 1 && pile4 == pile4Before - 1) ++takes;
    if (rack == rackBefore - 1 && own == ownBefore + 1) ++discards;
    if (pool > poolBefore + 1) {
      player.Note("the pool filled to " + std::to_string(pool));
      if (rack == rackBefore && rack > 0 && FirstRackStone() == firstRackStoneBefore) ++refills;  // a deal deals anew
    }
    if (rack != rackBefore && (rack == 0 || rackBefore == 0 || rack > rackBefore + 1))
      player.Note("the rack went from " + std::to_string(rackBefore) + " to " + std::to_string(rack));
    const bool sliding = RackMoving();
    if (sliding && !slidingBefore) player.Note("rack stones start to slide");
    slidingBefore = sliding;
    if (PanelControl::panelControl->openPnl && !panelUp) ++panelsOpened;
    Remember();
  }

  static GameObject* FirstRackStone() {
    if (!sm().player1istakaTop.Empty()) return sm().player1istakaTop[0].Get();
    return sm().player1istakaBottom.Empty() ? nullptr : sm().player1istakaBottom[0].Get();
  }

  void Remember() {
    firstRackStoneBefore = FirstRackStone();
    rackBefore = sm().player1istakaTop.Count() + sm().player1istakaBottom.Count();
    poolBefore = sm().stones.Count();
    pile4Before = sm().player4Discarded.Count();
    ownBefore = sm().player1Discarded.Count();
    panelUp = PanelControl::panelControl->openPnl;
  }

  std::unordered_map<GameObject*, int> index;
  std::vector<std::pair<std::string, StoneList*>> lists;
  std::vector<int> counts;
  Ledger last;
  int rackBefore = 0, poolBefore = 0, pile4Before = 0, ownBefore = 0;
  bool panelUp = false;
  bool dealt = false;
  bool slidingBefore = false;
  int lastAtRest = 0;
  GameObject* firstRackStoneBefore = nullptr;

 public:
  bool verbose = false;
  bool checkRack = true;
};

// One run to its end or its first fault; a run that never got into play fails too.
void PlayOneRun(std::uint32_t seed, int frames, bool verbose = false) {
  RandomRun run(seed);
  run.verbose = verbose;
  run.player.echo = verbose;
  // With a rack fault known, OKEY_RANDOM_SOAK_SKIP_RACK=1 looks past it for the others.
  run.checkRack = EnvInt("OKEY_RANDOM_SOAK_SKIP_RACK", 0) == 0;
  const bool clean = run.Play(frames);
  std::printf("%s\n", run.Summary().c_str());
  if (!clean) {
    ADD_FAILURE() << run.Report() << "replay with OKEY_RANDOM_SOAK_SEED=" << seed;
    return;
  }
  EXPECT_GT(run.newGames, 0) << "seed " << seed << ": random taps started a game from the bet panel";
  EXPECT_GT(run.hands, 1) << "seed " << seed << ": hands followed one another";
  EXPECT_GT(run.draws, 0) << "seed " << seed << ": the player drew from the pool";
  EXPECT_GT(run.discards, 0) << "seed " << seed << ": the player discarded";
  EXPECT_GT(run.player.resortsInSlides, 0) << "seed " << seed << ": re-sorts were pressed while stones slid";
  EXPECT_GT(run.player.rackDrops, 0) << "seed " << seed << ": stones were dropped on the rack";
}

class RandomPlay : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomPlay, KeepsStonesSlotsGoldAndPointsConsistent) { PlayOneRun(GetParam(), kFramesPerRun); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 2u, 3u));

// The long run: OKEY_RANDOM_SOAK_SEEDS=N plays seeds 1000 to 1000+N-1; OKEY_RANDOM_SOAK_SEED=S
// replays that one seed. OKEY_RANDOM_SOAK_FRAMES sets the frames of each run.
TEST(RandomPlayLong, ManySeeds) {
  const int one = EnvInt("OKEY_RANDOM_SOAK_SEED", 0);
  const int many = EnvInt("OKEY_RANDOM_SOAK_SEEDS", 0);
  if (one == 0 && many == 0) GTEST_SKIP() << "set OKEY_RANDOM_SOAK_SEEDS or OKEY_RANDOM_SOAK_SEED";
  const int frames = EnvInt("OKEY_RANDOM_SOAK_FRAMES", kFramesPerRun);
  if (one != 0) {
    PlayOneRun(static_cast<std::uint32_t>(one), frames, true);
    return;
  }
  for (int i = 0; i < many; ++i) PlayOneRun(static_cast<std::uint32_t>(1000 + i), frames);
}

}  // namespace
