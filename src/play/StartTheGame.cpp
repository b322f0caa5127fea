#include "play/StartTheGame.h"

void StartTheGame::Awake() {
  RegisterSingleton(startTheGame);
  order = 0;
  distributor = 0;
}
