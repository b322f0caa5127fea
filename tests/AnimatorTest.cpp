/*
 * Checks frame animation, bobbing and picture keys by stepping a headless app in fixed time steps.
 * The fixture's scene holds one avatar; a test assigns it a controller, steps, and reads the
 * animator's frame index, offset or play time. The last two tests need no app: they cover the key
 * strings and the sprite's default picture.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/world/Animator.h"
#include "platform/world/PictureKeys.h"
#include "platform/world/SpriteRenderer.h"

namespace {

// Twenty steps make one second; a frame at 4 a second lasts 0.25 s, or five steps.
constexpr float kStep = 0.05f;

// An avatar as the scene makes one: a sprite renderer, an animator, and two controllers the
// game may assign, one of three frames at 4 a second and one that bobs.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : app(Options()) {
    app.LoadScene(0);
    // The scene has to be loaded first, because the builder creates the avatar looked up here.
    Scene& scene = *app.engine().ActiveScene();
    avatar = scene.FindByName("Avatar");
    blink = scene.CreateAnimatorController("blink");
    for (const char* picture : {"avatar:3", "avatar:3:blink", "avatar:4"})
      blink->frames.push_back(scene.CreateSprite(picture));
    blink->framesPerSecond = 4.0f;
    bob = scene.CreateAnimatorController("bob");
    bob->bobHeight = 10.0f;
    bob->bobPeriod = 2.0f;
  }

  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.builder = [](int, Scene& scene) {
      auto avatar = scene.CreateObject("Avatar");
      avatar->AddComponent<SpriteRenderer>()->sprite = scene.CreateSprite("3_fox", PictureKeys::Avatar(3));
      avatar->AddComponent<Animator>();
    };
    return o;
  }

  Animator& Anim() { return *avatar->GetComponent<Animator>(); }

  HeadlessApp app;
  Ref<GameObject> avatar;
  Ref<AnimatorController> blink;
  Ref<AnimatorController> bob;
};

TEST_F(AnimatorTest, FramesCycleAtTheControllersRateAndWrapAround) {
  Anim().SetController(blink);
  struct {
    int steps;  // of 0.05 s, counted from the assignment
    // The step counts avoid multiples of five, where rounding could put the time on either side of
    // a frame change. Step 16 is 0.8 s, past the third frame's end at 0.75 s, so the index is back
    // at 0.
    int frame;
  } const expected[] = {{1, 0}, {4, 0}, {6, 1}, {9, 1}, {11, 2}, {14, 2}, {16, 0}, {21, 1}};
  int stepped = 0;
  for (const auto& e : expected) {
    // The table counts from the assignment, so the difference is stepped: from 4 to 6 is two
    // steps.
    app.StepFrames(e.steps - stepped, kStep);
    stepped = e.steps;
    EXPECT_EQ(Anim().CurrentFrameIndex(), e.frame) << "after " << e.steps << " steps";
  }
  EXPECT_EQ(Anim().CurrentFrame()->picture, "avatar:3:blink");
}

TEST_F(AnimatorTest, AssigningAnotherControllerStartsItFromItsFirstFrame) {
  Anim().SetController(blink);
  // Seven steps are 0.35 s, inside the second frame, so a restart can be told from carrying on.
  app.StepFrames(7, kStep);
  ASSERT_EQ(Anim().CurrentFrameIndex(), 1);
  Anim().SetController(bob);
  EXPECT_EQ(Anim().CurrentFrameIndex(), -1) << "the bob has no frames";
  Anim().SetController(blink);
  EXPECT_EQ(Anim().CurrentFrameIndex(), 0) << "at once, before a frame has run";
  app.StepFrames(6, kStep);
  EXPECT_EQ(Anim().CurrentFrameIndex(), 1);
  // Play time counts from the latest assignment; the seven steps before it are gone.
  EXPECT_NEAR(Anim().PlayTime(), 6 * kStep, 1e-5f);
}

TEST_F(AnimatorTest, FramesNeverReplaceTheSpriteTheGameReadsBack) {
  Anim().SetController(blink);
  app.StepFrames(30, kStep);
  EXPECT_EQ(avatar->GetComponent<SpriteRenderer>()->sprite->name, "3_fox");
  EXPECT_EQ(avatar->GetComponent<SpriteRenderer>()->sprite->picture, "avatar:3");
}

TEST_F(AnimatorTest, BobRisesFromRestToItsHeightAtHalfItsPeriod) {
  Anim().SetController(bob);
  app.StepFrames(1, kStep);
  // A linear rise would already be at 0.5 after one step, so this bound asks for a slow start.
  EXPECT_LT(Anim().Offset().y, 0.1f);
  app.StepFrames(19, kStep);  // 1 s: half the period
  EXPECT_NEAR(Anim().Offset().y, 10.0f, 1e-3f);
  app.StepFrames(20, kStep);
  EXPECT_NEAR(Anim().Offset().y, 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, ScaledTimeDrivesItAndADisabledAnimatorHolds) {
  Anim().SetController(blink);
  app.StepFrames(6, kStep);
  ASSERT_EQ(Anim().CurrentFrameIndex(), 1);
  Time::SetTimeScale(0.0f);
  // If these 2 s counted, the total would be 46 steps or 2.3 s, which is frame 9 modulo 3, index 0
  // and not 1.
  app.StepFrames(40, kStep);
  EXPECT_EQ(Anim().CurrentFrameIndex(), 1) << "time scale 0";
  Time::SetTimeScale(1.0f);
  Anim().enabled = false;
  app.StepFrames(40, kStep);
  EXPECT_EQ(Anim().CurrentFrameIndex(), 1) << "disabled";
}

TEST(PictureKeysTest, AvatarKeysReadBackAndOnlyKnownKeysArePictures) {
  for (int i = 0; i < PictureKeys::avatarCount; ++i) {
    // Both start values are wrong on purpose, so the first read has to overwrite them.
    int index = -1;
    bool blinking = true;
    ASSERT_TRUE(PictureKeys::ReadAvatar(PictureKeys::Avatar(i), index, blinking)) << i;
    EXPECT_EQ(index, i);
    EXPECT_FALSE(blinking);
    ASSERT_TRUE(PictureKeys::ReadAvatar(PictureKeys::AvatarBlink(i), index, blinking)) << i;
    EXPECT_EQ(index, i);
    EXPECT_TRUE(blinking);
  }
  for (const char* key : {"avatar:16", "avatar:", "avatar:x", "avatar:1x", "8_x", "Red 5", "star"})
    EXPECT_FALSE(PictureKeys::IsPicture(key)) << key;
  for (const char* key : {PictureKeys::starOn, PictureKeys::soundOff, PictureKeys::tabOtherSelected,
                          PictureKeys::giftBonus, PictureKeys::noConnection, PictureKeys::toggleOn})
    EXPECT_TRUE(PictureKeys::IsPicture(key)) << key;
}

TEST(SpriteTest, ThePictureKeyDefaultsToTheName) {
  Scene scene(0);
  EXPECT_EQ(scene.CreateSprite("Red 5")->picture, "Red 5");
  auto avatar = scene.CreateSprite("8_x", PictureKeys::Avatar(8));
  EXPECT_EQ(avatar->name, "8_x");
  EXPECT_EQ(avatar->picture, "avatar:8");
}

}  // namespace
