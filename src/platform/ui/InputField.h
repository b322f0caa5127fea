#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"

// A one-line text entry. Typing ends with the end-edit handler.
class InputField : public Component {
 public:
  std::string text;
  int characterLimit = 0;  // 0: no limit; counted in characters, not bytes
  bool interactable = true;
  std::function<void(const std::string&)> onEndEdit;

  bool focused = false;
  // The backend's typing: appends within the limit.
  void Type(const std::string& utf8);
  void Backspace();
  // Ends the edit and tells the handler.
  void EndEdit();
  // A test's or a paste's whole entry, cut to the limit, then the end of the edit.
  void SetTextAndEndEdit(const std::string& utf8);
};
