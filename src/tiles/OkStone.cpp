/*
 * Watches single-finger touches each frame while the game is running and counts those that end on
 * an okey. The second one within the time limit sets the target angle and calls TurnIfOnRack,
 * which rotates the stone only if it lies in one of the human's two rows.
 */
#include "tiles/OkStone.h"

#include "platform/core/Time.h"
#include "platform/sequencing/Tweens.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"
#include "play/StartTheGame.h"
#include "services/CatchAll.h"
#include "tiles/StoneManager.h"

void OkStone::LateUpdate() {
  CatchAll([this] {
    if (!StartTheGame::startTheGame->gameState) return;

    if (Input::touchCount() == 1) {
      touch = Input::GetTouch(0);
      // Counting only when the touch finishes keeps a held finger from adding a tap every frame.
      if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        Ray ray = Camera::main()->ScreenPointToRay(touch.position);
        RaycastHit hit;
        if (Physics::Raycast(ray, hit) && hit.gameObject->tag == "Ok") {
          ++tapCount;
          touchGo = hit.gameObject;
          if (tapCount >= 2) {
            // Turn from where this okey stands, so the first double tap on a face-down one shows it.
            y = touchGo->transform.eulerAngles.y;
            // An angle of 0 becomes 180 and any other becomes 0, so the same gesture turns the
            // okey back.
            y = y == 0.0f ? 180.0f : 0.0f;
            doubleTapTimer = 0.0f;
            tapCount = 0;
            TurnIfOnRack();
          }
        }
      }
    }

    if (tapCount >= 1) {
      doubleTapTimer += Time::deltaTime();
      // Once the time since the first tap passes half a second the count starts over, so two slow
      // taps never add up.
      if (doubleTapTimer > 0.5f) {
        doubleTapTimer = 0.0f;
        tapCount = 0;
      }
    }
  });
}

void OkStone::TurnIfOnRack() {
  auto& sm = *StoneManager::stoneManager;
  cnt = 0;
  for (const auto& stone : sm.player1istakaTop)
    if (stone == touchGo) ++cnt;
  if (cnt == 0)
    for (const auto& stone : sm.player1istakaBottom)
      if (stone == touchGo) ++cnt;
  if (cnt > 0) Tweens::Rotate(touchGo, {0.0f, y, 0.0f}, 0.2f);
}
