#include "play/FinishTheGame.h"

void FinishTheGame::Awake() { RegisterSingleton(finishTheGame); }
