/*
 * Registers the component of seat 4 and passes its updates to the ComputerSeat.
 */
#include "play/Player4.h"

void Player4::Awake() { RegisterSingleton(player4); }

void Player4::Update() { computerSeat.Update(); }
