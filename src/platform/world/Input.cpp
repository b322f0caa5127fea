/*
 * Turns queued touch events into one state per frame and serves it to game code through the
 * current engine. BeginFrame has to run once before the frame's code reads the touch, because it
 * alone moves the phase, position and count on.
 */
#include "platform/world/Input.h"

#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"

void TouchState::BeginFrame() {
  // After a release, this clears the count that was kept for the frame showing Ended or Canceled.
  if (!down) {
    count = 0;
  }
  if (queue.empty()) {
    if (down) first.phase = TouchPhase::Stationary;
    return;
  }
  TouchEvent event = queue.front();
  queue.pop_front();
  // Moves that follow each other collapse into the last position.
  while (event.phase == TouchPhase::Moved && !queue.empty() && queue.front().phase == TouchPhase::Moved) {
    event = queue.front();
    queue.pop_front();
  }
  first.position = event.position;
  // Set before the press checks below, so a hovering mouse moves the pointer while the count stays
  // 0.
  pointer = event.position;
  fingers = event.fingers;
  switch (event.phase) {
    case TouchPhase::Began:
      down = true;
      first.phase = TouchPhase::Began;
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (!down) {
        // A move without a press (a hovering mouse) is no touch.
        count = 0;
        return;
      }
      first.phase = event.phase;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!down) {
        count = 0;
        return;
      }
      down = false;
      first.phase = event.phase;
      break;
  }
  count = fingers;
}

int Input::touchCount() { return Engine::Current().Touches().Count(); }

Touch Input::GetTouch(int index) {
  auto& touches = Engine::Current().Touches();
  if (index < 0 || index >= touches.Count()) throw ArgumentOutOfRangeException("touch index " + std::to_string(index));
  Touch t = touches.First();
  // Every valid index returns the first finger's position and phase; only the id differs.
  t.fingerId = index;
  return t;
}

Vector2 Input::pointerPosition() { return Engine::Current().Touches().Pointer(); }
