#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "tiles/StoneManagerStart.h"

// The game at the table: the turn token, the dealer and the play flag.
// FIXME: only the fields the tile subsystem reads so far; the game and hand start comes later.
class StartTheGame : public Component {
 public:
  static inline Ref<StartTheGame> startTheGame;

  bool gameState = false;
  int order = 0;
  int distributor = 0;

  void Awake() override;

 private:
  StoneManagerStart stoneManagerstart;
};
