#pragma once
#include <string>

// A scene-owned picture. The game reads its name as data (a stone's number "7", an avatar's
// "8_x"); the backend draws its picture key (see PictureKeys.h), so the two never constrain
// each other.
struct Sprite {
  std::string name;
  std::string picture;
};
