/*
 * Lays named stones on the player's two rack rows, presses the serial or pairs re-sort or starts
 * the overlap repair, runs frames and compares each row with a picture string. In that string each
 * slot is one word: "." for no stone, "+" between stones that share a slot, and no mark for the
 * second copy. Stone lists, stone positions and slot tags must agree, so the helpers set all three
 * together and most layouts end with a check of tags against stones. Timing matters too: the tests
 * step short frames to act while moves, the repair's delay or the press guard are still running.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RackFixture.h"
#include "RandomScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessApp.h"
#include "play/StartTheGame.h"
#include "tiles/ReOrderButton.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

namespace {

class ReSort : public RackFixture {
 protected:
  ReSort() : RackFixture(23) {
    WayPoints::wayPoints->ResetWayPoints();
    sm().topRowLeft = sm().bottomRowLeft = -7.0f;
    StartTheGame::startTheGame->distributor = 4;
  }

  static ReOrderButton& button() { return *ReOrderButton::reOrderButton; }

  using RackFixture::Stone;
  // Colour letter R, Y, B or K, the number, and "'" for the second copy; "OK" is an okey.
  Ref<GameObject> Stone(const std::string& code) {
    // An okey is the blue 13 of that copy with its tag changed, so "OK" and "B13" name the same
    // object and cannot both lie in one hand.
    if (code == "OK" || code == "OK'") {
      auto okey = Stone(code == "OK" ? "B13" : "B13'");
      okey->tag = "Ok";
      return okey;
    }
    bool second = code.back() == '\'';
    // stoi stops at the first character that is no digit, so "R5'" gives 5 and the copy mark needs
    // no stripping.
    int number = std::stoi(code.substr(1));
    const char* colour = code[0] == 'R' ? "Red" : code[0] == 'Y' ? "Yellow" : code[0] == 'B' ? "Blue" : "Black";
    return Stone(colour, number, second ? 2 : 1);
  }

  // Lays stones on a row from its first slot on, as a player would have left them.
  void Lay(bool top, const std::vector<std::string>& codes, int firstSlot = 0) {
    // Fills slots without gaps and adds the stones to the row list in the same order, so list
    // order equals slot order. Seven codes from slot 3 take slots 3 to 9; a row has 15 slots, so
    // firstSlot plus the number of codes must not pass 15.
    StoneList& slots = top ? wp().wpTopList : wp().wpBottomList;
    StoneList& row = top ? sm().player1istakaTop : sm().player1istakaBottom;
    int slot = firstSlot;
    for (const auto& code : codes) {
      auto stone = Stone(code);
      stone->transform.position = slots[slot]->transform.position;
      slots[slot]->tag = "Full";
      row.Add(stone);
      ++slot;
    }
  }

  // Lists and slot tags are cleared together: a slot still tagged "Full" without its stone would
  // count as taken in the next layout.
  void ClearRack() {
    sm().player1istakaTop.Clear();
    sm().player1istakaBottom.Clear();
    wp().ResetWayPoints();
  }
};

const char* const kEmptyRow = ". . . . . . . . . . . . . . .";

// The fourteen stones form six groups: the okey, R3 R4 R5, the three sevens, R9 R11, K12 K13, and
// the leftovers B1 Y7 Y11. One empty slot parts neighbouring groups in a row.
TEST_F(ReSort, SerialResortLaysTheSixGroupHandOutAgainFromWhereItLies) {
  Lay(true, {"K13", "Y7", "R9", "OK", "B1", "R4", "Y11"}, 3);
  Lay(false, {"R11", "R3", "K12", "B7", "Y7'", "K7", "R5"}, 1);
  std::vector<Vector3> before;
  // Positions are copied before the press, and no frame runs until they are compared, so any jump
  // made by the press itself would show.
  for (const auto& s : sm().player1istakaTop) before.push_back(s->transform.position);

  button().ReOrderSerial();
  // No fly-in from the dealer: every stone starts its move where it lay.
  EXPECT_EQ(Stone("K13")->transform.position, before[0]);
  EXPECT_EQ(Stone("Y11")->transform.position, before[6]);
  EXPECT_TRUE(sm().player1istaka.Empty());
  EXPECT_EQ(sm().goEmptyCnt, 6);

  app.RunFor(0.7f);
  EXPECT_EQ(Row(true), "OK . R3 R4 R5 . Y7 B7 K7 . . . . . .");
  EXPECT_EQ(Row(false), "R9 R11 . K12 K13 . B1 Y7 Y11 . . . . . .");
  ExpectTagsMatchStones();
}

// A drop's repair still due when a re-sort starts finds the stones at the start of their moves,
// where stones of the two rows share an x; the moves must still end with tags that match.
TEST_F(ReSort, RepairDueDuringASerialResortLeavesNoSlotFullWithoutAStone) {
  Lay(true, {"K13", "Y7", "R9", "OK", "B1", "R4", "Y11"}, 3);
  Lay(false, {"R11", "R3", "K12", "B7", "Y7'", "K7", "R5"}, 1);
  // The repair acts 0.2 s after its start. The press comes at 0.15 s, so the repair falls due one
  // 0.05 s frame later, while the stones are still moving.
  button().StartCoroutine(button().ReOrder());
  app.RunFor(0.15f, 0.05f);
  button().ReOrderSerial();
  app.RunFor(0.7f, 0.05f);
  EXPECT_EQ(Row(true), "OK . R3 R4 R5 . Y7 B7 K7 . . . . . .");
  EXPECT_EQ(Row(false), "R9 R11 . K12 K13 . B1 Y7 Y11 . . . . . .");
  ExpectTagsMatchStones();
}

// Same timing as the serial case, but through the pairs layout, which places its stones by its own
// rules.
TEST_F(ReSort, RepairDueDuringAPairsResortLeavesNoSlotFullWithoutAStone) {
  Lay(true, {"OK", "R5", "B3", "R5'", "K9"});
  Lay(false, {"B3'", "Y1"});
  button().StartCoroutine(button().ReOrder());
  app.RunFor(0.15f, 0.05f);
  button().ReorderTwin();
  app.RunFor(0.7f, 0.05f);
  EXPECT_EQ(Row(true), "OK . R5 R5 . B3 B3 . . . . . . . .");
  EXPECT_EQ(Row(false), "K9 Y1 . . . . . . . . . . . . .");
  ExpectTagsMatchStones();
}

// A rack before and after a pairs re-sort: stone codes for the two rows going in, Row strings
// coming out.
struct PairsCase {
  const char* name;
  std::vector<std::string> top;
  std::vector<std::string> bottom;
  const char* topAfter;
  const char* bottomAfter;
};

TEST_F(ReSort, PairsResortLaysPairsSlotBySlot) {
  // The rack is read top row first, then bottom. An okey goes to the front only while at most one
  // plain stone has come before it; later ones are singles. A pair costs three slots with its
  // blank and needs five free ones on top: after an okey and three pairs 15 - 2 - 9 = 4 are left,
  // so the fourth pair goes below, while without the okey 15 - 9 = 6 still admit it.
  const PairsCase cases[] = {
      {"okey first, then the pairs, the singles below",
       {"OK", "R5", "B3", "R5'", "K9"},
       {"B3'", "Y1"},
       "OK . R5 R5 . B3 B3 . . . . . . . .",
       "K9 Y1 . . . . . . . . . . . . ."},
      {"both okeys at the front take the first two top slots",
       {"OK", "OK'", "R1", "Y2", "R1'"},
       {"Y2'"},
       "OK OK . R1 R1 . Y2 Y2 . . . . . . .",
       kEmptyRow},
      {"an okey behind two other stones is a single",
       {"R5", "B3", "OK", "R5'"},
       {"B3'"},
       "R5 R5 . B3 B3 . . . . . . . . . .",
       "OK . . . . . . . . . . . . . ."},
      {"fourteen singles all go to the bottom row in rack order",
       {"R1", "R3", "R5", "R7", "R9", "R11", "R13"},
       {"Y2", "Y4", "Y6", "Y8", "Y10", "Y12", "K1"},
       kEmptyRow,
       "R1 R3 R5 R7 R9 R11 R13 Y2 Y4 Y6 Y8 Y10 Y12 K1 ."},
      {"okeys between the first and the second plain stone are taken too",
       {"R5", "OK", "OK'", "R5'"},
       {},
       "OK OK . R5 R5 . . . . . . . . . .",
       kEmptyRow},
      {"an okey after the second plain stone stays behind as a single",
       {"R5", "OK", "B3", "OK'"},
       {},
       "OK . . . . . . . . . . . . . .",
       "R5 B3 OK . . . . . . . . . . . ."},
      {"an okey and seven pairs: four free top slots send the fourth pair below",
       {"OK", "R1", "R2", "R3", "R4", "R5", "R6", "R7"},
       {"R1'", "R2'", "R3'", "R4'", "R5'", "R6'", "R7'"},
       "OK . R1 R1 . R2 R2 . R3 R3 . . . . .",
       "R4 R4 . R5 R5 . R6 R6 . R7 R7 . . . ."},
      {"seven pairs: the top takes pairs while five free slots are left",
       {"R1", "R2", "R3", "R4", "R5", "R6", "R7"},
       {"R1'", "R2'", "R3'", "R4'", "R5'", "R6'", "R7'"},
       "R1 R1 . R2 R2 . R3 R3 . R4 R4 . . . .",
       "R5 R5 . R6 R6 . R7 R7 . . . . . . ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRack();
    // Both rows start away from slot 0, so a layout that moved nothing would not match.
    Lay(true, c.top, 2);
    Lay(false, c.bottom, 4);
    button().ReorderTwin();
    // Longer than the slowest move and the press guard, both 0.5 s, so the stones have landed and
    // the next case's press is accepted.
    app.RunFor(0.7f);
    EXPECT_EQ(Row(true), c.topAfter);
    EXPECT_EQ(Row(false), c.bottomAfter);
    ExpectTagsMatchStones();
  }
}

TEST_F(ReSort, PairsLayoutDrawsOneDurationPerStoneFromATenthToHalfASecond) {
  Lay(true, {"R5", "R5'"}, 6);
  // Clears whatever was scripted or recorded before, so the list below holds this press's draws
  // alone.
  Random::InitState(1);
  // The first stone laid, R5, gets the shortest duration and R5' the longest.
  Random::Script({0.1f, 0.5f});
  Random::Record();
  button().ReorderTwin();
  EXPECT_EQ(Random::Draws(), (std::vector<Random::Draw>{Random::Draw::OfFloat(0.1f, 0.5f, 0.1f),
                                                        Random::Draw::OfFloat(0.1f, 0.5f, 0.5f)}));
  // The script is used up, and a further draw would throw; back on the seeded generator, the
  // frames below may draw freely.
  Random::InitState(1);
  app.RunFor(0.45f, 0.05f);
  // R5' takes 0.5 s to reach slot 1, so it is still on its way at 0.45 s and there at 0.55 s.
  EXPECT_FALSE(At(Stone("R5'"), wp().wpTopList[1]));
  app.RunFor(0.1f, 0.05f);
  EXPECT_TRUE(At(Stone("R5'"), wp().wpTopList[1]));
}

TEST_F(ReSort, PairsResortTurnsNoStone) {
  Lay(true, {"OK", "R5", "R5'"});
  // The pair gets two different angles, so a layout that turned its stones to either one would be
  // caught. The okey keeps the angle it already had.
  Stone("R5")->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
  Stone("R5'")->transform.eulerAngles = {0.0f, 180.0f, 0.0f};
  button().ReorderTwin();
  app.RunFor(0.7f);
  EXPECT_EQ(Stone("OK")->transform.eulerAngles.y, 180.0f);
  EXPECT_EQ(Stone("R5'")->transform.eulerAngles.y, 180.0f);
  EXPECT_EQ(Stone("R5")->transform.eulerAngles.y, 0.0f);
}

TEST_F(ReSort, SecondPressWithinHalfASecondIsIgnored) {
  // Runs and pairs lay this rack out differently, so each press shows.
  Lay(true, {"R1", "R2", "R3", "K8", "K8'"});
  const std::string serialTop = "R1 R2 R3 . K8 K8 . . . . . . . . .";
  const std::string pairsTop = "K8 K8 . . . . . . . . . . . . .";

  // Both buttons share one guard: this serial press also blocks the pairs press at 0.3 s.
  button().ReOrderSerial();
  app.RunFor(0.3f, 0.05f);
  button().ReorderTwin();
  button().ReOrderSerial();
  app.RunFor(0.15f, 0.05f);
  EXPECT_EQ(Row(true), serialTop) << "presses at 0.3 s change nothing";

  // Now 0.55 s after the first press but only 0.25 s after the ignored ones. The press below works
  // only because an ignored press does not start the guard anew.
  app.RunFor(0.1f, 0.05f);
  button().ReorderTwin();
  app.RunFor(0.7f);
  EXPECT_EQ(Row(true), pairsTop) << "a press after 0.5 s works";
  EXPECT_EQ(Row(false), "R1 R2 R3 . . . . . . . . . . . .");
}

TEST_F(ReSort, GuardReleasesAtHalfASecond) {
  constexpr float kTick = 0.0625f;  // exact in binary, so eight frames make 0.5 s
  struct Case {
    int frames;
    bool works;
  };
  // Seven frames make 0.4375 s and the press is refused; eight make exactly 0.5 s and it is
  // accepted, so the limit itself is already free.
  for (const Case& c : {Case{7, false}, Case{8, true}}) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames after the first press");
    ClearRack();
    // Outlasts any guard from the case before, so the serial press below is the one that arms it.
    app.RunFor(0.6f);
    Lay(true, {"R1", "R2", "R3", "K8", "K8'"});
    button().ReOrderSerial();
    app.StepFrames(c.frames, kTick);
    button().ReorderTwin();
    app.RunFor(0.7f);
    EXPECT_EQ(Row(true), c.works ? "K8 K8 . . . . . . . . . . . . ." : "R1 R2 R3 . K8 K8 . . . . . . . . .");
  }
}

TEST_F(ReSort, PressOnAnEmptyRackOnlyArmsTheGuard) {
  // There is nothing to lay out, so no group is counted, yet the half second starts here.
  button().ReOrderSerial();
  EXPECT_EQ(sm().goEmptyCnt, 0);
  Lay(true, {"R1", "R1'"}, 5);
  // Pressed at 0 s, inside the guard. Had it worked, the pair would have left slots 5 and 6 for 0
  // and 1.
  button().ReorderTwin();
  app.RunFor(0.3f, 0.05f);
  EXPECT_EQ(Row(true), ". . . . . R1 R1 . . . . . . . .") << "guarded";
  app.RunFor(0.25f, 0.05f);
  button().ReorderTwin();
  app.RunFor(0.7f);
  EXPECT_EQ(Row(true), "R1 R1 . . . . . . . . . . . . .");
}

// Puts stones on chosen slots without asking whether they are taken, so several can share one, and
// starts the repair coroutine directly, past the press guard.
class OverlapRepair : public ReSort {
 protected:
  void Drop(bool top, const std::string& code, int slot) {
    StoneList& slots = top ? wp().wpTopList : wp().wpBottomList;
    auto stone = Stone(code);
    stone->transform.position = slots[slot]->transform.position;
    slots[slot]->tag = "Full";
    (top ? sm().player1istakaTop : sm().player1istakaBottom).Add(stone);
  }
  void StartRepair() { button().StartCoroutine(button().ReOrder()); }
};

TEST_F(OverlapRepair, FirstOfTwoStonesOnOneSlotMovesToTheFirstFreeSlotAfterAFifthOfASecond) {
  Drop(true, "Y4", 0);
  Drop(true, "R1", 5);
  Drop(true, "R2", 5);
  StartRepair();
  app.RunFor(0.15f, 0.05f);
  EXPECT_EQ(Row(true), "Y4 . . . . R1+R2 . . . . . . . . .") << "not before 0.2 s";
  // The fourth frame reaches 0.2 s. R1 comes before R2 in the list, so R1 gives way and takes slot
  // 1, the lowest one free beside Y4. R2 keeps slot 5, which must therefore stay "Full".
  app.Step(0.05f);
  EXPECT_EQ(Row(true), "Y4 R1 . . . R2 . . . . . . . . .");
  ExpectTagsMatchStones();
  EXPECT_EQ(sm().player1istakaTop.Count(), 3);
}

TEST_F(OverlapRepair, BottomRowStonesLookInTheirOwnRowFirst) {
  // With three stones on slot 2, K9 goes to slot 0 and K10 to slot 1, each taking a different free
  // slot, while K11 stays. The top row is empty but not used.
  Drop(false, "K9", 2);
  Drop(false, "K10", 2);
  Drop(false, "K11", 2);
  StartRepair();
  app.RunFor(0.2f, 0.05f);
  EXPECT_EQ(Row(false), "K9 K10 K11 . . . . . . . . . . . .") << "all but the last in list order move";
  EXPECT_EQ(Row(true), kEmptyRow);
  ExpectTagsMatchStones();
}

TEST_F(OverlapRepair, StoneMovedToTheOtherRowJoinsThatRowsList) {
  // The search goes by tags, not by stones: a top row tagged full without stones sends R1 below.
  // The tags no longer match the stones on purpose, so the usual check is left out.
  for (auto& slot : wp().wpTopList) slot->tag = "Full";
  Drop(true, "R1", 3);
  Drop(true, "R2", 3);
  StartRepair();
  app.RunFor(0.2f, 0.05f);

  EXPECT_FALSE(sm().player1istakaTop.Contains(Stone("R1")));
  EXPECT_TRUE(sm().player1istakaBottom.Contains(Stone("R1")));
  EXPECT_EQ(Row(false), "R1 . . . . . . . . . . . . . .");
  EXPECT_EQ(wp().wpBottomList[0]->tag, "Full");
  EXPECT_EQ(Row(true), ". . . R2 . . . . . . . . . . .");
}

TEST_F(OverlapRepair, NoFreeSlotLeavesTheStones) {
  // With no slot free in either row the repair has to end and leave both stones where they are.
  for (auto* row : {&wp().wpTopList, &wp().wpBottomList})
    for (auto& slot : *row) slot->tag = "Full";
  Drop(true, "R1", 3);
  Drop(true, "R2", 3);
  StartRepair();
  app.RunFor(0.2f, 0.05f);
  EXPECT_EQ(Row(true), ". . . R1+R2 . . . . . . . . . . .");
}

}  // namespace
