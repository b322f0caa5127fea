#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/services/LocalDateTime.h"

// Writes the first-run default of every stored preference that has one and is missing.
class SetPlayerPrefs : public Component {
 public:
  void Awake() override;

 private:
  LocalDateTime dt1;
  LocalDateTime dt3;
  std::string name1, name2, name3, name4;
};
