/*
 * Drives the settings panel of the table scene by tapping its controls, and checks its texts,
 * toggles, stored preferences and the effect on the table. Values travel in a circle: the store
 * fills a tab when it opens, taps and typed text change only the controls, and a save button
 * writes them back. Each test builds a SettingsTable, which prepares language and store before
 * loading the scene, then reads the controls through the scene's static instances. References to
 * those instances are good only while their SettingsTable lives.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "menus/ButtonControl.h"
#include "menus/PrefKeys.h"
#include "menus/SetBackground.h"
#include "menus/SettingsControl.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/world/Renderer.h"
#include "platform/world/SpriteRenderer.h"
#include "play/StartPlayer.h"
#include "scenes/GameScenes.h"

namespace {

using namespace PrefKeys;

// The table in a device language, `before` run on the store before the scene is made.
class SettingsTable {
 public:
  // Language and store must be ready before LoadScene, because creating the scene writes names in
  // the device language and fills in missing keys. An empty callback is allowed and skipped. The
  // short run afterwards lets the scene settle before the first tap.
  explicit SettingsTable(const std::string& language, const std::function<void()>& before = {}) : app(Options()) {
    Services::Current().GetDeviceFacts().SetSystemLanguage(language);
    if (before) before();
    app.LoadScene(2);
    app.RunFor(0.3f);
  }
  // Turns each failure the app caught into a test failure, so no test has to ask for it. The
  // destructor body runs before the app member is destroyed, so the list can still be read.
  ~SettingsTable() {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }

  static SettingsControl& sc() { return *SettingsControl::settingsControl; }
  static ButtonControl& bc() { return *ButtonControl::buttonControl; }

  // The settings button on the table, which opens the panel on its settings tab.
  void OpenSettings() {
    app.TapControl("settingsBtn1");
    app.RunFor(0.3f);
  }
  // The tab buttons sit on the panel, so it is opened first. The argument is the name of the tab's
  // button.
  void OpenTab(const std::string& tab) {
    OpenSettings();
    app.TapControl(tab);
    app.StepFrames(2);
  }

  // Static because it is called while app is being constructed, before the object is complete.
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.builder = BuildGameScene;
    return o;
  }
  HeadlessApp app;
};

// A toggle's label is a Text component below it in the object tree, not a field of the toggle.
std::string Caption(const Ref<Toggle>& t) { return t->gameObject->GetComponentInChildren<Text>()->text; }

TEST(SettingsTabs, TheSettingsTabShowsTheStoredChoicesInBothLanguages) {
  for (const std::string language : {"Turkish", "English"}) {
    SCOPED_TRACE(language);
    SettingsTable t(language, [] {
      // Each value differs from the first-run default (21, Fast, 1, 1 and 1), so a control that
      // ignored the store would be noticed.
      Preferences::SetInt(kNumberOfStarts, 35);
      Preferences::SetString(kGameSpeed, "Slow");
      Preferences::SetInt(kColorfulOk, 2);
      Preferences::SetInt(kBgColor, 7);
      Preferences::SetInt(kGameMode, 3);
    });
    t.OpenSettings();
    auto& sc = SettingsTable::sc();
    bool tr = language == "Turkish";
    EXPECT_EQ(sc.termsLnk->text, tr ? "Şartlar ve koşullar" : "Terms Conditions");
    EXPECT_EQ(sc.privacyPolicyLnk->text, tr ? "Gizlilik politikası" : "Privacy policy");
    EXPECT_EQ(sc.deductFromTheNumberTxt->text, tr ? "Sayıdan düş :" : "Deduct from number :");
    EXPECT_EQ(sc.gameSpeedTxt->text, tr ? "Oyun hızı :" : "Game speed :");
    EXPECT_EQ(sc.gameModeTxt->text, tr ? "Oyun modu :" : "Game mode :");
    EXPECT_EQ(sc.colourfulOkTxt->text, tr ? "Renkli Ok :" : "Colourful Ok :");
    EXPECT_EQ(sc.bgColorTxt->text, tr ? "Arka plan :" : "Background :");
    EXPECT_EQ(Caption(sc.gameSpeedFastToggle), tr ? "Hızlı" : "Fast");
    // The slow speed is captioned "Normal" in both languages, like the middle game mode, so
    // neither needs a translated case.
    EXPECT_EQ(Caption(sc.gameSpeedSlowToggle), "Normal");
    EXPECT_EQ(Caption(sc.gameModeToggleGroup1), tr ? "Kolay" : "Easy");
    EXPECT_EQ(Caption(sc.gameModeToggleGroup2), "Normal");
    EXPECT_EQ(Caption(sc.gameModeToggleGroup3), tr ? "Zor" : "Hard");

    EXPECT_EQ(sc.inputNumberOfStart->text, "35");
    EXPECT_FALSE(sc.gameSpeedFastToggle->isOn());
    EXPECT_TRUE(sc.gameSpeedSlowToggle->isOn());
    // The stored 2 means off; on is stored as 1.
    EXPECT_FALSE(sc.colourfulOkToggle->isOn());
    // Comparing every toggle with k == 7 proves two things at once: the seventh is on and the
    // other nine are off.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(sc.bgColorLst[k - 1]->isOn(), k == 7) << "background " << k;
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(sc.gameModeToggleGroupLst[m - 1]->isOn(), m == 3) << "mode " << m;
    EXPECT_TRUE(t.app.SoundsPlayedBy("buttonAS").empty()) << "filling a tab plays no toggle sound";
  }
}

TEST(SettingsTabs, ReopenedUnsavedTheTabShowsTheStoredChoicesAgainSilently) {
  SettingsTable t("English", [] {
    Preferences::SetString(kGameSpeed, "Slow");
    Preferences::SetInt(kBgColor, 7);
    Preferences::SetInt(kGameMode, 3);
  });
  // Opening the panel may make sounds of its own, so they are counted once here and allowed for
  // again at the second opening. Anything above that number would come from toggles reacting while
  // the tab is filled.
  const auto before = t.app.SoundsPlayedBy("buttonAS").size();
  t.OpenSettings();
  const auto opening = t.app.SoundsPlayedBy("buttonAS").size() - before;
  auto& sc = SettingsTable::sc();
  t.app.TapControl(sc.gameSpeedFastToggle->gameObject);
  // Index 4 is background 5, as the list starts at 0 and the stored numbers at 1. None of these
  // three presses is followed by a save.
  t.app.TapControl(sc.bgColorLst[4]->gameObject);
  t.app.TapControl(sc.gameModeToggleGroupLst[0]->gameObject);
  t.app.TapControl("closeSettingsPnlBtn");
  t.app.RunFor(0.3f);

  // Counted after the presses and the close, so their clicks do not mix with those of the
  // reopening.
  const auto closed = t.app.SoundsPlayedBy("buttonAS").size();
  t.OpenSettings();
  EXPECT_EQ(t.app.SoundsPlayedBy("buttonAS").size(), closed + opening) << "no toggle hears of the preset";
  EXPECT_TRUE(sc.gameSpeedSlowToggle->isOn());
  EXPECT_FALSE(sc.gameSpeedFastToggle->isOn()) << "the press not saved is undone";
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(sc.bgColorLst[k - 1]->isOn(), k == 7) << "background " << k;
  for (int m = 1; m <= 3; ++m) EXPECT_EQ(sc.gameModeToggleGroupLst[m - 1]->isOn(), m == 3) << "mode " << m;
  EXPECT_EQ(Preferences::GetInt(kBgColor), 7) << "nothing stored";
}

TEST(SettingsTabs, AStartingPointsInputIsReadBackAsANumberFromOneTo99) {
  struct Case {
    const char* typed;
    const char* shown;
    int stored;
  };
  // Text that is not an int becomes 1, and a number outside 1 to 99 moves to the nearer end. So
  // 2147483647, the largest 32-bit int, gives 99, while 99999999999 does not fit an int and gives
  // 1 like "abc". Spaces around the number, a plus sign and leading zeros are accepted and
  // disappear from the shown text.
  const Case cases[] = {
      {"abc", "1", 1},         {"0", "1", 1},     {"-5", "1", 1},          {"1", "1", 1},
      {"99", "99", 99},        {"100", "99", 99}, {"150", "99", 99},       {" 42 ", "42", 42},
      {"+7", "7", 7},          {"007", "7", 7},   {"99999999999", "1", 1}, {"2147483647", "99", 99},
      {"-2147483648", "1", 1},
  };
  SettingsTable t("English", [] { Preferences::SetInt(kNumberOfStarts, 21); });
  t.OpenSettings();
  auto& sc = SettingsTable::sc();
  for (const auto& c : cases) {
    // Assigning the text does not store anything; the save tap reads it, corrects the field and
    // stores the number. All cases share one panel, so each starts from the result of the case
    // before.
    sc.inputNumberOfStart->text = c.typed;
    t.app.TapControl("settingSaweBtn");
    t.app.StepFrames(2);
    EXPECT_EQ(sc.inputNumberOfStart->text, c.shown) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(Preferences::GetInt(kNumberOfStarts), c.stored) << "typed \"" << c.typed << "\"";
  }
  // The last case stored 1, the same number that unreadable text gives. Storing 44 first makes it
  // visible if an empty input were handled like "abc".
  Preferences::SetInt(kNumberOfStarts, 44);
  sc.inputNumberOfStart->text = "";
  t.app.TapControl("settingSaweBtn");
  t.app.StepFrames(2);
  EXPECT_EQ(sc.inputNumberOfStart->text, "") << "an empty input stays empty";
  EXPECT_EQ(Preferences::GetInt(kNumberOfStarts), 44) << "an empty input leaves the stored value";
}

TEST(SettingsTabs, SavingStoresTheChoicesAppliesTheBackgroundAndConfirmsForThreeSeconds) {
  for (const std::string language : {"Turkish", "English"}) {
    SCOPED_TRACE(language);
    // Fast is stored so that the tap on the slow toggle is a real change. Colourful is on by
    // default, so one tap turns it off.
    SettingsTable t(language, [] { Preferences::SetString(kGameSpeed, "Fast"); });
    t.OpenSettings();
    auto& sc = SettingsTable::sc();
    t.app.TapControl(sc.gameSpeedSlowToggle->gameObject);
    t.app.TapControl(sc.colourfulOkToggle->gameObject);
    t.app.TapControl(sc.bgColorLst[4]->gameObject);
    t.app.TapControl(sc.gameModeToggleGroupLst[1]->gameObject);
    t.app.StepFrames(2);
    EXPECT_EQ(t.app.SoundsPlayedBy("buttonAS").size(), 4u) << "each toggle press clicks with the human's sound";
    // The default is expected in both passes although the first pass saves 5, so each
    // SettingsTable has to begin with a store of its own.
    EXPECT_EQ(Preferences::GetInt(kBgColor), 1) << "nothing is stored before the save";

    t.app.TapControl("settingSaweBtn");
    t.app.Step();
    EXPECT_EQ(Preferences::GetString(kGameSpeed), "Slow");
    EXPECT_EQ(Preferences::GetInt(kColorfulOk), 2) << "off is stored as 2";
    EXPECT_EQ(Preferences::GetInt(kBgColor), 5);
    EXPECT_EQ(Preferences::GetInt(kGameMode), 2);
    EXPECT_EQ(StartPlayer::startPlayer->coroutineTime, 1.0f) << "the slow speed holds at once";
    EXPECT_EQ(t.app.Find("table")->GetComponent<Renderer>()->material, SetBackground::setBackground->background5Mt);
    EXPECT_EQ(sc.messageTxt->text, language == "Turkish" ? "Kaydedildi" : "Saved");
    // Together with the single step above this stays just short of 3 seconds; the next 0.2 goes
    // past it.
    t.app.RunFor(2.9f);
    EXPECT_FALSE(sc.messageTxt->text.empty()) << "still confirmed before 3 s";
    t.app.RunFor(0.2f);
    EXPECT_TRUE(sc.messageTxt->text.empty()) << "emptied after 3 s";

    // Going back shows that saving works in both directions: colourful from 2 to 1, and the pause
    // from 1.0 down to 0.5.
    t.app.TapControl(sc.gameSpeedFastToggle->gameObject);
    t.app.TapControl(sc.colourfulOkToggle->gameObject);
    t.app.TapControl("settingSaweBtn");
    t.app.Step();
    EXPECT_EQ(Preferences::GetString(kGameSpeed), "Fast");
    EXPECT_EQ(Preferences::GetInt(kColorfulOk), 1);
    EXPECT_EQ(StartPlayer::startPlayer->coroutineTime, 0.5f);
  }
}

TEST(SettingsTabs, TwoSavesWithinThreeSecondsEmptyTheMessageAtTheFirstsEnd) {
  SettingsTable t("English");
  t.OpenSettings();
  t.app.TapControl("settingSaweBtn");
  // The second save comes at about 2 s and the check at about 3.2 s. The first message's time is
  // over by then, while the second's would last until about 5 s, so the empty text can only come
  // from the first sequence.
  t.app.RunFor(2.0f);
  t.app.TapControl("settingSaweBtn");
  t.app.RunFor(1.2f);
  EXPECT_TRUE(SettingsTable::sc().messageTxt->text.empty()) << "the first sequence empties it at its own 3 s";
}

TEST(SettingsTabs, ABackgroundOutsideOneToTenShowsTheFirstAndSelectsNone) {
  // 0 and 11 lie just outside the range and -3 is negative.
  for (int stored : {0, 11, -3}) {
    SettingsTable t("English", [stored] { Preferences::SetInt(kBgColor, stored); });
    // Checked before the panel is opened, because the background is applied when the scene loads.
    EXPECT_EQ(t.app.Find("table")->GetComponent<Renderer>()->material, SetBackground::setBackground->background1Mt)
        << "bgColor " << stored;
    t.OpenSettings();
    // The table falls back to background 1 but its toggle stays off: the tab shows the stored
    // number, not the fallback.
    for (int k = 1; k <= 10; ++k)
      EXPECT_FALSE(SettingsTable::sc().bgColorLst[k - 1]->isOn()) << "bgColor " << stored << ", toggle " << k;
  }
  // Both ends of the range belong to it, so 1 and 10 must give their own material.
  for (int stored : {1, 10}) {
    SettingsTable t("English", [stored] { Preferences::SetInt(kBgColor, stored); });
    auto& bg = *SetBackground::setBackground;
    EXPECT_EQ(t.app.Find("table")->GetComponent<Renderer>()->material,
              stored == 1 ? bg.background1Mt : bg.background10Mt)
        << "bgColor " << stored;
  }
}

TEST(SettingsTabs, TheNamesTabShowsStoredNamesOrDefaultsAndTheStoredAvatars) {
  for (const std::string language : {"Turkish", "English"}) {
    SCOPED_TRACE(language);
    SettingsTable t(language);
    // These changes come after the scene has loaded. A name deleted earlier would be written again
    // as a default, and the tab could never meet an absent one. The tab reads the store when it
    // opens, so the changes still count.
    Preferences::SetString(kName, "Ayşe");
    Preferences::DeleteKey(kP3Name);
    Preferences::SetInt(kPlayer1Avatar, 5);
    Preferences::SetInt(kPlayer2Avatar, 15);
    Preferences::SetInt(kPlayer3Avatar, 16);  // outside the sixteen pictures
    Preferences::SetInt(kPlayer4Avatar, -1);
    t.OpenTab("namesBtn");
    auto& sc = SettingsTable::sc();
    bool tr = language == "Turkish";
    EXPECT_EQ(sc.player1NameTxt->text, tr ? "Oyuncu 1 isim :" : "Player 1 name :");
    EXPECT_EQ(sc.player4NameTxt->text, tr ? "Oyuncu 4 isim :" : "Player 4 name :");
    EXPECT_EQ(sc.inputPlayer1Name->text, "Ayşe");
    EXPECT_EQ(sc.inputPlayer3Name->text, tr ? "Oyuncu 3" : "Player 3") << "an absent name shows the default";
    // The pictures are numbered 0 to 15, so 15 is the last one that exists. Both 16 and -1 fall
    // back to picture 0.
    const int expected[4] = {5, 15, 0, 0};
    const Ref<GameObject> pickers[4] = {sc.avatar1, sc.avatar2, sc.avatar3, sc.avatar4};
    for (int s = 0; s < 4; ++s)
      EXPECT_EQ(pickers[s]->GetComponent<SpriteRenderer>()->sprite->name, std::to_string(expected[s]))
          << "seat " << s + 1;
  }
}

TEST(SettingsTabs, SavingNamesCutsThemToTenUnitsKeepsEmptiedOnesAndStoresThePickedAvatars) {
  SettingsTable t("English", [] { Preferences::SetString(kP2Name, "Old Two"); });
  t.OpenTab("namesBtn");
  auto& sc = SettingsTable::sc();
  // The limit counts UTF-16 units, not bytes: cutting after the tenth drops only the z. In UTF-8
  // the accented letters take two bytes each, so ten bytes would end much earlier.
  sc.inputPlayer1Name->text = "Çağlayan Öz";  // 11 characters
  sc.inputPlayer2Name->text = "";
  // The last character takes two units, the tenth and the eleventh. A cut at ten would split it,
  // so it is dropped whole and nine units remain.
  sc.inputPlayer3Name->text = "abcdefghi\xF0\x9F\x98\x80";  // 9 units and a pair: 11
  sc.inputPlayer4Name->text = " ab ";
  t.app.TapControl("nextBtn1");      // 8 -> 9
  t.app.TapControl("previousBtn4");  // 2 -> 1
  t.app.StepFrames(2);
  EXPECT_EQ(Preferences::GetInt(kPlayer1Avatar), 8) << "the arrows store nothing";
  t.app.TapControl("namesSaweBtn");
  t.app.Step();
  EXPECT_EQ(Preferences::GetString(kName), "Çağlayan Ö");
  EXPECT_EQ(Preferences::GetString(kP2Name), "Old Two") << "an emptied name keeps the old one";
  EXPECT_EQ(Preferences::GetString(kP3Name), "abcdefghi") << "never half a surrogate pair";
  EXPECT_EQ(Preferences::GetString(kP4Name), " ab ") << "spaces kept";
  EXPECT_EQ(Preferences::GetInt(kPlayer1Avatar), 9);
  // Seats 2 and 3 had no arrow pressed, so saving must leave their default avatars as they were.
  EXPECT_EQ(Preferences::GetInt(kPlayer2Avatar), 11);
  EXPECT_EQ(Preferences::GetInt(kPlayer3Avatar), 13);
  EXPECT_EQ(Preferences::GetInt(kPlayer4Avatar), 1);
  EXPECT_EQ(t.app.Find("p1NameTxt")->GetComponent<Text>()->text, "Çağlayan Ö") << "the table shows it at once";
  EXPECT_EQ(t.app.Find("p1AvatarAnim")->GetComponent<SpriteRenderer>()->sprite->name, "9");
  EXPECT_EQ(sc.messageTxt1->text, "Saved");
  // Past the 3 seconds for which the names tab, too, shows its confirmation.
  t.app.RunFor(3.1f);
  EXPECT_EQ(sc.messageTxt1->text, "");
}

TEST(SettingsTabs, StatisticsShowStoredCountersZeroForNeverWrittenOnes) {
  for (const std::string language : {"Turkish", "English"}) {
    SCOPED_TRACE(language);
    SettingsTable t(language, [] {
      // Each value is different and belongs to another seat and column, so a counter shown in the
      // wrong place cannot pass. The counters not set here were never written and must show 0.
      Preferences::SetInt(kPlayer1First, 3);
      Preferences::SetInt(kPlayer2Second, 4);
      Preferences::SetInt(kPlayer3Third, 5);
      Preferences::SetInt(kPlayer4TotolScore, 27);
      Preferences::SetInt(kPlayer2Avatar, 40);
    });
    // Deleted only after the scene has written its defaults, so seat 4 has no stored name when the
    // tab opens. Seat 1 shows the same kind of name, but from the store.
    Preferences::DeleteKey(kP4Name);
    t.OpenTab("statisticsBtn");
    auto& sc = SettingsTable::sc();
    bool tr = language == "Turkish";
    EXPECT_EQ(sc.titleFirstTxt->text, tr ? "Birincilik" : "First");
    EXPECT_EQ(sc.titleSecondTxt->text, tr ? "İkincilik" : "Second");
    EXPECT_EQ(sc.titleThirdTxt->text, tr ? "Üçüncülük" : "Third");
    EXPECT_EQ(sc.titleTotalScoreTxt->text, tr ? "Toplam Puan" : "Total Score");
    EXPECT_EQ(sc.player1NameTxt1->text, tr ? "Oyuncu 1" : "Player 1") << "the stored default name";
    EXPECT_EQ(sc.player4NameTxt1->text, tr ? "Oyuncu 4" : "Player 4") << "an absent name";
    EXPECT_EQ(sc.player1FirstTxt->text, "3");
    EXPECT_EQ(sc.player1SecondTxt->text, "0");
    EXPECT_EQ(sc.player2SecondTxt->text, "4");
    EXPECT_EQ(sc.player3ThirdTxt->text, "5");
    EXPECT_EQ(sc.player4TotolScoreTxt1->text, "27");
    EXPECT_EQ(sc.player4FirstTxt->text, "0");
    // 8 is seat 1's default avatar, which this test leaves alone.
    EXPECT_EQ(sc.statisticsPnlAvatar1->GetComponent<Image>()->sprite->name, "8");
    EXPECT_EQ(sc.statisticsPnlAvatar2->GetComponent<Image>()->sprite->name, "0") << "outside the list: the first";
  }
}

TEST(SettingsTabs, RulesAndHowToPlayTextsStandAsWrittenWithTheirSpaces) {
  {
    // Each language has its own block, so the first app is gone before the second one starts.
    SettingsTable t("English");
    t.OpenTab("rulesBtn");
    auto& sc = SettingsTable::sc();
    EXPECT_EQ(sc.rulesTxt1->text, "Score system :");
    EXPECT_EQ(sc.rulesTxt2->text, "First place gets 5 points, second gets 2 points, third gets 1 point..");
    EXPECT_EQ(sc.rulesTxt9->text,
              "If the game is colored when the indicator is shown, 2 points are deducted from the other players.");
    // Tapped directly because the panel is already open; OpenTab would press the table's settings
    // button again.
    t.app.TapControl("howPlayBtn");
    t.app.StepFrames(2);
    // The comparison is exact, so spaces at the ends matter: fields 1 and 17 end with one, field
    // 21 does not, and field 19 begins with one. Trimming or unifying these texts would fail here.
    EXPECT_EQ(sc.howToPlayTxt1->text, "How to play : ");
    EXPECT_EQ(sc.howToPlayTxt17->text, "How to play : ");
    EXPECT_EQ(sc.howToPlayTxt19->text, " you can finish the hand by placing your last piece on the indicator piece.");
    EXPECT_EQ(sc.howToPlayTxt21->text, "How to play :");
    EXPECT_EQ(sc.howToPlayTxt22->text,
              "If you have 7 pairs of tiles lined up correctly on your finishing cue in a pair, ");
    EXPECT_EQ(sc.howToPlayTxt27->text, "Finish with 7 pairs of stones is 4 points.");
    // English leaves field 28 empty and Turkish field 20, as the two languages spread their text
    // differently over the same numbered fields.
    EXPECT_EQ(sc.howToPlayTxt28->text, "");
  }
  {
    SettingsTable t("Turkish");
    t.OpenTab("rulesBtn");
    // Fetched again, as the reference in the block above ended with its scene.
    auto& sc = SettingsTable::sc();
    EXPECT_EQ(sc.rulesTxt1->text, "Puan Sistemi :");
    EXPECT_EQ(sc.rulesTxt8->text, "Gösterge Kuralı :");
    t.app.TapControl("howPlayBtn");
    t.app.StepFrames(2);
    EXPECT_EQ(sc.howToPlayTxt1->text, "Nasıl oynanır :");
    EXPECT_EQ(sc.howToPlayTxt18->text, "Normal bitiş ıstakanızda doğru dizilmiş 14 taşınız varsa-");
    EXPECT_EQ(sc.howToPlayTxt26->text, "OKEY taşı ile biterseniz puanlar iki ile çarpıllır.");
    EXPECT_EQ(sc.howToPlayTxt20->text, "");
  }
}

}  // namespace
