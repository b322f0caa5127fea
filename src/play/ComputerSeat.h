#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/sequencing/Coroutine.h"
#include "platform/world/Material.h"

// The fields of one seat component that its turns work on; the seat keeps its own names.
struct ComputerSeatFields {
  Ref<GameObject>& ownPlate;
  Ref<GameObject>& nextPlate;
  Ref<GameObject>& ownSpot;
  Ref<GameObject>& nextSpot;
  Ref<Material>& playerBgMt;
  Ref<Material>& playerBgMt1;
  Ref<Material>& discardedGreenMt;
  Ref<Material>& discardedRedMt;
  StoneList& discardedLst;
  Ref<AudioSource>& leavAS;
  Ref<GameObject>& pos;
  float& volume;
  Ref<GameObject>& go;
  Ref<GameObject>& go1;
  Ref<GameObject>& goTake;
  Vector3& goPos;
  Vector3& go1Pos;
  // Seat 4 only: it plays before the human.
  Ref<GameObject>* stonesOn = nullptr;
  Ref<GameObject>* discardedP4On = nullptr;
  Ref<GameObject>* goDiscarded = nullptr;
};

// The turns of a computer seat, 2 to 4: the poll of the token, the draw, the discard and the
// hand-over. Each seat component owns one and runs its sequences on itself.
class ComputerSeat {
 public:
  ComputerSeat(Component& owner_, int seat_, ComputerSeatFields fields_);
  ComputerSeat(const ComputerSeat&) = delete;
  ComputerSeat& operator=(const ComputerSeat&) = delete;

  // The per-frame poll.
  void Update();

 private:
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

  // What differs from seat to seat, by seat number.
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
  int seat;
  ComputerSeatFields f;
};
