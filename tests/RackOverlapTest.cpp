#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HumanPlayFixture.h"
#include "RackView.h"
#include "StoreLists.h"
#include "menus/PanelControl.h"
#include "platform/sequencing/Tweens.h"
#include "play/DragAndDrop.h"
#include "play/StartTheGame.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

namespace {

// Re-sorts, drops and refills that overlap in time, replayed through the touches a player makes.
class RackOverlap : public HumanPlay {
 protected:
  // Everything a settled rack must be: each listed stone on a slot of its own row, one stone a
  // slot, "Full" exactly where a stone of the row lies, and every stone of the set in one list.
  static std::string Faults(int rackSize) {
    std::string faults = RackFaults();
    if (RackCount() != rackSize) faults += "the rack holds " + std::to_string(RackCount()) + "; ";
    faults += StoneHomes();
    return faults;
  }

  // A 3D button is pressed by a touch at its screen point.
  void Press(const char* button) {
    Vector2 at = app.ScreenPointOf(Button3D(button)->transform.position);
    app.TouchBegan(at);
    app.Step();
    app.TouchEnded(at);
    app.Step();
  }

  // Until no rack stone moves, then long enough for the snap, the repair and the 0.5 s guard.
  void Settle() {
    for (int frame = 0; frame < 600 && RackMoving(); ++frame) app.Step();
    app.RunFor(1.0f);
  }

  // A rack of 14 on the human's turn, seat 4's discard down and the pool's top raised.
  void FourteenToDraw() {
    Arrange(kTopFive, kBottomTen);
    Discard(sm().player1istakaBottom[9]);
    Seat4Discards();
    ASSERT_EQ(RackCount(), 14);
  }

  // A slot a sliding stone is heading to: tagged "Full", with no resting stone on it yet.
  static Ref<GameObject> Awaited(bool top) {
    for (const auto& slot : top ? wp().wpTopList : wp().wpBottomList) {
      bool resting = false;
      for (const auto& stone : Rack()) resting = resting || (!Tweens::IsTweening(stone) && At(stone, slot));
      if (slot->tag == "Full" && !resting) return slot;
    }
    return (top ? wp().wpTopList : wp().wpBottomList)[0];
  }

  static Ref<GameObject> FirstResting() {
    for (const auto& stone : Rack())
      if (!Tweens::IsTweening(stone)) return stone;
    return nullptr;
  }
};

struct Overlap {
  const char* button;
  bool top;  // the row the stone is dropped on
  int frames;
  int sortsBefore = 0;  // settled presses of the button before the draw
};

void PrintTo(const Overlap& c, std::ostream* os) {
  *os << c.button << (c.top ? " top row, " : " bottom row, ") << c.frames << " frames, " << c.sortsBefore
      << " sorts before";
}

std::string Name(const ::testing::TestParamInfo<Overlap>& info) {
  return std::string(info.param.button) + (info.param.top ? "_top_" : "_bottom_") +
         std::to_string(info.param.frames) +
         (info.param.sortsBefore ? "_after" + std::to_string(info.param.sortsBefore) + "sorts" : "");
}

const Overlap kOverlaps[] = {
    {"reOrderSerial", true, 1}, {"reOrderSerial", true, 5},   {"reOrderSerial", true, 10},
    {"reOrderSerial", false, 1}, {"reOrderSerial", false, 5}, {"reOrderSerial", false, 10},
    {"reOrderTwin", true, 1},   {"reOrderTwin", true, 5},     {"reOrderTwin", true, 10},
    {"reOrderTwin", false, 1},  {"reOrderTwin", false, 5},    {"reOrderTwin", false, 10},
};

// The drawn stone's slide outlasts its re-sort move only when the re-sort draws it a short one;
// six sorts before the draw bring such a draw round on this deal.
const Overlap kShortMoves[] = {{"reOrderTwin", true, 1, 6}};

class ReSortOverADrop : public RackOverlap, public ::testing::WithParamInterface<Overlap> {};

// The re-sort lays out the drawn stone too, though it still slides: pressed once more on the
// settled rack, the same button changes nothing.
TEST_P(ReSortOverADrop, LaysOutEveryStoneOnASlotOfItsOwn) {
  const Overlap& c = GetParam();
  FourteenToDraw();
  app.RunFor(0.5f);  // the re-sort buttons answer only after a hundred frames of play
  for (int i = 0; i < c.sortsBefore; ++i) {
    Press(c.button);
    Settle();
  }
  auto drawn = sm().stones[0];
  DropOn(drawn, Slot(c.top, c.top ? 3.0f : 5.0f));
  ASSERT_TRUE(Tweens::IsTweening(drawn)) << "the drawn stone slides onto its slot";
  app.StepFrames(c.frames - 1);
  Press(c.button);
  ASSERT_TRUE(Tweens::IsTweening(sm().player1istakaTop.Contains(drawn) ? sm().player1istakaBottom[0]
                                                                        : sm().player1istakaTop[0]))
      << "the re-sort answered";
  Settle();
  EXPECT_EQ(Faults(15), "") << Rows();
  const std::string once = Rows();
  Press(c.button);
  Settle();
  EXPECT_EQ(Rows(), once) << "the first re-sort laid the rack out as a re-sort does";
}

INSTANTIATE_TEST_SUITE_P(DrawnStone, ReSortOverADrop, ::testing::ValuesIn(kOverlaps), Name);
INSTANTIATE_TEST_SUITE_P(ShortReSortMove, ReSortOverADrop, ::testing::ValuesIn(kShortMoves), Name);

class DropDuringAReSort : public RackOverlap, public ::testing::WithParamInterface<Overlap> {};

// A rack stone dropped, on a slot a sliding stone is heading to, while the re-sort's stones
// still slide. The first stone to rest is taken; none rests before the shortest move (0.1 s) is
// over, so the drops 1 and 5 frames after the press both wait for it.
TEST_P(DropDuringAReSort, EndsOnTheRowItWasDroppedOn) {
  const Overlap& c = GetParam();
  Arrange(kTopFive, kBottomTen);
  app.RunFor(1.0f);  // the re-sort buttons answer only after a hundred frames of play
  Press(c.button);
  app.StepFrames(c.frames - 1);
  Ref<GameObject> stone;
  while (!(stone = FirstResting())) app.Step();
  ASSERT_TRUE(RackMoving()) << "the re-sort still slides";
  DropOn(stone, Awaited(c.top));
  Settle();

  EXPECT_EQ(Faults(15), "") << Rows();
  EXPECT_TRUE((c.top ? sm().player1istakaTop : sm().player1istakaBottom).Contains(stone)) << Rows();
}

INSTANTIATE_TEST_SUITE_P(RestingStone, DropDuringAReSort, ::testing::ValuesIn(kOverlaps), Name);

class RefillDuringAReSort : public RackOverlap, public ::testing::WithParamInterface<const char*> {};

// The refill kills every running move; the stones a re-sort was carrying must still end on the
// slots their tags promise, as after every other hand start.
TEST_P(RefillDuringAReSort, LeavesNoStoneBetweenSlots) {
  FourteenToDraw();
  // The pool down to its raised top stone; the rest lies on seat 2's pile, which the refill
  // gathers again.
  while (sm().stones.Count() > 1) {
    auto stone = sm().stones[1];
    sm().stones.RemoveAt(1);
    stone->transform.position = human().wpDiscardedP2->transform.position;
    sm().player2Discarded.Add(stone);
  }
  DropOn(sm().stones[0], Slot(true, 3.0f));
  Settle();
  ASSERT_EQ(RackCount(), 15);
  ASSERT_TRUE(sm().stones.Empty());
  DropOn(sm().player1istakaBottom[0], human().wpDiscardedP1);
  ASSERT_EQ(game().order, 2) << "seat 2 plays next and finds the pool empty";
  // Seat 2 looks at the pool a second after the discard; the re-sort comes just before.
  app.RunFor(0.9f);
  Press(GetParam());
  auto& panel = panels().continueOrNewGamePnl;
  for (int frame = 0; frame < 60 && !(panel->activeInHierarchy() && panel->transform.localScale.x > 0.5f); ++frame)
    app.Step();
  ASSERT_TRUE(RackMoving()) << "the re-sort still slides when the panel is up";
  app.TapControl("reDistributionBtn");
  Settle();
  EXPECT_EQ(Faults(14), "") << Rows();
}

INSTANTIATE_TEST_SUITE_P(BothButtons, RefillDuringAReSort, ::testing::Values("reOrderSerial", "reOrderTwin"));

// The overlap repair a drop leaves due 0.2 s later finds a stone in hand over another stone's x:
// lifted off the row, the stone in hand lies on no slot, so the stone at rest stays on its own.
TEST_F(RackOverlap, AStoneHeldOverAnotherWhenTheRepairRunsMovesNothing) {
  Arrange(kTopFive, kBottomTen);
  DropOn(sm().player1istakaTop[0], Slot(true, 0.0f));
  auto resting = sm().player1istakaBottom[0];
  auto held = sm().player1istakaBottom[3];
  Lift(held);
  MoveTo(held, resting->transform.position.x, BottomY() + 0.5f);
  held->transform.position.x = resting->transform.position.x;  // a finger held exactly there
  app.RunFor(0.4f);
  EXPECT_TRUE(OnSlot(resting, false, -7.0f)) << Rows();
  DropOn(held, Slot(false, -4.0f));
  Settle();
  EXPECT_EQ(Faults(15), "") << Rows();
}

}  // namespace
