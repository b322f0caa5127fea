/*
 * Declares the component that lays out player 1's rack; ReOrderButton refills the store's
 * player1istaka, sets reOrder and then calls StartPlayer1 through the static handle.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "tiles/DividIntoColors.h"
#include "tiles/SetPos.h"

// Arranges the human's stones on the rack: okeys, valid melds, then the other groups.
class Player1 : public Component {
 public:
  static inline Ref<Player1> player1;

 private:
  SetPos setPos;
  DividIntoColors dividIntoColors;

 public:
  StoneList goEmpty;
  StoneList istaka1;
  StoneList istaka2;
  StoneList newLst;
  Ref<GameObject> player1Pos, player2Pos, player3Pos, player4Pos;

 private:
  Ref<GameObject> go;
  int goEmptyCnt = 0;
  int cnt = 0;
  int okcnt = 0;

 public:
  // ReOrderSerial raises this just before StartPlayer1, so it must be set ahead of the call and
  // not after it.
  bool reOrder = false;

 private:
  float x = 0.0f, y = 0.0f, z = 0.0f;

 public:
  void Awake() override;

  void StartPlayer1();
  void ReOrder(StoneList& lst);

 private:
  void SplitGroup(StoneList& lst);
  void LayGroups(StoneList& groups);
};
