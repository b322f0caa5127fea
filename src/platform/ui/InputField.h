#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"

// The editing keys a backend or a test sends to the focused field (Engine::PressKey).
enum class EditKey { Backspace, Return };

// A one-line text entry. A click gives it the focus (Engine::FocusField); typing goes to the
// focused field; the edit ends with Return, a press anywhere else or a click on another field,
// and then the end-edit handler runs once.
class InputField : public Component {
 public:
  std::string text;
  int characterLimit = 0;  // 0: no limit; counted in characters, not bytes
  bool interactable = true;
  std::function<void(const std::string&)> onEndEdit;

  // Set by the engine's focus; the engine keeps it on one field at most.
  bool focused = false;
  // The backend's typing: appends within the limit.
  void Type(const std::string& utf8);
  // Takes the last character away (a whole UTF-8 sequence).
  void Backspace();
  // Ends the edit and tells the handler.
  void EndEdit();
  // A test's or a paste's whole entry, cut to the limit, then the end of the edit.
  void SetTextAndEndEdit(const std::string& utf8);
};
