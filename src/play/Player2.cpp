/*
 * Registers the component of seat 2 and passes its updates to the ComputerSeat.
 */
#include "play/Player2.h"

void Player2::Awake() { RegisterSingleton(player2); }

void Player2::Update() { computerSeat.Update(); }
