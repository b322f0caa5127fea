#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "RackView.h"
#include "TableFixture.h"
#include "platform/sequencing/Tweens.h"
#include "play/DragAndDrop.h"
#include "play/FinishTheGame.h"
#include "scenes/TableLayout.h"
#include "tiles/PerControl.h"
#include "tiles/PerControlTwin.h"

namespace {

using namespace PrefKeys;

// Large frames keep many games quick; every wait and tween of the table is a few of them long.
constexpr float kSoakFrame = 0.1f;
// 100 games in the ordinary run; OKEY_SOAK_GAMES=1000 for the long one.
constexpr int kDefaultGames = 100;
constexpr int kStartingPoints = 5;
constexpr int kBet = 100;
// A hand whose favoured seat cannot finish runs until the pool is refilled again and again;
// past this the scripted player deals again, as the menu's button does.
constexpr float kHandLimitSeconds = 240.0f;

int SoakGames() {
  const char* text = std::getenv("OKEY_SOAK_GAMES");
  if (text == nullptr) return kDefaultGames;
  const int n = std::atoi(text);
  return n > 0 ? n : kDefaultGames;
}

bool Showing(const Ref<GameObject>& pnl) {
  return pnl && pnl->activeInHierarchy() && pnl->transform.localScale.x > 0.5f;
}

class Soak : public TableFixture {
 protected:
  Soak() : TableFixture(29) {}

  static int Points(int seat) { return Preferences::GetInt(kPlayerRemainingNumber[seat - 1]); }
  static int Gold() { return Preferences::GetInt(kGoldCount); }
  static int Firsts() {
    int n = 0;
    for (const char* key : kPlayerFirst) n += Preferences::GetInt(key);
    return n;
  }

  void Fail(const std::string& what) {
    if (fault.empty())
      fault =
          "game " + std::to_string(games) + ", frame " + std::to_string(frames) + " after " + lastAction + ": " + what;
  }

  // The extra okey, when it is out, is in one list at most.
  static std::string ExtraOkHomes() {
    if (!sm().ExtraOk) return "";
    int in = 0;
    for (const auto& [name, list] : WorkingLists()) in += list->Contains(sm().ExtraOk) ? 1 : 0;
    return in > 1 ? "the extra okey in " + std::to_string(in) + " lists" : "";
  }

  // What the frame changed in points: a new game resets them; an indicator shown costs the
  // three others 1 or 2; a finish costs them 2, 4, 8 or 16 and stops play.
  void CheckPoints() {
    std::array<int, 4> now{};
    for (int s = 1; s <= 4; ++s) now[s - 1] = Points(s);
    if (now == points) return;
    bool rose = false;
    for (int i = 0; i < 4; ++i) rose = rose || now[i] > points[i];
    if (rose) {
      for (int v : now)
        if (v != kStartingPoints) Fail("points rose other than by a new game");
      points = now;
      return;
    }
    int unchanged = 0, seat = 0, lost = 0;
    for (int i = 0; i < 4; ++i) {
      if (now[i] == points[i]) {
        ++unchanged;
        seat = i + 1;
      } else if (lost == 0) {
        lost = points[i] - now[i];
      } else if (points[i] - now[i] != lost) {
        Fail("the three other seats lost different points");
      }
    }
    if (unchanged != 1) Fail("points changed for " + std::to_string(4 - unchanged) + " seats");
    if (!game().gameState) {
      if (lost != 2 && lost != 4 && lost != 8 && lost != 16) Fail("a finish cost " + std::to_string(lost));
      ++finishes;
      if (seat == 1) ++humanFinishes;
    } else if (lost != 1 && lost != 2) {
      Fail("an indicator cost " + std::to_string(lost));
    }
    points = now;
  }

  // Every change of the gold has its cause in the same frame.
  void CheckGold() {
    const int gold = Gold();
    const int games_ = Preferences::GetInt(kGameCount);
    int expected = 0;
    if (gameStarted) expected -= kBet;
    if (dealerPaid) expected -= kBet;
    if (Showing(panels().winPnl) && !winShown && panels().finish) {
      expected += prevPot;
      potWins += prevPot;
    }
    if (games_ != gameCount) {
      if (games_ != gameCount + 1) Fail("the games counter jumped");
      bool humanLeads = true;
      for (int s = 2; s <= 4; ++s) humanLeads = humanLeads && Points(1) >= Points(s);
      if (humanLeads) {
        expected += 4 * kBet;
        ++awards;
      }
      if (prevPot > 0) expected += prevTransferred;
      if (Firsts() != firsts + 1) Fail("the game end did not give exactly one first place");
      firsts = Firsts();
      ++gamesEnded;
      gameCount = games_;
    }
    if (gold - prevGold != expected)
      Fail("gold moved by " + std::to_string(gold - prevGold) + ", expected " + std::to_string(expected));
    winShown = Showing(panels().winPnl);
    prevGold = gold;
    prevPot = game().putAmount;
    prevTransferred = game().transferred;
    gameStarted = dealerPaid = false;
  }

  // One frame, then the invariants; the first broken one ends the run.
  bool Frame() {
    app.Step(kSoakFrame);
    ++frames;
    handSeconds += kSoakFrame;
    std::string homes = StoneHomes(setAside.Get()) + ExtraOkHomes();
    if (!homes.empty()) Fail(homes);
    if (!touching && !RackMoving()) {
      std::string slots = SlotFaults();
      if (!slots.empty()) {
        std::string xs;
        for (const auto& stone : sm().player1istakaTop)
          xs += " " + std::to_string(stone->transform.position.x) + "/" + std::to_string(stone->transform.position.y);
        Fail(slots + " rack " + std::to_string(RackCount()) + ", top stones at" + xs + ", " +
             std::to_string(frames - continueFrame) + " frames after continue");
      }
    }
    if (!app.Errors().empty()) Fail(app.Errors().front());
    CheckPoints();
    CheckGold();
    return fault.empty();
  }

  // A drag through the touch path, checked frame by frame.
  bool DragStone(Vector3 from, Vector3 to) {
    touching = true;
    app.TouchBegan(app.ScreenPointOf(from));
    if (!Frame()) return false;
    // Straight from the stone to the drop, across whatever lies between.
    for (int i = 1; i <= 3; ++i) {
      const Vector3 at = from + (to - from) * (static_cast<float>(i) / 3.0f);
      app.TouchMoved(app.ScreenPointOf(at));
      if (!Frame()) return false;
    }
    app.TouchEnded(app.ScreenPointOf(to));
    touching = false;
    return Frame();
  }

  bool Press3D(const Ref<GameObject>& button) {
    touching = true;
    app.TouchBegan(app.ScreenPointOf(button->transform.position));
    if (!Frame()) return false;
    app.TouchEnded(app.ScreenPointOf(button->transform.position));
    touching = false;
    return Frame();
  }

  // A control pressed once, then frames until its panel has gone.
  bool TapAndWait(const char* control, const Ref<GameObject>& pnl) {
    app.TapControl(control);
    for (int i = 0; i < 20; ++i) {
      if (!Frame()) return false;
      if (!Showing(pnl)) return true;
    }
    Fail(std::string(control) + " left its panel up");
    return false;
  }

  static int RackCount() { return sm().player1istakaTop.Count() + sm().player1istakaBottom.Count(); }

  // The groups of a row, cut at free slots (and at the slot of the stone set aside), all pass.
  static bool RowPasses(const StoneList& row, const StoneList& slots, const Ref<GameObject>& aside) {
    if (row.Empty()) return true;
    StoneList group;
    auto groupPasses = [&] {
      bool ok = group.Empty() || PerControl::perControl->ControlIt(group);
      group.Clear();
      return ok;
    };
    int placed = 0;
    for (const auto& slot : slots) {
      const float x = slot->transform.position.x;
      const bool asideHere = aside && aside->transform.position.x == x;
      Ref<GameObject> on;
      for (const auto& stone : row)
        if (stone->transform.position.x == x) on = stone;
      if (slot->tag != "Full" || asideHere || !on) {
        if (!groupPasses()) return false;
        continue;
      }
      group.Add(on);
      ++placed;
    }
    return groupPasses() && placed == row.Count();
  }

  // Whether dropping this rack stone on the indicator area finishes the hand.
  static bool CanFinishWith(Ref<GameObject> stone) {  // by value: it may name a list entry
    StoneList& row = sm().player1istakaTop.Contains(stone) ? sm().player1istakaTop : sm().player1istakaBottom;
    const int at = row.IndexOf(stone);
    row.RemoveAt(at);
    bool ok = false;
    if (!DragAndDrop::dragAndDrop->goTwin)
      ok = RowPasses(sm().player1istakaTop, WayPoints::wayPoints->wpTopList, stone) &&
           RowPasses(sm().player1istakaBottom, WayPoints::wayPoints->wpBottomList, stone);
    if (!ok) ok = PerControlTwin::perControlTwin->PerControl(1);
    row.Insert(at, stone);
    return ok;
  }

  Ref<GameObject> RandomRackStone() {
    const int n = RackCount();
    int k = std::uniform_int_distribution<int>(0, n - 1)(rng);
    return k < sm().player1istakaTop.Count() ? sm().player1istakaTop[k]
                                             : sm().player1istakaBottom[k - sm().player1istakaTop.Count()];
  }

  bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

  // Draw from the pool or take seat 4's discard; with 15 finish when the rack allows it, now
  // and then re-sort, go for doubles or ask for the extra okey, and otherwise discard at random.
  bool HumanTurn() {
    if (RackCount() == 14) {
      std::vector<Ref<GameObject>> free;
      for (const StoneList* row : {&WayPoints::wayPoints->wpTopList, &WayPoints::wayPoints->wpBottomList})
        for (const auto& s : *row)
          if (s->tag == "Empty") free.push_back(s);
      if (free.empty()) return Frame();
      Vector3 to = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)]->transform.position;
      if (!sm().player4Discarded.Empty() && Chance(0.3)) {
        ++takes;
        lastAction = "a take of seat 4's discard";
        return DragStone(sm().player4Discarded[sm().player4Discarded.Count() - 1]->transform.position, to);
      }
      if (sm().stones.Count() == 0) return Frame();
      ++draws;
      lastAction = "a draw";
      return DragStone(sm().stones[0]->transform.position, to);
    }
    if (RackCount() != 15) return Frame();
    StoneList rack = sm().player1istakaTop;  // a copy: the test takes each stone out in turn
    rack.AddRange(sm().player1istakaBottom);
    for (const auto& stone : rack)
      if (CanFinishWith(stone)) return TryFinish(stone);
    if (Chance(0.05)) {
      lastAction = "a re-sort";
      return Press3D(app.Find("reOrderSerial"));
    }
    if (!DragAndDrop::dragAndDrop->goTwin && Chance(0.01)) {
      ++doubles;
      if (!Press3D(app.Find("goToTwinBtn"))) return false;
      if (Showing(panels().continueOrCancelPnl) || panels().openPnl)
        return TapAndWait("continueOrCancelContinueBtn", panels().continueOrCancelPnl);
      return true;
    }
    if (Chance(0.01)) {
      ++extraOkPresses;
      return Press3D(app.Find("extraOkBtn"));
    }
    Ref<GameObject> stone = RandomRackStone();
    lastAction = "a discard";
    if (!DragStone(stone->transform.position, TableGeometry::kDiscardSpot[0])) return false;
    if (sm().player1Discarded.Contains(stone)) ++discards;
    return true;
  }

  bool TryFinish(const Ref<GameObject>& stone) {
    ++finishAttempts;
    setAside = stone;
    lastAction = "a finish";
    if (!DragStone(stone->transform.position, TableGeometry::kIndicatorSpot)) return false;
    for (int i = 0; i < 5; ++i)
      if (!Frame()) return false;
    if (game().gameState && !Showing(panels().winPnl)) Fail("a rack that finishes was refused");
    return fault.empty();
  }

  bool NewGame() {
    handSeconds = 0.0f;
    ++games;
    const int before = Gold();
    app.TapControl("betPnlPlayBtn");
    gameStarted = true;
    if (!Frame()) return false;
    if (Gold() != before - kBet) Fail("the new game did not charge the bet");
    lastDealer = game().distributor;
    for (int i = 0; i < 20; ++i) {
      if (!Showing(panels().betPnl)) return true;
      if (!Frame()) return false;
    }
    Fail("the bet panel stayed up");
    return false;
  }

  bool Continue() {
    const int dealer = game().distributor;
    app.TapControl("continueBtn");
    lastAction = "continue";
    continueFrame = frames;
    dealerPaid = dealer == 4;
    for (int i = 0; i < 20; ++i) {
      if (!Frame()) return false;
      if (!Showing(panels().finishPnl)) return true;
    }
    Fail("continue left the result panel up");
    return false;
  }

  // What the player does this frame: answer the panel that is up, or play its turn.
  bool Act() {
    PanelControl& pc = panels();
    FinishTheGame& finish = *FinishTheGame::finishTheGame;
    if (Showing(pc.adsPnl1)) return TapAndWait("closeAdsPnl1Btn", pc.adsPnl1);
    if (Showing(pc.winPnl)) return TapAndWait("closeWinPnlBtn", pc.winPnl);
    if (Showing(pc.pausePnl1)) return TapAndWait("closePausePnl1Btn", pc.pausePnl1);
    if (Showing(pc.continueOrCancelPnl)) return TapAndWait("continueOrCancelContinueBtn", pc.continueOrCancelPnl);
    if (Showing(pc.finishPnl)) {
      handSeconds = 0.0f;
      // The game-over test runs 0.3 s after the panel opens; let it.
      for (int i = 0; i < 5; ++i)
        if (!Frame()) return false;
      ++hands;
      if (finish.continueBtn->activeSelf()) return Continue();
      if (games >= gamesWanted) {
        done = true;
        return true;
      }
      // The game is over: a new one from the bet panel, as the new-game control leads.
      game().OpenStartPnl();
      for (int i = 0; i < 4; ++i)
        if (!Frame()) return false;
      return NewGame();
    }
    if (Showing(pc.continueOrNewGamePnl)) {
      ++refills;
      return TapAndWait("reDistributionBtn", pc.continueOrNewGamePnl);
    }
    if (Showing(pc.betPnl)) return NewGame();
    if (Showing(pc.giveUsRatePnl)) {
      pc.CloseGiveUsRatePnl();
      return Frame();
    }
    if (Showing(pc.otherOurGamesPnl)) {
      pc.CloseOtherOurGamesPnl();
      return Frame();
    }
    if (handSeconds > kHandLimitSeconds) {
      ++dealtAgain;
      handSeconds = 0.0f;
      game().gameState = false;
      game().ReDistributionAgain();
      return Frame();
    }
    if (game().order == 1 && game().gameState && !pc.openPnl) return HumanTurn();
    return Frame();
  }

  std::mt19937 rng{20240601u};
  int gamesWanted = 0;
  bool done = false;
  int frames = 0, hands = 0, games = 0, gamesEnded = 0, refills = 0, dealtAgain = 0;
  Ref<GameObject> setAside;  // the stone of the human's last finish attempt
  int draws = 0, takes = 0, discards = 0, doubles = 0, extraOkPresses = 0, finishAttempts = 0;
  int finishes = 0, humanFinishes = 0, awards = 0, potWins = 0;
  float handSeconds = 0.0f;
  bool touching = false;
  std::array<int, 4> points{};
  int prevGold = 0, prevPot = 0, prevTransferred = 0, gameCount = 0, firsts = 0, lastDealer = 0;
  bool gameStarted = false, dealerPaid = false, winShown = false;
  std::string fault;
  std::string lastAction = "the start";
  int continueFrame = 0;
};

TEST_F(Soak, WholeGamesKeepStonesSlotsGoldAndPointsConsistent) {
  gamesWanted = SoakGames();
  Preferences::SetString(kGameSpeed, "Fast");
  Preferences::SetInt(kNumberOfStarts, kStartingPoints);
  Preferences::SetInt(kGoldCount, 100000000);
  ChooseStake(kBet);
  prevGold = Gold();
  gameCount = Preferences::GetInt(kGameCount);
  firsts = Firsts();
  for (int s = 1; s <= 4; ++s) points[s - 1] = Points(s);
  while (!done && fault.empty())
    if (!Act()) break;
  EXPECT_EQ(fault, "");
  EXPECT_EQ(gamesEnded, gamesWanted) << "whole games played to their end";
  EXPECT_EQ(finishes, hands) << "every hand shown ended on a finish that cost the others";
  EXPECT_GT(draws, gamesWanted) << "the scripted human drew";
  EXPECT_GT(takes, 0) << "the scripted human took seat 4's discards";
  EXPECT_GT(discards, gamesWanted) << "the scripted human discarded";
  std::printf(
      "soak: %d games, %d hands, %d finishes (%d by the human of %d attempts), %d awards, %d pot won, %d refills, "
      "%d dealt again, %d draws, %d takes, %d discards, %d doubles, %d extra okey presses, %d frames\n",
      gamesEnded, hands, finishes, humanFinishes, finishAttempts, awards, potWins, refills, dealtAgain, draws, takes,
      discards, doubles, extraOkPresses, frames);
}

}  // namespace
