#pragma once

// A scene load that runs in the background: the scene that asked keeps running until the new
// one is activated (at the end of the second frame after the request). The game reads it.
struct AsyncSceneLoad {
  int buildIndex = -1;
  bool isDone = false;
  float progress = 0.0f;  // 0 when asked, 1 once done
};
