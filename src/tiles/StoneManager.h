/*
 * Holds the state that sorting, setup and reset share, with no logic of its own beyond
 * registration. Code that moves a stone must therefore add it to one list and remove it from the
 * other itself.
 */
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// The tile store: every stone list of the table in one place.
class StoneManager : public Component {
 public:
  static inline Ref<StoneManager> stoneManager;

  Ref<GameObject> ExtraOk;
  Ref<GameObject> wpStones;
  Ref<GameObject> indicatorStone;
  Ref<GameObject> WpindicatorStone;
  StoneList stones;
  StoneList fakeok;
  // Separators that PutInOrder hands out by goEmptyCnt; ResetIt rewinds the counter and keeps the
  // list.
  StoneList goEmpty;
  StoneList red1, red2, yellow1, yellow2, blue1, blue2, black1, black2;
  // Masters that ResetIt refills the working lists from, so they must survive a hand unchanged.
  StoneList defaultFakeok, defaultRed1, defaultRed2, defaultYellow1, defaultYellow2, defaultBlue1, defaultBlue2,
      defaultBlack1, defaultBlack2;
  StoneList readyPer;
  StoneList istaka, redStones, yellowStones, blueStones, blackStones, okStones, mixed1;
  StoneList player1istaka;
  // These say which row each stone lies on, so a stone that changes row must change list too.
  StoneList player1istakaTop, player1istakaBottom;
  StoneList player1Discarded;
  StoneList player1Mixed;
  StoneList player2istaka, player3istaka, player4istaka;
  StoneList player2Discarded, player3Discarded, player4Discarded;
  StoneList barrenPer1, barrenPer2, barrenPer3, barrenPer4;
  StoneList readyPer1, readyPer2, readyPer3, readyPer4;
  StoneList openStoneList;
  Ref<GameObject> go;
  Ref<GameObject> wpGo;
  Ref<GameObject> go2, go3, go4;
  int name1 = 0;
  int cnt = 0;
  std::string tag1;
  int rnd = 0;
  int goEmptyCnt = 0;
  // The x from which each row's next free slot is sought.
  float topRowLeft = 0.0f, bottomRowLeft = 0.0f;
  bool addCnt = false;
  int perCnt = 0;
  int winPlayer = 0;
  Ref<GameObject> stonesOn, discardedP4On;

  void Awake() override;
};
