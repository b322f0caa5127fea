#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// Whether a list of stones is of one colour, okeys aside.
class ColorControl : public Component {
 public:
  static inline Ref<ColorControl> colorControl;

  StoneList colorControlLst, okLst;
  int cnt = 0;
  std::string tag1;

  void Awake() override;

  bool ControlIt(const StoneList& lst);
};
