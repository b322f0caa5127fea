/*
 * Declares a text label as plain data: string, colour, size and alignment, black and centred by
 * default.
 */
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Vector3.h"

// A UI text label.
class Text : public Component {
 public:
  std::string text;
  Color color = Color::Black();
  float fontSize = 36.0f;
  enum class Align { Left, Center, Right } align = Align::Center;
};
