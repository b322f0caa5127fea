/*
 * Plays scene 1 through its logo growth and the hand-over to scene 2, then the whole chain from
 * scene 0 to the bet panel. Each stage is awaited with RunSettled under its own time limit, so a
 * late stage fails where it is late and not further on.
 */
#include "StartupFixture.h"
#include "menus/PanelControl.h"
#include "play/StartTheGame.h"

namespace {

class SplashScene : public StartupFixture {};

TEST_F(SplashScene, TheLogoGrowsToFourTimesInTwoSecondsThenTheTableLoadsBehindIt) {
  app.LoadScene(1);
  auto icon = app.Find("icon1");
  app.Step();
  RunForSettled(app, 1.0f);
  const Vector3 half = icon->transform.localScale;
  EXPECT_GT(half.x, 1.0f);
  EXPECT_LT(half.x, 4.0f);
  EXPECT_FLOAT_EQ(half.x, half.y);
  EXPECT_FLOAT_EQ(half.z, 1.0f) << "z stays";
  // With the first 1.0 s this makes 1.9 s, just short of the full growth, so the 0.2 s allowed
  // below spans the 2 s mark.
  RunForSettled(app, 0.9f);
  EXPECT_EQ(app.ActiveSceneIndex(), 1) << "still the splash before 2 s";
  EXPECT_LT(icon->transform.localScale.x, 4.0f);
  ASSERT_TRUE(RunSettled(
      app, [&] { return icon->transform.localScale.x == 4.0f; }, 0.2f));
  EXPECT_EQ(app.ActiveSceneIndex(), 1);
  EXPECT_FLOAT_EQ(icon->transform.localScale.x, 4.0f);
  EXPECT_FLOAT_EQ(icon->transform.localScale.y, 4.0f);
  EXPECT_FLOAT_EQ(icon->transform.localScale.z, 1.0f);
  // In the background: the splash stays up for the frames the load takes.
  EXPECT_TRUE(RunSettled(
      app, [&] { return app.ActiveSceneIndex() == 2; }, 0.1f));
}

// The whole start as it ships: checks, splash, table at its bet panel.
TEST_F(SplashScene, AColdStartReachesTheTablesBetPanel) {
  app.LoadScene(0);
  ASSERT_TRUE(RunSettled(
      app, [&] { return AtSplash(); }, 1.0f));
  ASSERT_TRUE(RunSettled(
      app, [&] { return app.ActiveSceneIndex() == 2; }, 2.5f));
  // The table's PanelControl may not exist yet when polling starts, so the pointer is tested
  // before its panel is read.
  ASSERT_TRUE(RunSettled(
      app,
      [&] { return PanelControl::panelControl && PanelControl::panelControl->betPnl->transform.localScale.x == 1.0f; },
      1.0f));
  EXPECT_TRUE(FirebaseDeviceControl::deviceName1.has_value()) << "the device facts stay for the table's reports";
  EXPECT_TRUE(StartTheGame::startTheGame);
}

}  // namespace
