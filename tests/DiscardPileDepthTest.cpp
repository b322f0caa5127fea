/*
 * Checks the z values that SetDiscarded1 gives to stones in a discard pile and in the pool. Two
 * tests place stones by hand and call SetIt or SetStone directly; the last lets a computer seat
 * play its turn and expects the pile to be restacked without a further call. Piles are read from
 * oldest to newest, so an expected vector ends with the top stone's 0.
 */
#include <string>
#include <vector>

#include "ComputerSeatFixture.h"
#include "play/SetDiscarded1.h"

namespace {

using DiscardPileDepthTest = ComputerSeatFixture;

std::vector<float> Depths(const StoneList& lst) {
  std::vector<float> z;
  for (const auto& stone : lst) z.push_back(stone->transform.position.z);
  return z;
}

// The top at 0, the one below at 0.2, every other stone at 0.3; x and y untouched.
TEST_F(DiscardPileDepthTest, PileStacksByDepth) {
  struct Case {
    int size;
    std::vector<float> depths;
  };
  const Case cases[] = {
      {0, {}}, {1, {0.0f}}, {2, {0.2f, 0.0f}}, {3, {0.3f, 0.2f, 0.0f}}, {5, {0.3f, 0.3f, 0.3f, 0.2f, 0.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("pile of " + std::to_string(c.size));
    Deal(4);
    StoneList& pile = sm().player3Discarded;
    for (int i = 0; i < c.size; ++i) {
      auto stone = sm().stones[0];
      MoveTo(stone, pile);
      // Each stone gets its own x and a z of -1, which no expected depth has, so a stone that
      // SetIt skipped shows up, and so does a changed x or y.
      stone->transform.position = {4.0f + static_cast<float>(i), 2.0f, -1.0f};
    }
    SetDiscarded1::setDiscarded1->SetIt(pile, 3);
    EXPECT_EQ(Depths(pile), c.depths);
    for (int i = 0; i < c.size; ++i) {
      EXPECT_EQ(pile[i]->transform.position.x, 4.0f + static_cast<float>(i)) << "stone " << i;
      EXPECT_EQ(pile[i]->transform.position.y, 2.0f) << "stone " << i;
    }
    if (c.size >= 3) {
      // The top taken away: the one below becomes the top.
      MoveTo(pile[pile.Count() - 1], sm().player4istaka);
      SetDiscarded1::setDiscarded1->SetIt(pile, 3);
      EXPECT_EQ(pile[pile.Count() - 1]->transform.position.z, 0.0f);
      EXPECT_EQ(pile[pile.Count() - 2]->transform.position.z, 0.2f);
    }
  }
}

// The pool lies flat: a raised stone comes back to 0.
TEST_F(DiscardPileDepthTest, PoolLiesFlat) {
  Deal(4);
  sm().stones[0]->transform.position.z = -0.2f;
  sm().stones[3]->transform.position.z = 0.3f;
  const float x = sm().stones[0]->transform.position.x;
  SetDiscarded1::setDiscarded1->SetStone(sm().stones);
  for (int i = 0; i < sm().stones.Count(); ++i) EXPECT_EQ(sm().stones[i]->transform.position.z, 0.0f) << "stone " << i;
  EXPECT_EQ(sm().stones[0]->transform.position.x, x);
}

// A computer seat's discard is stacked on top once it arrives.
TEST_F(DiscardPileDepthTest, ArrivingDiscardEndsOnTop) {
  Deal(4);
  for (int i = 0; i < 3; ++i) MoveTo(sm().stones[0], sm().player2Discarded);
  SetDiscarded1::setDiscarded1->SetIt(sm().player2Discarded, 2);
  FirstPlay(2) = true;
  sm().winPlayer = 3;
  Random::Script({0});
  GiveTurn(2);
  StepUntil(Time::time() + 2.0f * sp().coroutineTime + 0.4f);
  ASSERT_EQ(sm().player2Discarded.Count(), 4);
  // Nothing here calls SetIt after the turn: the three stones stood at 0.3, 0.2, 0, and the fourth
  // one's arrival has to push each of them down one place.
  EXPECT_EQ(Depths(sm().player2Discarded), (std::vector<float>{0.3f, 0.3f, 0.2f, 0.0f}));
}

}  // namespace
