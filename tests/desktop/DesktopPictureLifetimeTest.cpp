#include "DesktopFixture.h"
#include "menus/PanelControl.h"
#include "scenes/GameScenes.h"

namespace {

class DesktopPictureLifetime : public DesktopFixture {
 protected:
  struct Held {
    std::size_t pictures;
    std::size_t texts;
  };
  Held HeldNow() { return {app->Looks().CachedCount(), app->Texts().CachedCount()}; }
};

// What a scene painted goes with it: the table shown after the splash holds just what the table
// shown first holds, whichever place in memory the new scene takes.
TEST_F(DesktopPictureLifetime, TheSplashsPicturesGoWhenTheTableShows) {
  Start(BuildGameScene).LoadScene(2);
  RunFrames(20);
  const Held tableAlone = HeldNow();
  ASSERT_GT(tableAlone.pictures, 0u);

  Start(BuildGameScene).LoadScene(1);
  RunFrames(60);  // the logo grows, painted at each size it shows
  ASSERT_GT(HeldNow().pictures, 0u);
  app->LoadScene(2);
  RunFrames(20);
  EXPECT_EQ(HeldNow().pictures, tableAlone.pictures);
  EXPECT_EQ(HeldNow().texts, tableAlone.texts);
}

// Sizes a scale-in painted once are forgotten when no frame has used them for a while.
TEST_F(DesktopPictureLifetime, SizesNoFrameUsesAreForgotten) {
  Start(BuildGameScene).LoadScene(2);
  RunFrames(10);
  PanelControl::panelControl->CloseBetPnl();  // scales the panel out, through many sizes
  RunFrames(30);
  const std::size_t during = app->Looks().CachedCount();
  RunFrames(200);
  EXPECT_LT(app->Looks().CachedCount(), during);
}

}  // namespace
