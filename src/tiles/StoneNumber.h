#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// A stone's number is its name read as a whole number: an optional sign followed by
// decimal digits only (no spaces, nothing else) that fits in 32 bits. Any other text
// throws FormatException.
class StoneNumber {
 public:
  static int Of(Ref<GameObject> stone);
  static int Parse(const std::string& text);
  // Names a stone by a number, the way Of reads it back.
  static void Name(Ref<GameObject> stone, int number);
  // Rising numbers; stones of one number keep their order.
  static void SortByNumber(StoneList& lst);
};
