#pragma once
#include <deque>

#include "platform/core/Vector3.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;  // screen pixels, origin bottom-left
  int fingerId = 0;
};

// What a backend reports; the engine turns the queue into one touch state per frame.
struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  int fingers = 1;  // fingers on the screen; the game only looks at the first
};

// The frame's touch state, read by game code.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);  // throws for an index outside touchCount
  static Vector2 pointerPosition();
};

// Engine side of touch input.
class TouchState {
 public:
  void Queue(const TouchEvent& event) { queue.push_back(event); }
  // One phase change per frame, so a press and release queued together span two frames.
  void BeginFrame();
  int Count() const { return count; }
  const Touch& First() const { return first; }
  bool HasQueued() const { return !queue.empty(); }
  Vector2 Pointer() const { return pointer; }

 private:
  std::deque<TouchEvent> queue;
  Touch first;
  int count = 0;
  int fingers = 0;
  bool down = false;
  Vector2 pointer;
};
