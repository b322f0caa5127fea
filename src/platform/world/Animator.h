#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/world/AnimatorController.h"

// Plays its controller on scaled time. What it shows is the backend's business: the object's
// sprite, which the game reads back, is never overwritten by a frame.
class Animator : public Component {
 public:
  bool enabled = true;
  // The game assigns one from a scene list; it plays from its first frame.
  void SetController(Ref<AnimatorController> controller);
  Ref<AnimatorController> Controller() const { return controller; }

  std::string currentState;
  void Play(const std::string& state) { currentState = state; }
  void SetTrigger(const std::string& name) { triggers[name] = true; }
  void SetBool(const std::string& name, bool value) { bools[name] = value; }
  bool GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
  }
  std::map<std::string, bool> triggers;
  std::map<std::string, bool> bools;

  void Update() override;

  // The controller's picture for now; empty when it has no frames or none is assigned.
  Ref<Sprite> CurrentFrame() const;
  int CurrentFrameIndex() const;
  // Where the bob puts the picture, added to its position.
  Vector2 Offset() const;
  float PlayTime() const { return playTime; }

 private:
  Ref<AnimatorController> controller;
  float playTime = 0.0f;
};
