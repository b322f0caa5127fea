#pragma once
#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/sequencing/Coroutine.h"
#include "platform/sequencing/Tween.h"
#include "platform/world/AnimatorController.h"
#include "platform/world/Sprite.h"
#include "services/CheckInternet.h"

class Image;
class Text;

// The menu and settings buttons of the table: tabs, avatar pickers, the how-to-play pager,
// new game and deal again, sound, and the suggestions' controls.
class ButtonControl : public Component {
 public:
  static inline Ref<ButtonControl> buttonControl;

  Ref<GameObject> settingsPnl1, namesPnl, rulesPnl, howToPlayPnl, statisticsPnl;
  Ref<GameObject> howToPlayPnl1, howToPlayPnl2, howToPlayPnl3, howToPlayPnl4, howToPlayPnl5, howToPlayPnl6,
      howToPlayPnl7;
  Ref<GameObject> settingsBtn, namesBtn, rulesBtn, howPlayBtn, statisticsBtn;
  Ref<Text> settingsBtnTxt, namesBtnTxt, rulesBtnTxt, howPlayBtnTxt, statisticsBtnTxt;
  Ref<AudioSource> buttonAS;
  // Entry i is avatar number i; each picture's name begins with its number.
  List<Ref<Sprite>> spLst;
  List<Ref<AnimatorController>> animLst;
  // 0 settings tab, 1 other tab, 3 settings tab selected, 4 other tab selected; 2 unused.
  List<Ref<Sprite>> spBtnLst;
  Ref<GameObject> avatar1, avatar2, avatar3, avatar4;
  float volume = 0.8f;

 private:
  float x = 0.0f;
  int cnt = 0;

 public:
  bool click = false;

 private:
  CheckInternet checkInternet;

 public:
  // The share panel's five stars, in order, and their two pictures.
  List<Ref<Image>> starImgLst;
  Ref<Sprite> spStar1, spStar2;
  // The seven-day bonus banner, hidden by the scene.
  Ref<GameObject> extraGoldBg;

 private:
  float cntFloat = 0.0f;
  float cntFloat1 = 0.0f;
  int p1 = 0;

 public:
  void Awake() override;

  // tabs
  void settingsBtnClick();
  void namesBtnClick();
  void rulesBtnClick();
  void howPlayBtnClick();
  void statisticsBtnClick();
  void settingsBtn1Click();

  // avatar pickers
  void nextBtn1Click();
  void previousBtn1Click();
  void nextBtn2Click();
  void previousBtn2Click();
  void nextBtn3Click();
  void previousBtn3Click();
  void nextBtn4Click();
  void previousBtn4Click();

  // how-to-play pager
  void nextBtnClick();
  void previousBtnClick();

  // game flow
  void startNewGameBtnClick();
  void startNewGameBtnClick1();
  void ReDistributionAgainBtnClick();
  void ReDistributionAgainBtnClick1();
  // The same from the result panel's new-game control and the pile-empty panel's deal-again
  // control: asked for by the panel on top, so they act whatever the table shows.
  void newAGameBtnClick();
  void dealAgainBtnClick();

  // others
  void soundBtnClick();
  void playBtnClick();
  void otherOurGamesBtnClick();
  void rewardedBtnClick();

  // daily gold gift
  void OkeyGoldBtnClick();
  void GiveGoldDailyBtnClick(int p);
  void WriteText(int p);
  bool isAllDone();
  void GoldCountCounter();
  float GetCnt();
  void SetCnt(float x);
  void GoldCountCounter1();
  float GetCnt1();
  void SetCnt1(float x);

  // suggestions
  void RateTheGameBtnClick();
  void LaterRateTheGameBtnClick();
  void CloseGiveUsRatePnlBtnClick();
  void StarBtnClick(int i);
  void OtherOurGamesPnlUlvanoBtnClick();
  void OtherOurGamesPnlPelloraBtnClick();
  void OtherOurGamesPnlQuenzoBtnClick();
  void OtherOurGamesPnlRaviskBtnClick();
  void OtherOurGamesPnlSorvaneBtnClick();
  void OtherOurGamesPnlTiberlyBtnClick();
  void CloseOurGamesPnlBtnClick();
  void PrivacyPolicyClick();
  void TermsClick();

 private:
  void PlayClick();
  // The menu row's new game and deal again act only on a hand in play with no panel up.
  bool MenuMayAct() const;
  void DealAgain();
  void SetTabPictures(int settings, int names, int rules, int howPlay);
  void ShowPage(Ref<GameObject> page);
  void NextAvatar(Ref<GameObject> picker);
  void PreviousAvatar(Ref<GameObject> picker);
  void ShowAvatar(Ref<GameObject> picker, int j);
  Ref<GameObject> HowToPlayPage(int page) const;
  void ShowHowToPlayPage(int page);
  void SlideIn(int page);
  void OpenStoreLink(int app);
  Coroutine StartNewGameEnumerator(float f);
  Coroutine ReDistributionAgainEnumerator(float f);
  Coroutine ShareAndroidText(std::string lnk);
  // The seven-day bonus shown, counting the panel's gold up from the gold before it.
  Coroutine enumerator(int goldBefore);

  // Each page's resting place, taken once at creation: a slide that was killed half-way
  // must not teach the pager a wrong one.
  std::array<Vector2, 7> pageRest{};
  // The slide in progress; a killed one frees the pager as a completed one does.
  Tween slide;
  // A new-game or deal-again sequence is waiting; a press meanwhile is ignored.
  bool newGamePending = false;
  bool reDistributionAgainPending = false;
};
