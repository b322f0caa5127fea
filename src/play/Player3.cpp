/*
 * Registers the component of seat 3 and passes its updates to the ComputerSeat.
 */
#include "play/Player3.h"

void Player3::Awake() { RegisterSingleton(player3); }

void Player3::Update() { computerSeat.Update(); }
