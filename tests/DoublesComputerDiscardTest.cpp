#include <string>
#include <vector>

#include "HumanPlayFixture.h"
#include "platform/core/Random.h"
#include "play/StartPlayer.h"

namespace {

// The human goes for doubles and then discards; each computer seat's discard, as it lands,
// lays open the pile it landed on, its own, and only that one.
class DoublesComputerDiscard : public HumanPlay {
 protected:
  DoublesComputerDiscard() { StartPlayer::startPlayer->StartIt(); }

  void GoForDoubles() {
    auto button = Button3D("goToTwinBtn");
    app.TouchBegan(app.ScreenPointOfObject(button));
    app.Step();
    app.TouchEnded(app.ScreenPointOfObject(button));
    app.Step();
    app.RunFor(0.3f);
    app.TapControl("continueOrCancelContinueBtn");
    app.RunFor(0.3f);
    ASSERT_TRUE(human().goTwin);
  }

  // A pool stone laid on a seat's pile, as an earlier discard of the hand.
  static Ref<GameObject> LayOnPile(StoneList& pile) {
    Ref<GameObject> stone;
    for (const auto& s : sm().stones)
      if (!stone && s->tag != "Ok") stone = s;
    sm().stones.Remove(stone);
    pile.Add(stone);
    return stone;
  }

  static bool At(const Ref<GameObject>& stone, float x, float y) {
    const Vector3 p = stone->transform.position;
    return p.x == x && p.y == y && p.z == 12.0f;
  }
};

TEST_F(DoublesComputerDiscard, EachComputerSeatsDiscardLaysOpenItsOwnPile) {
  StoneList* piles[] = {&sm().player2Discarded, &sm().player3Discarded, &sm().player4Discarded};
  std::vector<Ref<GameObject>> earlier;
  for (StoneList* pile : piles) earlier.push_back(LayOnPile(*pile));
  GoForDoubles();
  ASSERT_TRUE(sm().openStoneList.Empty()) << "a pile of one keeps its stone";

  Ref<GameObject> discard;
  for (const auto& s : Rack())
    if (!discard && s->tag != "Ok") discard = s;
  Random::Script({0, 0, 0});  // every seat draws from the pool
  DropOn(discard, human().wpDiscardedP1);
  ASSERT_EQ(game().order, 2) << "the discard hands the turn on";
  ASSERT_TRUE(app.RunUntil([] { return game().order == 1; }, 5.0f)) << "the three seats play";
  app.RunFor(0.8f);  // the last discard lands, and what it lays open reaches its grid

  // Seat 2 shares the right grid with seat 1, seats 3 and 4 fill the left one in turn.
  const float grid[][2] = {{7.0f, 9.0f}, {-15.0f, 9.0f}, {-14.0f, 9.0f}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("seat " + std::to_string(i + 2));
    const StoneList& pile = *piles[i];
    ASSERT_EQ(pile.Count(), 1) << "only the seat's new discard stays on its pile";
    EXPECT_NE(pile[0], earlier[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(sm().openStoneList.Contains(earlier[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(At(earlier[static_cast<std::size_t>(i)], grid[i][0], grid[i][1]));
  }
  EXPECT_EQ(sm().openStoneList.Count(), 3);
  EXPECT_EQ(sm().player1Discarded.Count(), 1) << "the human's pile keeps its one stone";
}

}  // namespace
