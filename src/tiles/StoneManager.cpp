/*
 * Registers the store so that the tile code can reach it through stoneManager.
 */
#include "tiles/StoneManager.h"

void StoneManager::Awake() { RegisterSingleton(stoneManager); }
