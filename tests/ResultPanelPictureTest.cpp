/*
 * Checks the pictures the finish panel shows of the winning hand and of the finishing stone. Each
 * test builds a hand from the real stones, opens the panel with a seat number and the finishing
 * stone, and compares every picture slot with the panel's own sprite lists. Seat 1 is pictured
 * from its rack, slot by slot; the other seats are pictured from the four readyPer lists, meld by
 * meld. The fixture first takes the dealt hands apart, so only what a test lays down can appear.
 */
#include <string>
#include <vector>

#include "ComputerSeatFixture.h"
#include "platform/ui/Image.h"
#include "play/FinishTheGame.h"

namespace {

using ResultPanelPictureTest = ComputerSeatFixture;

FinishTheGame& ft() { return *FinishTheGame::finishTheGame; }

Ref<Sprite> PictureOn(const Ref<GameObject>& slot) { return slot->GetComponent<Image>()->sprite; }

// Numbers count from 1 and the lists from 0. Any copy but 1 means the second.
Ref<GameObject> StoneOf(const std::string& colour, int number, int copy = 1) {
  auto masters = Masters(colour);
  return (copy == 1 ? *masters.first : *masters.second)[number - 1];
}

const List<Ref<Sprite>>& Faces(const std::string& colour) {
  if (colour == "Red") return ft().RedStones;
  if (colour == "Yellow") return ft().YellowStones;
  if (colour == "Blue") return ft().BlueStones;
  return ft().BlackStones;
}

// What a picture slot should show: nothing (hidden), a face, or the fake okey.
struct Shown {
  bool active;
  const char* colour;  // nullptr: no face expected
  int number;          // 0 with a colour: the fake-okey picture
};

// Slots past the end of the expected list must be hidden, so a short list also proves that nothing
// more is shown. The loop follows the row's own length; expect no more entries than the row has.
// For a hidden slot the tag is not looked at, so tests of blanks check it themselves.
void ExpectRow(const List<Ref<GameObject>>& row, const std::vector<Shown>& expected, const char* rowName) {
  for (int i = 0; i < row.Count(); ++i) {
    const Shown want = i < static_cast<int>(expected.size()) ? expected[i] : Shown{false, nullptr, 0};
    SCOPED_TRACE(std::string(rowName) + " picture slot " + std::to_string(i));
    EXPECT_EQ(row[i]->activeSelf(), want.active);
    if (!want.active) continue;
    EXPECT_EQ(row[i]->tag, "Full");
    if (want.colour == nullptr) continue;
    if (want.number == 0) {
      EXPECT_EQ(PictureOn(row[i]), ft().FakeokStones[0]) << "the fake-okey picture";
    } else {
      EXPECT_EQ(PictureOn(row[i]), Faces(want.colour)[want.number - 1]) << want.colour << " " << want.number;
    }
  }
}

class ResultPanel : public ResultPanelPictureTest {
 protected:
  void SetUp() override {
    Deal(4);
    // MoveTo takes the stone out of its old list, so the first element is a new one each time and
    // the loop ends.
    for (StoneList* row : {&sm().player1istakaTop, &sm().player1istakaBottom})
      while (!row->Empty()) MoveTo((*row)[0], sm().stones);
    for (StoneList* per : {&sm().readyPer1, &sm().readyPer2, &sm().readyPer3, &sm().readyPer4})
      while (!per->Empty()) MoveTo((*per)[0], sm().stones);
    // The deal left its own tags on the slots; a stale "Full" would stand for a stone no longer
    // there.
    for (StoneList* slots : {&WayPoints::wayPoints->wpTopList, &WayPoints::wayPoints->wpBottomList})
      for (auto& slot : *slots) slot->tag = "Empty";
    // Plain colours for every stone, whatever the dealt hand made its okeys.
    for (const CopyList& c : CopyLists())
      for (auto& stone : *c.master) stone->tag = c.colour;
    // Red 13 shows: the okey is red 1.
    Ref<GameObject> indicator = StoneOf("Red", 13, 2);
    // The indicator lies on the table and belongs to no list; left in one, it could be in two
    // places.
    for (StoneList* lst : AllLists()) lst->Remove(indicator);
    sm().indicatorStone = indicator;
  }

  // A stone laid on slot i of a rack row, with the slot's tag.
  static void Lay(Ref<GameObject> stone, bool top, int i) {
    // The list tells the row and x tells the slot, so the other coordinates are left alone. The
    // tag must be set too, since a stone on a slot tagged "Empty" is not pictured.
    StoneList& slots = top ? WayPoints::wayPoints->wpTopList : WayPoints::wayPoints->wpBottomList;
    MoveTo(stone, top ? sm().player1istakaTop : sm().player1istakaBottom);
    stone->transform.position.x = slots[i]->transform.position.x;
    slots[i]->tag = "Full";
  }
};

TEST_F(ResultPanel, TheHumansRackShowsSlotBySlotWithGapsOkeyAndFakeOkey) {
  Lay(StoneOf("Blue", 4), true, 0);
  Lay(StoneOf("Blue", 5), true, 1);
  Lay(StoneOf("Blue", 6), true, 2);
  Lay(StoneOf("Blue", 7), true, 3);
  Lay(StoneOf("Yellow", 9), true, 5);
  Lay(StoneOf("Black", 9), true, 6);
  Lay(StoneOf("Blue", 9), true, 7);
  Ref<GameObject> okey = StoneOf("Red", 1, 1);
  // The tag decides the picture, not the face: this red 1 tagged "Ok" shows as red 1, while its
  // twin, still tagged "Red", shows as the fake okey.
  okey->tag = "Ok";
  Lay(okey, false, 0);
  Lay(StoneOf("Red", 1, 2), false, 1);  // a plain red 1: the okey's face without its tag
  Lay(StoneOf("Yellow", 13), false, 2);
  // Two stones on one slot, and a stone under a slot tagged "Empty": neither is pictured.
  Lay(StoneOf("Black", 2), false, 4);
  Lay(StoneOf("Black", 3), false, 4);
  Lay(StoneOf("Black", 5), false, 6);
  // Lay has just tagged this slot "Full", so the tag is changed back afterwards.
  WayPoints::wayPoints->wpBottomList[6]->tag = "Empty";

  Ref<GameObject> finishing = StoneOf("Black", 11);
  panels().OpenFinisPnl(1, finishing);

  ExpectRow(ft().wpLstTop2D,
            {{true, "Blue", 4},
             {true, "Blue", 5},
             {true, "Blue", 6},
             {true, "Blue", 7},
             {false, nullptr, 0},
             {true, "Yellow", 9},
             {true, "Black", 9},
             {true, "Blue", 9}},
            "top");
  ExpectRow(ft().wpLstBottom2D, {{true, "Red", 1}, {true, "Red", 0}, {true, "Yellow", 13}}, "bottom");
  EXPECT_TRUE(ft().goIndicator->activeSelf());
  EXPECT_EQ(PictureOn(ft().goIndicator), ft().BlackStones[10]) << "the finishing stone";
}

TEST_F(ResultPanel, AComputerSeatsMeldsAreLaidIntoRowsWithABlankAfterEach) {
  while (ft().wpLstTop2D.Count() > 13) ft().wpLstTop2D.RemoveAt(13);
  // The readyPer lists are four melds of one hand, whatever the seat. A meld goes on top while its
  // size plus 5 is less than the top slots left. Of 13, meld 1 leaves 9 with its blank; meld 2
  // gives 4 + 5 = 9, not less, and goes below; meld 3 gives 8 and goes on top; meld 4 goes below.
  for (int n = 2; n <= 4; ++n) MoveTo(StoneOf("Red", n), sm().readyPer1);
  for (int n = 5; n <= 8; ++n) MoveTo(StoneOf("Blue", n), sm().readyPer2);
  // Second copies, because the run below needs the first black 10, and moving that one again would
  // take it out of this meld.
  for (const char* c : {"Red", "Yellow", "Black"}) MoveTo(StoneOf(c, 10, 2), sm().readyPer3);
  for (int n = 10; n <= 13; ++n) MoveTo(StoneOf("Black", n), sm().readyPer4);
  Ref<GameObject> finishing = StoneOf("Yellow", 2);
  panels().OpenFinisPnl(3, finishing);

  ExpectRow(ft().wpLstTop2D,
            {{true, "Red", 2},
             {true, "Red", 3},
             {true, "Red", 4},
             {false, nullptr, 0},
             {true, "Red", 10},
             {true, "Yellow", 10},
             {true, "Black", 10}},
            "top");
  ExpectRow(ft().wpLstBottom2D,
            {{true, "Blue", 5},
             {true, "Blue", 6},
             {true, "Blue", 7},
             {true, "Blue", 8},
             {false, nullptr, 0},
             {true, "Black", 10},
             {true, "Black", 11},
             {true, "Black", 12},
             {true, "Black", 13}},
            "bottom");
  // A blank is hidden like an unused slot and differs only by its tag. Slot 3 follows meld 1 and
  // slot 7 follows meld 3; slot 8 was never reached and stays "Empty".
  for (int blank : {3, 7}) EXPECT_EQ(ft().wpLstTop2D[blank]->tag, "Full") << "top blank " << blank << " is used up";
  for (int blank : {4, 9})
    EXPECT_EQ(ft().wpLstBottom2D[blank]->tag, "Full") << "bottom blank " << blank << " is used up";
  EXPECT_EQ(ft().wpLstTop2D[8]->tag, "Empty");
  EXPECT_EQ(PictureOn(ft().goIndicator), ft().YellowStones[1]);
}

TEST_F(ResultPanel, AMeldOfOneStoneIsNotShownAndLeavesNoBlank) {
  // A lone stone is skipped entirely: the yellow run starts at slot 0, its blank is slot 3, and
  // slot 4 is untouched.
  MoveTo(StoneOf("Red", 4), sm().readyPer1);
  for (int n = 1; n <= 3; ++n) MoveTo(StoneOf("Yellow", n), sm().readyPer2);
  panels().OpenFinisPnl(2, StoneOf("Blue", 2));
  ExpectRow(ft().wpLstTop2D, {{true, "Yellow", 1}, {true, "Yellow", 2}, {true, "Yellow", 3}}, "top");
  EXPECT_EQ(ft().wpLstTop2D[3]->tag, "Full") << "the blank after the meld shown";
  EXPECT_EQ(ft().wpLstTop2D[4]->tag, "Empty") << "no blank for the meld not shown";
}

// The lookups stay inside the panel's lists.
TEST_F(ResultPanel, APictureRowShorterThanTheRackShowsTheSlotsItHas) {
  while (ft().wpLstTop2D.Count() > 3) ft().wpLstTop2D.RemoveAt(3);
  // Red 2 to 7 lie on slots 0 to 5, but only three pictures exist, so 5, 6 and 7 are dropped.
  // Starting at 2 keeps out red 1, which would show as the fake okey.
  for (int i = 0; i < 6; ++i) Lay(StoneOf("Red", i + 2), true, i);
  Lay(StoneOf("Blue", 12), false, 0);
  panels().OpenFinisPnl(1, StoneOf("Blue", 1));
  ExpectRow(ft().wpLstTop2D, {{true, "Red", 2}, {true, "Red", 3}, {true, "Red", 4}}, "top");
  ExpectRow(ft().wpLstBottom2D, {{true, "Blue", 12}}, "bottom, after the short top row");
  EXPECT_TRUE(ft().goIndicator->activeSelf()) << "the finishing stone after both rows";
}

TEST_F(ResultPanel, AMeldItsRowHasNoRoomForGoesToTheOtherRow) {
  while (ft().wpLstTop2D.Count() > 11) ft().wpLstTop2D.RemoveAt(11);
  while (ft().wpLstBottom2D.Count() > 3) ft().wpLstBottom2D.RemoveAt(3);
  // Meld 1 and its blank use top slots 0 to 3 of 11.
  for (int n = 2; n <= 4; ++n) MoveTo(StoneOf("Red", n), sm().readyPer1);
  for (int n = 5; n <= 8; ++n) MoveTo(StoneOf("Blue", n), sm().readyPer2);
  panels().OpenFinisPnl(4, StoneOf("Black", 1));
  // Meld 2 (4 + 5 is not less than the 7 top slots left) is meant for the bottom row, whose
  // three slots cannot hold it.
  ExpectRow(ft().wpLstTop2D,
            {{true, "Red", 2},
             {true, "Red", 3},
             {true, "Red", 4},
             {false, nullptr, 0},
             {true, "Blue", 5},
             {true, "Blue", 6},
             {true, "Blue", 7},
             {true, "Blue", 8}},
            "top");
  // No part of meld 2 may be left here from a try at the bottom row.
  ExpectRow(ft().wpLstBottom2D, {}, "bottom");
  // Meld 2 fills slots 4 to 7, so its blank is 8.
  EXPECT_EQ(ft().wpLstTop2D[8]->tag, "Full") << "the blank after meld 2";
  EXPECT_TRUE(ft().goIndicator->activeSelf());
}

}  // namespace
