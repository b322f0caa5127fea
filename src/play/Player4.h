/*
 * Holds the scene objects, materials, sound and discard list of seat 4, while its updates are left
 * to a ComputerSeat that is given this component.
 */
#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/world/Material.h"
#include "play/ComputerSeat.h"

// Seat 4, played by the computer.
class Player4 : public Component {
 public:
  static inline Ref<Player4> player4;

  Ref<GameObject> wpDiscardedP4;
  Ref<GameObject> p4NameBg;
  Ref<GameObject> p1NameBg;
  Ref<GameObject> wpDiscardedP1;
  Ref<Material> playerBgMt;
  Ref<Material> playerBgMt1;
  Ref<Material> discardedGreenMt;
  Ref<Material> discardedRedMt;
  // Emptied by StartPlayer::StartIt at the start of a hand; a refill of the pool does not touch
  // it.
  StoneList discardedLstP4;
  Ref<AudioSource> leavAS;
  Ref<GameObject> player4Pos;
  float volume = 0.8f;
  Ref<GameObject> go;
  Ref<GameObject> go1;
  Ref<GameObject> goTake;
  Vector3 goPos, go1Pos;
  Ref<GameObject> stonesOn;
  Ref<GameObject> discardedP4On;
  Ref<GameObject> goDiscarded;

  void Awake() override;
  void Update() override;

 private:
  // Must stay below the other fields: members are initialised in declaration order, and this one
  // receives *this.
  ComputerSeat computerSeat{*this};
};
