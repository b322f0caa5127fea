#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// What the three computer seats share during one hand, and the game speed they wait by.
class StartPlayer : public Component {
 public:
  static inline Ref<StartPlayer> startPlayer;

  bool firstPlayP2 = false, firstPlayP3 = false, firstPlayP4 = false;
  float coroutineTime = 1.0f;
  int rnd = 0;
  int cnt = 0;
  int name1 = 0;
  std::string tag1;
  bool finishControl = false;
  int orderCntP2 = 0, orderCntP3 = 0, orderCntP4 = 0;
  int rndFinish = 0;
  bool finishP2 = false, finishP3 = false, finishP4 = false;
  bool readyPer1 = false, readyPer2 = false, readyPer3 = false, readyPer4 = false;
  int takeAStoneP2 = 0, takeAStoneP3 = 0, takeAStoneP4 = 0;

  void Awake() override;

  void StartIt();
  void SetGameSpeed();
  int GetCount(StoneList& lst, int plyr);
};
