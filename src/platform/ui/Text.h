/*
 * Holds a label's string, colour, font size and alignment as plain data without logic.
 */
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

// A UI text label.
class Text : public Component {
 public:
  std::string text;
  Color color = Color::Black();
  float fontSize = 36.0f;
  enum class Align { Left, Center, Right } align = Align::Center;
};
