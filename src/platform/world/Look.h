#pragma once
#include <string>

#include "platform/core/Vector3.h"

// What a backend draws for a world object. The game never reads it.
struct Look {
  enum class Kind { None, Stone, Quad, Box };
  Kind kind = Kind::None;
  // Stone: the printed face, fixed for the physical stone ("Red 5", "FakeOk").
  // Quad/Box: a picture name the backend knows ("table", "rack", "button:reOrderSerial", ...).
  std::string face;
  Color color = Color::White();
  float width = 1.0f;
  float height = 1.0f;
  float depth = 0.1f;
};

// Axis-aligned box in the object's local space, scaled by its scale; rotation is ignored,
// which suits stones turned about y and flat buttons.
struct BoxCollider {
  Vector3 center;
  Vector3 size{1.0f, 1.0f, 1.0f};
};

// A UI element's rectangle on the canvas (reference 1920 x 1080, origin at the centre,
// y up), relative to its UI parent and multiplied by the parents' scales.
struct UIRect {
  Vector2 center;
  Vector2 size{100.0f, 100.0f};
  // Children (and their children) are cut to this rectangle: a page sliding inside a panel.
  bool clipChildren = false;
};
