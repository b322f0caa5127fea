/*
 * Taps stones on the rack and checks when an okey turns between face down (y 180) and face up (y
 * 0). The first tap on an okey sets tapCount to 1 and opens a half-second window, and a second one
 * inside it sets the count back to 0 and starts a 0.2 s turn. Taps count only while gameState
 * allows play, and the okey turns only if it is in one of the two rack lists. Tests therefore read
 * tapCount right after a tap, but the angle only after Settle().
 */
#include <string>

#include <gtest/gtest.h>

#include "RackFixture.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "play/StartTheGame.h"
#include "tiles/OkStone.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

namespace {

// Two okeys face down on the top row, a plain stone beside them; play allowed.
class OkeyDoubleTap : public RackFixture {
 protected:
  OkeyDoubleTap() : RackFixture(3) {
    okey1 = OnTopRow(sm().defaultBlue1[12], 2);
    okey2 = OnTopRow(sm().defaultBlue2[12], 4);
    okey1->tag = okey2->tag = "Ok";
    plain = OnTopRow(sm().defaultRed1[0], 6);
    // OnTopRow lays every stone face down. This one is turned face up so that a test can see that
    // taps leave it alone.
    plain->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
    // Without this, taps on the okeys would be ignored.
    StartTheGame::startTheGame->gameState = true;
    okStone = app.Find("RackControl")->GetComponent<OkStone>();
  }

  // Puts the stone both at the slot's position, where a tap can hit it, and in the top row's list,
  // without which a double tap would not turn it.
  Ref<GameObject> OnTopRow(Ref<GameObject> stone, int slot) {
    stone->transform.position = WayPoints::wayPoints->wpTopList[slot]->transform.position;
    stone->transform.eulerAngles = {0.0f, 180.0f, 0.0f};
    sm().player1istakaTop.Add(stone);
    return stone;
  }

  void TapOn(const Ref<GameObject>& stone) { app.Tap(app.ScreenPointOfObject(stone)); }
  // Long enough for a 0.2 s turn to finish.
  void Settle() { app.RunFor(0.25f); }
  static float Y(const Ref<GameObject>& stone) { return stone->transform.eulerAngles.y; }

  Ref<GameObject> okey1, okey2, plain;
  Ref<OkStone> okStone;
};

TEST_F(OkeyDoubleTap, TwoTapsAThirdOfASecondApartTurnTheOkeyOverAndBack) {
  TapOn(okey1);
  app.RunFor(0.25f);
  TapOn(okey1);
  EXPECT_EQ(okStone->tapCount, 0);
  Settle();
  EXPECT_EQ(Y(okey1), 0.0f) << "the first double tap already shows the face";

  // Longer than the half-second window, so the next two taps form a pair of their own.
  app.RunFor(0.6f);
  TapOn(okey1);
  app.RunFor(0.25f);
  TapOn(okey1);
  Settle();
  EXPECT_EQ(Y(okey1), 180.0f) << "the next one turns it face down again";
}

TEST_F(OkeyDoubleTap, TurnTakesAFifthOfASecond) {
  TapOn(okey1);
  TapOn(okey1);
  // Half of the 0.2 s turn, so the angle must lie strictly between the two ends.
  app.Step(0.1f);
  EXPECT_GT(Y(okey1), 0.0f);
  EXPECT_LT(Y(okey1), 180.0f);
  app.Step(0.1f);
  // A small extra frame, so that rounding in the two 0.1 s steps cannot leave the turn unfinished.
  app.Step(0.02f);
  EXPECT_EQ(Y(okey1), 0.0f);
}

TEST_F(OkeyDoubleTap, TapsMoreThanHalfASecondApartAreSingles) {
  TapOn(okey1);
  app.RunFor(0.55f);
  TapOn(okey1);
  EXPECT_EQ(okStone->tapCount, 1) << "the second tap opens a new window";
  Settle();
  EXPECT_EQ(Y(okey1), 180.0f);
}

// The window runs from the frame of the first tap and closes once it is past 0.5 s.
TEST_F(OkeyDoubleTap, SecondTapAtHalfASecondStillCounts) {
  constexpr float kTick = 0.0625f;  // exact in binary, so eight frames make 0.5 s
  struct Case {
    int frames;  // from the frame the first tap ends to the frame the second ends
    bool doubleTap;
  };
  for (const Case& c : {Case{8, true}, Case{9, false}}) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames apart");
    // Clears what the last case left behind, as its late second tap ends with a count of 1.
    okStone->tapCount = 0;
    app.RunFor(0.6f);
    const Vector2 at = app.ScreenPointOfObject(okey1);
    // The touches are sent by hand and not through Tap, so that the length of every frame between
    // the two taps is known.
    app.TouchBegan(at);
    app.Step(kTick);
    app.TouchEnded(at);
    app.Step(kTick);
    ASSERT_EQ(okStone->tapCount, 1);
    // The second tap's own two steps make up the rest: 6 + 2 = 8 frames are 0.5 s and still count,
    // 7 + 2 = 9 frames are 0.5625 s and do not.
    app.StepFrames(c.frames - 2, kTick);
    app.TouchBegan(at);
    app.Step(kTick);
    app.TouchEnded(at);
    app.Step(kTick);
    EXPECT_EQ(okStone->tapCount, c.doubleTap ? 0 : 1);
  }
}

TEST_F(OkeyDoubleTap, ThirdQuickTapStartsANewWindow) {
  TapOn(okey1);
  TapOn(okey1);
  TapOn(okey1);
  EXPECT_EQ(okStone->tapCount, 1);
  Settle();
  EXPECT_EQ(Y(okey1), 0.0f) << "only the second tap turned it";
  // Settle() took only 0.25 s, so the window opened by the third tap is still open.
  TapOn(okey1);
  Settle();
  EXPECT_EQ(Y(okey1), 180.0f) << "the third and a fourth within its window make the next double tap";
}

// The first tap only opens the window. Which okey it hit does not matter for the turn.
TEST_F(OkeyDoubleTap, SecondTapDecidesWhichOkeyTurns) {
  TapOn(okey1);
  app.RunFor(0.2f);
  TapOn(okey2);
  Settle();
  EXPECT_EQ(Y(okey1), 180.0f);
  EXPECT_EQ(Y(okey2), 0.0f);
}

TEST_F(OkeyDoubleTap, TapOnAPlainStoneNeitherCountsNorBreaksTheWindow) {
  TapOn(okey1);
  TapOn(plain);
  EXPECT_EQ(okStone->tapCount, 1);
  TapOn(okey1);
  Settle();
  EXPECT_EQ(Y(okey1), 0.0f);
  EXPECT_EQ(Y(plain), 0.0f);
}

TEST_F(OkeyDoubleTap, TapsAreIgnoredWhilePlayIsNotAllowed) {
  StartTheGame::startTheGame->gameState = false;
  TapOn(okey1);
  TapOn(okey1);
  EXPECT_EQ(okStone->tapCount, 0);
  Settle();
  EXPECT_EQ(Y(okey1), 180.0f);
}

TEST_F(OkeyDoubleTap, TwoFingersCountNoTap) {
  Vector2 at = app.ScreenPointOfObject(okey1);
  // Two rounds, because two counted taps would make a double tap and turn the okey.
  for (int i = 0; i < 2; ++i) {
    app.TouchBegan(at, 2);
    app.Step();
    app.TouchEnded(at, 2);
    app.Step();
  }
  EXPECT_EQ(okStone->tapCount, 0);
  Settle();
  EXPECT_EQ(Y(okey1), 180.0f);
}

TEST_F(OkeyDoubleTap, OkeyOffTheRackDoesNotTurn) {
  // The stone leaves the list but keeps its position, so taps still hit it.
  sm().player1istakaTop.Remove(okey2);
  TapOn(okey2);
  TapOn(okey2);
  EXPECT_EQ(okStone->tapCount, 0) << "the double tap still counts";
  Settle();
  EXPECT_EQ(Y(okey2), 180.0f);
}

TEST_F(OkeyDoubleTap, OkeyOnTheBottomRowTurns) {
  // Both the list and the position must change, so that the tap lands on the bottom row and the
  // stone is found in that row's list.
  sm().player1istakaTop.Remove(okey2);
  okey2->transform.position = WayPoints::wayPoints->wpBottomList[4]->transform.position;
  sm().player1istakaBottom.Add(okey2);
  TapOn(okey2);
  TapOn(okey2);
  Settle();
  EXPECT_EQ(Y(okey2), 0.0f);
}

}  // namespace

// Only an okey at exactly 0 is turned face down. From any other angle tried here the double tap
// leads to 0, even from -180, which looks the same as 180.
TEST_F(OkeyDoubleTap, AnyTurnButFaceUpGoesFaceUp) {
  // Face down written as -180, and an okey caught half-way through a turn.
  for (float from : {-180.0f, 90.0f}) {
    okey1->transform.eulerAngles = {0.0f, from, 0.0f};
    app.RunFor(0.6f);
    TapOn(okey1);
    TapOn(okey1);
    Settle();
    EXPECT_EQ(Y(okey1), 0.0f) << "from " << from;
  }
}
