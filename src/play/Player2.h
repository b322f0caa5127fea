/*
 * Holds the scene objects, materials, sound and discard list of seat 2, while its updates are left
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

// Seat 2, played by the computer.
class Player2 : public Component {
 public:
  static inline Ref<Player2> player2;

  Ref<GameObject> p2NameBg;
  Ref<GameObject> p3NameBg;
  Ref<GameObject> wpDiscardedP2;
  Ref<GameObject> wpDiscardedP3;
  Ref<Material> playerBgMt;
  Ref<Material> playerBgMt1;
  Ref<Material> discardedGreenMt;
  Ref<Material> discardedRedMt;
  // Emptied by StartPlayer::StartIt at the start of a hand.
  StoneList discardedLstP2;
  Ref<AudioSource> leavAS;
  Ref<GameObject> player2Pos;
  float volume = 0.8f;
  Ref<GameObject> go;
  Ref<GameObject> go1;
  Ref<GameObject> goTake;
  Vector3 goPos, go1Pos;

  void Awake() override;
  void Update() override;

 private:
  // Declared last, so the fields above are already initialised when it receives *this.
  ComputerSeat computerSeat{*this};
};
