/*
 * Drives the table through the ways a hand can begin and checks what each one does to the wallet,
 * pot, seats, labels and stones. The tests reach the first deal through the bet panel, and the
 * next hand, the deal-again and some panels by calling the game object directly, while the refill
 * goes through its button. Money and points are read back from Preferences and the rest from live
 * scene objects, so a test sets its preferences before the call that reads them. Play is switched
 * on by a timed count-up after the deal, which is why many checks come in pairs, before and after
 * the clock is run. Stone lists are shared state: the helpers that discard stones or empty the
 * pool edit the same lists the game uses.
 */
#include <string>
#include <vector>

#include "TableFixture.h"
#include "menus/ButtonControl.h"
#include "platform/core/NumberText.h"
#include "platform/world/Animator.h"
#include "platform/world/Renderer.h"
#include "platform/world/SpriteRenderer.h"
#include "play/DragAndDrop.h"
#include "play/GoldManager.h"
#include "services/CheckOpenTime.h"
#include "services/NotificationManager.h"

namespace {

using namespace PrefKeys;

// Plate colours by place in the standings, first to fourth, written as 8-bit channels over 255. At
// a new game all four plates wear kFirst, since nobody is behind yet.
const Color kFirst(6.0f / 255.0f, 1.0f, 0.0f);
const Color kSecond(1.0f, 241.0f / 255.0f, 0.0f);
const Color kThird(205.0f / 255.0f, 107.0f / 255.0f, 48.0f / 255.0f);
const Color kFourth(1.0f, 1.0f / 255.0f, 0.0f);

// Channels come from divisions by 255, so they are compared with a tolerance. One 8-bit step is
// about 0.0039, far above 1e-4, so neighbouring shades still count as different.
bool Same(const Color& a, const Color& b) {
  return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
         std::fabs(a.a - b.a) < 1e-4f;
}

class GameStart : public TableFixture {
 protected:
  // Seats are numbered from 1 in all these helpers, hence the seat - 1 index; a seat outside 1 to
  // 4 would read past the array. The array is built on each call, so it holds the scene objects of
  // the current table.
  static Color Plate(int seat) {
    const Ref<GameObject> plates[4] = {game().p1PuanBg, game().p2PuanBg, game().p3PuanBg, game().p4PuanBg};
    return plates[seat - 1]->GetComponent<Renderer>()->material->color;
  }
  static Ref<Text> ScoreLabel(int seat) {
    const Ref<Text> labels[4] = {game().p1PuanTxt1, game().p2PuanTxt1, game().p3PuanTxt1, game().p4PuanTxt1};
    return labels[seat - 1];
  }
  static Ref<Text> NameLabel(int seat) {
    const Ref<Text> labels[4] = {game().p1NameTxt, game().p2NameTxt, game().p3NameTxt, game().p4NameTxt};
    return labels[seat - 1];
  }
  static Ref<GameObject> Avatar(int seat) {
    const Ref<GameObject> avatars[4] = {game().p1AvatarAnim, game().p2AvatarAnim, game().p3AvatarAnim,
                                        game().p4AvatarAnim};
    return avatars[seat - 1];
  }
  static int Gold() { return Preferences::GetInt(kGoldCount); }
  static int HumanRack() { return sm().player1istakaTop.Count() + sm().player1istakaBottom.Count(); }
  // The favoured seat keeps its ready-made melds apart from its rack.
  static int SeatStones(int seat) {
    // The human's stones lie in two rows, so they are counted apart from the single racks of the
    // other seats.
    if (seat == 1) return HumanRack();
    const StoneList* racks[3] = {&sm().player2istaka, &sm().player3istaka, &sm().player4istaka};
    // The array starts at seat 2: seat 3 reads racks[1], the player3istaka list.
    int n = racks[seat - 2]->Count();
    if (sm().winPlayer == seat)
      for (const StoneList* per : {&sm().readyPer1, &sm().readyPer2, &sm().readyPer3, &sm().readyPer4})
        n += per->Count();
    return n;
  }
  static bool InHumanRack(const Ref<GameObject>& stone) {
    return sm().player1istakaTop.Contains(stone) || sm().player1istakaBottom.Contains(stone);
  }
  // The panel is judged by its scale and not by its active flag. Half size is the dividing line,
  // so a test must let the opening or closing run past the middle before it asks.
  static bool BetPanelShowing() { return panels().betPnl->transform.localScale.x > 0.5f; }
};

TEST_F(GameStart, ANewGameChargesTheBetIntoThePotAndSetsSeatsOpenerAndDealer) {
  // The starting points are set to 13 while seat 2 still holds 4 from an earlier game. The loop
  // below then proves that the new game overwrites stored points, because seat 2 must read 13 as
  // well.
  Preferences::SetInt(kNumberOfStarts, 13);
  Preferences::SetInt(kPlayer2RemainingNumber, 4);
  Preferences::SetInt(kGoldCount, 1000);
  ChooseStake(100);
  TapPlay();

  EXPECT_EQ(Gold(), 900) << "the bet leaves the wallet";
  EXPECT_EQ(Preferences::GetInt(kReturnTheGold), 100) << "the stake to give back";
  EXPECT_EQ(game().putAmount, 100);
  EXPECT_EQ(game().transferred, 0);
  EXPECT_EQ(game().order, 1) << "seat 1 opens";
  EXPECT_EQ(game().distributor, 4) << "seat 4 deals";

  EXPECT_EQ(GoldManager::goldManager->goldTxt->text, "900") << "the gold labels show the charge at once";
  EXPECT_FALSE(panels().openPnl);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(Preferences::GetInt(kPlayerRemainingNumber[seat - 1]), 13) << "seat " << seat << " starting points";
    EXPECT_EQ(ScoreLabel(seat)->text, "13") << "seat " << seat;
    EXPECT_TRUE(Same(ScoreLabel(seat)->color, Color::White())) << "seat " << seat;
    EXPECT_TRUE(Same(Plate(seat), kFirst)) << "seat " << seat << " plate at a new game";
  }

  // Play is allowed when the pile's 1 s count-up ends, not before.
  app.RunFor(0.9f);
  // The two readings stand at 0.9 s and 0.9 + 0.2 = 1.1 s, either side of the 1 s end, with a
  // margin for frames that do not fall exactly on it.
  EXPECT_FALSE(game().gameState) << "before the count-up ends";
  EXPECT_NE(game().StonesCountTxt->text, std::to_string(sm().stones.Count())) << "still counting";
  app.RunFor(0.2f);
  EXPECT_TRUE(game().gameState) << "after the count-up";
  EXPECT_EQ(game().StonesCountTxt->text, std::to_string(sm().stones.Count()));
  EXPECT_EQ(game().bowlsTxt->text, "100") << "the pot counted to the bet";
  EXPECT_FALSE(BetPanelShowing());
  EXPECT_EQ(HumanRack(), 15) << "the opener is dealt 15";
}

// All nine toggles in the three groups are cleared, because a single one left on would count as a
// chosen stake.
TEST_F(GameStart, NoStakeChosenShowsNoticeTenAndChargesNothing) {
  Preferences::SetInt(kGoldCount, 1000);
  for (const char* name :
       {"gameModeTG1Toggle1", "gameModeTG1Toggle2", "gameModeTG1Toggle3", "gameModeTG2Toggle1", "gameModeTG2Toggle2",
        "gameModeTG2Toggle3", "gameModeTG3Toggle1", "gameModeTG3Toggle2", "gameModeTG3Toggle3"})
    app.Find(name)->GetComponent<Toggle>()->SetIsOnWithoutNotify(false);
  TapPlay();
  app.RunFor(0.5f);
  const std::string shown = NotificationManager::notificationManager->notificationTxt->text;
  // The test sets no language, so the notice is accepted in English or Turkish.
  EXPECT_TRUE(shown == "You did not choose the bet amount!" || shown == "Bahis miktarını seçmedin!") << shown;
  EXPECT_EQ(Gold(), 1000);
  // An order of 0 is the value the table has at creation, so it shows that no game has begun.
  EXPECT_EQ(game().order, 0);
}

// Gold short of the bet: from 50 up nothing happens; below 50 the wallet is topped up to 1000.
TEST_F(GameStart, GoldShortOfTheBetStopsOrTopsUpBelowFifty) {
  struct Case {
    int gold;
    int goldAfter;
    const char* label;
  };
  // Every amount is short of the 100 bet. 60 and 50 are left alone, while 49 and 30 become 1000,
  // so 50 itself belongs to the side without a top-up.
  const Case cases[] = {{60, 60, "nothing"}, {50, 50, "nothing"}, {49, 1000, "1000"}, {30, 1000, "1000"}};
  app.RunFor(1.0f);  // the gold labels' count from the bet panel's opening ends
  for (const Case& c : cases) {
    Preferences::SetInt(kGoldCount, c.gold);
    // The marker "x" is no amount of gold, so finding it afterwards proves that the labels were
    // not rewritten, and finding "1000" proves that they were.
    GoldManager::goldManager->goldTxt->text = "x";
    GoldManager::goldManager->goldCountTxt->text = "x";
    ChooseStake(100);
    // The notice is compared with its text before the tap, so the check does not depend on what an
    // earlier step left in the label.
    std::string noticeBefore = NotificationManager::notificationManager->notificationTxt->text;
    TapPlay();
    app.RunFor(0.5f);
    EXPECT_EQ(Gold(), c.goldAfter) << "gold " << c.gold;
    EXPECT_EQ(game().order, 0) << "gold " << c.gold << ": no game starts";
    EXPECT_EQ(game().putAmount, 0) << "gold " << c.gold;
    EXPECT_TRUE(BetPanelShowing()) << "gold " << c.gold << ": the bet panel stays";
    EXPECT_EQ(NotificationManager::notificationManager->notificationTxt->text, noticeBefore)
        << "gold " << c.gold << ": no notice";
    const std::string label = c.goldAfter == 1000 ? "1000" : "x";
    EXPECT_EQ(GoldManager::goldManager->goldTxt->text, label) << "gold " << c.gold;
    EXPECT_EQ(GoldManager::goldManager->goldCountTxt->text, label) << "gold " << c.gold;
  }
  // After the top-up, play again starts the game.
  TapPlay();
  // The wallet comes from the last case, topped up from 30 to 1000, and the stake chosen there
  // still holds: 1000 - 100 = 900.
  EXPECT_EQ(game().order, 1);
  EXPECT_EQ(Gold(), 900);
}

// The boundary of the shortage test: 100 gold against a bet of 100 is enough, and the wallet may
// end at exactly 0.
TEST_F(GameStart, GoldEqualToTheBetStartsAndLeavesNothing) {
  StartGame(100, 100);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(game().putAmount, 100);
}

TEST_F(GameStart, MoreThanADayAfterTheStartUpChecksReloadsSceneZeroAfterOneSecond) {
  // As the start-up checks write it: one day on from their run.
  LocalDateTime checks = app.DeviceTime();
  // The limit is stored as text holding whole seconds since the epoch. The clock must then go
  // beyond it, since a time equal to the limit still counts as within the day.
  Preferences::SetString(kSetOpenTime, std::to_string(checks.AddDays(1).SecondsSinceEpoch()));
  app.AdvanceDeviceClock(1, 1.0);
  Preferences::SetInt(kGoldCount, 30);  // whatever the gold, and with no stake chosen
  TapPlay();
  EXPECT_EQ(Gold(), 30) << "nothing is charged or topped up";
  EXPECT_EQ(game().order, 0);
  // Scene 0 may hand on to the splash within a frame or two, so the test watches for the first
  // scene that follows the table rather than looking at a fixed moment.
  int frames = 0;  // stepped while the table was still up
  // Scene 2 is the table. The variable starts there so that the polling below can tell the first
  // different scene from the one being left.
  int next = 2;
  ASSERT_TRUE(app.RunUntil(
      [&] {
        // The condition is evaluated as the app runs and counts the polls that still find the
        // table. It ends at the first other scene and keeps its index, so a quick move on from
        // scene 0 cannot hide it.
        next = app.ActiveSceneIndex();
        if (next == 2) ++frames;
        return next != 2;
      },
      3.0f))
      << "the table is never left";
  EXPECT_EQ(next, 0) << "the start-up checks run again";
  // Counted frames times the frame length give the time the table stayed up, which must lie around
  // the 1 s wait, from above 0.9 to 1.1.
  const float left = static_cast<float>(frames) * HeadlessApp::kFrame;
  EXPECT_GT(left, 0.9f) << "not before the 1 s wait ends";
  EXPECT_LE(left, 1.1f) << "the load follows the end of the wait";
}

TEST_F(GameStart, TheDayLimitHoldsUpToItsSecondAndNotAfter) {
  // CheckIt answers true once the stored limit has passed. It is called directly here, so the
  // boundary can be tested without waiting for a scene load.
  CheckOpenTime check;
  // Checks run at 12:00:00.5: the limit is 12:00:00 the next day.
  app.SetDeviceTime({2026, 6, 15, 12, 0, 0, 5000});
  LocalDateTime limit{2026, 6, 16, 12, 0, 0, 0};
  Preferences::SetString(kSetOpenTime, std::to_string(limit.SecondsSinceEpoch()));
  app.SetDeviceTime(limit);
  EXPECT_FALSE(check.CheckIt()) << "at the limit itself";
  // The last field counts ten-thousandths of a second, as 5000 above stands for half a second. One
  // unit past the limit is therefore enough to turn the answer.
  app.SetDeviceTime({2026, 6, 16, 12, 0, 0, 1});
  EXPECT_TRUE(check.CheckIt()) << "just after the limit";
  // Text that is not a number, like a missing key, gives no limit at all, so the answer is false
  // and a game can start.
  Preferences::SetString(kSetOpenTime, "soon");
  EXPECT_FALSE(check.CheckIt()) << "not a whole number";
  Preferences::DeleteKey(kSetOpenTime);
  EXPECT_FALSE(check.CheckIt()) << "absent";

  // Within the day a game starts as usual.
  Preferences::SetString(kSetOpenTime, std::to_string(limit.SecondsSinceEpoch()));
  // One second before the limit the game starts and the table, scene 2, stays loaded.
  app.SetDeviceTime({2026, 6, 16, 11, 59, 59, 0});
  StartGame();
  EXPECT_EQ(app.ActiveSceneIndex(), 2);
}

TEST_F(GameStart, TheDealerMovesOnEachHandAndThePotGrowsByOneBet) {
  StartGame(1000, 100);
  // Each row is the state after one more hand. The opener sits one seat after the dealer, and the
  // pot grows by 100 a hand whoever deals. The wallet changes when seat 1 deals: after hand five
  // it has paid 100 + 2 x 100, so gold is 700. The field transferred leaves out the opening bet
  // and reads 200, while returnTheGold includes it and reads 300.
  struct Hand {
    int order, distributor, pot, gold, transferred, returnTheGold;
  };
  // The human pays at the first following hand (seat 1 deals) and every fourth after it.
  const Hand hands[] = {{2, 1, 200, 800, 100, 200},
                        {3, 2, 300, 800, 100, 200},
                        {4, 3, 400, 800, 100, 200},
                        {1, 4, 500, 800, 100, 200},
                        {2, 1, 600, 700, 200, 300}};
  int n = 0;
  for (const Hand& h : hands) {
    ++n;
    game().StartContinueGame();
    EXPECT_EQ(game().order, h.order) << "hand " << n << " opener";
    EXPECT_EQ(game().distributor, h.distributor) << "hand " << n << " dealer";
    EXPECT_EQ(game().putAmount, h.pot) << "hand " << n;
    EXPECT_EQ(Gold(), h.gold) << "hand " << n;
    EXPECT_EQ(game().transferred, h.transferred) << "hand " << n;
    EXPECT_EQ(Preferences::GetInt(kReturnTheGold), h.returnTheGold) << "hand " << n;
    game().gameState = false;  // the seats sit still while the test looks
    RunCountUp();
    EXPECT_EQ(SeatStones(h.order), 15) << "hand " << n << ": the opener is dealt 15";
    EXPECT_EQ(game().bowlsTxt->text, std::to_string(h.pot)) << "hand " << n << " pot counter";
    // The count-up has just allowed play again, so the flag is dropped once more to keep the
    // computer seats from moving before the next hand is started.
    game().gameState = false;
  }
}

// The opening bet takes the 100 gold to 0, and the next hand's charge takes it to -100. Code that
// shows or counts the wallet must therefore accept negative amounts.
TEST_F(GameStart, AFollowingHandMayTakeTheWalletBelowZero) {
  StartGame(100, 100);
  game().StartContinueGame();
  EXPECT_EQ(Gold(), -100) << "seat 1 deals and pays with no test of the gold";
  EXPECT_EQ(game().distributor, 1);
}

TEST_F(GameStart, DealAgainKeepsPointsPotAndGoldAndRotatesTheDealer) {
  StartGame(1000, 100);
  // The seats get 20, 19, 18 and 17, all different from each other, so points that were reset or
  // swapped between seats would show. The later 21 - seat is the same series with seats counted
  // from 1.
  for (int seat = 0; seat < 4; ++seat) Preferences::SetInt(kPlayerRemainingNumber[seat], 20 - seat);
  game().WritePlayerPrefsPuan(true);
  std::vector<std::string> labels;
  for (int seat = 1; seat <= 4; ++seat) labels.push_back(ScoreLabel(seat)->text);
  // One stone goes to the doubles display so that there is something for the deal to clear. It is
  // added before the removal, because afterwards stones[0] would be a different stone.
  sm().openStoneList.Add(sm().stones[0]);
  sm().stones.RemoveAt(0);

  game().ReDistributionAgain();
  EXPECT_FALSE(game().gameState) << "a hand start stops play first";
  // Seats move on as they do for a next hand, from dealer 4 to dealer 1, but seat 1 pays nothing
  // this time: gold stays at 900 and the pot at 100.
  EXPECT_EQ(game().order, 2);
  EXPECT_EQ(game().distributor, 1);
  EXPECT_EQ(Gold(), 900);
  EXPECT_EQ(game().putAmount, 100);
  EXPECT_EQ(game().transferred, 0);
  EXPECT_EQ(Preferences::GetInt(kReturnTheGold), 100);
  EXPECT_EQ(sm().openStoneList.Count(), 0);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(Preferences::GetInt(kPlayerRemainingNumber[seat - 1]), 21 - seat) << "seat " << seat;
    EXPECT_EQ(ScoreLabel(seat)->text, labels[static_cast<std::size_t>(seat - 1)]) << "seat " << seat;
  }
  RunCountUp();
  EXPECT_TRUE(game().gameState);
  EXPECT_EQ(game().bowlsTxt->text, "100");
  EXPECT_EQ(StoneHomes(), "");

  // A dealer outside 1 to 4 gives the new game's seats.
  game().gameState = false;
  game().distributor = 0;
  game().ReDistributionAgain();
  EXPECT_EQ(game().order, 1);
  EXPECT_EQ(game().distributor, 4);
}

// The human's discard as the rack sees it: off its row, its slot free again.
void DiscardOneHumanStone() {
  // The bottom row is used first, then the top one. At least one row must hold a stone, or the
  // index below would be -1.
  StoneList& row = sm().player1istakaBottom.Count() > 0 ? sm().player1istakaBottom : sm().player1istakaTop;
  Ref<GameObject> stone = row[row.Count() - 1];
  // The slot is found by exact equality of x and y, which works while the stone still lies
  // precisely where its slot is. The lookup needs the undisturbed position, so the stone must not
  // be moved before it.
  for (StoneList* slots : {&WayPoints::wayPoints->wpTopList, &WayPoints::wayPoints->wpBottomList})
    for (auto& slot : *slots)
      if (slot->transform.position.x == stone->transform.position.x &&
          slot->transform.position.y == stone->transform.position.y)
        slot->tag = "Empty";
  // The stone leaves its row before it joins the discards, so that it is never in two lists at
  // once.
  row.Remove(stone);
  sm().player1Discarded.Add(stone);
}

// Moves every pool stone onto the discard piles and the doubles display, as a played-out hand
// leaves them; returns seat 4's top discard.
Ref<GameObject> EmptyThePool() {
  // Stones are dealt out in turn over five lists. Index 3, then 8, 13 and so on go to seat 4, so
  // its pile gets a top stone as long as the pool held at least four.
  StoneList* targets[5] = {&sm().player1Discarded, &sm().player2Discarded, &sm().player3Discarded,
                           &sm().player4Discarded, &sm().openStoneList};
  int i = 0;
  while (sm().stones.Count() > 0) {
    Ref<GameObject> stone = sm().stones[0];
    sm().stones.RemoveAt(0);
    // Position, rotation and scale are all set to values a pool stone does not have, so the refill
    // has to restore each of them to satisfy the checks that follow it.
    stone->transform.position = {5.0f, 5.0f, 0.3f};
    stone->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
    stone->transform.localScale = {0.5f, 0.5f, 0.5f};
    targets[i++ % 5]->Add(stone);
  }
  return sm().player4Discarded[sm().player4Discarded.Count() - 1];
}

TEST_F(GameStart, RefillAfterSeatFourEmptiedThePoolKeepsItsTopDiscardAndRaisesTheFirstStone) {
  StartGame();
  game().gameState = false;
  // This also frees a rack slot, which the draw at the end of the test needs as its target.
  DiscardOneHumanStone();
  int discards = 0;
  Ref<GameObject> top4 = EmptyThePool();
  for (const StoneList* l : {&sm().player1Discarded, &sm().player2Discarded, &sm().player3Discarded,
                             &sm().player4Discarded, &sm().openStoneList})
    discards += l->Count();
  // Seat 4 emptied it, discarded (which lifts the covers) and handed the token on, with play
  // still allowed behind the panel.
  sm().stonesOn->SetActive(false);
  sm().discardedP4On->SetActive(false);
  game().order = 1;
  game().gameState = true;
  panels().OpenContinueOrNewGamePnl(1);
  // A value other than the expected -15 is planted here, so the later check shows that the refill
  // really resets it.
  DragAndDrop::dragAndDrop->leftX = 3.0f;
  app.RunFor(0.3f);

  app.TapControl("reDistributionBtn");
  EXPECT_FALSE(game().gameState) << "the refill stops play until its count-up ends";
  EXPECT_EQ(game().order, 1);
  EXPECT_EQ(sm().player4Discarded.Count(), 1);
  EXPECT_EQ(sm().player4Discarded[0].Get(), top4.Get()) << "seat 4's top discard stays for the human";
  for (const StoneList* l :
       {&sm().player1Discarded, &sm().player2Discarded, &sm().player3Discarded, &sm().openStoneList})
    EXPECT_EQ(l->Count(), 0);
  // Every stone from the four piles and the display returns to the pool except seat 4's top
  // discard, hence one less than the total counted before.
  EXPECT_EQ(sm().stones.Count(), discards - 1);
  EXPECT_FLOAT_EQ(DragAndDrop::dragAndDrop->leftX, -15.0f);
  EXPECT_FLOAT_EQ(DragAndDrop::dragAndDrop->leftY, 9.0f);
  EXPECT_FLOAT_EQ(DragAndDrop::dragAndDrop->rightX, 7.0f);
  EXPECT_FLOAT_EQ(DragAndDrop::dragAndDrop->rightY, 9.0f);
  // The refilled pool is one stack: all stones share the x and y of this point and differ in
  // depth, where the first one stands out at -0.2 so that it can be picked up.
  const Vector3 spot = game().wpStones->transform.position;
  for (int i = 0; i < sm().stones.Count(); ++i) {
    const auto& t = sm().stones[i]->transform;
    EXPECT_EQ(t.position.x, spot.x) << "pool stone " << i;
    EXPECT_EQ(t.position.y, spot.y) << "pool stone " << i;
    EXPECT_EQ(t.position.z, i == 0 ? -0.2f : 0.0f) << "pool stone " << i << ": only the first is raised";
    EXPECT_EQ(t.eulerAngles.y, 180.0f) << "pool stone " << i << " face down";
    EXPECT_EQ(t.localScale.x, 1.0f) << "pool stone " << i;
  }
  EXPECT_EQ(StoneHomes(), "");
  RunCountUp();
  EXPECT_TRUE(game().gameState);
  EXPECT_EQ(game().StonesCountTxt->text, std::to_string(sm().stones.Count()));

  // The human draws the raised stone, stones[0].
  Ref<GameObject> first = sm().stones[0];
  // The rack is counted before the drag, so that acceptance shows as exactly one stone more. The
  // loop then keeps the last empty slot of the bottom row.
  int rack = HumanRack();
  Ref<GameObject> freeSlot;
  for (const auto& slot : WayPoints::wayPoints->wpBottomList)
    if (slot->tag == "Empty") freeSlot = slot;
  ASSERT_TRUE(freeSlot);
  // Drag works in screen points, so both world positions are converted first.
  app.Drag(app.ScreenPointOf(first->transform.position), app.ScreenPointOf(freeSlot->transform.position));
  app.StepFrames(30);
  EXPECT_EQ(HumanRack(), rack + 1) << "the draw was accepted";
  EXPECT_TRUE(InHumanRack(first)) << "the human drew stones[0]";
  EXPECT_EQ(StoneHomes(), "");
}

TEST_F(GameStart, RefillForAComputerSeatEmptiesAllFourPilesAndRaisesNothing) {
  StartGame();
  game().gameState = false;
  EmptyThePool();
  int discards = 0;
  for (const StoneList* l : {&sm().player1Discarded, &sm().player2Discarded, &sm().player3Discarded,
                             &sm().player4Discarded, &sm().openStoneList})
    discards += l->Count();
  // The order no longer says whose turn it is, so the seat can be recovered from the 3 passed to
  // the panel, and the refill must put it back into order.
  game().order = 0;  // seat 3 found the pool empty and stopped play
  panels().OpenContinueOrNewGamePnl(3);
  app.RunFor(0.3f);
  app.TapControl("reDistributionBtn");
  EXPECT_EQ(game().order, 3) << "the seat that found the pool empty plays on";
  // No discard is held back for a computer seat, so the pool regains the full total, without the
  // minus one of the human's refill.
  EXPECT_EQ(sm().stones.Count(), discards);
  EXPECT_EQ(sm().player4Discarded.Count(), 0);
  for (int i = 0; i < sm().stones.Count(); ++i) EXPECT_EQ(sm().stones[i]->transform.position.z, 0.0f) << i;
  EXPECT_EQ(StoneHomes(), "");
}

// Standings by seat: seats 2 and 3 level at the top, the second takes the yellow plate and the
// black label, even when the two share one name.
TEST_F(GameStart, ScoreBoardColoursFollowTheStandingsBySeat) {
  StartGame();
  game().gameState = false;
  for (const bool sameName : {false, true}) {
    if (sameName) {
      Preferences::SetString(kP2Name, "Deniz");
      Preferences::SetString(kP3Name, "Deniz");
    }
    // Sorted by points this gives seats 2, 3, 1, 4. The tie at 15 goes to the lower seat. With
    // both names equal, a lookup by name could not tell seats 2 and 3 apart, so the same result is
    // demanded in both passes.
    const int points[4] = {10, 15, 15, 5};
    for (int seat = 0; seat < 4; ++seat) Preferences::SetInt(kPlayerRemainingNumber[seat], points[seat]);
    game().WritePlayerPrefsPuan(true);
    const char* c = sameName ? "same names" : "own names";
    EXPECT_TRUE(Same(Plate(2), kFirst)) << c << ": seat 2 before seat 3";
    EXPECT_TRUE(Same(Plate(3), kSecond)) << c;
    EXPECT_TRUE(Same(Plate(1), kThird)) << c;
    EXPECT_TRUE(Same(Plate(4), kFourth)) << c;
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_TRUE(Same(ScoreLabel(seat)->color, seat == 3 ? Color::Black() : Color::White())) << c << " seat " << seat;
      EXPECT_EQ(ScoreLabel(seat)->text, std::to_string(points[seat - 1])) << c << " seat " << seat;
    }
  }
  // With false the stored 10, 15, 15 and 5 are ignored: every label shows the starting points, and
  // plates and label colours go back to those of a new game.
  game().WritePlayerPrefsPuan(false);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_TRUE(Same(Plate(seat), kFirst)) << "starting points, seat " << seat;
    EXPECT_TRUE(Same(ScoreLabel(seat)->color, Color::White())) << "seat " << seat;
    EXPECT_EQ(ScoreLabel(seat)->text, std::to_string(Preferences::GetInt(kNumberOfStarts)));
  }
}

TEST_F(GameStart, AvatarsFollowTheStoredNumbersAndOneOutsideTheListShowsTheFirst) {
  auto& bc = *ButtonControl::buttonControl;
  // Picture 13 is used below, so at least 14 are needed. The animation list must be no shorter
  // than the picture list, as one number indexes both.
  ASSERT_GE(bc.spLst.Count(), 14);
  ASSERT_GE(bc.animLst.Count(), bc.spLst.Count());
  for (int i = 0; i < bc.spLst.Count(); ++i)
    EXPECT_EQ(NumberText::ParseInt32(bc.spLst[i]->name), i) << "picture " << i << " is named by its number";
  // Seat 2 gets the first number past the end and seat 3 one below the start; both must fall back
  // to entry 0. Seats 1 and 4 hold valid numbers and keep them.
  const int stored[4] = {5, bc.spLst.Count(), -1, 13};
  const int shown[4] = {5, 0, 0, 13};
  for (int seat = 0; seat < 4; ++seat) Preferences::SetInt(kPlayerAvatar[seat], stored[seat]);
  Preferences::SetString(kName, "Ayla");
  game().SetAvatar();
  for (int seat = 1; seat <= 4; ++seat) {
    int k = shown[seat - 1];
    EXPECT_EQ(Avatar(seat)->GetComponent<SpriteRenderer>()->sprite.Get(), bc.spLst[k].Get()) << "seat " << seat;
    EXPECT_EQ(Avatar(seat)->GetComponent<Animator>()->Controller().Get(), bc.animLst[k].Get()) << "seat " << seat;
  }
  EXPECT_EQ(NameLabel(1)->text, "Ayla");
}

TEST_F(GameStart, ASeatWithoutAStoredNameShowsItsFallback) {
  // The names are removed before the game starts, because the labels are read after that start
  // with no further refresh. Seat 2 keeps a stored name as the contrast.
  Preferences::DeleteKey(kP3Name);
  Preferences::DeleteKey(kName);
  Preferences::SetString(kP2Name, "Mert");
  StartGame();
  EXPECT_EQ(NameLabel(1)->text, "Oyuncu 1");
  EXPECT_EQ(NameLabel(2)->text, "Mert");
  EXPECT_EQ(NameLabel(3)->text, "Oyuncu 3");
}

// Every hand start clears the play flag first; a count-up whose hand was left allows no play.
TEST_F(GameStart, HandStartsStopPlayAndAnAbandonedCountUpAllowsNone) {
  StartGame();
  EXPECT_TRUE(game().gameState);
  game().StartContinueGame();
  EXPECT_FALSE(game().gameState) << "next hand";
  RunCountUp();
  EXPECT_TRUE(game().gameState);
  game().ReDistributionAgain();
  EXPECT_FALSE(game().gameState) << "deal-again";

  // The menu leaves the hand for the bet panel while its count-up runs.
  app.RunFor(0.5f);
  // The hand is left 0.5 s into its 1 s count-up. Running 1 s more passes the moment when play
  // would have been allowed, so a flag still false shows that the old count-up had no effect.
  game().OpenStartPnl();
  app.RunFor(1.0f);
  EXPECT_FALSE(game().gameState) << "the abandoned count-up ended without allowing play";
  EXPECT_TRUE(BetPanelShowing());
}

// A new game in the middle of another starts afresh: the earlier stake is not given back.
TEST_F(GameStart, ANewGameInTheMiddleOfAnotherForfeitsItsStake) {
  StartGame(1000, 100);
  game().StartContinueGame();  // seat 1 deals: the human pays again
  EXPECT_EQ(Gold(), 800);
  EXPECT_EQ(Preferences::GetInt(kReturnTheGold), 200);
  game().OpenStartPnl();
  app.RunFor(0.3f);
  ChooseStake(100);
  TapPlay();
  // Three bets have now been paid, 1000 - 3 x 100 = 700. The recorded stake drops from 200 to 100
  // because it covers the new game alone.
  EXPECT_EQ(Gold(), 700);
  EXPECT_EQ(Preferences::GetInt(kReturnTheGold), 100);
  EXPECT_EQ(game().putAmount, 100);
  EXPECT_EQ(game().transferred, 0);
  EXPECT_EQ(game().order, 1);
  EXPECT_EQ(game().distributor, 4);
  RunCountUp();
  EXPECT_EQ(game().bowlsTxt->text, "100") << "the pot counter starts again from 0";
}

// Nothing is tapped or started first, so these are the values the table is created with. Order and
// dealer at 0 are what other tests take as the sign that no game has begun.
TEST_F(GameStart, TheBadgesAreHiddenAtCreation) {
  EXPECT_FALSE(game().startNewGameNumberBg->activeSelf());
  EXPECT_FALSE(game().reDistributionAgainNumberBg->activeSelf());
  EXPECT_TRUE(BetPanelShowing()) << "the bet panel is up at creation";
  EXPECT_EQ(game().order, 0);
  EXPECT_EQ(game().distributor, 0);
}

}  // namespace
