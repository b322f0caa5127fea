/*
 * Update and KillAll have empty bodies here, so calling either changes nothing.
 */
#include "platform/TweenManager.h"

void TweenManager::Update(float) {}
void TweenManager::KillAll() {}
