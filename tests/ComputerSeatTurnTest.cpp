#include <string>

#include "ComputerSeatFixture.h"
#include "RandomScript.h"
#include "platform/world/Renderer.h"
#include "play/Player2.h"
#include "play/Player4.h"

namespace {

struct SpeedCase {
  const char* stored;
  float delay;
};

class ComputerSeatTurnTest : public ComputerSeatFixture, public ::testing::WithParamInterface<SpeedCase> {};

// Each seat in turn: takes the token, draws after one delay, discards and hands the token on
// after the second; checked one frame before each instant and at it.
TEST_P(ComputerSeatTurnTest, SeatsTakeAndDiscardInTurnAtTheGameSpeed) {
  const SpeedCase c = GetParam();
  Deal(4, c.stored);
  ASSERT_FLOAT_EQ(sp().coroutineTime, c.delay) << "speed " << c.stored;
  Random::Script({0, 0, 0});  // every seat draws from the pool
  GiveTurn(2);
  for (int seat = 2; seat <= 4; ++seat) {
    SCOPED_TRACE("seat " + std::to_string(seat) + ", speed " + c.stored);
    // The waits run on from the last frame before the seat took the token.
    const float t0 = Time::time();
    app.Step(kFrame);
    ASSERT_EQ(game().order, 0) << "the seat takes the token at the first frame it sees it";
    const int rack = Rack(seat).Count();
    const int pool = sm().stones.Count();
    const int pile = Pile(seat).Count();

    StepUntil(t0 + c.delay - kFrame);
    EXPECT_EQ(Rack(seat).Count(), rack) << "drew before the first delay ended";
    app.Step(kFrame);
    EXPECT_EQ(Rack(seat).Count(), rack + 1) << "no draw when the first delay ended";
    EXPECT_EQ(sm().stones.Count(), pool - 1) << "the draw is from the pool";
    Ref<GameObject> drawn = Rack(seat)[Rack(seat).Count() - 1];

    StepUntil(t0 + 2.0f * c.delay - kFrame);
    EXPECT_EQ(Pile(seat).Count(), pile) << "discarded before the second delay ended";
    EXPECT_EQ(game().order, 0) << "the token moved before the discard";
    EXPECT_EQ(drawn->transform.localScale.x, 0.0f) << "a drawn stone is hidden once it arrives";
    app.Step(kFrame);
    ASSERT_EQ(Pile(seat).Count(), pile + 1) << "no discard when the second delay ended";
    EXPECT_EQ(Rack(seat).Count(), rack) << "the discard leaves the rack";
    EXPECT_EQ(game().order, seat % 4 + 1) << "the token goes to the next seat as the discard starts";
    EXPECT_EQ(OrderCnt(seat), 1);
    Ref<GameObject> top = Pile(seat)[Pile(seat).Count() - 1];
    EXPECT_EQ(OwnDiscards(seat)[OwnDiscards(seat).Count() - 1], top) << "the seat remembers its discard";
    EXPECT_EQ(top->transform.localScale.x, 1.0f) << "a discard is shown";
    EXPECT_EQ(top->transform.eulerAngles.y, 0.0f) << "a discard lies face up";
  }
  // Seat 4 plays before the human: the covers go and the next pool stone is raised.
  auto& p4 = *Player4::player4;
  EXPECT_FALSE(p4.stonesOn->activeSelf());
  EXPECT_FALSE(p4.discardedP4On->activeSelf());
  ASSERT_TRUE(p4.goDiscarded);
  EXPECT_EQ(p4.goDiscarded, sm().stones[0]);
  EXPECT_FLOAT_EQ(p4.goDiscarded->transform.position.z, -0.2f);
  EXPECT_TRUE(game().gameState);
  // The human holds the token: no computer seat moves.
  app.RunFor(3.0f, kFrame);
  EXPECT_EQ(game().order, 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ComputerSeatTurnTest,
                         ::testing::Values(SpeedCase{"Fast", 0.5f}, SpeedCase{"Slow", 1.0f}, SpeedCase{"fast", 1.0f},
                                           SpeedCase{"", 1.0f}));

using ComputerSeatTurnFixture = ComputerSeatFixture;

// Each seat works on its own places: its draw goes to its own anchor, its discard to its own
// spot, and the discard lights its spot and plate as just played and the next seat's as next.
TEST_F(ComputerSeatTurnFixture, EachSeatDrawsToItsAnchorDiscardsToItsSpotAndLightsTheNextSeat) {
  Deal(4);
  Random::Script({0, 0, 0});  // every seat draws from the pool
  const auto& looks = *Player2::player2;
  const auto material = [&](const std::string& name) { return app.Find(name)->GetComponent<Renderer>()->material; };
  GiveTurn(2);
  for (int seat = 2; seat <= 4; ++seat) {
    const std::string own = std::to_string(seat), next = std::to_string(seat % 4 + 1);
    SCOPED_TRACE("seat " + own);
    app.Step(kFrame);
    ASSERT_EQ(game().order, 0);
    const int rack = Rack(seat).Count();
    const int pile = Pile(seat).Count();
    const Ref<GameObject> drawn = sm().stones[0];
    ASSERT_TRUE(app.RunUntil([&] { return Rack(seat).Count() == rack + 1; }, 3.0f, kFrame)) << "no draw";
    app.RunFor(0.35f, kFrame);  // the draw's move ends before the second wait does
    ASSERT_EQ(Pile(seat).Count(), pile) << "discarded before the second wait ended";
    const Vector3 anchor = app.Find("player" + own + "Pos")->transform.position;
    EXPECT_FLOAT_EQ(drawn->transform.position.x, anchor.x) << "the draw went to another seat's anchor";
    EXPECT_FLOAT_EQ(drawn->transform.position.y, anchor.y) << "the draw went to another seat's anchor";
    ASSERT_TRUE(app.RunUntil([&] { return Pile(seat).Count() == pile + 1; }, 3.0f, kFrame)) << "no discard";
    EXPECT_EQ(material("wpDiscardedP" + own), looks.discardedRedMt);
    EXPECT_EQ(material("wpDiscardedP" + next), looks.discardedGreenMt);
    EXPECT_EQ(material("p" + next + "NameBg"), looks.playerBgMt);
    EXPECT_EQ(material("p" + own + "NameBg"), looks.playerBgMt1);
    const Ref<GameObject> discard = Pile(seat)[Pile(seat).Count() - 1];
    app.RunFor(0.25f, kFrame);  // the discard's move ends
    const Vector3 spot = app.Find("wpDiscardedP" + own)->transform.position;
    EXPECT_FLOAT_EQ(discard->transform.position.x, spot.x) << "the discard went to another seat's spot";
    EXPECT_FLOAT_EQ(discard->transform.position.y, spot.y) << "the discard went to another seat's spot";
  }
}

// The seat after the dealer opens with 15 stones: its first turn draws nothing.
TEST_F(ComputerSeatTurnFixture, OpenerDiscardsWithoutDrawingOnItsFirstTurn) {
  Deal(1);
  ASSERT_EQ(Rack(2).Count() + (sm().winPlayer == 2 ? 14 : 0), 15) << "seat 2 opens with 15 stones";
  const int rack = Rack(2).Count();
  const int pool = sm().stones.Count();
  GiveTurn(2);
  app.RunUntil([] { return game().order == 3; }, 3.0f, kFrame);
  EXPECT_EQ(sm().stones.Count(), pool) << "the opener drew";
  EXPECT_EQ(Rack(2).Count(), rack - 1);
}

// A speed saved while a seat waits applies to the next wait, not to the one under way.
TEST_F(ComputerSeatTurnFixture, ChangedSpeedAppliesFromTheNextWait) {
  Deal(4, "Slow");
  Random::Script({0});
  GiveTurn(2);
  const float t0 = Time::time();
  app.Step(kFrame);
  Preferences::SetString(PrefKeys::kGameSpeed, "Fast");
  sp().SetGameSpeed();
  StepUntil(t0 + 1.0f - kFrame);
  EXPECT_EQ(Rack(2).Count(), sm().winPlayer == 2 ? 0 : 14) << "the wait under way was shortened";
  app.Step(kFrame);
  StepUntil(t0 + 1.5f - kFrame);
  EXPECT_EQ(game().order, 0);
  app.Step(kFrame);
  EXPECT_EQ(game().order, 3) << "the discard wait is the new speed's";
}

// The favoured seat's finishing count is one draw in [7, 20), made as the hand starts, after the
// set-up's own draws.
TEST_F(ComputerSeatTurnFixture, TheFinishingCountIsDrawnFromSevenToNineteenAsTheHandStarts) {
  app.RunFor(0.3f, kFrame);  // the bet panel scales in
  Random::Record();
  app.TapControl("betPnlPlayBtn");
  ASSERT_EQ(game().order, 1) << "the game started";
  const std::vector<Random::Draw>& draws = Random::Draws();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.back(), Random::Draw::OfInt(7, 20, sp().rndFinish)) << "the last draw of the hand start";
  int finishingDraws = 0;
  for (const auto& d : draws) finishingDraws += d.min == 7.0 && d.max == 20.0 ? 1 : 0;
  EXPECT_EQ(finishingDraws, 1);
}

}  // namespace
