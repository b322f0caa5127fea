/*
 * Fills the settings, names, rules, how-to-play and statistics pages in the stored language, and
 * saves the first two. The preferences are the shared state: ShowSettings and ShowNames copy them
 * into toggles, inputs and pictures, and SaveSettings and SaveNames read those widgets back, so
 * the matching show has to run before a save or the widgets' own contents get stored. Colour and
 * mode toggles carry their number in the object name, avatars in the sprite name. After storing, a
 * save calls on the table's other components and starts a coroutine that clears the confirmation.
 */
#include "menus/SettingsControl.h"

#include <array>

#include "menus/ButtonControl.h"
#include "menus/GameSound.h"
#include "menus/Language.h"
#include "menus/PrefKeys.h"
#include "menus/SetBackground.h"
#include "platform/core/NumberText.h"
#include "platform/core/Utf16Text.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/world/Animator.h"
#include "platform/world/SpriteRenderer.h"
#include "play/DragAndDrop.h"
#include "play/StartPlayer.h"
#include "play/StartTheGame.h"
#include "services/CatchAll.h"

namespace {

// Counted in UTF-16 units, not bytes, so a letter like "ş" takes one of the ten although it fills
// two bytes of UTF-8.
constexpr int kMaxNameUnits = 10;
constexpr float kMessageSeconds = 3.0f;


// Captions have no fields of their own, so each is looked up below its toggle's object.
Ref<Text> Caption(const Ref<Toggle>& toggle) { return toggle->gameObject->GetComponentInChildren<Text>(); }

// A stored avatar number outside the picture list shows the first picture.
int AvatarIndex(const std::string& key) {
  // With 14 pictures, 13 is kept, while 14 and -1 both give 0. The list is read through the
  // ButtonControl singleton, which has to be registered before this runs.
  int n = Preferences::GetInt(key);
  return n >= 0 && n < ButtonControl::buttonControl->spLst.Count() ? n : 0;
}

// The object's name must be the number to store. It has to agree with the toggle's place in its
// list, counted from one: the toggle at index 3 of bgColorLst must be named "4", or a saved choice
// comes back as another one.
int ObjectNumber(const Ref<Toggle>& toggle) { return NumberText::ParseInt32(toggle->gameObject->name); }

}  // namespace

// Picks between two sets of three objects: the plain names for Turkish, those ending in 1 for any
// other language. The language is read once here, so a value stored after this call does not swap
// the sets.
void SettingsControl::Awake() {
  RegisterSingleton(settingsControl);
  CatchAll([&] {
    bool turkish = StoredLanguageIsTurkish();
    reOrderSerial->SetActive(turkish);
    reOrderTwin->SetActive(turkish);
    goToTwinBtn->SetActive(turkish);
    reOrderSerial1->SetActive(!turkish);
    reOrderTwin1->SetActive(!turkish);
    goToTwinBtn1->SetActive(!turkish);
  });
}

// Has no CatchAll of its own, because both callers, SaveSettings and SaveNames, already run it
// inside theirs.
void SettingsControl::PlayClick() {
  auto& buttons = *ButtonControl::buttonControl;
  PlayIfSoundOn(buttons.buttonAS, buttons.volume);
}

// Takes its source and volume from DragAndDrop, not from ButtonControl as PlayClick does, so a
// change to one sound does not reach the other.
void SettingsControl::ToogleClickAudio() {
  CatchAll([] {
    auto& human = *DragAndDrop::dragAndDrop;
    PlayIfSoundOn(human.buttonAS, human.volume);
  });
}

void SettingsControl::ShowSettings() {
  CatchAll([&] {
    // Each row gives a label, its Turkish text and its English text, in that order. Swapping the
    // two texts would still compile, since both are plain strings.
    WriteInStoredLanguage({
        {termsLnk, "Şartlar ve koşullar", "Terms Conditions"},
        {privacyPolicyLnk, "Gizlilik politikası", "Privacy policy"},
        {deductFromTheNumberTxt, "Sayıdan düş :", "Deduct from number :"},
        {gameSpeedTxt, "Oyun hızı :", "Game speed :"},
        {gameModeTxt, "Oyun modu :", "Game mode :"},
        {colourfulOkTxt, "Renkli Ok :", "Colourful Ok :"},
        {bgColorTxt, "Arka plan :", "Background :"},
        {Caption(gameSpeedFastToggle), "Hızlı", "Fast"},
        {Caption(gameSpeedSlowToggle), "Normal", "Normal"},
        {Caption(gameModeToggleGroup1), "Kolay", "Easy"},
        {Caption(gameModeToggleGroup2), "Normal", "Normal"},
        {Caption(gameModeToggleGroup3), "Zor", "Hard"},
    });

    // The fallback equals the default that SetPlayerPrefs writes, so the field reads 21 whether or
    // not that default has been stored yet.
    inputNumberOfStart->text = Preferences::HasKey(PrefKeys::kNumberOfStarts)
                                   ? std::to_string(Preferences::GetInt(PrefKeys::kNumberOfStarts))
                                   : "21";

    // A tab shows what is stored without the toggles' own click.
    (Preferences::GetString(PrefKeys::kGameSpeed) == "Fast" ? gameSpeedFastToggle : gameSpeedSlowToggle)->PresetOn();

    // Only 1 counts as on. Off is stored as 2, not 0, so the number cannot be used as a truth
    // value.
    colourfulOkToggle->SetIsOnWithoutNotify(Preferences::GetInt(PrefKeys::kColorfulOk) == 1);

    const int bgColor = Preferences::GetInt(PrefKeys::kBgColor);
    // Stored colours count from one and the list from zero, so 4 presets index 3. A value outside
    // 1 to 10 presets nothing here, while SetBackground falls back to the first material for it.
    if (bgColor >= 1 && bgColor <= 10) bgColorLst[bgColor - 1]->PresetOn();

    const int gameMode = Preferences::GetInt(PrefKeys::kGameMode);
    // The same shift as for the colours: mode 3, Hard, is index 2. Any other number leaves the
    // toggles as they stand.
    if (gameMode >= 1 && gameMode <= 3) gameModeToggleGroupLst[gameMode - 1]->PresetOn();
  });
}

// Stores the widgets one after another with no rollback: if a step throws, the values written
// before it stay and those after it keep their old content.
void SettingsControl::SaveSettings() {
  CatchAll([&] {
    PlayClick();

    // With no toggle of the group on, the reference is empty and the stored colour is kept.
    if (const Ref<Toggle> colour = bgColorToggleGroup->ActiveToggle()) {
      Preferences::SetInt(PrefKeys::kBgColor, ObjectNumber(colour));
      // SetIt takes the colour from the preferences, so it must follow the store above, or the
      // table would get the previous background.
      SetBackground::setBackground->SetIt();
    }

    if (const Ref<Toggle> mode = gameModeToggleGroup->ActiveToggle())
      Preferences::SetInt(PrefKeys::kGameMode, ObjectNumber(mode));

    // An empty field is skipped, which keeps the stored starting points and leaves the field
    // empty.
    if (!inputNumberOfStart->text.empty()) {
      std::int32_t number = 0;
      // Too large for a whole number reads as no number at all.
      inputNumberOfStart->text =
          NumberText::TryParseInt32(inputNumberOfStart->text, number) ? std::to_string(number) : "1";
      // From here the text is a plain whole number, so parsing it again is sure to work. The
      // result is held to 1 to 99 and shown in the field as well as stored: "0" and "-5" become 1,
      // "250" becomes 99, and "007" was already rewritten as 7.
      if (NumberText::ParseInt32(inputNumberOfStart->text) <= 0) inputNumberOfStart->text = "1";
      if (NumberText::ParseInt32(inputNumberOfStart->text) >= 100) inputNumberOfStart->text = "99";
      Preferences::SetInt(PrefKeys::kNumberOfStarts, NumberText::ParseInt32(inputNumberOfStart->text));
    }

    // The toggle captioned "Normal" is stored as "Slow". The caption is for display only, and
    // ShowSettings compares with "Fast" alone.
    Preferences::SetString(PrefKeys::kGameSpeed, gameSpeedFastToggle->isOn() ? "Fast" : "Slow");
    Preferences::SetInt(PrefKeys::kColorfulOk, colourfulOkToggle->isOn() ? 1 : 2);

    messageTxt->text = StoredLanguageIsTurkish() ? "Kaydedildi" : "Saved";
    // The coroutine waits on its own, so the speed call below does not sit out the three seconds.
    StartCoroutine(enumerator());

    StartPlayer::startPlayer->SetGameSpeed();
  });
}

// Fills captions, name inputs and avatar pickers by seat. The arrays here must all list the seats
// in the order of the PrefKeys arrays, since one index s serves them all.
void SettingsControl::ShowNames() {
  CatchAll([&] {
    const std::array<Ref<Text>, 4> captions = {player1NameTxt, player2NameTxt, player3NameTxt, player4NameTxt};
    const std::array<Ref<InputField>, 4> inputs = {inputPlayer1Name, inputPlayer2Name, inputPlayer3Name,
                                                   inputPlayer4Name};
    const std::array<Ref<GameObject>, 4> pickers = {avatar1, avatar2, avatar3, avatar4};
    bool turkish = StoredLanguageIsTurkish();
    for (std::size_t s = 0; s < 4; ++s) {
      std::string n = std::to_string(s + 1);
      captions[s]->text = turkish ? "Oyuncu " + n + " isim :" : "Player " + n + " name :";
    }
    for (std::size_t s = 0; s < 4; ++s) {
      std::string n = std::to_string(s + 1);
      // The fallback depends on the key being present, not on its content. It is only displayed
      // here, but SaveNames would then store it like a typed name.
      inputs[s]->text = Preferences::HasKey(PrefKeys::kSeatName[s]) ? Preferences::GetString(PrefKeys::kSeatName[s])
                        : turkish                                   ? "Oyuncu " + n
                                                                    : "Player " + n;
    }
    auto& buttons = *ButtonControl::buttonControl;
    for (std::size_t s = 0; s < 4; ++s) {
      int a = AvatarIndex(PrefKeys::kPlayerAvatar[s]);
      // Picture and animation share one index, which AvatarIndex checks against spLst only, so
      // animLst needs an entry for every picture.
      pickers[s]->GetComponent<SpriteRenderer>()->sprite = buttons.spLst[a];
      pickers[s]->GetComponent<Animator>()->SetController(buttons.animLst[a]);
    }
  });
}

// Stores the four names and avatars. The avatar choice has no variable: it is whatever sprite each
// picker shows at this moment, so the pickers must have been filled by ShowNames or by a later
// pick.
void SettingsControl::SaveNames() {
  CatchAll([&] {
    PlayClick();

    // At a character boundary, so a name never ends in half a surrogate pair.
    auto cut = [](const std::string& text) {
      // Ten units or fewer pass unchanged, while "Alexandrina", with eleven, becomes "Alexandrin".
      return Utf16Text::UnitCount(text) > kMaxNameUnits ? Utf16Text::Cut(text, kMaxNameUnits) : text;
    };
    name1 = cut(inputPlayer1Name->text);
    name2 = cut(inputPlayer2Name->text);
    name3 = cut(inputPlayer3Name->text);
    name4 = cut(inputPlayer4Name->text);

    // Points at the members rather than copying them. An empty name is skipped in the loop, so
    // clearing a field keeps that seat's stored name.
    const std::array<const std::string*, 4> names = {&name1, &name2, &name3, &name4};
    for (std::size_t s = 0; s < 4; ++s)
      if (!names[s]->empty()) Preferences::SetString(PrefKeys::kSeatName[s], *names[s]);

    const std::array<Ref<GameObject>, 4> pickers = {avatar1, avatar2, avatar3, avatar4};
    for (std::size_t s = 0; s < 4; ++s) {
      // The number is the part of the sprite's name before the first underscore: "8_0" gives 8.
      // Without an underscore find returns npos and the whole name is parsed. ShowNames uses the
      // stored number as an index into spLst, so the prefix must equal the picture's place in that
      // list.
      const std::string& picture = pickers[s]->GetComponent<SpriteRenderer>()->sprite->name;
      Preferences::SetInt(PrefKeys::kPlayerAvatar[s], NumberText::ParseInt32(picture.substr(0, picture.find('_'))));
    }

    // Called after the loop, when all four avatar numbers are stored.
    StartTheGame::startTheGame->SetAvatar();

    messageTxt1->text = StoredLanguageIsTurkish() ? "Kaydedildi" : "Saved";
    StartCoroutine(enumerator());
  });
}

// Serves both saves, which is why it clears both message labels whichever of them started it.
Coroutine SettingsControl::enumerator() {
  // Stays outside CatchAll because co_await has to stand in the coroutine's own body, not in an
  // ordinary lambda.
  co_await WaitSeconds(kMessageSeconds);
  CatchAll([&] {
    messageTxt->text = "";
    messageTxt1->text = "";
  });
}

void SettingsControl::ShowRules() {
  CatchAll([&] {
    WriteInStoredLanguage({
        {rulesTxt1, "Puan Sistemi :", "Score system :"},
        {rulesTxt2, "Sıralamada birinci 5 puan, ikinci 2, üçüncü 1 puan alır.",
         "First place gets 5 points, second gets 2 points, third gets 1 point.."},
        {rulesTxt3, "Okey ile bitişte puanlar 2 ile çarpılır.",
         "At the end with Okey, the points are multiplied by 2."},
        {rulesTxt4, "Çifte bitme 4 puandır.", "Finishing in doubles is 4 points."},
        {rulesTxt5, "Renkli oyunlarda puan iki ile çarpılır.", "In color games, the score is multiplied by two."},
        {rulesTxt6, "Sırasız renkli bitme 8 puandır.", "An unordered color finish is 8 points."},
        {rulesTxt7, "Sıralı ve renkli bitme durumunda oyun biter.",
         "In case of sequential and colored ends, the game is over."},
        {rulesTxt8, "Gösterge Kuralı :", "Indicator Rule :"},
        {rulesTxt9, "Gösterge gösterildiğinde oyun renkli ise 2 değilse 1 puan diğer oyunculardan düşer.",
         "If the game is colored when the indicator is shown, 2 points are deducted from the other players."},
    });
  });
}

// Twenty-eight lines in seven groups of four, each group opening with its title. Both text tables
// and the label list are matched by position alone, so a line added or moved in one must be added
// or moved in all three.
void SettingsControl::ShowHowToPlay() {
  CatchAll([&] {
    static const char* const kTurkish[28] = {
        "Nasıl oynanır :",
        "Taşları iki farklı şekilde dizebilirsin.",
        "Taş dizimleri aynı renk ardışık sayı veya farklı renk aynı sayı olmalıdır.",
        "Her bir dizi en az 3 taş olmalıdır.",
        "Nasıl oynanır :",
        "Masanın ortasında açık olan taş gösterge taşıdır.",
        "Sahte Ok gösterge ile aynı renk ve sayı olarak +1 olarak geçer.",
        "Gösterge taşı 13'lü ise sahte ok 1'li olarak geçer.",
        "Nasıl oynanır :",
        "Gösterge taşı ile aynı renkte gösterge taşından 1 fazla olan taş Okey taşıdır.",
        "Gösterge taşı 13'lü ise Ok 1'li olarak geçer.",
        "Okey taşı tüm taşların yerine kullanılır.",
        "Nasıl oynanır :",
        "Oyunu başlatmak için elinizdeki bir taşı sağdaki işaretli alana sürükleyip bırakın.",
        "Sıra size geldiğinde soldaki işaretli alandaki taşı alabilir veya ortadan bir taş alabilirsiniz.",
        "Taşı aldıktan sonra bir taş atarak oyunu devam ettirebilirsiniz.",
        "Nasıl oynanır :",
        "Normal bitiş ıstakanızda doğru dizilmiş 14 taşınız varsa-",
        "geriye kalan son taşınızı gösterge taşının üstüne bırakarak eli bitirebilirsiniz.",
        "",
        "Nasıl oynanır :",
        "Çifte bitiş ıstakanızda doğru dizilmiş 7 çift taşınız varsa-",
        "geriye kalan son taşınızı gösterge taşının üstüne bırakarak eli bitirebilirsiniz.",
        "",
        "Nasıl oynanır :",
        "OKEY taşı ile biterseniz puanlar iki ile çarpıllır.",
        "7 çift taş ile bitiş 4 puandır.",
        "",
    };
    // Neighbouring literals without a comma join into one entry, as in the tenth. A comma lost by
    // mistake would therefore shift every later line up by one and leave the last pointer null.
    static const char* const kEnglish[28] = {
        "How to play : ",
        "You can arrange the stones in two different ways.",
        "Rows of stones must be the same color consecutive number or the same number of different colors.",
        "Each set must have at least 3 tiles.",
        "How to play : ",
        "The open stone in the middle of the table is the indicator stone.",
        "Fake Ok is the same color and number as the indicator +1.",
        "If the indicator stone is 13, the fake arrow passes as 1.",
        "How to play : ",
        "The stone with the same color as the indicator stone and 1 more than the indicator stone is the Okey "
        "stone.",
        "If the indicator stone is 13, then the Arrow is 1.",
        "Okey stone is used instead of all stones.",
        "How to play : ",
        "Drag and drop a piece in your hand to the marked area on the right to start the game.",
        "When it's your turn, you can take the stone in the marked area on the left or take a stone from the "
        "middle.",
        "After you get the stone, you can continue the game by throwing a stone.",
        "How to play : ",
        "If you have 14 pieces lined up correctly in your normal finishing cue,",
        " you can finish the hand by placing your last piece on the indicator piece.",
        "",
        "How to play :",
        "If you have 7 pairs of tiles lined up correctly on your finishing cue in a pair, ",
        "you can finish the hand by placing your last remaining piece on the indicator stone.",
        "",
        "How to play :",
        "If you end up with an OKEY stone, the points are multiplied by two.",
        "Finish with 7 pairs of stones is 4 points.",
        "",
    };
    const Ref<Text> labels[28] = {
        howToPlayTxt1,  howToPlayTxt2,  howToPlayTxt3,  howToPlayTxt4,  howToPlayTxt5,  howToPlayTxt6,  howToPlayTxt7,
        howToPlayTxt8,  howToPlayTxt9,  howToPlayTxt10, howToPlayTxt11, howToPlayTxt12, howToPlayTxt13, howToPlayTxt14,
        howToPlayTxt15, howToPlayTxt16, howToPlayTxt17, howToPlayTxt18, howToPlayTxt19, howToPlayTxt20, howToPlayTxt21,
        howToPlayTxt22, howToPlayTxt23, howToPlayTxt24, howToPlayTxt25, howToPlayTxt26, howToPlayTxt27, howToPlayTxt28};
    // Both tables decay to the same pointer type, so a single loop serves either language.
    const char* const* texts = StoredLanguageIsTurkish() ? kTurkish : kEnglish;
    for (int i = 0; i < 28; ++i) labels[i]->text = texts[i];
  });
}

// Reads names, counters and avatars afresh at each call, so the page shows the values stored at
// that moment and does not follow later changes.
void SettingsControl::ShowStatistics() {
  CatchAll([&] {
    bool turkish = StoredLanguageIsTurkish();
    titleFirstTxt->text = turkish ? "Birincilik" : "First";
    titleSecondTxt->text = turkish ? "İkincilik" : "Second";
    titleThirdTxt->text = turkish ? "Üçüncülük" : "Third";
    titleTotalScoreTxt->text = turkish ? "Toplam Puan" : "Total Score";

    const std::array<Ref<Text>, 4> nameLabels = {player1NameTxt1, player2NameTxt1, player3NameTxt1, player4NameTxt1};
    for (std::size_t s = 0; s < 4; ++s) {
      std::string n = std::to_string(s + 1);
      nameLabels[s]->text = Preferences::HasKey(PrefKeys::kSeatName[s]) ? Preferences::GetString(PrefKeys::kSeatName[s])
                            : turkish                                   ? "Oyuncu " + n
                                                                        : "Player " + n;
    }

    // One row for each seat, with first, second, third and total score as columns. The keys in the
    // loop below must keep that column order, or counts would land under the wrong title.
    const std::array<std::array<Ref<Text>, 4>, 4> counters = {{
        {player1FirstTxt, player1SecondTxt, player1ThirdTxt, player1TotolScoreTxt1},
        {player2FirstTxt, player2SecondTxt, player2ThirdTxt, player2TotolScoreTxt1},
        {player3FirstTxt, player3SecondTxt, player3ThirdTxt, player3TotolScoreTxt1},
        {player4FirstTxt, player4SecondTxt, player4ThirdTxt, player4TotolScoreTxt1},
    }};
    for (std::size_t s = 0; s < 4; ++s) {
      const std::array<const char*, 4> keys = {PrefKeys::kPlayerFirst[s], PrefKeys::kPlayerSecond[s],
                                               PrefKeys::kPlayerThird[s], PrefKeys::kPlayerTotolScore[s]};
      // SetPlayerPrefs writes no default for these counters, so a missing key is an ordinary case
      // and shows as 0.
      for (std::size_t c = 0; c < 4; ++c)
        counters[s][c]->text = Preferences::HasKey(keys[c]) ? std::to_string(Preferences::GetInt(keys[c])) : "0";
    }

    const std::array<Ref<GameObject>, 4> avatars = {statisticsPnlAvatar1, statisticsPnlAvatar2, statisticsPnlAvatar3,
                                                    statisticsPnlAvatar4};
    // These avatars are interface images, so only the sprite is set, with no animation controller
    // as in ShowNames.
    for (std::size_t s = 0; s < 4; ++s)
      avatars[s]->GetComponent<Image>()->sprite =
          ButtonControl::buttonControl->spLst[AvatarIndex(PrefKeys::kPlayerAvatar[s])];
  });
}
