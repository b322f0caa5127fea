/*
 * Presses the menu's buttons in a running game scene and checks the panels, pictures, sounds,
 * preferences and opened links that follow. Some presses go through TapControl and need a few
 * frames to take effect, others call the ButtonControl handler directly, and timed effects are
 * checked by running the app to just before or after they are due. Click sounds are compared as
 * counts before and after a press. Sharing is tested twice, off Android with the table fixture and
 * on Android with a fixture of its own that inspects the recorded calls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "menus/ButtonControl.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"
#include "platform/world/PictureKeys.h"
#include "platform/world/SpriteRenderer.h"
#include "play/StartTheGame.h"
#include "scenes/GameScenes.h"

namespace {

class MenuButtons : public TableFixture {
 protected:
  static ButtonControl& bc() { return *ButtonControl::buttonControl; }
  // The total grows over the whole test, so callers save it before a press and compare the
  // difference.
  std::size_t Clicks() const { return app.SoundsPlayedBy("ButtonControl").size(); }
  // Panels open and close by their scale, so a closed one has scale 0 and its active flag tells
  // nothing here.
  static bool BetPanelUp() { return panels().betPnl->transform.localScale.x > 0.0f; }
  static std::string Picture(const Ref<GameObject>& o) { return o->GetComponent<Image>()->sprite->picture; }
  // Gives the page number when exactly one page is active, 0 for none and -1 for several. With
  // pages 2 and 5 active, shown becomes 2 and then -1, so a page left on by mistake cannot pass
  // for a valid answer.
  int ActiveHowToPlayPage() const {
    int shown = 0;
    for (int p = 1; p <= 7; ++p)
      if (app.Find("howToPlayPnl" + std::to_string(p))->activeSelf()) shown = shown == 0 ? p : -1;
    return shown;
  }
  void OpenHowToPlay() {
    app.TapControl("settingsBtn1");
    app.RunFor(0.3f);
    app.TapControl("howPlayBtn");
    app.StepFrames(2);
  }
};

TEST_F(MenuButtons, EachTabShowsItsPageAndPicturesAndTheStatisticsTintsStay) {
  app.TapControl("settingsBtn1");
  app.RunFor(0.3f);
  ASSERT_TRUE(panels().openPnl) << "the settings panel opened";
  struct Row {
    const char* tab;
    const char* page;
    // In the order settings, names, rules, how to play, the same as the buttons array below. The
    // statistics tab is missing because it is marked by tints, checked after the loop.
    const char* pictures[4];
  };
  // The settings row comes last because the panel already opens on that tab; this way each tap has
  // to change the page.
  const Row rows[] = {
      {"namesBtn",
       "namesPnl",
       {PictureKeys::tabSettings, PictureKeys::tabOtherSelected, PictureKeys::tabOther, PictureKeys::tabOther}},
      {"rulesBtn",
       "rulesPnl",
       {PictureKeys::tabSettings, PictureKeys::tabOther, PictureKeys::tabOtherSelected, PictureKeys::tabOther}},
      {"howPlayBtn",
       "howToPlayPnl",
       {PictureKeys::tabSettings, PictureKeys::tabOther, PictureKeys::tabOther, PictureKeys::tabOtherSelected}},
      {"settingsBtn",
       "settingsPnl1",
       {PictureKeys::tabSettingsSelected, PictureKeys::tabOther, PictureKeys::tabOther, PictureKeys::tabOther}},
  };
  const char* pages[5] = {"settingsPnl1", "namesPnl", "rulesPnl", "howToPlayPnl", "statisticsPnl"};
  for (const auto& r : rows) {
    std::size_t before = Clicks();
    app.TapControl(r.tab);
    app.StepFrames(2);
    EXPECT_EQ(Clicks(), before + 1) << r.tab << " clicks";
    const Ref<GameObject> buttons[4] = {bc().settingsBtn, bc().namesBtn, bc().rulesBtn, bc().howPlayBtn};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Picture(buttons[i]), r.pictures[i]) << r.tab << ", tab " << i;
    for (const char* p : pages) EXPECT_EQ(app.Find(p)->activeSelf(), std::string(p) == r.page) << r.tab << ", " << p;
  }
  app.TapControl("statisticsBtn");
  app.StepFrames(2);
  EXPECT_TRUE(app.Find("statisticsPnl")->activeSelf());
  const Color dark{34.0f / 255.0f, 34.0f / 255.0f, 34.0f / 255.0f, 1.0f};
  // Leaving the statistics tab for another one shows that the tints it set are not undone,
  // although the page changes.
  app.TapControl("rulesBtn");
  app.StepFrames(2);
  for (const auto& b : {bc().settingsBtn, bc().namesBtn, bc().rulesBtn, bc().howPlayBtn}) {
    EXPECT_EQ(b->GetComponent<Image>()->color, dark) << b->name << " stays tinted";
  }
  EXPECT_EQ(bc().rulesBtnTxt->color, Color::White());
  EXPECT_EQ(bc().statisticsBtn->GetComponent<Image>()->color, (Color{3.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f}));
  EXPECT_EQ(bc().statisticsBtnTxt->color, dark);
}

TEST_F(MenuButtons, TheSettingsButtonAlwaysOpensOnTheSettingsTab) {
  app.TapControl("settingsBtn1");
  app.RunFor(0.3f);
  // Closing the panel while the names tab is chosen matters: a panel that remembered its last tab
  // would reopen on the names page.
  app.TapControl("namesBtn");
  app.StepFrames(2);
  panels().CloseSettingsPnl();
  app.RunFor(0.3f);
  std::size_t before = Clicks();
  app.TapControl("settingsBtn1");
  app.RunFor(0.3f);
  EXPECT_EQ(Clicks(), before + 1) << "one click, through the settings tab's handler";
  EXPECT_TRUE(app.Find("settingsPnl1")->activeSelf());
  EXPECT_FALSE(app.Find("namesPnl")->activeSelf());
  EXPECT_EQ(Picture(bc().settingsBtn), PictureKeys::tabSettingsSelected);
  EXPECT_GT(panels().settingsPnl->transform.localScale.x, 0.0f);
}

TEST_F(MenuButtons, NewGameWaitsHalfASecondOnTheHumansTurnAndThreeOtherwise) {
  for (int order : {1, 3}) {
    SCOPED_TRACE("turn of seat " + std::to_string(order));
    // The first pass ends at the bet panel with play stopped, so the second needs a new game
    // before it has one to abandon.
    if (!game().gameState) StartGame();
    // The turn must be set before the press, since the length of the wait depends on it.
    game().order = order;
    bc().startNewGameBtnClick();
    EXPECT_FALSE(game().gameState) << "play stops at once";
    float f = order == 1 ? 0.5f : 3.0f;
    // The two checks enclose the wait by 0.05 s on either side: closed at 0.45 s and open at 0.55
    // s for seat 1, closed at 2.95 s and open at 3.05 s for seat 3.
    app.RunFor(f - 0.05f);
    EXPECT_FALSE(BetPanelUp()) << "not before the wait";
    EXPECT_GT(panels().loadingPnl->transform.localScale.x, 0.0f) << "the loading panel is up meanwhile";
    app.RunFor(0.1f);
    app.StepFrames(2);
    EXPECT_TRUE(BetPanelUp()) << "the bet panel opens after the wait";
    app.RunFor(0.3f);
    EXPECT_EQ(panels().loadingPnl->transform.localScale.x, 0.0f) << "the loading panel closed";
  }
}

TEST_F(MenuButtons, ASecondNewGamePressWhileTheFirstWaitsIsIgnored) {
  StartGame();
  bc().startNewGameBtnClick();
  app.RunFor(0.2f);
  std::size_t clicks = Clicks();
  bc().startNewGameBtnClick();
  EXPECT_EQ(Clicks(), clicks + 1) << "the press still clicks";
  // This is 0.6 s after the first press. The first wait of 0.5 s is over, while a wait restarted
  // by the second press would last until 0.7 s and leave the bet panel closed here.
  app.RunFor(0.4f);
  ASSERT_TRUE(BetPanelUp());
  // A game started from the bet panel at once must not be sent back to it by a second sequence.
  StartGame();
  EXPECT_TRUE(game().gameState) << "no second bet panel abandoned the new game";
  EXPECT_FALSE(BetPanelUp());
}

TEST_F(MenuButtons, DealAgainDealsOnceEvenWhenPressedTwice) {
  StartGame();
  app.TapControl("menuReDistributionAgainBtn");
  app.RunFor(0.2f);
  bc().ReDistributionAgainBtnClick();
  app.RunFor(0.4f);
  RunCountUp();
  ASSERT_TRUE(game().gameState) << "the hand was dealt again and play allowed";
  // Compares the stone objects themselves and their order, so a second deal would show even if it
  // happened to bring equal faces.
  std::vector<GameObject*> rack;
  for (const auto& s : StoneManager::stoneManager->player1istaka) rack.push_back(s.Get());
  // Long enough for a deal left waiting by the second press to come through and stop play.
  app.RunFor(3.5f);
  EXPECT_TRUE(game().gameState) << "no second deal stopped play";
  std::vector<GameObject*> after;
  for (const auto& s : StoneManager::stoneManager->player1istaka) after.push_back(s.Get());
  EXPECT_EQ(rack, after) << "the rack was not dealt a second time";
}

TEST_F(MenuButtons, TheSoundButtonSwitchesAndShowsTheStoredState) {
  Preferences::SetInt(PrefKeys::kSound, 1);
  std::size_t clicks = Clicks();
  app.TapControl("soundBtn");
  app.StepFrames(2);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kSound), 0);
  EXPECT_EQ(Picture(app.Find("soundBtn")), PictureKeys::soundOff);
  // The state before the press decides about the click: going from 1 to 0 is heard, going from 0
  // to 1 is silent.
  EXPECT_EQ(Clicks(), clicks + 1) << "switching off still clicks";
  app.TapControl("soundBtn");
  app.StepFrames(2);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kSound), 1);
  EXPECT_EQ(Picture(app.Find("soundBtn")), PictureKeys::soundOn);
  EXPECT_EQ(Clicks(), clicks + 1) << "switching on does not";
  // 5 is neither on nor off, so the press must change neither the stored value nor the picture.
  Preferences::SetInt(PrefKeys::kSound, 5);
  app.TapControl("soundBtn");
  app.StepFrames(2);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kSound), 5) << "another value is left alone";
  EXPECT_EQ(Picture(app.Find("soundBtn")), PictureKeys::soundOn);
}

TEST_F(MenuButtons, ThePagerRunsRoundAndPreviousStaysOnPageOne) {
  OpenHowToPlay();
  EXPECT_EQ(ActiveHowToPlayPage(), 1);
  bc().previousBtnClick();
  EXPECT_EQ(ActiveHowToPlayPage(), 1) << "previous on page 1 slides page 1 in again";
  // A page slides in after each press and the pager ignores presses meanwhile, so each slide is
  // left to finish before the next one.
  app.RunFor(0.35f);
  const int expected[7] = {2, 3, 4, 5, 6, 7, 1};
  for (int press = 0; press < 7; ++press) {
    bc().nextBtnClick();
    EXPECT_EQ(ActiveHowToPlayPage(), expected[press]) << "press " << press + 1;
    app.RunFor(0.35f);
  }
  bc().nextBtnClick();
  app.RunFor(0.35f);
  bc().nextBtnClick();  // page 3
  app.RunFor(0.35f);
  bc().previousBtnClick();
  EXPECT_EQ(ActiveHowToPlayPage(), 2);
}

TEST_F(MenuButtons, APagerPressWhileAPageSlidesOnlyClicksAndAKilledSlideFreesThePager) {
  OpenHowToPlay();
  auto page2 = app.Find("howToPlayPnl2");
  // Taken before page 2 has ever moved, so this is the place where the scene put it.
  Vector2 rest = page2->uiRect->center;
  bc().nextBtnClick();
  app.RunFor(0.1f);
  EXPECT_EQ(page2->uiRect->center.y, rest.y);
  EXPECT_GT(page2->uiRect->center.x, rest.x) << "sliding in from the right";
  std::size_t clicks = Clicks();
  bc().nextBtnClick();
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(ActiveHowToPlayPage(), 2) << "a busy pager changes nothing";

  // Cuts the slide off midway, leaving page 2 to the right of its place. The pager's busy flag has
  // to be cleared by the kill as well as by a normal end, or later presses would do nothing but
  // click.
  Tweens::Kill(page2);
  bc().previousBtnClick();
  EXPECT_EQ(ActiveHowToPlayPage(), 1) << "the killed slide freed the pager";
  app.RunFor(0.35f);
  EXPECT_FALSE(bc().click);
  bc().nextBtnClick();
  app.RunFor(0.35f);
  // A slide that took the page's current position as its target would end where the kill left it,
  // and the page would drift further with each cut.
  EXPECT_EQ(page2->uiRect->center.x, rest.x) << "page 2 comes to rest where it was made, not where it was cut";
}

TEST_F(MenuButtons, AvatarArrowsWrapAfterTheLastAndStopAtTheFirst) {
  app.TapControl("settingsBtn1");
  app.RunFor(0.3f);
  app.TapControl("namesBtn");
  app.StepFrames(2);
  auto picker = bc().avatar2;
  auto shown = [&] { return picker->GetComponent<SpriteRenderer>()->sprite->name; };
  // Starts at the last avatar directly instead of pressing next fifteen times. Sprites are named
  // by their index, so the names 0 and 1 below tell which entry is shown.
  picker->GetComponent<SpriteRenderer>()->sprite = bc().spLst[15];
  app.TapControl("nextBtn2");
  app.StepFrames(2);
  EXPECT_EQ(shown(), "0") << "after the last comes the first";
  app.TapControl("previousBtn2");
  app.StepFrames(2);
  EXPECT_EQ(shown(), "0") << "previous never wraps to the last";
  app.TapControl("nextBtn2");
  app.StepFrames(2);
  EXPECT_EQ(shown(), "1");
  // Picture and animation share one index and have to move together.
  EXPECT_EQ(picker->GetComponent<Animator>()->Controller(), bc().animLst[1]);
}

TEST_F(MenuButtons, TheWatchButtonWithoutInternetOnlySaysSo) {
  for (const std::string language : {"Turkish", "English"}) {
    // The language is changed without reloading the scene, so the handler has to read the
    // preference at the press.
    Preferences::SetString(PrefKeys::kLanguage, language);
    app.SetOnline(false);
    // A neutral text is put in first, so the message found afterwards must have been written by
    // this press.
    panels().adsPnlTxt1->text = "offer";
    std::size_t clicks = Clicks();
    std::size_t ads = app.AdvertisingCalls().size();
    bc().rewardedBtnClick();
    EXPECT_EQ(panels().adsPnlTxt1->text, language == "Turkish" ? "İnternet yok!" : "No Internet!");
    EXPECT_EQ(Clicks(), clicks) << "the watch control plays no click";
    EXPECT_EQ(app.AdvertisingCalls().size(), ads);
  }
}

TEST_F(MenuButtons, TheOtherGamesButtonOpensItsPanelAndTheAppButtonsOpenTheirStoreLinks) {
  app.TapControl("otherOurGamesBtn");
  app.RunFor(0.3f);
  EXPECT_GT(panels().otherOurGamesPnl->transform.localScale.x, 0.0f);
  // The names stand in the order of the store link indices: the button at position i has to open
  // link i.
  const char* apps[6] = {"ulvano", "pellora", "quenzo", "ravisk", "sorvane", "tiberly"};
  auto& settings = Services::Current().GetSettings();
  for (int i = 0; i < 6; ++i) {
    app.TapControl(apps[i]);
    app.StepFrames(2);
    ASSERT_FALSE(app.UrlsOpened().empty());
    EXPECT_EQ(app.UrlsOpened().back(), settings.OtherAppStoreLink(i)) << apps[i];
  }
  app.TapControl("closeOtherOurGamesPnlBtn");
  app.RunFor(0.3f);
  EXPECT_EQ(panels().otherOurGamesPnl->transform.localScale.x, 0.0f);
}

TEST_F(MenuButtons, PrivacyAndTermsOpenTheirAddressesAndResetTheTabPicturesButStatistics) {
  auto& settings = Services::Current().GetSettings();
  settings.Set(Settings::kPrivacyUrl, "https://example.org/privacy");
  settings.Set(Settings::kTermsUrl, "https://example.org/terms");
  app.TapControl("settingsBtn1");
  app.RunFor(0.3f);
  std::size_t clicks = Clicks();
  app.TapControl("privacyPolicyBtn");
  app.StepFrames(2);
  app.TapControl("termsBtn");
  app.StepFrames(2);
  ASSERT_EQ(app.UrlsOpened().size(), 2u);
  EXPECT_EQ(app.UrlsOpened()[0], "https://example.org/privacy");
  EXPECT_EQ(app.UrlsOpened()[1], "https://example.org/terms");
  EXPECT_EQ(Clicks(), clicks) << "no click";
  // The panel opened with the settings tab selected, so its plain picture here shows that the
  // presses reset it.
  EXPECT_EQ(Picture(bc().settingsBtn), PictureKeys::tabSettings);
  EXPECT_EQ(Picture(bc().namesBtn), PictureKeys::tabOther);
  EXPECT_EQ(Picture(bc().howPlayBtn), PictureKeys::tabOther);
}

TEST_F(MenuButtons, StarsShowTheFirstIOnAndAnyOtherNumberOnlyClicks) {
  // The order goes up and then down, so stars have to be switched off as well as on: after 5, the
  // value 1 must leave only the first lit.
  for (int i : {3, 5, 1}) {
    bc().StarBtnClick(i);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(bc().starImgLst[k]->sprite, k < i ? bc().spStar1 : bc().spStar2) << "i " << i << ", star " << k;
  }
  std::size_t clicks = Clicks();
  bc().StarBtnClick(0);
  bc().StarBtnClick(6);
  EXPECT_EQ(Clicks(), clicks + 2);
  // The loop ended with one star lit. A 0 treated like the other numbers would have switched that
  // star off.
  EXPECT_EQ(bc().starImgLst[0]->sprite, bc().spStar1) << "unchanged";
}

TEST_F(MenuButtons, ShareOffAndroidClosesThePanelAndNothingFails) {
  panels().OpenGiveUsRatePnl();
  app.RunFor(0.3f);
  app.TapControl("giveUsRatePnlBtn");
  app.RunFor(0.3f);
  EXPECT_EQ(panels().giveUsRatePnl->transform.localScale.x, 0.0f);
  EXPECT_TRUE(app.Errors().empty());
}

// Android alone is not enough for the plugin path, because in editor mode no plugin is called; the
// options therefore also switch the editor off. The web link is set before the scene loads.
class MenuShareOnAndroid : public ::testing::Test {
 protected:
  MenuShareOnAndroid() : app(Options()) {
    Services::Current().GetSettings().Set(Settings::kAppWebLink, "https://example.org/okey");
    app.LoadScene(2);
    app.RunFor(0.3f);
  }
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.builder = BuildGameScene;
    o.android = true;
    o.editorMode = false;
    return o;
  }
  HeadlessApp app;
};

TEST_F(MenuShareOnAndroid, TheShareControlSendsThePlainTextIntentWithTheLink) {
  PanelControl::panelControl->OpenGiveUsRatePnl();
  app.RunFor(0.3f);
  // Start-up may already have recorded calls, so only those from this index on belong to the share
  // press.
  std::size_t before = app.AndroidCalls().size();
  app.TapControl("giveUsRatePnlBtn");
  app.StepFrames(3);
  auto calls = app.AndroidCalls();
  std::vector<std::string> members;
  bool linkSent = false, plain = false, started = false;
  for (std::size_t i = before; i < calls.size(); ++i) {
    const auto& c = calls[i];
    members.push_back(c.member);
    for (const auto& a : c.args) {
      // Arguments are variants of several types, and only those holding a string can carry the
      // link or the content type.
      if (auto* s = std::get_if<std::string>(&a)) {
        if (c.member == "putExtra" && *s == "https://example.org/okey") linkSent = true;
        if (c.member == "setType" && *s == "text/plain") plain = true;
      }
    }
    if (c.member == "startActivity") started = true;
  }
  EXPECT_TRUE(plain) << "setType text/plain";
  EXPECT_TRUE(linkSent) << "the store page's web address as the text";
  EXPECT_TRUE(started) << "the activity starts the intent";
  EXPECT_TRUE(app.Errors().empty());
  EXPECT_EQ(app.engine().failure, "");
}

}  // namespace
