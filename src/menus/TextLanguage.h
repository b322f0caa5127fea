#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

// Writes the table's fixed labels once, in the stored language.
class TextLanguage : public Component {
 public:
  Ref<Text> settingsBtnTxt, namesBtnTxt, rulesBtnTxt, howPlayBtnTxt, statisticsBtnTxt;
  Ref<Text> pauseTxt, pauseTxt1, pauseTxt2;
  Ref<Text> playBtnTxt;
  Ref<Text> stonesAreGoneTxt, reDistributionBtnTxt, newAGameBtnTxt;
  Ref<Text> settingSaweBtnTxt, namesSaweBtnTxt;
  // The result panel's next-hand and new-game controls and the bet panel's play control.
  Ref<Text> finishContinueBtnTxt, finishNewAGameBtnTxt, betPnlPlayBtnTxt;

  void Awake() override;
  void SetIt();
};
