#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/sequencing/Coroutine.h"
#include "platform/ui/Text.h"
#include "services/CheckOpenTime.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/StoneMix.h"

// The game at the table: the bet panel, a new game, every following hand, deal-again, the
// refill of an empty pool, the score board, the pile and pot counters, and the turn token,
// dealer and play flag that the whole hand play steers by.
class StartTheGame : public Component {
 public:
  static inline Ref<StartTheGame> startTheGame;

 private:
  StoneMix stoneMix;
  StoneManagerStart stoneManagerstart;

 public:
  Ref<Text> p1PuanTxt1, p2PuanTxt1, p3PuanTxt1, p4PuanTxt1;
  Ref<GameObject> p1PuanBg, p2PuanBg, p3PuanBg, p4PuanBg;
  Ref<Text> p1NameTxt, p2NameTxt, p3NameTxt, p4NameTxt;
  Ref<Text> StonesCountTxt;
  Ref<GameObject> startNewGameNumberBg, reDistributionAgainNumberBg;
  Ref<GameObject> wpStones;
  bool gameState = false;
  Ref<GameObject> p1AvatarAnim, p2AvatarAnim, p3AvatarAnim, p4AvatarAnim;
  int order = 0;
  int distributor = 0;
  int putAmount = 0;
  int transferred = 0;
  Ref<Text> bowlsTxt;

 private:
  float cnt = 0.0f;
  float cnt2 = 0.0f;
  bool cnter = false;
  int cnt1 = 0;
  CheckOpenTime checkOpenTime;

 public:
  void Awake() override;

  void OpenStartPnl();
  void SetFreeButtonClick();
  void SetAvatar();
  void StartANewGame();
  void StartContinueGame();
  void ReDistributionAgain();
  void ReDistribution();
  void WritePlayerPrefsPuan(bool p);
  void WriteStonesCountTxt();
  void PutAmountCounter();
  void DoubleBtnClick();

  // Stops play: clears gameState and numbers the hand anew, so a count-up already running
  // allows no play when it ends. Every stop of play goes through here.
  void StopPlay();
  // A hand has been dealt since the bet panel last opened.
  bool HandInPlay() const { return handDealt; }

 private:
  Coroutine Refresh1();
  void WritePlayerPrefsNames();
  void StonesCountCounter();
  void ClearPs();
  float GetCnt() const;
  void SetCnt(float value);
  float GetCnt1() const;
  void SetCnt1(float value);
  // The rotation shared by the next hand and deal-again.
  void RotateDealer();
  void HandChain(bool layOutRack);
  // Which hand start is current, so that an abandoned hand's count-up allows no play.
  int handStart = 0;
  bool handDealt = false;
};
