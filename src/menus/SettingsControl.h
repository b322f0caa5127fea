/*
 * Declares the scene component behind the settings panel, which holds references to the labels,
 * toggles, input fields and objects its methods work on. The public methods take no arguments, so
 * a caller only names the action, and what it works on has to be in the fields or in storage
 * beforehand. A static reference lets other classes reach the instance without searching the
 * scene.
 */
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/sequencing/Coroutine.h"

// Names are enough for the Ref fields below; a source file that reaches into one of these types
// has to include its header.
class Image;
class InputField;
class Text;
class Toggle;
class ToggleGroup;

// The settings panel's five tabs, each filled from the stored preferences as it opens, and
// the saving of the settings and the names.
class SettingsControl : public Component {
 public:
  // Inline, so the header itself defines the one slot shared by all files that include it.
  static inline Ref<SettingsControl> settingsControl;

  Ref<InputField> inputNumberOfStart;
  Ref<Toggle> gameSpeedFastToggle, gameSpeedSlowToggle;
  Ref<Toggle> colourfulOkToggle;
  Ref<Text> messageTxt;
  Ref<Text> player1NameTxt, player2NameTxt, player3NameTxt, player4NameTxt;
  Ref<InputField> inputPlayer1Name, inputPlayer2Name, inputPlayer3Name, inputPlayer4Name;
  Ref<Text> messageTxt1;
  Ref<Text> rulesTxt1, rulesTxt2, rulesTxt3, rulesTxt4, rulesTxt5, rulesTxt6, rulesTxt7, rulesTxt8, rulesTxt9;
  // Four labels per page, pages 1 to 7.
  Ref<Text> howToPlayTxt1, howToPlayTxt2, howToPlayTxt3, howToPlayTxt4, howToPlayTxt5, howToPlayTxt6, howToPlayTxt7,
      howToPlayTxt8, howToPlayTxt9, howToPlayTxt10, howToPlayTxt11, howToPlayTxt12, howToPlayTxt13, howToPlayTxt14;
  Ref<Text> howToPlayTxt15, howToPlayTxt16, howToPlayTxt17, howToPlayTxt18, howToPlayTxt19, howToPlayTxt20,
      howToPlayTxt21, howToPlayTxt22, howToPlayTxt23, howToPlayTxt24, howToPlayTxt25, howToPlayTxt26, howToPlayTxt27,
      howToPlayTxt28;
  Ref<Text> titleFirstTxt, titleSecondTxt, titleThirdTxt, titleTotalScoreTxt;
  Ref<Text> player1NameTxt1, player1FirstTxt, player1SecondTxt, player1ThirdTxt, player1TotolScoreTxt1;
  Ref<Text> player2NameTxt1, player2FirstTxt, player2SecondTxt, player2ThirdTxt, player2TotolScoreTxt1;
  Ref<Text> player3NameTxt1, player3FirstTxt, player3SecondTxt, player3ThirdTxt, player3TotolScoreTxt1;
  Ref<Text> player4NameTxt1, player4FirstTxt, player4SecondTxt, player4ThirdTxt, player4TotolScoreTxt1;
  Ref<Text> deductFromTheNumberTxt, gameSpeedTxt, gameModeTxt, colourfulOkTxt, bgColorTxt;
  Ref<Text> privacyPolicyLnk;
  Ref<ToggleGroup> bgColorToggleGroup;
  List<Ref<Toggle>> bgColorLst;
  Ref<ToggleGroup> gameModeToggleGroup;
  List<Ref<Toggle>> gameModeToggleGroupLst;
  Ref<GameObject> avatar1, avatar2, avatar3, avatar4;
  Ref<GameObject> statisticsPnlAvatar1, statisticsPnlAvatar2, statisticsPnlAvatar3, statisticsPnlAvatar4;
  Ref<GameObject> reOrderSerial, reOrderSerial1, reOrderTwin, reOrderTwin1, goToTwinBtn, goToTwinBtn1;
  Ref<Toggle> gameModeToggleGroup1, gameModeToggleGroup2, gameModeToggleGroup3;
  Ref<Text> termsLnk;

 private:
  // Plain strings beside the widgets: they start empty and keep their value between calls.
  std::string name1, name2, name3, name4;

 public:
  // The engine calls this before the component's first Update, because its per-frame walk skips
  // components that are not yet awake.
  void Awake() override;

  void ShowSettings();
  void ShowNames();
  void ShowRules();
  void ShowHowToPlay();
  void ShowStatistics();
  void SaveSettings();
  void SaveNames();
  void ToogleClickAudio();

 private:
  // When handed to StartCoroutine, this runs at once up to its first wait, and it is stopped when
  // the component's scene unloads.
  Coroutine enumerator();
  void PlayClick();
};
