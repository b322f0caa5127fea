#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/sequencing/Coroutine.h"
#include "platform/world/Material.h"

class Player2;
class Player3;
class Player4;
class StartPlayer;
class StoneManager;

// What one seat names after itself, given by name (designated initialisers, in this order): its
// own fields, then its lists in the tile store and its counters in the turn state, which stay
// reached through those components' singletons.
struct ComputerSeatFields {
  int seat;
  Ref<GameObject>& ownPlate;
  Ref<GameObject>& nextPlate;
  Ref<GameObject>& ownSpot;
  Ref<GameObject>& nextSpot;
  StoneList& discardedLst;
  Ref<GameObject>& pos;
  StoneList StoneManager::*rack;
  StoneList StoneManager::*ownPile;
  StoneList StoneManager::*previousPile;
  StoneList StoneManager::*nextComputerRack;
  bool StartPlayer::*firstPlay;
  int StartPlayer::*orderCnt;
  int StartPlayer::*takeAStone;
  bool StartPlayer::*finish;
  // Seat 4 only: it plays before the human.
  Ref<GameObject>* stonesOn = nullptr;
  Ref<GameObject>* discardedP4On = nullptr;
  Ref<GameObject>* goDiscarded = nullptr;
};

// The turns of a computer seat, 2 to 4: the poll of the token, the draw, the discard and the
// hand-over. Each seat component owns one and runs its sequences on itself.
class ComputerSeat {
 public:
  explicit ComputerSeat(Player2& owner_);
  explicit ComputerSeat(Player3& owner_);
  explicit ComputerSeat(Player4& owner_);
  ComputerSeat(const ComputerSeat&) = delete;
  ComputerSeat& operator=(const ComputerSeat&) = delete;

  // The per-frame poll.
  void Update();

 private:
  // Binds the fields every seat names alike by their names, the others from `fields_`.
  template <class Seat>
  ComputerSeat(Seat& owner_, ComputerSeatFields fields_);

  Coroutine TurnSequence();
  void TakeAStone();
  void SetScale();
  Coroutine ThrowDiscarded(float t);
  void ChangeOkStone();
  void ThrowDiscarded1();
  void SetDiscardedPos();
  void SetDiscardedPos1();

  void PoolDraw();
  void MoveToSeat();

  int NextSeat() const;
  int PreviousSeat() const;
  StoneList& Rack() const;
  StoneList& OwnPile() const;
  StoneList& PreviousPile() const;
  StoneList& NextComputerRack() const;
  bool& FirstPlay() const;
  int& OrderCnt() const;
  int& TakeAStoneCount() const;
  bool& Finish() const;

  Component& owner;
  ComputerSeatFields f;
  Ref<Material>& playerBgMt;
  Ref<Material>& playerBgMt1;
  Ref<Material>& discardedGreenMt;
  Ref<Material>& discardedRedMt;
  Ref<AudioSource>& leavAS;
  float& volume;
  Ref<GameObject>& go;
  Ref<GameObject>& go1;
  Ref<GameObject>& goTake;
  Vector3& goPos;
  Vector3& go1Pos;
};
