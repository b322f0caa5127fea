#pragma once
#include <string>

#include "platform/core/Vector3.h"
#include "platform/world/Sprite.h"

// A scene-owned material; renderers share it, so a colour change shows on all of them.
struct Material {
  std::string name;
  Color color = Color::White();
  std::string texture;  // a picture name the backend knows; empty for plain colour
};

// A scene-owned sound, named for the backend to play.
struct AudioClip {
  std::string name;
  // Seconds; how long the headless output counts it as playing (the desktop plays its own sound).
  float length = 1.0f;
};
