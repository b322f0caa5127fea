#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"

// Holds the state an animation controller is asked for; backends may play it.
class Animator : public Component {
 public:
  bool enabled = true;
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
};
