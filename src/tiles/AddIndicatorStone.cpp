/*
 * Moves the first stone of the pool into sm.indicatorStone and animates it to its place; an empty
 * pool changes nothing.
 */
#include "tiles/AddIndicatorStone.h"

#include "platform/sequencing/Tweens.h"
#include "services/CatchAll.h"
#include "tiles/StoneManager.h"

namespace {
constexpr float kMoveSeconds = 0.4f;
constexpr float kTurnSeconds = 0.6f;
}  // namespace

void AddIndicatorStone::AddIt() {
  CatchAll([] {
    StoneManager& sm = *StoneManager::stoneManager;
    if (sm.stones.Empty()) return;
    sm.indicatorStone = sm.stones[0];
    sm.stones.RemoveAt(0);
    // The turn is appended, so it starts when the move ends: 0.4 s plus 0.6 s.
    Tweens::NewSequence()
        .Append(Tweens::Move(sm.indicatorStone, sm.WpindicatorStone->transform.position, kMoveSeconds))
        .Append(Tweens::Rotate(sm.indicatorStone, {0.0f, 0.0f, 0.0f}, kTurnSeconds));
  });
}
