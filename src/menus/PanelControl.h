#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/sequencing/Tween.h"
#include "platform/services/LocalDateTime.h"

class AudioSource;
class ParticleSystem;
class Text;
class Toggle;

// Every pop-up panel of the table: shown and hidden by scale, their texts written as they
// open, and the flag that keeps the human's touches off the table while one is up.
class PanelControl : public Component {
 public:
  static inline Ref<PanelControl> panelControl;

  Ref<GameObject> settingsPnl;
  Ref<GameObject> finishPnl;
  Ref<GameObject> pausePnl;
  Ref<GameObject> continueOrNewGamePnl;
  Ref<GameObject> loadingPnl;
  Ref<GameObject> pausePnl1;
  Ref<GameObject> adsPnl;
  Ref<Text> adsPnlTxt;
  Ref<GameObject> adsPnl1;
  Ref<Text> adsPnlTxt1;
  Ref<Text> adsPnlTxt2;
  Ref<Text> rewardedBtn1Txt, rewardedBtn2Txt;
  Ref<Text> closePausePnl1BtnTxt;
  Ref<GameObject> giveUsRatePnl;
  Ref<Text> giveUsRatePnlTxt, giveUsRatePnlBtnTxt, giveUsRatePnlBtnTxt1;
  Ref<GameObject> continueOrCancelPnl;
  Ref<Text> continueOrCancelTxt, cancelBtnTxt, continueBtnTxt;
  Ref<GameObject> otherOurGamesPnl;
  Ref<Text> otherOurGamesPnlTxt, ulvanoBtnTxt, pelloraBtnTxt, quenzoBtnTxt, RaviskBtnTxt, SorvaneBtnTxt, TiberlyBtnTxt,
      suggestionNeverTxt, suggestionLaterTxt;
  bool openPnl = false;
  int newOrder = 0;
  Ref<GameObject> betPnl, betPnl1, betPnl2, betPnl3;
  Ref<Toggle> gameModeTGToggle1, gameModeTGToggle2, gameModeTGToggle3;
  Ref<Toggle> gameModeTG1Toggle1, gameModeTG1Toggle2, gameModeTG1Toggle3;
  Ref<Toggle> gameModeTG2Toggle1, gameModeTG2Toggle2, gameModeTG2Toggle3;
  Ref<Toggle> gameModeTG3Toggle1, gameModeTG3Toggle2, gameModeTG3Toggle3;
  Ref<GameObject> choseBg1, choseBg2, choseBg3;
  Ref<AudioSource> buttonAS;
  Ref<GameObject> winPnl;
  Ref<Text> winPnlGoldCountTxt, winPnlDoubleBtnTxt;
  Ref<GameObject> giveGoldDailyPnl;
  Ref<GameObject> giveGoldDailyPnlBtn1, giveGoldDailyPnlBtn2, giveGoldDailyPnlBtn3, giveGoldDailyPnlBtn4,
      giveGoldDailyPnlBtn5, giveGoldDailyPnlBtn6, giveGoldDailyPnlBtn7;
  Ref<Text> giveGoldDailyPnlTitleTxt1, giveGoldDailyPnlTitleTxt2, giveGoldDailyPnlTitleTxt3, giveGoldDailyPnlTitleTxt4,
      giveGoldDailyPnlTitleTxt5, giveGoldDailyPnlTitleTxt6, giveGoldDailyPnlTitleTxt7;
  Ref<Text> giveGoldDailyPnlCounttTxt1, giveGoldDailyPnlCounttTxt2, giveGoldDailyPnlCounttTxt3,
      giveGoldDailyPnlCounttTxt4, giveGoldDailyPnlCounttTxt5, giveGoldDailyPnlCounttTxt6, giveGoldDailyPnlCounttTxt7;
  Ref<Text> giveGoldDailyPnlBtn1Txt, giveGoldDailyPnlBtn2Txt, giveGoldDailyPnlBtn3Txt, giveGoldDailyPnlBtn4Txt,
      giveGoldDailyPnlBtn5Txt, giveGoldDailyPnlBtn6Txt, giveGoldDailyPnlBtn7Txt;
  Ref<Text> giveGoldDailyPnlGoldCountTxt;
  Ref<AudioSource> audioConfetti;
  Ref<ParticleSystem> confettiPs1, confettiPs2, confettiPs3, confettiPs4, confettiPs5, confettiPs6, confettiPs7;
  Ref<GameObject> ulvano, pellora, quenzo, ravisk, sorvane, tiberly;
  Ref<Text> betPnlTitle1, betPnlTitle2;

 private:
  Ref<std::optional<UIRect>> choseBg1Rt, choseBg2Rt, choseBg3Rt;
  bool first = false;
  float cntFloat = 0.0f;

 public:
  bool finish = false;

 private:
  LocalDateTime dt1, dt2;

 public:
  void Awake() override;

  // panels of the hand flow
  void OpenSettingsPnl();
  void CloseSettingsPnl();
  void OpenFinisPnl(int p, Ref<GameObject> go);
  void CloseFinisPnl();
  void OpenContinueOrNewGamePnl(int o);
  void CloseContinueOrNewGamePnl();
  void OpenContinueOrCancelPnl();
  void CloseContinueOrCancelPnl();
  void ContinueBtnClick();
  void OpenPausePnl();
  void ClosePausePnl();
  void OpenPausePnl1();
  void ClosePausePnl1();
  void OpenLoadingPnl();
  void CloseLoadingPnl();
  void OpenAdsPnl2(int p);
  void CloseAdsPnl1();
  void OpenWinPnl(int p);
  void CloseWinPnl();
  void GoldCountCounter(int p, bool b);
  float GetCnt();
  void SetCnt(float x);
  void OpenGiveGoldDailyPnlPnl();
  void CloseGiveGoldDailyPnlPnl();
  void OpenGiveUsRatePnl();
  void CloseGiveUsRatePnl();
  void OpenOtherOurGamesPnl();
  void CloseOtherOurGamesPnl();

  // the stake and mode chooser
  void OpenBetPnl();
  void CloseBetPnl();
  bool GetBetChoose();
  void GameModeEasyToogleClick();
  void GameModeNormalToogleClick();
  void GameModeHardToogleClick();
  void GameModeTG1Toggle1Click();
  void GameModeTG1Toggle2Click();
  void GameModeTG1Toggle3Click();
  void GameModeTG2Toggle1Click();
  void GameModeTG2Toggle2Click();
  void GameModeTG2Toggle3Click();
  void GameModeTG3Toggle1Click();
  void GameModeTG3Toggle2Click();
  void GameModeTG3Toggle3Click();

  // queries
  // Whether a panel of the host still shows (opened since its last close).
  bool AnyShowing() const;
  // The gift days' button, claim label and amount, by day 1 to 7.
  Ref<GameObject> DayButton(int k) const;
  Ref<Text> DayLabel(int k) const;
  Ref<Text> DayAmount(int k) const;

 private:
  // Whether a panel is showing: opened by this host since its last close, and either scaled
  // up some way or on its way in.
  bool IsShowing(GameObject* pnl) const;
  void Shown(Ref<GameObject> pnl);
  // Clears the flag unless another panel of the host still shows.
  void Hidden(Ref<GameObject> pnl);
  // A panel's new tween replaces the one it is running, so the last open or close wins.
  Tween ScaleIn(Ref<GameObject> pnl, float duration);
  Tween ScaleOut(Ref<GameObject> pnl, float duration);
  // The panel on top: the pause panel while it shows, else the one opened last that shows.
  GameObject* Topmost() const;
  // Touches reach only the topmost panel, and the menu row but over the pause panel.
  void HoldTouches();
  void StopTime();
  void ChooserClick();
  void ModeClick(int m);
  void StakeClick(int m, int k, Ref<Toggle> toggle);
  Ref<GameObject> StakeGroup(int m) const;
  Ref<GameObject> Highlight(int m) const;
  Ref<std::optional<UIRect>> HighlightRt(int m) const;
  Ref<Toggle> ModeToggle(int m) const;
  Ref<Toggle> StakeToggle(int m, int k) const;
  void ShowHighlight(int m, int k);
  // Marks the maker's other apps that the device has installed.
  void IsPackageInstalled();
  Ref<Text> DayTitle(int k) const;
  // The six app buttons and their labels, in their fixed order 0 to 5.
  Ref<GameObject> AppButton(int i) const;
  Ref<Text> AppLabel(int i) const;

  // Panels opened and not closed since, the one opened last at the end; the flag clears only
  // when none of them still shows.
  std::vector<GameObject*> openedPnls;
};
